// Persistent pictures: white at start, bounded in size, saved as PNG.
#include "platform/bitmap.h"
#include "platform/files.h"

#include "tests/support/png_header.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Bitmap;

using vk_test::png_size;

// The constructor clamps both sides instead of failing: width 5000 comes down to max_side and
// height 0 goes up to 1. The pixel read at column 2999 must be white, not -1, so the clamped
// picture really reaches that far.
TEST(Bitmap, StartsWhiteAndKeepsItsSidesWithinTheLimit) {
    Bitmap bitmap(5000, 0);
    EXPECT_EQ(bitmap.width(), Bitmap::max_side);
    EXPECT_EQ(bitmap.height(), 1);
    EXPECT_EQ(bitmap.canvas().pixel(2999, 0), platform::colour_white);

    // Unlike the constructor, set_size refuses a side beyond the limit: it returns false and
    // leaves the old width in place.
    EXPECT_FALSE(bitmap.set_size(3001, 10));
    EXPECT_EQ(bitmap.width(), Bitmap::max_side);
    bitmap.canvas().set_pixel(0, 0, platform::colour_black);
    EXPECT_TRUE(bitmap.set_size(40, 30));
    EXPECT_EQ(bitmap.canvas().width(), 40);
    EXPECT_EQ(bitmap.canvas().pixel(0, 0), platform::colour_white) << "a new size is white again";
    bitmap.canvas().set_pixel(39, 29, platform::colour_black);
    EXPECT_TRUE(bitmap.set_size(40, 30));
    EXPECT_EQ(bitmap.canvas().pixel(39, 29), platform::colour_white) << "so is the same size";
}

// An editor's plan (megapixels) drawn black all over and let go: the next picture, of the
// same size or not, is white all over and of its own size.
constexpr int plan_side = 1500;

struct NextPictureCase {
    const char* name;
    int width;
    int height;
};

const NextPictureCase next_picture_cases[] = {
    {"same_size", plan_side, plan_side},
    {"narrower", plan_side - 1, plan_side},
    {"lower", plan_side, 1200},
};

TEST(Bitmap, APictureAfterADrawnOneStartsWhite) {
    for (const NextPictureCase& next : next_picture_cases) {
        // The inner block ends the life of the black plan before the next picture is made. Without
        // it both would exist at once, and nothing left over from the plan could show up in the
        // new one.
        SCOPED_TRACE(next.name);
        {
            Bitmap plan(plan_side, plan_side);
            plan.canvas().brush = {platform::colour_black, platform::BrushStyle::solid};
            plan.canvas().fill_rect({0, 0, plan.width(), plan.height()});
            // This makes sure the plan was drawn down to its last row; otherwise a white next
            // picture would prove nothing.
            ASSERT_EQ(plan.drawn_rows().end, plan_side);
        }
        Bitmap picture(next.width, next.height);
        EXPECT_EQ(picture.width(), next.width);
        EXPECT_EQ(picture.height(), next.height);
        EXPECT_EQ(picture.drawn_rows().end, 0) << "first drawn row " << picture.drawn_rows().first;
        EXPECT_EQ(picture.canvas().pixel(next.width - 1, next.height - 1), platform::colour_white);
    }
}

TEST(Bitmap, TellsItsControlAfterEveryDrawingStep) {
    Bitmap bitmap(20, 20);
    int changes = 0;
    // A step counts when it draws: move_to only sets the pen position, so line_to and text_out
    // make the two changes.
    bitmap.on_change = [&] { ++changes; };
    bitmap.canvas().move_to(0, 0);
    bitmap.canvas().line_to(10, 10);
    bitmap.canvas().text_out(0, 0, "壁");
    EXPECT_EQ(changes, 2);
}

TEST(Bitmap, SavesAsPngOfItsSize) {
    vk_test::TempFolder folder;
    Bitmap bitmap(120, 80);
    bitmap.canvas().text_out(2, 2, "伏図");
    std::string path = folder.file("伏図.png");
    ASSERT_TRUE(bitmap.save_png(path));
    // The size is read back from the bytes of the file, through the same native path conversion,
    // so the non-ASCII file name is tried as well.
    EXPECT_EQ(png_size(vk_test::read_file_bytes(platform::native_path(path))),
              std::make_pair(120L, 80L));
}

TEST(Bitmap, PngIntoAMissingFolderFails) {
    vk_test::TempFolder folder;
    Bitmap bitmap(10, 10);
    EXPECT_FALSE(bitmap.save_png(folder.file("missing/picture.png")));
}

}  // namespace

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

TEST(Bitmap, StartsWhiteAndKeepsItsSidesWithinTheLimit) {
    Bitmap bitmap(5000, 0);
    EXPECT_EQ(bitmap.width(), Bitmap::max_side);
    EXPECT_EQ(bitmap.height(), 1);
    EXPECT_EQ(bitmap.canvas().pixel(2999, 0), platform::colour_white);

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

TEST(Bitmap, TellsItsControlAfterEveryDrawingStep) {
    Bitmap bitmap(20, 20);
    int changes = 0;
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
    EXPECT_EQ(png_size(vk_test::read_file_bytes(platform::native_path(path))),
              std::make_pair(120L, 80L));
}

TEST(Bitmap, PngIntoAMissingFolderFails) {
    vk_test::TempFolder folder;
    Bitmap bitmap(10, 10);
    EXPECT_FALSE(bitmap.save_png(folder.file("missing/picture.png")));
}

}  // namespace

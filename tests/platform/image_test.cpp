// The image control's picture: drawn on through its canvas, shown on its form, saved as PNG.
#include "platform/files.h"
#include "platform/form.h"
#include "platform/image.h"

#include "tests/support/png_header.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The image measures 120 x 80, so a picture that takes the control's size is told apart from one
// sized after the 300 x 200 form.
class FigureForm : public platform::Form {
public:
    FigureForm() : Form("FigureForm", platform::FormKind::top_level) {
        set_bounds(10, 10, 300, 200);
        Image13.set_bounds(20, 10, 120, 80);
    }
    // Built before the constructor body runs, which is why set_bounds can be called on it there.
    platform::Image Image13{this, "Image13"};
};

// Width and height declared by a saved PNG file.
std::pair<long, long> file_png_size(const std::string& cp932_path) {
    return vk_test::png_size(vk_test::read_file_bytes(platform::native_path(cp932_path)));
}

TEST(ImageControl, PictureTakesTheControlSizeUnlessGivenOne) {
    FigureForm form;
    EXPECT_EQ(form.Image13.canvas().width(), 120);
    EXPECT_EQ(form.Image13.canvas().height(), 80);
    // (119, 79) is the last pixel of 120 x 80, so the white must reach the far corner.
    EXPECT_EQ(form.Image13.canvas().pixel(119, 79), platform::colour_white);

    // canvas() has already made the picture by now, so this resizes an existing one. 3000 is taken
    // and 3001 refused, and the refusal leaves the picture at 3000.
    EXPECT_TRUE(form.Image13.set_picture_size(3000, 3000));
    EXPECT_EQ(form.Image13.canvas().width(), 3000);
    EXPECT_FALSE(form.Image13.set_picture_size(3001, 100));
    EXPECT_EQ(form.Image13.picture().width(), 3000);
}

// A size given before the picture is first used makes the picture, white, at that size; a
// size out of range leaves it at the control's size.
TEST(ImageControl, FirstPictureSizeMakesTheWhitePicture) {
    const struct {
        int width;
        int height;
        bool taken;
        int shown_width;
        int shown_height;
    } cases[] = {{2400, 1200, true, 2400, 1200}, {1, 1, true, 1, 1},
                 {3001, 100, false, 120, 80}, {100, 0, false, 120, 80}};
    for (const auto& c : cases) {
        // Each case needs a new form, because canvas() makes the picture and the size has to be
        // given before that.
        FigureForm form;
        EXPECT_EQ(form.Image13.set_picture_size(c.width, c.height), c.taken) << c.width;
        const platform::Canvas& canvas = form.Image13.canvas();
        EXPECT_EQ(canvas.width(), c.shown_width);
        EXPECT_EQ(canvas.height(), c.shown_height);
        // In the 1 x 1 case the two corners are the same pixel.
        EXPECT_EQ(canvas.pixel(c.shown_width - 1, c.shown_height - 1), platform::colour_white);
        EXPECT_EQ(canvas.pixel(0, 0), platform::colour_white);
    }
}

TEST(ImageControl, DrawnPictureIsSavedAndShownOnTheForm) {
    vk_test::TempFolder folder;
    FigureForm form;
    // Shown before the first grab, so that the two grabs differ only by the drawing.
    form.show();
    std::string blank_form = folder.file("blank form.png");
    ASSERT_TRUE(form.grab_to_png(blank_form));

    platform::Canvas& canvas = form.Image13.canvas();
    canvas.brush.colour = platform::colour_black;
    // Blackens the left half only; the saved PNG must still have the full 120 x 80.
    canvas.fill_rect({0, 0, 60, 80});
    std::string picture = folder.file("Image13.png");
    ASSERT_TRUE(form.Image13.save_png(picture));
    EXPECT_EQ(file_png_size(picture), std::make_pair(120L, 80L));

    std::string drawn_form = folder.file("drawn form.png");
    ASSERT_TRUE(form.grab_to_png(drawn_form));
    // Equal sizes leave the contents as the reason for the bytes to differ below.
    EXPECT_EQ(file_png_size(drawn_form), file_png_size(blank_form));
    EXPECT_NE(vk_test::read_file_bytes(platform::native_path(drawn_form)),
              vk_test::read_file_bytes(platform::native_path(blank_form)))
        << "the drawing shows on the form";
}

}  // namespace

// The image control: a picture of a given size on a form, with the mouse events of the
// placement editor, the monitor and the result pages.
#pragma once

#include "platform/bitmap.h"
#include "platform/control.h"

#include <memory>

namespace platform {

class Image : public Control {
public:
    Image(Control* parent, const std::string& name);
    ~Image() override;

    // The picture the control shows: made white at the control's size when first used
    // (or at the size set), kept until the control goes; drawing on it repaints the
    // control.
    Bitmap& picture();
    Canvas& canvas() { return picture().canvas(); }

    // Gives the picture a new size, white again; false (nothing changed) when a side lies
    // outside 1 .. Bitmap::max_side.
    bool set_picture_size(int width, int height);

    // Writes the picture as a PNG file; false on failure.
    bool save_png(const std::string& cp932_path) { return picture().save_png(cp932_path); }

private:
    void make_picture(int width, int height);

    std::unique_ptr<Bitmap> picture_;
};

}  // namespace platform

// A persistent picture in memory: what an image control shows and what figures are drawn
// on before they are shown or saved.
#pragma once

#include "platform/canvas.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Bitmap {
public:
    static constexpr int max_side = 3000;
    static constexpr int screen_pixels_per_inch = 96;

    // A white picture; each side is brought into 1 .. max_side.
    Bitmap(int width, int height);
    // A large picture's pixels are kept for the next picture of its size (an editor's plan
    // made again), which whitens them.
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const;
    int height() const;

    // A new white picture of the given size; false (and nothing changed) when a side lies
    // outside 1 .. max_side.
    bool set_size(int width, int height);
    // Whether a picture may have these sides (each in 1 .. max_side).
    static bool size_fits(int width, int height);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // The band of rows that holds anything but white: its first row and the row after its
    // last; both 0 for an all-white picture.
    struct RowBand {
        int first = 0;
        int end = 0;
    };
    RowBand drawn_rows() const;

    // Writes the picture as a PNG file (through the atomic writer); false on failure.
    bool save_png(const std::string& cp932_path) const;

    // Called after every drawing step (the control showing the picture repaints); may be
    // empty.
    std::function<void()> on_change;

private:
    struct Surface;
    friend struct BitmapPixels;

    std::unique_ptr<Surface> surface_;
    Canvas canvas_;
};

}  // namespace platform

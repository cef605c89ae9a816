// Where something has been drawn on a printed sheet so far: a text's white background over
// bare paper changes nothing on the sheet, so the printer leaves it out, and a page of report
// text is written as its characters alone. Kept to the pixel row in strips a few pixels wide,
// so that lines of text set closer than their character cells still tell apart.
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <vector>

namespace platform {

class SheetInk {
public:
    // A new, blank sheet of the page's size in pixels.
    void start_sheet(int width, int height);

    // What a drawing step covered: a box (right and bottom outside), or a line of the pen's
    // width.
    void mark(const Rect& area);
    void mark_line(Point from, Point to, int pen_width);

    // Whether nothing has been drawn yet near any pixel of the box.
    bool blank(const Rect& area) const;

private:
    static constexpr int strip_pixels = 16;

    // The part of the sheet a box covers: strips across, pixel rows down; none when it lies
    // outside the sheet.
    struct Span {
        int first_strip, last_strip, first_row, last_row;
        bool empty() const { return first_strip > last_strip || first_row > last_row; }
    };
    Span span_of(const Rect& area) const;
    std::uint64_t* strip_words(int strip) {
        return &words_[static_cast<std::size_t>(strip) * words_per_strip_];
    }
    const std::uint64_t* strip_words(int strip) const {
        return &words_[static_cast<std::size_t>(strip) * words_per_strip_];
    }

    int strips_ = 0;
    int rows_ = 0;
    int words_per_strip_ = 0;
    // One bit a pixel row down each strip, strip after strip: a character marks a few words.
    std::vector<std::uint64_t> words_;
    // What has been marked since the sheet started, so that the next one clears only that.
    Span marked_ = {0, -1, 0, -1};
};

}  // namespace platform

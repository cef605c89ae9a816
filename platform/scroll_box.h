// The scroll box: an area whose child controls scroll when they reach beyond it.
#pragma once

#include "platform/control.h"

#include <string>

namespace platform {

class ScrollBox : public Control {
public:
    ScrollBox(Control* parent, const std::string& name);

    // The scrolled area is at least this big, and big enough for every child control.
    void set_range(int horizontal, int vertical);
    int horizontal_range() const;
    int vertical_range() const;
    // Scroll positions in pixels, kept within the range.
    int horizontal_position() const;
    int vertical_position() const;
    void set_horizontal_position(int position);
    void set_vertical_position(int position);
    // The visible part of the area.
    int visible_width() const;
    int visible_height() const;
    // Whether the area moves while a scroll bar's thumb is dragged (on by default).
    void set_tracking(bool on);
    // The width at which contents `content_width` wide show whole beside the vertical scroll
    // bar, frame included: a box that wide scrolls up and down, never sideways.
    int width_beside_vertical_bar(int content_width) const;
};

}  // namespace platform

// Captions left of their boxes, as the pages of the text input lay them out.
#pragma once

#include "platform/static_controls.h"

#include <initializer_list>

struct labelled_box {
    platform::Label& label;
    platform::Control& box;
    int left, top, label_width, box_width;
};

// Each caption 16 pixels high, 3 below the top of its box, which is 21 pixels high and
// starts where the caption's width ends.
inline void place_labelled_boxes(std::initializer_list<labelled_box> rows) {
    for (const labelled_box& row : rows) {
        row.label.set_bounds(row.left, row.top + 3, row.label_width, 16);
        row.box.set_bounds(row.left + row.label_width, row.top, row.box_width, 21);
    }
}

// The user's mouse on the placement editor's plan: a tab chosen, a click on a node or a span,
// a drag from node to node, at the pixels where the open editor draws them (grid numbers
// from 1, storey 1).
#pragma once

#include "app/haichi_form.h"
#include "app/plan_drawing.h"
#include "input/placement_window_link.h"
#include "platform/simulate.h"

namespace vk_test::plan_gestures {

using platform::MouseAction;
using platform::MouseButton;

// The canvas pixel of a point between nodes: `share` of the way from node a to node b.
inline void pixel_between(int ax, int ay, int bx, int by, double share, int& px, int& py) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    node_plan_position(0, ax - 1, ay - 1, x1, y1);
    node_plan_position(0, bx - 1, by - 1, x2, y2);
    const double x = x1 + (x2 - x1) * share, y = y1 + (y2 - y1) * share;
    plan_to_pixels(*Haiti, 1, &x, &y, &px, &py);
}

inline void press_and_release(MouseButton button, int from_px, int from_py, int to_px, int to_py) {
    platform::Image& plan = *Haiti->plan_image();
    platform::simulate_mouse(plan, MouseAction::press, button, {}, from_px, from_py);
    platform::simulate_mouse(plan, MouseAction::move, button, {}, to_px, to_py);
    platform::simulate_mouse(plan, MouseAction::release, button, {}, to_px, to_py);
}

// A click on the span from node a to node b, at its middle (a node when a is b).
inline void click(MouseButton button, int ax, int ay, int bx, int by) {
    int px = 0, py = 0;
    pixel_between(ax, ay, bx, by, 0.5, px, py);
    press_and_release(button, px, py, px, py);
}

inline void drag(int ax, int ay, int bx, int by) {
    int from_x = 0, from_y = 0, to_x = 0, to_y = 0;
    pixel_between(ax, ay, ax, ay, 0.0, from_x, from_y);
    pixel_between(bx, by, bx, by, 0.0, to_x, to_y);
    press_and_release(MouseButton::left, from_x, from_y, to_x, to_y);
}

inline void choose_tab(const char* caption) {
    for (int tab = 0; tab < placement_tab_count; ++tab)
        if (Haiti->HITabControl1.tab(tab) == caption)
            platform::simulate_tab_choice(Haiti->HITabControl1, tab);
}

}  // namespace vk_test::plan_gestures

// What the member bookkeeping and the undo ring reach of the placement editor and the
// monitor window. Each window fills its members when it is created and clears them when it
// is freed; an empty member means the window does not exist.
#pragma once

#include <functional>

struct placement_window_link {
    std::function<void(bool)> show_undo_button;   // "戻す"
    std::function<void(bool)> show_redo_button;   // "進む"
    // Makes a storey index the editor's input storey through its storey selectors.
    std::function<void(int)> select_storey;
    std::function<void()> refresh_grid_line_list;
    std::function<void()> redraw_plan;
    // The placement engine: kind, storey, y1, x1, y2, x2, direction, flag, material number, value.
    std::function<int(int, int, int, int, int, int, int, int, int, float)> place_member;
    // Asks the monitor to redraw on its next timer tick.
    std::function<void()> request_monitor_redraw;
};

inline placement_window_link placement_window;

// The editor's input storey (storey index; the penthouse has index kai) and the storeys
// selected for input. They outlive the editor form, like the undo ring.
inline int input_storey;
inline int storey_selected[4];

// The placement kind of the editor's current tab (0 柱, 1 耐力壁, 2 大梁, ...).
inline int placement_kind;
// 1 when Shift was held at the last mouse press on the plan.
inline int shift_change_flag;
// 1 while the plan is drawn with every span 910 mm wide.
inline int equal_spacing_flag;

// The mouse gesture on the plan: a press not yet released, a second press that cancelled
// it, the rubber band on the canvas, and the press and current points in canvas pixels.
struct plan_drag {
    int dragging;
    int cancelled;
    int band_drawn;
    int press_x;
    int press_y;
    int current_x;
    int current_y;
};
inline plan_drag plan_drag_state;

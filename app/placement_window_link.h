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
    std::function<int(int, int, int, int, int, int, int, int, int, int)> place_member;
    // Asks the monitor to redraw on its next timer tick.
    std::function<void()> request_monitor_redraw;
};

inline placement_window_link placement_window;

// The editor's input storey (storey index; the penthouse has index kai) and the storeys
// selected for input. They outlive the editor form, like the undo ring.
inline int input_storey;
inline int storey_selected[4];

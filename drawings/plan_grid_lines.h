// The grid lines (通り芯) of a plan's page window with their names, chosen by the members
// placed on them, as the frame plans and the foundation plans draw them.
#pragma once

#include "output/page_windows.h"

// Which nodes count and which lines are drawn.
enum grid_line_selection {
    grid_lines_by_columns = 1,         // nodes with a column count for the member range
    grid_lines_by_bearing_walls = 8,   // nodes where a bearing wall starts; lines carrying one
    grid_lines_all = 0x20,             // every node and every line of the window
};

// The grid indices over every storey that carry the selected members: first (smallest X and
// Y) and last; (10000, 10000) and (-1, -1) when none. Returns first X.
int grid_line_member_range(int flags, grid_window_index& first, grid_window_index& last);

// Draws the window's selected grid lines of the floor, dash-dot, each with 30-unit stubs
// beyond its ends and its name: left of an X line, under a Y line.
void draw_plan_grid_lines(int flags, int floor);

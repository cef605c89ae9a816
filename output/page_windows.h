// Page windows of a split plan or elevation: a large building printed as several windows,
// each covering a fixed number of consecutive spans in X and in Y (the plan split units of
// the print page settings). The windows of a series are measured once, so that begin_figure
// draws all of them at the scale of the widest; the current window's first grid indices
// and model origin tell the drawers which nodes, spans and model area belong to it.
//
// One series: setup_page_split; then per window set_page_window_origin,
// set_page_window_start and the drawer. Adjacent windows share their boundary grid line.
#pragma once

#include "geometry/geometry_types.h"

// A corner of the current page window: grid indices and level.
struct grid_window_index {
    int x = 0;
    int y = 0;
    int level = 0;
};

extern int grid_last_index[2];    // last X and Y grid index
extern int page_window_split[3];  // spans per window in X and Y; top level T
extern int page_window_size[3];   // widest window in X and in Y, building height (mm)
extern grid_window_index page_window_start;
extern model_point page_window_origin;  // lower-left corner of the window (mm), z 0
// Largest x, largest y, smallest x, smallest y of the window's nodes (mm).
extern double window_node_extent[4];

// Starts a series: span limits and last indices from the grid, split units from the page
// settings (use_split_units non-zero) or one window over the whole grid, the windows
// measured. The units are returned through split_x and split_y.
void setup_page_split(int use_split_units, int& split_x, int& split_y);
// The same for printed plans (figure kind 0) and elevations (kinds 1 and 2), where a
// direction the page settings do not split is split into as few windows as keep every span
// wide enough for its texts: equal runs of spans, one more window at a time in the
// direction that most enlarges the figure.
void setup_legible_split(int figure_kind, int& split_x, int& split_y);
void reset_page_window_limits();
// Widest window per direction (a trailing run shorter than the unit is not measured), the
// building height, and the window back to the grid's origin. A unit of 0 is the whole grid.
void measure_page_windows(int split_x, int split_y);
// Window origin at the leftmost and lowest node of the window's first grid lines: mode 0
// the plan of one floor; mode 1 an elevation along X (direction 0) or Y (direction 1) over
// every level.
void set_page_window_origin(int mode, int direction, int floor, int x_index, int y_index);
void set_page_window_start(const grid_window_index& start);
void get_page_window_origin(model_point& out);
// The grid indices the current window covers: nodes first..last, spans first..last - 1.
void get_page_window_range(grid_window_index& first, grid_window_index& last);
// Box of the floor's nodes first..last (both zones' nodes in a zone analysis).
void compute_window_node_extent(int floor, const grid_window_index& first,
                                const grid_window_index& last);
// 0 when the point lies in window_node_extent, borders included, else -1.
int point_in_window_extent(const plane_point& point);

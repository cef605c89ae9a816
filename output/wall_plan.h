// The bearing-wall plan of one floor: the figure of the wall-quantity, quarter-division and
// eccentricity sections, drawn alike on a screen image, a printed page and in a DXF file.
// It shows the frame and axes, the bearing walls of the current analysis case labelled with
// their wall multiplier (and the reduction of their stiffness), the columns, optionally the
// quarter-division lines and the centres of gravity and rigidity of the storey results.
#pragma once

#include "model/member_records.h"
#include "output/page_windows.h"

// Plan kinds: 0 the wall-quantity plan (multipliers capped at 5.0); 1 and 2 the plans of
// the calculation without snow and with heavy snow, which also show stiffness reductions.
// Modes: 0 walls and columns only, 2 also the centres of gravity and rigidity.
//
// Begins the plan figure of the floor in the current page window; 0 when the grid has no
// spans (nothing is drawn), else 1.
int draw_wall_plan_figure(int mode, int kind, int quarter_lines, int floor);

// The three quarter-division lines of each direction from the floor's storey results, where
// they cross the current page window. Leaves line style 0.
void draw_quarter_division_lines(int floor);

// Bearing walls, columns and, in mode 2, the centre markers of the current page window.
void draw_wall_plan_members(int mode, int kind, int floor);

// The parts the column-value plans share with this plan, over the window's nodes first..last:
// the bearing walls of the current analysis case as lines 50 mm short of their nodes (pen 3,
// DXF layer 7), a wall entering the window drawn once from its edge, without multipliers.
void draw_walls(int floor, const grid_window_index& first, const grid_window_index& last);
// A circle of 5 page units (dxf_radius in a DXF file, layer 5) around every column.
void draw_columns(int floor, const grid_window_index& first, const grid_window_index& last,
                  double dxf_radius);
// The live column standing at the node (iy, ix) with its grid numbers on the node grid, or
// null: the columns these plans draw and label.
const column_record* plan_column_at_node(int floor, int iy, int ix);
// The centre of gravity (a circle in a circle) and the centre of rigidity (a crossed circle)
// of the storey results of plan kind 0-2, with "(x,y)" in metres, where they lie inside the
// window's node extent. Leaves pen width 1 and line style 1.
void draw_centre_markers(int floor, int kind, const grid_window_index& first,
                         const grid_window_index& last);

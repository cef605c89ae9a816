// What the joint plans share: plan points of grid nodes, the column standing at a node, its
// square and the circle that marks a through column, on a figure whose plan points are
// turned into page points either relative to the page window (report and screen) or as
// they stand (a whole-floor DXF).
#pragma once

#include "geometry/geometry_types.h"
#include "output/page_windows.h"
#include "output/plan_grid.h"
#include "output/window_members.h"

struct column_record;

// Turns a plan point (mm) into a page point.
using plan_to_paper = model_point (*)(double x, double y);

// The page point of a plan point of a whole-floor figure, with no page-window origin.
model_point figure_paper_point(double x, double y);

// Plan point (mm) of the floor's node at grid numbers (from 1).
model_point grid_node_plan_point(int floor, int grid_x, int grid_y);

// Plan points of the nodes at the ends of a run.
model_segment run_nodes(int floor, const grid_run& run);

// A line between the segment's page points.
void draw_page_segment(const model_segment& segment);

// Page point of the floor's node (iy, ix).
model_point node_point_on_paper(int floor, int iy, int ix, plan_to_paper to_paper);

// Whether the column runs through the floor (通し柱).
bool is_through_column(const column_record& column);

// A circle of 100 mm at the figure's scale around every through column at the nodes
// first..last (inclusive) on layer 5; true when one was drawn.
bool draw_through_column_circles(int floor, const grid_window_index& first,
                                 const grid_window_index& last, plan_to_paper to_paper);

// A square reaching `half` page units either side of the centre, four lines.
void draw_column_square(const model_point& centre, double half);

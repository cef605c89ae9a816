// The building's plan grid as the plan figures and the calculation steps walk it: the
// counted spans and storeys, and the bearing walls and walls that cover a span of a grid
// line. Nodes are addressed by floor (storey index from 0), iy (Y grid index, the row) and
// ix (X grid index); a span by the node at its start; a direction is 0 for members and
// lines along X, 1 along Y. Member numbers count from 1. Nothing here draws or reports;
// every lookup only reads the model and answers 0 (or -1) where there is nothing to find,
// leaving its outputs unwritten.
#pragma once

#include "geometry/geometry_types.h"

#include <cstdint>

// The counted grid, written only by count_grid_spans.
extern int plan_span_count_x;  // X spans (grid lines in X minus one)
extern int plan_span_count_y;  // Y spans
extern int plan_storey_count;  // storeys with the penthouse

// Span counts of the current figure across and up the page, set by the figure page
// (output/figure_page.h); for a report figure the last X and Y grid index. Drawers and the
// node lookups loop up to them.
extern int figure_span_limit_x;
extern int figure_span_limit_y;

// For its length the figure grid is the whole counted grid, whatever part of it the figure
// set up last shows: lookups that count or find members over the whole floor.
class whole_grid_scope {
public:
    whole_grid_scope();
    ~whole_grid_scope();
    whole_grid_scope(const whole_grid_scope&) = delete;
    whole_grid_scope& operator=(const whole_grid_scope&) = delete;

private:
    int x_, y_;
};

// Counts the spans of the X and Y span tables (entries from slot 1 while entry x 1000 is
// above 0.0001 in single precision, at most 101) and the storeys. Callers pass
// plan_storey_count, plan_span_count_y and plan_span_count_x.
void count_grid_spans(int& storeys, int& y_spans, int& x_spans);

// 0 when the indices lie in the counted grid, else -1. Mode 0 asks for a node; mode 1 for
// the start node of a span along the direction; any other mode only for non-negative
// indices and a counted floor.
int check_grid_index(int direction, int mode, int floor, int iy, int ix);

// Member tables the span lookups search.
enum plan_member_table { bearing_wall_table = 0, wall_table = 1 };

// Number of the bearing wall (table 0) or wall (table 1) that lies on the grid line and
// covers the span (iy, ix) of the direction, or 0.
int find_member_across_span(int table, int direction, int floor, int iy, int ix);
// Number of the member of that direction that starts at node (iy, ix) and covers the span
// with index span on the line, or 0.
int node_member_covers_span(int table, int direction, int floor, int iy, int ix, int span);

// The node's bearing-wall entry of the direction as stored (the number where the wall
// starts, its negation where it passes through), with the wall's section width in mm; 0 and
// no width when the node is off the grid or the wall has no section-check record.
int bearing_wall_on_edge(int direction, int floor, int iy, int ix, double& width);
// The same, answering the wall's number.
int bearing_wall_on_edge_alt(int direction, int floor, int iy, int ix, double& width);

// Start and end of a member as stored: (X, Y, third element) each, counted from 1.
struct member_grid_range {
    int16_t start[3];
    int16_t end[3];
};
// Copies the start and end X and Y of bearing wall number (from 1) into the range; writes
// nothing for a number below 1. The third elements are left alone.
void bearing_member_grid_range(int floor, int number, member_grid_range& range);

// 1 with the four corners of the band of the bearing wall that starts at node (iy, ix) and
// covers the span with index span on the line (the band over that span alone), else 0.
int bearing_wall_band_at_node(int direction, int floor, int iy, int ix, int span,
                              model_point* corners);
// 1 with the corners of the band of the bearing wall covering the span (iy, ix), else 0.
int find_bearing_wall_across_span(int direction, int floor, int iy, int ix,
                                  model_point* corners);

struct column_record;
// The live column standing at the node, or null.
const column_record* column_at_node(int floor, int iy, int ix);

// Whether the node lies on a storey slot and within the grid the figures draw.
bool in_figure_grid(int floor, int iy, int ix);

// Number (from 1) of the column standing at the node, with its square outline (side d x 10
// mm about the node of the column's own grid numbers), counter-clockwise from the lower
// left; 0 and nothing written where no column stands.
int column_outline_at_node(int floor, int iy, int ix, model_point* corners);

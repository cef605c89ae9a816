// Which member a grid edge of a framing plan shows, how wide it is drawn and where: the
// widest of the beam, bearing wall and wall that start at a node, the band it covers over a
// span of its grid line and the outline of a column. Widths come from the section checks,
// so a member without a section-check record shows nothing. Nodes are addressed as in the
// plan grid (floor, iy, ix); they must lie within the current figure's span limits.
// Nothing here writes to the model.
#pragma once

#include "geometry/geometry_types.h"
#include "output/plan_grid.h"

// Member kinds a grid edge shows, in the order that wins a tie of widths.
enum edge_member_kind { no_member = 0, wall_member = 1, bearing_wall_member = 2, beam_member = 3 };

// Kind of the widest member starting at node (iy, ix) in the direction, with its section
// width in mm (best width x 10, also 0 when no member shows). On equal widths a wall wins
// over a bearing wall and both over a beam. A node outside the figure grid gives 0 and
// leaves width alone.
int widest_member_at_node(int direction, int floor, int iy, int ix, double& width);

// Start and end grid numbers (X, Y) of the member of that kind starting at the node in the
// direction; any other kind, or no such member, writes nothing. The third elements of the
// range are left alone.
void member_end_indices(int direction, int floor, int iy, int ix, int kind,
                        member_grid_range& range);

// Beam group ("G%d") of the member of that kind starting at the node in the direction, 0
// for any other kind or no member.
int member_size_key_at_node(int direction, int kind, int floor, int iy, int ix);

// 1 when kind is a beam and the beam starting at the node in the direction is checked as a
// log, else 0.
int is_log_beam_at_node(int direction, int kind, int floor, int iy, int ix);

// 1 with the band over the span with index span of the widest member starting at the node
// (a log at a quarter of its diameter), 0 when that member does not reach over the span.
int member_band_at_node(int direction, int floor, int iy, int ix, int span, model_point* corners);

// 1 with the band over the span starting at node (iy, ix) of the member of the grid line
// that starts nearest before or at the node and reaches over it, else 0.
int find_member_band_across_span(int direction, int floor, int iy, int ix, model_point* corners);


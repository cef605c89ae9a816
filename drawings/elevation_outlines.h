// The members of a frame elevation as outlines in the vertical plane of one grid line: the
// column standing at a node, the beam (or the bearing wall or wall that carries the beam
// line) over a span, and a wall from its start node to its end node. The horizontal
// coordinate is the node position along the line (x for a line along X, y along Y), the
// vertical one the storey level from zz, both in mm and without the elevation offset.
// Nodes are addressed as in the plan grid (storey from 0, iy, ix); a span by its start node.
// Node entries outside 1-2000, dead records and grid numbers outside the node grid mean no
// member. Nothing here draws or writes to the model; every answer 0 leaves the corners alone.
#pragma once

#include "geometry/geometry_types.h"

// The four corners of an outline, in this order.
enum outline_corner { bottom_start = 0, bottom_end = 1, top_end = 2, top_start = 3 };

// What carries the beam line of a span.
enum elevation_member_kind {
    no_elevation_member = 0,
    elevation_beam = 1,
    elevation_bearing_wall = 2,
    elevation_wall = 3,
};

// Number of the column at the node, with its outline: d x 10 mm wide about the node of the
// column's own grid numbers, from zz[storey] to zz[storey + 1]; 0 when none stands there or
// the node lies outside the counted grid.
int elevation_column_outline(int direction, int storey, int iy, int ix, model_point* corners);

// Number and kind of the member whose beam line covers the span with index span, asked at
// the node (iy, ix) where it would start: the first of the node's beam, bearing wall and
// wall entries that starts there. The node answers 0 when that member has no section-check
// record or does not reach over the span. Outline: the span, from the beam's bottom
// (zz[storey + 1] - checked depth) to zz[storey + 1].
int elevation_beam_at_node(int direction, int storey, int iy, int ix, int span, int& kind,
                           model_point* corners);

// The member over the span starting at node (iy, ix), found at the nearest node at or
// before the span's start whose member reaches over it; 0 when none does.
int find_elevation_beam_across_span(int direction, int storey, int iy, int ix, int& kind,
                                    model_point* corners);

// Number of the bearing wall (table 0) or wall (table 1) that starts at the node in the
// direction, with its outline from its start node to its end node over the storey's height;
// 0 when none starts there or its ends coincide along the line.
int elevation_wall_outline(int direction, int table, int storey, int iy, int ix,
                           model_point* corners);

// Position along the line (X index for direction 0, Y index for 1) of the end node of the
// wall that elevation_wall_outline finds at the node; -1 when it finds none.
int elevation_wall_end(int direction, int table, int storey, int iy, int ix);

// The member whose beam label stands at the node: the first of the beam, bearing wall and
// wall starting there in the direction that has a group number and a section-check record.
// Its kind, with the group number and the outline of the whole member from its start node to
// its end node, bottom at zz[storey + 1] - checked depth; 0 when none qualifies.
int elevation_label_member(int direction, int storey, int iy, int ix, int& group,
                           model_point* corners);

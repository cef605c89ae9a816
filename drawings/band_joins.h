// Where the band of a member on a structural framing sheet ends: at a node its long edges
// stop at the near face of a member crossing on their own side, run on to the far face of a
// member crossing on the other side where the line does not continue, and stop at the face
// of a column standing there when they meet it. Quadrilaterals (bands and column outlines)
// are given counter-clockwise from the lower left, in model millimetres.
#pragma once

#include "geometry/geometry_types.h"

// Corner indices of a band's long edges, from its start to its end: [direction][edge],
// edge 0 the lower edge of an X band or the left edge of a Y band, edge 1 the upper or the
// right edge.
inline constexpr int band_long_edges[2][2][2] = {{{0, 1}, {3, 2}}, {{0, 3}, {1, 2}}};

// The band of a member between two nodes of one grid line and its corners after the joins.
struct joined_band {
    model_point band[4];      // the band as the member's width gives it
    model_point corners[4];   // the drawn corners
    bool open_start = false;  // nothing meets the start node: its end line is drawn
    bool open_end = false;
};

// Joins the band of the member of the direction (0 X, 1 Y) on the floor from node (iy, ix)
// to the node `end_index` along its line (X index for an X member, Y index for a Y member).
// The nodes must lie in the current figure's grid.
void join_member_band(int direction, int floor, int iy, int ix, int end_index,
                      const model_point* band, joined_band& out);

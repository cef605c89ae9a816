// Where the band of a member on a structural framing sheet ends: at a node its long edges
// stop at the near face of a member crossing on their own side, run on to the far face of a
// member crossing on the other side where the line does not continue, and stop at the face
// of a column standing there when they meet it. Quadrilaterals (bands and column outlines)
// are given counter-clockwise from the lower left, in model millimetres.
#pragma once

#include "geometry/geometry_types.h"

#include <functional>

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

// What meets a band at one of its end nodes.
struct band_end_neighbours {
    bool crossing[2] = {false, false};  // a perpendicular band on the side of edge 0 / edge 1
    model_point crossing_band[2][4];
    bool continues = false;  // the band's line goes on beyond the node in a band
    model_point continuing_band[4];
    // Edges without a crossing band on their side meet the continuing band's edges where
    // the grid line bends at the node (their directions differ in whole degrees).
    bool joins_at_bends = false;
    bool column = false;
    model_point column_outline[4];
};

// 1 with the band over the span that begins at node (y, x) along the direction, else 0.
using band_over_span = std::function<int(int direction, int y, int x, model_point* band)>;
// The crossing and continuing bands at the start (end 0) or end (end 1) node of a band of
// the direction, as `find` gives them; no column.
band_end_neighbours band_neighbours_at(int direction, int node_y, int node_x, int end,
                                       const band_over_span& find);
// Moves the corners of the band's edges at that end: an edge stops at the near face of a
// band crossing on its side, runs on to the far face of one crossing on the other side
// where the line does not continue, and stops at the face of a column it meets.
void join_band_end(int direction, int end, const band_end_neighbours& n, joined_band& out);

// Joins the band of the member of the direction (0 X, 1 Y) on the floor from node (iy, ix)
// to the node `end_index` along its line (X index for an X member, Y index for a Y member).
// The nodes must lie in the current figure's grid.
void join_member_band(int direction, int floor, int iy, int ix, int end_index,
                      const model_point* band, joined_band& out);

// Symbols of the framing plans drawn through the output layer on whatever layer, line style
// and pen the caller has set: the bracket that ties a label to a member edge, the hatching
// of joists, the outline of a log beam, the plan symbol of a beam by its type, and the
// placing of a point toward another.
#pragma once

#include "geometry/geometry_types.h"

// Sides of draw_side_bracket, seen along the segment.
enum bracket_side { bracket_left = 0, bracket_right = 1 };

// A bracket of three lines beside the segment from p1 to p2 (page units): legs at 45
// degrees reaching 0.6 text-cell heights off the segment, joined by a side parallel to it.
// Equal points move p2 by one unit (in x for the left side, in y for the right), and the
// caller's p2 keeps the move.
void draw_side_bracket(int side, const model_point& p1, model_point& p2);

// Parallel lines `pitch` apart across the quadrilateral (model mm, corners counter-clockwise
// from the lower left), from one pitch past its lowest x or y up to its highest: along X
// for orientation 0, along Y otherwise. A pitch not above 0 draws nothing.
void draw_quad_hatching(int orientation, double pitch, const model_point* corners);

// The outline of a log beam from the page corners of its quarter-diameter band (counter-
// clockwise from the lower left): the band's upper edge (direction 0) or right edge
// (direction 1) becomes a peak whose first side leaves the band at 45 degrees with the
// length of the diameter. One closed polygon of five points.
void draw_log_beam_symbol(int direction, const model_point* corners);

// The plan symbol of a beam of type `type` (beam_record::dt) between its nodes (model mm
// relative to the page window's origin), 50 mm short at each end: a main beam the line with
// a bracket 50 mm to its left, whose slanted connector is left out at an end the page window
// cuts (start_cut, end_cut), the bracket then running straight to that end; a secondary
// beam the line alone; a log beam the line and two lines to a point a third along it, 90 mm
// to its left; a cantilever the line and a bar of half-length 50 across its fixed end (the
// start for 272, the end for 288). Other types draw nothing.
void draw_plan_beam_symbol(int type, const model_segment& nodes, bool start_cut = false,
                           bool end_cut = false);

// out = the point at `distance` from start toward end (along +x when the points are equal);
// z of out is left alone.
void offset_point_toward(const model_point& start, const model_point& end, double distance,
                         model_point& out);

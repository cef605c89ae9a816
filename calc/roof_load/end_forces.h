// End forces of a straight member of span l on two supports under a load given in the
// member's own frame (positions in m from the member start): fixed-end moments, end shears
// (the end reactions), the simple-beam moment at mid-span and a mid-span deflection term.
// The roof-load placement books its member loads through these formulas.
#pragma once

#include "geometry/geometry_types.h"

#include <vector>

// A load on the member.
struct in_dt {
    double w = 0.0;    // multiplier of the intensities
    double p = 0.0;    // point load
    double l = 0.0;    // span
    double lx0 = 0.0;  // start of the loaded stretch, or position of the point load
    double lx1 = 0.0;  // length of the loaded stretch
    double ly0 = 0.0;  // intensity at the start of the stretch
    double ly1 = 0.0;  // intensity at its end
};

// The end forces. A downward load gives cb > 0, ca < 0, qb > 0, qa < 0.
struct ou_dt {
    double cb = 0.0;  // fixed-end moment at the member end
    double ca = 0.0;  // fixed-end moment at the member start
    double qb = 0.0;  // shear at the end = end reaction
    double qa = 0.0;  // shear at the start = minus the start reaction
    double mo = 0.0;  // simple-beam moment at mid-span
    double dl = 0.0;  // mid-span deflection of the simple beam times EI
};

void add_end_forces(ou_dt& sum, const ou_dt& part);

// The load from `start` over `length` with intensities y0 to y1 times w, on a span l.
in_dt stretch_load(double w, double l, double start, double length, double y0, double y1 = 0.0);
// The point load p at `at` on a span l.
in_dt point_load(double p, double l, double at);

// Each closed form gives six zeros for a span of 0 or less, and a stretch of length 0 adds
// nothing.
ou_dt point_load_end_forces(const in_dt& load);            // p at lx0
ou_dt partial_uniform_load_end_forces(const in_dt& load);  // w * ly0 from lx0 over lx1
ou_dt rising_triangle_end_forces(const in_dt& load);       // 0 up to w * ly0 at the end
ou_dt falling_triangle_end_forces(const in_dt& load);      // w * ly0 at the start down to 0
ou_dt trapezoid_end_forces(const in_dt& load);             // w * ly0 to w * ly1

// A load diagram: points (x position, y intensity, z carried along) in the order start of the
// load on the member axis, end of the load on the axis, then the top edge from the end back to
// the start.
using load_diagram = std::vector<model_point>;

// Area of the closed polygon of the diagram's (x, y), always positive.
double diagram_area(const load_diagram& diagram);

// End forces of a diagram times w on the member from position x0 to x1 whose far end lies z
// higher. When the first two points differ in intensity, a copy of the first point moved
// 0.0002 along the member is inserted after it in the caller's diagram. Load beyond a support
// by more than 0.01 is taken as a point load at that support. 0, or -1 with six zeros for a
// member of length 0 or a diagram of fewer than three points.
int load_diagram_end_forces(load_diagram& diagram, double w, double x0, double x1, double z,
                            ou_dt& out);
// The same for a diagram that reaches beyond the start (left) or the end (right); the end
// forces are added to out. -1 when neither overhang is given.
int load_diagram_end_forces_with_overhang(const load_diagram& diagram, double w, double x0,
                                          double x1, double l, bool left, bool right, ou_dt& out);

// Where the line through p1 and p2 meets the segment s1-s2: 0 parallel; else out is the
// crossing and the code is 1 within both (ends included), plus 4 outside the stretch p1-p2,
// plus 2 outside the segment.
int segment_crossing(const plane_point& p1, const plane_point& p2, const plane_point& s1,
                     const plane_point& s2, plane_point& out);

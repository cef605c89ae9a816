// Plane geometry shared by the calculations, the figures and the roof program: direction
// angles that are exact along the grid axes, the system's equality test for coordinates,
// distances, points along and beside segments, segment intersections and projections, and
// rotation of a point inside a coordinate plane. Lengths are millimetres, angles degrees
// unless a name says radians. No state, no output besides results and out-arguments; an
// out-argument is left as it was whenever the result code says there is no answer.
#pragma once

#include "geometry/geometry_types.h"

// --- Angles ---

constexpr double radians_per_degree = 0.017453292519943295;

// Direction of (x1, y1)->(x2, y2) in [0, 360) counter-clockwise from +x; exactly 0, 90, 180,
// 270 along the axes and 45, 135, 225, 315 on the diagonals; -1 when both ends are equal.
double direction_angle_deg(double x1, double y1, double x2, double y2);
double points_angle_deg(const plane_point& start, const plane_point& end);
// Direction of p->q in radians, in (-pi, pi]; 0 when the points are equal.
double vector_angle_rad(const plane_point& p, const plane_point& q);
double rad_to_deg(double angle);
double deg_to_rad(double angle);
// Mean of two directions, taken across 0/360 when they straddle it; may be 360.
double mean_angle_deg(double a, double b);

// --- Comparisons ---

// The system's equality test for coordinates and lengths: 0 when a and b lie within
// 0.00001 of each other, -1 when they differ.
int values_differ(double a, double b);
// 1 when a and b are at least tol apart, else 0.
int differs_by_at_least(double a, double b, double tol);

// --- Distances and points ---

// Plan distance, 0 for points that values_differ counts as equal.
double point_distance(const plane_point& p, const plane_point& q);
// Plan distance without tolerance.
double point_distance_xy(const plane_point& p, const plane_point& q);
// Writes the plan distance; returns 0.
int distance_between(const plane_point& p, const plane_point& q, double& out_distance);
void polar_point(double x, double y, double angle_rad, double d, double& out_x, double& out_y);
void point_at_angle(const plane_point& p, double angle_rad, double d, plane_point& out);
void segment_midpoint(const plane_point& p, const plane_point& q, plane_point& out);
// The point at distance d from start toward end (d may be negative or beyond the end).
// Returns 1 and leaves out alone when the segment is shorter than 1e-13, else 0.
int point_at_distance(const plane_point& start, const plane_point& end, double d,
                      plane_point& out);
inline int point_along_segment(const plane_point& start, const plane_point& end, double d,
                               plane_point& out) {
    return point_at_distance(start, end, d, out);
}
// Copy of the segment moved by d to its left (a negative d moves it right; a null segment
// moves along +y). Only x and y of out are written.
void offset_segment_left(const model_segment& segment, double d, model_segment& out);

// --- Intersections and projections ---

// Crossing of the lines p1p2 and q1q2. 4: parallel (or a null segment), out left alone.
// Otherwise out is the crossing and the code is 0 on both segments (ends included), plus 2
// when it lies off the first segment, plus 1 when it lies off the second.
int intersect_segments(const plane_point& p1, const plane_point& p2, const plane_point& q1,
                       const plane_point& q2, plane_point& out);
// intersect_segments on both segments lengthened by d at both ends. A segment too short to
// have a direction gives 4 and leaves out alone.
int intersect_extended_segments(double d, const plane_point& p1, const plane_point& p2,
                                const plane_point& q1, const plane_point& q2,
                                plane_point& out);
// Where p projects on segment ab: 0 within (out = perpendicular distance), 1 before a or a
// null segment (out = distance to a), 2 beyond b (out = distance to b).
int project_point_on_segment(const plane_point& a, const plane_point& b, const plane_point& p,
                             double& out_distance);
// Perpendicular distance of p from the line ab: 0 when the foot lies within the segment,
// 1 when outside; 2 for a null segment, with the distance to a.
int point_line_distance(const plane_point& a, const plane_point& b, const plane_point& p,
                        double& out_distance);

// --- Rotation ---

// Turns point about centre by angle degrees inside a coordinate plane: plane 1 (x, y) with z
// copied, plane 2 (x, z) with y copied, any other (y, z) with x copied. centre holds the two
// coordinates of the chosen plane; a positive angle turns from its first axis toward its
// second. out may be point itself. Returns 0.
int rotate_point_deg(const model_point& point, const plane_point& centre, model_point& out,
                     double angle, int plane);

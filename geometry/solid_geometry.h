// Solid geometry of roof planes and load panels: plane normals, distances from planes,
// crossings of segments and lines with the plane of a panel, the hit test of such a crossing
// against the panel, and feet of perpendiculars. Vectors and normals are held in model_point
// records. Lengths are millimetres; no state.
#pragma once

#include "geometry/geometry_types.h"

// Smallest abs(n . v) at which a segment still counts as crossing a plane rather than
// running parallel to it: the main program's bound and the roof program's finer one.
constexpr double main_parallel_bound = 1e-6;
constexpr double roof_parallel_bound = 1e-11;

// out = a . b; returns 0.
int dot_product(const model_point& a, const model_point& b, double& out);
// out = v / |v|; returns 1 and leaves out alone when |v| < 1e-5, else 0.
int normalize_vector(const model_point& v, model_point& out);
// The point that far beyond b on the ray from a through b; -1 when a and b are closer than
// 1e-5 (out left alone), else 0.
int point_beyond(double distance, const model_point& a, const model_point& b,
                 model_point& out);
// Unit normal of the plane through three points given as coordinate triples; the points run
// counter-clockwise seen from its tip. A nearly collinear triple gives a short normal,
// a collinear one the zero vector. Returns 0.
int plane_normal(const double xs[3], const double ys[3], const double zs[3],
                 model_point& out_normal);
// Distance of p from the plane through p0 with normal n; returns 0.
int point_plane_distance(const model_point& p, const model_point& p0, const model_point& n,
                         double& out);
// Crossing of segment ab with the plane through p0 with normal n. 0 when the segment runs
// parallel to the plane (t and out left alone) or crosses it beyond an end (t written,
// out left alone); 1 with t in [0, 1] and the crossing written.
int segment_plane_intersection(const model_point& a, const model_point& b,
                               const model_point& p0, const model_point& n, double& out_t,
                               model_point& out, double parallel_bound = main_parallel_bound);
// Crossing of the line through a and b with the plane of the polygon's vertices 0, 1, 2:
// 0 between a and b, 1 beyond b, 2 beyond a (out written); -1 when the line runs parallel to
// the plane; 99 when count < 3; 97 / 96 when a and b are too close to extend the line.
int polygon_plane_hit(const model_point* polygon, const model_point& a, const model_point& b,
                      int count, model_point& out, double parallel_bound = main_parallel_bound);
// Crossing of the line through a and b with the polygon's plane, snapped to a or b when
// within 1, located against the polygon in the coordinate plane where the polygon shows
// most area: 0 outside, 1 inside, 2 on an edge, 3 at a vertex (the point_in_polygon codes),
// out holding the crossing; -10 when there is no crossing (out left alone).
int segment_polygon_hit(const model_point* polygon, const model_point& a, const model_point& b,
                        int count, model_point& out,
                        double parallel_bound = main_parallel_bound);
// Foot of the perpendicular from p onto the plane through p0 with unit normal n; returns 0.
int foot_on_plane(const model_point& p, const model_point& p0, const model_point& n,
                  model_point& out, double parallel_bound = main_parallel_bound);
// Foot of the perpendicular from p onto the plane of the triangle; out starts at the origin.
// A collinear triangle has a zero normal: p is then its own foot, unless a fallback normal
// is given, which is taken in its place. Returns 0.
int foot_on_triangle_plane(const model_point triangle[3], const model_point& p,
                           model_point& out, double parallel_bound = main_parallel_bound,
                           const model_point* fallback_normal = nullptr);

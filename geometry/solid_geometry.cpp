// Plane normals, plane crossings and the hit test of a line against a roof or load panel.
#include "geometry/solid_geometry.h"

#include <cmath>
#include <vector>

#include "geometry/polygon_geometry.h"

namespace {

// Computes plane normals, crossings and feet of perpendiculars, and from them decides where a line
// meets a polygonal panel. segment_polygon_hit lets polygon_plane_hit find the crossing on the
// segment or beyond its ends, then flattens polygon and crossing into one coordinate plane and
// hands them to point_in_polygon. segment_plane_intersection is the shared core of the line tests
// and of the feet. Results leave through reference parameters, so where the return value can
// report a failure it must be looked at first.
constexpr double smallest_squared_normal = 0.001;
constexpr double shortest_vector = 1e-5;
constexpr double smallest_normal_length = 1e-6;
constexpr double on_plane_distance = 1e-9;
// Length of the far segments that follow a line beyond its two points.
constexpr double far_reach = 1e15;
// A crossing this close to an end of the line is taken as that end.
constexpr double end_snap = 1.0;

model_point difference(const model_point& a, const model_point& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

model_point moved(const model_point& p, double factor, const model_point& v) {
    return {p.x + factor * v.x, p.y + factor * v.y, p.z + factor * v.z};
}

double dot(const model_point& a, const model_point& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double length_of(const model_point& v) { return std::sqrt(dot(v, v)); }

model_point normal_of(const model_point* corners) {
    const double xs[3] = {corners[0].x, corners[1].x, corners[2].x};
    const double ys[3] = {corners[0].y, corners[1].y, corners[2].y};
    const double zs[3] = {corners[0].z, corners[1].z, corners[2].z};
    model_point normal;
    plane_normal(xs, ys, zs, normal);
    return normal;
}

// The polygon seen in one coordinate plane.
std::vector<plane_point> projection(const model_point* polygon, int count,
                                    plane_point (*project)(const model_point&)) {
    std::vector<plane_point> seen(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) seen[static_cast<size_t>(i)] = project(polygon[i]);
    return seen;
}

plane_point seen_from_above(const model_point& p) { return {p.x, p.y}; }
plane_point seen_from_front(const model_point& p) { return {p.x, p.z}; }
plane_point seen_from_side(const model_point& p) { return {p.y, p.z}; }

}  // namespace

int dot_product(const model_point& a, const model_point& b, double& out) {
    out = dot(a, b);
    return 0;
}

int normalize_vector(const model_point& v, model_point& out) {
    const double len = length_of(v);
    // A zero vector would divide by zero, and one this short has a direction made largely of
    // rounding.
    if (len < shortest_vector) return 1;
    out = {v.x / len, v.y / len, v.z / len};
    return 0;
}

int point_beyond(double distance, const model_point& a, const model_point& b,
                 model_point& out) {
    model_point direction;
    // Taking b - a makes the ray point away from a: with a at x = 0, b at x = 3 and distance 2,
    // the result is x = 5.
    if (normalize_vector(difference(b, a), direction) != 0) return -1;
    out = moved(b, distance, direction);
    return 0;
}

int plane_normal(const double xs[3], const double ys[3], const double zs[3],
                 model_point& out_normal) {
    // a, b and c form the cross product of two sides, whose length is twice the triangle's area.
    // The corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); running round the other way turns the
    // sign.
    const double a = ys[0] * (zs[1] - zs[2]) + ys[1] * (zs[2] - zs[0]) + ys[2] * (zs[0] - zs[1]);
    const double b = zs[0] * (xs[1] - xs[2]) + zs[1] * (xs[2] - xs[0]) + zs[2] * (xs[0] - xs[1]);
    const double c = xs[0] * (ys[1] - ys[2]) + xs[1] * (ys[2] - ys[0]) + xs[2] * (ys[0] - ys[1]);
    double squared = a * a + b * b + c * c;
    // The floor spares a collinear triple a division by zero: its components are 0 and stay 0.
    // When twice the area is below about 0.032, the normal comes out shorter than 1.
    if (squared < smallest_squared_normal) squared = smallest_squared_normal;
    const double len = std::sqrt(squared);
    out_normal = {a / len, b / len, c / len};
    return 0;
}

int point_plane_distance(const model_point& p, const model_point& p0, const model_point& n,
                         double& out) {
    double len = length_of(n);
    // With a zero normal this gives 0 / 1e-6 = 0, and foot_on_plane then takes the point as lying
    // on the plane.
    if (len < smallest_normal_length) len = smallest_normal_length;
    out = std::fabs(dot(n, difference(p, p0))) / len;
    return 0;
}

int segment_plane_intersection(const model_point& a, const model_point& b,
                               const model_point& p0, const model_point& n, double& out_t,
                               model_point& out, double parallel_bound) {
    const model_point along = difference(b, a);
    const double g = dot(n, along);
    // With a unit normal, g is the change of height over the plane from a to b. The bound is
    // therefore a length and not an angle, and a very short segment can count as parallel.
    if (std::fabs(g) < parallel_bound) return 0;
    // From 10 above the plane to 30 below it, g is -40 and t is 0.25, a quarter of the way from a.
    const double t = -dot(n, difference(a, p0)) / g;
    out_t = t;
    if (t < 0.0 || t > 1.0) return 0;
    out = moved(a, t, along);
    return 1;
}

int polygon_plane_hit(const model_point* polygon, const model_point& a, const model_point& b,
                      int count, model_point& out, double parallel_bound) {
    if (count < 3) return 99;
    const model_point normal = normal_of(polygon);
    const model_point& anchor = polygon[0];
    double t = 0.0;
    // The segment itself comes first, so that a crossing found on the extended line is known to
    // lie beyond an end.
    if (segment_plane_intersection(a, b, anchor, normal, t, out, parallel_bound) == 1) return 0;

    model_point far;
    if (point_beyond(far_reach, a, b, far) != 0) return 97;
    if (segment_plane_intersection(a, far, anchor, normal, t, out, parallel_bound) == 1) return 1;
    // The ends change places, so this stretch runs from b through a and onwards.
    if (point_beyond(far_reach, b, a, far) != 0) return 96;
    if (segment_plane_intersection(b, far, anchor, normal, t, out, parallel_bound) == 1) return 2;
    return -1;
}

int segment_polygon_hit(const model_point* polygon, const model_point& a, const model_point& b,
                        int count, model_point& out, double parallel_bound) {
    // The plane always comes from the first three vertices, which must exist.
    if (count < 3) return -10;
    model_point crossing;
    const int line_hit = polygon_plane_hit(polygon, a, b, 3, crossing, parallel_bound);
    if (line_hit == -1 || line_hit > 90) return -10;

    // Both distances are taken before any snapping. On a line so short that both ends are within 1
    // of the crossing, b wins because it is assigned last.
    const double to_a = length_of(difference(crossing, a));
    const double to_b = length_of(difference(crossing, b));
    if (to_a < end_snap) crossing = a;
    if (to_b < end_snap) crossing = b;
    // Written before the panel test, so out holds the crossing even when the answer is 0 for
    // outside.
    out = crossing;

    const std::vector<plane_point> above = projection(polygon, count, seen_from_above);
    const std::vector<plane_point> front = projection(polygon, count, seen_from_front);
    const std::vector<plane_point> side = projection(polygon, count, seen_from_side);
    const double area_above = polygon_area_pairs(count, above.data());
    const double area_front = polygon_area_pairs(count, front.data());
    const double area_side = polygon_area_pairs(count, side.data());
    // The largest projection is the least squeezed: an upright panel has no area from above, where
    // inside and outside cannot be told apart. On equal areas the later of above, front and side
    // is taken.
    if (area_above > area_front) {
        if (area_above > area_side) {
            return point_in_polygon(count, above.data(), seen_from_above(crossing));
        }
    } else if (area_front > area_side) {
        return point_in_polygon(count, front.data(), seen_from_front(crossing));
    }
    return point_in_polygon(count, side.data(), seen_from_side(crossing));
}

int foot_on_plane(const model_point& p, const model_point& p0, const model_point& n,
                  model_point& out, double parallel_bound) {
    double distance = 0.0;
    point_plane_distance(p, p0, n, distance);
    if (distance <= on_plane_distance) {
        out = p;
        return 0;
    }
    double t = 0.0;
    // With a unit normal, twice the distance puts the far end as far behind the plane as p is
    // before it, so the foot falls at t = 0.5. For p 10 above a level plane, below lies 10 under
    // it.
    const model_point below = moved(p, -2.0 * distance, n);
    if (segment_plane_intersection(p, below, p0, n, t, out, parallel_bound) == 1) return 0;
    // When p lies on the side n points away from, the first step led further off, so the same step
    // is tried along n.
    const model_point above = moved(p, 2.0 * distance, n);
    segment_plane_intersection(p, above, p0, n, t, out, parallel_bound);
    return 0;
}

int foot_on_triangle_plane(const model_point triangle[3], const model_point& p,
                           model_point& out, double parallel_bound,
                           const model_point* fallback_normal) {
    // Copied before out is cleared, so p and out may be the same record. The triangle is read
    // after the clearing, so out must not be one of its corners.
    const model_point point = p;
    out = model_point{};
    model_point normal = normal_of(triangle);
    const bool no_normal = normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0;
    // The fallback must have unit length, because foot_on_plane steps along it by twice the
    // distance.
    if (no_normal && fallback_normal) normal = *fallback_normal;
    return foot_on_plane(point, triangle[0], normal, out, parallel_bound);
}

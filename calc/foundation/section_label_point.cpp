/*
 * Builds one bisector at the first corner of the polygon and one at the last, each as a segment
 * starting from its corner, and hands both to intersect_segments. The crossing code of that call
 * is passed back, and the point is filled in only when the code is not 4.
 */
#include "calc/foundation/section_label_point.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

constexpr double bisector_length = 1000.0;

// Unit vector from p towards q; (0, 0) when they coincide.
plane_point unit_towards(const plane_point& p, const plane_point& q) {
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    if (length <= 0) return {};
    return {(q.x - p.x) / length, (q.y - p.y) / length};
}

// The far end of the bisector of the angle at `corner` between the directions to a and b.
plane_point bisector_end(const plane_point& corner, const plane_point& a, const plane_point& b) {
    // Unit vectors keep the side lengths out of the sum, so it halves the angle: directions (1, 0)
    // and (0, 1) add to (1, 1), which is 45 degrees.
    const plane_point u = unit_towards(corner, a);
    const plane_point v = unit_towards(corner, b);
    const plane_point sum{u.x + v.x, u.y + v.y};
    const double length = std::hypot(sum.x, sum.y);
    // Opposite directions cancel to a zero sum; returning the corner avoids a division by zero.
    if (length <= 0) return corner;
    return {corner.x + sum.x / length * bisector_length, corner.y + sum.y / length * bisector_length};
}

}  // namespace

int corner_of_end_edges(int point_count, const plane_point* polygon, plane_point& out) {
    out = plane_point{};
    if (point_count < 3 || polygon == nullptr) return 4;
    const plane_point& first = polygon[0];
    const plane_point& last = polygon[point_count - 1];
    const plane_point first_end = bisector_end(first, polygon[1], polygon[2]);
    const plane_point last_end = bisector_end(last, first, polygon[point_count - 2]);
    plane_point crossing;
    const int code = intersect_segments(first, first_end, last, last_end, crossing);
    if (code != 4) out = crossing;
    return code;
}

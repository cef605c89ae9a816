// Plane geometry primitives: angles, equality of coordinates, distances, segment crossings
// and projections, rotation.
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

constexpr double degrees_per_radian = 57.29577951308232;
constexpr double quarter_turn_rad = 1.5707963267948966;
constexpr double coordinate_tolerance = 0.00001;
// Shortest segment that still has a direction, and smallest determinant of a crossing.
constexpr double shortest_direction = 1e-13;

double length_of(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Perpendicular distance of p from the line through a with direction (vx, vy) of length len.
double perpendicular_distance(const plane_point& a, double vx, double vy, double len,
                              const plane_point& p) {
    // Cross product over base length. The caller must exclude len 0. With a (0, 0), b (10, 0) and
    // p (3, 4) it is 40 / 10 = 4.
    return std::fabs((p.y - a.y) * vx - (p.x - a.x) * vy) / len;
}

// Signed distance of the foot of p from a along the segment ab of length len.
double distance_along(const plane_point& a, const plane_point& b, double len,
                      const plane_point& p) {
    // Dot product over length, so the result is negative before a and above len beyond b. The same
    // points give 30 / 10 = 3. Here too len must not be 0.
    return ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len;
}

}  // namespace

double direction_angle_deg(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // The exact cases are settled by comparison before atan2, so that rounding in the conversion
    // to degrees cannot disturb them.
    if (dx == 0.0 && y1 < y2) return 90.0;
    if (dx == 0.0 && y1 > y2) return 270.0;
    if (dy == 0.0 && x1 < x2) return 0.0;
    if (dy == 0.0 && x1 > x2) return 180.0;
    if (dx == 0.0 && dy == 0.0) return -1.0;
    // Neither dx nor dy can be 0 here, so their signs alone pick the diagonal.
    if (dx == dy || dx == -dy) {
        if (dx > 0.0) return dy > 0.0 ? 45.0 : 315.0;
        return dy > 0.0 ? 135.0 : 225.0;
    }
    double angle = std::atan2(dy, dx) * degrees_per_radian;
    // atan2 gives negative angles below the x axis; a full turn brings them into range. From (0,
    // 0) to (1, -2), about -63.43 becomes 296.57.
    if (dy < 0.0) {
        angle += 360.0;
        // A direction a hair below +x would round to 360, outside the range every caller
        // relies on; it stays the largest angle below 360.
        if (angle >= 360.0) angle = std::nextafter(360.0, 0.0);
    }
    return angle;
}

double points_angle_deg(const plane_point& start, const plane_point& end) {
    return direction_angle_deg(start.x, start.y, end.x, end.y);
}

double vector_angle_rad(const plane_point& p, const plane_point& q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    // Handled apart because atan2 of two zeros depends on their signs and can return pi.
    if (dx == 0.0 && dy == 0.0) return 0.0;
    return std::atan2(dy, dx);
}

double rad_to_deg(double angle) { return angle * degrees_per_radian; }

double deg_to_rad(double angle) { return angle * radians_per_degree; }

double mean_angle_deg(double a, double b) {
    const double mean = (a + b) * 0.5;
    const bool straddles_zero = (a > 180.0 && b >= 0.0 && b < 90.0) ||
                                (b > 180.0 && a >= 0.0 && a < 90.0);
    // The plain mean would point the opposite way: 340 and 10 average to 175, while adding 360
    // before halving gives 355.
    if (mean > 90.0 && straddles_zero) return (a + b + 360.0) * 0.5;
    return mean;
}

int values_differ(double a, double b) {
    // A gap of exactly the tolerance still counts as equal. Equal is 0, so a bare truth test on
    // the result means "differs".
    return std::fabs(a - b) > coordinate_tolerance ? -1 : 0;
}

int differs_by_at_least(double a, double b, double tol) {
    return std::fabs(a - b) >= tol ? 1 : 0;
}

double point_distance(const plane_point& p, const plane_point& q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    if (dx == 0.0 && dy == 0.0) return 0.0;
    // The tolerance is applied to x and y separately, not to the distance itself.
    if (values_differ(p.x, q.x) == 0 && values_differ(p.y, q.y) == 0) return 0.0;
    return length_of(dx, dy);
}

double point_distance_xy(const plane_point& p, const plane_point& q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    if (dx == 0.0 && dy == 0.0) return 0.0;
    return length_of(dx, dy);
}

int distance_between(const plane_point& p, const plane_point& q, double& out_distance) {
    out_distance = length_of(q.x - p.x, q.y - p.y);
    return 0;
}

void polar_point(double x, double y, double angle_rad, double d, double& out_x, double& out_y) {
    out_x = x + d * std::cos(angle_rad);
    out_y = y + d * std::sin(angle_rad);
}

void point_at_angle(const plane_point& p, double angle_rad, double d, plane_point& out) {
    polar_point(p.x, p.y, angle_rad, d, out.x, out.y);
}

void segment_midpoint(const plane_point& p, const plane_point& q, plane_point& out) {
    // Ends that count as equal have distance 0, so the midpoint is then p itself.
    point_at_angle(p, vector_angle_rad(p, q), point_distance(p, q) * 0.5, out);
}

int point_at_distance(const plane_point& start, const plane_point& end, double d,
                      plane_point& out) {
    const double vx = end.x - start.x;
    const double vy = end.y - start.y;
    const double len = length_of(vx, vy);
    // Must come before the divisions by len, and before out is touched.
    if (len <= shortest_direction) return 1;
    out.x = start.x + d * vx / len;
    out.y = start.y + d * vy / len;
    return 0;
}

void offset_segment_left(const model_segment& segment, double d, model_segment& out) {
    const model_point& s = segment.start;
    const model_point& e = segment.end;
    const double direction =
        (e.x == s.x && e.y == s.y) ? 0.0 : std::atan2(e.y - s.y, e.x - s.x);
    // The left side is a quarter turn counter-clockwise: for an axis from (0, 0) to (10, 0), d = 5
    // shifts both ends by (0, 5), within rounding. The null segment's direction of 0 is what sends
    // it along +y.
    const double left = direction + quarter_turn_rad;
    const double shift_x = d * std::cos(left);
    const double shift_y = d * std::sin(left);
    out.start.x = s.x + shift_x;
    out.start.y = s.y + shift_y;
    out.end.x = e.x + shift_x;
    out.end.y = e.y + shift_y;
}

int intersect_segments(const plane_point& p1, const plane_point& p2, const plane_point& q1,
                       const plane_point& q2, plane_point& out) {
    const double ax = p2.x - p1.x, ay = p2.y - p1.y;
    const double bx = q2.x - q1.x, by = q2.y - q1.y;
    // Cross product of the two directions, which vanishes when they are parallel or one is null.
    // The limit is absolute, not scaled by the lengths. Passing it also means neither length below
    // is 0.
    const double det = ax * by - bx * ay;
    if (std::fabs(det) < shortest_direction) return 4;

    // Each line is written as by·x - bx·y = c and ay·x - ax·y = e, and the pair is solved by
    // determinants. For (0, 0)-(10, 0) and (4, -3)-(4, 5), det is 80, c is 32 and e is 0, which
    // gives the crossing (4, 0).
    const double c = by * q1.x - bx * q1.y;
    const double e = ay * p1.x - ax * p1.y;
    const plane_point crossing{(c * ax - e * bx) / det, (c * ay - e * by) / det};

    const double len_a = length_of(ax, ay);
    const double len_b = length_of(bx, by);
    // The crossing's position is measured along each segment from its start. In that example t1 is
    // 4 of 10 and t2 is 3 of 8, so the code is 0. Were the second segment (4, 2)-(4, 5), t2 would
    // be -2 and the code 1.
    const double t1 = distance_along(p1, p2, len_a, crossing);
    const double t2 = distance_along(q1, q2, len_b, crossing);
    int code = 0;
    if (t1 < 0.0 || t1 > len_a) code += 2;
    if (t2 < 0.0 || t2 > len_b) code += 1;
    // Written for codes 1 to 3 as well, so a caller that needs a real meeting point must test the
    // code.
    out = crossing;
    return code;
}

int intersect_extended_segments(double d, const plane_point& p1, const plane_point& p2,
                                const plane_point& q1, const plane_point& q2,
                                plane_point& out) {
    plane_point p_start, p_end, q_start, q_end;
    const double len_p = point_distance(p1, p2);
    const double len_q = point_distance(q1, q2);
    // Both ends are measured from the original start, so the far end needs the length plus d: with
    // d = 0.05 a 10 mm segment runs from -0.05 to 10.05. The test on the first call covers the
    // second, which has the same ends. The final code refers to the lengthened segments.
    if (point_at_distance(p1, p2, -d, p_start) != 0) return 4;
    point_at_distance(p1, p2, len_p + d, p_end);
    if (point_at_distance(q1, q2, -d, q_start) != 0) return 4;
    point_at_distance(q1, q2, len_q + d, q_end);
    return intersect_segments(p_start, p_end, q_start, q_end, out);
}

int project_point_on_segment(const plane_point& a, const plane_point& b, const plane_point& p,
                             double& out_distance) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len = length_of(vx, vy);
    // Avoids dividing by zero in distance_along; a null segment is treated as the point a.
    if (len == 0.0) {
        out_distance = point_distance_xy(a, p);
        return 1;
    }
    // The foot decides which distance applies, so the result is the distance to the nearest point
    // of the segment. On (0, 0)-(10, 0), the point (13, 4) has t = 13 and gives 5 with code 2; a
    // foot exactly on an end counts as within.
    const double t = distance_along(a, b, len, p);
    if (t < 0.0) {
        out_distance = point_distance_xy(a, p);
        return 1;
    }
    if (t > len) {
        out_distance = point_distance_xy(b, p);
        return 2;
    }
    out_distance = perpendicular_distance(a, vx, vy, len, p);
    return 0;
}

int point_line_distance(const plane_point& a, const plane_point& b, const plane_point& p,
                        double& out_distance) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len = length_of(vx, vy);
    if (len == 0.0) {
        out_distance = point_distance_xy(a, p);
        return 2;
    }
    // Unlike project_point_on_segment, this keeps the perpendicular distance even when the foot is
    // outside: (13, 4) against (0, 0)-(10, 0) gives 4 with code 1. Code 2 also differs, meaning a
    // null segment here and beyond b there.
    out_distance = perpendicular_distance(a, vx, vy, len, p);
    const double t = distance_along(a, b, len, p);
    return (t < 0.0 || t > len) ? 1 : 0;
}

int rotate_point_deg(const model_point& point, const plane_point& centre, model_point& out,
                     double angle, int plane) {
    const double a = angle * radians_per_degree;
    // Working on a copy carries the third coordinate over and lets out be the same object as
    // point.
    model_point turned = point;
    // u and v select the two coordinates to turn; (y, z) stands unless plane is 1 or 2.
    double* u = &turned.y;
    double* v = &turned.z;
    if (plane == 1) {
        u = &turned.x;
        v = &turned.y;
    } else if (plane == 2) {
        u = &turned.x;
        v = &turned.z;
    }
    // Both offsets are taken before either coordinate is overwritten, since each new value needs
    // both old ones. In plane 1 about (0, 0), turning (10, 0) by 90 gives (0, 10), within
    // rounding.
    const double du = *u - centre.x;
    const double dv = *v - centre.y;
    *u = centre.x + std::cos(a) * du - std::sin(a) * dv;
    *v = centre.y + std::sin(a) * du + std::cos(a) * dv;
    out = turned;
    return 0;
}

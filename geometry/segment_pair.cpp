// Classification of two member segments, looked at in the three coordinate planes.
#include "geometry/segment_pair.h"

#include <cmath>
#include <initializer_list>

#include "geometry/plane_geometry.h"

namespace {

// Compares two straight members by what they look like in the three coordinate planes and answers
// with one code for how they lie to each other. classify_segment_pair_3d turns away segments too
// short to judge, gives both an end pair and a direction per plane, and then tests direction,
// line, length and extent in that order. The later helpers count on the earlier tests: they take
// the directions as parallel and pass over planes where the segments have none.
// classify_segment_pair sends flattened copies down the same path. Nothing is kept between calls.
constexpr double position_tolerance = 2.0;
constexpr double direction_tolerance = 5.0;
constexpr double length_tolerance = 5.0;
constexpr double snap_width = 3.0;
constexpr double smallest_cosine = 0.0001;
// Marks a plane in which the segment shrinks to a point. It is assigned as this constant, so exact
// comparison with it works.
constexpr double no_direction = -1.0;

// A segment seen in one coordinate plane (u, v), with its direction there.
struct seen_segment {
    plane_point start;
    plane_point end;
    double theta = no_direction;
};

// The coordinate planes in the order they are tested: (x, y), (y, z), (z, x).
constexpr int coordinate_plane_count = 3;

// Each coordinate appears in two of the three planes, so an extent of 2 or more gives a segment a
// direction in at least two of them.
plane_point seen_in(const model_point& p, int coordinate_plane) {
    if (coordinate_plane == 0) return {p.x, p.y};
    if (coordinate_plane == 1) return {p.y, p.z};
    return {p.z, p.x};
}

seen_segment see(const model_segment& s, int coordinate_plane) {
    seen_segment seen;
    seen.start = seen_in(s.start, coordinate_plane);
    seen.end = seen_in(s.end, coordinate_plane);
    // 0.0 means that the ends differ by 2 or more in u or v. A shorter projection keeps
    // no_direction, because an angle between nearly coincident points says little about the
    // member.
    if (ends_within_2(seen.start.x, seen.start.y, seen.end.x, seen.end.y) == 0.0) {
        seen.theta = points_angle_deg(seen.start, seen.end);
    }
    return seen;
}

bool all_extents_below_2(const model_segment& s) {
    return std::fabs(s.end.x - s.start.x) < position_tolerance &&
           std::fabs(s.end.y - s.start.y) < position_tolerance &&
           std::fabs(s.end.z - s.start.z) < position_tolerance;
}

bool has_direction(const seen_segment& s) { return s.theta != no_direction; }

// Difference of two directions, opposite directions folding onto 0 (differences above 270
// are not folded).
double direction_difference(double a, double b) {
    double d = std::fabs(a - b);
    // Directions 10 and 188 differ by 178, which folds to 2, so members drawn from opposite ends
    // still count as parallel.
    if (d > 90.0) d = std::fabs(d - 180.0);
    return d;
}

// Meant for directions that passed the parallel test: their difference is then within 5 of 0 or of
// 180, and 90 parts the two cases.
bool opposite(const seen_segment& a, const seen_segment& b) {
    return std::fabs(a.theta - b.theta) >= 90.0;
}

// How far apart the lines of two parallel segments lie, measured across their mean direction.
double line_offset(const seen_segment& a, const seen_segment& b) {
    // Taking off 180 turns both directions to the same sense before averaging: 30 and 212 give 31,
    // where the plain mean would be 121. The result can fall just below 0, as 0 and 176 give -2,
    // which the snap turns into 0.
    double mean = opposite(a, b) ? (a.theta + b.theta - 180.0) / 2.0 : (a.theta + b.theta) / 2.0;
    mean = snap_angle_deg(mean);
    if (mean == 0.0 || mean == 180.0) return std::fabs(a.start.y - b.start.y);
    if (mean == 90.0 || mean == 270.0) return std::fabs(a.start.x - b.start.x);
    const double slope = tan_deg_clamped(mean);
    return std::fabs((a.start.y - slope * a.start.x) - (b.start.y - slope * b.start.x));
}

// Lengths of both segments measured the way the first one's direction asks for.
void measure_lengths(const seen_segment& a, const seen_segment& b, double& length_a,
                     double& length_b) {
    // Along an axis one coordinate difference serves as the length, and b is measured on the same
    // axis even when it is slightly inclined, so like is compared with like.
    if (a.theta == 0.0 || a.theta == 180.0) {
        length_a = std::fabs(a.end.x - a.start.x);
        length_b = std::fabs(b.end.x - b.start.x);
    } else if (a.theta == 90.0 || a.theta == 270.0) {
        length_a = std::fabs(a.end.y - a.start.y);
        length_b = std::fabs(b.end.y - b.start.y);
    } else {
        length_a = point_distance_xy(a.start, a.end);
        length_b = point_distance_xy(b.start, b.end);
    }
}

bool ends_match(const plane_point& p, const plane_point& q) {
    return std::fabs(p.x - q.x) <= position_tolerance && std::fabs(p.y - q.y) <= position_tolerance;
}

// Segments of equal length: 5 when their matching ends coincide in every plane, else 3.
int same_or_shifted(const seen_segment (&a)[coordinate_plane_count],
                    const seen_segment (&b)[coordinate_plane_count]) {
    for (int plane = 0; plane < coordinate_plane_count; ++plane) {
        if (!has_direction(a[plane])) continue;
        // The start of b answers the start of a, or its end when they run in opposite senses. One
        // pair of ends is enough here because the caller has already found the lengths within 5.
        const plane_point& end_of_a = opposite(a[plane], b[plane]) ? a[plane].end : a[plane].start;
        if (!ends_match(end_of_a, b[plane].start)) return 3;
    }
    return 5;
}

// within when the inner segment lies inside the outer one in every plane, else 3.
int contained_or_overlapping(const seen_segment (&outer)[coordinate_plane_count],
                             const seen_segment (&inner)[coordinate_plane_count], int within) {
    for (int plane = 0; plane < coordinate_plane_count; ++plane) {
        const seen_segment& o = outer[plane];
        const seen_segment& i = inner[plane];
        const double s1[4] = {o.start.x, o.start.y, o.end.x, o.end.y};
        const double s2[4] = {i.start.x, i.start.y, i.end.x, i.end.y};
        // A plane without direction yields -1 and is passed over; only 0 ends the test. Segments
        // lying apart on the same line also come out as 3.
        if (segment_within_extent(o.theta, s1, s2) == 0) return 3;
    }
    return within;
}

}  // namespace

double ends_within_2(double u_s, double v_s, double u_e, double v_e) {
    const bool within =
        std::fabs(u_e - u_s) < position_tolerance && std::fabs(v_e - v_s) < position_tolerance;
    return within ? -1.0 : 0.0;
}

double snap_angle_deg(double angle) {
    for (const double axis : {0.0, 90.0, 180.0, 270.0}) {
        if (angle > axis - snap_width && angle < axis + snap_width) return axis;
    }
    return angle;
}

double tan_deg_clamped(double angle) {
    const double radians = angle * radians_per_degree;
    double cosine = std::cos(radians);
    // Near 90 degrees the cosine almost vanishes; the floor holds the tangent to about 10000. Its
    // sign is kept so that slopes just past 90 stay negative.
    if (cosine >= 0.0 && cosine < smallest_cosine) cosine = smallest_cosine;
    if (cosine < 0.0 && cosine > -smallest_cosine) cosine = -smallest_cosine;
    return std::sin(radians) / cosine;
}

int segment_within_extent(double theta, const double s1[4], const double s2[4]) {
    if (theta == no_direction) return -1;
    int axis = 0;  // 0: u, 1: v
    double low = 0.0;
    double high = 0.0;
    // The direction tells which end of s1 has the smaller coordinate. With theta 0 and s1 running
    // from 0 to 1000 in u, both ends of s2 must lie strictly between -2 and 1002; theta 180 takes
    // its limits from the swapped ends.
    if (theta == 90.0) {
        axis = 1;
        low = s1[1] - position_tolerance;
        high = s1[3] + position_tolerance;
    } else if (theta == 270.0) {
        axis = 1;
        low = s1[3] - position_tolerance;
        high = s1[1] + position_tolerance;
    } else if ((theta > 0.0 && theta < 90.0) || (theta > 270.0 && theta < 360.0) ||
               theta == 0.0) {
        low = s1[0] - position_tolerance;
        high = s1[2] + position_tolerance;
    } else {
        low = s1[2] - position_tolerance;
        high = s1[0] + position_tolerance;
    }
    const double start = s2[axis];
    const double end = s2[2 + axis];
    return (start > low && start < high && end > low && end < high) ? 1 : 0;
}

int classify_segment_pair_3d(const model_segment& first, const model_segment& second) {
    if (all_extents_below_2(first)) return -1;
    if (all_extents_below_2(second)) return -2;

    seen_segment a[coordinate_plane_count];
    seen_segment b[coordinate_plane_count];
    for (int plane = 0; plane < coordinate_plane_count; ++plane) {
        a[plane] = see(first, plane);
        b[plane] = see(second, plane);
    }
    for (int plane = 0; plane < coordinate_plane_count; ++plane) {
        // Once this has passed, asking a alone whether a plane has a direction answers for b too.
        if (has_direction(a[plane]) != has_direction(b[plane])) return 0;
    }
    for (int plane = 0; plane < coordinate_plane_count; ++plane) {
        if (!has_direction(a[plane])) continue;
        if (direction_difference(a[plane].theta, b[plane].theta) > direction_tolerance) return 0;
    }
    for (int plane = 0; plane < coordinate_plane_count; ++plane) {
        if (!has_direction(a[plane])) continue;
        if (line_offset(a[plane], b[plane]) > position_tolerance) return 4;
    }

    // The search ends inside the array because a segment with all extents below 2 has already been
    // turned away. Lengths are compared as seen in this plane, not in space.
    int measuring_plane = 0;
    while (!has_direction(a[measuring_plane])) ++measuring_plane;
    double length_a = 0.0;
    double length_b = 0.0;
    measure_lengths(a[measuring_plane], b[measuring_plane], length_a, length_b);
    // Lengths 3000 and 3004 count as equal, while 3000 and 3005 lead to the question whether the
    // shorter lies inside the longer.
    if (std::fabs(length_a - length_b) < length_tolerance) return same_or_shifted(a, b);
    if (length_a > length_b) return contained_or_overlapping(a, b, 1);
    return contained_or_overlapping(b, a, 2);
}

int classify_segment_pair(const model_segment& first, const model_segment& second) {
    model_segment first_on_plan = first;
    model_segment second_on_plan = second;
    // A vertical member loses its whole extent here and is reported as -1 or -2.
    for (model_segment* s : {&first_on_plan, &second_on_plan}) {
        s->start.z = 0.0;
        s->end.z = 0.0;
    }
    return classify_segment_pair_3d(first_on_plan, second_on_plan);
}

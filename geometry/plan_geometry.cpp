// Plan geometry of the figures and the calculation.
#include "geometry/plan_geometry.h"

#include "geometry/plane_geometry.h"

namespace {

// How far segments may miss each other at their ends and still meet.
constexpr double meeting_allowance = 0.05;

plane_point on_plan(const model_point& p) { return {p.x, p.y}; }

// The segment's ends with the smaller x first; on equal x, a first when its y is smaller.
void order_ends(const model_point& a, const model_point& b, plane_point& first,
                plane_point& second) {
    const bool a_first = a.x < b.x || (a.x == b.x && a.y < b.y);
    first = on_plan(a_first ? a : b);
    second = on_plan(a_first ? b : a);
}

// The ordered segment lengthened at both ends by the allowance; false when it is too short
// to have a direction.
bool lengthened(const model_point& a, const model_point& b, model_point& start,
                model_point& end) {
    plane_point first, second, new_start, new_end;
    order_ends(a, b, first, second);
    const double length = point_distance_xy(first, second);
    if (point_along_segment(first, second, -meeting_allowance, new_start) != 0) return false;
    point_along_segment(first, second, length + meeting_allowance, new_end);
    start = {new_start.x, new_start.y, 0.0};
    end = {new_end.x, new_end.y, 0.0};
    return true;
}

}  // namespace

int intersect_lines(const model_point& a1, const model_point& b1, const model_point& a2,
                    const model_point& b2, model_point& out) {
    plane_point crossing;
    const int code =
        intersect_segments(on_plan(a1), on_plan(b1), on_plan(a2), on_plan(b2), crossing);
    if (code == 4) return 4;
    out.x = crossing.x;
    out.y = crossing.y;
    return code;
}

int intersect_ordered_segments(const model_point& a1, const model_point& b1,
                               const model_point& a2, const model_point& b2, model_point& out) {
    model_point start1, end1, start2, end2;
    if (!lengthened(a1, b1, start1, end1) || !lengthened(a2, b2, start2, end2)) return 4;
    model_point crossing;
    const int code = intersect_lines(start1, end1, start2, end2, crossing);
    if (code != 0) return code;
    out.x = crossing.x;
    out.y = crossing.y;
    return 0;
}

model_point* frame_band_corners(int order_flag, double width, const model_segment& axis,
                                model_point* corners) {
    model_segment left, right;
    offset_segment_left(axis, width / 2.0, left);
    offset_segment_left(axis, -width / 2.0, right);
    const model_point* order[4] = {&right.start, &right.end, &left.end, &left.start};
    if (order_flag != 0) {
        order[0] = &left.start;
        order[1] = &right.start;
        order[2] = &right.end;
        order[3] = &left.end;
    }
    for (int i = 0; i < 4; ++i) {
        corners[i].x = order[i]->x;
        corners[i].y = order[i]->y;
    }
    return corners;
}

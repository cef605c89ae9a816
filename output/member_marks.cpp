// Points of the member marks.
#include "output/member_marks.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Shorter than this a segment has no direction for a mark.
constexpr double shortest_mark_segment = 0.00001;
// The trim of bracket marks and label anchors, and the one used when it leaves nothing.
constexpr double mark_trim = 50.0;
constexpr double short_member_trim = 48.0;

// Height is ignored, so a member whose ends differ only in z has length 0 and counts as having no
// direction.
double plan_length(const model_segment& s) {
    return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
}

bool has_direction(const model_segment& s) { return plan_length(s) >= shortest_mark_segment; }

void set_plan_point(model_point& target, double x, double y) {
    target.x = x;
    target.y = y;
}

// Unit vector along the segment and its left normal; the segment has a direction.
struct segment_frame {
    double ux, uy;  // along
    double nx, ny;  // to the left
};

// The normal is the direction turned a quarter turn counter-clockwise: (1, 0) gives (0, 1).
// Callers check has_direction first, because a zero length would be divided by here.
segment_frame frame_of(const model_segment& s) {
    const double length = plan_length(s);
    const double ux = (s.end.x - s.start.x) / length;
    const double uy = (s.end.y - s.start.y) / length;
    return {ux, uy, -uy, ux};
}

// The segment trimmed by 50, or by 48 when 50 leaves no direction.
model_segment mark_trimmed(const model_segment& segment) {
    model_segment trimmed;
    trim_segment(segment, mark_trim, trimmed);
    // At length 100 a trim of 50 brings both ends to the middle; 48 leaves them 4 apart, enough to
    // give the marks a direction.
    if (!has_direction(trimmed)) trim_segment(segment, short_member_trim, trimmed);
    return trimmed;
}

}  // namespace

double segment_angle_deg(const model_segment& segment) {
    return direction_angle_deg(segment.start.x, segment.start.y, segment.end.x, segment.end.y);
}

int trim_segment(const model_segment& segment, double d, model_segment& out) {
    // This copy carries z over and is the result when no direction is found. Both ends are read
    // into a and b before either is moved, so out may be the same object as segment, as in
    // segment_end_bar.
    out = segment;
    plane_point start, end;
    const plane_point a{segment.start.x, segment.start.y};
    const plane_point b{segment.end.x, segment.end.y};
    if (point_along_segment(a, b, d, start) != 0) return 1;
    point_along_segment(b, a, d, end);
    set_plan_point(out.start, start.x, start.y);
    set_plan_point(out.end, end.x, end.y);
    return 1;
}

int offset_trimmed_segment(const model_segment& segment, double d, model_segment& out) {
    model_segment trimmed;
    // The absolute value keeps the trim inward for a negative d, while the offset below uses the
    // sign to pick the side.
    trim_segment(segment, std::fabs(d), trimmed);
    out = trimmed;
    if (has_direction(trimmed)) offset_segment_left(trimmed, d, out);
    return 0;
}

void segment_mark_points(model_segment& segment, double d, model_point out[2]) {
    if (!has_direction(segment)) {
        set_plan_point(out[0], segment.start.x, segment.start.y);
        set_plan_point(out[1], segment.start.x, segment.start.y);
        return;
    }
    segment = mark_trimmed(segment);
    const segment_frame f = frame_of(segment);
    // Each corner lies d inward along the trimmed segment and d to its left: for (0, 0) to (1000,
    // 0) with d = 100 the trimmed ends are at x 50 and 950, and the corners are (150, 100) and
    // (850, 100).
    set_plan_point(out[0], segment.start.x + d * (f.ux + f.nx),
                   segment.start.y + d * (f.uy + f.ny));
    set_plan_point(out[1], segment.end.x + d * (f.nx - f.ux), segment.end.y + d * (f.ny - f.uy));
}

void segment_third_point(model_segment& segment, double d, model_point& out) {
    if (!has_direction(segment)) {
        set_plan_point(out, segment.start.x, segment.start.y);
        return;
    }
    segment = mark_trimmed(segment);
    const segment_frame f = frame_of(segment);
    // The third is measured on the trimmed length: (0, 0) to (1000, 0) with d = 100 leaves 900, so
    // the anchor is (50 + 300, 100).
    const double third = plan_length(segment) / 3.0;
    set_plan_point(out, segment.start.x + third * f.ux + d * f.nx,
                   segment.start.y + third * f.uy + d * f.ny);
}

void segment_end_bar(model_segment& segment, double d, model_segment& out, int at_end) {
    if (!has_direction(segment)) {
        set_plan_point(out.start, segment.start.x, segment.start.y);
        set_plan_point(out.end, segment.start.x, segment.start.y);
        return;
    }
    trim_segment(segment, d, segment);
    // Written before the direction test, so that a segment trimmed to nothing still gives a
    // defined bar.
    set_plan_point(out.start, segment.start.x, segment.start.y);
    set_plan_point(out.end, segment.end.x, segment.end.y);
    if (!has_direction(segment)) return;
    const segment_frame f = frame_of(segment);
    // e refers into segment and is read again after out.start is written, so out must not be the
    // same object as segment.
    const model_point& e = at_end == 0 ? segment.start : segment.end;
    set_plan_point(out.start, e.x + d * f.nx, e.y + d * f.ny);
    set_plan_point(out.end, e.x - d * f.nx, e.y - d * f.ny);
}

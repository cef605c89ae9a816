// Brackets, joist hatching, log-beam outlines, beam symbols and points placed along a
// direction.
#include "drawings/plan_marks.h"

#include "geometry/plane_geometry.h"
#include "model/member_records.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/figure_page.h"
#include "output/member_marks.h"

#include <cmath>

namespace {

constexpr double quarter_turn = M_PI / 2.0;
constexpr double eighth_turn = M_PI / 4.0;
constexpr double bracket_reach = 0.6;  // text-cell heights off the segment
constexpr double coincident_points = 0.0001;
constexpr double hatch_overrun = 100.0;  // mm the cut lines reach past the quadrilateral
constexpr double log_peak_factor = 4.0;  // a log band is a quarter of the diameter wide
constexpr double beam_end_gap = 50.0;    // mm a beam's line stops short of each node
constexpr double beam_mark_distance = 50.0;  // mm of the bracket and of a cantilever's bar
constexpr double log_mark_offset = 90.0;     // mm the peak of a log beam's mark stands aside

model_point point_of(const plane_point& p) {
    return {p.x, p.y, 0.0};
}

// The point at distance d from p in the direction angle (radians).
model_point point_toward_angle(const model_point& p, double angle, double d) {
    plane_point out;
    point_at_angle(plan_of(p), angle, d, out);
    return point_of(out);
}

double direction_of(const model_point& from, const model_point& to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

void draw_segment(const model_point& a, const model_point& b) {
    draw_line(a.x, a.y, b.x, b.y);
}

// The cut line crossing the two sides of the quadrilateral, drawn on the page.
void draw_cut(const plane_point& from, const plane_point& to, const model_point& side_a1,
              const model_point& side_a2, const model_point& side_b1, const model_point& side_b2) {
    plane_point crossing[2];
    if (intersect_segments(from, to, plan_of(side_a1), plan_of(side_a2), crossing[0]) == 4 ||
        intersect_segments(from, to, plan_of(side_b1), plan_of(side_b2), crossing[1]) == 4)
        return;
    model_point model[2] = {point_of(crossing[0]), point_of(crossing[1])};
    model_point paper[2];
    to_paper_points(2, model, paper);
    draw_segment(paper[0], paper[1]);
}

// A line between two model points (mm, relative to the page window), drawn on the page.
void draw_model_line(const model_point& a, const model_point& b) {
    const model_point ends[2] = {a, b};
    model_point paper[2];
    to_paper_points(2, ends, paper);
    draw_segment(paper[0], paper[1]);
}

// The main beam's line and bracket; at an end the window cuts, the bracket's corner stands
// straight beside the line's end and no connector leads to it.
void draw_main_beam_symbol(model_segment segment, bool start_cut, bool end_cut) {
    model_point corners[2];
    segment_mark_points(segment, beam_mark_distance, corners);
    if (start_cut || end_cut) {
        model_segment beside;
        offset_segment_left(segment, beam_mark_distance, beside);
        if (start_cut) corners[0] = beside.start;
        if (end_cut) corners[1] = beside.end;
    }
    draw_model_line(segment.start, segment.end);
    draw_model_line(corners[0], corners[1]);
    if (!start_cut) draw_model_line(segment.start, corners[0]);
    if (!end_cut) draw_model_line(segment.end, corners[1]);
}

}  // namespace

void draw_plan_beam_symbol(int type, const model_segment& nodes, bool start_cut, bool end_cut) {
    model_segment segment = nodes;
    switch (type) {
    case main_beam:
        draw_main_beam_symbol(segment, start_cut, end_cut);
        break;
    case secondary_beam:
        trim_segment(nodes, beam_end_gap, segment);
        draw_model_line(segment.start, segment.end);
        break;
    case log_beam: {
        model_point third;
        segment_third_point(segment, log_mark_offset, third);
        draw_model_line(segment.start, segment.end);
        draw_model_line(segment.start, third);
        draw_model_line(segment.end, third);
        break;
    }
    case cantilever_from_start:
    case cantilever_from_end: {
        const int at_end = type == cantilever_from_end ? 1 : 0;
        model_segment bar;
        segment_end_bar(segment, beam_mark_distance, bar, at_end);
        const model_point& fixed = at_end ? segment.end : segment.start;
        draw_model_line(segment.start, segment.end);
        draw_model_line(fixed, bar.start);
        draw_model_line(fixed, bar.end);
        break;
    }
    default:
        break;
    }
}

void draw_side_bracket(int side, const model_point& p1, model_point& p2) {
    if (std::abs(p2.x - p1.x) < coincident_points && std::abs(p2.y - p1.y) < coincident_points) {
        if (side == bracket_left)
            p2.x += 1.0;
        else
            p2.y += 1.0;
    }
    const double alpha = direction_of(p1, p2);
    const double leg = bracket_reach * figure_cell_height / std::sin(eighth_turn);
    const bool left = side == bracket_left;
    const double theta = left ? alpha + quarter_turn : alpha - quarter_turn;
    const model_point end1 =
        point_toward_angle(p1, left ? theta - eighth_turn : theta + eighth_turn, leg);
    const model_point end2 =
        point_toward_angle(p2, left ? theta + eighth_turn : theta - eighth_turn, leg);
    draw_segment(p1, end1);
    draw_segment(end1, end2);
    draw_segment(end2, p2);
}

void draw_quad_hatching(int orientation, double pitch, const model_point* c) {
    if (!(pitch > 0.0)) return;
    const double xmin = std::min(c[0].x, c[3].x), xmax = std::max(c[1].x, c[2].x);
    const double ymin = std::min(c[0].y, c[1].y), ymax = std::max(c[2].y, c[3].y);
    if (orientation == 0) {
        for (int k = 1; ymin + k * pitch <= ymax; ++k) {
            const double y = ymin + k * pitch;
            draw_cut({xmin - hatch_overrun, y}, {xmax + hatch_overrun, y}, c[0], c[3], c[1], c[2]);
        }
    } else {
        for (int k = 1; xmin + k * pitch <= xmax; ++k) {
            const double x = xmin + k * pitch;
            draw_cut({x, ymin - hatch_overrun}, {x, ymax + hatch_overrun}, c[0], c[1], c[2], c[3]);
        }
    }
}

void draw_log_beam_symbol(int direction, const model_point* c) {
    if (direction == 0) {
        const double d = log_peak_factor * point_distance_xy(plan_of(c[0]), plan_of(c[3]));
        const model_point apex =
            point_toward_angle(c[3], direction_of(c[3], c[2]) + eighth_turn, d);
        const model_point outline[5] = {c[0], c[1], c[2], apex, c[3]};
        draw_closed_polygon(5, outline);
        return;
    }
    const double d = log_peak_factor * point_distance_xy(plan_of(c[0]), plan_of(c[1]));
    const model_point apex = point_toward_angle(c[1], direction_of(c[1], c[2]) - eighth_turn, d);
    const model_point outline[5] = {c[0], c[1], apex, c[2], c[3]};
    draw_closed_polygon(5, outline);
}

void offset_point_toward(const model_point& start, const model_point& end, double distance,
                         model_point& out) {
    const double angle = start.x == end.x && start.y == end.y ? 0.0 : direction_of(start, end);
    const model_point moved = point_toward_angle(start, angle, distance);
    out.x = moved.x;
    out.y = moved.y;
}

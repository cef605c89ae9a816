#include "output/drawing_helpers.h"

#include "output/draw_primitives.h"
#include "output/figure_output.h"
#include "output/figure_page.h"
#include "geometry/plane_geometry.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int samples_per_point = 20;
constexpr double half_turn = 3.14159265358979323846;
constexpr double arrow_opening_degrees = 60.0;
constexpr double arrow_barb = 10.0;
// A gravel stroke rises at 120 degrees; its ticks turn off at 265 (down to the lower edge)
// and 75 degrees (up to the upper edge), an eighth of the stroke from its ends.
constexpr double gravel_stroke_degrees = 120.0;
constexpr double gravel_foot_tick_degrees = 265.0;
constexpr double gravel_head_tick_degrees = 75.0;
constexpr double gravel_tick_share = 1.0 / 8.0;
constexpr double smallest_sample_step = 1e-6;

// Strictly increasing x as the spline needs it: a strictly decreasing list is reversed,
// any other order gives false.
bool points_in_increasing_x(int n, const plane_point* points, std::vector<plane_point>& out) {
    out.assign(points, points + n);
    if (out.front().x > out.back().x) std::reverse(out.begin(), out.end());
    for (int i = 1; i < n; ++i)
        if (!(out[i - 1].x < out[i].x)) return false;
    return true;
}

bool inside(const clip_window& w, const plane_point& p) {
    return w.xmin <= p.x && p.x <= w.xmax && w.ymin <= p.y && p.y <= w.ymax;
}

enum window_side { left_side, top_side, right_side, bottom_side };
constexpr window_side sides_in_order[] = {left_side, top_side, right_side, bottom_side};

// The crossing of the line p1-p2 with one side, put exactly onto that side; the code of
// intersect_segments (0: on the segment and on the side). out is written unless the line
// runs parallel to the side.
int side_crossing(const clip_window& w, window_side side, const plane_point& p1,
                  const plane_point& p2, plane_point& out) {
    const plane_point c0{w.xmin, w.ymin}, c1{w.xmin, w.ymax}, c2{w.xmax, w.ymax},
        c3{w.xmax, w.ymin};
    plane_point crossing;
    int code = 4;
    switch (side) {
        case left_side:
            code = intersect_segments(p1, p2, c0, c1, crossing);
            crossing.x = w.xmin;
            break;
        case top_side:
            code = intersect_segments(p1, p2, c1, c2, crossing);
            crossing.y = w.ymax;
            break;
        case right_side:
            code = intersect_segments(p1, p2, c2, c3, crossing);
            crossing.x = w.xmax;
            break;
        case bottom_side:
            code = intersect_segments(p1, p2, c0, c3, crossing);
            crossing.y = w.ymin;
            break;
    }
    if (code != 4) out = crossing;
    return code;
}

// One end inside: the outside end moves to the first side the segment crosses, or onto the
// inside end when it crosses none.
void clip_outside_end(const clip_window& w, const plane_point& inner, plane_point& outer) {
    for (window_side side : sides_in_order) {
        plane_point crossing;
        if (side_crossing(w, side, inner, outer, crossing) == 0) {
            outer = crossing;
            return;
        }
    }
    outer = inner;
}

// Both ends outside and p1 already on `entered`: p2 moves to the next side the shortened
// segment meets, the bottom side at the latest.
void clip_far_end(const clip_window& w, window_side entered, const plane_point& p1,
                  plane_point& p2) {
    for (window_side side : sides_in_order) {
        if (side <= entered || side == bottom_side) continue;
        plane_point crossing;
        int code = side_crossing(w, side, p1, p2, crossing);
        if (code == 0 || code == 2) {
            p2 = crossing;
            return;
        }
    }
    side_crossing(w, bottom_side, p1, p2, p2);
}

}  // namespace

int draw_spline_curve(int n, const plane_point* points, const clip_window& window) {
    if (n < 3) return 0;
    std::vector<plane_point> ordered;
    if (!points_in_increasing_x(n, points, ordered)) return 0;
    std::vector<double> x(n), y(n), z(n, 0.0);
    for (int i = 0; i < n; ++i) {
        x[i] = ordered[i].x;
        y[i] = ordered[i].y;
    }
    const double xlo = x.front();
    const int pieces = samples_per_point * n;
    const double step = (x.back() - xlo) / pieces;
    if (step < smallest_sample_step) return 0;
    spline_second_derivatives(x.data(), y.data(), z.data(), n);
    std::vector<plane_point> samples(pieces + 1);
    for (int k = 0; k < pieces; ++k) {
        double t = xlo + k * step;
        samples[k] = {t, spline_value(t, x.data(), y.data(), z.data(), n)};
    }
    samples.front() = ordered.front();
    samples.back() = ordered.back();
    return draw_clipped_polyline(pieces, samples.data(), window);
}

int spline_second_derivatives(const double* x, const double* y, double* z, int n) {
    if (n < 3) {
        std::fill(z, z + std::max(n, 0), 0.0);
        return 0;
    }
    std::vector<double> h(n), d(n);
    z[0] = z[n - 1] = 0.0;
    for (int i = 0; i <= n - 2; ++i) {
        h[i] = x[i + 1] - x[i];
        d[i + 1] = (y[i + 1] - y[i]) / h[i];
    }
    // Forward elimination of the tridiagonal system; d becomes its diagonal.
    z[1] = d[2] - d[1] - h[0] * z[0];
    d[1] = 2.0 * (x[2] - x[0]);
    for (int i = 1; i <= n - 3; ++i) {
        double t = h[i] / d[i];
        z[i + 1] = d[i + 2] - d[i + 1] - z[i] * t;
        d[i + 1] = 2.0 * (x[i + 2] - x[i]) - h[i] * t;
    }
    z[n - 2] -= h[n - 2] * z[n - 1];
    for (int i = n - 2; i >= 1; --i) z[i] = (z[i] - h[i] * z[i + 1]) / d[i];
    return 0;
}

double spline_value(double t, const double* x, const double* y, const double* z, int n) {
    int i = 0;
    int j = n - 1;
    while (i < j) {
        int k = (i + j) / 2;
        if (x[k] < t)
            i = k + 1;
        else
            j = k;
    }
    if (i > 0) --i;
    const double h = x[i + 1] - x[i];
    const double d = t - x[i];
    return (((z[i + 1] - z[i]) * d / h + 3.0 * z[i]) * d +
            ((y[i + 1] - y[i]) / h - (2.0 * z[i] + z[i + 1]) * h)) *
               d +
           y[i];
}

int draw_clipped_polyline(int m, const plane_point* samples, const clip_window& window) {
    for (int i = 0; i < m; ++i) {
        plane_point p1 = samples[i];
        plane_point p2 = samples[i + 1];
        if (clip_segment_to_window(window, p1, p2) == 0) draw_line(p1.x, p1.y, p2.x, p2.y);
    }
    return 0;
}

int clip_segment_to_window(const clip_window& window, plane_point& p1, plane_point& p2) {
    const bool p1_inside = inside(window, p1);
    const bool p2_inside = inside(window, p2);
    if (p1_inside && p2_inside) return 0;
    if (p1_inside) {
        clip_outside_end(window, p1, p2);
        return 0;
    }
    if (p2_inside) {
        clip_outside_end(window, p2, p1);
        return 0;
    }
    // Both ends outside: the segment is visible when it enters through the left, top or
    // right side.
    for (window_side entered : {left_side, top_side, right_side}) {
        plane_point crossing;
        if (side_crossing(window, entered, p1, p2, crossing) != 0) continue;
        p1 = crossing;
        clip_far_end(window, entered, p1, p2);
        return 0;
    }
    return 1;
}

void draw_segments(std::initializer_list<figure_segment> segments) {
    for (const figure_segment& s : segments) draw_line(s.x1, s.y1, s.x2, s.y2);
}

void draw_closed_polygon(int n, const model_point* points) {
    for (int i = 0; i < n; ++i) {
        const model_point& from = points[i];
        const model_point& to = points[(i + 1) % n];
        draw_line(from.x, from.y, to.x, to.y);
    }
}

void draw_text_along_segment(const model_point& start, const model_point& end, double d,
                             const std::string& text) {
    if (figure_output* other = installed_figure_output()) {
        other->draw_text_along_segment(start, end, d, text);
        return;
    }
    if (values_differ(point_distance(plan_of(start), plan_of(end)), 0.0) == 0) return;
    model_segment offset;
    offset_segment_left({start, end}, d, offset);
    const plane_point from = plan_of(offset.start);
    const plane_point to = plan_of(offset.end);
    // Characters advance 0.8 of a cell width.
    double lead = static_cast<int>(text.size()) * figure_cell_width * 0.5 * 0.8;
    const double half = point_distance(from, to) * 0.5;
    const double angle = vector_angle_rad(from, to);
    const double degrees = rad_to_deg(angle);
    if (values_differ(degrees, 90.0) == 0) lead = 0.0;
    plane_point at;
    point_at_angle(from, angle, half - lead, at);
    draw_text_rotated(at.x, at.y, degrees, text);
}

std::string format_thousands(int value) {
    // The magnitude as unsigned, so that the most negative int has one too.
    unsigned int magnitude =
        value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    std::string digits = platform::format_text("%u", magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

void translate_points(int n, const plane_point& offset, const model_point* input,
                      model_point* output) {
    for (int i = 0; i < n; ++i) {
        output[i].x = input[i].x + offset.x;
        output[i].y = input[i].y + offset.y;
    }
}

namespace {

void stroke(const plane_point& from, const plane_point& to) {
    draw_line(from.x, from.y, to.x, to.y);
}

// Where the ray from `from` in the direction `angle` meets the line through e1 and e2 (on
// either side of `from`); false when they run parallel. Both lines are taken as unit
// steps, so that parallel means parallel whatever the lengths.
bool meets_line(const plane_point& from, double angle, const plane_point& e1,
                const plane_point& e2, plane_point& crossing) {
    plane_point step, edge_step;
    point_at_angle(from, angle, 1.0, step);
    point_at_angle(e1, vector_angle_rad(e1, e2), 1.0, edge_step);
    return intersect_segments(from, step, e1, edge_step, crossing) != 4;
}

void stroke_to_line(const plane_point& from, double angle, const plane_point& e1,
                    const plane_point& e2) {
    plane_point crossing;
    if (meets_line(from, angle, e1, e2, crossing)) stroke(from, crossing);
}

void draw_gravel_hatch(double spacing, const hatch_band& band) {
    const double along = vector_angle_rad(band.lower_left, band.lower_right);
    const double length = point_distance_xy(band.lower_left, band.lower_right);
    const double rise = deg_to_rad(gravel_stroke_degrees);
    for (int k = 1; k * spacing <= length; ++k) {
        plane_point start, crossing;
        point_at_angle(band.lower_left, along, k * spacing, start);
        if (!meets_line(start, rise, band.upper_left, band.upper_right, crossing)) continue;
        stroke(start, crossing);
        const double tick_at = point_distance_xy(start, crossing) * gravel_tick_share;
        plane_point foot, head;
        point_at_angle(start, rise, tick_at, foot);
        point_at_angle(crossing, rise + half_turn, tick_at, head);
        stroke_to_line(foot, deg_to_rad(gravel_foot_tick_degrees), band.lower_left,
                       band.lower_right);
        stroke_to_line(head, deg_to_rad(gravel_head_tick_degrees), band.upper_left,
                       band.upper_right);
    }
}

void draw_soil_hatch(double spacing, const hatch_band& band) {
    const double top = band.upper_right.y;
    const double bottom = band.lower_right.y;
    int last = 0;
    for (;; ++last) {
        const double x = band.upper_right.x - last * spacing;
        stroke({x, top}, {x - spacing / 2, bottom});
        stroke({x - spacing / 2, bottom}, {x - spacing, top});
        draw_soil_hatch_strokes(0, x, spacing, band);
        if (!(x - spacing > band.upper_left.x)) break;
    }
    for (int gap = 0; gap < last; ++gap)
        draw_soil_hatch_strokes(1, band.upper_right.x - gap * spacing, spacing, band);
}

}  // namespace

void draw_arrow_head(const plane_point& tip, const plane_point& tail, double opening_degrees,
                     double stroke_length) {
    const double direction = direction_angle_deg(tip.x, tip.y, tail.x, tail.y);
    for (double side : {-0.5, 0.5}) {
        plane_point end;
        point_at_angle(tip, deg_to_rad(direction + side * opening_degrees), stroke_length, end);
        stroke(tip, end);
    }
}

void draw_arrow(const plane_point& p, double angle, double shaft, double offset) {
    plane_point tip, shaft_end;
    point_at_angle(p, angle, offset, tip);
    point_at_angle(tip, angle, shaft, shaft_end);
    stroke(tip, shaft_end);
    draw_arrow_head(tip, shaft_end, arrow_opening_degrees, arrow_barb);
}

void draw_parallel_hatch(const plane_point& a, const plane_point& b, const plane_point& p,
                         const plane_point& q, double spacing, double angle, int n) {
    const double along = vector_angle_rad(a, b);
    for (int k = 1; k <= n; ++k) {
        plane_point start;
        point_at_angle(a, along, k * spacing, start);
        stroke_to_line(start, angle, p, q);
    }
}

void draw_band_hatch(int mode, double spacing, const hatch_band& band) {
    if (!(spacing > 0.0)) return;
    if (mode == 0) draw_gravel_hatch(spacing, band);
    if (mode == 1) draw_soil_hatch(spacing, band);
}

void draw_soil_hatch_strokes(int mode, double x, double spacing, const hatch_band& band) {
    const double top = band.upper_right.y;
    const double bottom = band.lower_right.y;
    // A V runs from its upper right end down to its tip and up to its upper left end; the
    // gap left of it from its top down to the V's tip and down to the next V's tip.
    const plane_point corner = mode == 0 ? plane_point{x, top} : plane_point{x - spacing, top};
    const plane_point side_end = {x - spacing / 2, bottom};
    const plane_point other_end =
        mode == 0 ? plane_point{x - spacing, top} : plane_point{x - 1.5 * spacing, bottom};
    const plane_point& other_start = mode == 0 ? side_end : corner;
    const double parallel = vector_angle_rad(other_start, other_end);
    const plane_point& edge_from = mode == 0 ? band.upper_left : band.lower_left;
    const plane_point& edge_to = mode == 0 ? band.upper_right : band.lower_right;
    for (double share : {1.0 / 3.0, 2.0 / 3.0}) {
        const plane_point start = {corner.x + (side_end.x - corner.x) * share,
                                   corner.y + (side_end.y - corner.y) * share};
        stroke_to_line(start, parallel, edge_from, edge_to);
    }
}

// Scales, axes, labels and curve of the load-deformation graph.
#include "diagnosis/curve_graph.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/missing_curves.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Deformation angles of the curve points, 1/1000 rad.
constexpr float standard_angles[] = {0, 1, 2, 3, 5, 7.5f, 10, 15, 20, 30, 40, 60, 70, 80, 90, 100};
constexpr int standard_angle_count = sizeof standard_angles / sizeof standard_angles[0];

// The frame, in graph units.
constexpr double frame_left = 40;
constexpr double frame_bottom = 45;
constexpr double frame_right = 380;
constexpr double frame_top = 285;
constexpr double mark_half = 3;
// The labels' height, and the top of the displacement axis's title under its labels: the
// foot of everything drawn.
constexpr int graph_text_height = 12;
constexpr double displacement_title_top = 21;
// The top of the graph's title above its frame: the top of everything drawn.
constexpr double graph_title_top = 324;

struct graph_scale {
    double xmax;
    double ymax;
    double fx;  // graph units per mm (or per 1/1000 rad)
    double fy;  // graph units per kN
    double x(double value) const { return frame_left + fx * value; }
    double y(double value) const { return frame_bottom + fy * value; }
};

graph_scale scale_of(int n, const float* loads, float vmax, float h) {
    graph_scale s{};
    s.xmax = (n == 12 ? 70.0 : standard_angles[n - 1]) * h;
    if (s.xmax < 0.0001) s.xmax = 1;
    if (vmax >= 0.0001f) {
        s.ymax = vmax;
    } else {
        s.ymax = 0;
        for (int k = 0; k < n; ++k) s.ymax = std::max(s.ymax, static_cast<double>(loads[k]));
    }
    if (s.ymax < 0.0001) s.ymax = 5;
    s.fy = 240 / (1.1 * s.ymax);
    s.fx = (frame_right - frame_left) / s.xmax;
    return s;
}

double load_step(double ymax) {
    double step = 20;
    if (ymax < 1) step = 0.1;
    else if (ymax < 10) step = 1;
    else if (ymax < 20) step = 2;
    else if (ymax < 50) step = 5;
    else if (ymax < 100) step = 10;
    return step > ymax ? 0.7 * ymax : step;
}

double displacement_step(double xmax) {
    if (xmax < 95) return 10;
    if (xmax < 245) return 25;
    if (xmax < 490) return 50;
    if (xmax < 980) return 100;
    return 200;
}

void draw_frame() {
    set_pen_width(1);
    draw_line(frame_left, frame_bottom, frame_right, frame_bottom);
    draw_line(frame_right, frame_bottom, frame_right, frame_top);
    draw_line(frame_right, frame_top, frame_left, frame_top);
    draw_line(frame_left, frame_top, frame_left, frame_bottom);
}

void draw_load_axis(const graph_scale& s, curve_load_unit unit) {
    const double step = load_step(s.ymax);
    // Counted in whole steps, so that rounding never adds or drops a label.
    for (int i = 0; i * step < 1.09 * s.ymax; ++i) {
        const double m = i * step;
        draw_text(4, s.y(m) + 6, platform::format_text("%5.1f", m));
        draw_line(frame_left, s.y(m), frame_right, s.y(m));
    }
    draw_text(1, s.y(s.ymax) + 36, unit == curve_load_unit::kn_per_metre ? "荷重(kN/m)" : "荷重(kN)");
}

void draw_displacement_axis(const graph_scale& s, int mode) {
    const double step = displacement_step(s.xmax);
    for (int i = 0; i * step < s.xmax + 0.5; ++i) {
        const double m = i * step;
        draw_text(s.x(m) - 18, 33, platform::format_text("%6.1f", m));
        draw_line(s.x(m), frame_bottom, s.x(m), frame_bottom - 6);
    }
    draw_text(284, displacement_title_top, mode / 2 != 0 ? "変位(mm)" : "変形角(x0.001rad.)");
}

// The part of the line (graph units) inside the frame: nothing drawn runs out of the graph.
void draw_framed_line(double x1, double y1, double x2, double y2) {
    plane_point a{x1, y1}, b{x2, y2};
    if (clip_segment_to_window({frame_left, frame_bottom, frame_right, frame_top}, a, b) == 0)
        draw_line(a.x, a.y, b.x, b.y);
}

// The curve from the origin through points 1 to n - 1, its displacements divided by
// `shrink`; point 0 is not joined. Odd modes mark the points with an X.
void draw_curve(const graph_scale& s, int n, const float* loads, float h, int mode, double shrink) {
    double previous_x = s.x(0), previous_y = s.y(0);
    for (int k = 0; k < n; ++k) {
        const double x = s.x(standard_angles[k] * h / shrink), y = s.y(loads[k]);
        if (mode % 2 == 1) {
            draw_framed_line(x - mark_half, y - mark_half, x + mark_half, y + mark_half);
            draw_framed_line(x - mark_half, y + mark_half, x + mark_half, y - mark_half);
        }
        if (k == 0) continue;
        draw_framed_line(previous_x, previous_y, x, y);
        previous_x = x;
        previous_y = y;
    }
}

// Drawing in data units (mm, kN) on the scaled graph.
struct graph_pen {
    const graph_scale& s;

    void line(const plane_point& p, const plane_point& q) const {
        draw_framed_line(s.x(p.x), s.y(p.y), s.x(q.x), s.y(q.y));
    }
    void text_at(const plane_point& p, double dx, double dy, const char* text) const {
        draw_text(s.x(p.x) + dx, s.y(p.y) + dy, text);
    }
    // Circle around the point, 1/100 of the load axis in radius.
    void circle(const plane_point& p) const {
        const double r = 0.01 * s.ymax * s.fy;
        draw_circle(s.x(p.x) - r, s.y(p.y) - r, s.x(p.x) + r, s.y(p.y) + r);
    }
    // The line through a and b from `before` lengths of ab before a to `beyond` lengths
    // beyond a; returns its far end.
    plane_point line_through(const plane_point& a, const plane_point& b, double before,
                             double beyond) const {
        double length = 0;
        distance_between(a, b, length);
        plane_point start = a, end = a;
        point_at_distance(a, b, -before * length, start);
        point_at_distance(a, b, beyond * length, end);
        line(start, end);
        return end;
    }
    // The stiffness line's leader, its foot at `at` times Dy, and the label "K".
    void stiffness_leader(const curve_result_record& r, double at) const {
        const plane_point foot{at * r.dy, 0.05 * r.py};
        line({0.1 * r.dy, 0.1 * r.py}, foot);
        line({at * r.dy, 0.0}, foot);
        text_at(foot, 3, 8, "K");
    }
    // Horizontal to the load axis and vertical to the displacement axis from the point.
    void leaders_to_axes(const plane_point& p) const {
        line(p, {0.0, p.y});
        line(p, {p.x, 0.0});
    }
};

// The name of a load on its leader, inside the frame just above the leader, clear of the
// load axis's labels.
void put_load_name(const graph_scale& s, double load, const char* name) {
    draw_text(frame_left + 3, s.y(load) + 14, name);
}

// The three lines and the yield point with their names; nothing for a curve without
// stiffness, whose construction is not defined.
void draw_yield_construction(const graph_pen& pen, const curve_result_record& r) {
    if (!curve_has_strength(r)) return;
    const plane_point p01{r.p01_disp, r.p01_load}, p04{r.p04_disp, r.p04_load},
        p09{r.p09_disp, r.p09_load};
    const plane_point end1 = pen.line_through(p01, p04, 0.3, 2.5);
    pen.text_at(p01, 3, 6, "0.1Pmax");
    pen.text_at(p04, 0, 0, "0.4Pmax");
    pen.text_at(end1, 0, 12, "1");
    const plane_point end2 = pen.line_through(p04, p09, 0.3, 1.3);
    pen.text_at(p09, 0, 0, "0.9Pmax");
    pen.text_at(end2, 0, 12, "2");
    const plane_point end3 = pen.line_through({r.line3_a_disp, r.line3_a_load},
                                              {r.line3_b_disp, r.line3_b_load}, 0.3, 1.3);
    pen.text_at(end3, 0, 12, "3");
    const plane_point yield{r.dy, r.py};
    pen.leaders_to_axes(yield);
    put_load_name(pen.s, r.py, "Py");
    draw_text(pen.s.x(r.dy) - 3, frame_bottom, "Dy");
    pen.line({0.0, 0.0}, yield);
    pen.stiffness_leader(r, 0.13);
    for (const plane_point& p : {p01, p04, p09}) pen.circle(p);
    if (lines_1_and_3_cross(r)) pen.circle({r.cross13_disp, r.cross13_load});
}

// The elasto-plastic line of equal energy with its names; nothing for a curve without
// strength or stiffness, whose line and names would stand on the origin or nowhere.
void draw_ultimate_construction(const graph_pen& pen, const curve_result_record& r) {
    if (!curve_has_strength(r)) return;
    const plane_point elastic_end{r.d0, r.pu}, plastic_end{r.du, r.pu};
    pen.line({0.0, 0.0}, elastic_end);
    pen.line(elastic_end, plastic_end);
    pen.leaders_to_axes(elastic_end);
    pen.line(plastic_end, {r.du, 0.0});
    put_load_name(pen.s, r.pu, "Pu");
    // The ultimate point on the curve as extended; named 0.8Pmax only where the curve falls
    // back to it.
    const plane_point ultimate{r.du, r.load_at_du};
    if (r.load_at_du == r.p08_load) pen.text_at(ultimate, 6, 12, "0.8Pmax");
    draw_text(pen.s.x(r.d0) - 3, frame_bottom, "D0");
    draw_text(pen.s.x(r.du) - 3, frame_bottom, "Du");
    pen.stiffness_leader(r, 0.2);
    pen.circle({r.dy, r.py});
    pen.circle(ultimate);
}

// The graph; with a torsion factor the curve is drawn twice, thick where the factor moves
// it and thin as it stands.
void draw_graph(int n, const float* loads, float vmax, float h, int mode, const char* title,
                const curve_result_record* result, curve_load_unit unit, const float* factor) {
    if (n < 1) return;
    n = std::min(n, standard_angle_count);
    const graph_scale s = scale_of(n, loads, vmax, h);
    draw_frame();
    set_text_height(graph_text_height);
    draw_load_axis(s, unit);
    draw_displacement_axis(s, mode);
    const bool constructions = mode == curve_graph_yield || mode == curve_graph_ultimate;
    if (factor) {
        const double shrink = std::fabs(*factor) < 0.0001f ? 1.0 : std::fabs(*factor);
        set_pen_width(2);
        draw_curve(s, n, loads, h, mode & ~curve_graph_marks, shrink);
        set_pen_width(1);
    } else {
        set_pen_width(constructions ? 1 : 2);
    }
    draw_curve(s, n, loads, h, mode, 1.0);
    const graph_pen pen{s};
    if (result && mode == curve_graph_yield) draw_yield_construction(pen, *result);
    if (result && mode == curve_graph_ultimate) draw_ultimate_construction(pen, *result);
    if (title) draw_text(30, graph_title_top, title);
    set_pen_width(1);
}

const char* graph_direction_name(int direction) {
    return direction == 0 ? "Ⅹ" : "Ｙ";
}

struct graph_kind {
    int n;
    int mode;
    const char* heading;
};

constexpr graph_kind graph_kinds[] = {{curve_points, curve_graph_plain, "荷重-変形関係曲線"},
                                      {9, curve_graph_yield, "降伏点及び剛性"},
                                      {curve_points, curve_graph_ultimate, "終局耐力及び塑性率"}};

const graph_kind* kind_of(int kind) {
    return kind >= 0 && kind < 3 ? &graph_kinds[kind] : nullptr;
}

// The title of a wall line's graph up to its heading.
std::string line_title(int storey, int direction, int line) {
    return platform::format_text("  %d 階 %s方向 %s%8.3fm  ", report_storey_number(storey),
                                 graph_direction_name(direction),
                                 curve_lines[storey][direction][line].name.c_str(),
                                 line_curve_results[storey][direction][line].coordinate);
}

}  // namespace

double curve_graph_foot() {
    return displacement_title_top - graph_text_height;
}

double curve_graph_top() {
    return graph_title_top;
}

float curve_graph_load_max = 0.0f;

void draw_curve_graph(int n, const float* loads, float vmax, float h, int mode, const char* title,
                      const curve_result_record* result, curve_load_unit unit) {
    draw_graph(n, loads, vmax, h, mode, title, result, unit, nullptr);
}

void draw_corrected_curve_graph(int n, const float* loads, float vmax, float h, int mode,
                                const char* title, const curve_result_record* result,
                                curve_load_unit unit, float factor) {
    draw_graph(n, loads, vmax, h, mode, title, result, unit, &factor);
}

int draw_storey_curve_graph(int storey, int direction, int kind) {
    const graph_kind* k = kind_of(kind);
    if (!k || !takes_storey(storey, direction)) return 0;
    const std::string title = platform::format_text("  %d 階 %s方向  %s", report_storey_number(storey),
                                                    graph_direction_name(direction), k->heading);
    draw_curve_graph(k->n, storey_curves[storey][direction], curve_graph_load_max,
                     curve_storey_height(storey), k->mode, title.c_str(),
                     &storey_curve_results[storey][direction], curve_load_unit::kn);
    return 0;
}

int draw_line_curve_graph(int storey, int direction, int kind, int line) {
    const graph_kind* k = kind_of(kind);
    if (!k || !takes_line(storey, direction, line)) return 0;
    const std::string title = line_title(storey, direction, line) + k->heading;
    // Beside the blank tables of a storey not evaluated, the line's curve alone.
    const curve_result_record* result = held_strength_unevaluated(storey, direction)
                                            ? nullptr
                                            : &line_curve_results[storey][direction][line];
    draw_curve_graph(k->n, curve_lines[storey][direction][line].curve.loads, 0.0f,
                     curve_storey_height(storey), k->mode, title.c_str(), result,
                     curve_load_unit::kn);
    return 0;
}

int draw_corrected_line_curve_graph(int storey, int direction, int kind, int line) {
    if (kind != 0 || !takes_line(storey, direction, line)) return 0;
    const curve_result_record& result = line_curve_results[storey][direction][line];
    const std::string title =
        line_title(storey, direction, line) +
        platform::format_text("荷重-変形関係曲線(ねじれ補正後 補正値=%8.4f)", result.torsion_factor);
    draw_corrected_curve_graph(curve_points, curve_lines[storey][direction][line].curve.loads, 0.0f,
                               curve_storey_height(storey), curve_graph_plain, title.c_str(),
                               &result, curve_load_unit::kn, result.torsion_factor);
    return 0;
}

int find_curve_load_maximum() {
    curve_graph_load_max = 0.0f;
    for (int s = 0; s < curve_storey_levels(); ++s) {
        if (curve_storey_skipped(s)) continue;
        for (const auto& loads : storey_curves[s])
            for (float load : loads) curve_graph_load_max = std::max(curve_graph_load_max, load);
    }
    return 0;
}

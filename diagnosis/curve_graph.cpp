// Scales, axes, labels and curve of the load-deformation graph.
#include "diagnosis/curve_graph.h"

#include "output/draw_primitives.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <algorithm>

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

void draw_load_axis(const graph_scale& s, float h) {
    const double step = load_step(s.ymax);
    // Counted in whole steps, so that rounding never adds or drops a label.
    for (int i = 0; i * step < 1.09 * s.ymax; ++i) {
        const double m = i * step;
        draw_text(4, s.y(m) + 6, platform::format_text("%5.1f", m));
        draw_line(frame_left, s.y(m), frame_right, s.y(m));
    }
    const bool per_metre = h > 0.999f && h < 1.001f;
    draw_text(1, s.y(s.ymax) + 36, per_metre ? "荷重(kN/m)" : "荷重(kN)");
}

void draw_displacement_axis(const graph_scale& s, int mode) {
    const double step = displacement_step(s.xmax);
    for (int i = 0; i * step < s.xmax + 0.5; ++i) {
        const double m = i * step;
        draw_text(s.x(m) - 18, 33, platform::format_text("%6.1f", m));
        draw_line(s.x(m), frame_bottom, s.x(m), frame_bottom - 6);
    }
    draw_text(284, 21, mode / 2 != 0 ? "変位(mm)" : "変形角(x0.001rad.)");
}

void draw_curve(const graph_scale& s, int n, const float* loads, float h, int mode) {
    const bool constructions = mode == curve_graph_yield || mode == curve_graph_ultimate;
    set_pen_width(constructions ? 1 : 2);
    double previous_x = s.x(0), previous_y = s.y(0);
    for (int k = 0; k < n; ++k) {
        const double x = s.x(standard_angles[k] * h), y = s.y(loads[k]);
        if (mode % 2 == 1) {
            draw_line(x - mark_half, y - mark_half, x + mark_half, y + mark_half);
            draw_line(x - mark_half, y + mark_half, x + mark_half, y - mark_half);
        }
        // Point 0 is not joined: the line starts at the origin.
        if (k == 0) continue;
        draw_line(previous_x, previous_y, x, y);
        previous_x = x;
        previous_y = y;
    }
}

}  // namespace

void draw_curve_graph(int n, const float* loads, float vmax, float h, int mode, const char* title) {
    if (n < 1) return;
    n = std::min(n, standard_angle_count);
    const graph_scale s = scale_of(n, loads, vmax, h);
    draw_frame();
    set_text_height(12);
    draw_load_axis(s, h);
    draw_displacement_axis(s, mode);
    draw_curve(s, n, loads, h, mode);
    if (title) draw_text(30, 324, title);
    set_pen_width(1);
}

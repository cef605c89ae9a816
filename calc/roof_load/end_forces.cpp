// Closed-form end forces of a simply supported member and their sum over a load diagram.
#include "calc/roof_load/end_forces.h"

#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A diagram reaching this far beyond a support overhangs it, m.
constexpr double overhang_tolerance = 0.01;
// Reactions that miss the diagram's load by more than this are mended, load units.
constexpr double balance_tolerance = 0.01;
// Intensities that differ by more than this make the diagram start with a slope.
constexpr double sloped_start_tolerance = 0.0001;
// How far the copy of the first point moves to give a sloped diagram a flat start, m.
constexpr double flat_start_step = 0.0002;
// Reach of the vertical through a support in the position-intensity plane.
constexpr double support_line_height = 100000.0;

// A stretch load on a member that has no span or no stretch adds nothing.
bool adds_nothing(const in_dt& load) {
    return load.l <= 0.0 || load.lx1 == 0.0;
}

// The forces of the load under one edge of the diagram, from (xa, ya) to (xb, yb). An edge
// that runs back along the member takes its load away again: the closed forms pick their
// mid-span moment and deflection by where a stretch lies, so the stretch is laid forwards
// and its forces are taken with the opposite sign.
ou_dt edge_end_forces(double w, double l, double xa, double ya, double xb, double yb) {
    if (xb >= xa) return trapezoid_end_forces(stretch_load(w, l, xa, xb - xa, ya, yb));
    const ou_dt forwards = trapezoid_end_forces(stretch_load(w, l, xb, xa - xb, yb, ya));
    return {-forwards.cb, -forwards.ca, -forwards.qb, -forwards.qa, -forwards.mo, -forwards.dl};
}

// Steps of a diagram already within its supports: the rising edge from the first to the last
// point, the top edge point by point back towards the end, the falling edge from the third
// point to the second.
void add_diagram_stretches(const load_diagram& p, double w, double l, ou_dt& out) {
    const std::size_t n = p.size();
    add_end_forces(out, edge_end_forces(w, l, p[0].x, 0.0, p[n - 1].x, p[n - 1].y));
    for (std::size_t i = 3; i < n; ++i)
        add_end_forces(out, edge_end_forces(w, l, p[i].x, p[i].y, p[i - 1].x, p[i - 1].y));
    add_end_forces(out, edge_end_forces(w, l, p[2].x, p[2].y, p[1].x, 0.0));
}

// Reactions that do not add up to the load keep their magnitudes when those add up, else
// each end takes half the load.
void balance_reactions(double load, ou_dt& out) {
    if (std::fabs(load + out.qa - out.qb) <= balance_tolerance) return;
    if (std::fabs(load - std::fabs(out.qa) - std::fabs(out.qb)) <= balance_tolerance) {
        out.qa = -std::fabs(out.qa);
        out.qb = std::fabs(out.qb);
    } else {
        out.qa = -load / 2.0;
        out.qb = load / 2.0;
    }
}

plane_point plan(const model_point& point) {
    return {point.x, point.y};
}

// The first edge of the closed diagram, from point `first_edge` on, that the vertical at
// position x crosses; the index of the edge's first point, or -1.
int support_cut(const load_diagram& closed, double x, int first_edge, model_point& cut) {
    const plane_point bottom{x, 0.0};
    const plane_point top{x, support_line_height};
    for (int i = first_edge; i + 1 < static_cast<int>(closed.size()); ++i) {
        plane_point crossing;
        if (segment_crossing(bottom, top, plan(closed[i]), plan(closed[i + 1]), crossing) == 1) {
            cut = {crossing.x, crossing.y, 0.0};
            return i;
        }
    }
    return -1;
}

}  // namespace

in_dt stretch_load(double w, double l, double start, double length, double y0, double y1) {
    in_dt load;
    load.w = w;
    load.l = l;
    load.lx0 = start;
    load.lx1 = length;
    load.ly0 = y0;
    load.ly1 = y1;
    return load;
}

in_dt point_load(double p, double l, double at) {
    in_dt load;
    load.p = p;
    load.l = l;
    load.lx0 = at;
    return load;
}

void add_end_forces(ou_dt& sum, const ou_dt& part) {
    sum.cb += part.cb;
    sum.ca += part.ca;
    sum.qb += part.qb;
    sum.qa += part.qa;
    sum.mo += part.mo;
    sum.dl += part.dl;
}

ou_dt point_load_end_forces(const in_dt& load) {
    ou_dt out;
    const double l = load.l;
    if (l <= 0.0) return out;
    const double p = load.p;
    const double a = load.lx0;
    const double b = l - a;
    out.cb = p * a * a * b / (l * l);
    out.ca = -p * a * b * b / (l * l);
    out.qb = p * a / l;
    out.qa = -p * b / l;
    const double near = a < l / 2.0 ? a : b;  // distance from the nearer support
    out.mo = p * near / 2.0;
    out.dl = p * near * (3.0 * l * l - 4.0 * near * near) / 48.0;
    return out;
}

ou_dt partial_uniform_load_end_forces(const in_dt& load) {
    ou_dt out;
    if (adds_nothing(load)) return out;
    const double l = load.l;
    const double q = load.w * load.ly0;
    const double a = load.lx0;
    const double d = load.lx1;
    const double alpha = a / l;
    const double beta = d / l;
    const double gamma = (l - a - d) / l;
    const double f = beta * beta / 3.0;
    const double g = beta + 2.0 * alpha;
    const double h = beta + 2.0 * gamma;
    const double B = beta * l * l * q / 8.0;
    out.cb = ((2.0 - 6.0 * alpha - 3.0 * beta) * f + g * g * h) * B;
    out.ca = -((2.0 - 6.0 * gamma - 3.0 * beta) * f + g * h * h) * B;
    out.qb = g * d * q / 2.0;
    out.qa = -h * d * q / 2.0;
    const double l3 = l * l * l;
    if (a >= l / 2.0) {
        out.mo = -l * out.qa / 2.0;
        out.dl = -l3 * out.qa * (1.5 - beta * beta - 2.0 * gamma * (beta + gamma)) / 24.0;
    } else if (a + d > l / 2.0) {
        const double loaded = l / 2.0 - a;
        out.mo = (-out.qa * l - q * loaded * loaded) / 2.0;
        out.dl = (std::pow(0.5 - alpha, 4) * q * l -
                  (1.5 - beta * beta - 2.0 * gamma * (beta + gamma)) * out.qa) *
                 l3 / 24.0;
    } else {
        out.mo = l * out.qb / 2.0;
        out.dl = l3 * out.qb * (1.5 - beta * beta - 2.0 * alpha * (alpha + beta)) / 24.0;
    }
    return out;
}

ou_dt rising_triangle_end_forces(const in_dt& load) {
    ou_dt out;
    if (adds_nothing(load)) return out;
    const double l = load.l;
    const double a = load.lx0;
    const double c = load.lx1;
    const double r = load.w * load.ly0;
    const double g = l - a - c;
    const double alpha = c / l;
    const double gamma = g / l;
    const double m = alpha + 3.0 * gamma;
    const double T = alpha * l * l * r / 540.0;
    const double u = c * r;
    const double C = c + 3.0 * g;
    const double G = (45.0 * g + 17.0 * c) * c * c;
    const double alpha2 = alpha * alpha;
    out.cb = (10.0 * m * (m - 3.0) * (m - 3.0) + (17.0 * alpha + 45.0 * gamma - 30.0) * alpha2) * T;
    out.ca = -(10.0 * m * m * (3.0 - m) - alpha2 * (17.0 * alpha + 45.0 * gamma - 15.0)) * T;
    out.qb = (3.0 * a / l + 2.0 * alpha) * u / 6.0;
    out.qa = -m * u / 6.0;
    const double l3 = l * l * l;
    const double far_part = u * (10.0 * C * C * C + G) / 6480.0;
    if (a >= l / 2.0) {
        out.mo = -l * out.qa / 2.0;
        out.dl = -l3 * out.qa / 16.0 - far_part;
    } else if (a + c > l / 2.0) {
        const double loaded = l / 2.0 - a;
        out.mo = -l * out.qa / 2.0 - r * loaded * loaded * loaded / (6.0 * c);
        out.dl = r * std::pow(loaded, 5) / (120.0 * c) - l3 * out.qa / 16.0 - far_part;
    } else {
        out.mo = l * out.qb / 2.0;
        out.dl = far_part - l3 * out.qb / 48.0 - (c * c + 2.0 * C * (C - 2.0 * l)) * u * l / 144.0;
    }
    return out;
}

ou_dt falling_triangle_end_forces(const in_dt& load) {
    in_dt mirror = load;
    mirror.lx0 = load.l - load.lx0 - load.lx1;
    const ou_dt mirrored = rising_triangle_end_forces(mirror);
    ou_dt out = mirrored;
    out.cb = -mirrored.ca;
    out.ca = -mirrored.cb;
    out.qb = -mirrored.qa;
    out.qa = -mirrored.qb;
    return out;
}

ou_dt trapezoid_end_forces(const in_dt& load) {
    const double y0 = load.ly0;
    const double y1 = load.ly1;
    if (y0 == 0.0 && y1 > 0.0)
        return rising_triangle_end_forces(stretch_load(load.w, load.l, load.lx0, load.lx1, y1));
    if (y0 > 0.0 && y1 == 0.0) return falling_triangle_end_forces(load);
    ou_dt out;
    if (y0 == 0.0 && y1 == 0.0) return out;
    out = partial_uniform_load_end_forces(
        stretch_load(load.w, load.l, load.lx0, load.lx1, std::min(y0, y1)));
    const in_dt triangle = stretch_load(load.w, load.l, load.lx0, load.lx1, std::fabs(y0 - y1));
    if (y0 < y1) add_end_forces(out, rising_triangle_end_forces(triangle));
    if (y0 > y1) add_end_forces(out, falling_triangle_end_forces(triangle));
    return out;
}

double diagram_area(const load_diagram& diagram) {
    return polygon_area_points(static_cast<int>(diagram.size()), diagram.data());
}

int load_diagram_end_forces(load_diagram& diagram, double w, double x0, double x1, double z,
                            ou_dt& out) {
    const double total = diagram_area(diagram) * w;
    if (diagram.size() > 1 && std::fabs(diagram[0].y - diagram[1].y) > sloped_start_tolerance) {
        model_point flat_start = diagram[0];
        flat_start.x += flat_start_step;
        diagram.insert(diagram.begin() + 1, flat_start);
    }
    out = ou_dt{};
    const double l = std::sqrt((x1 - x0) * (x1 - x0) + z * z);
    const std::size_t n = diagram.size();
    if (l == 0.0 || n < 3) return -1;
    const bool left = diagram[n - 1].x < x0 - overhang_tolerance ||
                      (n > 3 && diagram[n - 2].x < x0 - overhang_tolerance);
    const bool right =
        diagram[2].x > x1 + overhang_tolerance || (n > 3 && diagram[3].x > x1 + overhang_tolerance);
    if (left || right)
        load_diagram_end_forces_with_overhang(diagram, w, x0, x1, l, left, right, out);
    else
        add_diagram_stretches(diagram, w, l, out);
    balance_reactions(total, out);
    return 0;
}

int load_diagram_end_forces_with_overhang(const load_diagram& diagram, double w, double x0,
                                          double x1, double l, bool left, bool right, ou_dt& out) {
    if (!left && !right) return -1;
    const int n = static_cast<int>(diagram.size());
    load_diagram closed = diagram;
    closed.push_back(diagram[0]);
    model_point left_cut, right_cut;
    const int left_edge = left ? support_cut(closed, x0, 1, left_cut) : -1;
    const int right_edge = right ? support_cut(closed, x1, 2, right_cut) : -1;

    load_diagram inner{diagram[0], diagram[1]};
    if (right_edge >= 0) {
        load_diagram beyond_end{right_cut, diagram[1]};
        for (int k = 0; k < n; ++k)
            if (k != 1 && diagram[k].x >= right_cut.x) beyond_end.push_back(diagram[k]);
        add_end_forces(out,
                       point_load_end_forces(point_load(diagram_area(beyond_end) * w, l, x1 - x0)));
        inner.push_back(right_cut);
    }
    const int first_kept = right_edge >= 0 ? right_edge + 1 : 2;
    const int last_kept = left_edge >= 0 ? left_edge : n - 1;
    for (int k = first_kept; k <= std::min(last_kept, n - 1); ++k) inner.push_back(diagram[k]);
    if (left_edge >= 0) {
        load_diagram before_start{diagram[0], left_cut};
        for (int k = 1; k < n; ++k)
            if (diagram[k].x <= left_cut.x) before_start.push_back(diagram[k]);
        add_end_forces(out,
                       point_load_end_forces(point_load(diagram_area(before_start) * w, l, 0.0)));
        inner.push_back(left_cut);
    }
    if (inner.size() > 2) add_diagram_stretches(inner, w, l, out);
    return 0;
}

int segment_crossing(const plane_point& p1, const plane_point& p2, const plane_point& s1,
                     const plane_point& s2, plane_point& out) {
    const int code = intersect_segments(p1, p2, s1, s2, out);
    if (code == 4) return 0;
    return 1 + ((code & 2) != 0 ? 4 : 0) + ((code & 1) != 0 ? 2 : 0);
}

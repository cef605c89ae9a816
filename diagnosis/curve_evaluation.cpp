#include "diagnosis/curve_evaluation.h"

#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double piece_lengthening = 0.005;
constexpr double same_crossing = 0.0001;  // squared distance

// The displacement (mm) at 1/15 rad, where the curves end when they do not fall back.
double limit_displacement(double h) {
    return 1000.0 / 15.0 * h;
}

// Crossing of the probe with piece j lengthened at both ends; the code of intersect_segments.
int cross_piece(const plane_point (&probe)[2], const plane_point* points, int j,
                plane_point& out) {
    plane_point start = points[j], end = points[j + 1];
    point_at_distance(points[j], points[j + 1], -piece_lengthening, start);
    point_at_distance(points[j + 1], points[j], -piece_lengthening, end);
    return intersect_segments(probe[0], probe[1], start, end, out);
}

double squared_distance(const plane_point& a, const plane_point& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Horizontal probe across the whole curve at the load.
void level_probe(double load, double h, plane_point (&probe)[2]) {
    probe[0] = {-10.0, load};
    probe[1] = {100.0 * h, load};
}

// A load stands at a level within this share of it, whatever float rounding did to the
// sums of wall lengths, corrections and skeleton loads: rising, it has reached the level;
// falling, it has fallen to it.
constexpr double level_tolerance = 1e-6;

bool has_reached(double load, double level) {
    return load >= level - level_tolerance * std::fabs(level);
}

bool has_fallen_to(double load, double level) {
    return load <= level + level_tolerance * std::fabs(level);
}

struct curve_shape {
    plane_point points[curve_points];
    int peak = 0;  // the first point at the maximum load
    double h;

    // x where the curve first reaches the load, 0 when it never does.
    double first_reaching(double load) const {
        for (int k = 0; k < curve_points; ++k) {
            if (!has_reached(points[k].y, load)) continue;
            if (k == 0) return points[0].x;
            const plane_point& a = points[k - 1];
            const plane_point& b = points[k];
            const double share = std::min(1.0, (load - a.y) / (b.y - a.y));
            return a.x + share * (b.x - a.x);
        }
        return 0.0;
    }
};

// Du where the curve never falls back to 0.8 Pmax within its points: where its last piece
// reaches the level before 1/15 rad, else at 1/15 rad with the load of the last piece there.
void extend_last_piece(const curve_shape& curve, curve_result_record& result) {
    plane_point probe[2];
    level_probe(result.p08_load, curve.h, probe);
    const plane_point& p10 = curve.points[10];
    const plane_point& p11 = curve.points[11];
    const double limit = limit_displacement(curve.h);
    plane_point crossing;
    if (intersect_segments(probe[0], probe[1], p10, p11, crossing) == 4) {
        result.du = static_cast<float>(limit);
        result.load_at_du = static_cast<float>(p11.y);
        return;
    }
    if (crossing.x > p11.x && crossing.x < limit) {
        result.du = static_cast<float>(crossing.x);
        return;
    }
    result.du = static_cast<float>(limit);
    const plane_point vertical[2] = {{limit, 0.0}, {limit, 1.0}};
    if (intersect_segments(vertical[0], vertical[1], p10, p11, crossing) != 4)
        result.load_at_du = static_cast<float>(crossing.y);
}

// Du where the load, after its maximum, first falls to 0.8 Pmax: a curve that dips below
// the level and recovers has spent its ductility at the dip.
void find_ultimate_displacement(const curve_shape& curve, curve_result_record& result) {
    if (result.pmax <= 0.0f) return;
    const double level = result.p08_load;
    const plane_point* p = curve.points;
    for (int k = curve.peak; k + 1 < curve_points; ++k) {
        if (!has_fallen_to(p[k + 1].y, level)) continue;
        const double share = std::min(1.0, (p[k].y - level) / (p[k].y - p[k + 1].y));
        result.du = static_cast<float>(p[k].x + share * (p[k + 1].x - p[k].x));
        return;
    }
    extend_last_piece(curve, result);
}

// Line 3: line 2 raised to touch the curve, through its highest point above line 2 between
// the 0.4 and 0.9 Pmax points; line 2 itself, touching at the 0.4 Pmax point, where no point
// lies above it.
void find_line_3(const curve_shape& curve, curve_result_record& result) {
    const plane_point start{result.p04_disp, result.p04_load};
    const plane_point end{result.p09_disp, result.p09_load};
    double raise = 0.0;
    plane_point tangent = start;
    if (end.x > start.x) {
        const double rise = (end.y - start.y) / (end.x - start.x);
        for (const plane_point& p : curve.points) {
            if (!(p.x > start.x && p.x < end.x)) continue;
            const double above = p.y - (start.y + rise * (p.x - start.x));
            if (above > raise) {
                raise = above;
                tangent = p;
            }
        }
    }
    result.line3_a_disp = static_cast<float>(start.x);
    result.line3_a_load = static_cast<float>(start.y + raise);
    result.line3_b_disp = static_cast<float>(end.x);
    result.line3_b_load = static_cast<float>(end.y + raise);
    result.tangent_disp = static_cast<float>(tangent.x);
    result.tangent_load = static_cast<float>(tangent.y);
}

constexpr double parallel_slopes = 0.0001;  // relative difference of slopes
constexpr double on_straight_line = 0.001;  // of Pmax

double slope(const plane_point& a, const plane_point& b) {
    return (b.y - a.y) / (b.x - a.x);
}

// The crossing of lines 1 and 3 when they cross within (0, Pmax] to the right of the load
// axis. A curve straight to 0.9 Pmax makes the lines parallel, and float rounding may then
// cross them anywhere.
std::optional<plane_point> crossing_of_lines_1_and_3(const curve_result_record& result) {
    const plane_point line_1[2] = {{result.p01_disp, result.p01_load},
                                   {result.p04_disp, result.p04_load}};
    const plane_point line_3[2] = {{result.line3_a_disp, result.line3_a_load},
                                   {result.line3_b_disp, result.line3_b_load}};
    if (!(line_1[1].x > line_1[0].x) || !(line_3[1].x > line_3[0].x)) return std::nullopt;
    const double slope_1 = slope(line_1[0], line_1[1]);
    if (std::fabs(slope_1 - slope(line_3[0], line_3[1])) <= parallel_slopes * std::fabs(slope_1))
        return std::nullopt;
    plane_point crossing;
    if (intersect_segments(line_1[0], line_1[1], line_3[0], line_3[1], crossing) == 4)
        return std::nullopt;
    if (!(crossing.y > 0.0 && crossing.y <= result.pmax && crossing.x > 0.0)) return std::nullopt;
    return crossing;
}

// The point where the curve leaves its initial straight line (line 1): the last point of
// the curve from 0.1 Pmax on that still lies on it, a bilinear curve's own yield point.
// None when the curve has no initial line.
std::optional<plane_point> end_of_initial_line(const curve_shape& curve,
                                               const curve_result_record& result) {
    const plane_point start{result.p01_disp, result.p01_load};
    const plane_point through{result.p04_disp, result.p04_load};
    if (!(through.x > start.x) || result.pmax <= 0.0f) return std::nullopt;
    const double rise = slope(start, through);
    std::optional<plane_point> last;
    for (const plane_point& p : curve.points) {
        if (p.x <= start.x) continue;
        if (std::fabs(start.y + rise * (p.x - start.x) - p.y) > on_straight_line * result.pmax)
            break;
        last = p;
    }
    return last ? last : through;
}

// The yield point where lines 1 and 3 cross; where they do not, where the curve leaves its
// initial straight line. Py stays 0 for a curve with neither.
void find_yield_point(const curve_shape& curve, curve_result_record& result) {
    if (const auto crossing = crossing_of_lines_1_and_3(result)) {
        result.cross13_disp = static_cast<float>(crossing->x);
        result.cross13_load = static_cast<float>(crossing->y);
        result.py = result.cross13_load;
    } else if (const auto leaving = end_of_initial_line(curve, result)) {
        result.py = static_cast<float>(leaving->y);
    }
    if (result.py <= 0.0f) return;
    result.dy = static_cast<float>(curve.first_reaching(result.py));
    if (result.dy > 0.0001f && curve.h > 0.0001)
        result.k = static_cast<float>(result.py / (result.dy / (1000.0 * curve.h)));
}

// Area under the curve up to Du by trapezoids, the last piece ending at Du.
double area_up_to_du(const curve_shape& curve, const curve_result_record& result) {
    const plane_point* p = curve.points;
    double area = 0.0;
    int n = 1;
    while (n < curve_points && p[n].x < result.du) {
        area += (p[n - 1].y + p[n].y) / 2.0 * (p[n].x - p[n - 1].x);
        ++n;
    }
    return area + (p[n - 1].y + result.load_at_du) / 2.0 * (result.du - p[n - 1].x);
}

// Pu by equal energy: the elasto-plastic line rising along the K line to Pu and level from
// there to Du encloses the area S under the curve, Pu (Du - Pu / 2K) = S, so
// Pu = K (Du - sqrt(Du^2 - 2 S / K)), whether above or below Py (the yield point stays the
// construction's, on the curve). Never above Pmax, nor above K Du, the line that encloses
// most where none encloses S.
void find_ultimate_strength(double area, curve_result_record& result) {
    if (!(result.py > 0.0f && result.dy > 0.0001f)) return;
    const double stiffness = static_cast<double>(result.py) / result.dy;  // kN/mm
    const double du = result.du;
    const double discriminant = du * du - 2.0 * area / stiffness;
    const double equal_energy =
        discriminant > 0.0 ? stiffness * (du - std::sqrt(discriminant)) : stiffness * du;
    const double pu = std::max(0.0, std::min(equal_energy, static_cast<double>(result.pmax)));
    result.pu = static_cast<float>(pu);
    result.d0 = static_cast<float>(pu / stiffness);
}

}  // namespace

int intersect_with_curve(const plane_point (&probe)[2], int n, const plane_point* points,
                         plane_point* out) {
    int count = 0;
    for (int j = 0; j + 1 < n; ++j) {
        plane_point crossing;
        if (cross_piece(probe, points, j, crossing) != 0) continue;
        if (count > 0 && squared_distance(crossing, out[count - 1]) < same_crossing) continue;
        out[count++] = crossing;
    }
    return count;
}

int intersect_with_curve_extended(const plane_point (&probe)[2], int n, const plane_point* points,
                                  plane_point* out) {
    const int count = intersect_with_curve(probe, n, points, out);
    if (count > 0 || n < 2) return count;
    plane_point crossing;
    const int code = cross_piece(probe, points, n - 2, crossing);
    if (code == 2 || code == 4) return 0;
    out[0] = crossing;
    return 1;
}

void evaluate_curve(const float (&loads)[curve_points], float h, curve_result_record& result) {
    curve_shape curve;
    curve.h = h;
    result.pmax = 0.0f;
    for (int k = 0; k < curve_points; ++k) {
        curve.points[k] = {standard_deformation_angles[k] * static_cast<double>(h), loads[k]};
        result.points[k][0] = curve.points[k].x;
        result.points[k][1] = curve.points[k].y;
        if (loads[k] > result.pmax) {
            result.pmax = loads[k];
            curve.peak = k;
        }
    }
    result.p01_load = 0.1f * result.pmax;
    result.p04_load = 0.4f * result.pmax;
    result.p08_load = 0.8f * result.pmax;
    result.p09_load = 0.9f * result.pmax;
    result.load_at_du = result.p08_load;
    result.p01_disp = static_cast<float>(curve.first_reaching(result.p01_load));
    result.p04_disp = static_cast<float>(curve.first_reaching(result.p04_load));
    find_ultimate_displacement(curve, result);
    result.p09_disp = static_cast<float>(curve.first_reaching(result.p09_load));
    find_line_3(curve, result);
    find_yield_point(curve, result);
    const double area = area_up_to_du(curve, result);
    result.area_s = static_cast<float>(area);
    find_ultimate_strength(area, result);
    if (result.d0 > 0.00001f) {
        result.mu = result.du / result.d0;
        if (result.mu > 0.50001f) result.ds = static_cast<float>(1.0 / std::sqrt(2.0 * result.mu - 1.0));
    }
}

bool curve_has_strength(const curve_result_record& result) {
    return result.pu > 0.00001f && result.k > 0.0f;
}

bool lines_1_and_3_cross(const curve_result_record& result) {
    return result.cross13_load > 0.0f;
}

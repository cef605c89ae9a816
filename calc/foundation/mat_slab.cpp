// The mat slab check.
#include "calc/foundation/mat_slab.h"

#include "calc/foundation/contact_pressure.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "calc/foundation/rebar_tables.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks the slab of each numbered mat area of a storey as a plate on the beams around it. The
// summed section load gives the pressure, and the condition sets of the two side directions give
// thickness, grade and bars. The support case selects a row of divisors, from which four moments
// are formed and set against what the bars allow. mat_slab_checks collects the results without
// writing anything, and check_mat_slab turns the same results into warnings. The count of areas is
// read from foundation_work, so the areas must have been numbered beforehand.
constexpr double least_pitch = 0.000001;

// Moments per metre on the short span Lx: divisors of the coefficients, 0 for no moment.
struct support_case_divisors {
    int support_case;
    int x_end, x_centre, y_end, y_centre;
};

// In cases 21 and 31 the Ly end divisor is 0 because both Ly ends are pinned; in 22 and 32 the
// same holds for Lx. Case 0 must stay first, as divisors_of_case falls back on it.
constexpr support_case_divisors divisor_table[] = {
    {0, 12, 18, 24, 36}, {1, 9, 18, 14, 36}, {2, 8, 18, 12, 36}, {21, 12, 18, 0, 27},
    {22, 0, 8, 24, 36},  {31, 8, 8, 0, 27},  {32, 0, 8, 12, 27}, {4, 0, 8, 0, 27},
};

const support_case_divisors& divisors_of_case(int support_case) {
    for (const support_case_divisors& c : divisor_table)
        if (c.support_case == support_case) return c;
    return divisor_table[0];
}

// The places of the moments the warnings name, in the order of mat_slab_area::moments.
const char* const moment_places[] = {"Lx方向端部", "Lx方向中央部", "Ly方向端部", "Ly方向中央部"};

// Size number 1 is D10, so SD345 is compared by its 215 and not by the 195 of its large bars.
double base_tension(int grade) {
    double stress = 0.0;
    long_term_rebar_tension(grade + 1, 1, stress);
    return stress;
}

// The pitch is a divisor here, so check_area_slab must have refused sets without one. D13 at 200
// mm gives 127 x 1000 / 200 = 635 mm2/m; with 195 N/mm2 and j 113.75 mm the allowable moment is
// 14.1 kN.m/m.
mat_slab_bars bars_of(condition_entry& set, int grade, double j) {
    mat_slab_bars bars;
    bars.size = set.slab_bar_size();
    bars.pitch = set.slab_bar_pitch();
    bars.one_bar = rebar_area(bars.size);
    bars.per_metre = bars.one_bar * 1000.0 / bars.pitch;
    long_term_rebar_tension(grade + 1, bars.size + 1, bars.tension);
    bars.allowable = 0.000001 * bars.per_metre * bars.tension * j;
    return bars;
}

// The moment coefficient 1/divisor of pressure x Lx2 (none without a divisor) against the
// bars' allowable moment.
mat_slab_moment slab_moment(double pressure, double lx, int divisor, const mat_slab_bars& bars) {
    mat_slab_moment m;
    m.divisor = divisor;
    m.moment = divisor == 0 ? 0.0 : pressure * lx * lx / divisor;
    m.ratio = foundation_ratio(m.moment, bars.allowable);
    return m;
}

// The check of mat area k; false when its slab bars are not found on both sides.
bool check_area_slab(int storey, int area, mat_slab_area& c) {
    mat_area_sum sum;
    if (sum_mat_area_sections(storey, area, sum) == 0) return false;
    const foundation_grid_rect& rect = sum.rect;
    condition_entry* x_side = mat_area_side_set(storey, area, rect, 0, true);
    condition_entry* y_side = mat_area_side_set(storey, area, rect, 1, true);
    if (x_side == nullptr || y_side == nullptr || x_side->slab_bar_size() < 0 ||
        y_side->slab_bar_size() < 0 || x_side->slab_bar_pitch() < least_pitch ||
        y_side->slab_bar_pitch() < least_pitch)
        return false;
    c.label = mat_area_label(rect);
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    bool first = true;
    // The rectangle holds node numbers from 1, hence the - 1. The extents are those of the box
    // around the four corners, turned from mm into m.
    for (int y : {rect.start.y, rect.end.y})
        for (int x : {rect.start.x, rect.end.x}) {
            const model_point p = foundation_node_position(storey, y - 1, x - 1);
            x_min = first ? p.x : std::min(x_min, p.x);
            x_max = first ? p.x : std::max(x_max, p.x);
            y_min = first ? p.y : std::min(y_min, p.y);
            y_max = first ? p.y : std::max(y_max, p.y);
            first = false;
        }
    const double x_extent = 0.001 * (x_max - x_min);
    const double y_extent = 0.001 * (y_max - y_min);
    int outer[4];
    mat_area_outer_sides(storey, area, outer);
    c.support_case = mat_slab_support_case(outer, x_extent, y_extent);
    c.pressure = foundation_ratio(sum.load, sum.area);
    c.thickness = smaller_set_value(10.0 * x_side->slab_thickness(), 10.0 * y_side->slab_thickness());
    c.grade = governing_slab_bar_grade(x_side->slab_bar_grade(), y_side->slab_bar_grade());
    c.j = (c.thickness - 70.0) * 0.875;
    // Equal extents count X as the short span. mat_slab_support_case makes the same comparison,
    // and both must agree or cases 21/22 and 31/32 would pick the divisors of the wrong span.
    const bool x_short = x_extent <= y_extent;
    c.lx = x_short ? x_extent : y_extent;
    c.ly = x_short ? y_extent : x_extent;
    c.thick_enough = 0.001 * c.thickness > c.lx / 30.0;
    c.x_bars = bars_of(x_short ? *y_side : *x_side, c.grade, c.j);
    c.y_bars = bars_of(x_short ? *x_side : *y_side, c.grade, c.j);
    const double lx4 = std::pow(c.lx, 4), ly4 = std::pow(c.ly, 4);
    // With Lx 4 m and Ly 6 m the share is 1296 / (256 + 1296) = 0.835; a square gives half. The
    // two Ly moments below take the full pressure, still with Lx squared.
    c.x_pressure = foundation_ratio(ly4, lx4 + ly4) * c.pressure;
    const support_case_divisors& d = divisors_of_case(c.support_case);
    c.moments[0] = slab_moment(c.x_pressure, c.lx, d.x_end, c.x_bars);
    c.moments[1] = slab_moment(c.x_pressure, c.lx, d.x_centre, c.x_bars);
    c.moments[2] = slab_moment(c.pressure, c.lx, d.y_end, c.y_bars);
    c.moments[3] = slab_moment(c.pressure, c.lx, d.y_centre, c.y_bars);
    return true;
}

void warn_area_slab(int mode, const mat_slab_area& c) {
    const double metres = 0.001 * c.thickness;
    foundation_warning(mode, !c.thick_enough,
                       platform::format_text("ワーニング　基礎　%s　%.3f≦%.3f／30.0＝%.3f(m)   "
                                             "底盤厚さdがLxの1/30以下　　 NG",
                                             c.label.c_str(), metres, c.lx, c.lx / 30.0));
    for (int k = 0; k < 4; ++k)
        foundation_warning(mode, check_fails(c.moments[k].ratio),
                           "ワーニング　基礎　" + c.label + " 底盤スラブの検定 " + moment_places[k] +
                               "　　NG");
}

}  // namespace

// Two adjacent pinned sides give 2. With left and right pinned and X short, Lx has no fixed end,
// which is 22, or 32 when a third side is pinned too.
int mat_slab_support_case(const int* outer_sides, double x_extent, double y_extent) {
    const bool bottom = outer_sides[0] != 0, right = outer_sides[1] != 0,
               top = outer_sides[2] != 0, left = outer_sides[3] != 0;
    const int pinned = bottom + right + top + left;
    const bool x_short = x_extent <= y_extent;
    if (pinned == 2) {
        if (left && right) return x_short ? 22 : 21;
        if (bottom && top) return x_short ? 21 : 22;
        return 2;
    }
    if (pinned == 3) {
        if (left && right) return x_short ? 32 : 31;
        return x_short ? 31 : 32;
    }
    return pinned;
}

// SD345 against SD295A gives SD295A (195 below 215). A grade outside the table has tension 0 and
// so governs, which makes the allowable moments 0.
int governing_slab_bar_grade(int x_grade, int y_grade) {
    const double x = base_tension(x_grade), y = base_tension(y_grade);
    if (x != y) return x < y ? x_grade : y_grade;
    return std::min(x_grade, y_grade);
}

// Results are appended to what the list already holds, and areas whose check cannot be made are
// left out without changing the code.
int mat_slab_checks(int storey, std::vector<mat_slab_area>& areas) {
    if (storey == 0 && vkcom.building_shape.structure_kind > 1) return -1;
    for (int area = 1; area <= foundation_work.mat_area_count; ++area) {
        mat_slab_area c;
        if (check_area_slab(storey, area, c)) areas.push_back(c);
    }
    return 0;
}

int check_mat_slab(int mode, int storey) {
    std::vector<mat_slab_area> areas;
    const int code = mat_slab_checks(storey, areas);
    for (const mat_slab_area& area : areas) warn_area_slab(mode, area);
    return code;
}

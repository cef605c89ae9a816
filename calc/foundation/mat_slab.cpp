// The mat slab check.
#include "calc/foundation/mat_slab.h"

#include "calc/foundation/contact_pressure.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "calc/foundation/rebar_tables.h"
#include "output/report_line_writer.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double least_pitch = 0.000001;

// Moments per metre on the short span Lx: divisors of the coefficients, 0 for no moment.
struct support_case_moments {
    int support_case;
    const char* heading;
    int x_end, x_centre, y_end, y_centre;
};

constexpr support_case_moments moment_table[] = {
    {0, "　  (4辺固定)", 12, 18, 24, 36},
    {1, "　  (1辺ピン端)", 9, 18, 14, 36},
    {2, "　  (2隣辺ピン端)", 8, 18, 12, 36},
    {21, "　  (2対辺ピン端（Lx方向固定）)", 12, 18, 0, 27},
    {22, "　  (2対辺ピン端（Ly方向固定）)", 0, 8, 24, 36},
    {31, "　  (3辺ピン端（Lx方向固定）)", 8, 8, 0, 27},
    {32, "　  (3辺ピン端（Ly方向固定）)", 0, 8, 12, 27},
    {4, "　  (4辺ピン端)", 0, 8, 0, 27},
};

const support_case_moments& moments_of_case(int support_case) {
    for (const support_case_moments& c : moment_table)
        if (c.support_case == support_case) return c;
    return moment_table[0];
}

const char* arrangement_name() {
    static const char* const names[] = {"シングル", "ダブル", "千鳥"};
    const int layout = vkcom.mat_slab_bar_layout;
    return layout >= 0 && layout <= 2 ? names[layout] : "";
}

double base_tension(int grade) {
    double stress = 0.0;
    long_term_rebar_tension(grade + 1, 1, stress);
    return stress;
}

// The bars spanning one direction of the slab.
struct slab_bars {
    int size = 0;
    double pitch = 0.0;  // mm
    double one_bar = 0.0;     // a1, mm2
    double per_metre = 0.0;   // at, mm2/m
    double tension = 0.0;     // N/mm2
    double allowable = 0.0;   // kN.m/m, end and centre alike
};

slab_bars bars_of(condition_entry& set, int grade, double j) {
    slab_bars bars;
    bars.size = set.slab_bar_size();
    bars.pitch = set.slab_bar_pitch();
    bars.one_bar = rebar_area(bars.size);
    bars.per_metre = bars.one_bar * 1000.0 / bars.pitch;
    long_term_rebar_tension(grade + 1, bars.size + 1, bars.tension);
    bars.allowable = 0.000001 * bars.per_metre * bars.tension * j;
    return bars;
}

// Everything the lines of one mat area show.
struct slab_check {
    std::string label;
    double lx = 0.0, ly = 0.0;  // m
    double thickness = 0.0;     // mm
    double j = 0.0;             // mm
    double pressure = 0.0;      // sigma e, kN/m2
    double x_pressure = 0.0;    // sigma ex
    int grade = 0;
    int support_case = 0;
    slab_bars x_bars, y_bars;  // spanning Lx and Ly
};

// The moment of one line: coefficient 1/divisor of pressure x Lx2, 0 without a divisor.
double slab_moment(double pressure, double lx, int divisor) {
    return divisor == 0 ? 0.0 : pressure * lx * lx / divisor;
}

void moment_line(const char* name, const char* pressure_name, double pressure, double lx,
                 int divisor) {
    const double moment = slab_moment(pressure, lx, divisor);
    if (divisor == 0) {
        foundation_line("%s　　　　　　　　　　　　　　　　　＝%.2f", name, moment);
        return;
    }
    const std::string d = platform::format_text(divisor < 10 ? "%d " : "%d", divisor);
    foundation_line("%s＝%s×Lx~2／%s＝%.2f×%.2f~2／%s＝%.2f", name, pressure_name, d.c_str(),
                    pressure, lx, d.c_str(), moment);
}

void write_heading_lines(int mode, const slab_check& c) {
    foundation_blank_line();
    foundation_line("　●%s", c.label.c_str());
    foundation_line("　　短辺 Lx＝%.2f(m)、長辺 Ly＝%.2f(m)", c.lx, c.ly);
    if (c.x_bars.tension == c.y_bars.tension)
        foundation_line("　　長期許容引張応力度 Lft＝%.2f(N/mm2)", c.x_bars.tension);
    else
        foundation_line("　　長期許容引張応力度 Lftx＝%.2f(N/mm2), Lfty＝%.2f(N/mm2)",
                        c.x_bars.tension, c.y_bars.tension);
    const int d = whole(c.thickness);
    const double metres = 0.001 * c.thickness;
    if (metres > c.lx / 30.0) {
        foundation_line("　　底盤厚さ d＝%d(mm)  %.3f＞%.3f／30.0＝%.3f(m) 　Lxの1/30超    OK", d,
                        metres, c.lx, c.lx / 30.0);
    } else {
        foundation_line("　　底盤厚さ d＝%d(mm)  %.3f≦%.3f／30.0＝%.3f(m) 　Lxの1/30以下    NG", d,
                        metres, c.lx, c.lx / 30.0);
        foundation_warning(mode, true,
                           platform::format_text("ワーニング　基礎　%s　%.3f≦%.3f／30.0＝%.3f(m)   "
                                                 "底盤厚さdがLxの1/30以下　　 NG",
                                                 c.label.c_str(), metres, c.lx, c.lx / 30.0));
    }
    foundation_line("　　応力中心距離 j＝(%d－70)×7/8＝%.2f(mm)", d, c.j);
    foundation_line("　　接地圧 бe＝%.2f(kN/m2)", c.pressure);
    foundation_line("　　Lx方向用接地圧 бex＝(Ly~4／(Lx~4＋Ly~4))･бe＝%.2f~4／(%.2f~4＋%.2f~4)×%.2f＝%.2f(kN/m2)",
                    c.ly, c.lx, c.ly, c.pressure, c.x_pressure);
}

void write_moment_lines(const slab_check& c) {
    const support_case_moments& m = moments_of_case(c.support_case);
    foundation_blank_line();
    foundation_line("%s", m.heading);
    moment_line("　   Lx方向端部　 Mx1", "бex", c.x_pressure, c.lx, m.x_end);
    moment_line("　   Lx方向中央部 Mx2", "бex", c.x_pressure, c.lx, m.x_centre);
    moment_line("　   Ly方向端部　 My1", "бe ", c.pressure, c.lx, m.y_end);
    moment_line("　   Ly方向中央部 My2", "бe ", c.pressure, c.lx, m.y_centre);
}

void write_bar_lines(const slab_check& c) {
    const slab_bars& x = c.x_bars;
    const slab_bars& y = c.y_bars;
    const char* grade = steel_grade_name(c.grade);
    const bool same_size = x.size == y.size;
    const bool same_bars = same_size && whole(x.pitch) == whole(y.pitch);
    foundation_blank_line();
    foundation_line("　　・長期許容曲げモーメント");
    if (same_bars) {
        foundation_line("　　　%s %s@%d、%s、at＝%.1f(mm2)", grade, rebar_size_name(x.size),
                        whole(x.pitch), arrangement_name(), x.one_bar);
    } else if (same_size) {
        foundation_line("　　　Lx方向：%s %s@%d、Ly方向：%s@%d、%s、at＝%.1f(mm2)", grade,
                        rebar_size_name(x.size), whole(x.pitch), rebar_size_name(y.size),
                        whole(y.pitch), arrangement_name(), x.one_bar);
    } else {
        foundation_line("　　　Lx方向：%s %s@%d、%s、at＝%.1f(mm2)", grade, rebar_size_name(x.size),
                        whole(x.pitch), arrangement_name(), x.one_bar);
        foundation_line("　　　Ly方向：%s %s@%d、%s、at＝%.1f(mm2)", grade, rebar_size_name(y.size),
                        whole(y.pitch), arrangement_name(), y.one_bar);
    }
    foundation_blank_line();
    foundation_line("　　　鉄筋断面積");
    if (same_bars) {
        foundation_line("　　　　Lx,Ly方向 atx＝aty＝%.1f×1000／%d＝%.2f(mm2)", x.one_bar,
                        whole(x.pitch), x.per_metre);
    } else {
        foundation_line("　　　　Lx方向 atx＝%.1f×1000／%d＝%.2f(mm2)", x.one_bar, whole(x.pitch),
                        x.per_metre);
        foundation_line("　　　　Ly方向 aty＝%.1f×1000／%d＝%.2f(mm2)", y.one_bar, whole(y.pitch),
                        y.per_metre);
    }
    foundation_blank_line();
    const bool same_tension = x.tension == y.tension;
    const auto allowable_line = [&c](const char* format, const slab_bars& bars) {
        foundation_line(format, bars.per_metre, bars.tension, c.j, whole(bars.allowable * 1000000.0),
                        bars.allowable);
    };
    if (same_tension) {
        allowable_line("　  　Max端部、中央部＝atx×Lft×j＝%.2f×%.2f×%.2f＝%d(N･mm/m)→%.2f(kN･m/m)", x);
        allowable_line("　  　May端部、中央部＝aty×Lft×j＝%.2f×%.2f×%.2f＝%d(N･mm/m)→%.2f(kN･m/m)", y);
    } else {
        allowable_line("　  　Max端部、中央部＝atx×Lftx×j＝%.2f×%.2f×%.2f＝%d(N･mm/m)→%.2f(kN･m/m)", x);
        allowable_line("　  　May端部、中央部＝aty×Lfty×j＝%.2f×%.2f×%.2f＝%d(N･mm/m)→%.2f(kN･m/m)", y);
    }
}

void write_ratio_lines(int mode, const slab_check& c) {
    const support_case_moments& m = moments_of_case(c.support_case);
    struct ratio_line {
        const char* format;
        const char* place;
        double moment;
        double allowable;
    };
    const ratio_line lines[] = {
        {"　  　Lx方向端部：  Mx1／Max端部  ＝%.1f %s 1  %s", "Lx方向端部",
         slab_moment(c.x_pressure, c.lx, m.x_end), c.x_bars.allowable},
        {"　  　Lx方向中央部：Mx2／Max中央部＝%.1f %s 1  %s", "Lx方向中央部",
         slab_moment(c.x_pressure, c.lx, m.x_centre), c.x_bars.allowable},
        {"　　　Ly方向端部：  My1／May端部  ＝%.1f %s 1  %s", "Ly方向端部",
         slab_moment(c.pressure, c.lx, m.y_end), c.y_bars.allowable},
        {"　　　Ly方向中央部：My2／May中央部＝%.1f %s 1  %s", "Ly方向中央部",
         slab_moment(c.pressure, c.lx, m.y_centre), c.y_bars.allowable},
    };
    foundation_blank_line();
    foundation_line("　　・底盤スラブの検定");
    for (const ratio_line& line : lines) {
        const double ratio = foundation_ratio(line.moment, line.allowable);
        foundation_line(line.format, ratio, check_sign(ratio), check_verdict(ratio));
        foundation_warning(mode, check_fails(ratio),
                           "ワーニング　基礎　" + c.label + " 底盤スラブの検定 " + line.place +
                               "　　NG");
    }
}

// The lines of mat area k; nothing when its slab bars are not found on both sides.
void check_area_slab(int mode, int storey, int area) {
    mat_area_sum sum;
    if (sum_mat_area_sections(storey, area, sum) == 0) return;
    const foundation_grid_rect& rect = sum.rect;
    condition_entry* x_side = mat_area_side_set(storey, area, rect, 0, true);
    condition_entry* y_side = mat_area_side_set(storey, area, rect, 1, true);
    if (x_side == nullptr || y_side == nullptr || x_side->slab_bar_size() < 0 ||
        y_side->slab_bar_size() < 0 || x_side->slab_bar_pitch() < least_pitch ||
        y_side->slab_bar_pitch() < least_pitch)
        return;
    slab_check c;
    c.label = mat_area_label(rect);
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    bool first = true;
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
    const bool x_short = x_extent <= y_extent;
    c.lx = x_short ? x_extent : y_extent;
    c.ly = x_short ? y_extent : x_extent;
    c.x_bars = bars_of(x_short ? *y_side : *x_side, c.grade, c.j);
    c.y_bars = bars_of(x_short ? *x_side : *y_side, c.grade, c.j);
    const double lx4 = std::pow(c.lx, 4), ly4 = std::pow(c.ly, 4);
    c.x_pressure = foundation_ratio(ly4, lx4 + ly4) * c.pressure;
    write_heading_lines(mode, c);
    write_moment_lines(c);
    write_bar_lines(c);
    write_ratio_lines(mode, c);
}

}  // namespace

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

int governing_slab_bar_grade(int x_grade, int y_grade) {
    const double x = base_tension(x_grade), y = base_tension(y_grade);
    if (x != y) return x < y ? x_grade : y_grade;
    return std::min(x_grade, y_grade);
}

int check_mat_slab(int mode, int storey) {
    if (storey == 0 && vkcom.building_shape.structure_kind > 1) return -1;
    set_report_output_mode(mode);
    foundation_blank_line();
    foundation_line("■べた基礎の底盤の検定");
    for (int area = 1; area <= foundation_work.mat_area_count; ++area)
        check_area_slab(mode, storey, area);
    return 0;
}

/*
 * Prints the check of a mat foundation's bottom slab for one storey, area by area. The results are
 * worked out first by mat_slab_checks, and the helpers here turn each finished mat_slab_area into
 * text without changing it. Every area passes through four blocks in a fixed order: dimensions and
 * pressure, moments, bars with allowable moments, then ratios. The formulas in the Japanese
 * strings are literal text set beside computed values, so a change to the calculation needs the
 * same change here.
 */
#include "report/foundation/mat_slab_pages.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/mat_slab.h"
#include "calc/foundation/rebar_tables.h"
#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/foundation/foundation_lines.h"

#include <string>
#include <vector>

namespace {

const char* support_case_heading(int support_case) {
    static const struct {
        int support_case;
        const char* heading;
    } headings[] = {
        {0, "　  (4辺固定)"},
        {1, "　  (1辺ピン端)"},
        {2, "　  (2隣辺ピン端)"},
        {21, "　  (2対辺ピン端（Lx方向固定）)"},
        {22, "　  (2対辺ピン端（Ly方向固定）)"},
        {31, "　  (3辺ピン端（Lx方向固定）)"},
        {32, "　  (3辺ピン端（Ly方向固定）)"},
        {4, "　  (4辺ピン端)"},
    };
    // A support case not in the table falls through to the first entry, so it is printed as fixed
    // on four sides.
    for (const auto& h : headings)
        if (h.support_case == support_case) return h.heading;
    return headings[0].heading;
}

const char* arrangement_name() {
    static const char* const names[] = {"シングル", "ダブル", "千鳥"};
    const int layout = vkcom.mat_slab_bar_layout;
    // A layout outside 0 to 2 gives an empty string, which keeps the %s in the bar lines valid.
    return layout >= 0 && layout <= 2 ? names[layout] : "";
}

// The line of one moment: its coefficient 1/divisor of the pressure x Lx2, or the bare
// value where the support gives none.
void moment_line(const char* name, const char* pressure_name, double pressure, double lx,
                 const mat_slab_moment& m) {
    if (m.divisor == 0) {
        foundation_line("%s　　　　　　　　　　　　　　　　　＝%.2f", name, m.moment);
        return;
    }
    // A one-digit divisor gets a trailing blank so that it takes the same width as a two-digit
    // one: 8 becomes "8 ", 12 stays "12".
    const std::string d = platform::format_text(m.divisor < 10 ? "%d " : "%d", m.divisor);
    foundation_line("%s＝%s×Lx~2／%s＝%.2f×%.2f~2／%s＝%.2f", name, pressure_name, d.c_str(),
                    pressure, lx, d.c_str(), m.moment);
}

void write_heading_lines(const mat_slab_area& c) {
    foundation_blank_line();
    foundation_heading("　●%s", c.label.c_str());
    foundation_line("　　短辺 Lx＝%.2f(m)、長辺 Ly＝%.2f(m)", c.lx, c.ly);
    // The symbols chosen here, one Lft or separate Lftx and Lfty, must match those in the
    // allowable moment lines, which make the same exact comparison.
    if (c.x_bars.tension == c.y_bars.tension)
        foundation_line("　　長期許容引張応力度 Lft＝%.2f(N/mm2)", c.x_bars.tension);
    else
        foundation_line("　　長期許容引張応力度 Lftx＝%.2f(N/mm2), Lfty＝%.2f(N/mm2)",
                        c.x_bars.tension, c.y_bars.tension);
    const int d = whole(c.thickness);
    const double metres = 0.001 * c.thickness;
    // The sign and verdict follow the stored flag; nothing is compared again here. The printed
    // limit is Lx/30, for example 4.500/30.0＝0.150 m.
    if (c.thick_enough)
        foundation_line("　　底盤厚さ d＝%d(mm)  %.3f＞%.3f／30.0＝%.3f(m) 　Lxの1/30超    OK", d,
                        metres, c.lx, c.lx / 30.0);
    else
        foundation_line("　　底盤厚さ d＝%d(mm)  %.3f≦%.3f／30.0＝%.3f(m) 　Lxの1/30以下    NG", d,
                        metres, c.lx, c.lx / 30.0);
    // The 70 and 7/8 are fixed text while the result is c.j. With d＝300 the printed formula reads
    // (300－70)×7/8, that is 201.25.
    foundation_line("　　応力中心距離 j＝(%d－70)×7/8＝%.2f(mm)", d, c.j);
    foundation_line("　　接地圧 бe＝%.2f(kN/m2)", c.pressure);
    foundation_line("　　Lx方向用接地圧 бex＝(Ly~4／(Lx~4＋Ly~4))･бe＝%.2f~4／(%.2f~4＋%.2f~4)×%.2f＝%.2f(kN/m2)",
                    c.ly, c.lx, c.ly, c.pressure, c.x_pressure);
}

void write_moment_lines(const mat_slab_area& c) {
    foundation_blank_line();
    foundation_heading("%s", support_case_heading(c.support_case));
    // The moments are stored as Mx1, Mx2, My1, My2. The Lx pair uses the reduced pressure and the
    // Ly pair the full one, but both are multiplied by the short side Lx.
    moment_line("　   Lx方向端部　 Mx1", "бex", c.x_pressure, c.lx, c.moments[0]);
    moment_line("　   Lx方向中央部 Mx2", "бex", c.x_pressure, c.lx, c.moments[1]);
    moment_line("　   Ly方向端部　 My1", "бe ", c.pressure, c.lx, c.moments[2]);
    moment_line("　   Ly方向中央部 My2", "бe ", c.pressure, c.lx, c.moments[3]);
}

void write_bar_lines(const mat_slab_area& c) {
    const mat_slab_bars& x = c.x_bars;
    const mat_slab_bars& y = c.y_bars;
    const char* grade = steel_grade_name(c.grade);
    const bool same_size = x.size == y.size;
    // Pitches are compared as the whole numbers that get printed, so 200.2 and 200.4 share one
    // line, which then shows the Lx values.
    const bool same_bars = same_size && whole(x.pitch) == whole(y.pitch);
    foundation_blank_line();
    foundation_heading("　　・長期許容曲げモーメント");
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
    // The allowable moment is held in kN･m/m, and the factor 1000000 gives N･mm/m: 25.5 prints as
    // 25500000. Each format passed in must take three decimals, an integer and a decimal, in that
    // order.
    const auto allowable_line = [&c](const char* format, const mat_slab_bars& bars) {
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

void write_ratio_lines(const mat_slab_area& c) {
    // The order must match c.moments, since one index picks both the text and the ratio.
    static const char* const formats[] = {
        "　  　Lx方向端部：  Mx1／Max端部  ＝%.1f %s 1  %s",
        "　  　Lx方向中央部：Mx2／Max中央部＝%.1f %s 1  %s",
        "　　　Ly方向端部：  My1／May端部  ＝%.1f %s 1  %s",
        "　　　Ly方向中央部：My2／May中央部＝%.1f %s 1  %s",
    };
    foundation_blank_line();
    foundation_heading("　　・底盤スラブの検定");
    for (int k = 0; k < 4; ++k) {
        const double ratio = c.moments[k].ratio;
        // The sign and verdict get the unrounded ratio, while the text shows one decimal, so 1.04
        // appears as 1.0.
        foundation_line(formats[k], ratio, check_sign(ratio), check_verdict(ratio));
    }
}

}  // namespace

int print_mat_slab(int mode, int storey) {
    std::vector<mat_slab_area> areas;
    // A failed check returns before the output mode is touched or a line is written. An empty list
    // that did not fail still prints the title and returns 0.
    if (mat_slab_checks(storey, areas) == -1) return -1;
    set_report_output_mode(mode);
    foundation_blank_line();
    foundation_heading("■べた基礎の底盤の検定");
    for (const mat_slab_area& area : areas) {
        write_heading_lines(area);
        write_moment_lines(area);
        write_bar_lines(area);
        write_ratio_lines(area);
    }
    return 0;
}

/*
 * Writes the contact-pressure pages of one storey: the calculation functions supply the loads,
 * pressures and verdicts, and the code here turns those results into report lines without judging
 * them again. print_storey_foundation_checks picks the branch: a mat gets its pressure page and
 * then its slab page, any other foundation the strip-footing page. The report output mode is
 * shared state that both page writers set before their first line, because the line functions
 * write through it.
 */
#include "report/foundation/contact_pressure_pages.h"

#include "calc/foundation/contact_pressure.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/foundation_ratios.h"
#include "drawings/foundation/beam_diagrams.h"
#include "output/figure_page.h"
#include "output/report_line_writer.h"
#include "report/foundation/foundation_lines.h"
#include "report/foundation/mat_slab_pages.h"

namespace {

constexpr int print_mode = 0;
constexpr int section_sketch_lines = 13;
constexpr double sketch_x = 100.0;

void draw_footing_sketch(const strip_footing_pressure& footing) {
    const double y = reserve_figure_lines(section_sketch_lines);
    footing_section section;
    section.shape = footing.shape;
    section.rising_width = footing.rising_width;
    section.footing_width = footing.footing_width;
    section.slab_thickness = footing.slab_thickness;
    section.rising_height = footing.rising_height;
    // The footing sizes are in centimetres but the embedment is in metres, so it is scaled to
    // match: 0.45 m becomes 45.
    section.embedment = footing.embedment * 100.0;
    section.eccentricity = footing.eccentricity;
    draw_footing_section(section, {sketch_x, y});
}

void write_footing(int mode, const strip_footing_pressure& footing, double capacity) {
    if (mode == print_mode) foundation_blank_line();
    foundation_heading("　●%s", footing.label.c_str());
    if (mode == print_mode)
        draw_footing_sketch(footing);
    else
        foundation_line(
            "　　　基礎高さ h＝%d(mm)、基礎幅 b＝%d(mm)、底盤幅 B＝%d(mm)、底盤厚さ d＝%d(mm)",
            whole(footing.height * 10.0), whole(footing.rising_width * 10.0),
            whole(footing.footing_width * 10.0), whole(footing.slab_thickness * 10.0));
    foundation_line("　　　基礎長さ＝%.2f(m)", footing.length);
    foundation_line("　　　根入れ深さ＝%.2f(m)、長期有効地耐力＝%.1f－20×%.2f＝%.1f(kN/m2)",
                    footing.embedment, capacity, footing.embedment, footing.effective_capacity);
    // Centimetres to metres for the printed division: a width of 60 gives 0.60, and a load of 24.0
    // kN/m over it a pressure of 40.0.
    const double width = 0.01 * footing.footing_width;
    foundation_line("　　　単位長さあたりの荷重＝%.1f(kN/m)、底盤幅＝%.2f(m)",
                    footing.load_per_length, width);
    foundation_line("　　　接地圧＝%.1f／%.2f＝%.1f %s %.1f  %s", footing.load_per_length, width,
                    footing.pressure, footing.fails ? "＞" : "≦", footing.effective_capacity,
                    footing.fails ? "NG" : "OK");
    foundation_blank_line();
}

}  // namespace

int print_strip_footing_pressure(int mode, int storey) {
    set_report_output_mode(mode);
    const strip_footing_check check = strip_footing_pressures(storey);
    // Printing needs the page set up before the first line; the other mode skips this test and
    // goes straight to the text.
    if (mode == print_mode && setup_figure_extent(0) == 0) return 0;
    foundation_heading("■布基礎の接地圧の検定");
    foundation_blank_line();
    foundation_line("　長期許容地耐力＝%.1f(kN/m2)", check.capacity);
    foundation_blank_line();
    for (const strip_footing_pressure& footing : check.footings)
        write_footing(mode, footing, check.capacity);
    return 0;
}

int print_mat_foundation_pressure(int mode, int storey) {
    const mat_pressure_check check = mat_foundation_pressure(storey);
    // Returning before the output mode is set leaves the caller's mode as it was when there is
    // nothing to report.
    if (!check.loaded) return 0;
    set_report_output_mode(mode);
    if (check.thickness == 0.0) return -1;
    foundation_blank_line();
    // A whole-mat check has no single area to name, so the label line belongs to the other branch,
    // where one governing area stands for the mat.
    if (check.whole_mat) {
        foundation_heading("■べた基礎の接地圧の検定（全体）");
        foundation_blank_line();
    } else {
        foundation_heading("■べた基礎の接地圧の検定（最も接地圧が大きい基礎区画）");
        foundation_blank_line();
        foundation_heading("　●%s", check.area_label.c_str());
    }
    foundation_line("　　長期許容地耐力 qa＝%.1f(kN/m2)、底盤厚さ d＝%.2f(m)", check.capacity,
                    check.thickness);
    // The line shows the reduction for the slab's thickness: 50.0 with d = 0.15 gives 50.0 － 24 ×
    // 0.15 = 46.4. The printed result comes ready from the check, so a change of formula must be
    // made there as well as in this text.
    foundation_line("　　長期有効地耐力＝qa－24×d＝%.1f－24×%.2f＝%.1f(kN/m2)", check.capacity,
                    check.thickness, check.effective_capacity);
    foundation_blank_line();
    foundation_line("　　長期基礎反力 W＝%.1f(kN)、基礎区画面積 a＝%.2f(m2)", check.load, check.area);
    foundation_line("　　接地圧＝W／a＝%.1f／%.2f＝%.1f %s %.1f  %s", check.load, check.area,
                    check.pressure, check.fails ? "＞" : "≦", check.effective_capacity,
                    check.fails ? "NG" : "OK");
    foundation_blank_line();
    return 0;
}

void print_storey_foundation_checks(int mode, int storey) {
    if (mat_foundation()) {
        print_mat_foundation_pressure(mode, storey);
        print_mat_slab(mode, storey);
    } else {
        print_strip_footing_pressure(mode, storey);
    }
}

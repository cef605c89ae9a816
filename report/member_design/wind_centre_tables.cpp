// The table of the wind forces per wall line and the centre of wind pressure.
#include "report/member_design/wind_centre_tables.h"

#include "calc/member_design/wind_pressure_centre.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/frame_drawing.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>

namespace {

const char* const wind_direction_letters[2] = {"Ｘ", "Ｙ"};
const char* const table_top =
    " ┌────┬────┬─────┬────┬────┬────┬─────┬─────┬──────┐";
const char* const table_separator =
    " ├────┼────┼─────┼────┼────┼────┼─────┼─────┼──────┤";
const char* const table_bottom =
    " └────┴────┴─────┴────┴────┴────┴─────┴─────┴──────┘";
const char* const table_headers[3] = {
    " │  　　  │　距離　│   　　　 │ 　　　 │ 速度圧 │風力係数│  風圧力  │合計風圧力│ 風圧力１次 │",
    " │  通り  │　Lyi　 │   項目   │  面積  │   ｑ   │   Cf   │   WQi0   │   WQi    │ モーメント │",
    " │        │  (m)   │          │  (m2)  │ (N/m2) │        │   (KN)   │   (KN)   │   (KN･m)   │"};
// Indexed by the wind direction: wind along X is located by its Y coordinate, so entry 0 gives
// Ｇwy. The arguments are moment, force and centre, in that order.
const char* const wind_centre_lines[2] = {
    "    Ｇwy = ΣΣ( WQi・Lyi ) ／　ΣΣ( WQi )　 =  %.3f ／ %.3f = %.3f (ｍ)",
    "    Ｇwx = ΣΣ( WQi・Lxi ) ／　ΣΣ( WQi )　 =  %.3f ／ %.3f = %.3f (ｍ)"};
constexpr int wind_table_start_lines = 64;
constexpr int wind_page_lines = 70;

// The offset changes only the printed number; array indexes and calculations keep the storey as
// passed.
int storey_number(int storey) {
    return storey + vkcom.zone_info.storey_number_offset;
}

void write_header(int storey, int d, bool first) {
    put_text_line(platform::format_text(first ? " %d階 %s方向 風圧時重心位置" : " %d階 %s方向",
                                        storey_number(storey), wind_direction_letters[d]));
    put_text_line(table_top);
    for (const char* header : table_headers) put_text_line(header);
}

// Rows alternate between a wall line and the band of wall face up to the next line, while force
// and moment add up for the total row. Storeys count from 1 and t from 0.
void print_table(int d, int storey, bool paged) {
    const int t = storey - 1;
    // This check comes before t and t + 1 index the level heights. Both early returns leave before
    // anything is printed, so no half-open table remains.
    if (!wind_storey_valid(t)) return;
    double fu = 1, fl = 1;
    wind_force_scale_factors(t, d, fu, fl);
    const storey_faces faces = measure_faces(t, d);
    if (faces.lines.empty()) return;
    // The upper part of the face takes its pressure and coefficient at the storey's upper level, t
    // + 1, and the lower part at level t.
    const double q_upper = wind_pressure_q(vkcom.kcal[t + 1], d);
    const double cf_upper = force_coefficient(vkcom.kcal[t + 1], d);
    const double q_lower = wind_pressure_q(vkcom.kcal[t], d);
    const double cf_lower = force_coefficient(vkcom.kcal[t], d);
    const bool top = t == wind_top_storey();
    if (paged) {
        keep_lines_together(wind_table_start_lines);
        if (d == 0 && top) put_text_line(" ");
        put_text_line(" ");
    }
    write_header(storey, d, true);
    double force = 0, moment = 0;
    for (size_t k = 0; k < faces.lines.size(); ++k) {
        // The repeated header ends without a separator because the next statement draws one,
        // whether or not the page was broken.
        if (paged)
            break_table_page(wind_page_lines, table_bottom, [&] { write_header(storey, d, false); });
        put_text_line(table_separator);
        const int i = faces.lines[k];
        const std::string name = grid_name(1 - d, i);
        const line_forces f = forces_of(faces, k, fu, fl);
        // Moments are taken about the zero of the line distances. With 1 kN on lines at 0 m and 4
        // m and a band of 2 kN between them, force becomes 4 and moment 0 + 4 + 2 × 2 = 8.
        force += f.line;
        moment += faces.at[k] * f.line;
        // A line without an upper area still gets a row with its name and distance. Otherwise its
        // one force fills both force columns, since nothing else is added to it.
        if (faces.line_upper[k] > 0.0001)
            put_text_line(platform::format_text(
                " │%-8s│%7.3f │  屋 根   │%7.3f │%7.0f │%7.3f │%9.3f │%9.3f │%11.3f │",
                name.c_str(), faces.at[k], faces.line_upper[k] * fu, q_upper, cf_upper, f.line,
                f.line, faces.at[k] * f.line));
        else
            put_text_line(platform::format_text(
                " │%-8s│%7.3f │          │　      │　      │        │          │          │       "
                "     │",
                name.c_str(), faces.at[k]));
        // The last line has no neighbour to form a band with, and reading at[k + 1] there would
        // run past the end.
        if (k + 1 == faces.lines.size()) continue;
        // The band's force acts halfway between its two lines: 0 m and 3.640 m give a lever arm of
        // 1.820 m.
        const double mid = (faces.at[k] + faces.at[k + 1]) / 2;
        const double band = f.band_upper + f.band_lower;
        force += band;
        moment += mid * band;
        // On the top storey the upper part is labelled as roof; below it, as the lower wall of the
        // next storey up. This row leaves the combined columns blank, as the band's total and
        // moment belong to the lower part's row.
        if (faces.band_upper[k] * fu > 0.0001)
            put_text_line(
                top ? platform::format_text(
                          " │        │%7.3f │  屋 根   │%7.3f │%7.0f │%7.3f │%9.3f │          │   "
                          "         │",
                          mid, faces.band_upper[k] * fu, q_upper, cf_upper, f.band_upper)
                    : platform::format_text(
                          " │        │%7.3f │ %d階壁下部│%7.3f │%7.0f │%7.3f │%9.3f │          │  "
                          "          │",
                          mid, storey_number(storey) + 1, faces.band_upper[k] * fu, q_upper,
                          cf_upper, f.band_upper));
        if (faces.band_lower[k] * fl > 0.0001)
            put_text_line(platform::format_text(
                " │        │        │ %d階壁上部│%7.3f │%7.0f │%7.3f │%9.3f │%9.3f │%11.3f │",
                storey_number(storey), faces.band_lower[k] * fl, q_lower, cf_lower, f.band_lower,
                band, mid * band));
    }
    put_text_line(table_separator);
    put_text_line(platform::format_text(
        " │   計   │        │          │　      │　      │        │          │%9.3f │%11.3f │",
        force, moment));
    put_text_line(table_bottom);
    // The calculation fills both directions, of which only d is printed. The inner block ends the
    // scope object's life right after the calculation, before the result line is written.
    double centre[2], moments[2], forces[2];
    {
        const line_wind_forces_scope kept_wind_forces;
        calc_wind_pressure_centre(storey, centre, moments, forces);
    }
    put_text_line(platform::format_text(wind_centre_lines[d], moments[d], forces[d], centre[d]));
}

}  // namespace

int print_wind_centre_tables(int storey, int, int) {
    for (int d = 0; d < 2; ++d) print_table(d, storey, true);
    return 0;
}

int print_wind_centre_table(int d, int storey, int, int) {
    // A direction other than 0 or 1 prints nothing, which keeps d within the two-entry tables.
    // Unpaged output reserves no lines and breaks no pages.
    if (d == 0 || d == 1) print_table(d, storey, false);
    return 0;
}

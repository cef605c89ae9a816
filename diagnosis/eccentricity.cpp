/*
 * Works out how far a storey's centre of gravity lies from its centre of rigidity and prints the
 * three tables showing it. The stiffness sums of both directions are taken first; the wall-line
 * table then completes them with the moments about the centre while it prints its rows. Only after
 * that can the two moment sums be added to the torsional rigidity, which the elastic radii, the
 * ratios and the torsion factors all need. The centres pass between the steps through
 * diagnosis_results, and the factors are left in the wall-line records, from which the storey
 * curves are formed again at the end.
 */
#include "diagnosis/eccentricity.h"

#include "diagnosis/curve_lines.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/missing_curves.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int chapter_break_lines = 65;
constexpr int row_break_lines = 75;

// Adjacent literals without a comma form one entry, so the indexes count entries, not source
// lines. Entries 0 to 7 are the header, 8 closes the table at a page break, and 9 to 12 close it
// with the sums instead.
const char* const line_table[] = {
    "┌─────────────────────────────────────────────────────────┐",
    "│                                                                                             "
    "                     │",
    "├────────────────────────────┬────────────────────────────┤",
    "│                Ｘ 方 向                                │                Ｙ 方 向            "
    "                    │",
    "├─────┬────┬────┬─────┬──────┼─────┬────┬────┬─────┬──────┤",
    "│通り      │  Y座標 │ 剛性Lx │  Lx･Y    │   Lx･      │通り      │  X座標 │ 剛性Ly │  Ly･X    "
    "│   Ly･      │",
    "│          │   (m)  │(kN/rad)│          │ (Y-Ys)^2   │          │   (m)  │(kN/rad)│          "
    "│ (X-Xs)^2   │",
    "├─────┼────┼────┼─────┼──────┼─────┼────┼────┼─────┼──────┤",
    "└─────┴────┴────┴─────┴──────┴─────┴────┴────┴─────┴──────┘",
    "├─────┴────┴────┴─────┴──────┼─────┴────┴────┴─────┴──────┤",
    "│  合計            ΣLx      Σ(Lx･Y) Σ(Lx･(Y-Ys)^2)    │  合計            ΣLy      Σ(Ly･X) "
    "Σ(Ly･(X-Xs)^2)    │",
    "│                                                        │                                    "
    "                    │",
    "└────────────────────────────┴────────────────────────────┘",
};

// Printed entry by entry with the values written in by index, so inserting or removing an entry
// shifts the numbers tested in put_eccentricity_table.
const char* const eccentricity_table[] = {
    "┌─────────────────────────────────────────────────────┐",
    "│                                                                                             "
    "             │",
    "├──────────────────────────┬──────────────────────────┤",
    "│                Ｘ 方 向                            │                Ｙ 方 向                "
    "            │",
    "├──────────────────────────┼──────────────────────────┤",
    "│  重    心    Yg=ΣW･y/ΣW                       m  │  重    心    Xg=ΣW･x/ΣW                  "
    "     m  │",
    "│                                                    │                                        "
    "            │",
    "│  剛    心    Ys=Σ(Lx･Y)/ΣLx                   m  │  剛    心    Xs=Σ(Ly･X)/ΣLy              "
    "     m  │",
    "│                                                    │                                        "
    "            │",
    "│  偏心距離    ey=|Yg-Ys|                         m  │  偏心距離    ex=|Xg-Xs|                "
    "         m  │",
    "│                                                    │                                        "
    "            │",
    "├──────────────────────────┴──────────────────────────┤",
    "│  ねじり剛性  Kr=Σ(Lx･(Y-Ys)^2)+Σ(Ly･(X－Xs)^2)                                              "
    "           │",
    "│                                                                                             "
    "             │",
    "├──────────────────────────┬──────────────────────────┤",
    "│  弾力半径    rex=√(Kr/ΣLx)                    m  │  弾力半径    rey=√(Kr/ΣLy)               "
    "     m  │",
    "│                                                    │                                        "
    "            │",
    "│  偏心率      Rex=ey/rex                            │  偏心率      Rey=ex/rey                "
    "            │",
    "│                                                    │                                        "
    "            │",
    "└──────────────────────────┴──────────────────────────┘",
};

// Entry 8 is both the bottom line at a page break and the end of the finished table, as there are
// no sums to show.
const char* const torsion_table[] = {
    "┌─────────────────────────────────────────────────────┐",
    "│                                                                                             "
    "             │",
    "├──────────────────────────┬──────────────────────────┤",
    "│                Ｘ 方 向                            │                Ｙ 方 向                "
    "            │",
    "├─────┬────┬────┬──────────┼─────┬────┬────┬──────────┤",
    "│通り      │  Y座標 │剛心との│ ねじれ補正値       │通り      │  X座標 │剛心との│ ねじれ補正値 "
    "      │",
    "│          │   (m)  │距離Y(m)│                    │          │   (m)  │距離X(m)│              "
    "      │",
    "├─────┼────┼────┼──────────┼─────┼────┼────┼──────────┤",
    "└─────┴────┴────┴──────────┴─────┴────┴────┴──────────┘",
};

constexpr int header_lines = 8;  // of the wall-line and torsion tables, title in line 1
constexpr int eccentricity_bottom_line = 8;
constexpr int title_byte = 40;
constexpr int left_value_byte = 39;
constexpr int right_value_byte = 93;
constexpr int y_half_byte = 58;  // where the Y half of the wall-line table starts

// The template line with the text's bytes written over it from the byte on.
std::string written_at(std::string line, size_t byte, const std::string& text) {
    // Without the padding, replace would throw for a start beyond the end of the line. A line of
    // 10 bytes given 3 bytes at byte 12 first grows to 15. Positions count bytes, so a text must
    // begin and end on character boundaries of the template or it cuts a multi-byte character.
    if (line.size() < byte + text.size()) line.resize(byte + text.size(), ' ');
    line.replace(byte, text.size(), text);
    return line;
}

// The wall lines of one loading direction of the storey and what the eccentricity sums of
// them: ΣK, Σ(K c), the centre of rigidity and Σ(K (c - centre)²).
struct direction_lines {
    int storey = 0;
    int direction = 0;
    bool without_curve = false;  // the storey's curve in the direction carries nothing
    int count = 0;
    float sum_k = 0.0f;
    float sum_kc = 0.0f;
    float centre = 0.0f;
    // Stays 0 until put_line_table has gone through the rows; rigidity_of does not fill it.
    float sum_k_offset2 = 0.0f;

    // Gives the shared record itself even from a const object, so what a caller writes through it
    // stays in line_curve_results.
    curve_result_record& line(int i) const { return line_curve_results[storey][direction][i]; }
    // Names come from a second table that may be shorter than the results; a line beyond its end
    // gets an empty name.
    std::string name(int i) const {
        const std::vector<curve_line>& lines = curve_lines[storey][direction];
        return i < static_cast<int>(lines.size()) ? lines[i].name : std::string();
    }
};

// Lines of stiffness 100 at 0 m and 300 at 8 m give ΣK = 400, Σ(K c) = 2400 and a centre at 6 m.
direction_lines rigidity_of(int s, int d) {
    direction_lines lines;
    lines.storey = s;
    lines.direction = d;
    // The flag only blanks printed values. The sums, the ratio and the torsion factors are still
    // worked out for such a direction.
    lines.without_curve = held_strength_unevaluated(s, d);
    lines.count = static_cast<int>(line_curve_results[s][d].size());
    for (int i = 0; i < lines.count; ++i) {
        lines.sum_k += lines.line(i).k;
        lines.sum_kc += lines.line(i).k * lines.line(i).coordinate;
    }
    // Avoids dividing by nothing: without stiffness, or without wall lines, the centre stays at 0.
    if (lines.sum_k > 0.00001f) lines.centre = lines.sum_kc / lines.sum_k;
    // eccentricity_of reads the centre from here, so this has to run for a direction before its
    // eccentricity is taken.
    diagnosis_results.rigidity_centre[s][d] = lines.centre;
    return lines;
}

// The index d is the loading direction, not the axis of the coordinate: entry 0 holds the Y
// coordinate, since the wall lines resisting X loading are placed by their Y, and entry 1 holds
// the X coordinate.
void take_gravity_centre(int s) {
    const general_items_area& items = vkcom.general_items;
    // Either flag alone is enough to choose the centre with snow.
    const bool snow = items.heavy_snow_flag != 0 || items.snow_load_flag != 0;
    storey_result_record& r = vkcom.kcal[s];
    for (int d = 0; d < diagnosis_directions; ++d)
        diagnosis_results.gravity_centre[s][d] =
            snow ? gravity_centre_snow(r, d) : gravity_centre_axial(r, d);
}

// A boxed table whose rows may run over a page: its header with the storey's title, and
// its bottom line.
struct row_table {
    std::vector<std::string> header;
    std::string bottom;

    row_table(const char* const* lines, const std::string& title) : bottom(lines[eccentricity_bottom_line]) {
        for (int k = 0; k < header_lines; ++k) header.emplace_back(lines[k]);
        header[1] = written_at(header[1], title_byte, title);
    }
    void put_header() const {
        for (const std::string& line : header) put_text_line(line);
    }
    void break_row_when_full() const {
        break_table_page(row_break_lines, bottom, [this] { put_header(); });
    }
};

// Puts the rows of both directions side by side, each direction's cell from `cell` while
// it has lines, else its blank cell.
template <typename cell_function>
void put_side_by_side(const row_table& table, direction_lines (&lines)[2], const char* row_format,
                      const char* blank_cell, cell_function&& cell) {
    // With 3 lines in X and 5 in Y there are 5 rows, the last two with a blank X cell. The cell
    // function is called exactly once for each line, which matters because the callers also add up
    // sums or store factors in it.
    const int rows = std::max(lines[0].count, lines[1].count);
    for (int r = 0; r < rows; ++r) {
        // Checked before the row is put, so that a header repeated on a new page stands above the
        // row it belongs to.
        table.break_row_when_full();
        std::string cells[2];
        for (int d = 0; d < diagnosis_directions; ++d)
            cells[d] = r < lines[d].count ? cell(lines[d], r) : std::string(blank_cell);
        put_text_line(platform::format_text(row_format, cells[0].c_str(), cells[1].c_str()));
    }
}

// The wall lines with their stiffness and moments; sums Σ(K (c - centre)²) as it goes.
void put_line_table(int storey_number, direction_lines (&lines)[2]) {
    const row_table table(line_table, platform::format_text("%d 階  壁 の 計 算", storey_number));
    table.put_header();
    put_side_by_side(table, lines, "│%-56s│%-56s│",
                     "          │        │        │          │          ",
                     [](direction_lines& side, int i) {
                         const float k = side.line(i).k;
                         const float c = side.line(i).coordinate;
                         // Continuing the example with the centre at 6 m: 100 × 6² = 3600 and 300
                         // × 2² = 1200, together 4800.
                         const float moment2 = k * (c - side.centre) * (c - side.centre);
                         // Added before the early return below, so a direction whose cells stay
                         // blank still counts in the torsional rigidity.
                         side.sum_k_offset2 += moment2;
                         if (side.without_curve)
                             return platform::format_text(
                                 "%-10s│%8.3f│        │          │            ",
                                 side.name(i).c_str(), c);
                         return platform::format_text("%-10s│%8.3f│%8.1f│%10.1f│%12.1f",
                                                      side.name(i).c_str(), c, k, k * c, moment2);
                     });
    put_text_line(line_table[9]);
    put_text_line(line_table[10]);
    // The sums can be put only after the rows, because Σ(K (c - centre)²) is complete only then.
    std::string sums = line_table[11];
    // X loading has its centre on the Y axis, hence Ys for direction 0 and Xs for direction 1.
    const char* const centre_formats[2] = {"Ys=%7.3f", "Xs=%7.3f"};
    for (int d = 0; d < diagnosis_directions; ++d) {
        if (lines[d].without_curve) continue;
        // The fields take bytes 6 to 15, 17 to 25, 27 to 38 and 40 to 51 of each half. A number
        // wider than its format would run into the gap and then the next field.
        const int at = d == 0 ? 0 : y_half_byte;
        sums = written_at(sums, at + 6, platform::format_text(centre_formats[d], lines[d].centre));
        sums = written_at(sums, at + 17, platform::format_text("%9.2f", lines[d].sum_k));
        sums = written_at(sums, at + 27, platform::format_text("%12.2f", lines[d].sum_kc));
        sums = written_at(sums, at + 40, platform::format_text("%12.2f", lines[d].sum_k_offset2));
    }
    put_text_line(sums);
    put_text_line(line_table[12]);
}

std::string value_text(float x) {
    return platform::format_text("%11.3f", x);
}

// The eccentricity of one direction: its elastic radius (0 without stiffness) and ratio.
struct eccentricity_values {
    float distance = 0.0f;
    float radius = 0.0f;
    float ratio = 0.0f;
};

// With a torsional rigidity of 10000, ΣK = 400 and centres at 6 m and 4 m, the distance is 2, the
// radius √(10000/400) = 5 and the ratio 0.4. Both centres must already be in diagnosis_results.
eccentricity_values eccentricity_of(int s, int d, float torsional_rigidity, float sum_k) {
    eccentricity_values e;
    e.distance =
        std::fabs(diagnosis_results.rigidity_centre[s][d] - diagnosis_results.gravity_centre[s][d]);
    if (sum_k > 0.000001f) e.radius = std::sqrt(torsional_rigidity / sum_k);
    // The radius is also 0 when there is stiffness but no torsional rigidity, as with a single
    // wall line in each direction, which lies on its own centre. A real distance then gives 999.99
    // in place of a division by zero, and no distance gives 0.
    if (e.radius > 0.000001f)
        e.ratio = e.distance / e.radius;
    else
        e.ratio = e.distance >= 0.00001f ? 999.99f : 0.0f;
    diagnosis_results.eccentricity_ratio[s][d] = e.ratio;
    return e;
}

void put_eccentricity_table(int s, bool top_storey, float torsional_rigidity,
                            const eccentricity_values (&e)[2], const direction_lines (&lines)[2]) {
    const float* gravity = diagnosis_results.gravity_centre[s];
    const float* rigidity = diagnosis_results.rigidity_centre[s];
    const size_t at[2] = {left_value_byte, right_value_byte};
    // Of a direction without curve only the centre of gravity, which needs none.
    const bool with_curve[2] = {!lines[0].without_curve, !lines[1].without_curve};
    for (int k = 0; k < static_cast<int>(std::size(eccentricity_table)); ++k) {
        std::string line = eccentricity_table[k];
        // Writes a value into each half, leaving the template blank for a direction without curve
        // or one the caller switches off.
        auto pair = [&](float x, float y, bool shown_x = true, bool shown_y = true) {
            if (shown_x && with_curve[0]) line = written_at(line, at[0], value_text(x));
            if (shown_y && with_curve[1]) line = written_at(line, at[1], value_text(y));
        };
        if (k == 1)
            line =
                written_at(line, title_byte, platform::format_text("%d 階 偏 心 率 計 算", report_storey_number(s)));
        if (k == 5) {
            // The top storey's centre is that of its floor area.
            if (top_storey) {
                // The new text is as long as the one it covers, so the rest of the line keeps its
                // place. Only the label changes here; the value printed is the same stored centre.
                line = written_at(line, 16, "Yg=ΣA･y/ΣA");
                line = written_at(line, 70, "Xg=ΣA･x/ΣA");
            }
            line = written_at(line, at[0], value_text(gravity[0]));
            line = written_at(line, at[1], value_text(gravity[1]));
        }
        if (k == 7) pair(rigidity[0], rigidity[1]);
        if (k == 9) pair(e[0].distance, e[1].distance);
        // One value serves both directions, so a curve in either is enough to show it.
        if (k == 12 && (with_curve[0] || with_curve[1]))
            line = written_at(line, 60, value_text(torsional_rigidity));
        // The same limit as in eccentricity_of, so a radius that was never worked out stays blank
        // instead of showing 0. The ratio below is still printed, as 999.990 or 0.000.
        if (k == 15)
            pair(e[0].radius, e[1].radius, lines[0].sum_k > 0.000001f, lines[1].sum_k > 0.000001f);
        if (k == 17) pair(e[0].ratio, e[1].ratio);
        put_text_line(line);
    }
}

// Gives every wall line its torsion correction factor: above 1 on the side of the centre
// of rigidity where the centre of gravity lies, below 1 on the other.
void put_torsion_table(int s, float torsional_rigidity, const eccentricity_values (&e)[2],
                       direction_lines (&lines)[2]) {
    // Left at 0 without torsional rigidity, which makes every factor exactly 1.
    float slope[2] = {0.0f, 0.0f};
    if (torsional_rigidity > 0.00001f)
        for (int d = 0; d < diagnosis_directions; ++d)
            slope[d] = lines[d].sum_k * e[d].distance / torsional_rigidity;
    const row_table table(torsion_table, platform::format_text("%d 階  ねじれ補正値の計算", report_storey_number(s)));
    table.put_header();
    put_side_by_side(
        table, lines, "│%-52s│%-52s│", "          │        │        │                  ",
        [&](direction_lines& side, int i) {
            curve_result_record& line = side.line(i);
            const int d = side.direction;
            // Turns the distance so that it is positive towards the centre of gravity. When the
            // two centres coincide the slope is 0, so the choice of side has no effect.
            const bool gravity_beyond = side.centre <= diagnosis_results.gravity_centre[s][d];
            const float distance =
                gravity_beyond ? line.coordinate - side.centre : side.centre - line.coordinate;
            // With ΣK = 400, a distance of 2 and a rigidity of 10000 the slope is 0.08. With the
            // centre of rigidity at 6 m and gravity at 4 m, the line at 0 m gets 1 + 0.08 × 6 =
            // 1.48 and the line at 8 m gets 1 - 0.08 × 2 = 0.84. Stored before the return below,
            // so lines with blank cells get their factor too.
            line.torsion_factor = slope[d] * distance + 1.0f;
            if (side.without_curve)
                return platform::format_text("%-10s│%8.3f│        │                    ",
                                             side.name(i).c_str(), line.coordinate);
            return platform::format_text("%-10s│%8.3f│%8.3f│%12.4f        ", side.name(i).c_str(),
                                         line.coordinate, distance, line.torsion_factor);
        });
    put_text_line(torsion_table[eccentricity_bottom_line]);
}

}  // namespace

int out_eccentricity(int s) {
    if (s == 0 && non_timber_first_storey()) return 1;
    take_gravity_centre(s);
    keep_lines_together(chapter_break_lines);
    direction_lines lines[2] = {rigidity_of(s, 0), rigidity_of(s, 1)};
    // The highest index is the top storey; the chapter heading goes out with it alone, so it leads
    // the chapter only if storeys are put from the top down.
    const bool top_storey = s == curve_storey_levels() - 1;
    if (top_storey) {
        put_text_line("　");
        put_text_line("偏心率の計算");
    }
    put_text_line("　");
    put_line_table(report_storey_number(s), lines);
    // Must follow put_line_table, which fills both sums; taken earlier it would be 0, and so would
    // both radii. Lines of both directions resist the twist, so the two are added.
    const float torsional_rigidity = lines[0].sum_k_offset2 + lines[1].sum_k_offset2;
    const eccentricity_values e[2] = {eccentricity_of(s, 0, torsional_rigidity, lines[0].sum_k),
                                      eccentricity_of(s, 1, torsional_rigidity, lines[1].sum_k)};
    keep_lines_together(chapter_break_lines);
    put_eccentricity_table(s, top_storey, torsional_rigidity, e, lines);
    keep_lines_together(chapter_break_lines);
    put_torsion_table(s, torsional_rigidity, e, lines);
    // These three run last and in this order: the curves are corrected with the factors just
    // stored, then summed by storey, then evaluated.
    correct_line_curves_for_torsion();
    sum_corrected_line_curves();
    evaluate_storey_curves();
    return 0;
}

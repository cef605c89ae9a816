/*
 * Prints three ruled text tables of wall lengths, walking the storeys of building_storey_range()
 * and writing one group of lines for each. The lengths come from the storey results in vkcom.kcal
 * and from the shared arrays wind_required_wall_length and existing_wall_quantity, which must be
 * filled before printing. The required lengths shown in the earthquake and wind tables are read
 * again as the divisors of the ratio table, so the three agree as long as nothing is recalculated
 * between the calls.
 */
#include "report/art46_wall_quantity.h"

#include "calc/wall_quantity/required_wall_quantities.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <vector>

namespace {

// Ld over Ln as table 2.2.3 prints it: 0 when nothing is required.
float printed_ratio(float existing, float required) {
    // The test keeps the division from a zero divisor. An existing 12 m over a required 8 m gives
    // 1.50; the ratio is not capped.
    return required == 0 ? 0.0f : existing / required;
}

void line(const std::string& text) {
    put_text_line(text);
}

// The arrays and the area sums take the direction first and the storey second, while the storey
// record takes the direction as an argument.
void wind_requirement_block(int d, const projected_area_sums& areas) {
    line(d == 0 ? " Ｘ方向の壁長" : " Ｙ方向の壁長");
    line(" ┌──┬───────┬───────┬───────┬───────┬───────┐");
    line(" │ 階 │ 各階見付面積 │              │   必要壁長(m)│  床面積 (㎡) │単位壁長(m/㎡)│");
    // The coefficient is printed inside the column title. Four characters, as in 0.50, fit the
    // frame; a value of 10 or more would push the right border out.
    line(platform::format_text(
        " │    │   Ａw (㎡)   │   ΣAw (㎡)  │ ΣAw × %4.2f │              │  （風圧時）  │",
        vkcom.general_items.wind_wall_length_per_area));
    for (int s : building_storey_range()) {
        storey_result_record& r = vkcom.kcal[s];
        line(" ├──┼───────┼───────┼───────┼───────┼───────┤");
        line(platform::format_text(
            " │  %d │    %8.2f  │    %8.2f  │    %8.2f  │    %8.2f  │    %8.3f  │",
            report_storey_number(s), areas.own(d, s), areas.cumulative(d, s),
            wind_required_wall_length[d][s], floor_area(r), wind_unit_wall_length(r, d)));
    }
    line(" └──┴───────┴───────┴───────┴───────┴───────┘");
}

// Writes three text lines for a storey: Ld on top, the ratios in the middle and Ln below. The four
// column pairs run wind X, wind Y, earthquake X, earthquake Y, and the arguments of each line must
// keep that order.
void ratio_group(int storey) {
    const float ldx = existing_wall_quantity[0][storey];
    const float ldy = existing_wall_quantity[1][storey];
    const float lnwx = wind_required_wall_length[0][storey];
    const float lnwy = wind_required_wall_length[1][storey];
    // The earthquake length is one value for the storey, not one per direction, so it divides both
    // Ld values and is printed twice in the Ln line.
    const float lns = required_quake_length(vkcom.kcal[storey]);
    // Shared by the Ld and Ln lines: a label and four lengths, with the ratio cells left blank for
    // the middle line.
    const char* const value_line =
        " │    │ %s │%8.2f│        │%8.2f│        │%8.2f│        │%8.2f│        │";
    line(platform::format_text(value_line, "Ld", ldx, ldy, ldx, ldy));
    line(platform::format_text(" │  %d ├──┼────┤%8.2f├────┤%8.2f├────┤%8.2f├────┤%8.2f│",
                               report_storey_number(storey), printed_ratio(ldx, lnwx),
                               printed_ratio(ldy, lnwy), printed_ratio(ldx, lns),
                               printed_ratio(ldy, lns)));
    line(platform::format_text(value_line, "Ln", lnwx, lnwy, lns, lns));
}

}  // namespace

int print_seismic_required_wall_length() {
    put_heading_line("2.2   令46条に定める壁量の算定", 9);
    put_heading_line("2.2.1   地震力に対する必要壁長の表", 10);
    // A flag of 0 means a light roof; other values print as heavy.
    line(vkcom.storey_heights.heavy_roof_flag == 0 ? " 軽い屋根として設計" : " 重い屋根として設計");
    line(" ┌──┬───────┬───────┬───────┐");
    line(" │ 階 │  床面積 (㎡) │単位壁長(m/㎡)│ 必要壁長 (m) │");
    for (int s : building_storey_range()) {
        storey_result_record& r = vkcom.kcal[s];
        // The rule goes above each row, so the heading has none of its own and the bottom line
        // follows the last row directly.
        line(" ├──┼───────┼───────┼───────┤");
        line(platform::format_text(" │  %d │   %8.2f   │   %8.3f   │   %8.2f   │",
                                   report_storey_number(s), floor_area(r), art46_ratio(r),
                                   required_quake_length(r)));
    }
    line(" └──┴───────┴───────┴───────┘");
    return 0;
}

int print_wind_required_wall_length() {
    put_heading_line("2.2.2   風圧力に対するＬｎ の表", 11);
    // Built once and passed to both directions, so the X and Y blocks use the same sums.
    const projected_area_sums areas;
    for (int d = 0; d < 2; ++d) wind_requirement_block(d, areas);
    return 0;
}

int print_wall_quantity_ratio_table() {
    put_heading_line("2.2.3   Ｌｄ ／Ｌｎ の比率の表   ( 存在壁量／必要壁量 ) ", 12);
    line(" ┌─────┬───────────────────┬───────────────────┐");
    line(
        " │          │          風 力 に 対 し て           │         地 震 力 に 対 し て         "
        "│");
    line(" │          ├─────────┬─────────┼─────────┬─────────┤");
    line(
        " │          │      Ｘ 方向     │      Ｙ 方向     │      Ｘ 方向     │      Ｙ 方向     "
        "│");
    line(" │          ├────┬────┼────┬────┼────┬────┼────┬────┤");
    line(" │ 階       │ 壁長(m)│  Ld/Ln │ 壁長(m)│  Ld/Ln │ 壁長(m)│  Ld/Ln │ 壁長(m)│  Ld/Ln │");
    line(" ├──┬──┼────┼────┼────┼────┼────┼────┼────┼────┤");
    const std::vector<int> storeys = building_storey_range();
    for (size_t i = 0; i < storeys.size(); ++i) {
        ratio_group(storeys[i]);
        // The heading already ends with a rule, so rules go only between groups: three storeys get
        // two. The bottom line closes the last group.
        if (i + 1 < storeys.size()) line(" ├──┼──┼────┼────┼────┼────┼────┼────┼────┼────┤");
    }
    line(" └──┴──┴────┴────┴────┴────┴────┴────┴────┴────┘");
    line(
        "  "
        "※各階各方向の存在壁量(Ld)の集計は、壁倍率5.0を超える壁は令46条の規定により5.0として計算");
    // 2.1 sums the walls with the multipliers of the allowable strengths, which may differ.
    line("  ※Ldは令46条の壁倍率による存在壁量（2.1の有効壁長Ｌｄは許容耐力の算定に用いる壁倍率による）");
    return 0;
}

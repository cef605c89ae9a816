/*
 * Prints two tables per analysis case: the wind forces with their check, and the seismic and wind
 * checks side by side. Both entry points optionally write the section heading and then pass their
 * block function to for_report_cases. Each block calls print_loading_case_heading first, which
 * selects the case, and then reads the storey rows from vkcom.kcal.
 */
#include "report/strength_checks.h"

#include "calc/wall_quantity/allowable_strength_checks.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace {

// These indices match the entries 2.3.2 and 2.3.3 of the main table of contents, which finds the
// recorded pages by them; change both places together.
constexpr int wind_contents_index = 16;
constexpr int strength_contents_index = 17;
constexpr int wind_table_start_lines = 56;
constexpr int strength_table_start_lines = 70;

const char* const strength_direction_marks[2] = {"Ｘ", "Ｙ"};

const char* judgement(double cut) {
    // Expects the ratio already cut, so the verdict agrees with the printed figure. Exactly 1.0 is
    // NG.
    return cut >= 1.0 ? "NG" : "OK";
}

void strength_line(const std::string& text) {
    put_text_line(text);
}

// Table 2.3.2: one wind part of storey s, with the height, pressure and force coefficient
// of the level the part's pressure acts on (part 0 the upper part at level s + 1, part 1
// the lower part at level s).
void wind_part_line(int storey, int d, int part) {
    storey_result_record& level = vkcom.kcal[storey + 1 - part];
    storey_result_record& own = vkcom.kcal[storey];
    // The cast drops the fraction of the pressure: 833.9 prints as 833.
    strength_line(platform::format_text(
        " │  │  │%5.2f │  %5d │%3.2f│%6.2f│%6.2f│        │        │        │          │  │",
        wind_centre_height(level, d), static_cast<int>(wind_pressure_q(level, d)),
        force_coefficient(level, d), wind_part_areas(own, d)[part],
        wind_part_forces(own, d)[part]));
}

// The middle line of a storey, between its two wind parts. It carries the storey totals and the
// check, and its left half draws the rule separating the parts. The direction mark stands only at
// the top storey.
void wind_storey_line(int storey, int d, bool top) {
    storey_result_record& own = vkcom.kcal[storey];
    const double ratio = cut_strength_ratio(wind_shear_ratio(own, d));
    strength_line(platform::format_text(" │%s│%2s├───┼────┼──┼───┼───┤ %6.2f │ %7.2f│ %7.2f│  %6.3f  │%s│",
                               top ? strength_direction_marks[d] : "  ", report_storey_label(storey).c_str(),
                               storey_wind_force(own, d), wind_shear(own, d),
                               existing_strength(own, d), ratio, judgement(ratio)));
}

void wind_force_block(int analysis_case) {
    keep_lines_together(wind_table_start_lines);
    print_loading_case_heading(analysis_case, 0);
    strength_line(" ┌─┬─┬───┬────┬──┬───┬───┬────┬────┬────┬─────┬─┐");
    // The flag changes only the captions of the height and pressure columns here; the rows are
    // read the same way in both cases.
    strength_line(vkcom.revised_wind_flag == 0
             ? " │方│階│  ｈ  │ 60√h  │ΣC │  Aw  │  wQ  │   wQi  │  ΣwQi │  ΣPi  │ΣwQi/ΣPi│判│"
             : " │方│階│  Ｈ’│0.6EV0^2│ΣC │  Aw  │  wQ  │   wQi  │  ΣwQi │  ΣPi  │ΣwQi/ΣPi│判│");
    strength_line(" │向│  │      │        │    │ (㎡) │ (kN) │   (kN) │   (kN) │  (kN)  │          │定│");
    strength_line(" ├─┼─┼───┼────┼──┼───┼───┼────┼────┼────┼─────┼─┤");
    const std::vector<int> storeys = load_storey_range();
    for (int d = 0; d < 2; ++d) {
        for (size_t i = 0; i < storeys.size(); ++i) {
            wind_part_line(storeys[i], d, 0);
            wind_storey_line(storeys[i], d, i == 0);
            wind_part_line(storeys[i], d, 1);
            // A separator follows each storey but the last of a direction, since the line after
            // the loop closes X with a full rule and Y with the table's bottom edge.
            if (i + 1 < storeys.size()) strength_line(" │  ├─┼───┼────┼──┼───┼───┼────┼────┼────┼─────┼─┤");
        }
        strength_line(d == 0 ? " ├─┼─┼───┼────┼──┼───┼───┼────┼────┼────┼─────┼─┤"
                    : " └─┴─┴───┴────┴──┴───┴───┴────┴────┴────┴─────┴─┘");
    }
}

// Table 2.3.3: one direction of storey s; the seismic shear is that of the level above.
void strength_line(int storey, int d) {
    storey_result_record& own = vkcom.kcal[storey];
    const double seismic = cut_strength_ratio(seismic_shear_ratio(own, d));
    const double wind = cut_strength_ratio(wind_shear_ratio(own, d));
    // The larger of the two cut ratios decides: 0.85 seismic and 1.02 wind print 1.02 and NG.
    const double governing = std::max(seismic, wind);
    strength_line(platform::format_text(" │  │%s│%7.2f │%7.2f │  %6.3f  │%7.2f │  %6.3f  │  %6.3f  │%s│",
                               strength_direction_marks[d], existing_strength(own, d),
                               qi(vkcom.kcal[storey + 1], d), seismic, wind_shear(own, d), wind,
                               governing, judgement(governing)));
}

void wall_strength_block(int analysis_case) {
    keep_lines_together(strength_table_start_lines);
    print_loading_case_heading(analysis_case, 0);
    strength_line(" ┌─┬─┬────┬────┬─────┬────┬─────┬─────┬─┐");
    strength_line(" │階│方│  ΣPi  │ ΣeQi  │ΣeQi/ΣPi│ ΣwQi  │ΣwQi/ΣPi│ΣQi/ΣPi │判│");
    strength_line(" │  │向│        │  (kN)  │          │  (kN)  │          │          │定│");
    for (int storey : load_storey_range()) {
        strength_line(" ├─┼─┼────┼────┼─────┼────┼─────┼─────┼─┤");
        strength_line(storey, 0);
        strength_line(platform::format_text(" │%2s├─┼────┼────┼─────┼────┼─────┼─────┼─┤",
                                   report_storey_label(storey).c_str()));
        strength_line(storey, 1);
    }
    strength_line(" └─┴─┴────┴────┴─────┴────┴─────┴─────┴─┘");
}

void for_report_cases(void (*block)(int)) {
    // The end is exclusive, so the range (1, 3) prints cases 1 and 2, and a range whose first is
    // not below its end prints no block.
    for (int analysis_case = report_case_first; analysis_case < report_case_end; ++analysis_case)
        block(analysis_case);
}

}  // namespace

int print_wind_force_table(int with_heading) {
    // With 0 neither the heading nor its contents page is written, but the tables are the same.
    if (with_heading != 0) {
        put_heading_line("2.3.2   風圧力の算定", wind_contents_index);
    }
    for_report_cases(wind_force_block);
    return 0;
}

int print_wall_strength_table(int with_heading) {
    if (with_heading != 0) {
        put_heading_line("2.3.3   耐力壁の耐力算定", strength_contents_index);
    }
    for_report_cases(wall_strength_block);
    return 0;
}

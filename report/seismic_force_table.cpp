/*
 * Prints the storey seismic shears with their check against wall strength, one block per analysis
 * case, and compares the check ratios of two zones. Each block first writes its heading, which
 * also selects the case, and then reads its rows from vkcom.kcal, so the heading must come before
 * the rows. The brace table is written inside the block for the same reason. The zone comparison
 * works differently: it recalculates each zone, copies the ratios of the cases out of vkcom,
 * restores the earlier zone and prints from the copies.
 */
#include "report/seismic_force_table.h"

#include "calc/calc_sequences.h"
#include "calc/decimal_cut.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/strength_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The same index as the entry 2.3.1 in the tables of contents, which look the recorded page up by
// it; the two must agree.
constexpr int seismic_contents_index = 15;
constexpr int block_start_lines = 80;
// Shears of X and Y that differ by no more than this stand once.
constexpr float equal_shear_tolerance = 0.0001f;
// A zone ratio nearer zero than this compares as this, so that the quotient exists.
constexpr double least_zone_ratio = 0.0001;
// Two zones' ratios are alike when the smaller reaches three quarters of the larger.
constexpr double zone_ratio_agreement = 0.75;
// ΣPi up to this carries no brace share.
constexpr double least_strength = 0.00001;

const char* const seismic_direction_marks[2] = {"Ｘ", "Ｙ"};

void seismic_line(const std::string& text) {
    put_text_line(text);
}

// A ratio as the tables print and judge it: cut to three decimals.
double cut_ratio(double ratio) {
    return truncate_decimals(ratio, 3);
}

// The check of ΣeQi against ΣPi, judged as the strength checks judge it.
const char* judgement(float ratio) {
    return strength_ratio_fails(ratio) ? "NG" : "OK";
}

void break_when_full() {
    keep_lines_together(block_start_lines);
}

bool penthouse_shown_as_ph() {
    return vkcom.penthouse_flag == 1 && vkcom.penthouse_as_fourth == 0;
}

// The level values of storey s (index), read at the level above it.
struct seismic_level {
    float weight, weight_sum, alpha, ai, ci, shear, ci_prime;
};

seismic_level level_values(int storey, int d) {
    storey_result_record& r = vkcom.kcal[storey + 1];
    return {weight_a(r, d), cumulative_weight_a(r, d), alpha_i(r, d), ai(r, d), ci(r, d), qi(r, d),
            ki(r, d)};
}

// X or Y line with the level values when the shears differ, or only the check.
void check_line(int storey, int d, bool shears_differ) {
    // Strength and check ratio come from the storey's own record, whereas level_values reads the
    // record one higher. Storey 0 thus pairs kcal[0] with the weights and shear of kcal[1].
    storey_result_record& own = vkcom.kcal[storey];
    const float ratio = seismic_shear_ratio(own, d);
    const std::string check =
        platform::format_text("│%s│ %7.2f│   %6.3f │ %s │", seismic_direction_marks[d],
                              existing_strength(own, d), cut_ratio(ratio), judgement(ratio));
    // With differing shears both the X and the Y line carry level values, and storey_line puts the
    // two Ci' between them. With equal shears the X line leaves these columns blank, storey_line
    // prints the values once, and the Y line shows the single Ci' under Ci.
    if (shears_differ) {
        const seismic_level v = level_values(storey, d);
        seismic_line(platform::format_text(" │  │ %7.2f│ %7.2f│ %6.3f │ %6.3f │ %6.3f │  %7.2f ", v.weight,
                                   v.weight_sum, v.alpha, v.ai, v.ci, v.shear) +
             check);
    } else if (d == 0) {
        seismic_line(" │  │        │        │        │        │        │          " + check);
    } else {
        seismic_line(platform::format_text(" │  │        │        │        │        │(%6.3f)│          ",
                                   level_values(storey, 0).ci_prime) +
             check);
    }
}

void storey_line(int storey, bool shears_differ) {
    const std::string label = report_storey_label(storey);
    if (shears_differ) {
        seismic_line(platform::format_text(
            " │%2s│        │        │        │        │(%6.3f)│(%6.3f)  ├─┼────┼─────┼──┤",
            label.c_str(), level_values(storey, 0).ci_prime, level_values(storey, 1).ci_prime));
        return;
    }
    const seismic_level v = level_values(storey, 0);
    seismic_line(platform::format_text(
        " │%2s│ %7.2f│ %7.2f│ %6.3f │ %6.3f │ %6.3f │  %7.2f ├─┼────┼─────┼──┤", label.c_str(),
        v.weight, v.weight_sum, v.alpha, v.ai, v.ci, v.shear));
}

void seismic_storey(int storey, bool top) {
    seismic_line(top ? " ├─┼────┼────┼────┼────┼────┼─────┼─┬────┼─────┼──┤"
             : " ├─┼────┼────┼────┼────┼────┼─────┼─┼────┼─────┼──┤");
    // Compared before rounding to the two printed decimals: 12.341 and 12.343 differ by 0.002, so
    // both lines are written although each shows 12.34.
    const bool shears_differ = std::fabs(level_values(storey, 0).shear -
                                         level_values(storey, 1).shear) > equal_shear_tolerance;
    // Three text lines make up a storey: X check, storey label, Y check. The storey line's right
    // half is the rule between the two checks, so the order is part of the drawing.
    check_line(storey, 0, shears_differ);
    storey_line(storey, shears_differ);
    check_line(storey, 1, shears_differ);
}

void seismic_block(int analysis_case) {
    break_when_full();
    print_loading_case_heading(analysis_case, 0);
    if (penthouse_shown_as_ph())
        seismic_line("  ※PH階については、PH震度＝1.0Zを用いて計算、便宜上Ci欄にその数値を表記");
    seismic_line(" ┌─┬────┬────┬────┬────┬────┬─────┬──────┬─────┬──┐");
    seismic_line(" │階│ Wi(kN) │ΣWi(kN)│  αi   │  Ａi   │  Ｃi   │ ΣeQi(kN)│  ΣPi(kN)  │ΣeQi/ΣPi│判定│");
    const std::vector<int> storeys = load_storey_range();
    // The first storey's rule uses ┬ where the heading's single ΣPi column splits into direction
    // mark and strength; later rules use ┼.
    for (size_t i = 0; i < storeys.size(); ++i) seismic_storey(storeys[i], i == 0);
    seismic_line(" └─┴────┴────┴────┴────┴────┴─────┴─┴────┴─────┴──┘");
    // A design_route of 1 adds the table headed ルート２. It takes no case argument and relies on the
    // case selected by the heading above.
    if (vkcom.design_route == 1) print_brace_stress_increase_table();
}

// The increase of the storey's stresses by the share β of ΣPi that its braces carry:
// 1 + 0.7β up to 1.5.
void brace_line(int storey, int d) {
    storey_result_record& own = vkcom.kcal[storey];
    const double braces = brace_strength(own, d);
    const double strength = existing_strength(own, d);
    double share = 0;
    double factor = 1.0;
    // Strength near zero would make the quotient meaningless or divide by zero, so such a storey
    // keeps share 0 and factor 1.0.
    if (strength > least_strength) {
        share = braces / strength;
        // A share of 0.5 gives 1 + 0.35 = 1.35; a share of 0.8 gives 0.56, above 0.5, so the
        // factor stops at 1.5.
        factor = 0.7 * share <= 0.5 ? 1.0 + 0.7 * share : 1.5;
    }
    seismic_line(platform::format_text(" │  │%s│%13.2f │%13.2f │%11.4f │%11.4f │", seismic_direction_marks[d],
                               braces, strength, share, factor));
}

// Check ratios ΣeQi/ΣPi of one zone, per analysis case, storey index and direction.
struct zone_ratios {
    // Zero-initialised, so slots beyond the calculated storeys hold 0, which compared_ratio later
    // raises to 0.0001.
    float ratio[analysis_case_count][storey_result_slots][2] = {};
    int storeys = 0;
    bool penthouse = false;
};

// Leaves the given zone selected and its results in vkcom; the caller has to restore the zone it
// wants afterwards.
zone_ratios recalculated_zone(int zone) {
    select_zone(zone);
    recalc_for_output();
    // The ratios are copied because the other zone's results are read from the same vkcom blocks.
    zone_ratios kept;
    kept.storeys = vkcom.kai;
    kept.penthouse = vkcom.penthouse_flag != 0;
    // The clamp keeps the storey loop inside the result blocks and the copy's array.
    const int top = std::clamp(calc_storey_count(), 0, storey_result_slots);
    for (int c = 0; c < analysis_case_count; ++c)
        for (int s = 0; s < top; ++s)
            for (int d = 0; d < 2; ++d)
                kept.ratio[c][s][d] = seismic_shear_ratio(vkcom.storey_result_blocks[c][s], d);
    return kept;
}

// Storey indices both zones have, from the top down; the penthouse only when both have one.
std::vector<int> compared_storeys(const zone_ratios& first, const zone_ratios& second) {
    const int storeys = std::min(first.storeys, second.storeys);
    const int penthouse = first.penthouse && second.penthouse ? 1 : 0;
    // Two storeys in each zone give indices 1, 0; a penthouse in both adds 2 in front, a penthouse
    // in one adds nothing. A structure_kind above 1 ends the list at index 1 instead of 0.
    const int top = std::clamp(storeys + penthouse, 0, storey_slot_count);
    const int lowest = vkcom.building_shape.structure_kind > 1 ? 1 : 0;
    std::vector<int> indices;
    for (int s = top - 1; s >= lowest; --s) indices.push_back(s);
    return indices;
}

double compared_ratio(float ratio) {
    return std::fabs(ratio) < least_zone_ratio ? least_zone_ratio : ratio;
}

void zone_line(const zone_ratios (&zones)[2], int analysis_case, int storey, int d) {
    const double r1 = compared_ratio(zones[0].ratio[analysis_case][storey][d]);
    const double r2 = compared_ratio(zones[1].ratio[analysis_case][storey][d]);
    // The smaller ratio is divided by the larger, using the uncut values, and the result is cut
    // before it is judged. Ratios 0.45 and 0.80 give 0.5625, printed as 0.562 and NG. Two zero
    // ratios both become 0.0001, so their quotient is 1 and OK.
    const double quotient = cut_ratio(r1 < r2 ? r1 / r2 : r2 / r1);
    seismic_line(platform::format_text(" │  │%s│   %6.3f │   %6.3f │   %6.3f │     %s     │",
                               seismic_direction_marks[d], cut_ratio(r1), cut_ratio(r2), quotient,
                               quotient < zone_ratio_agreement ? "NG" : "OK"));
}

void zone_block(const zone_ratios (&zones)[2], int analysis_case, const std::vector<int>& storeys) {
    break_when_full();
    print_loading_case_heading(analysis_case, 0);
    seismic_line(" ┌─┬─┬───────────┬─────┬──────┐");
    seismic_line(" │  │方│     ΣeQi / ΣPi     │          │            │");
    seismic_line(" │階│  ├─────┬─────┤  小 / 大 │判定 (≧3/4)│");
    seismic_line(" │  │向│ ゾーン１ │ ゾーン２ │          │            │");
    for (int storey : storeys) {
        seismic_line(" ├─┼─┼─────┼─────┼─────┼──────┤");
        zone_line(zones, analysis_case, storey, 0);
        seismic_line(platform::format_text(" │%2s├─┼─────┼─────┼─────┼──────┤",
                                   report_storey_label(storey).c_str()));
        zone_line(zones, analysis_case, storey, 1);
    }
    seismic_line(" └─┴─┴─────┴─────┴─────┴──────┘");
}

}  // namespace

int print_seismic_force_table(int with_heading) {
    if (with_heading != 0) {
        put_heading_line("2.3.1   地震力の算定                Ｃi下の()内の数値は各階のＣ'i", seismic_contents_index);
    }
    for (int c = report_case_first; c < report_case_end; ++c) seismic_block(c);
    if (vkcom.zone_info.zone_analysis_flag == 0) return 0;
    // With zone analysis, zone 1 printed with a heading gets only a note that the comparison
    // follows in zone 2. Zone 2, or zone 1 without a heading, prints the comparison itself. Other
    // values of current_zone print neither.
    if (with_heading != 0 && current_zone == 1)
        seismic_line("２つのゾーンの地震力に対する検定比の値が同程度であるかの確認は、ゾーン２に出力");
    else if (current_zone == 1 || current_zone == 2)
        print_zone_seismic_comparison();
    return 0;
}

int print_brace_stress_increase_table() {
    break_when_full();
    seismic_line("ルート２　筋かいの負担水平力による応力割り増し");
    seismic_line("※　上で求めた地震力は以下で算出した割り増し率で、割り増しをおこなっている");
    seismic_line(" ┌───┬───────┬───────┬──────┬──────┐");
    seismic_line(" │階    │筋交い耐力(kN)│    ΣPi(kN)  │筋交い耐力比│割り増し係数│");
    const std::vector<int> storeys = load_storey_range();
    for (size_t i = 0; i < storeys.size(); ++i) {
        seismic_line(i == 0 ? " ├─┬─┼───────┼───────┼──────┼──────┤"
                    : " ├─┼─┼───────┼───────┼──────┼──────┤");
        brace_line(storeys[i], 0);
        seismic_line(platform::format_text(" │%2s├─┼───────┼───────┼──────┼──────┤",
                                   report_storey_label(storeys[i]).c_str()));
        brace_line(storeys[i], 1);
    }
    seismic_line(" └─┴─┴───────┴───────┴──────┴──────┘");
    return 0;
}

int print_zone_seismic_comparison() {
    const int remembered = current_zone;
    // The braces evaluate left to right, so zone 1 is finished and copied before zone 2 is
    // selected.
    const zone_ratios zones[2] = {recalculated_zone(1), recalculated_zone(2)};
    select_zone(remembered);
    // Selecting the zone alone is not relied on; the recalculation brings back its results,
    // because later output reads them from vkcom.
    recalc_for_output();
    break_when_full();
    seismic_line("");
    seismic_line("２つのゾーンの地震力に対する検定比の値が同程度であるかの確認");
    const std::vector<int> storeys = compared_storeys(zones[0], zones[1]);
    // The heading in zone_block still selects each case, but the figures come from the copies,
    // indexed by the case number.
    for (int c = report_case_first; c < report_case_end; ++c) zone_block(zones, c, storeys);
    return 0;
}

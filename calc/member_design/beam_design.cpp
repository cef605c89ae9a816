/*
 * Finds the depths horizontal timber members need and checks members against a given section.
 * calc_beam_sections and verify_beams both drive check_storey_beams, which sets up a work record
 * per member start, runs design_beam_member on it and then either stores the sizing or fills a
 * check record. Both callers first set shared state: the calculation mode, the storey count and,
 * in sizing, the case number and the selected analysis case. Case 0 has to be sized before the
 * others, because a later case takes over as governing only when its short-term requirement
 * exceeds the one kept so far.
 */
#include "calc/member_design/beam_design.h"

#include "calc/member_design/beam_check_record.h"
#include "calc/member_design/beam_checks.h"
#include "calc/member_design/beam_setup.h"
#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr int sized_cases = 5;
constexpr double design_pi = 3.14159265359;
// Ends the deflection search in design_beam_member; a member that still deflects too far keeps the
// depth reached here.
constexpr double deepest_sized_depth = 1000.0;  // cm
// Takes over from span / 300 above a span of 600 cm: 900 cm would allow 3 cm and is held to 2 cm.
constexpr double deflection_cap = 2.0;          // cm

int member_storeys() { return std::min(calc_storey_count(), storey_slot_count); }

// Every live record of the storey's three member tables.
template <typename Visit>
void for_each_storey_member(int storey, Visit&& visit) {
    auto walk = [&](auto* table, int count) {
        if (table == nullptr) return;
        // The stored count is held to members_per_storey, so a larger count does not extend the
        // walk.
        for (int k = 0; k < std::min(count, members_per_storey); ++k)
            if (is_live(table[k])) visit(table[k]);
    };
    walk(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey]);
    walk(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey]);
    walk(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey]);
}

bool sizing_grade_has_stresses() {
    // Grades count from 1 and the table rows from 0, so the range test has to come before the row
    // is read. One entry below 0.0001 among the three tested makes the grade unusable for sizing.
    const int grade = vkcom.design_timber_grade;
    if (grade < 1 || grade > 16) return false;
    const float* row = vkcom.wood_stresses.wood_stress_table[grade - 1];
    return row[2] >= 0.0001f && row[3] >= 0.0001f && row[5] >= 0.0001f;
}

// The depth a section modulus and a shear area need for the member's kind and width.
double depth_for(const beam_work_record& work, double z, double area) {
    // Solves Z = pi d^3 / 32 and A = pi d^2 / 4 for the diameter and takes the larger: Z = 100 and
    // A = 50 give 10.06 and 7.98, so 10.06.
    if (work.kind == beam_log) return std::max(std::cbrt(32 * z / design_pi), std::sqrt(4 * area / design_pi));
    // Both formulas below divide by the width; the 0 returned here passes through sized_depth_of
    // as "no depth".
    if (work.width <= 0.00001) return 0;
    // From Z = b d^2 / 6 and A = b d: width 12, Z = 800 and A = 150 give 20 and 12.5, so bending
    // decides with 20.
    return std::max(std::sqrt(6 * z / work.width), area / work.width);
}

// The long-term and the short-term allowable with the ratio between them for one kind of
// stress: with snow considered and a seismic or wind combination governing, the short-term
// allowable without the snow factor and the plain ratio.
struct governing_allowables {
    double long_term, short_term, ratio;
};
governing_allowables allowables_of(const beam_work_record& work, double long_term,
                                   double short_term, double unfactored, int combination) {
    // Combination 1 keeps the given pair of allowables whatever the snow mode. Their own ratio is
    // used unless the long-term value is near 0, where the division would fail and
    // short_long_ratio stands in.
    if (work.snow_mode != 1 || combination == 1)
        return {long_term, short_term,
                long_term <= 0.00001 ? short_long_ratio : short_term / long_term};
    return {long_term, unfactored, short_long_ratio};
}

// The deflection numerator of one item (deflection x modulus x I).
double deflection_numerator(const beam_work_record& work, const beam_load_item& item) {
    if (item.tag == two_way_floor_tag) return item.deflection_numerator;
    const double load =
        vkcom.deflection_uses_seismic_live_load != 0 ? item.load_deflection : item.load;
    const double span = work.span;
    if (item.tag == uniform_load_tag) return 5 * load * span * span * span * span / 384;
    // Tags other than the two above take the formula of a point load at mid-span, P L^3 / 48.
    return load * span * span * span / 48;
}

double long_term_modulus(const beam_work_record& work) {
    if (work.increase_flag == 0) return work.e0;
    // Half the modulus doubles the long-term share of the deflection; snow_state 2 keeps the full
    // modulus.
    return work.snow_state == 2 ? work.e : work.e * 0.5;
}

// The member's record and the analysis case's selection around the bearing-wall table of
// case 0.
template <typename Visit>
void in_case_zero_table(const beam_work_record& work, Visit&& visit) {
    // The caller's case is selected again after the visit; otherwise the remaining members of the
    // storey would be sized with case 0 selected.
    const int analysis_case = get_analysis_case();
    if (analysis_case != 0) select_analysis_case(0);
    visit_beam_member(work.storey, work.kind, work.member_no, visit);
    if (analysis_case != 0) select_analysis_case(analysis_case);
}

float to_float(double value) { return static_cast<float>(value); }

void keep_section(const beam_work_record& work, int16_t& grade, float& span, float& width) {
    grade = static_cast<int16_t>(work.grade);
    // Centimetres become metres here (455 is kept as 4.55), while width and depth stay in
    // centimetres.
    span = to_float(work.span * 0.01);
    width = to_float(work.width);
}

bool short_requirement_grows(const beam_work_record& work, float kept) {
    // The kept depth has been through float, so an equal one may read back slightly smaller. The
    // margin lets the earlier case win such ties and is far below the 0.1 cm step of the depths.
    return work.depth_short > kept + 0.00001;
}

void store_wall_sizing(const beam_work_record& work) {
    const int c = beam_sizing_case;
    visit_beam_member(work.storey, work.kind, work.member_no, [&](auto& member) {
        if (c == 0)
            keep_section(work, member.design.sized_grade, member.sized_span, member.sized_width);
        else if (!short_requirement_grows(work, member.short_required_depth))
            return;
        member.sized_depth = to_float(work.depth);
        member.short_required_depth = to_float(work.depth_short);
        member.design.governing_case = static_cast<int16_t>(c);
    });
}

void store_beam_sizing(const beam_work_record& work) {
    const int c = beam_sizing_case;
    visit_beam_member(work.storey, work.kind, work.member_no, [&](auto& member) {
        // Case 0 writes without comparing. That starts the comparison afresh, since
        // clear_sizing_results leaves short_required_depth from an earlier run in place.
        if (c == 0) {
            keep_section(work, member.design.sized_grade, member.sized_span, member.sized_width);
            member.sized_depth = to_float(work.depth);
        } else if (!short_requirement_grows(work, member.short_required_depth)) {
            return;
        } else {
            member.sized_depth = to_float(work.depth);
        }
        member.short_required_depth = to_float(work.depth_short);
        member.design.governing_case = static_cast<int16_t>(c);
    });
}

// A bearing wall is sized in each case's own table; the governing case and its depth go
// into the table of case 0.
void store_bearing_wall_sizing(const beam_work_record& work) {
    const int c = beam_sizing_case;
    visit_beam_member(work.storey, work.kind, work.member_no, [&](auto& member) {
        keep_section(work, member.design.sized_grade, member.sized_span, member.sized_width);
        member.sized_depth = to_float(work.depth);
    });
    in_case_zero_table(work, [&](auto& member) {
        // In case 0 the visit above has already stored the section in this same record, so only
        // the governing case and the short-term depth remain to be set.
        if (c == 0) {
            member.design.governing_case = 0;
            member.short_required_depth = to_float(work.depth_short);
        } else if (short_requirement_grows(work, member.short_required_depth)) {
            member.short_required_depth = to_float(work.depth_short);
            member.sized_depth = to_float(work.depth);
            member.design.governing_case = static_cast<int16_t>(c);
        }
    });
}

// Where the records of a verification go: the check results or the group step's scratch.
std::vector<beam_check_record>& verification_records(int mode) {
    return mode == beam_verification ? result_lists.beam_check_results
                                     : result_lists.beam_check_scratch;
}

void drop_check_results() {
    result_lists.beam_check_results = {};
    vkcom.beam_check_count = 0;
}

}  // namespace

bool beam_storey_is_timber(int storey) {
    return storey != 0 || vkcom.building_shape.structure_kind < 2;
}

int count_member_starts(int storey) {
    if (!beam_storey_is_timber(storey)) return 0;
    int count = 0;
    // Walks the same starts as check_storey_beams, so the count is an upper bound for its records:
    // a member whose setup fails is counted here but takes no record.
    for_each_member_start(storey, [&](int, int, int, const node_record&) { ++count; });
    return count;
}

void report_beam_sizing_input_error(int code) {
    if (code == 1) {
        append_warning_message("入力エラー  断面算定データの梁幅が０なので、算定から除外。");
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, "入力エラー  断面算定データの梁材種[ %d ]の許容応力度を入力して下さい。",
                  vkcom.design_timber_grade);
    append_warning_message(text);
}

void clear_sizing_results() {
    // Clears the tables vkcom holds at the time of the call, which is why calc_beam_sections
    // selects each case before calling.
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for_each_storey_member(storey, [](auto& member) {
            member.design.sized_grade = 0;
            member.sized_span = member.sized_width = member.sized_depth = 0;
        });
}

void clear_beam_check_numbers() {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for_each_storey_member(storey,
                               [](auto& member) { member.design.section_check_number = 0; });
}

int calc_beam_sections() {
    // The old sizes go before the settings are tested, so a return of -1 leaves zero sizes and not
    // those of an earlier run.
    for (int analysis_case = 0; analysis_case < sized_cases; ++analysis_case) {
        select_analysis_case(analysis_case);
        clear_sizing_results();
    }
    // Both settings are tested before returning, so one run can report both errors.
    bool unusable = false;
    if (vkcom.design_beam_width < 0.0001f) {
        report_beam_sizing_input_error(1);
        unusable = true;
    }
    if (!sizing_grade_has_stresses()) {
        report_beam_sizing_input_error(2);
        unusable = true;
    }
    if (unusable) return -1;
    // The loop variable is the shared case number the store functions read, so it has to stay in
    // step with the case selected below.
    for (beam_sizing_case = 0; beam_sizing_case < sized_cases; ++beam_sizing_case) {
        select_analysis_case(beam_sizing_case);
        beam_calc_mode = beam_sizing;
        beam_calc_storey_count = calc_storey_count();
        int counter = 0;
        for (int storey = 0; storey < member_storeys(); ++storey)
            check_storey_beams(storey, counter, nullptr);
    }
    // The loop leaves the shared number at 5; this puts it back to 4, the case still selected.
    beam_sizing_case = sized_cases - 1;
    return 0;
}

int verify_beams(int mode) {
    if (mode == beam_verification) clear_beam_check_numbers();
    int count = 0;
    // All storeys are counted even when one is verified, so the list has room for whichever storey
    // is asked for.
    for (int storey = 0; storey < member_storeys(); ++storey) count += count_member_starts(storey);
    if (count == 0) {
        if (mode == beam_verification) drop_check_results();
        return -1;
    }
    std::vector<beam_check_record>& records = verification_records(mode);
    records = {};
    // Zeroed before the allocation, so that running out of memory leaves an empty list with a
    // count of 0.
    if (mode == beam_verification) vkcom.beam_check_count = 0;
    try {
        records.assign(static_cast<size_t>(count), beam_check_record{});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Mode 32 is split into group mode 3 and storey 2; the storey has one decimal digit, so it
    // must be below 10.
    beam_calc_mode = mode >= 20 ? mode / 10 : mode;
    const int only_storey = mode >= 20 ? mode % 10 : -1;
    beam_calc_storey_count = calc_storey_count();
    int counter = 0;
    for (int storey = 0; storey < member_storeys(); ++storey)
        if (beam_calc_mode < beam_group_mode_without_groups || storey == only_storey)
            check_storey_beams(storey, counter, &records);
    if (mode == beam_verification) vkcom.beam_check_count = counter;
    return mode < 20 ? 0 : counter;
}

int check_storey_beams(int storey, int& counter, std::vector<beam_check_record>* records) {
    if (!beam_storey_is_timber(storey)) return 0;
    for_each_member_start(storey, [&](int x, int y, int d, const node_record&) {
        beam_work_record work;
        // A failed setup still releases the arrays and does not advance the counter, which keeps
        // the records without gaps.
        if (set_up_beam_member(x, y, storey, d, work) != 0) {
            free_beam_work_arrays(work);
            return;
        }
        design_beam_member(work);
        if (!beam_verifying())
            store_beam_sizing_result(work);
        else if (records != nullptr && counter < static_cast<int>(records->size()))
            fill_beam_check_record(work, (*records)[static_cast<size_t>(counter)], counter);
        free_beam_work_arrays(work);
        ++counter;
    });
    return 0;
}

int design_beam_member(beam_work_record& work) {
    check_beam_member(work);
    if (beam_verifying()) return 0;
    required_depth_by_strength(work);
    // The numerators do not depend on the depth, so they are summed once and the search below only
    // recomputes I.
    const beam_deflection_sums sums = sum_deflection_numerators(work);
    double x = work.depth;
    // Starts from the strength depth and can only raise it, by 0.1 cm a step. A strength depth of
    // 0 gives I = 0, which counts as no excess, so it stays 0. depth_short is not touched by
    // deflection.
    while (x < deepest_sized_depth) {
        if (deflection_exceeds(work, sums, x) == 0) break;
        x += 0.1;
    }
    work.depth = x;
    return 0;
}

double sized_depth_of(double depth) {
    if (depth < 0.00001) return 0;
    // Adds a full step and then cuts to tenths: 23.47 becomes 23.57, then 235.7, cut to 235, which
    // gives 23.5.
    return std::trunc((depth + 0.1) * 10) * 0.1;
}

int required_depth_by_strength(beam_work_record& work) {
    const governing_allowables bending =
        allowables_of(work, work.fb0_long, work.fb0_short, work.short_unfactored[1],
                      work.bending_combination);
    const governing_allowables shear =
        allowables_of(work, work.fs0_long, work.fs0_short, work.short_unfactored[3],
                      work.shear_combination);
    // Scaling by the ratio of the allowables compares the two M / f values: with allowables 10 and
    // 20, moments of 100 and 170 give 170 <= 200, so the long-term one governs (10 against 8.5).
    const bool bending_long = work.m_max_short <= work.m_max_long * bending.ratio;
    const double mg = bending_long ? work.m_max_long : work.m_max_short;
    const double fg = bending_long ? bending.long_term : bending.short_term;
    const bool shear_long = work.q_max_short <= work.q_max_long * shear.ratio;
    const double qg = shear_long ? work.q_max_long : work.q_max_short;
    const double gg = shear_long ? shear.long_term : shear.short_term;
    // These stay 0 when an allowable is missing, and a 0 then asks for no depth.
    double zg = 0, zs = 0, ag = 0, as = 0;
    if (fg >= 0.0001) {
        // The factor 5/3 brings the bending stress M / Z to 0.6 of the allowable: M = 120000 and f
        // = 100 need Z = 2000 instead of 1200.
        zg = 5.0 / 3.0 * mg / fg;
        zs = bending.short_term >= 0.0001 ? 5.0 / 3.0 * work.m_max_short / bending.short_term : 0;
    }
    if (gg >= 0.0001) {
        ag = work.alpha * qg / gg;
        as = shear.short_term >= 0.0001 ? work.alpha * work.q_max_short / shear.short_term : 0;
    }
    work.depth = sized_depth_of(depth_for(work, zg, ag));
    // Computed from the short-term values even when the long-term ones govern, because the store
    // functions compare the cases by this depth.
    work.depth_short = sized_depth_of(depth_for(work, zs, as));
    return 0;
}

beam_deflection_sums sum_deflection_numerators(const beam_work_record& work) {
    beam_deflection_sums sums;
    sums.long_term_modulus = long_term_modulus(work);
    sums.other_modulus = work.e;
    for (const beam_load_item& item : work.items) {
        const double numerator = deflection_numerator(work, item);
        // Kept apart because the long-term share is divided by its own, possibly halved, modulus.
        if (item.load_case == long_term_case) sums.long_term += numerator;
        else sums.other += numerator;
    }
    return sums;
}

int deflection_exceeds(const beam_work_record& work, const beam_deflection_sums& sums,
                       double depth) {
    const double limit = std::min(work.span / 300, deflection_cap);
    const double i = work.kind == beam_log ? design_pi * std::pow(depth, 4) / 64
                                           : work.width * depth * depth * depth / 12;
    // Without a section there is nothing to divide by; reporting no excess ends the depth search
    // at once.
    if (i < 0.00001) return 0;
    double deflection = 0;
    // A modulus near 0 drops its share of the deflection instead of dividing by it.
    if (sums.long_term_modulus >= 0.00001)
        deflection += sums.long_term / (sums.long_term_modulus * i);
    if (sums.other_modulus >= 0.00001) deflection += sums.other / (sums.other_modulus * i);
    return deflection > limit ? -1 : 0;
}

int store_beam_sizing_result(const beam_work_record& work) {
    if (work.kind == beam_on_bearing_wall) store_bearing_wall_sizing(work);
    else if (work.kind == beam_on_wall) store_wall_sizing(work);
    else store_beam_sizing(work);
    return 0;
}

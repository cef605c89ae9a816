/*
 * Copies the finished calculation of one beam from its double-precision work record into the float
 * and small-integer check record. fill_beam_check_record drives the helpers in a fixed order:
 * numbering, the usability test, section, loads, load groups and results, then the judgement, the
 * codes and the snow values. The order matters because judge_beam_member receives the work record
 * between the copies, and fill_snow replaces stresses that fill_section wrote. The helpers write
 * only the entries they have data for, so the others keep what the caller's record held.
 */
#include "calc/member_design/beam_check_record.h"

#include "calc/member_design/beam_checks.h"
#include "calc/member_design/beam_member.h"
#include "calc/member_design/beam_setup.h"
#include "model/case_zone_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Check positions and load groups the record has room for.
constexpr int kept_positions = 10;
// Work data beyond these limits is left out of the record, which keeps the indexes into its tables
// within 0-9.
constexpr int kept_groups = 10;
// Stands in for the span ratio of a beam with practically no deflection.
constexpr float no_deflection_span_ratio = 999999.9f;

float to_float(double value) { return static_cast<float>(value); }

// The member's record number; a bearing wall keeps it in the table of the current analysis
// case and in that of case 0.
void give_check_number(const beam_work_record& work, int number) {
    // The lambda is generic because the visitor may hand it different member types, which need
    // only share the design field.
    auto write = [&](auto& member) {
        member.design.section_check_number = static_cast<int16_t>(number);
    };
    visit_beam_member(work.storey, work.kind, work.member_no, write);
    // The current case is remembered because the second write has to select case 0. Without
    // switching back at the end, later code would go on working in the wrong case. In case 0 the
    // first write is already enough.
    const int analysis_case = get_analysis_case();
    if (work.kind != beam_on_bearing_wall || analysis_case == 0) return;
    select_analysis_case(0);
    visit_beam_member(work.storey, work.kind, work.member_no, write);
    select_analysis_case(analysis_case);
}

void fill_section(const beam_work_record& work, beam_check_record& record) {
    record.width() = to_float(work.width);
    record.depth() = to_float(work.depth);
    record.span() = to_float(work.span);
    record.i() = to_float(work.i);
    record.z() = to_float(work.z);
    record.ae() = to_float(work.ae);
    // Stresses and the modulus are scaled by 0.01 on the way into the record, so 1430 becomes
    // 14.3. For a member carrying snow these stresses are provisional, since fill_snow may
    // overwrite them.
    record.fb(0) = to_float(work.fb_long * 0.01);
    record.fb(1) = to_float(work.fb_short * 0.01);
    record.fs(0) = to_float(work.fs_long * 0.01);
    record.fs(1) = to_float(work.fs_short * 0.01);
    record.young_modulus() = to_float(work.e * 0.01);
    record.alpha() = to_float(work.alpha);
    record.notch_height() = to_float(work.notch_height);
    record.z_reduction() = to_float(work.z_reduction);
    record.ae_reduction() = to_float(work.ae_reduction);
}

void fill_loads(const beam_work_record& work, beam_check_record& record) {
    record.w_added() = to_float(work.w_added);
    // Index 0 of w, floor_q1, floor_q2, floor_b1 and floor_b2 goes to the long fields and index 1
    // to the snow fields. The snow block lists them in another order, so match them by name when
    // editing.
    record.w_long() = to_float(work.w[0]);
    record.floor_q1_long() = to_float(work.floor_q1[0]);
    record.floor_q2_long() = to_float(work.floor_q2[0]);
    record.floor_b1() = to_float(work.floor_b1[0]);
    record.floor_b2() = to_float(work.floor_b2[0]);
    record.wall_q_upper() = to_float(work.wall_q_upper);
    record.wall_q_lower() = to_float(work.wall_q_lower);
    record.wall_h_upper() = to_float(work.wall_h_upper);
    record.wall_h_lower() = to_float(work.wall_h_lower);
    record.i_factor() = to_float(work.i_factor);
    record.w_snow() = to_float(work.w[1]);
    record.floor_q2_snow() = to_float(work.floor_q2[1]);
    record.floor_q1_snow() = to_float(work.floor_q1[1]);
    record.floor_b2_snow() = to_float(work.floor_b2[1]);
    record.floor_b1_snow() = to_float(work.floor_b1[1]);
    record.p_added() = to_float(work.p_added);
}

// The items in order, a new group where the tag changes; the loads of an eleventh or later
// group are kept only in the member's totals.
void fill_load_groups(const beam_work_record& work, beam_check_record& record) {
    int group = 0;
    // Only neighbouring items are compared: tags 5, 5, 7, 5 fill groups 0, 0, 1 and 2. The loop
    // ends as soon as the group number reaches the limit.
    for (size_t k = 0; k < work.items.size() && group < kept_groups; ++k) {
        const beam_load_item& item = work.items[k];
        point_load_block& block = record.load_group(group);
        const int c = item.load_case;
        // Only the low byte of the tag is kept. A tag of 200 is stored as -56 and reads back as
        // 200 through uint8_t.
        block.tag() = static_cast<int8_t>(static_cast<uint8_t>(item.tag & 0xff));
        // Items of one group share the block, so its validity and position are those of the last
        // item, while loads and moments are kept apart by load case.
        block.valid() = static_cast<int8_t>(item.valid);
        block.position() = to_float(item.position);
        // An item with a load case outside the table still sets the block's tag, validity and
        // position, but no values.
        if (c >= 0 && c < member_load_cases) {
            block.load(c) = to_float(item.load);
            block.moment(c) = to_float(item.moment * 0.001);
            block.shear_left(c) = to_float(item.shear_left);
            block.shear_right(c) = to_float(item.shear_right);
            block.deflection(c) = to_float(item.deflection);
            const size_t kept = std::min<size_t>(item.check_m.size(), kept_positions);
            for (size_t j = 0; j < kept; ++j)
                block.m_table(static_cast<int>(j), c) = to_float(item.check_m[j] * 0.001);
        }
        // The group advances only if another item follows with a different tag.
        if (k + 1 < work.items.size() && work.items[k + 1].tag != item.tag) ++group;
    }
}

void fill_results(const beam_work_record& work, beam_check_record& record) {
    const int positions = std::min(beam_check_positions(work), kept_positions);
    for (int c = 0; c < member_load_cases; ++c) {
        const std::vector<double>& moments = work.m_case[c];
        // The moment list of a case may be shorter than the number of positions, so both bounds
        // are tested. Moments are scaled by 0.001: 2500000 becomes 2500.
        for (int j = 0; j < positions && j < static_cast<int>(moments.size()); ++j)
            record.m_table(j, c) = to_float(moments[static_cast<size_t>(j)] * 0.001);
        record.q_left(c) = to_float(work.q_left[c]);
        record.q_right(c) = to_float(work.q_right[c]);
        record.delta(c) = to_float(work.delta[c]);
    }
    record.m_max(0) = to_float(work.m_max_long * 0.001);
    record.m_max(1) = to_float(work.m_max_short * 0.001);
    record.q_max(0) = to_float(work.q_max_long);
    record.q_max(1) = to_float(work.q_max_short);
    const double deflections[2] = {work.delta_long, work.delta_short};
    const double span_ratios[2] = {work.span_ratio_long, work.span_ratio_short};
    for (int term = 0; term < 2; ++term) {
        record.delta_max(term) = to_float(deflections[term]);
        // The size of the deflection is tested, so an upward one counts as well. At 0.00001 or
        // less the fixed large ratio replaces the calculated one.
        record.span_ratio(term) = std::fabs(deflections[term]) <= 0.00001
                                      ? no_deflection_span_ratio
                                      : to_float(span_ratios[term]);
    }
    record.ratio_bending(0) = to_float(work.ratio_bending[0]);
    record.ratio_bending(1) = to_float(work.ratio_bending[1]);
    record.ratio_shear(0) = to_float(work.ratio_shear[0]);
    record.ratio_shear(1) = to_float(work.ratio_shear[1]);
}

void fill_codes(const beam_work_record& work, beam_check_record& record, int section_number) {
    // Codes are narrowed to 16 bits, so their values must fit that range.
    auto code = [](int value) { return static_cast<int16_t>(value); };
    record.grade() = code(work.grade);
    record.notch_kind() = code(work.notch_kind);
    record.kind() = code(work.kind);
    record.m_position() = code(work.m_position);
    record.bending_code() = code(work.governing_codes[0]);
    record.shear_code() = code(work.governing_codes[1]);
    record.deflection_code() = code(work.governing_codes[2]);
    record.section_number() = code(section_number);
    record.position_count() = code(work.position_count);
    record.x() = code(work.x);
    record.y() = code(work.y);
    record.storey() = code(work.storey);
    record.direction() = code(work.direction);
    record.snow_mode() = static_cast<int8_t>(work.snow_mode);
    record.flags() = static_cast<int8_t>(work.increase_flag != 0 ? 1 : 0);
    record.snow_state() = code(work.snow_state);
    record.bending_combination() = code(work.bending_combination);
    record.shear_combination() = code(work.shear_combination);
    record.spec_used() = code(work.spec_used);
}

// The snow shares, and for a member carrying snow the factors kept apart from the stresses.
void fill_snow(const beam_work_record& work, beam_check_record& record) {
    // Without a snow mode the shares in the record are left untouched.
    if (work.snow_mode > 0)
        for (int k = 0; k < 4; ++k) record.snow_share(k) = to_float(work.snow_share[k]);
    // Members without snow keep the stresses from fill_section.
    if (work.snow_state <= 0) return;
    const double factors[2] = {work.snow_factor_long, work.snow_factor_short};
    const double bending[2] = {work.fb_long, work.fb_short}, shear[2] = {work.fs_long, work.fs_short};
    for (int term = 0; term < 2; ++term) {
        record.snow_factor(term) = to_float(factors[term]);
        // The factor is recorded even when it is zero or negative, but the division is skipped and
        // the stress from fill_section stays.
        if (factors[term] <= 0) continue;
        // Takes the snow factor back out of the stress: 1430 with a factor of 1.3 is stored as
        // 11.0, beside the factor itself.
        record.fb(term) = to_float(bending[term] * 0.01 / factors[term]);
        record.fs(term) = to_float(shear[term] * 0.01 / factors[term]);
    }
}

}  // namespace

int fill_beam_check_record(beam_work_record& work, beam_check_record& record, int index) {
    // The number is given before the usability test, so an unusable member is numbered too.
    // Records are indexed from 0 and numbered from 1.
    if (beam_calc_mode == beam_verification) give_check_number(work, index + 1);
    // Returning here leaves the record untouched.
    if (work.setup_code != beam_usable) return -1;
    int section_number = 0;
    visit_beam_member(work.storey, work.kind, work.member_no,
                      [&](auto& member) { section_number = member.design.section_number; });
    // A missing or near-zero factor becomes 1. This changes the work record itself, and must come
    // before fill_loads copies the factor and the judgement receives the record.
    if (work.i_factor < 0.0001) work.i_factor = 1.0;
    fill_section(work, record);
    fill_loads(work, record);
    fill_load_groups(work, record);
    fill_results(work, record);
    // Whatever the judgement changes in the work record reaches the codes and snow values below,
    // but not the fields copied above.
    judge_beam_member(work);
    fill_codes(work, record, section_number);
    fill_snow(work, record);
    return 0;
}

// The array references fix the sizes at compile time, so an array of another length does not
// compile.
void combine_section_values(const float (&cases)[member_load_cases], float (&combined)[10],
                            const float (&shares)[4], int snow_mode) {
    combine_load_cases(cases, combined, shares, snow_mode);
}

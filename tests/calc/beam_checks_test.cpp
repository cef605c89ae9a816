// The checks of one horizontal member and its kept result, on beam V1: X1-X2 on Y1 of the
// top storey of B2 without floors, 10.5 x 24 cm of grade 1, span 364 cm, carrying a line
// load of 2000 N/m (20 N/cm), verified with every storey.
#include "calc/member_design/beam_check_record.h"
#include "calc/member_design/beam_checks.h"
#include "calc/member_design/beam_design.h"

#include "calc/wall_quantity/walls_on_beams.h"
#include "model/section_check_sections.h"
#include "tests/calc/beam_model.h"
#include "tests/model/section_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// The label that precedes each message about V1. Whole lines are compared, so its full-width and
// padding spaces must stay exactly as they are.
const std::string roof_beam_v1 = "小屋梁　    Y1通り　    X1-    X2  ";

// Shares the set-up of V1 among the tests. The usual order is start_v1, then specify_v1 or changes
// to the global settings, then check_v1, because check_v1 builds the work record from the model as
// it stands at that moment.
class BeamChecks : public BeamModelTest {
protected:
    static constexpr int top = 1;

    // V1 with a line load of w N/m (the snow addition in N/m too).
    static void start_v1(float w = 2000, float snow = 0) {
        start_b2(top);
        for (int j = 1; j <= 2; ++j) vkcom.s_h[top][j][1].dt = 0;
        // Entry 0 of the list is line load number 1, which the beam refers to below; number 0
        // means that it carries none.
        line_load_record& line_load = vkcom.wall_floor_spec_tables.line_load_list[0];
        line_load = line_load_record{};
        line_load.floats[0] = w;
        line_load.floats[2] = snow;
        finish();
        beam_record& beam = beam_on_y(1, top);
        beam.line_load_no() = 1;
        beam.design.report_flag = 1;
        beam.design_width = 10.5f;
        beam.design_depth = 24;
        beam.design.sized_grade = 1;
        beam_calc_mode = beam_verification;
    }

    // V1S: V1 with a beam setting of its section and grade carrying the same load as an
    // added load instead of the line load.
    static beam_spec_record& specify_v1() {
        // The line load is taken off so that the same 2000 N/m, now given as the setting's added
        // load, is not counted twice.
        beam_on_y(1, top).line_load_no() = 0;
        // Appends the setting behind those already counted and raises the count in the same step.
        // The returned reference lets a test alter the setting before check_v1.
        beam_spec_record& setting = beam_spec_table[vkcom.hcnt[beam_spec_kind][0]++];
        setting = beam_spec_record{};
        setting.storey = top + 1;
        setting.kind_code = 1;
        setting.start_x = setting.start_y = setting.end_y = 1;
        setting.end_x = 2;
        setting.spec_width = 10.5f;
        setting.spec_depth = 24;
        setting.spec_grade = 1;
        setting.added_w = 2000;
        return setting;
    }

    static horizontal_joint_spec& beam_end_joint(int number, float shear, float tension) {
        // Joint numbers start at 1, so number 1 is kept at index 0. The entry is cleared first, so
        // capacities of an earlier case do not remain.
        horizontal_joint_spec& joint = vkcom.spec_tables.horizontal_joint_specs[1][number - 1];
        joint = horizontal_joint_spec{};
        joint.shear_capacity = shear;
        joint.tensile_capacity = tension;
        return joint;
    }

    // V1 set up, checked and kept as record 0.
    static beam_work_record check_v1(beam_check_record& record) {
        // The order matters: set_up gathers loads and section, the check adds stresses, ratios and
        // deflections to the same work record, and the kept record is filled from the finished
        // result.
        beam_work_record work = set_up(1, 1, top, 0);
        check_beam_member(work);
        // Clearing the record first makes words that are not filled read as zero, whatever the
        // caller passed in. The result is tested with EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        record = beam_check_record{};
        EXPECT_EQ(fill_beam_check_record(work, record, 0), 0);
        return work;
    }
    static beam_work_record check_v1() {
        beam_check_record record;
        return check_v1(record);
    }

    // Tests compare this whole list in order, so an extra, missing or left-over message fails them
    // just as a wrong text does.
    static std::vector<std::string> warnings() { return Keisan->RichEdit2.lines(); }
};

// The tolerance is absolute below 1 and relative above it: 0.000001 for a ratio of 0.18, but about
// 0.00067 for a span ratio of 674.
void expect_ratio(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << what;
}

// The expected values follow from a simple beam in N and cm: I = 10.5 x 24^3 / 12 = 12096, Z = I /
// 12 = 1008, M = 20 x 364^2 / 8 = 331240 and Q = 20 x 364 / 2 = 3640.
TEST_F(BeamChecks, BeamV1IsCheckedAndKept) {
    start_v1();
    beam_check_record record;
    const beam_work_record work = check_v1(record);
    expect_load(work.i, 12096, "I");
    expect_load(work.z, 1008, "Z");
    expect_load(work.ae, 252, "Ae");
    double moments[member_load_cases], combined[beam_load_combinations];
    for (int c = 0; c < member_load_cases; ++c) moments[c] = work.m_case[c][0];
    combine_cases(moments, combined, work.snow_share, work.snow_mode);
    // Combination 1 is the snow combination. Without snow it is left at zero, while the others
    // carry the same long-term moment.
    for (int i = 0; i < beam_load_combinations; ++i)
        expect_load(combined[i], i == 1 ? 0 : 331240, "midspan combination");
    // Bending is 331240 / 1008 = 328.6 N/cm2, against 1000 long-term and 1818 short-term. Shear is
    // 1.5 x 3640 / 252 = 21.67 N/cm2, against 70 and 127.26.
    expect_ratio(work.ratio_bending[0], 0.328611, "long bending");
    expect_ratio(work.ratio_bending[1], 0.180754, "short bending");
    expect_ratio(work.ratio_shear[0], 0.309524, "long shear");
    expect_ratio(work.ratio_shear[1], 0.170255, "short shear");
    // The raw value is 5wL^4 / 384EI. The long-term deflection is twice that, so its span ratio is
    // 364 / 1.079853 = 337, half the short-term one.
    expect_ratio(work.delta[0], 0.539926, "raw deflection");
    expect_ratio(work.delta_long, 1.079853, "long deflection");
    expect_ratio(work.span_ratio_long, 337.083, "long span ratio");
    expect_ratio(work.delta_short, 0.539926, "short deflection");
    expect_ratio(work.span_ratio_short, 674.166, "short span ratio");
    EXPECT_EQ(work.governing_codes[0], 20);
    EXPECT_EQ(work.governing_codes[1], 2);
    EXPECT_EQ(work.governing_codes[2], 2);
    EXPECT_EQ(work.bending_combination, 2);
    EXPECT_EQ(work.shear_combination, 2);
    // Position 0 is midspan. V1 has no point loads, so there are no further check positions.
    EXPECT_EQ(work.m_position, 0);
    EXPECT_EQ(work.position_count, 0);

    // The record uses other units than the work record: stresses and modulus are in N/mm2, so 1000
    // N/cm2 is kept as 10, and moments are divided by 1000, so 331240 is kept as 331.24. Shear
    // forces and lengths are unchanged.
    EXPECT_EQ(record.width(), 10.5f);
    EXPECT_EQ(record.depth(), 24.0f);
    EXPECT_EQ(record.span(), 364.0f);
    EXPECT_EQ(record.fb(0), 10.0f);
    EXPECT_EQ(record.fb(1), 18.18f);
    EXPECT_EQ(record.fs(0), 0.7f);
    EXPECT_EQ(record.fs(1), 1.2726f);
    EXPECT_EQ(record.young_modulus(), 7000.0f);
    EXPECT_EQ(record.w_added(), 20.0f);
    EXPECT_EQ(record.w_long(), 0.0f);
    EXPECT_EQ(record.i_factor(), 1.0f);
    EXPECT_EQ(record.m_table(0, 0), 331.24f);
    EXPECT_EQ(record.q_left(0), 3640.0f);
    EXPECT_EQ(record.q_right(0), 3640.0f);
    EXPECT_EQ(record.m_max(0), 331.24f);
    EXPECT_EQ(record.m_max(1), 331.24f);
    EXPECT_EQ(record.q_max(0), 3640.0f);
    EXPECT_EQ(record.q_max(1), 3640.0f);
    EXPECT_EQ(record.alpha(), 1.5f);
    EXPECT_EQ(record.kind(), 1);
    EXPECT_EQ(record.bending_code(), 20);
    EXPECT_EQ(record.span_ratio(0), static_cast<float>(work.span_ratio_long));
    // With no point load, the first group holds the line load itself, placed at midspan, 364 / 2 =
    // 182 cm. The next group stays invalid, which marks the end of the used ones.
    point_load_block& group = record.load_group(0);
    EXPECT_EQ(group.tag(), 0);
    EXPECT_EQ(group.valid(), 1);
    EXPECT_EQ(group.position(), 182.0f);
    EXPECT_EQ(group.load(0), 20.0f);
    EXPECT_EQ(group.moment(0), 331.24f);
    EXPECT_EQ(record.load_group(1).valid(), 0);
    // The record was filled as index 0, and the beam refers to it by index plus one.
    EXPECT_EQ(beam_on_y(1, top).design.section_check_number, 1);
    EXPECT_TRUE(warnings().empty());
}

// Float words compare to six significant digits, the file's precision; the other words
// exactly.
template <size_t floats>
void expect_float_words(const float (&read)[floats], const float (&kept)[floats],
                        const char* what) {
    // Rounding to six significant digits changes a value by at most 5 parts in a million. For a
    // kept zero the tolerance is zero too, so it must come back as exactly zero.
    for (size_t k = 0; k < floats; ++k)
        EXPECT_NEAR(read[k], kept[k], 5e-6 * std::fabs(kept[k])) << what << " " << k;
}

// Compares the record array by array instead of as one block of memory, because floats may lose
// digits in the file while codes and flags may not.
void expect_same_record(const beam_check_record& read, const beam_check_record& kept) {
    expect_float_words(read.beam_values, kept.beam_values, "value");
    for (int row = 0; row < 5; ++row)
        expect_float_words(read.beam_position_values[row], kept.beam_position_values[row],
                           "moment");
    expect_float_words(read.beam_section_values, kept.beam_section_values, "result");
    expect_float_words(read.beam_extra_values, kept.beam_extra_values, "factor");
    EXPECT_EQ(std::memcmp(read.beam_codes, kept.beam_codes, sizeof kept.beam_codes), 0);
    EXPECT_EQ(std::memcmp(read.beam_flags, kept.beam_flags, sizeof kept.beam_flags), 0);
    EXPECT_EQ(std::memcmp(read.beam_codes2, kept.beam_codes2, sizeof kept.beam_codes2), 0);
    for (int g = 0; g < 10; ++g) {
        const point_load_block &a = read.point_load_blocks[g], &b = kept.point_load_blocks[g];
        expect_float_words(a.load_values, b.load_values, "group load");
        expect_float_words(a.load_units, b.load_units, "group shear");
        expect_float_words(a.load_more, b.load_more, "group deflection");
        for (int row = 0; row < 5; ++row)
            expect_float_words(a.load_position_values[row], b.load_position_values[row],
                               "group moment");
        EXPECT_EQ(std::memcmp(a.load_flags, b.load_flags, sizeof b.load_flags), 0) << g;
    }
}

TEST_F(BeamChecks, TheKeptRecordOfV1SurvivesTheProjectFile) {
    start_v1();
    beam_check_record kept;
    check_v1(kept);
    // The list and its count are separate and both must be set, as the section is written from
    // this shared state.
    result_lists.beam_check_results = {kept};
    vkcom.beam_check_count = 1;
    const std::string bytes = section_bytes(gken_section);
    EXPECT_EQ(body_lines(bytes).size(), 1u + 92);  // the count, then the record

    // Both are emptied before reading, so that the compared record can come from the bytes alone.
    result_lists.beam_check_results.clear();
    vkcom.beam_check_count = 0;
    ASSERT_EQ(read_section_bytes(gken_section, bytes), 0);
    ASSERT_EQ(vkcom.beam_check_count, 1);
    expect_same_record(result_lists.beam_check_results[0], kept);
    // Writing the record again must give the same bytes: the digits lost in the first writing are
    // lost once, and later savings do not drift.
    EXPECT_EQ(section_bytes(gken_section), bytes);
}

// V1 of two spans of 1.82 m under the second storey, on columns at its ends, carries a
// bearing wall of multiplier 2.0 over its first span: the wall's stiffness reduction takes
// the depth and the modulus of V1's kept record.
TEST_F(BeamChecks, AWallStandingOnV1IsReducedByV1sRecord) {
    start_b2(0, {1.82, 1.82});
    bearing_wall(1, 1, 1, 2, 1, 2.0f);
    column(0, 1, 1);
    column(0, 3, 1);
    finish();
    beam_record& beam = beam_on_y(1);
    beam.design.report_flag = 1;
    beam.design_width = 10.5f;
    beam.design_depth = 24;
    beam.design.sized_grade = 1;
    beam_calc_mode = beam_verification;
    beam_work_record work = set_up(1, 1, 0, 0);
    check_beam_member(work);
    beam_check_record record{};
    ASSERT_EQ(fill_beam_check_record(work, record, 0), 0);
    // The record was filled as index 0, so it has to be the first entry of the list. List and
    // count must be in place before the walls are reduced, since the reduction looks up the beam
    // there.
    result_lists.beam_check_results = {record};
    vkcom.beam_check_count = 1;
    reduce_walls_on_beams();
    const bearing_wall_record& wall = vkcom.w_h[1][0];
    // The wall side works in mm and kN: the 24 cm depth becomes 240, and the modulus of 7000 N/mm2
    // becomes 7.0 kN/mm2.
    EXPECT_NEAR(wall.beam_depth, 240, 1e-3);
    EXPECT_NEAR(wall.beam_young, 7.0, 1e-5);
    EXPECT_NEAR(wall.beam_reduction, 0.56276, 1e-5);
}

// Depth is the full depth including the notch. Notch kind 1 is on the compression side and 2 on
// the tension side. An Ae reduction of 0 means that none is given.
struct section_case {
    const char* name;
    int kind, notch_kind;
    double notch, width, depth, ae_reduction;
    double i, z, ae;
    int result;
};

const section_case section_cases[] = {
    {"plain", beam_main, 0, 0, 10.5, 24, 0, 12096, 1008, 252, 0},
    {"tension-side notch", beam_main, 2, 6, 10.5, 21, 0, 8103.375, 236.25, 112.5,
     beam_deep_tension_notch},
    {"tension-side notch with Ae reduction", beam_main, 2, 6, 10.5, 21, 0.8, 8103.375, 236.25,
     176.4, 0},
    {"compression-side notch", beam_main, 1, 6, 10.5, 21, 0, 8103.375, 393.75, 157.5, 0},
    {"notched log", beam_log, 2, 6, 18, 0, 0, 5152.997, 572.555, 254.469, 0},
};

TEST_F(BeamChecks, NotchesWeakenTheSectionButNotALog) {
    for (const section_case& c : section_cases) {
        SCOPED_TRACE(c.name);
        beam_work_record work;
        double i = 0, z = 0;
        EXPECT_EQ(beam_section_properties(c.kind, c.notch_kind, c.notch, c.width, c.depth, work, i,
                                          z, 0, c.ae_reduction),
                  c.result);
        expect_ratio(i, c.i, "I");
        expect_ratio(z, c.z, "Z");
        expect_ratio(work.ae, c.ae, "Ae");
        EXPECT_EQ(work.i, i);
        EXPECT_EQ(work.z, z);
    }
}

// A notch of 6 cm exceeds a quarter of the 21 cm depth, 5.25 cm, which gives the warning. The
// check must still run to its end with the weakened section, so the calculation errors follow it
// in the list.
TEST_F(BeamChecks, ADeepTensionSideNotchIsAWarningAndTheCheckGoesOn) {
    start_v1();
    beam_spec_record& setting = specify_v1();
    setting.spec_depth = 21;
    setting.notch_kind = 2;
    setting.notch_height = 6;
    const beam_work_record work = check_v1();
    expect_load(work.ae, 112.5, "Ae");
    expect_load(work.z, 236.25, "Z");
    // The weakened section then fails in long-term bending (1402 N/cm2) and deflects
    // L/226 under the long-term load.
    const std::vector<std::string> expected = {
        "ワーニング　" + roof_beam_v1 + "の引張側の切り欠き高さが梁せいの１／４を越えた。",
        "計算エラー　" + roof_beam_v1 + "の横架材の長期曲げ耐力が不足しています。",
        "計算エラー　" + roof_beam_v1 + "の横架材のたわみが大きすぎます。"};
    EXPECT_EQ(warnings(), expected);
}

// Loads are in N/m. In each pair of ratios the first is long-term and the second short-term.
struct variant_case {
    const char* name;
    float w, snow;
    int snow_flag, heavy_snow, increase;
    double bending[2], shear[2], delta_long;
};

// Snow of 1000 N/m raises the short-term load from 20 to 30 N/cm against an allowable multiplied
// by 0.8: 0.180754 x 1.5 / 0.8 = 0.338914. In heavy snow the long-term allowable is multiplied by
// 1.3, which lowers the long-term ratios. The increase factor there leaves the long-term
// deflection at its raw value of 0.539926 instead of doubling it.
const variant_case variant_cases[] = {
    {"four times the load", 8000, 0, 0, 0, 0, {1.314444, 0.723017}, {1.238095, 0.681020},
     4.319410},
    {"snow with the full short-term share", 2000, 1000, 1, 0, 0, {0.328611, 0.338914},
     {0.309524, 0.319228}, 1.079853},
    {"deformation increase factor", 2000, 0, 0, 0, 1, {0.328611, 0.180754},
     {0.309524, 0.170255}, 1.079853},
    {"increase factor in heavy snow", 2000, 1000, 0, 1, 1, {0.328611 / 1.3, 0.338914},
     {0.309524 / 1.3, 0.319228}, 0.539926},
    {"no load", 0, 0, 0, 0, 0, {0, 0}, {0, 0}, 0},
};

TEST_F(BeamChecks, RatiosAndDeflectionFollowTheLoadsAndTheSnow) {
    for (const variant_case& c : variant_cases) {
        SCOPED_TRACE(c.name);
        start_v1(c.w, c.snow);
        // These settings are global and are written in full for each case, after start_v1 and
        // before the check that reads them.
        vkcom.general_items.snow_load_flag = c.snow_flag;
        vkcom.general_items.heavy_snow_flag = c.heavy_snow;
        // The reductions are percentages. Snow counts in full in the short-term snow combination
        // and not at all in the others, so the long-term results show no snow load.
        vkcom.short_term_snow_reduction = 100;
        vkcom.general_items.long_term_snow_reduction = 0;
        vkcom.seismic_combination_snow_reduction = 0;
        vkcom.wind_combination_snow_reduction = 0;
        vkcom.creep_by_deformation_factor = c.increase;
        beam_check_record record;
        const beam_work_record work = check_v1(record);
        expect_ratio(work.ratio_bending[0], c.bending[0], "long bending");
        expect_ratio(work.ratio_bending[1], c.bending[1], "short bending");
        expect_ratio(work.ratio_shear[0], c.shear[0], "long shear");
        expect_ratio(work.ratio_shear[1], c.shear[1], "short shear");
        expect_ratio(work.delta_long, c.delta_long, "long deflection");
        EXPECT_EQ(record.flags(), c.increase);
        // Without deflection the span ratio would be a division by zero. The record holds this
        // large fixed number instead, for long and short term alike.
        if (c.delta_long == 0) {
            EXPECT_EQ(record.span_ratio(0), 999999.875f);
            EXPECT_EQ(record.span_ratio(1), 999999.875f);
        }
    }
}

// With snow the governing combination is number 1. The second half passes moments by hand to show
// that the 0.8 belongs to that combination and does not lower the allowable of the others.
TEST_F(BeamChecks, SnowCombinationAloneTakesTheSnowFactoredAllowable) {
    start_v1(2000, 1000);
    vkcom.general_items.snow_load_flag = 1;
    vkcom.short_term_snow_reduction = 100;
    beam_check_record record;
    beam_work_record work = check_v1(record);
    EXPECT_EQ(work.bending_combination, 1);
    double moments[2], ratios[2];
    int index = 0;
    // The values not listed are zero, so the moment stands at index 2 alone. Its ratio is 331240 /
    // 1008 / 1818 = 0.180754; a wrongly applied 0.8 would give 0.225943.
    const double seismic_only[beam_load_combinations] = {0, 0, 331240};
    bending_ratios(work, seismic_only, moments, ratios, index);
    expect_ratio(ratios[1], 0.180754, "seismic against the unfactored allowable");
    EXPECT_EQ(index, 2);
    // The shares are kept as fractions, so 100 percent becomes 1. The long-term share comes first
    // and the short-term snow share second.
    const float shares[] = {0, 1, 0, 0};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(record.snow_share(k), shares[k]);
    EXPECT_EQ(record.snow_factor(0), 1.0f);
    EXPECT_EQ(record.snow_factor(1), 0.8f);
    // The stresses stay those of the grade. Someone reading the record has to apply the snow
    // factors separately, and would count them twice if they were already included here.
    EXPECT_EQ(record.fb(0), 10.0f);
    EXPECT_EQ(record.fb(1), 18.18f);
    EXPECT_EQ(record.snow_state(), 1);
}

struct heavy_snow_case {
    const char* name;
    float snow;
    int state;
    float factors[2];
};

// In a heavy-snow area the record keeps the four shares, and the factors only for a member
// carrying snow, with the grade's stresses unfactored either way.
TEST_F(BeamChecks, TheRecordKeepsSnowSharesAndFactorsApartFromTheStresses) {
    // State 0 goes with factors of 0, which mean that none applies and must not be used as
    // multipliers. State 2 marks snow on the member in a heavy-snow area, where the previous test
    // had state 1.
    const heavy_snow_case cases[] = {
        {"no snow on the member", 0, 0, {0, 0}},
        {"snow on the member", 1000, 2, {1.3f, 0.8f}},
    };
    for (const heavy_snow_case& c : cases) {
        SCOPED_TRACE(c.name);
        start_v1(2000, c.snow);
        vkcom.general_items.heavy_snow_flag = 1;
        vkcom.general_items.long_term_snow_reduction = 70;
        vkcom.short_term_snow_reduction = 100;
        vkcom.seismic_combination_snow_reduction = 35;
        vkcom.wind_combination_snow_reduction = 35;
        beam_check_record record;
        check_v1(record);
        // The percentages 70, 100, 35 and 35 become fractions. They are expected in both cases,
        // since they belong to the project and not to the load on the member.
        const float shares[] = {0.7f, 1.0f, 0.35f, 0.35f};
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(record.snow_share(k), shares[k]) << k;
        EXPECT_EQ(record.snow_state(), c.state);
        EXPECT_FLOAT_EQ(record.snow_factor(0), c.factors[0]);
        EXPECT_FLOAT_EQ(record.snow_factor(1), c.factors[1]);
        EXPECT_FLOAT_EQ(record.fb(0), 10);
        EXPECT_FLOAT_EQ(record.fb(1), 18.18f);
        EXPECT_FLOAT_EQ(record.fs(0), 0.7f);
        EXPECT_FLOAT_EQ(record.fs(1), 1.2726f);
    }
}

// A joint number of 0 means no hardware at that end. The value n selects how shear and pull-out
// ratios are combined: 0 adds them, 1 adds their squares. In the texts, $ marks the place of the
// beam's label.
struct joint_case {
    const char* name;
    int left_number, right_number, n;
    float shear, tension, pullout;
    std::vector<std::string> texts;
};

// Squares of ratios below 1 are smaller than the ratios, so the same joint that fails twice by the
// plain sum fails in the long term alone with squares. A missing capacity is reported as an input
// error. A number without hardware gives no message at all, although a pull-out force is set.
const joint_case joint_cases[] = {
    {"shear and pull-out added", 1, 0, 0, 5, 5, 1,
     {"計算エラー　$の横架材の左接合部金物の耐力が不足しています。(長期)",
      "計算エラー　$の横架材の左接合部金物の耐力が不足しています。(短期)"}},
    {"squares added", 1, 0, 1, 5, 5, 1,
     {"計算エラー　$の横架材の左接合部金物の耐力が不足しています。(長期)"}},
    {"no pull-out capacity", 1, 0, 0, 10, 0, 1,
     {"入力エラー　$の横架材の左接合部金物の引き抜き耐力が０以下です。",
      "計算エラー　$の横架材の左接合部金物の耐力が不足しています。(短期)"}},
    {"no right shear capacity", 0, 1, 0, 0, 5, 0,
     {"入力エラー　$の横架材の右接合部金物のせん断耐力が０以下です。"}},
    {"no hardware of that number", 21, 21, 0, 0, 0, 1, {}},
};

// The joints are judged in the verification of the chosen sections only: the group passes,
// which verify the same members before it, write no joint line.
TEST_F(BeamChecks, JointHardwareAtTheEndsIsCheckedOnceInTheVerification) {
    for (const joint_case& c : joint_cases)
        for (int mode :
             {beam_verification, beam_group_mode_without_groups, beam_group_mode_with_groups}) {
            SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode));
            start_v1();
            // Set after start_v1, which always chooses the verification mode itself.
            beam_calc_mode = mode;
            beam_spec_record& setting = specify_v1();
            beam_end_joint(1, c.shear, c.tension);
            // The first entry of each pair belongs to the left end and the second to the right, so
            // a case can put hardware at one end while both ends get the same pull-out force.
            setting.hardware()[0] = static_cast<int16_t>(c.left_number);
            setting.hardware()[1] = static_cast<int16_t>(c.right_number);
            setting.combination_n()[0] = setting.combination_n()[1] = static_cast<int16_t>(c.n);
            setting.pullout_force()[0] = setting.pullout_force()[1] = c.pullout;
            check_v1();
            std::vector<std::string> expected;
            if (mode == beam_verification)
                for (std::string text : c.texts)
                    expected.push_back(text.replace(text.find('$'), 1, roof_beam_v1));
            EXPECT_EQ(warnings(), expected);
        }
}

// Joint 1 exists here with zero capacities, which would cause input errors if it were looked up.
// The hardware numbers live in the beam setting, and without one the check returns -1 and stays
// silent.
TEST_F(BeamChecks, AMemberWithoutSpecificationHasNoJointCheck) {
    start_v1();
    beam_end_joint(1, 0, 0);
    beam_work_record work = check_v1();
    const double shears[beam_load_combinations] = {3640};
    EXPECT_EQ(check_beam_joints(work, shears, shears), -1);
    EXPECT_TRUE(warnings().empty());
}

struct judgement_case {
    const char* name;
    int mode;
    std::vector<std::string> texts;
};

// At four times the load the long-term ratios are 1.31 in bending and 1.24 in shear, while the
// short-term ones stay below 1, so no short-term message is expected. Mode 2 sums up the failures
// in one line where the verification names each of them.
const judgement_case judgement_cases[] = {
    {"every storey", beam_verification,
     {"の横架材の長期曲げ耐力が不足しています。", "の横架材の長期せん断耐力が不足しています。",
      "の横架材のたわみが大きすぎます。"}},
    {"one storey", 2, {"の横架材の耐力が不足しています。"}},
};

TEST_F(BeamChecks, AnOverloadedBeamIsJudged) {
    for (const judgement_case& c : judgement_cases) {
        SCOPED_TRACE(c.name);
        start_v1(8000);
        beam_calc_mode = c.mode;
        const beam_work_record work = check_v1();
        // Four times the load means a quarter of the span ratio: 337.083 / 4 = 84.27.
        EXPECT_NEAR(work.span_ratio_long, 84.27, 0.005);
        std::vector<std::string> expected;
        for (const std::string& text : c.texts) expected.push_back("計算エラー　" + roof_beam_v1 + text);
        EXPECT_EQ(warnings(), expected);
    }
}

// A simple beam of 130 cm with point loads of 100 N (the last 10000 N) at 10, 20 ... 120 cm,
// each its own load point, set up by hand.
beam_work_record twelve_point_loads() {
    // This record bypasses set_up, so each value the check needs has to be given here, in N and
    // cm. The number of positions must match the entries added to the list.
    beam_work_record work;
    work.kind = beam_main;
    work.span = 130;
    work.width = 10.5;
    work.depth = 24;
    work.e = work.e0 = 700000;
    work.fb0_long = work.fb0_short = work.fs0_long = work.fs0_short = 1000;
    work.alpha = 1.5;
    beam_section_properties(work.kind, 0, 0, work.width, work.depth, work, work.i, work.z, 0, 0);
    // Counting from 1 gives tags 101 to 112 and positions 10 to 120 cm. Position 0 of the results
    // is midspan, so load k belongs to check position k.
    for (int k = 1; k <= 12; ++k) {
        beam_load_item item;
        item.tag = 100 + k;
        item.valid = 1;
        item.position = 10.0 * k;
        item.load = item.load_deflection = k == 12 ? 10000 : 100;
        work.positions.push_back(item.position);
        work.items.push_back(item);
    }
    work.position_count = 12;
    return work;
}

// The work record can hold more positions than the kept record. What lies beyond the tenth row or
// group is dropped, but the governing moment and its position are still taken from the full set.
TEST_F(BeamChecks, OnlyTenCheckPositionsAndTenLoadGroupsAreKept) {
    beam_calc_mode = beam_verification;
    beam_work_record work = twelve_point_loads();
    check_beam_member(work);
    // The heavy load alone gives 10000 x 120 x 10 / 130, about 92300 N cm, at its own point.
    EXPECT_EQ(work.m_position, 12);  // under the heavy load at 120 cm
    beam_check_record record{};
    EXPECT_EQ(fill_beam_check_record(work, record, 0), 0);
    EXPECT_EQ(record.m_position(), 12);
    // Position 12 lies outside the ten kept rows, so the largest moment has to be stored on its
    // own; it cannot be found again through the position number.
    EXPECT_EQ(record.m_max(0), static_cast<float>(work.m_case[0][12] * 0.001));
    // The ten rows are midspan and the first nine load points, whereas the groups below are the
    // first ten loads. Row and group with the same index therefore describe different points.
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(record.m_table(j, 0), static_cast<float>(work.m_case[0][j] * 0.001)) << j;
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(record.load_group(g).tag(), 101 + g);
        EXPECT_EQ(record.load_group(g).position(), 10.0f * (g + 1));
        EXPECT_EQ(record.load_group(g).valid(), 1);
    }
}

// Each result is the long-term value plus its share of snow, 4 here, plus or minus one of the last
// four cases. The first is 10 + 0.7 x 4 = 12.8, the second 10 + 4 = 14, and the third and fourth
// are 10 + 0.35 x 4 with 3 added or subtracted, 14.4 and 8.4.
TEST_F(BeamChecks, StoredValuesCombineInSinglePrecision) {
    const float values[member_load_cases] = {10, 4, 3, 2, 1, 0.5};
    const float shares[4] = {0.7f, 1.0f, 0.35f, 0.35f};
    const float expected[10] = {12.8f, 14.0f, 14.4f, 8.4f, 13.4f, 9.4f, 12.4f, 10.4f, 11.9f, 10.9f};
    float combined[10];
    combine_section_values(values, combined, shares, 2);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(combined[i], expected[i]) << i;
    // State 0 means no snow, so the snow combination must be written as zero over the 14 left in
    // the array by the first call.
    combine_section_values(values, combined, shares, 0);
    EXPECT_EQ(combined[1], 0.0f);
}

}  // namespace
}  // namespace vk_test

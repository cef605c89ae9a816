// The sizing of the horizontal members in the five analysis cases and their verification
// into the check results, on B1 and its variants.
#include "calc/member_design/beam_design.h"

#include "calc/member_design/beam_groups.h"
#include "model/result_lists.h"
#include "tests/calc/beam_design_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace vk_test {
namespace {

// Runs the sizing, grouping and verification of horizontal members on small buildings and compares
// depths, flags and check records with worked numbers. Sizing writes the required width and depth
// into the member records, grouping turns them into design sections with numbers and report flags,
// and verification reads those to fill beam_check_results, so the steps must run in this order.
// The selected analysis case, beam_sizing_case and vkcom are globals that the steps share, and
// case 0 is selected again before its members are read. Narrower tests call one step on a
// beam_work_record filled by hand.
class BeamDesign : public BeamDesignTest {
protected:
    // The steps of a detailed run after the column design.
    static void size_group_and_verify() {
        ASSERT_EQ(calc_beam_sections(), 0);
        select_analysis_case(0);
        ASSERT_EQ(design_beam_groups(), 0);
        select_analysis_case(0);
        ASSERT_EQ(verify_beams(1), 0);
    }
};

TEST_F(BeamDesign, B1IsSizedInEveryCaseWithTheLongTermCaseGoverning) {
    start_b1();
    EXPECT_EQ(calc_beam_sections(), 0);
    select_analysis_case(0);
    const beam_record& beam = beam_on_y(1);
    EXPECT_EQ(beam.design.sized_grade, 1);
    EXPECT_FLOAT_EQ(beam.sized_span, 3.64f);
    EXPECT_FLOAT_EQ(beam.sized_width, 10.5f);
    // Deflection sets this depth. With w 20 N/cm, L 364 cm and E halved by kE to 350000, 5 w L^4 /
    // (384 E0 I) stays within L / 300 = 1.213 cm from I = 10765 cm4 on, so the depth is cbrt(12 x
    // 10765 / 10.5) = 23.09, kept as 23.1. Bending alone would end at 17.8.
    EXPECT_NEAR(beam.sized_depth, 23.1f, 1e-4);
    // The short-term strength depth fits a section modulus taken at six tenths: 331240 / (0.6 x
    // 1818) = 303.7 cm3, and sqrt(6 x 303.7 / 10.5) = 13.17, kept as 13.2.
    EXPECT_NEAR(beam.short_required_depth, 13.2f, 1e-4);
    EXPECT_EQ(beam.design.governing_case, 0);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(BeamDesign, B1IsGroupedIntoTheNextTableDepthAndReported) {
    start_b1();
    ASSERT_EQ(calc_beam_sections(), 0);
    select_analysis_case(0);
    EXPECT_EQ(design_beam_groups(), 0);
    const beam_record& beam = beam_on_y(1);
    EXPECT_FLOAT_EQ(beam.design_width, 10.5f);
    EXPECT_FLOAT_EQ(beam.design_depth, 24.0f);
    EXPECT_EQ(beam.design.section_number, 1);
    EXPECT_EQ(beam.design.report_flag, 1);
    EXPECT_TRUE(result_lists.beam_check_scratch.empty());
}

TEST_F(BeamDesign, B1IsVerifiedAsTheCheckedBeamOfItsSection) {
    start_b1();
    size_group_and_verify();
    ASSERT_EQ(vkcom.beam_check_count, 1);
    EXPECT_EQ(beam_on_y(1).design.section_check_number, 1);
    const beam_check_record& record = result_lists.beam_check_results.at(0);
    EXPECT_FLOAT_EQ(record.width(), 10.5f);
    EXPECT_FLOAT_EQ(record.depth(), 24.0f);
    beam_check_record kept = record;
    EXPECT_FLOAT_EQ(kept.span(), 364.0f);
    EXPECT_FLOAT_EQ(kept.i(), 12096.0f);
    // Verification takes the full section: Z = 10.5 x 24^2 / 6 = 1008 cm3, 331240 / 1008 = 328.6
    // N/cm2, over 1000 long-term and 1818 short-term.
    EXPECT_NEAR(kept.ratio_bending(0), 0.328611, 1e-6);
    EXPECT_NEAR(kept.ratio_bending(1), 0.180754, 1e-6);
    // 1.5 Q / (b d) = 1.5 x 3640 / 252 = 21.67 N/cm2, over 70 long-term and 127.26 short-term.
    EXPECT_NEAR(kept.ratio_shear(0), 0.309524, 1e-6);
    EXPECT_NEAR(kept.ratio_shear(1), 0.170255, 1e-6);
    // The halved E enters here too: 5 x 20 x 364^4 / (384 x 350000 x 12096) = 1.08 cm, where the
    // full E would give 0.54.
    EXPECT_NEAR(kept.delta_max(0), 1.079853, 1e-5);
    // w L^2 / 8 = 331240 N.cm is held in kN.cm, while the shear w L / 2 stays in N.
    EXPECT_FLOAT_EQ(kept.m_max(0), 331.24f);
    EXPECT_FLOAT_EQ(kept.q_max(0), 3640.0f);
    EXPECT_FLOAT_EQ(kept.w_added(), 20.0f);
    EXPECT_EQ(kept.kind(), 1);
    EXPECT_EQ(kept.grade(), 1);
    EXPECT_EQ(kept.section_number(), 1);
    EXPECT_EQ(kept.bending_code(), 20);
    EXPECT_EQ(kept.shear_code(), 2);
    EXPECT_EQ(kept.deflection_code(), 2);
    EXPECT_TRUE(warnings().empty());
}

struct sizing_input_case {
    const char* name;
    float width;
    int grade;
    float grade_3_shear;
    std::vector<std::string> lines;
};

// Width and grade are checked independently, so the row with both faults expects both lines, in
// this order. Grade 0 has to be refused as well, because grades count from 1.
TEST_F(BeamDesign, UnusableSizingSettingsAreReportedAndSizeNothing) {
    const std::string width_line = "入力エラー  断面算定データの梁幅が０なので、算定から除外。";
    const sizing_input_case cases[] = {
        {"width 0", 0, 1, 70, {width_line}},
        {"grade 3 without shear", 10.5f, 3, 0,
         {"入力エラー  断面算定データの梁材種[ 3 ]の許容応力度を入力して下さい。"}},
        {"both", 0, 3, 0,
         {width_line, "入力エラー  断面算定データの梁材種[ 3 ]の許容応力度を入力して下さい。"}},
        {"grade 0", 10.5f, 0, 70,
         {"入力エラー  断面算定データの梁材種[ 0 ]の許容応力度を入力して下さい。"}},
    };
    for (const sizing_input_case& c : cases) {
        SCOPED_TRACE(c.name);
        start_b1();
        // Grade 3 is row 2. It starts as a copy of grade 1 and then has just its shear, entry 3,
        // replaced, so no other value of the grade can cause the rejection.
        float* grade_3 = vkcom.wood_stresses.wood_stress_table[2];
        std::copy_n(vkcom.wood_stresses.wood_stress_table[0], 20, grade_3);
        grade_3[3] = c.grade_3_shear;
        vkcom.design_beam_width = c.width;
        vkcom.design_timber_grade = c.grade;
        // The byte comparison with this copy covers the whole record, so a field written before
        // the input was refused would show.
        const beam_record before = beam_on_y(1);
        EXPECT_EQ(calc_beam_sections(), -1);
        EXPECT_EQ(warnings(), c.lines);
        EXPECT_EQ(std::memcmp(&before, &beam_on_y(1), sizeof before), 0);
    }
}

// Depths are kept in steps of 0.1 cm, and an exact millimetre still goes up one step: 15.0 becomes
// 15.1, while 17.76 becomes 17.8. Zero stays zero.
TEST_F(BeamDesign, AStrengthDepthIsRaisedAboveTheNextMillimetre) {
    const struct {
        double required, kept;
    } cases[] = {{15.0, 15.1}, {20.03, 20.1}, {17.76, 17.8}, {0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(sized_depth_of(c.required), c.kept, 1e-9) << c.required;
}

// The expected depths follow sqrt(6 M / (0.6 f b)), raised to the next millimetre: 100000 / (0.6 x
// 1000) = 166.7 cm3 gives 9.76, kept as 9.8. The field depth is the larger of the long-term and
// short-term needs, depth_short the short-term one alone.
struct strength_case {
    const char* name;
    int snow_mode;
    int bending_combination;
    double m_short;
    double depth, depth_short;
};

// fb0L 1000 and fb0S 1818 N/cm2 (1454.4 with the snow factor of 0.8 in snow mode 1), a
// long-term moment of 100000 N.cm, shears that need little.
TEST_F(BeamDesign, TheGoverningMomentAndItsAllowableGiveTheStrengthDepth) {
    // For 400000 N.cm, combination 2 is measured against the unfactored 1818 even in snow mode 1
    // and needs 14.48, kept as 14.5. Combination 1 takes the reduced 1454.4 and needs 16.18, kept
    // as 16.2.
    const strength_case cases[] = {
        {"long-term governs", 0, 2, 100000, 9.8, 7.3},
        {"short-term governs", 0, 2, 400000, 14.5, 14.5},
        {"seismic governs with snow considered", 1, 2, 400000, 14.5, 14.5},
        {"snow governs with snow considered", 1, 1, 400000, 16.2, 16.2},
    };
    for (const strength_case& c : cases) {
        SCOPED_TRACE(c.name);
        beam_work_record work;
        work.kind = beam_main;
        work.width = 10.5;
        work.alpha = 1.5;
        work.snow_mode = c.snow_mode;
        work.fb0_long = 1000;
        work.fb0_short = c.snow_mode == 1 ? 1454.4 : 1818;
        work.short_unfactored[1] = 1818;
        work.fs0_long = 70;
        work.fs0_short = 127.26;
        work.short_unfactored[3] = 127.26;
        work.m_max_long = 100000;
        work.m_max_short = c.m_short;
        work.bending_combination = c.bending_combination;
        work.q_max_long = work.q_max_short = 1000;
        required_depth_by_strength(work);
        EXPECT_NEAR(work.depth, c.depth, 1e-9);
        EXPECT_NEAR(work.depth_short, c.depth_short, 1e-9);
    }
}

TEST_F(BeamDesign, ASnowOnlyLineLoadStillMakesTheSnowItem) {
    start_b1();
    line_load_record& entry = vkcom.wall_floor_spec_tables.line_load_list[0];
    entry.floats[0] = 0;
    // 500 N/m become 5 N/cm. The zero long-term value makes no item of its own, hence the single
    // item expected below.
    entry.floats[2] = 500;
    vkcom.general_items.snow_load_flag = 1;
    const beam_work_record work = set_up(1, 1, 0, 0);
    const std::vector<beam_load_item> uniform = items_tagged(work, uniform_load_tag);
    ASSERT_EQ(uniform.size(), 1u);
    EXPECT_EQ(uniform[0].load_case, snow_case_of_member);
    expect_load(uniform[0].load, 5, "snow w");
}

TEST_F(BeamDesign, TheSizingDeflectionIsCappedAtTwoCentimetres) {
    beam_work_record work;
    work.kind = beam_main;
    work.width = 10.5;
    work.span = 700;
    work.e = 700000;
    work.e0 = 350000;
    beam_load_item item;
    item.load = 20;
    work.items.push_back(item);
    const beam_deflection_sums sums = sum_deflection_numerators(work);
    // 5 w L^4 / (384 E0 I) is 2.1 cm, below L / 300 = 2.33 cm, at the depth below.
    const double i_at_2_1 = 5 * 20 * std::pow(700.0, 4) / (384 * 350000 * 2.1);
    const double depth = std::cbrt(12 * i_at_2_1 / 10.5);
    EXPECT_EQ(deflection_exceeds(work, sums, depth), -1);
    // Deflection falls with the cube of the depth: 2.1 / 1.02^3 = 1.98 cm, just within the 2 cm
    // that decide here instead of L / 300.
    EXPECT_EQ(deflection_exceeds(work, sums, depth * 1.02), 0);
}

TEST_F(BeamDesign, ABeamThatCannotDeflectLittleEnoughStopsAtTenMetres) {
    start_b1();
    // With this value at 1 the deflection stays over its limit at the depths tried, so the search
    // has to end at its 1000 cm bound. The sizing still returns 0.
    vkcom.wood_stresses.wood_stress_table[0][5] = 1;
    ASSERT_EQ(calc_beam_sections(), 0);
    select_analysis_case(0);
    EXPECT_GE(beam_on_y(1).sized_depth, 1000.0f);
    EXPECT_LT(beam_on_y(1).sized_depth, 1000.1f);
}

struct governing_case_row {
    const char* name;
    double short_in_case_3;
    int governing;
    double depth;
};

TEST_F(BeamDesign, ALaterCaseGovernsOnlyWithALargerShortTermRequirement) {
    const governing_case_row rows[] = {{"equal", 13.2, 0, 20.0}, {"larger", 14.0, 3, 22.0}};
    for (const governing_case_row& row : rows) {
        SCOPED_TRACE(row.name);
        start_b1({1, 2});
        bearing_wall_record& wall = add_plan_bearing_wall(0, 1, 2, 2, 2);
        (void)wall;
        finish();
        for (int kind : {beam_main, beam_on_bearing_wall}) {
            beam_work_record work;
            work.kind = kind;
            work.member_no = 1;
            work.grade = 1;
            work.width = 10.5;
            work.span = 364;
            const double depths[] = {20.0, 22.0}, shorts[] = {13.2, row.short_in_case_3};
            const int cases[] = {0, 3};
            for (int k = 0; k < 2; ++k) {
                select_analysis_case(cases[k]);
                beam_sizing_case = cases[k];
                work.depth = depths[k];
                work.depth_short = shorts[k];
                store_beam_sizing_result(work);
            }
        }
        select_analysis_case(0);
        const beam_record& beam = vkcom.g_h[0][0];
        EXPECT_EQ(beam.design.governing_case, row.governing);
        EXPECT_NEAR(beam.sized_depth, row.depth, 1e-5);
        const bearing_wall_record& case_0 = vkcom.w_h[0][0];
        EXPECT_EQ(case_0.design.governing_case, row.governing);
        EXPECT_NEAR(case_0.sized_depth, row.depth, 1e-5);
        EXPECT_NEAR(case_0.short_required_depth, row.short_in_case_3 > 13.2 ? 14.0 : 13.2, 1e-5);
        select_analysis_case(3);
        EXPECT_NEAR(vkcom.w_h[0][0].sized_depth, 22.0, 1e-5) << "the case's own sizing";
        select_analysis_case(0);
    }
}

TEST_F(BeamDesign, TheConcreteFirstStoreyIsNeitherSizedNorVerified) {
    start_b1({1}, {2.73}, 2);
    add_plan_beam(1, 1, 1, 2, 1);
    vkcom.building_shape.structure_kind = 2;
    finish();
    // start_b1 gives the line load to beams of storey 0, so the beam added above them gets its own
    // here.
    vkcom.g_h[1][0].line_load_no() = 1;
    size_group_and_verify();
    EXPECT_FLOAT_EQ(beam_on_y(1, 0).sized_depth, 0.0f);
    EXPECT_EQ(beam_on_y(1, 0).design.section_check_number, 0);
    EXPECT_NEAR(beam_on_y(1, 1).sized_depth, 23.1f, 1e-4);
    ASSERT_EQ(vkcom.beam_check_count, 1);
    EXPECT_EQ(result_lists.beam_check_results.at(0).storey(), 1);
}

// Verification passes over a member with report_flag 0 and no setting. Grouping then gives both
// beams, which have the same section, a nonzero flag, and the second run checks both in member
// order.
TEST_F(BeamDesign, AnUnreportedMemberWithoutSettingIsVerifiedOnlyAfterTheGroups) {
    start_b1({1, 2});
    ASSERT_EQ(calc_beam_sections(), 0);
    select_analysis_case(0);
    for (int y : {1, 2}) {
        beam_on_y(y).design_width = 10.5f;
        beam_on_y(y).design_depth = 24;
        beam_on_y(y).design.report_flag = y == 1 ? 1 : 0;
    }
    ASSERT_EQ(verify_beams(1), 0);
    EXPECT_EQ(vkcom.beam_check_count, 1);
    EXPECT_EQ(beam_on_y(2).design.section_check_number, 0);
    ASSERT_EQ(design_beam_groups(), 0);
    select_analysis_case(0);
    ASSERT_EQ(verify_beams(1), 0);
    EXPECT_EQ(vkcom.beam_check_count, 2);
    EXPECT_EQ(beam_on_y(1).design.section_check_number, 1);
    EXPECT_EQ(beam_on_y(2).design.section_check_number, 2);
}

TEST_F(BeamDesign, ABuildingWithoutMembersKeepsNoCheckResults) {
    start_b1({});
    // Three stale results stand for an earlier run. They have to be cleared even though the call
    // returns -1.
    result_lists.beam_check_results.resize(3);
    vkcom.beam_check_count = 3;
    EXPECT_EQ(verify_beams(1), -1);
    EXPECT_EQ(vkcom.beam_check_count, 0);
    EXPECT_TRUE(result_lists.beam_check_results.empty());
}

}  // namespace
}  // namespace vk_test

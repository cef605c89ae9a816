// The design sections, section numbers and reported members of the horizontal members
// after their sizing, with and without beam groups, on one storey of B1 with beams X1-X2
// on several Y lines and the beam depths 21, 24, 27 cm.
#include "calc/member_design/beam_groups.h"

#include "calc/member_design/beam_design.h"
#include "model/result_lists.h"
#include "tests/calc/beam_design_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// Checks how sized members become design sections: depths are rounded to the table, the members of
// a group get one section, and ungrouped members of equal section share a number. The helpers
// place the beams and write the results that a sizing run would leave, so calc_beam_sections is
// not needed first. design_beam_groups then fills the design section, the section number and
// report_flag, where 1 marks the reported member and 2 the others of its section. Conflicting
// input shows as a warning line and section numbers of 0, while the call still returns 0.
class BeamGroups : public BeamDesignTest {
protected:
    // Beams on Y1 ... Yn, 1.82 m apart, of one storey out of `storeys`.
    static void start_lines(int n, int storeys = 1) {
        std::vector<int> lines;
        for (int y = 1; y <= n; ++y) lines.push_back(y);
        // n lines have n - 1 spans between them, so n must be at least 1.
        start_b1(lines, std::vector<double>(static_cast<size_t>(n - 1), 1.82), storeys);
    }

    // The sizing result of the beam on Y line y, as set directly.
    static beam_record& sized(int y, float depth, int group = 0, int line_load = 1) {
        beam_record& beam = beam_on_y(y);
        beam.design.sized_grade = 1;
        beam.sized_width = 10.5f;
        beam.sized_depth = depth;
        beam.beam_group() = static_cast<int16_t>(group);
        // Number k stands for k x 2000 N/m, which lets a test overload one beam without touching
        // its section.
        beam.line_load_no() = static_cast<int16_t>(line_load);
        return beam;
    }
};

struct rounding_case {
    const char* name;
    int dt;
    float sized_depth;
    int table_count;
    float width, depth;
};

// A depth beyond the table takes the last entry, and an empty table leaves the sized depth as it
// is. For dt 8 the rounded value, 18.3 to 21, goes into the width and the depth becomes 0.
TEST_F(BeamGroups, SizedDepthsAreRaisedToTheBeamDepthTable) {
    const rounding_case cases[] = {
        {"between", 1, 22.3f, 3, 10.5f, 24.0f},
        {"beyond the last", 1, 31.0f, 3, 10.5f, 27.0f},
        {"a log", 8, 18.3f, 3, 21.0f, 0.0f},
        {"on a depth", 1, 24.0f, 3, 10.5f, 24.0f},
        {"empty table", 1, 22.3f, 0, 10.5f, 22.3f},
    };
    for (const rounding_case& c : cases) {
        SCOPED_TRACE(c.name);
        start_b1();
        vkcom.beam_depth_count = c.table_count;
        beam_record& beam = sized(1, c.sized_depth);
        beam.dt = static_cast<int16_t>(c.dt);
        round_beam_sections();
        EXPECT_FLOAT_EQ(beam.design_width, c.width);
        EXPECT_FLOAT_EQ(beam.design_depth, c.depth);
    }
}

TEST_F(BeamGroups, ABeamAndABeamOnAWallOfOneSectionShareItsNumber) {
    start_b1();
    wall_record& wall = add_plan_wall(0, 1, 2, 2, 2);
    finish();
    // 22.3 and the wall's 23.0 both round to 24, so with equal width and grade they are one
    // section although they lie in different lists.
    sized(1, 22.3f);
    wall.design.sized_grade = 1;
    wall.sized_width = 10.5f;
    wall.sized_depth = 23.0f;
    ASSERT_EQ(design_beam_groups(), 0);
    EXPECT_EQ(beam_on_y(1).design.section_number, 1);
    EXPECT_EQ(wall.design.section_number, 1);
    EXPECT_FLOAT_EQ(wall.design_depth, 24.0f);
    // Flags 1 and 2 add up to 3 whichever of the two is reported.
    EXPECT_EQ(beam_on_y(1).design.report_flag + wall.design.report_flag, 3)
        << "one of them reported";
}

TEST_F(BeamGroups, AFailingGroupMemberGivesItsSectionToTheGroup) {
    start_lines(3);
    sized(1, 27, 4);
    // 60 N/cm give 993720 N.cm, and over Z = 771.75 cm3 that is 1288 N/cm2 against 1000. The 21 cm
    // of this beam then replace even the 27 cm of Y1.
    sized(2, 21, 4, 3);  // 6000 N/m fails at 10.5 x 21
    sized(3, 24, 4);
    ASSERT_EQ(design_beam_groups(), 0);
    for (int y = 1; y <= 3; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(beam_on_y(y).design.section_number, 4);
        EXPECT_FLOAT_EQ(beam_on_y(y).design_depth, 21.0f);
        EXPECT_EQ(beam_on_y(y).design.report_flag, y == 2 ? 1 : 2);
    }
}

TEST_F(BeamGroups, AGroupWithoutFailureTakesItsLargestSection) {
    start_lines(3);
    sized(1, 24, 4);
    sized(2, 27, 4);
    sized(3, 22, 4);
    // The setting names the same 10.5 x 27 as the largest sized section, on Y2. Of these two the
    // beam with a setting is reported.
    set_beam_setting(3, 10.5f, 27, 1);
    ASSERT_EQ(design_beam_groups(), 0);
    for (int y = 1; y <= 3; ++y) {
        SCOPED_TRACE(y);
        EXPECT_FLOAT_EQ(beam_on_y(y).design_depth, 27.0f);
        EXPECT_EQ(beam_on_y(y).design.report_flag, y == 3 ? 1 : 2)
            << "the later beam with a setting";
    }
}

// A group's number is its section number, so three groups of equal 24 cm sections keep 1, 2 and 3.
// The ungrouped depths round to 21 and 27, two sections that continue at 4.
TEST_F(BeamGroups, UngroupedSectionsAreNumberedAfterTheGroups) {
    start_lines(5);
    sized(1, 22, 1);
    sized(2, 22, 2);
    sized(3, 22, 3);
    sized(4, 20);
    sized(5, 26);
    ASSERT_EQ(design_beam_groups(), 0);
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(beam_on_y(y).design.section_number, y);
    EXPECT_EQ(beam_on_y(4).design.section_number, 4);
    EXPECT_EQ(beam_on_y(5).design.section_number, 5);
    EXPECT_EQ(beam_on_y(4).design.report_flag, 1);
    EXPECT_EQ(beam_on_y(5).design.report_flag, 1);
}

TEST_F(BeamGroups, AGroupOfMixedTypesStopsTheStoreysGroupDesign) {
    start_lines(2, 2);
    sized(1, 22.3f, 4);
    sized(2, 25.0f, 4).dt = beam_cantilever_fixed_start;
    ASSERT_EQ(design_beam_groups(), 0);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"入力エラー   2階梁　梁グループ番号[   4 ]内に配置された横架材の種類が違う。"});
    // Rounding comes before the group check, so each beam keeps its own rounded depth although the
    // numbering is given up.
    EXPECT_FLOAT_EQ(beam_on_y(1).design_depth, 24.0f);
    EXPECT_FLOAT_EQ(beam_on_y(2).design_depth, 27.0f);
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(beam_on_y(y).design.section_number, 0);
}

TEST_F(BeamGroups, AGroupWhoseSettingsDifferInGradeIsAnInputError) {
    start_lines(2, 2);
    sized(1, 22.3f, 4);
    sized(2, 22.3f, 4);
    set_beam_setting(1, 10.5f, 24, 1);
    set_beam_setting(2, 10.5f, 24, 2);
    ASSERT_EQ(design_beam_groups(), 0);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"入力エラー   2階梁　梁グループ番号[   4 ]内に配置された梁検定データの材種又はサイズが違う。"});
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(beam_on_y(y).design.section_number, 0);
}

TEST_F(BeamGroups, MembersOnlyAboveTheThirdStoreyAreNoBuildingToDesign) {
    start_walls(3, {3.64}, {2.73});
    vkcom.penthouse_flag = 1;
    use_grade_one();
    // Storey index 3 lies above the three regular storeys. With no member in storeys 0 to 2 the
    // call ends with -99, unlike the input errors, which return 0.
    add_plan_beam(3, 1, 1, 2, 1);
    finish();
    EXPECT_EQ(design_beam_groups(), -99);
}

}  // namespace
}  // namespace vk_test

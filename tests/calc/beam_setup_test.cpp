// Set-up of the horizontal members on building B2: which member a node starts, when a
// member is left out with its message, the allowable stresses of its grade and its snow
// state.
#include "calc/member_design/beam_setup.h"

#include "tests/calc/beam_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {
namespace {

// Each test lays out B2 with start_b2, changes one input and then calls set_up, which indexes the
// node grid, empties the warning log and runs set_up_beam_member for the member starting at a
// node. The checks read the returned work record or the warning lines. start_b2 ends by writing
// the grade, the flags and the sizing mode, so a test's own flags, mode and beam settings have to
// be written after it and before set_up.
class BeamSetUp : public BeamModelTest {
protected:
    // A beam setting of the beam X1-X2 on Y2 of the storey: width, depth and grade.
    static void set_beam_on_y2(int storey, float width, float depth, int grade) {
        // The settings of both storeys share one table whose count is kept under index 0, so the
        // storey is told apart only by the record's own number, which counts from 1.
        beam_spec_record& setting = beam_spec_table[vkcom.hcnt[beam_spec_kind][0]++];
        setting = beam_spec_record{};
        setting.storey = static_cast<int16_t>(storey + 1);
        setting.kind_code = 1;
        setting.start_x = 1;
        setting.start_y = 2;
        setting.end_x = 2;
        setting.end_y = 2;
        setting.spec_width = width;
        setting.spec_depth = depth;
        setting.spec_grade = static_cast<int16_t>(grade);
    }

    static void rename(int direction, int line, const char* name) {
        building_shape_area& shape = vkcom.building_shape;
        char* slot = direction == 0 ? shape.axis_names_x[line - 1] : shape.axis_names_y[line - 1];
        // Exactly eight bytes are copied and no terminator, so the name passed in must be at least
        // eight bytes long.
        std::memcpy(slot, name, 8);
    }
};

TEST_F(BeamSetUp, AWallStartingWithABearingWallIsTheMember) {
    start_b2();
    add_plan_bearing_wall(0, 1, 1, 2, 1);
    add_plan_wall(0, 1, 1, 2, 1);
    // Three members now start at X1-Y1 and run to X2: the main beam of B2, the bearing wall and
    // the wall. The kind tells which of them was taken.
    EXPECT_EQ(set_up(1, 1, 0, 0).kind, beam_on_wall);
}

TEST_F(BeamSetUp, AnUnmarkedMemberWithoutBeamSettingIsLeftOutSilently) {
    start_b2();
    // Has to follow start_b2, which puts the mode back to beam_sizing.
    beam_calc_mode = beam_verification;
    set_up(1, 2, 0, 0, beam_not_processed);
    EXPECT_TRUE(warnings().empty());
}

struct message_case {
    const char* name;
    int storey;
    float width;
    int grade;
    int code;
    std::string line;
};

// Storey is an index from 0: the beams of index 0 are named 2階梁, those of index 1, the top of B2,
// 小屋梁. The depth is 24 in each row, so a width of 0 alone makes the size zero, while the width of
// 12 lets the second row reach the check of its grade.
const message_case message_cases[] = {
    {"size 0", 0, 0, 1, beam_size_zero,
     "入力エラー　 2階梁　    Y2通り　    X1-    X2  のサイズが０なので、検定から除外。"},
    {"grade without shear", 0, 12, 3, beam_grade_without_stresses,
     "入力エラー　 2階梁　    Y2通り　    X1-    X2  の梁材種[ 3 ]の許容応力度を入力して下さい。"},
    {"roof beam", 1, 0, 1, beam_size_zero,
     "入力エラー　小屋梁　    Y2通り　    X1-    X2  のサイズが０なので、検定から除外。"},
};

TEST_F(BeamSetUp, ASpecifiedMemberThatCannotBeCheckedIsReported) {
    for (const message_case& c : message_cases) {
        SCOPED_TRACE(c.name);
        start_b2(c.storey);
        float* grade_3 = vkcom.wood_stresses.wood_stress_table[2];
        std::fill_n(grade_3, 20, 0.0f);
        // Grade 3 gets a bending stress and a Young's modulus, but its shear stress at index 3
        // stays 0, which is what the second row needs.
        grade_3[2] = 1000;
        grade_3[5] = 700000;
        set_beam_on_y2(c.storey, c.width, 24, c.grade);
        beam_calc_mode = beam_verification;
        const beam_work_record work = set_up(1, 2, c.storey, 0, beam_not_processed);
        EXPECT_EQ(work.setup_code, c.code);
        EXPECT_EQ(warnings(), std::vector<std::string>{c.line});
    }
}

TEST_F(BeamSetUp, LongGridNamesLengthenTheHeader) {
    start_b2();
    rename(0, 1, "ABCDEFG1");
    rename(0, 2, "ABCDEFG2");
    rename(1, 2, "ABCDEFG3");
    set_beam_on_y2(0, 0, 24, 1);
    beam_calc_mode = beam_verification;
    set_up(1, 2, 0, 0, beam_not_processed);
    const std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    const std::string header = "入力エラー　 2階梁　ABCDEFG3通り　ABCDEFG1-ABCDEFG2  ";
    // Japanese characters take two bytes here: 12 for the error label, 8 for the storey, 8 for the
    // Y name, 6 for 通り and its space, 17 for the two X names with their hyphen and 2 spaces make
    // 53. Names padded to six characters give 47.
    EXPECT_EQ(header.size(), 53u);
    EXPECT_EQ(lines[0], header + "のサイズが０なので、検定から除外。");
}

TEST_F(BeamSetUp, AGradeWithoutShortTermValuesTakesThemFromTheLongTermOnes) {
    for (int increase : {0, 1}) {
        SCOPED_TRACE("increase flag " + std::to_string(increase));
        start_b2();
        vkcom.creep_by_deformation_factor = increase;
        const beam_work_record work = set_up(1, 2, 0, 0);
        // The short-term values are 1.818 times the long-term ones: 1000 gives 1818 and 70 gives
        // 127.26. E0 is 700000 x 0.5 = 350000 unless the flag is set, which leaves the reduction
        // out.
        expect_load(work.fb_short, 1818, "fbS");
        expect_load(work.fs_short, 127.26, "fsS");
        expect_load(work.e0, increase != 0 ? 700000 : 350000, "E0");
        expect_load(work.span, 364, "span");
        EXPECT_EQ(work.width, 12.0);
    }
}

TEST_F(BeamSetUp, HeavySnowOnTheMemberRaisesTheLongTermAndLowersTheShortTermStresses) {
    start_b2();
    vkcom.general_items.heavy_snow_flag = 1;
    vkcom.wall_floor_spec_tables.line_load_list[0].floats[2] = 1000;
    // beam_on_y finds the beam through the node grid, so the grid must be indexed before the line
    // load is given to it.
    finish();
    beam_on_y(2).line_load_no() = 1;
    const beam_work_record work = set_up(1, 2, 0, 0);
    EXPECT_EQ(work.snow_state, 2);
    EXPECT_EQ(work.snow_factor_long, 1.3);
    EXPECT_EQ(work.snow_factor_short, 0.8);
    expect_load(work.fb_long, 1300, "fbL");
    // 1000 x 1.3 = 1300 for long term and 1818 x 0.8 = 1454.4 for short term; the unfactored array
    // still holds the 1818.
    expect_load(work.fb_short, 1454.4, "fbS");
    expect_load(work.short_unfactored[0], 1818, "unfactored fbS");
}

TEST_F(BeamSetUp, AMemberWithoutSnowKeepsItsStresses) {
    start_b2();
    beam_work_record work = set_up(1, 2, 0, 0);
    // A direct call on a record already set up: -1 reports that no snow acts, and the factors stay
    // at 1.0.
    EXPECT_EQ(apply_beam_snow_factors(work), -1);
    EXPECT_EQ(work.snow_state, 0);
    EXPECT_EQ(work.snow_factor_long, 1.0);
    EXPECT_EQ(work.snow_factor_short, 1.0);
    expect_load(work.fb_long, 1000, "fbL");
}

}  // namespace
}  // namespace vk_test

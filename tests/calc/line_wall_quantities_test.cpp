// Wall quantities per grid line: effective lengths, the multiplier histogram, the reduced
// and unreduced strengths along and across the line, and the brace multipliers by case.
#include "calc/wall_quantity/line_wall_quantities.h"

#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// Each test places walls on a small grid, runs the wall-quantity step and reads the rows of storey
// 0. Walls are placed by 1-based grid numbers while rows count lines from 0, so Y1 is row 0.
class LineWallQuantityTest : public WallStepTest {
protected:
    wall_step_work& run() { return run_sub_step(calc_line_wall_quantities); }
    static float row(int direction, int line, int position) {
        return vkcom.kcal[0].spfv[direction][line][position];
    }
};

// Row Y1 over X spans of 1.82 m: W1 from X1 to X3 of multiplier 2.5, W2 from X3 to X4 of
// multiplier 2.7.
TEST_F(LineWallQuantityTest, WallsOfALineAddUpAlongItInOrder) {
    // A stiffness reduction of 1 takes W1 out of position 12 but not out of position 71. W1 gives
    // 3.64 x 2.5 x 1960 = 17836 and W2 gives 1.82 x 2.7 x 1960 = 9631.44, together 27467.44;
    // without W1 only 9631.44 is left.
    const struct {
        float w1_stiffness_reduction;
        float strength;  // position 12
    } cases[] = {{0, 27467.44f}, {1, 9631.44f}};
    for (const auto& c : cases) {
        start_walls(1, {1.82, 1.82, 1.82}, {1.82});
        bearing_wall_record& w1 = bearing_wall(0, 1, 1, 3, 1, 2.5f);
        bearing_wall_record& w2 = bearing_wall(0, 3, 1, 4, 1, 2.7f);
        w1.stiffness_reduction() = c.w1_stiffness_reduction;
        run();
        EXPECT_FLOAT_EQ(row(0, 0, 1), 0);
        EXPECT_NEAR(row(0, 0, 6), 3.64, 1e-5);  // the column of multiplier 2.5
        EXPECT_NEAR(row(0, 0, 12), c.strength, 0.01);
        EXPECT_NEAR(row(0, 0, 71), 27467.44, 0.01);
        EXPECT_FLOAT_EQ(row(0, 0, 70), 0);
        EXPECT_FLOAT_EQ(row(0, 0, 72), 0);
        EXPECT_EQ(line_wall_flag(vkcom.kcal[0], 0, 0), 1);
        EXPECT_EQ(line_wall_flag(vkcom.kcal[0], 0, 1), 0);
        // The sum runs in wall order, so the line's last wall ends at the value of position 12.
        EXPECT_NEAR(w2.cumulative_strength, c.strength, 0.01);
        if (c.w1_stiffness_reduction == 0) {
            EXPECT_NEAR(w1.cumulative_strength, 17836, 0.01);
            // Length times multiplier, without the 1960: 3.64 x 2.5 + 1.82 x 2.7 = 14.014.
            EXPECT_NEAR(work->qx_red[0], 14.014, 1e-6);
            EXPECT_NEAR(work->px_red[0], 27467.44, 0.01);
        }
        EXPECT_EQ(w1.counted, 1);
        EXPECT_EQ(w2.wall_storey, 0);
    }
}

TEST_F(LineWallQuantityTest, AMultiplierOffTheHistogramCountsOnlyInTheStrength) {
    start_walls(1, {1.82}, {1.82});
    // No histogram column takes 10.0, so positions 2 to 11 stay 0.
    bearing_wall(0, 1, 1, 2, 1, 10.0f);
    run();
    EXPECT_NEAR(row(0, 0, 12), 1.82 * 10 * 1960, 0.01);
    for (int position = 2; position <= 11; ++position) EXPECT_FLOAT_EQ(row(0, 0, position), 0);
}

TEST_F(LineWallQuantityTest, AWallTurnedOffItsLineCountsPartlyAcrossIt) {
    start_walls(1, {4.0}, {4.0});
    bearing_wall_record& wall = bearing_wall(0, 1, 1, 2, 1, 1.0f);
    // Moving the end 3 m sideways makes a 3-4-5 triangle. Of the 5 m, 5 x 0.8 x 0.8 = 3.2 m count
    // along the line and 5 x 0.6 x 0.6 = 1.8 m across it, each times 1960 for its strength.
    move_node(2, 1, 0, 3000);
    run();
    EXPECT_NEAR(wall.effective_length, 3.2, 1e-6);
    EXPECT_NEAR(row(0, 0, 12), 6272, 0.01);
    EXPECT_NEAR(row(0, 0, 70), 3528, 0.01);
    EXPECT_NEAR(work->qy_red[0], 1.8, 1e-9);
    EXPECT_NEAR(work->qx_red[0], 3.2, 1e-9);
}

TEST_F(LineWallQuantityTest, TheLastOfAHundredGridLinesHasItsRow) {
    start_walls(1, {1.0}, std::vector<double>(99, 1.0));
    // 99 spans make 100 lines, and row 99 below is the last of them.
    ASSERT_EQ(vkcom.spnmax[1], 100);
    bearing_wall(0, 1, 100, 2, 100, 1.0f);
    run();
    EXPECT_GT(row(0, 99, 12), 0);
    EXPECT_FLOAT_EQ(row(0, 99, 1), 99.0f);
}

TEST_F(LineWallQuantityTest, BraceMultipliersFollowTheLoadingSense) {
    // Entry 1 of shape 1 along X gives 0 in case 1, 2 in case 3 and their mean, 1, in case 0;
    // shape 2 turns the 0 of case 1 into 2. Entries 0, 6, 8 and -1 and shape 4 are expected to
    // give 0.
    const struct {
        int direction, analysis_case, entry, shape;
        float expected;
    } cases[] = {
        {0, 2, 3, 3, 3.0f}, {1, 4, 3, 3, 3.0f},  // crossed: twice the base in every case
        {0, 0, 1, 1, 1.0f}, {0, 1, 1, 1, 0.0f}, {0, 3, 1, 1, 2.0f},  {1, 2, 1, 1, 2.0f},
        {0, 1, 1, 2, 2.0f}, {0, 2, 5, 1, 5.0f}, {0, 4, 5, 1, 1.0f},  {0, 1, 0, 1, 0.0f},
        {0, 1, 6, 1, 0.0f}, {0, 1, 8, 1, 0.0f}, {0, 1, -1, 1, 0.0f}, {0, 1, 1, 4, 0.0f},
    };
    for (const auto& c : cases) {
        start_walls(1, {1.82}, {1.82});
        bearing_wall_record& wall = bearing_wall(0, 1, 1, 2, 1, 1.0f);
        wall.brace_spec() = static_cast<int16_t>(c.entry);
        wall.brace_shape() = static_cast<int16_t>(c.shape);
        select_analysis_case(c.analysis_case);
        EXPECT_FLOAT_EQ(brace_multiplier(c.direction, 0, 0), c.expected)
            << c.direction << " case " << c.analysis_case << " entry " << c.entry << " shape "
            << c.shape;
        // The selected case outlasts the loop pass, so case 0 is put back before the next model is
        // started.
        select_analysis_case(0);
    }
}

}  // namespace
}  // namespace vk_test

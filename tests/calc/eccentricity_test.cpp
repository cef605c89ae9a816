// Centres of gravity and rigidity, torsional rigidity, elastic radii and eccentricity
// ratios of the storeys, with their warnings, in the three modes of the step.
#include "calc/wall_quantity/eccentricity.h"

#include "calc/decimal_cut.h"
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_strengths.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

const char* const simple_warning_x =
    "ワーニング   階[ 1 ]   ( Ｘ方向 簡易 ）   偏心率が大きすぎます。   Ｒｅｘ[ 0.177 ]   ＞   0.15";

// Builds a small plan whose centres can be worked out by hand, runs the steps in order and reads
// back the storey fields and logs. The unequal walls along X put the rigidity centre off the
// gravity centre in one direction only.
class EccentricityTest : public WallStepTest {
protected:
    // X lines at 0, 4, 8 m and Y lines at 0, 4 m on every storey; bearing walls along X
    // from X1 to X2 on Y1 (1.0) and Y2 (2.0), along Y on X1 and X3 (1.0 each).
    static void start_building(int storeys) {
        start_walls(storeys, {4.0, 4.0}, {4.0});
        enter_wind_areas(10);
        for (int s = 0; s < storeys; ++s) {
            // The storey index counts from 0, but the grid lines of the wall ends count from 1.
            bearing_wall(s, 1, 1, 2, 1, 1.0f);
            bearing_wall(s, 1, 2, 2, 2, 2.0f);
            bearing_wall(s, 1, 1, 1, 2, 1.0f);
            bearing_wall(s, 3, 1, 3, 2, 1.0f);
        }
    }

    // One simplified region over the whole plan of the storey.
    static void whole_region(int storey) {
        // Corners X1-Y1 to X3-Y2 give 8 m by 4 m, so the area is 32 and the centre lies at x 4, y
        // 2.
        simplified_region_record& region = vkcom.simplified_regions[storey][0];
        region.region_values[0] = 1;
        region.region_values[1] = 1;
        region.region_values[2] = 3;
        region.region_values[3] = 2;
        vkcom.htbl[storey][0][0].region_no = 1;
    }

    // The bearing-wall step, then the eccentricity step in `mode`, on a cleared log.
    std::vector<std::string> run(int mode) {
        // The eccentricity step needs the results of the wall step, so that runs first. Both logs
        // are cleared between the two, which leaves only the lines of calc_eccentricity to
        // compare.
        finish();
        calc_bearing_walls();
        clear_warnings();
        Keisan->RichEdit1.clear();
        calc_eccentricity(mode);
        return warnings();
    }

    // Index 0 is the storey that the messages print as 階[ 1 ].
    static storey_result_record& storey(int s) { return vkcom.kcal[s]; }

    static std::vector<std::string> lines_with(const std::vector<std::string>& lines,
                                               const std::string& part) {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }
};

// Index 0 is loading along X, so its centres are y coordinates; index 1 holds the x coordinates.
// Wall length times multiplier gives 4 on Y1 and 8 on Y2, so the rigidity centre is 8 × 4 / 12 =
// 2.6667. The distance to the gravity centre is 0.6667, the radius √(170.667 / 12) = 3.7712 and
// the ratio 0.6667 / 3.7712 = 0.17678.
TEST_F(EccentricityTest, TheSimpleSetOfAStorey) {
    start_building(1);
    whole_region(0);
    run(1);
    const struct {
        const char* name;
        float& (*field)(storey_result_record&, int);
        double x, y;
    } cases[] = {
        {"gravity_centre", gravity_centre, 2.0, 4.0},
        {"rigidity_centre", rigidity_centre, 2.6667, 4.0},
        {"eccentric_distance", eccentric_distance, 0.6667, 0},
        {"elastic_radius", elastic_radius, 3.7712, 4.6188},
        {"eccentricity_ratio", eccentricity_ratio, 0.17678, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.field(storey(0), 0), c.x, 1e-4) << c.name;
        EXPECT_NEAR(c.field(storey(0), 1), c.y, 1e-4) << c.name;
    }
    // About the rigidity centre: 4 × 2.6667² + 8 × 1.3333² from the walls along X, plus 2 × 4 × 4²
    // = 128 from those along Y.
    EXPECT_NEAR(torsional_stiffness(storey(0)), 170.667, 1e-3);
}

// The same ratio of 0.17678 warns on route 1 and passes without a warning on route 0.
TEST_F(EccentricityTest, TheLimitFollowsTheRoute) {
    const struct {
        int route;
        std::vector<std::string> expected;
    } cases[] = {{1, {simple_warning_x}}, {0, {}}};
    for (const auto& c : cases) {
        start_building(1);
        whole_region(0);
        vkcom.design_route = c.route;
        EXPECT_EQ(run(1), c.expected) << c.route;
    }
}

TEST_F(EccentricityTest, TheSimpleRunLogsItsSixSteps) {
    start_building(1);
    whole_region(0);
    run(1);
    EXPECT_EQ(Keisan->RichEdit1.lines(),
              (std::vector<std::string>{"・ 床面積による重心位置の計算", "・ 剛心位置の計算",
                                        "・ 偏心距離の計算", "・ ねじり剛性", "・ 弾力半径",
                                        "・ 偏心率"}));
}

TEST_F(EccentricityTest, AnEmptyFloorAreaBecomesTheRegionsArea) {
    const struct {
        float entered, expected;
    } cases[] = {{0, 32}, {30, 30}};
    for (const auto& c : cases) {
        // The building is set up afresh on each pass, since the run writes into the area field
        // that the next case enters.
        start_building(1);
        whole_region(0);
        vkcom.storey_heights.floor_areas.storey_area[0] = c.entered;
        run(1);
        EXPECT_FLOAT_EQ(vkcom.storey_heights.floor_areas.storey_area[0], c.expected);
    }
}

TEST_F(EccentricityTest, AStoreyWithoutRegionsIsAnInputError) {
    start_building(2);
    whole_region(0);
    vkcom.storey_heights.floor_areas.storey_area[1] = 0;
    EXPECT_EQ(lines_with(run(1), "入力エラー"),
              (std::vector<std::string>{
                  "入力エラー   階[ 2 ]   簡易用図心を配置入力をして下さい。"}));
    // With no region to take an area from, the entered zero stays.
    EXPECT_EQ(vkcom.storey_heights.floor_areas.storey_area[1], 0);

    start_building(1);
    // With structure kind 2 the missing region is not reported.
    vkcom.building_shape.structure_kind = 2;
    EXPECT_TRUE(lines_with(run(1), "簡易用図心").empty());
}

// Without walls the stiffness sums are zero. The exact comparisons with 0 also fail on a NaN from
// a division by such a sum.
TEST_F(EccentricityTest, AStoreyWithoutBearingWallsGetsNoRatio) {
    start_walls(1, {4.0, 4.0}, {4.0});
    whole_region(0);
    run(1);
    EXPECT_EQ(torsional_stiffness(storey(0)), 0);
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(elastic_radius(storey(0), d), 0);
        EXPECT_EQ(eccentricity_ratio(storey(0), d), 0);
    }
}

TEST_F(EccentricityTest, TheDetailedRunTakesTheHeavySnowSet) {
    start_building(1);
    whole_region(0);
    vkcom.general_items.heavy_snow_flag = -1;
    // run() is not used here, because the gravity centres have to be entered after the wall step
    // and before the eccentricity step.
    finish();
    calc_bearing_walls();
    gravity_centre_axial(storey(0), 0) = 2.0f;
    gravity_centre_axial(storey(0), 1) = 4.0f;
    // The snow centre is put far off on purpose: 2.6667 - 0.5 = 2.1667 over 3.7712 gives 0.575 in
    // X, and 3.5 over 4.6188 gives 0.758 in Y.
    for (int d = 0; d < 2; ++d) gravity_centre_snow(storey(0), d) = 0.5f;
    clear_warnings();
    calc_eccentricity(2);
    EXPECT_EQ(snow_case, 2);
    EXPECT_NEAR(rigidity_centre_2(storey(0), 0), 2.6667, 1e-4);
    EXPECT_NEAR(rigidity_centre_snow(storey(0), 0), 2.6667, 1e-4);
    EXPECT_NEAR(eccentric_distance_snow(storey(0), 0), 2.1667, 1e-4);
    EXPECT_NEAR(torsional_stiffness_2(storey(0)), 170.667, 1e-3);
    EXPECT_NEAR(eccentricity_ratio_2(storey(0), 0), 0.17678, 1e-4);
    // Both lines belong to the snow set; the other set's X ratio of 0.17678 adds no warning.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "ワーニング   階[ 1 ]   ( Ｘ方向 積雪 ）   偏心率が大きすぎます。   "
                              "Ｒｅｘ[ 0.575 ]   ＞   0.30",
                              "ワーニング   階[ 1 ]   ( Ｙ方向 積雪 ）   偏心率が大きすぎます。   "
                              "Ｒｅｙ[ 0.758 ]   ＞   0.30"}));
    // snow_case is global and would carry over into later tests.
    snow_case = 0;
}

// Mode 0 is called without calc_bearing_walls before it, yet must fill the same centres and ratio.
// Route 1 is set because this ratio warns there in mode 1, so an empty log shows that the mode is
// silent.
TEST_F(EccentricityTest, TheEditorModeRunsTheWallStepSilently) {
    start_building(1);
    whole_region(0);
    vkcom.design_route = 1;
    finish();
    clear_warnings();
    Keisan->RichEdit1.clear();
    calc_eccentricity(0);
    EXPECT_TRUE(lines_with(warnings(), "偏心率").empty());
    EXPECT_TRUE(Keisan->RichEdit1.lines().empty());
    EXPECT_NEAR(rigidity_centre(storey(0), 0), 2.6667, 1e-4);
    EXPECT_NEAR(eccentricity_ratio(storey(0), 0), 0.17678, 1e-4);
    EXPECT_EQ(wall_strength_mode, 1);
    // The run leaves wall_strength_mode at 1, so the strengths are put back for the tests that
    // follow.
    restore_wall_strengths();
}

TEST_F(EccentricityTest, APenthouseOnTopGetsCentresButNoRatio) {
    start_building(2);
    // Walls are built on two storeys, then the count drops to one, which makes index 1 the
    // penthouse. It has the same eccentric walls, so a ratio of 0 there comes from its being left
    // out.
    vkcom.kai = 1;
    vkcom.penthouse_flag = 1;
    whole_region(0);
    whole_region(1);
    vkcom.design_route = 1;
    EXPECT_EQ(run(1), (std::vector<std::string>{simple_warning_x}));
    EXPECT_NEAR(gravity_centre(storey(1), 0), 2.0, 1e-4);
    EXPECT_NEAR(rigidity_centre(storey(1), 0), 2.6667, 1e-4);
    EXPECT_EQ(eccentricity_ratio(storey(1), 0), 0);
}

// The building of the simple set, once where it stands and once moved 10 m towards negative
// X and Y, so that every wall line lies below or left of the origin: the ratios stay, the
// centres move with it.
TEST_F(EccentricityTest, ABuildingMovedBelowTheOriginKeepsItsRatios) {
    struct storey_values {
        double gravity[2], rigidity[2], ratio[2], torsion;
    };
    const auto calculate = [this](double shift) {
        start_building(1);
        whole_region(0);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 2; ++y) move_node(x, y, shift, shift);
        run(1);
        storey_values v{};
        for (int d = 0; d < 2; ++d) {
            v.gravity[d] = gravity_centre(storey(0), d);
            v.rigidity[d] = rigidity_centre(storey(0), d);
            v.ratio[d] = eccentricity_ratio(storey(0), d);
        }
        v.torsion = torsional_stiffness(storey(0));
        return v;
    };
    const storey_values in_place = calculate(0);
    const storey_values moved = calculate(-10000);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(moved.gravity[d], in_place.gravity[d] - 10, 1e-4);
        EXPECT_NEAR(moved.rigidity[d], in_place.rigidity[d] - 10, 1e-4);
        EXPECT_NEAR(moved.ratio[d], in_place.ratio[d], 1e-4);
    }
    EXPECT_NEAR(moved.torsion, in_place.torsion, 1e-2);
    // Guards against a hollow pass, as two ratios of zero would also agree.
    EXPECT_GT(in_place.ratio[0], 0.01);
}

// The four corners go in slots 0 to 3, and the centroid comes back in slot 4 of the same arrays.
TEST(QuadCentroid, OfARectangle) {
    double x[5] = {0, 4, 4, 0, 0}, y[5] = {0, 0, 2, 2, 0};
    quad_centroid(x, y);
    EXPECT_NEAR(x[4], 2, 1e-9);
    EXPECT_NEAR(y[4], 1, 1e-9);
}

// A negative value moves away from zero: -1.234 at two decimals becomes -1.24, where cutting off
// digits would give -1.23.
TEST(DecimalCut, CutsTowardsMinusInfinity) {
    EXPECT_NEAR(truncate_decimals(2.3456, 2), 2.34, 1e-12);
    EXPECT_NEAR(truncate_decimals(-1.234, 2), -1.24, 1e-12);
}

}  // namespace
}  // namespace vk_test

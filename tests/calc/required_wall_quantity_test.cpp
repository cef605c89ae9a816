// The Art. 46 wall length per floor area, for whole storeys and for the end quarters of a
// storey that some storeys above do not cover.
#include "calc/wall_quantity/required_wall_quantity.h"

#include "calc/wall_quantity/plan_enclosure.h"
#include "calc/wall_quantity/quarter_division.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace vk_test {
namespace {

class RequiredWallQuantityTest : public WallStepTest {};

TEST_F(RequiredWallQuantityTest, UnitLengthsFollowStoreysRoofSnowAndGround) {
    const struct {
        const char* name;
        int storeys, position;
        int heavy_roof, heavy_snow, no_heavy_snow_for_walls, soft_ground;
        float snow_depth;
        double expected;
    } cases[] = {
        {"light roof", 1, 0, 0, 0, 0, 0, 0, 0.10999999940395355},
        {"heavy roof", 1, 0, -1, 0, 0, 0, 0, 0.15f},
        {"heavy snow, lowest", 3, 0, 0, -1, 0, 0, 100, 0.60},
        {"heavy snow, middle", 3, 1, 0, -1, 0, 0, 100, 0.51},
        {"heavy snow, top", 3, 2, 0, -1, 0, 0, 100, 0.35},
        {"heavy snow 200 cm, top", 3, 2, 0, -1, 0, 0, 200, 0.55},
        {"heavy snow whatever the roof", 3, 0, -1, -1, 0, 0, 100, 0.60},
        {"snow not for walls", 3, 0, 0, -1, 1, 0, 100, 0.46},
        {"heavy-snow setting 1", 3, 2, 0, 1, 0, 0, 200, 0.55},
        {"soft ground, lowest", 2, 0, 0, 0, 0, -1, 0, 0.435},
        {"soft ground, second", 2, 1, 0, 0, 0, -1, 0, 0.225},
        {"position 3", 3, 3, 0, 0, 0, 0, 0, 0},
        {"position above the storeys", 1, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        start_walls(1, {2.0}, {2.0});
        vkcom.storey_heights.heavy_roof_flag = c.heavy_roof;
        vkcom.general_items.heavy_snow_flag = c.heavy_snow;
        vkcom.no_heavy_snow_for_wall_quantity = c.no_heavy_snow_for_walls;
        vkcom.general_items.soft_ground_flag = c.soft_ground;
        vkcom.general_items.max_snow_depth = c.snow_depth;
        EXPECT_NEAR(required_wall_length_per_area(c.storeys, c.position), c.expected, 1e-6)
            << c.name;
    }
    start_walls(1, {2.0}, {2.0});
    EXPECT_EQ(static_cast<double>(required_wall_length_per_area(1, 0)), 0.10999999940395355);
}

// Three storeys over a plan 8 m by 8 m; a storey either covers the whole plan or only its
// upper half (Y 4-8 m), so that it has no floor over the bottom quarter.
TEST_F(RequiredWallQuantityTest, StoreysWithoutFloorOverTheQuarterAreNotCounted) {
    const struct {
        const char* name;
        bool second_whole, third_whole;
        int storey;
        int uncounted;
        double expected;
    } cases[] = {
        {"no second, no third", false, false, 0, 2, 0.11},
        {"no third", true, false, 0, 1, 0.29},
        {"no second, a third", false, true, 0, 0, 0.46},
        {"second storey without a third", true, false, 1, 1, 0.15},
        {"top storey", false, false, 2, 0, 0.18},
        {"storey index 3", true, true, 3, 0, 0},
    };
    for (const auto& c : cases) {
        start_walls(3, {4.0, 4.0}, {2.0, 2.0, 2.0, 2.0});
        wall_round(0, 3, 5);
        add_wall_outline(1, 1, c.second_whole ? 1 : 3, 3, 5);
        add_wall_outline(2, 1, c.third_whole ? 1 : 3, 3, 5);
        finish();
        int uncounted = 0;
        EXPECT_NEAR(required_wall_ratio(c.storey, 0, 0, uncounted), c.expected, 1e-6) << c.name;
        EXPECT_EQ(uncounted, c.uncounted) << c.name;
        int top_quarter = 0;
        EXPECT_NEAR(required_wall_ratio(c.storey, 0, 3, top_quarter),
                    c.storey < 3 ? required_wall_length_per_area(3, c.storey) : 0.0, 1e-6)
            << c.name;
    }
}

// Three storeys stepping back towards X1 and Y1 on grid lines every 2 m: storey 1 over
// 0-12 m, storey 2 over 2-12 m, storey 3 over 4-12 m in both X and Y. The quarter lines of
// storey 2 fall at 4.5, 7 and 9.5 m (those of the building at 3, 6 and 9 m), so storey 3
// stands over its first quarter 2-4.5 m; over storey 1's first quarter 0-3 m only storey 2
// stands.
TEST_F(RequiredWallQuantityTest, ASetBackStoreyTakesItsOwnSideQuarter) {
    const struct {
        int storey, direction, quarter;
        int uncounted;
        double expected;
    } cases[] = {
        {1, 0, 0, 0, 0.34}, {1, 1, 0, 0, 0.34}, {1, 0, 3, 0, 0.34}, {1, 1, 3, 0, 0.34},
        {0, 0, 0, 1, 0.29}, {0, 1, 0, 1, 0.29}, {0, 0, 3, 0, 0.46}, {0, 1, 3, 0, 0.46},
    };
    start_walls(3, std::vector<double>(6, 2.0), std::vector<double>(6, 2.0));
    for (int s = 0; s < 3; ++s) add_wall_outline(s, s + 1, s + 1, 7, 7);
    finish();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "storey " << c.storey + 1 << " direction "
                                        << c.direction << " quarter " << c.quarter);
        int uncounted = 0;
        EXPECT_NEAR(required_wall_ratio(c.storey, c.direction, c.quarter, uncounted), c.expected,
                    1e-6);
        EXPECT_EQ(uncounted, c.uncounted);
    }
}

// The same building with a bearing wall of multiplier 1.0 along the whole first edge of
// storey 2 (Y2, X2-X7): its bottom quarter of 2.5 m by 10 m needs 25 x 0.34 = 8.5 m.
TEST_F(RequiredWallQuantityTest, TheSetBackStoreysRatioTakesItsOwnRequirement) {
    start_walls(3, std::vector<double>(6, 2.0), std::vector<double>(6, 2.0));
    for (int s = 0; s < 3; ++s) add_wall_outline(s, s + 1, s + 1, 7, 7);
    bearing_wall(1, 2, 2, 7, 2, 1.0f);
    finish();
    ASSERT_EQ(calc_quarter_division(), 0);
    EXPECT_NEAR(side_floor_area(vkcom.kcal[1], 0, 0), 25.0, 1e-4);
    EXPECT_NEAR(ratio_earthquake(vkcom.kcal[1], 0, 0), 10.0 / 8.5, 1e-4);
}

// Three storeys over a plan 8 m by 8 m, the third only over its upper half (Y 4-8 m), and
// the penthouse, checked as a fourth storey, over the whole plan. The quarter-division check
// classifies the penthouse with the storeys; the requirement counts the three storeys alone,
// whether it classifies the plan itself or takes the walls' enclosure from that check.
TEST_F(RequiredWallQuantityTest, APlanTakenFromTheQuarterDivisionCountsTheStoreysAlone) {
    const struct {
        int storey, quarter;
        int uncounted;
        double expected;
    } cases[] = {
        {0, 0, 1, 0.29},
        {0, 3, 0, 0.46},
        {1, 0, 1, 0.15},
        {1, 3, 0, 0.34},
    };
    start_walls(3, {4.0, 4.0}, {2.0, 2.0, 2.0, 2.0});
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 1;
    wall_round(0, 3, 5);
    add_wall_outline(1, 1, 1, 3, 5);
    add_wall_outline(2, 1, 3, 3, 5);
    add_wall_outline(3, 1, 1, 3, 5);
    finish();
    const auto quarter_division_grids = std::make_unique<plan_enclosure_grids>(1e-6);
    classify_plan_cells(*quarter_division_grids, quarter_division_storeys(), true);
    requirement_plan own;
    requirement_plan taken(*quarter_division_grids);
    for (const auto& c : cases)
        for (requirement_plan* plan : {&own, &taken}) {
            SCOPED_TRACE(testing::Message() << (plan == &own ? "own" : "taken") << " plan, storey "
                                            << c.storey + 1 << " quarter " << c.quarter);
            int uncounted = 0;
            EXPECT_NEAR(required_wall_ratio(*plan, c.storey, 0, c.quarter, uncounted), c.expected,
                        1e-6);
            EXPECT_EQ(uncounted, c.uncounted);
        }
}

TEST_F(RequiredWallQuantityTest, QuartersAcrossXFollowTheYCheck) {
    start_walls(2, {2.0, 2.0, 2.0, 2.0}, {8.0});
    wall_round(0, 5, 2);
    add_wall_outline(1, 3, 1, 5, 2);
    finish();
    int left = 0, right = 0;
    EXPECT_NEAR(required_wall_ratio(0, 1, 0, left), 0.11, 1e-6);
    EXPECT_EQ(left, 1);
    EXPECT_NEAR(required_wall_ratio(0, 1, 3, right), 0.29, 1e-6);
    EXPECT_EQ(right, 0);
}

}  // namespace
}  // namespace vk_test

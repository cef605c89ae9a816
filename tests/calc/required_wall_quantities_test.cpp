// Art. 46 requirements by floor area, the checks of the floor and projected areas, and the
// projected areas accumulated from the roof down.
#include "calc/wall_quantity/required_wall_quantities.h"

#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// Checks one sub-step of the wall calculation by filling the global model and reading back what
// the sub-step leaves in the work area, the storey results and the warning list. Each test calls
// start_storeys first, then overwrites the inputs it varies, then calls run(); a floor area set
// before start_storeys would be lost, since that call sets them all anew. The table cases share
// the one global model, so each of them starts over.
class RequiredQuantityTest : public WallStepTest {
protected:
    // A timber building of `storeys` storeys with every floor and projected area entered.
    static void start_storeys(int storeys) {
        start_walls(storeys, {2.0}, {2.0});
        enter_wind_areas(10);
        // Fills the whole array whatever `storeys` is, so a test that zeroes one entry has exactly
        // one floor area missing.
        for (float& area : vkcom.storey_heights.floor_areas.storey_area) area = 50;
    }

    wall_step_work& run() { return run_sub_step(calc_required_wall_quantities); }
};

TEST_F(RequiredQuantityTest, RatiosFollowStoreysRoofSnowAndGround) {
    // `expected` runs from the lowest storey up. Soft ground multiplies by 1.5 (0.29 becomes
    // 0.435). Snow of 99 cm lies on the line from the three-storey value without snow to the 100
    // cm one: 0.46 + 0.99 x 0.14 = 0.5986. One storey below makes two storeys count as three, so
    // all three entries are filled.
    const struct {
        const char* name;
        int storeys, lower_storeys;
        int heavy_roof, heavy_snow, no_heavy_snow_for_walls, soft_ground;
        float snow_depth;
        double expected[3];
    } cases[] = {
        {"two storeys", 2, 0, 0, 0, 0, 0, 0, {0.29, 0.15, 0}},
        {"soft ground", 2, 0, 0, 0, 0, -1, 0, {0.435, 0.225, 0}},
        {"heavy roof", 1, 0, -1, 0, 0, 0, 0, {0.15, 0, 0}},
        {"heavy snow 100 cm", 3, 0, 0, -1, 0, 0, 100, {0.60, 0.51, 0.35}},
        {"heavy snow 99 cm", 3, 0, 0, -1, 0, 0, 99, {0.5986, 0.5083, 0.3483}},
        {"snow not for walls", 2, 0, 0, -1, 1, 0, 100, {0.29, 0.15, 0}},
        {"a storey below", 2, 1, 0, 0, 0, 0, 0, {0.46, 0.34, 0.18}},
    };
    for (const auto& c : cases) {
        start_storeys(c.storeys);
        vkcom.zone_info.storey_number_offset = c.lower_storeys;
        vkcom.storey_heights.heavy_roof_flag = c.heavy_roof;
        vkcom.general_items.heavy_snow_flag = c.heavy_snow;
        vkcom.no_heavy_snow_for_wall_quantity = c.no_heavy_snow_for_walls;
        vkcom.general_items.soft_ground_flag = c.soft_ground;
        vkcom.general_items.max_snow_depth = c.snow_depth;
        run();
        for (int p = 0; p < 3; ++p)
            EXPECT_NEAR(work->art46_ratio[p], c.expected[p], 1e-6) << c.name << " " << p;
    }
}

TEST_F(RequiredQuantityTest, TheRequiredLengthIsTheFloorAreaTimesTheRatio) {
    start_storeys(2);
    vkcom.storey_heights.floor_areas.storey_area[0] = 60;
    vkcom.storey_heights.floor_areas.storey_area[1] = 40;
    run();
    // 60 x 0.29 = 17.4 for the lower storey and 40 x 0.15 = 6.0 for the upper one.
    EXPECT_NEAR(work->required_quake_length[0], 17.4, 1e-5);
    EXPECT_NEAR(work->required_quake_length[1], 6.0, 1e-5);
    EXPECT_FLOAT_EQ(floor_area(vkcom.kcal[0]), 60);
    EXPECT_FLOAT_EQ(floor_area(vkcom.kcal[1]), 40);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(RequiredQuantityTest, MissingAreasAreReported) {
    const std::string roof_x = "入力エラー             屋根見付面積（Ｘ方向）の値が不正です。";
    const std::string roof_y = "入力エラー             屋根見付面積（Ｙ方向）の値が不正です。";
    // In `wind_areas` the second index is the direction (0 for X, 1 for Y) and the third picks the
    // part: 1 and 7 are the upper and lower parts of storey 2, 9 is the roof. Structure kind 2
    // expects no message for the same missing floor area.
    const struct {
        const char* name;
        int structure_kind;
        float* area;
        std::vector<std::string> expected;
    } cases[] = {
        {"floor area",
         1,
         &vkcom.storey_heights.floor_areas.storey_area[0],
         {"入力エラー   階[ 1 ]   床面積の値が不正です。"}},
        {"floor area of a concrete storey",
         2,
         &vkcom.storey_heights.floor_areas.storey_area[0],
         {}},
        {"upper part of storey 2",
         1,
         &vkcom.wind_areas[0][0][1],
         {"入力エラー   階[ 2 ]   上部見付面積（Ｘ方向）の値が不正です。"}},
        {"lower part of storey 2",
         1,
         &vkcom.wind_areas[0][1][7],
         {"入力エラー   階[ 2 ]   下部見付面積（Ｙ方向）の値が不正です。"}},
    };
    for (const auto& c : cases) {
        // Must come before the zero is written, because it puts 50 back into every floor area. The
        // pointers in the table stay valid, as they point into the global model.
        start_storeys(2);
        vkcom.building_shape.structure_kind = c.structure_kind;
        *c.area = 0;
        run();
        EXPECT_EQ(warnings(), c.expected) << c.name;
    }
    start_storeys(2);
    vkcom.wind_areas[0][0][9] = vkcom.wind_areas[0][1][9] = 0;
    run();
    EXPECT_EQ(warnings(), (std::vector<std::string>{roof_x, roof_y}));
}

TEST_F(RequiredQuantityTest, ProjectedAreasAddUpFromTheRoofDown) {
    const struct {
        const char* name;
        int same_areas, penthouse;
        double storey_2, storey_1;
    } cases[] = {
        {"own set", 0, 0, 15, 25},
        {"wind-pressure set", -1, 0, 30, 50},
        {"wind-pressure set with a penthouse", -1, 1, 35, 55},
        {"own set with a penthouse", 0, 1, 15, 25},
    };
    for (const auto& c : cases) {
        // With the wind-pressure set, storey 2 takes roof 20 + upper part 10 = 30, and storey 1
        // adds 8 + 12 to reach 50. A penthouse adds entries 4 and 10 (3 + 2), which storey 1
        // inherits: 35 and 55. The own set gives 10 + 5 = 15 and 15 + 4 + 6 = 25.
        start_storeys(2);
        clear_wind_areas();
        vkcom.penthouse_flag = c.penthouse;
        vkcom.same_wind_areas_flag = c.same_areas;
        float* wind_pressure = vkcom.wind_areas[0][0];
        float* art46 = vkcom.wind_areas[1][0];
        wind_pressure[9] = 20, wind_pressure[1] = 10, wind_pressure[7] = 8, wind_pressure[0] = 12;
        wind_pressure[4] = 3, wind_pressure[10] = 2;
        art46[9] = 10, art46[1] = 5, art46[7] = 4, art46[0] = 6;
        run();
        EXPECT_NEAR(work->projected_area[0][1], c.storey_2, 1e-6) << c.name;
        EXPECT_NEAR(work->projected_area[0][0], c.storey_1, 1e-6) << c.name;
    }
}

}  // namespace
}  // namespace vk_test

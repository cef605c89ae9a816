// The weight table of the levels: the sums A, B and C from the load table, the areas and
// the wall lengths, the snow of a heavy-snow region, column loads, line loads, a concrete
// first storey and the weights entered on the Ai form.
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_quantity/storey_forces.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <limits>

namespace vk_test {
namespace {

class StoreyWeightTest : public WallStepTest {
protected:
    // One storey of 3.0 m over 3 x 2 spans of 2 m, every cell a roof panel and 24 m2 of
    // roof at level 1; roof 900 N/m2 seismic and 1000 N/m2 for columns and beams, exterior
    // walls 1000 N/m2, interior walls 600 N/m2; no heavy snow.
    void SetUp() override {
        WallStepTest::SetUp();
        build();
    }

    static void build(int storeys = 1) {
        start_walls(storeys, {2.0, 2.0, 2.0}, {2.0, 2.0});
        for (float& height : vkcom.storey_heights.storey_height) height = 3.0f;
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 3; ++x) vkcom.s_h[storeys - 1][y][x].DM1 = 1;
        roof_area(vkcom.kcal[storeys]) = 24;
        vkcom.kkjv[3].kval[2] = 900;
        vkcom.kkjv[3].kval[1] = 1000;
        vkcom.kkjv[8].tval = 1000;
        vkcom.kkjv[5].tval = 600;
        vkcom.general_items.heavy_snow_flag = 0;
    }

    // The step's weights with 20 m of exterior and 4 m of interior ordinary walls.
    wall_step_work& weigh() {
        fresh_work();
        finish();
        calc_storey_weights(*work);
        return *work;
    }

    wall_step_work& fresh_work() {
        work = std::make_unique<wall_step_work>();
        work->exterior_length[0] = 20;
        work->interior_length[0] = 4;
        return *work;
    }

    static void heavy_snow() {
        vkcom.general_items.heavy_snow_flag = -1;
        vkcom.kkjv[3].kval[3] = 1234;
    }

    // A main beam X1-X2 on Y1 of storey 1 with line-load entry 1: 600 N/m for columns and
    // beams, 800 N/m seismic, 1000 N/m of snow.
    static void line_loaded_beam() {
        add_plan_beam(0, 1, 1, 2, 1).line_load_no() = 1;
        float* loads = vkcom.wall_floor_spec_tables.line_load_list[0].floats;
        loads[0] = 600;
        loads[1] = 800;
        loads[2] = 1000;
    }
};

void expect_sums(const wall_step_work& w, int level, double a, double b, double c) {
    EXPECT_NEAR(w.weight_a[level][0], a, 1e-9) << "level " << level;
    EXPECT_NEAR(w.weight_b[level][0], b, 1e-9) << "level " << level;
    EXPECT_NEAR(w.weight_c[level][0], c, 1e-9) << "level " << level;
}

TEST_F(StoreyWeightTest, LevelSumsAndCumulativeSumsOfAOneStoreyBuilding) {
    const wall_step_work& w = weigh();
    expect_sums(w, 1, 55.2, 57.6, 33.6);
    expect_sums(w, 0, 33.6, 33.6, 33.6);
    EXPECT_NEAR(w.cumulative_weight_a[0][0], 88.8, 1e-9);
    EXPECT_NEAR(w.cumulative_weight_b[0][0], 91.2, 1e-9);
    EXPECT_NEAR(w.cumulative_weight_c[0][0], 67.2, 1e-9);
    EXPECT_NEAR(w.cumulative_weight_a[1][1], 55.2, 1e-9);
    EXPECT_NEAR(w.areas[1][0], 24, 1e-9);
    EXPECT_NEAR(w.areas[0][4], 30, 1e-9);
    EXPECT_NEAR(w.areas[0][5], 6, 1e-9);
    EXPECT_DOUBLE_EQ(w.item_weights[1][10], 0);  // no snow outside a heavy-snow region
    EXPECT_EQ(w.level_present[0], 1);
    EXPECT_EQ(w.level_present[1], 1);
    // The top level prints the roof items and the walls of the storey below it.
    EXPECT_EQ(w.weight_item_count[1], 5);  // items 0, 1, 10 and the exterior, interior walls
    EXPECT_EQ(w.weight_item_count[0], 0);
    EXPECT_EQ(w.item_print_flags[1][0], 1);
    EXPECT_EQ(w.item_print_flags[1][4], 1);
    EXPECT_EQ(w.item_print_flags[1][2], 0);
    EXPECT_EQ(w.item_print_flags[0][5], 1);
}

TEST_F(StoreyWeightTest, AMiddleLevelCarriesItsFloorAndTheWallsAboveAndBelow) {
    build(2);
    vkcom.kkjv[1].kval[2] = 2000;
    vkcom.kkjv[1].kval[1] = 1500;
    vkcom.kkjv[9].tval = 500;
    wall_step_work& w = fresh_work();
    w.exterior_length[1] = 10;
    w.areas[1][2] = 10;
    finish();
    calc_storey_weights(w);
    expect_sums(w, 2, 21.6 + 7.5, 24 + 7.5, 7.5);
    expect_sums(w, 1, 20 + 7.5 + 33.6, 15 + 7.5 + 33.6, 15 + 7.5 + 33.6);
    expect_sums(w, 0, 33.6, 33.6, 33.6);
    EXPECT_NEAR(w.cumulative_weight_a[0][0], 29.1 + 61.1 + 33.6, 1e-9);
    EXPECT_NEAR(w.cumulative_weight_c[1][1], 7.5 + 56.1, 1e-9);
    EXPECT_EQ(w.item_print_flags[1][2], 1);
    EXPECT_EQ(w.item_print_flags[1][0], 0);
}

TEST_F(StoreyWeightTest, ThePenthouseLevelOfATwoStoreyBuildingCarriesThePenthouseFloor) {
    build(2);
    vkcom.penthouse_flag = 1;
    vkcom.kkjv[1].kval[1] = 1500;
    vkcom.kkjv[2].kval[1] = 1600;
    vkcom.kkjv[20].kval[1] = 1800;
    const wall_step_work& w = weigh();
    EXPECT_EQ(w.unit_loads[2][floor_item + 1], 1800);
    EXPECT_EQ(w.unit_loads[1][floor_item + 1], 1500);
}

TEST_F(StoreyWeightTest, ALevelWithoutRoofPanelsOrRoofPolygonsHasNoRoofItems) {
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x) vkcom.s_h[0][y][x].DM1 = 0;
    const wall_step_work& w = weigh();
    EXPECT_DOUBLE_EQ(w.areas[1][0], 0);
    expect_sums(w, 1, 33.6, 33.6, 33.6);
}

TEST_F(StoreyWeightTest, HeavySnowAddsTheRoundedSnowLoadsToTheRoofItems) {
    heavy_snow();
    const wall_step_work& w = weigh();
    EXPECT_DOUBLE_EQ(w.unit_loads[1][1], 1000 + 865);   // 70 %: 863 rounded up to 865
    EXPECT_DOUBLE_EQ(w.unit_loads[1][10], 1000 + 435);  // 35 %: 431 rounded up to 435
    EXPECT_DOUBLE_EQ(w.unit_loads_without_snow[1][0], 1000);
    expect_sums(w, 1, 55.2, 24 * 1.865 + 33.6, 24 * 1.435 + 33.6);
}

// The snow part is the load the tables print: a share beyond any building (a damaged file)
// stops at two billion N/m2 instead of wrapping the integer; one that is not a number is
// nothing.
TEST_F(StoreyWeightTest, ASnowShareBeyondAnyBuildingDoesNotWrap) {
    heavy_snow();
    const struct {
        double percent;
        int load;
    } cases[] = {{70, 865}, {1e30, 2000000000}, {-1e30, -2000000000},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(snow_load(3, c.percent), c.load) << c.percent;
}

TEST_F(StoreyWeightTest, AColumnLoadWeighsOnTheLevelAbove) {
    column(0, 2, 2);
    finish();
    vkcom.c_h[0][0].additional_load = 5000;
    const wall_step_work& w = weigh();
    EXPECT_DOUBLE_EQ(w.column_weight[0], 5.0);
    expect_sums(w, 1, 60.2, 62.6, 38.6);
    publish_wall_step_results(w);
    EXPECT_FLOAT_EQ(column_weight(vkcom.kcal[0]), 5.0f);
    EXPECT_EQ(column_weight_flag(vkcom.kcal[0]), 1);
}

TEST_F(StoreyWeightTest, LineLoadsOfAMainBeam) {
    const struct {
        bool heavy_snow;
        double a, b, c;
    } cases[] = {{false, 1.6, 1.2, 1.2}, {true, 2.3, 2.6, 1.9}};
    for (const auto& c : cases) {
        build();
        line_loaded_beam();
        if (c.heavy_snow) heavy_snow();
        const wall_step_work& w = weigh();
        EXPECT_NEAR(w.line_load_weight[1][0], c.a, 1e-9) << c.heavy_snow;
        EXPECT_NEAR(w.line_load_weight[1][1], c.b, 1e-9) << c.heavy_snow;
        EXPECT_NEAR(w.line_load_weight[1][2], c.c, 1e-9) << c.heavy_snow;
        EXPECT_EQ(w.line_load_flag[1], 1);
        EXPECT_NEAR(w.weight_a[1][0] - w.item_weights[1][0] - 33.6, c.a, 1e-9);
        publish_wall_step_results(w);
        EXPECT_NEAR(line_load_weight(vkcom.kcal[1])[2], c.c, 1e-6);
        EXPECT_EQ(line_load_weight_flag(vkcom.kcal[1]), 1);
    }
}

TEST_F(StoreyWeightTest, AddedLoadsOfABeamSettingCountOnlyWhenSentDown) {
    add_plan_beam(0, 1, 1, 2, 1);
    beam_spec_record& setting = beam_spec_table[0];
    setting = beam_spec_record{};
    setting.storey = 1;
    setting.kind_code = 272;
    setting.start_x = setting.start_y = setting.end_y = 1;
    setting.end_x = 2;
    setting.added_w = 1000;
    setting.added_p = 3000;
    vkcom.hcnt[beam_spec_kind][0] = 1;
    EXPECT_DOUBLE_EQ(weigh().line_load_weight[1][0], 0);
    setting.transfer_added_load = 1;
    EXPECT_NEAR(weigh().line_load_weight[1][0], 2.0 + 3.0, 1e-9);
}

TEST_F(StoreyWeightTest, TheWallFaceOptionAddsNothingWithoutARoofAbove) {
    vkcom.auto_outer_wall_roof_load = 1;
    expect_sums(weigh(), 1, 55.2, 57.6, 33.6);
}

TEST_F(StoreyWeightTest, TheWallFaceOptionWeighsTheGableOverAnOuterWall) {
    vkcom.storey_heights.first_floor_height = 0;
    add_plan_bearing_wall(0, 1, 1, 1, 3).exterior = 1;
    add_roof_plane(1, {{-500, -500, 3000}, {6500, -500, 3000}, {6500, 2000, 4250},
                       {-500, 2000, 4250}});
    add_roof_plane(1, {{-500, 2000, 4250}, {6500, 2000, 4250}, {6500, 4500, 3000},
                       {-500, 4500, 3000}});
    vkcom.auto_outer_wall_roof_load = 1;
    const wall_step_work& w = weigh();
    EXPECT_NEAR(w.face_areas[1][0], 2.999975, 1e-5);
    EXPECT_EQ(w.face_areas[1][1], 0.0);
    EXPECT_DOUBLE_EQ(w.face_unit_loads[1][0], 1000.0);
    EXPECT_NEAR(w.face_weights[1][0], 2.999975, 1e-5);
}

TEST_F(StoreyWeightTest, AConcreteFirstStoreyTakesTheEnteredLowerPartWeight) {
    vkcom.building_shape.structure_kind = 2;
    vkcom.building_shape.first_storey_weight = 15000;
    expect_sums(weigh(), 1, 150, 150, 150);
}

TEST_F(StoreyWeightTest, AWeightOnTheAiFormReplacesSumAOfItsDirection) {
    vkcom.ai_inputs[0][0][0][1] = 150;
    const wall_step_work& w = weigh();
    EXPECT_DOUBLE_EQ(w.weight_a[1][0], 150);
    EXPECT_NEAR(w.weight_a[1][1], 55.2, 1e-9);
}

}  // namespace
}  // namespace vk_test

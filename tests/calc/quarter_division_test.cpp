// The balance check of the bearing walls by quarters: end-quarter floor areas, sufficiency
// ratios against earthquake and wind, quarter lines, the wall-length table by multiplier
// and the closing of a zone along its boundary.
#include "calc/wall_quantity/quarter_division.h"

#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace vk_test {
namespace {

class QuarterDivisionTest : public WallStepTest {
protected:
    // Two storeys with X spans 3.64 and 6.36 and four Y spans of 2.0 (a plan 10 m by 8 m),
    // both closed by walls round the plan; a bearing wall along X on Y1 from X1 to X2 at
    // multiplier 2.5; storey floor areas 60; Art. 46 projected areas in X of 10 (upper part
    // of storey 1), 5 (lower part of storey 2), 10 (upper part of storey 2) and 5 (roof).
    static void start_building() {
        start_walls(2, {3.64, 6.36}, {2.0, 2.0, 2.0, 2.0});
        for (int s = 0; s < 2; ++s) wall_round(s, 3, 5);
        bearing_wall(0, 1, 1, 2, 1, 2.5f);
        vkcom.storey_heights.floor_areas.storey_area[0] = 60;
        vkcom.storey_heights.floor_areas.storey_area[1] = 60;
        float(&x_parts)[12] = vkcom.wind_areas[1][0];
        x_parts[0] = 10;
        x_parts[7] = 5;
        x_parts[1] = 10;
        x_parts[9] = 5;
        vkcom.general_items.wind_wall_length_per_area = 0.5f;
        vkcom.same_wind_areas_flag = 0;
    }

    static int run() {
        finish();
        return calc_quarter_division();
    }

    static storey_result_record& storey(int s) { return vkcom.kcal[s]; }

    // Projected area above storey s in X, back from the wind requirement per floor area.
    static double projected_area_x(int s, double floor_area) {
        return wind_unit_wall_length(storey(s), 0) * floor_area / 0.5;
    }

    static float bin(int storey, int direction, int quarter, int number) {
        const multiplier_bins& bins = wall_length_by_multiplier[storey][direction][quarter];
        const auto found = bins.find(number);
        return found == bins.end() ? 0.0f : found->second;
    }
};

TEST_F(QuarterDivisionTest, EndQuartersOfTheStoreys) {
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> check;
    } cases[] = {
        {"two storeys, light roof", [] {},
         [] {
             storey_result_record& r = storey(0);
             EXPECT_NEAR(side_floor_area(r, 0, 0), 20, 1e-4);
             EXPECT_NEAR(ratio_earthquake(r, 0, 0), 9.1 / 5.8, 1e-4);
             EXPECT_NEAR(ratio_wind(r, 0, 0), 1.82, 1e-4);
             EXPECT_FLOAT_EQ(wind_unit_length(r, 0, 0), 0.5f);
             EXPECT_NEAR(wind_unit_wall_length(r, 0), 0.25, 1e-6);
             EXPECT_NEAR(side_floor_area(r, 0, 3), 20, 1e-4);
             EXPECT_EQ(ratio_earthquake(r, 0, 3), 0);
             EXPECT_EQ(ratio_wind(r, 0, 3), 0);
             for (int k = 1; k <= 2; ++k)
                 for (int slot = 0; slot < 16; ++slot) {
                     if (slot == 13) continue;
                     EXPECT_EQ(r.storey_part_values[16 * k + slot], 0) << k;
                 }
             const float x_cuts[] = {2.5f, 5.0f, 7.5f, 10.0f}, y_cuts[] = {2, 4, 6, 8};
             for (int k = 0; k < 4; ++k) {
                 EXPECT_NEAR(cut_position(r, 0, k), x_cuts[k], 1e-5) << k;
                 EXPECT_NEAR(cut_position(r, 1, k), y_cuts[k], 1e-5) << k;
             }
             EXPECT_NEAR(bin(0, 0, 0, 250), 3.64, 1e-5);
             EXPECT_EQ(bin(0, 1, 0, 250), 0);
         }},
        {"same areas, wind-pressure set empty",
         [] { vkcom.same_wind_areas_flag = -1; },
         [] {
             EXPECT_EQ(ratio_wind(storey(0), 0, 0), 0);
             EXPECT_NEAR(ratio_earthquake(storey(0), 0, 0), 9.1 / 5.8, 1e-4);
         }},
        {"same areas with the penthouse on the roof",
         [] {
             vkcom.same_wind_areas_flag = -1;
             vkcom.penthouse_flag = 1;
             float(&x_parts)[12] = vkcom.wind_areas[0][0];
             x_parts[9] = 20;
             x_parts[1] = 10;
             x_parts[7] = 8;
             x_parts[0] = 12;
             x_parts[4] = 3;
             x_parts[10] = 2;
         },
         [] {
             EXPECT_NEAR(projected_area_x(0, 60), 55, 1e-4);
             EXPECT_NEAR(projected_area_x(1, 60), 35, 1e-4);
         }},
        {"multiplier 12.5 in its own bin",
         [] { vkcom.w_h[0][0].bai = 12.5f; },
         [] { EXPECT_NEAR(bin(0, 0, 0, 1250), 3.64, 1e-5); }},
        {"multiplier below 0.01 not counted",
         [] { vkcom.w_h[0][0].bai = 0.005f; },
         [] {
             EXPECT_TRUE(wall_length_by_multiplier[0][0][0].empty());
             EXPECT_EQ(ratio_earthquake(storey(0), 0, 0), 0);
         }},
        {"wall on the quarter line",
         [] { vkcom.w_h[0][0].start_y = vkcom.w_h[0][0].end_y = 2; },
         [] { EXPECT_NEAR(bin(0, 0, 0, 250), 3.64, 1e-5); }},
        {"wall 1 mm inside the middle",
         [] {
             vkcom.w_h[0][0].start_y = vkcom.w_h[0][0].end_y = 2;
             move_node(1, 2, 0, 1);
             move_node(2, 2, 0, 1);
         },
         [] {
             EXPECT_EQ(bin(0, 0, 0, 250), 0);
             EXPECT_EQ(ratio_earthquake(storey(0), 0, 0), 0);
         }},
        {"penthouse as a fourth storey",
         [] {
             vkcom.kai = 3;
             vkcom.penthouse_flag = 1;
             vkcom.penthouse_as_fourth = 1;
             for (int s = 2; s < 4; ++s) wall_round(s, 3, 5);
             bearing_wall(3, 1, 1, 2, 1, 2.5f);
             vkcom.storey_heights.floor_areas.storey_area[2] = 60;
             vkcom.storey_heights.floor_areas.penthouse_floor_area = 60;
             for (float& part : vkcom.wind_areas[1][0]) part = 1;
         },
         [] {
             const double expected[] = {6, 4, 2, 0};
             for (int s = 0; s < 4; ++s)
                 EXPECT_NEAR(projected_area_x(s, 60), expected[s], 1e-4) << s;
             EXPECT_NEAR(side_floor_area(storey(3), 0, 0), 20, 1e-4);
             EXPECT_EQ(ratio_earthquake(storey(3), 0, 0), 0);
             EXPECT_EQ(ratio_wind(storey(3), 0, 0), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_building();
        c.change();
        ASSERT_EQ(run(), 0);
        c.check();
    }
}

// The wind requirement per floor area has a place of its own: the unit loads that the
// bearing-wall step left in the weight table of the storey stay as they were.
TEST_F(QuarterDivisionTest, WindRequirementLeavesTheWeightTableAlone) {
    start_building();
    for (int n = 0; n < 14; ++n) other_item_unit_loads(storey(0))[n] = 1000.0f + n;
    ASSERT_EQ(run(), 0);
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(other_item_unit_loads(storey(0))[n], 1000.0f + n) << n;
    EXPECT_NEAR(wind_unit_wall_length(storey(0), 0), 0.25, 1e-6);
}

// Zone 1 of a building split at X2: the boundary is closed from the first to the last row
// where members of both sides meet it while the check runs, and opened again after.
TEST_F(QuarterDivisionTest, AZoneIsClosedAlongItsBoundaryOnlyDuringTheRun) {
    start_building();
    finish();
    vkcom.zone_info.zone_analysis_flag = 1;
    vkcom.zone_info.zone_direction = 0;
    vkcom.zone_info.zone_boundary_line = 2;
    current_zone = 1;
    const auto marked_rows = [] {
        int rows = 0;
        for (int s = 0; s < 2; ++s)
            for (int y = 0; y < 5; ++y) rows += vkcom.htbl[s][y][1].ww[1] == -9999 ? 1 : 0;
        return rows;
    };
    ASSERT_EQ(close_zone_boundary(1), 0);
    EXPECT_EQ(marked_rows(), 8);
    EXPECT_NE(vkcom.htbl[0][4][1].ww[1], -9999);
    ASSERT_EQ(close_zone_boundary(0), 0);
    EXPECT_EQ(marked_rows(), 0);
    ASSERT_EQ(calc_quarter_division(), 0);
    EXPECT_EQ(marked_rows(), 0);
    vkcom.zone_info.zone_boundary_line = 0;
    EXPECT_EQ(close_zone_boundary(1), -1);
}

}  // namespace
}  // namespace vk_test

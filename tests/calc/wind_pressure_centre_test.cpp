// Wind forces per wall line and the centre of wind pressure: the forces and the centre of a
// flat-roofed storey and its table, the roof end areas and band areas by roof shape, the
// storeys above a lower one, a set-back upper storey, and the areas under the roof model.
#include "calc/member_design/wind_pressure_centre.h"
#include "report/member_design/diaphragm_tables.h"
#include "report/member_design/wind_centre_tables.h"

#include "calc/member_design/centres.h"
#include "calc/wall_quantity/eccentricity.h"
#include "model/storey_result_fields.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <utility>

namespace vk_test {
namespace {

constexpr int x_dir = 0, y_dir = 1;

class WindCentreTest : public WallStepTest {
protected:
    // Fixture C: one storey of 3.0 m under a flat roof, eaves 3.5 m, highest point 5.0 m,
    // eaves 0.5 m across the X lines; X lines Y1 (y 0) and Y2 (y 6 m) carry walls; level 1
    // q 1000 N/m2 and Cf 1.2, level 0 q 800 and Cf 1.0; the storey's upper and lower wind
    // forces 12.0 and 6.0 kN; areas from the heights entered.
    void SetUp() override {
        WallStepTest::SetUp();
        build(1);
    }

    static void build(int storeys) {
        start_walls(storeys, {3.0, 3.0}, {6.0});
        storey_heights_area& h = vkcom.storey_heights;
        for (float& height : h.storey_height) height = 3.0f;
        h.eaves_height = 3.5f;
        h.maximum_height = 5.0f;
        h.eaves_projection_y = 0.5f;
        h.roof_shape = 0;
        for (int s = 0; s < storeys; ++s) {
            line_wall_flag(vkcom.kcal[s], x_dir, 0) = 1;
            line_wall_flag(vkcom.kcal[s], x_dir, 1) = 1;
            wind_part_forces(vkcom.kcal[s], x_dir)[0] = 12.0f;
            wind_part_forces(vkcom.kcal[s], x_dir)[1] = 6.0f;
        }
        for (int level = 0; level <= storeys; ++level) {
            wind_pressure_q(vkcom.kcal[level], x_dir) = level == 0 ? 800.0f : 1000.0f;
            force_coefficient(vkcom.kcal[level], x_dir) = level == 0 ? 1.0f : 1.2f;
        }
    }

    static float line_force(int s, int line) { return line_wind_force(vkcom.kcal[s], x_dir, line); }
    static float band_force(int s, int line) { return band_wind_force(vkcom.kcal[s], x_dir, line); }
};

TEST_F(WindCentreTest, FlatRoofedStoreySharesItsForcesOverLinesAndBand) {
    finish();
    double fu = 0, fl = 0;
    wind_force_scale_factors(0, x_dir, fu, fl);
    EXPECT_NEAR(fu, 0.952381, 1e-6);
    EXPECT_NEAR(fl, 0.833333, 1e-6);
    double centre[2], moment[2], force[2];
    calc_wind_pressure_centre(1, centre, moment, force);
    EXPECT_NEAR(line_force(0, 0), 0.857143, 1e-5);
    EXPECT_NEAR(line_force(0, 1), 0.857143, 1e-5);
    EXPECT_NEAR(band_force(0, 0), 16.2857, 1e-4);
    EXPECT_NEAR(force[x_dir], 18.0, 1e-4);
    EXPECT_NEAR(moment[x_dir], 54.0, 1e-4);
    EXPECT_NEAR(centre[x_dir], 3.0, 1e-5);
    EXPECT_EQ(force[y_dir], 0.0);
    EXPECT_EQ(centre[y_dir], 0.0);
}

TEST_F(WindCentreTest, TheEccentricityStepTakesTheCentre) {
    finish();
    calc_eccentricity(2);
    EXPECT_NEAR(wind_pressure_centre(vkcom.kcal[0], x_dir), 3.0, 1e-5);
}

TEST_F(WindCentreTest, TableOfTheFlatRoofedStorey) {
    OutputFixture output;
    finish();
    select_text_target(nullptr, 1);
    print_wind_centre_tables(1, 0, 0);
    const Lines lines = current_text_target_lines();
    EXPECT_TRUE(matches_golden(fixture_path("calc/wind_centre_table.txt"), utf8_text(lines)));
    for (const char* row :
         {" │Y1      │  0.000 │  屋 根   │  0.714 │   1000 │  1.200 │    0.857 │    0.857 │      0.000 │",
          " │        │  3.000 │  屋 根   │  8.571 │   1000 │  1.200 │   10.286 │          │            │",
          " │        │        │ 1階壁上部│  7.500 │    800 │  1.000 │    6.000 │   16.286 │     48.857 │",
          " │   計   │        │          │　      │　      │        │          │   18.000 │     54.000 │",
          "    Ｇwy = ΣΣ( WQi・Lyi ) ／　ΣΣ( WQi )　 =  54.000 ／ 18.000 = 3.000 (ｍ)"})
        EXPECT_TRUE(holds(lines, row)) << platform::cp932_to_utf8(row);
    select_text_target(nullptr, 1);
    print_wind_centre_table(x_dir, 1, 0, 0);
    const Lines single = current_text_target_lines();
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single[0], " 1階 Ｘ方向 風圧時重心位置");
}

TEST_F(WindCentreTest, RoofEndAreaByRoofShape) {
    struct end_case {
        const char* what;
        int shape;
        float pitch_x, pitch_y;
        double area;
    };
    const end_case cases[] = {
        {"flat", 0, 0, 0, 0.75},
        {"hip", 2, 4, 4, 0.05},
        {"hip without pitch", 2, 0, 0, 0.75},
        {"gable", 1, 4, 4, 0.05},
        {"gable without pitch in the loading direction", 1, 0, 4, 0.75},
        {"mono-pitch", 3, 4, 4, 0.75},
    };
    finish();
    for (const end_case& c : cases) {
        storey_heights_area& h = vkcom.storey_heights;
        h.roof_shape = c.shape;
        h.roof_pitch_x = c.pitch_x;
        h.roof_pitch_y = c.pitch_y;
        EXPECT_NEAR(roof_end_area(0, x_dir, 0), c.area, 1e-6) << c.what;
        EXPECT_NEAR(roof_end_area(0, x_dir, 1), c.area, 1e-6) << c.what;
    }
}

TEST_F(WindCentreTest, OnlyTheOuterWallLinesTakeARoofEnd) {
    start_walls(1, {3.0, 3.0}, {3.0, 3.0});
    vkcom.storey_heights.eaves_height = 3.5f;
    vkcom.storey_heights.maximum_height = 5.0f;
    vkcom.storey_heights.eaves_projection_y = 0.5f;
    for (int line = 0; line < 3; ++line) line_wall_flag(vkcom.kcal[0], x_dir, line) = 1;
    finish();
    EXPECT_NEAR(roof_end_area(0, x_dir, 0), 0.75, 1e-6);
    EXPECT_EQ(roof_end_area(0, x_dir, 1), 0.0);
    EXPECT_NEAR(roof_end_area(0, x_dir, 2), 0.75, 1e-6);
    line_wall_flag(vkcom.kcal[0], x_dir, 0) = line_wall_flag(vkcom.kcal[0], x_dir, 2) = 0;
    EXPECT_NEAR(roof_end_area(0, x_dir, 1), 0.75, 1e-6);
}

TEST_F(WindCentreTest, GableSilhouetteOverTheBands) {
    // Walls along Y over 0-6 m, a gable of pitch 4 in both directions, eaves 0.5 m and
    // 1.2 m of roof above the eaves.
    start_walls(1, {3.0, 3.0}, {3.0, 3.0});
    add_plan_wall(0, 1, 1, 1, 2);
    add_plan_wall(0, 1, 2, 1, 3);
    storey_heights_area& h = vkcom.storey_heights;
    h.eaves_height = 3.5f;
    h.maximum_height = 4.7f;
    h.eaves_projection_y = 0.5f;
    h.roof_shape = 1;
    h.roof_pitch_x = h.roof_pitch_y = 4;
    finish();
    EXPECT_NEAR(band_elevation_area(0, x_dir, 0, 2), 4.7, 1e-5);
    EXPECT_NEAR(band_elevation_area(0, x_dir, 0, 1), 2.35, 1e-5);
    h.roof_shape = 2;
    h.roof_pitch_y = 0;
    EXPECT_NEAR(band_elevation_area(0, x_dir, 0, 2), 6 * 1.2, 1e-5);
}

TEST_F(WindCentreTest, LowerStoreyCentreSumsTheStoreysAboveWithItsOwnFactors) {
    build(2);
    // Storey 2 stands over the whole plan with walls along Y.
    add_plan_wall(1, 1, 1, 1, 2);
    finish();
    double centre[2], moment[2], force[2];
    calc_wind_pressure_centre(2, centre, moment, force);
    const float upper_line = line_force(1, 0);
    calc_wind_pressure_centre(1, centre, moment, force);
    double fu = 0, fl = 0;
    wind_force_scale_factors(0, x_dir, fu, fl);
    double fu2 = 0, fl2 = 0;
    wind_force_scale_factors(1, x_dir, fu2, fl2);
    // Storey 2's line force is overwritten with storey 1's factor.
    EXPECT_NEAR(line_force(1, 0), upper_line * fu / fu2, 1e-5);
    // Storey 1's band has the lower half of storey 2 over its whole 6 m as its upper part.
    EXPECT_NEAR(band_elevation_area(0, x_dir, 0, 1), 6 * 3.0 * 0.5, 1e-6);
    double sum = 0;
    for (int s = 0; s < 2; ++s) sum += line_force(s, 0) + line_force(s, 1) + band_force(s, 0);
    EXPECT_NEAR(force[x_dir], sum, 1e-4);
}

// The pages of the lower storey work the forces out again, those of the storey above scaled
// to the lower storey's factors, and leave the forces as the calculation stored them.
TEST_F(WindCentreTest, APrintedPageLeavesTheStoredLineForces) {
    build(2);
    add_plan_wall(1, 1, 1, 1, 2);
    finish();
    double centre[2], moment[2], force[2];
    calc_wind_pressure_centre(2, centre, moment, force);
    const float upper_line = line_force(1, 0);
    const float upper_band = band_force(1, 0);
    const std::pair<const char*, void (*)()> pages[] = {
        {"wind centre tables", [] { print_wind_centre_tables(1, 0, 0); }},
        {"wind diaphragm check", [] { print_diaphragm_check_wind(1, 0, 0); }},
    };
    OutputFixture output;
    for (const auto& [page, print] : pages) {
        select_text_target(nullptr, 1);
        print();
        EXPECT_FALSE(current_text_target_lines().empty()) << page;
        EXPECT_EQ(line_force(1, 0), upper_line) << page;
        EXPECT_EQ(band_force(1, 0), upper_band) << page;
    }
}

TEST_F(WindCentreTest, ASetBackUpperStoreyLeavesTheBandBeyondItWithoutUpperPart) {
    start_walls(2, {3.0, 3.0}, {3.0, 3.0});
    for (float& height : vkcom.storey_heights.storey_height) height = 3.0f;
    // Storey 2 stands over y 0-3 m only.
    add_plan_wall(1, 1, 1, 1, 2);
    finish();
    EXPECT_NEAR(band_elevation_area(0, x_dir, 0, 1), 3 * 3.0 * 0.5, 1e-6);
    EXPECT_EQ(band_elevation_area(0, x_dir, 1, 2), 0.0);
}

TEST_F(WindCentreTest, AreasUnderAFlatRoofOfTheRoofModel) {
    // Direction Y over X lines at 0 and 6 m; a horizontal roof plane at 5000 mm over x
    // -500 to 6500 mm; first floor 0.5 m, storey 3.0 m.
    start_walls(1, {6.0}, {6.0});
    vkcom.storey_heights.storey_height[0] = 3.0f;
    vkcom.storey_heights.maximum_height = 5.0f;
    vkcom.wind_area_from_roof = 1;
    add_flat_roof(1, -500, -500, 6500, 6500, 5000);
    finish();
    double upper = 0, lower = 0;
    band_elevation_area_from_roof(0, y_dir, 0, 1, upper, lower);
    EXPECT_NEAR(upper, 61 * 2 * 1499.5 * 100 * 0.5 * 1e-6, 1e-6);
    EXPECT_NEAR(upper, 9.147, 5e-4);
    EXPECT_NEAR(lower, 9.150, 1e-6);
}

TEST_F(WindCentreTest, UnderTheRoofModelALowerBandFillsWhereTheStoreyAboveStands) {
    // Two storeys of 3.0 m on a first floor of 0.5 m, direction Y over X lines at 0, 6 and
    // 12 m; storey 2 stands on the first band only; no roof plane over storey 1. Strips of
    // the first band fill the upper part from 3500.5 mm to the mid-height of storey 2 at
    // 5000 mm and the lower part from 2000 to 3500 mm; the strip past the band's end and
    // the band beyond storey 2 stay empty.
    start_walls(2, {6.0, 6.0}, {6.0});
    for (float& height : vkcom.storey_heights.storey_height) height = 3.0f;
    vkcom.wind_area_from_roof = 1;
    add_plan_wall(1, 1, 1, 2, 1);
    finish();
    double upper = 0, lower = 0;
    band_elevation_area_from_roof(0, y_dir, 0, 1, upper, lower);
    EXPECT_NEAR(upper, 60 * 2 * 1499.5 * 100 * 0.5 * 1e-6, 1e-6);
    EXPECT_NEAR(lower, 60 * 2 * 1500.0 * 100 * 0.5 * 1e-6, 1e-6);
    band_elevation_area_from_roof(0, y_dir, 1, 2, upper, lower);
    EXPECT_EQ(upper, 0.0);
    EXPECT_EQ(lower, 0.0);
}

}  // namespace
}  // namespace vk_test

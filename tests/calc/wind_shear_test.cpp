// Velocity pressure and wind shear: q and Cf of every level by the 2000 notice and by the
// older formula, the height checks, the wind parts of the storeys with their forces, and
// the velocity pressure the member calculators ask for.
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_quantity/storey_forces.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Runs calc_wind_shear on a small model built in code and compares the work area it fills with
// fixed figures. SetUp restores the same base model before each test, and the tests that vary the
// wind settings call build() again for each case, so no case inherits the settings of the one
// before. A test changes vkcom first, then calls wind() and reads the returned work area or counts
// the warnings. Results in kcal are read only after publish_wall_step_results has copied them
// there.
class WindShearTest : public WallStepTest {
protected:
    // Two storeys of 2.9 m; the 2000 notice with category III, eaves 24 m, maximum height
    // 26 m (H 25 m), Zb 5 m, ZG 450 m, α 0.20, V0 34 m/s, a 100 %; flat roof.
    void SetUp() override {
        WallStepTest::SetUp();
        build();
    }

    static void build() {
        start_walls(2, {2.0}, {2.0});
        // 1 selects the 2000 notice and 0 the older formula; the tests switch between the two with
        // this flag.
        vkcom.revised_wind_flag = 1;
        vkcom.terrain_category = 3;
        vkcom.storey_heights.eaves_height = 24;
        vkcom.storey_heights.maximum_height = 26;
        vkcom.wind_zb = 5;
        vkcom.wind_zg = 450;
        vkcom.wind_alpha = 0.2f;
        vkcom.base_wind_speed = 34;
        vkcom.effective_velocity_pressure_reduction = 100;
        vkcom.storey_heights.roof_shape = 0;
        // An entered pressure replaces the computed one, so these must be 0 for the formulas to be
        // at work.
        std::fill(std::begin(vkcom.direct_velocity_pressures),
                  std::end(vkcom.direct_velocity_pressures), 0.0f);
    }

    // The pitch is a rise per 10 of run: 4 stands for 4 in 10, an angle of 21.801°.
    static void gable(float pitch) {
        vkcom.storey_heights.roof_shape = 1;
        vkcom.storey_heights.roof_pitch_x = pitch;
        vkcom.storey_heights.roof_pitch_y = pitch;
    }

    wall_step_work& wind() { return run_sub_step(calc_wind_shear); }

    // Counts whole lines that match exactly, so the spacing inside the brackets matters as much as
    // the wording.
    static int count_of(const std::string& line) {
        const std::vector<std::string> lines = warnings();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// The tolerance is relative above 1 and a flat 1e-4 below it: 1450.86 may be off by about 0.145, a
// Cf of 0.618 by 0.0001.
void expect_relative(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::abs(expected))) << what;
}

// Er = 1.7 × (25 / 450)^0.2 = 0.95366, E = Er² × 2.3 = 2.09178 and q = 0.6 × E × 34² = 1450.86.
// They rest on H and not on the level, so all three levels of the two storeys agree.
TEST_F(WindShearTest, TheNoticeGivesOnePressureAtEveryLevel) {
    const wall_step_work& w = wind();
    for (int k = 0; k <= 2; ++k)
        for (int d = 0; d < 2; ++d) {
            expect_relative(w.gust_factor[k][d], 2.3, "Gf");
            expect_relative(w.er_factor[k][d], 0.95366, "Er");
            expect_relative(w.e_factor[k][d], 2.09178, "E");
            expect_relative(w.wind_pressure_q[k][d], 1450.86, "q");
            expect_relative(w.gust_height[k][d], 25, "Z*");
        }
    EXPECT_TRUE(warnings().empty());
    publish_wall_step_results(w);
    expect_relative(wind_pressure_q(vkcom.kcal[0], 0), 1450.86, "published q");
    expect_relative(gust_factor(vkcom.kcal[2], 1), 2.3, "published Gf");
    expect_relative(wind_centre_height(vkcom.kcal[2], 0), 25, "H at the roof");
    // Half of the 2.9 m storey, 1.45 m, plus 0.5 m of first-floor height.
    expect_relative(wind_centre_height(vkcom.kcal[0], 0), 1.95, "storey 1 centre");
}

TEST_F(WindShearTest, GustFactorAtTheBandLimits) {
    const struct {
        float height;
        double gust;
    } cases[] = {{10, 2.0}, {40, 1.8}, {25, 1.9}};
    for (const auto& c : cases) {
        build();
        vkcom.terrain_category = 1;
        vkcom.storey_heights.eaves_height = vkcom.storey_heights.maximum_height = c.height;
        expect_relative(wind().gust_factor[0][0], c.gust, "Gf");
    }
}

// By the notice the pitched top level gets 0.11801 + 0.5 = 0.61801; by the older formula it gets
// 1.3 × sin 21.801° = 0.48281. A lower Cf of -1 marks a value this case does not check.
TEST_F(WindShearTest, ForceCoefficientsByMethodAndRoof) {
    const struct {
        int method;
        float pitch;
        double top_cf, lower_cf;
    } cases[] = {{1, 4, 0.61801, -1}, {0, 4, 0.48281, 1.2}, {0, 0, 1.2, 1.2}};
    for (const auto& c : cases) {
        build();
        vkcom.revised_wind_flag = c.method;
        gable(c.pitch);
        const wall_step_work& w = wind();
        expect_relative(w.force_coefficient[2][0], c.top_cf, "top Cf");
        if (c.lower_cf > 0) expect_relative(w.force_coefficient[0][1], c.lower_cf, "lower Cf");
    }
    build();
    gable(4);
    const wall_step_work& w = wind();
    // Interpolated between 0 at 10° and 0.2 at 30°: (21.801 − 10) / 20 × 0.2 = 0.11801.
    expect_relative(w.cpe[2][0], 0.11801, "Cpe");
    expect_relative(w.cpi[2][0], 0.5, "second part");
}

TEST_F(WindShearTest, PressureByTheOlderFormulaAndAsEntered) {
    // With no first-floor height, the centre of an 8 m storey lies at 4 m, the height the expected
    // pressure belongs to.
    vkcom.storey_heights.storey_height[0] = 8;
    vkcom.storey_heights.first_floor_height = 0;
    vkcom.revised_wind_flag = 0;
    expect_relative(wind().wind_pressure_q[0][0], 1209, "older q at 4 m");
    // The percentage scales computed and entered pressures alike: 1450.86 × 0.4 = 580.34 and 1000
    // × 0.5 = 500. In the second case the entered 1000 stands in for the computed 1450.86.
    const struct {
        int method;
        float factor, entered;
        double q;
    } cases[] = {{1, 40, 0, 580.34}, {1, 100, 1000, 1000}, {0, 50, 1000, 500}};
    for (const auto& c : cases) {
        build();
        vkcom.revised_wind_flag = c.method;
        vkcom.effective_velocity_pressure_reduction = c.factor;
        vkcom.direct_velocity_pressures[0] = c.entered;
        const wall_step_work& w = wind();
        expect_relative(w.wind_pressure_q[0][0], c.q, "q");
        // By the notice level 0 (centre 1.95 m, below Zb) takes kz = (5 / 25)^0.4.
        expect_relative(w.force_coefficient[0][0], c.method == 1 ? 0.82025 : 1.2, "Cf");
    }
}

TEST_F(WindShearTest, MissingHeightsAndV0AreReported) {
    vkcom.base_wind_speed = 0;
    wind();
    EXPECT_EQ(count_of("入力エラー   階[ 1 ]   V0の値が不正です。"), 6);
    build();
    vkcom.storey_heights.maximum_height = 0;
    vkcom.storey_heights.eaves_height = 0;
    // Index 1 is storey 2, and the warning has to name that storey alone.
    vkcom.storey_heights.storey_height[1] = 0;
    wind();
    EXPECT_EQ(count_of("入力エラー   最高高さの値が不正です。"), 1);
    EXPECT_EQ(count_of("入力エラー   軒高さの値が不正です。"), 1);
    EXPECT_EQ(count_of("入力エラー   階[ 2 ]   階高の値が不正です。"), 1);
    EXPECT_EQ(count_of("入力エラー   階[ 1 ]   階高の値が不正です。"), 0);
}

TEST_F(WindShearTest, StoreyPartsForcesAndShears) {
    float* x_areas = vkcom.wind_areas[0][0];
    x_areas[9] = 20;
    x_areas[1] = 10;
    x_areas[7] = 8;
    x_areas[0] = 12;
    for (int same : {0, -1}) {
        vkcom.same_wind_areas_flag = same;
        wall_step_work& w = wind();
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][1][0], 20);
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][1][1], 10);
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][0][0], 8);
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][0][1], 12);
        // Wind pressure on a level is q times Cf. Level 1 serves two storeys: the lower part of
        // storey 2 and the upper part of storey 1.
        const auto pressure = [&](int k) {
            return w.wind_pressure_q[k][0] * w.force_coefficient[k][0];
        };
        // The factor 0.001 turns N into kN. Shear adds up from the top, so storey 1 carries its
        // own force and that of storey 2.
        const double upper = 0.001 * (pressure(2) * 20 + pressure(1) * 10);
        const double lower = 0.001 * (pressure(1) * 8 + pressure(0) * 12);
        expect_relative(w.storey_wind_force[0][1], upper, "storey 2 force");
        expect_relative(w.wind_shear[0][1], upper, "storey 2 shear");
        expect_relative(w.wind_shear[0][0], upper + lower, "storey 1 shear");
        EXPECT_DOUBLE_EQ(w.wind_shear[1][0], 0);
    }
    // px_red goes into a fresh work area and the sub-step is called on it directly. 20000 N is the
    // 20 kN divisor below; py_red differs so that a mix-up of directions would show.
    work = std::make_unique<wall_step_work>();
    work->px_red[0] = 20000;
    work->py_red[0] = 10000;
    x_areas[9] = 0;
    calc_wind_shear(*work);
    expect_relative(work->wind_shear_ratio[0][0], work->wind_shear[0][0] / 20.0, "X ratio");
}

// Counted with the top storey, the penthouse leaves 20 + 3 = 23 as that storey's upper part.
// Counted as a storey of its own, it takes the 20 and the top storey keeps 3. The lower parts, 10
// and 6, stay put either way.
TEST_F(WindShearTest, APenthouseTakesItsPartsByHowItCounts) {
    float* x_areas = vkcom.wind_areas[0][0];
    x_areas[9] = 20;
    x_areas[1] = 10;
    x_areas[4] = 6;
    x_areas[10] = 3;
    vkcom.penthouse_flag = 1;
    const struct {
        int as_fourth;
        double top_timber_above, penthouse_above;
    } cases[] = {{0, 23, 0}, {1, 3, 20}};
    for (const auto& c : cases) {
        vkcom.penthouse_as_fourth = c.as_fourth;
        const wall_step_work& w = wind();
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][1][0], c.top_timber_above) << c.as_fourth;
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][1][1], 10);
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][2][0], c.penthouse_above) << c.as_fourth;
        EXPECT_DOUBLE_EQ(w.wind_part_areas[0][2][1], 6);
    }
}

// Both heights lie below H = 25 m, and the pressure is still the one for H.
TEST_F(WindShearTest, TheMemberCalculatorsPressureDoesNotDependOnTheHeight) {
    expect_relative(velocity_pressure(3.0), 1450.86, "at 3 m");
    expect_relative(velocity_pressure(12.0), 1450.86, "at 12 m");
}

}  // namespace
}  // namespace vk_test

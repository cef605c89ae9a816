// The torsion correction of the wall lines along X of one storey: the factor αe of the
// formula and the one applied, the lines' corrected seismic shears and wind forces, and
// when the allowable share `kyoyo` is written.
#include "calc/member_design/torsion_correction.h"

#include "calc/horizontal_wall_stresses.h"
#include "model/member_tables.h"
#include "output/text_targets.h"
#include "report/member_design/torsion_tables.h"
#include "tests/calc/wall_line_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vk_test {
namespace {

struct correction_case {
    std::string name;
    std::function<void()> change;
    double factor_y1, factor_y3;
    double shear_y1, shear_y3;
};

const correction_case correction_cases[] = {
    {"Eccentric", {}, 1.0, 2.06667, 16.6667, 6.88889},
    {"ModeTwoCorrectsLikeModeOne", [] { vkcom.torsion_correction = 2; }, 1.0, 2.06667, 16.6667,
     6.88889},
    {"NoCorrection", [] { vkcom.torsion_correction = 0; }, 1.0, 1.0, 16.6667, 3.33333},
    {"RatioOfExactly015", [] { eccentricity_ratio_2(wall_line_storey(), 0) = 0.15f; }, 1.0, 1.0,
     16.6667, 3.33333},
    {"NoTorsionalRigidity", [] { torsional_stiffness_2(wall_line_storey()) = 0.0f; }, 1.0, 1.0,
     16.6667, 3.33333},
    // In a heavy-snow area the snow set holds, ratio included, whatever the detailed one says.
    {"HeavySnowSetBelowTheLimit",
     [] {
         storey_result_record& r = wall_line_storey();
         vkcom.general_items.heavy_snow_flag = -1;
         gravity_centre_snow(r, 0) = 4.0f;
         rigidity_centre_snow(r, 0) = 16.0f / 12.0f;
         eccentric_distance_snow(r, 0) = 8.0f / 3.0f;
         eccentricity_ratio_snow(r, 0) = 0.1f;
     },
     1.0, 1.0, 16.6667, 3.33333},
    // The inclined wall stiffens X loading: Σα 15.6 raises the factor, while the lines
    // still share the force among themselves.
    {"InclinedWall", [] { add_inclined_wall(); }, 1.0, 2.38667, 16.6667, 7.95556},
    // A node naming a wall beyond the storey's three, or a deleted one, adds nothing.
    {"NodeNamingAWallBeyondTheTable",
     [] {
         add_inclined_wall();
         add_plan_bearing_wall(0, 2, 1, 3, 1).bai = 1.0f;
         add_plan_bearing_wall(0, 2, 3, 3, 3).bai = 1.0f;
         vkcom.htbl[0][0][0].tw[1] = 57;
     },
     1.0, 2.06667, 16.6667, 6.88889},
    {"NodeNamingADeletedWall",
     [] {
         add_inclined_wall();
         vkcom.w_h[0][0].start_x = -1;
     },
     1.0, 2.06667, 16.6667, 6.88889},
};

class TorsionCorrection : public WallLineTest,
                          public ::testing::WithParamInterface<correction_case> {};

CASE_TEST(TorsionCorrection, FactorsAndSharesOfTheLines) {
    if (GetParam().change) GetParam().change();
    calc_torsion_correction_seismic(1, 0);
    calc_torsion_correction_wind(1, 0);
    EXPECT_NEAR(factor(y1), GetParam().factor_y1, 1e-5);
    EXPECT_NEAR(factor(y3), GetParam().factor_y3, 1e-5);
    EXPECT_NEAR(shear(y1), GetParam().shear_y1, 1e-4);
    EXPECT_NEAR(shear(y3), GetParam().shear_y3, 1e-4);
    EXPECT_NEAR(allowable_share(y1), 19.6, 1e-4);
    EXPECT_NEAR(allowable_share(y3), 3.92, 1e-4);
    // Under wind the lines share the wind force without any factor.
    EXPECT_EQ(wind_factor(y1), 1.0f);
    EXPECT_EQ(wind_factor(y3), 1.0f);
    EXPECT_NEAR(wind_force(y1), 12.5, 1e-4);
    EXPECT_NEAR(wind_force(y3), 2.5, 1e-4);
    // The unmarked line takes nothing.
    EXPECT_EQ(factor(y2), 0.0f);
    EXPECT_EQ(wind_force(y2), 0.0f);
}

CASE_TABLE(Storey, TorsionCorrection, correction_cases, case_name());

TEST(TorsionFactor, TheFormulaAndTheFactorApplied) {
    // K 4/3, G 4, e 8/3, J 200, Σα 12.
    auto factor_at = [](double L, int mode, double ratio) {
        return torsion_factor(16.0 / 12.0, 4.0, 8.0 / 3.0, 200.0, L, 12.0, mode, ratio);
    };
    EXPECT_NEAR(factor_at(0.0, 1, 0.2).formula, 0.78667, 1e-5);
    EXPECT_EQ(factor_at(0.0, 1, 0.2).applied, 1.0);
    EXPECT_NEAR(factor_at(8.0, 1, 0.2).applied, 2.06667, 1e-5);
    EXPECT_NEAR(factor_at(8.0, 1, 0.12).formula, 2.06667, 1e-5);
    EXPECT_EQ(factor_at(8.0, 1, 0.12).applied, 1.0);
    EXPECT_EQ(factor_at(8.0, 3, 0.2).applied, 1.0);
    // With G below K the lines beyond K on the far side from G are relieved.
    EXPECT_NEAR(torsion_factor(4.0, 1.0, 3.0, 200.0, 8.0, 12.0, 1, 0.2).formula, 0.28, 1e-9);
    EXPECT_NEAR(torsion_factor(4.0, 1.0, 3.0, 200.0, 0.0, 12.0, 1, 0.2).applied, 1.72, 1e-9);
}

// Who writes `kyoyo`: the seismic correction only while neither the wall-ratio increase
// nor a report is under way; the earthquake check table whenever the increase is not in
// force, with its own share (with the inclined wall 10 / 15.6 of ΣPa for Y1).
struct share_gate_case {
    std::string name;
    int wall_ratio_increase;
    int report_only;
    double after_correction;
    double after_table;
};

const share_gate_case share_gate_cases[] = {
    {"Calculation", 0, 0, 19.6, 15.07692},
    {"WallRatioIncrease", 1, 0, -7.0, -7.0},
    {"ReportOnly", 0, 1, -7.0, 15.07692},
};

class AllowableShareGates : public WallLineTest,
                            public ::testing::WithParamInterface<share_gate_case> {
protected:
    OutputFixture output;
};

CASE_TEST(AllowableShareGates, KyoyoIsWrittenOnlyWhereAllowed) {
    const share_gate_case& c = GetParam();
    add_inclined_wall();
    line_allowable_share(storey(), x_loading, y1) = -7.0f;
    set_wall_ratio_increase_flag(c.wall_ratio_increase);
    set_report_only(c.report_only);
    calc_torsion_correction_seismic(1, 0);
    EXPECT_NEAR(allowable_share(y1), c.after_correction, 1e-4);
    // The factor and the shear are written whatever the gates say.
    EXPECT_NEAR(factor(y3), 2.38667, 1e-5);
    EXPECT_NEAR(shear(y3), 7.95556, 1e-4);
    select_text_target(nullptr, 1);
    print_torsion_correction_seismic(1, 1, 0);
    EXPECT_NEAR(allowable_share(y1), c.after_table, 1e-4);
}

CASE_TABLE(Storey, AllowableShareGates, share_gate_cases, case_name());

// The horizontal-stress step corrects every storey before its walls' forces.
TEST_F(WallLineTest, TheHorizontalStressStepCorrectsTheStorey) {
    calc_horizontal_wall_stresses(0);
    EXPECT_NEAR(factor(y3), 2.06667, 1e-5);
    EXPECT_NEAR(shear(y3), 6.88889, 1e-4);
    EXPECT_NEAR(allowable_share(y1), 19.6, 1e-4);
    EXPECT_NEAR(wind_force(y3), 2.5, 1e-4);
}

}  // namespace
}  // namespace vk_test

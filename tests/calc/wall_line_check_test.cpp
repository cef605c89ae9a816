// The check of the wall lines and inclined walls of one storey under earthquake and wind:
// the lines of the warning log, and none for frames that pass.
#include "calc/member_design/wall_line_check.h"

#include "app/keisan_form.h"
#include "model/case_zone_selection.h"
#include "tests/calc/step_recorder.h"
#include "tests/calc/wall_line_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

const std::string y3_wall_line_seismic =
    "計算エラー   階[ 1] [ X方向] [ Y3通り]   鉛直構面の検討(地震時)で NG があります。";

struct check_case {
    std::string name;
    std::function<void()> change;
    Lines seismic;
    Lines wind;
};

const check_case check_cases[] = {
    // Y1 0.850 passes, Y3 1.757 fails; under wind Y3 0.637 passes.
    {"Eccentric", {}, {y3_wall_line_seismic}, {}},
    {"StoreyNumberOffset",
     [] { vkcom.zone_info.storey_number_offset = 1; },
     {"計算エラー   階[ 2] [ X方向] [ Y3通り]   鉛直構面の検討(地震時)で NG があります。"},
     {}},
    // Without correction a storey force equal to ΣPa gives both lines 1.000, which fails.
    {"RatioOfExactlyOne",
     [] {
         vkcom.torsion_correction = 0;
         qi(vkcom.kcal[1], 0) = 23.52f;
     },
     {"計算エラー   階[ 1] [ X方向] [ Y1通り]   鉛直構面の検討(地震時)で NG があります。",
      y3_wall_line_seismic},
     {}},
    // A marked line without strength has no share and fails.
    {"LineWithoutStrength",
     [] {
         vkcom.torsion_correction = 0;
         qi(vkcom.kcal[1], 0) = 10.0f;
         existing_strength(wall_line_storey(), 0) = 19.6f;
         line_strength(wall_line_storey(), 0, 2) = 0.0f;
         rename_y_line(0, "A");
         rename_y_line(2, "B");
     },
     {"計算エラー   階[ 1] [ X方向] [ B通り]   鉛直構面の検討(地震時)で NG があります。"},
     {"計算エラー   階[ 1] [ X方向] [ B通り]   鉛直構面の検討(風圧時)で NG があります。"}},
    {"StoreyWithoutStrength",
     [] { existing_strength(wall_line_storey(), 0) = 0.0f; },
     {"計算エラー   階[ 1] [ X方向] [ Y1通り]   鉛直構面の検討(地震時)で NG があります。",
      y3_wall_line_seismic},
     {"計算エラー   階[ 1] [ X方向] [ Y1通り]   鉛直構面の検討(風圧時)で NG があります。",
      "計算エラー   階[ 1] [ X方向] [ Y3通り]   鉛直構面の検討(風圧時)で NG があります。"}},
    // The inclined wall passes with 0.968 at αe 1.13867; X1, marked for Y loading without
    // any strength, fails there.
    {"InclinedWall",
     [] { add_inclined_wall(); },
     {y3_wall_line_seismic,
      "計算エラー   階[ 1] [ Y方向] [ X1通り]   鉛直構面の検討(地震時)で NG があります。"},
     {"計算エラー   階[ 1] [ Y方向] [ X1通り]   鉛直構面の検討(風圧時)で NG があります。"}},
    // Under Qi 22 Y1 still passes (0.935) while the inclined wall fails (1.065), named by
    // the line X1 it stands on; X1 takes no seismic force along Y.
    {"FailingInclinedWall",
     [] {
         add_inclined_wall();
         qi(vkcom.kcal[1], 0) = 22.0f;
         existing_strength(wall_line_storey(), 1) = 10.0f;
         line_strength(wall_line_storey(), 1, 0) = 19600.0f;
     },
     {y3_wall_line_seismic,
      "計算エラー   階[ 1] [ X方向] [ X1通り]   鉛直構面の検討(地震時)で NG があります。"},
     {}},
};

class WallLineCheck : public WallLineTest, public ::testing::WithParamInterface<check_case> {
protected:
    static Lines warnings_after(int (*check)(int, int)) {
        clear_warnings();
        check(1, 0);
        return Keisan->RichEdit2.lines();
    }
};

CASE_TEST(WallLineCheck, FailuresAreLogged) {
    if (GetParam().change) GetParam().change();
    EXPECT_EQ(warnings_after(check_wall_lines_seismic), GetParam().seismic);
    EXPECT_EQ(warnings_after(check_wall_lines_wind), GetParam().wind);
}

CASE_TABLE(Storey, WallLineCheck, check_cases, case_name());

// A detailed run whose other steps leave the entered results alone: every case corrects
// the storey in its horizontal-stress step and logs the failing line under its heading.
TEST_F(WallLineTest, ADetailedRunChecksTheStoreyInEveryCase) {
    StepRecorder recorder;
    recorder.run_only({"select_", "set_output_zone", "calc_horizontal_wall_stresses", "check_wall_lines_"});
    // The seismic and wind basis entered, so that the run finds nothing else to report.
    vkcom.effective_shear_coefficient = 0.2f;
    vkcom.effective_velocity_pressure_reduction = 100.0f;
    Keisan->Button2Click();
    Lines expected;
    for (const std::string& heading : analysis_case_headings)
        expected.insert(expected.end(), {heading, y3_wall_line_seismic});
    EXPECT_EQ(Keisan->RichEdit2.lines(), expected);
    for (int c = 0; c < 5; ++c) {
        select_analysis_case(c);
        for (int g : {y1, y3}) {
            EXPECT_NEAR(factor(g), g == y1 ? 1.0 : 2.06667, 1e-5) << "case " << c;
            EXPECT_NEAR(shear(g), g == y1 ? 16.6667 : 6.88889, 1e-4) << "case " << c;
            EXPECT_EQ(wind_factor(g), 1.0f) << "case " << c;
            EXPECT_NEAR(wind_force(g), g == y1 ? 12.5 : 2.5, 1e-4) << "case " << c;
        }
    }
    select_analysis_case(0);
}

}  // namespace
}  // namespace vk_test

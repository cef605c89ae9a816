// The run's check of the seismic and wind basis and of the values no building can have:
// input errors and warnings that leave the run going, refusals that stop it before it
// touches the model.
#include "calc/wall_quantity/calculation_basis.h"

#include "calc/calc_sequences.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wind_area_model.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using lines = std::vector<std::string>;

// The cases use it as it stands for coordinates, which are double, and through float() for the
// float fields; the cast keeps it not a number. Since each ordered comparison with such a value is
// false, a range test written as "below the minimum or above the maximum" would let it through.
const double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Puts a complete basis into the shared vkcom before each test. Left as it is, this basis gives no
// message and the answer 0 (the entered_basis case), so a case changes just the values it is
// about, and whatever is reported comes from that change.
class CalculationBasisTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        // Two spans of 3.64 and one of 2.73, 3.4 high. The roof and load helpers below give the
        // same box in thousandths: 7280, 2730 and 3400.
        start_box(1, {3.64, 3.64}, {2.73}, {2.9f}, 3.4f);
        vkcom.effective_shear_coefficient = 0.2f;
        vkcom.effective_velocity_pressure_reduction = 100.0f;
        // The ZG cases depend on this being 1: a ZG of 0 is refused here but accepted once the
        // flag is 0.
        vkcom.revised_wind_flag = 1;
        vkcom.wind_zg = 550.0f;
        vkcom.wind_zb = 10.0f;
        vkcom.wind_alpha = 0.27f;
        vkcom.base_wind_speed = 32.0f;
        // Comes last, so that text written to RichEdit2 while the box was being built is gone
        // before a case runs.
        Keisan->RichEdit2.clear();
    }
};

struct basis_case {
    const char* name;
    // Held as a function because it has to run after SetUp; a value entered earlier would be
    // overwritten by the basis set there.
    std::function<void()> enter;
    // Compared as a whole list: a missing, extra or reordered message fails the case, and an empty
    // list demands silence.
    lines expected;
    // 0 lets the run go on, with or without warnings; -1 stops it.
    int answer;
};

class CalculationBasisCases : public CalculationBasisTest,
                              public ::testing::WithParamInterface<basis_case> {};

// Both results are needed: a warning and a silent pass both answer 0, so the messages alone tell
// them apart. The entry comes first because the check reads the values from vkcom.
CASE_TEST(CalculationBasisCases, ReportsTheValueAndSaysWhetherTheRunMayGoOn) {
    GetParam().enter();
    EXPECT_EQ(check_calculation_basis(), GetParam().answer);
    EXPECT_EQ(warnings(), GetParam().expected);
}

// The limit is 0.3 and belongs to the accepted side: 0.25 brings the warning, 0.3 brings nothing,
// and both answer 0.
void soft_ground(float shear_coefficient) {
    vkcom.general_items.soft_ground_flag = -1;
    vkcom.effective_shear_coefficient = shear_coefficient;
}

// Snow considered outside (ordinary) or inside (heavy) a heavy-snow area.
void snow_area(bool heavy) {
    // Flags are switched on with -1. The snow load is on in both kinds of area, so the heavy-snow
    // flag alone decides which shares and which unit weight a case puts to the check.
    vkcom.general_items.snow_load_flag = -1;
    vkcom.general_items.heavy_snow_flag = heavy ? -1 : 0;
}

// Shifts a single grid node in x, then refreshes the node positions so that they carry the shift
// before the check runs. The distance is in millimetres: 1e6 is the kilometre that is still
// accepted, 1e9 is refused.
void move_node(double dx) {
    vkcom.htbl[0][0][1].node_move_x = dx;
    refresh_node_positions();
}

// A roof plane over the plan with one corner at x.
void roof_corner_at(double x) {
    roof_storey& roof = vkcom.roof_model[1];
    // The old count is the index of the new plane and the count goes up in the same step, so the
    // plane is appended after those already there and counted among them.
    roof_plane& plane = roof.planes[roof.plane_count++];
    set_plane_vertex_count(plane, 3);
    set_plane_vertex(plane, 0, {0, 0, 3400});
    set_plane_vertex(plane, 1, {x, 0, 3400});
    set_plane_vertex(plane, 2, {0, 2730, 3400});
}

// Appends a triangle as roof_corner_at does, but to the load polygons and with y as the varied
// coordinate, so the two helpers together cover both plan directions. The faults of both are
// reported with the same roof message.
void load_polygon_corner_at(double y) {
    roof_storey& roof = vkcom.roof_model[1];
    load_polygon& polygon = roof.load_polygons[roof.load_polygon_count++];
    set_polygon_vertex_count(polygon, 3);
    set_polygon_vertex(polygon, 0, {0, 0, 3400});
    set_polygon_vertex(polygon, 1, {7280, 0, 3400});
    set_polygon_vertex(polygon, 2, {0, y, 3400});
}

// These texts are matched character by character, full-width digits and runs of spaces included.
// Those starting with 入力エラー go with the answer -1, those starting with 入力警告 with 0.
const std::string zero_shear = "入力エラー   せん断力係数Ｃ０が０です。一般事項を入力して下さい。";
const std::string zero_pressure = "入力エラー   速度圧の低減値が０です。一般事項を入力して下さい。";
const std::string soft_ground_shear = "入力警告   軟弱地盤地域のせん断力係数Ｃ０が０．３未満です。";
const std::string halved_pressure = "入力警告   速度圧の低減値が５０％未満です。";
const std::string bad_zg = "入力エラー   ＺＧの値が不正です。";
const std::string bad_snow = "入力エラー   垂直積雪量の値が不正です。";
const std::string bad_short_share = "入力エラー   短期積雪の低減値の値が不正です。";
const std::string bad_long_share = "入力エラー   長期積雪の低減値の値が不正です。";
const std::string bad_wind_share = "入力エラー   短期(風)組合せ長期の低減値の値が不正です。";
const std::string bad_snow_unit = "入力エラー   雪単位荷重の値が不正です。";
const std::string bad_grid = "入力エラー   階[ 1 ]   通り芯の座標が不正です。";
const std::string bad_roof = "入力エラー   階[ 1 ]   屋根データの座標が不正です。";

// One wrong value can give two messages: a ZG that is not a number is named as ZG and again by its
// line of the velocity pressure data, while a ZG of 0 is named once. Grid nodes and roof corners
// that are not numbers are named once, by storey.
CASE_TABLE(
    Values, CalculationBasisCases,
    vk_test::case_list(
        basis_case{"entered_basis", [] {}, {}, 0},
        basis_case{"shear_coefficient_never_stored",
                   [] { vkcom.effective_shear_coefficient = 0; },
                   {zero_shear},
                   -1},
        basis_case{"velocity_pressure_never_stored",
                   [] { vkcom.effective_velocity_pressure_reduction = 0; },
                   {zero_pressure},
                   -1},
        basis_case{"negative_shear_coefficient",
                   [] { vkcom.effective_shear_coefficient = -0.2f; },
                   {"入力エラー   せん断力係数の値が不正です。"},
                   -1},
        basis_case{"soft_ground_below_0_3", [] { soft_ground(0.25f); }, {soft_ground_shear}, 0},
        basis_case{"soft_ground_at_0_3", [] { soft_ground(0.3f); }, {}, 0},
        basis_case{"pressure_reduced_to_40_percent",
                   [] { vkcom.effective_velocity_pressure_reduction = 40.0f; },
                   {halved_pressure},
                   0},
        basis_case{"pressure_reduced_to_one_half",
                   [] { vkcom.effective_velocity_pressure_reduction = 50.0f; },
                   {},
                   0},
        basis_case{"terrain_zg_of_0", [] { vkcom.wind_zg = 0; }, {bad_zg}, -1},
        basis_case{"terrain_zg_not_a_number",
                   [] { vkcom.wind_zg = float(not_a_number); },
                   {bad_zg, "入力エラー   速度圧 1行目の値が不正です。"},
                   -1},
        basis_case{"terrain_zg_of_0_by_the_older_formula",
                   [] {
                       // The same ZG of 0 that is refused under the flag value 1 passes here, so
                       // ZG is checked according to the formula in use.
                       vkcom.revised_wind_flag = 0;
                       vkcom.wind_zg = 0;
                   },
                   {},
                   0},
        basis_case{"snow_of_ten_metres", [] { vkcom.general_items.max_snow_depth = 1000; }, {}, 0},
        basis_case{
            "huge_snow_depth", [] { vkcom.general_items.max_snow_depth = 3e38f; }, {bad_snow}, -1},
        basis_case{
            "negative_snow_depth", [] { vkcom.general_items.max_snow_depth = -1; }, {bad_snow}, -1},
        // The snow shares are per cent of the snow load: 0 to 100. The unit weight of snow
        // stays below water's 98 N/m2 per cm of depth: 100 at most, 120 once snow grade 2
        // has raised the heavy-snow one by 1.2.
        basis_case{"snow_shares_at_their_bounds",
                   [] {
                       // Each value set below lies exactly on a bound, so a comparison that shut
                       // out the bound itself would add a message and fail the case.
                       snow_area(true);
                       vkcom.short_term_snow_reduction = 100;
                       vkcom.general_items.long_term_snow_reduction = 0;
                       vkcom.heavy_snow_unit_weight = 100;
                       vkcom.effective_heavy_snow_unit_weight = 120;
                   },
                   {},
                   0},
        basis_case{"short_term_share_above_all_of_the_snow",
                   [] {
                       // Half a per cent over the limit, and exact in a float, so the case pins
                       // the bound at 100 and not just somewhere below huge values.
                       snow_area(false);
                       vkcom.short_term_snow_reduction = 100.5f;
                   },
                   {bad_short_share},
                   -1},
        basis_case{"huge_long_term_share_in_a_heavy_snow_area",
                   [] {
                       // 3e38 is still a finite float, the largest being about 3.4e38, so a test
                       // for infinity or not-a-number would not catch it; the range has to.
                       snow_area(true);
                       vkcom.general_items.long_term_snow_reduction = 3e38f;
                   },
                   {bad_long_share},
                   -1},
        basis_case{"combination_share_not_a_number",
                   [] {
                       snow_area(true);
                       vkcom.wind_combination_snow_reduction = float(not_a_number);
                   },
                   {bad_wind_share, "入力エラー   高度計算 6行目の値が不正です。"},
                   -1},
        basis_case{"negative_snow_unit_weight",
                   [] {
                       snow_area(false);
                       vkcom.snow_unit_weight = -20;
                   },
                   {bad_snow_unit},
                   -1},
        basis_case{"raised_heavy_snow_unit_weight_beyond_any_snow",
                   [] {
                       // In a heavy-snow area the raised weight is the one at fault here, yet the
                       // message is the same as for the ordinary unit weight above.
                       snow_area(true);
                       vkcom.effective_heavy_snow_unit_weight = 1e9f;
                   },
                   {bad_snow_unit},
                   -1},
        // A share of a heavy-snow area, whose box is disabled, is not taken elsewhere.
        basis_case{"heavy_snow_share_outside_a_heavy_snow_area",
                   [] {
                       snow_area(false);
                       vkcom.general_items.long_term_snow_reduction = 3e38f;
                   },
                   {},
                   0},
        // A first-floor height of 0 or below the ground is a height; one that is not a
        // number is named by its box and its line of the file, and not again as the grid it
        // lifts.
        basis_case{"first_floor_below_the_ground",
                   [] {
                       vkcom.storey_heights.first_floor_height = -0.3f;
                       refresh_node_positions();
                   },
                   {},
                   0},
        basis_case{
            "first_floor_height_not_a_number",
            [] {
                vkcom.storey_heights.first_floor_height = float(not_a_number);
                // The refresh carries the bad height into the node positions; without it the case
                // could not show that the grid message is held back.
                refresh_node_positions();
            },
            {"入力エラー   １階床高さの値が不正です。", "入力エラー   高さ 1行目の値が不正です。"},
            -1},
        basis_case{"grid_node_a_kilometre_away", [] { move_node(1e6); }, {}, 0},
        basis_case{"grid_node_beyond", [] { move_node(1e9); }, {bad_grid}, -1},
        basis_case{"grid_node_not_a_number", [] { move_node(not_a_number); }, {bad_grid}, -1},
        basis_case{
            "roof_corner_not_a_number", [] { roof_corner_at(not_a_number); }, {bad_roof}, -1},
        basis_case{"roof_corner_far_away", [] { roof_corner_at(1e12); }, {bad_roof}, -1},
        basis_case{"load_polygon_not_a_number",
                   [] { load_polygon_corner_at(not_a_number); },
                   {bad_roof},
                   -1},
        basis_case{"every_fault_named",
                   [] {
                       // Three faults from separate checks show that the check does not stop at
                       // the first one. They are expected in the order shear coefficient, ZG,
                       // roof.
                       vkcom.effective_shear_coefficient = 0;
                       vkcom.wind_zg = 0;
                       roof_corner_at(1e12);
                   },
                   {zero_shear, bad_zg, bad_roof},
                   -1}),
    [](const ::testing::TestParamInfo<basis_case>& info) { return std::string(info.param.name); });

// A run on a refused value names it and stops before the model is touched: no floor area
// is filled in and no velocity pressure is worked out (an infinite Er on a ZG of 0 before,
// no seismic or wind force on a C0 or a velocity pressure of 0).
struct refused_run_case {
    const char* name;
    std::function<void()> enter;
    // Must be the sole message of the refusal, as it is compared with a list of one.
    std::string named;
};

class RefusedRuns : public CalculationBasisTest,
                    public ::testing::WithParamInterface<refused_run_case> {};

CASE_TEST(RefusedRuns, StopBeforeTheyTouchTheModel) {
    // Gives the run something to work on, so that a floor area still at 0 afterwards means it
    // stopped, not that there was nothing to measure. Two spans by one make three grid lines by
    // two, matching the 3 and 2 here and in the region values.
    wall_round(0, 3, 2);
    rebuild_node_index();
    vkcom.simplified_regions[0][0].region_values[0] = 1;
    vkcom.simplified_regions[0][0].region_values[1] = 1;
    vkcom.simplified_regions[0][0].region_values[2] = 3;
    vkcom.simplified_regions[0][0].region_values[3] = 2;
    vkcom.htbl[0][0][0].region_no = 1;
    GetParam().enter();
    // Both runs go through the same vkcom without a new SetUp between them, so the second also
    // shows that the first refusal left the basis and the zeros as they were.
    for (void (*run)() : {run_simple_calculation, run_detailed_calculation}) {
        run();
        const lines messages = Keisan->RichEdit1.lines();
        // An assertion that ends the test, since messages[1] would be out of range on a shorter
        // list. Still two lines after the second run, so the messages of the first do not pile up.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1], "入力エラーのため計算を中止しました");
        EXPECT_EQ(warnings(), lines{GetParam().named});
        EXPECT_EQ(vkcom.storey_heights.floor_areas.storey_area[0], 0.0f);
        EXPECT_EQ(wind_pressure_q(vkcom.storey_result_blocks[0][1], 0), 0.0f);
    }
    // This 0 comes back on a refused basis, so it does not mean "go on" as the 0 of
    // check_calculation_basis does.
    EXPECT_EQ(recalc_for_output(), 0);
    EXPECT_EQ(wind_pressure_q(vkcom.storey_result_blocks[0][1], 0), 0.0f);
}

CASE_TABLE(
    Values, RefusedRuns,
    vk_test::case_list(
        refused_run_case{"terrain_zg_of_0", [] { vkcom.wind_zg = 0; }, bad_zg},
        refused_run_case{"shear_coefficient_of_0",
                         [] { vkcom.effective_shear_coefficient = 0; },
                         zero_shear},
        refused_run_case{"velocity_pressure_of_0",
                         [] { vkcom.effective_velocity_pressure_reduction = 0; },
                         zero_pressure}),
    [](const ::testing::TestParamInfo<refused_run_case>& info) {
        // GoogleTest takes letters, digits and underscores in these names and wants them unique
        // within a table, so a new case needs a name of that form.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace vk_test

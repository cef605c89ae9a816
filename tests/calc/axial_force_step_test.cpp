// The long-term axial-force step end to end on buildings S1 and T2: its log lines, the
// snow case, the floor-area checks, the column results and the centres of gravity with the
// line weights.
#include "calc/load_transfer/axial_force_step.h"

#include "calc/calc_sequences.h"
#include "calc/wall_quantity/prepare_calculation.h"
#include "calc/wall_quantity/eccentricity.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "tests/calc/roof_transfer_model.h"
#include "tests/calc/step_recorder.h"
#include "tests/calc/transfer_model.h"
#include "tests/support/temp_folder.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vk_test;

// Runs the long-term axial-force calculation on small buildings built in code and compares it with
// hand-worked values in kN, m and m2. A building is changed first; then run_step indexes its node
// grid, empties the logs and starts the calculation. Results are read back from the global model
// vkcom, the logs and result_lists, so they must be checked before another building is started.
// The S1 variations share a table whose rows pair a change with a check. The last tests reach the
// same calculation through the detailed and the silent run.
constexpr double tolerance = 1e-4;

// The messages of one complete run, in order. The node transfer line stands twice because the step
// logs it twice.
const std::vector<std::string> step_lines = {
    "・ 軸力計算初期処理",      "・ 節点伝達荷重計算", "・ 節点伝達荷重計算",
    "・ 小梁伝達荷重計算",      "・ 柱軸力伝達先検索", "・ 出力用計算結果データセット",
    "・ 軸力による重心位置計算"};

// The helpers are static so that the lambdas and plain functions of the variation table can call
// them without a fixture object; the building they work on is global.
class AxialForceStep : public TransferTest {
public:
    // Runs the step on the indexed node grid with both logs empty.
    static int run_step(work_area_reserve reserve = reserve_zeroed_nodes) {
        // The grid is indexed after the last change to the building, so added and removed members
        // are seen. Emptying the logs afterwards keeps set-up lines out of the comparisons.
        finish();
        clear_calc_logs();
        return calc_long_term_axial_forces(reserve);
    }

    static std::vector<std::string> messages() { return Keisan->RichEdit1.lines(); }

    static bool has_warning(const std::string& line) {
        const std::vector<std::string> lines = warnings();
        // The whole line has to match, including its runs of spaces.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The load items of the column of the storey index at grid numbers (x, y).
    static const float* items(int x, int y, int storey = 0) {
        for (int i = 0; i < vkcom.hcnt[column_kind][storey]; ++i) {
            const column_record& c = vkcom.c_h[storey][i];
            if (c.grid_x == x && c.grid_y == y) return c.column_load_items();
        }
        // The failure does not end the test, so a row of zeros is returned and the caller can
        // still index any slot.
        ADD_FAILURE() << "no column at X" << x << " Y" << y << " storey " << storey;
        static const float none[column_load_item_count] = {};
        return none;
    }

    // The listed slots of the column's load items.
    static void expect_items(int x, int y, int storey,
                             const std::vector<std::pair<int, double>>& expected) {
        const float* values = items(x, y, storey);
        for (const auto& [slot, value] : expected)
            EXPECT_NEAR(values[slot], value, tolerance)
                << "X" << x << " Y" << y << " storey " << storey << " slot " << slot;
    }

    // Slot `slot` of the first rows of direction d's lines of the storey.
    static void expect_lines(int storey, int d, int slot, const std::vector<double>& expected) {
        // Direction 0 holds the Y lines and direction 1 the X lines. Rows beyond the expected list
        // are not compared.
        for (size_t row = 0; row < expected.size(); ++row)
            EXPECT_NEAR(vkcom.kcal[storey].spfv[d][row][slot], expected[row], tolerance)
                << "storey " << storey << " d " << d << " row " << row << " slot " << slot;
    }

    static void expect_centres(int storey, double x_block, double y_block, bool with_snow = true) {
        storey_result_record& r = vkcom.kcal[storey];
        // Index 0 is the distance across the Y lines and index 1 the distance across the X lines,
        // both in metres.
        EXPECT_NEAR(gravity_centre_axial(r, 0), x_block, tolerance) << storey;
        EXPECT_NEAR(gravity_centre_axial(r, 1), y_block, tolerance) << storey;
        // In heavy snow the snow centre moves away from the axial one, so that case checks it
        // separately.
        if (!with_snow) return;
        EXPECT_NEAR(gravity_centre_snow(r, 0), x_block, tolerance) << storey;
        EXPECT_NEAR(gravity_centre_snow(r, 1), y_block, tolerance) << storey;
    }

    // S1 with the roof area that its roof level holds.
    static void start_s1_with_areas() {
        start_s1();
        // The level above storey index 0 holds the area that the sums of storey 1 are compared
        // with: 6 m x 4 m = 24 m2.
        item_areas(vkcom.kcal[1])[0] = 24.0f;
    }

    static void set_heavy_snow(float unit_weight) {
        vkcom.general_items.heavy_snow_flag = -1;
        vkcom.heavy_snow_unit_weight = unit_weight;
        // With 70, the roof snow of 0.5 kN/m2 enters the heavy-snow line weights as 0.5 x 0.7 =
        // 0.35 kN/m2.
        vkcom.general_items.long_term_snow_reduction = 70;
    }

    static void remove_every_column() {
        // A grid_x of -1 takes a column out while its record and the column count stay in place.
        // Storeys above the first are left alone.
        for (int i = 0; i < vkcom.hcnt[column_kind][0]; ++i) vkcom.c_h[0][i].grid_x = -1;
    }

    // T2 with the support lines of roof block 2 carrying each half of its plan, and the
    // floor and roof areas of its levels.
    static void start_t2_with_roof() {
        start_t2();
        // Each half is 4 m x 2 m = 8 m2 and goes to its own support line, which gives the 8 kN
        // expected on each Y line of the upper storey.
        const int south = RoofTransferTest::add_polygon(2, roof_rectangle(0, 0, 4000, 2000), 1, 3);
        const int north =
            RoofTransferTest::add_polygon(2, roof_rectangle(0, 2000, 4000, 4000), 1, 3);
        RoofTransferTest::add_support_line(2, {0, 0, 6000}, {4000, 0, 6000}, {south});
        RoofTransferTest::add_support_line(2, {0, 4000, 6000}, {4000, 4000, 6000}, {north});
        // The area checks compare these values with the summed node and column areas, so a run
        // without warnings needs the full 4 m x 4 m = 16 m2 at both levels.
        item_areas(vkcom.kcal[1])[2] = 16.0f;
        item_areas(vkcom.kcal[2])[0] = 16.0f;
    }
};

TEST_F(AxialForceStep, S1GivesColumnResultsCentresAndLineWeights) {
    start_s1_with_areas();
    ASSERT_EQ(run_step(), 0);

    EXPECT_EQ(messages(), step_lines);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(snow_case, 1);
    EXPECT_EQ(vkcom.node_force_count, 12);
    // With a single storey there is no upper column whose force could be passed on through a beam.
    EXPECT_TRUE(result_lists.axial_transfer_table.empty());
    EXPECT_EQ(vkcom.axial_transfer_count, 0);
    EXPECT_TRUE(MEN3D.empty());
    // Slot 7 is the total: 4 m2 of roof at 1 kN/m2 in slot 0, plus half of the 1 kN/m beam load
    // over 2 m in slot 74, gives 5. The snow is 4 x 0.5 = 2.
    expect_items(2, 2, 0,
                 {{0, 4.0}, {7, 5.0}, {10, 2.0}, {13, 2.0}, {28, 5.0}, {29, 2.0}, {74, 1.0}});
    expect_items(1, 1, 0, {{0, 1.0}, {2, 3.0}, {7, 4.0}, {28, 4.0}});
    // One quarter cell of roof gives 1 kN, and the column's added load of 5000 N brings the total
    // to 6.
    expect_items(4, 3, 0, {{0, 1.0}, {6, 5.0}, {7, 6.0}, {28, 6.0}});
    // Half of the 2 m line load adds 0.6 to the total and 1.0 to the snow: 1.0 + 0.6 = 1.6 and 0.5
    // + 1.0 = 1.5.
    expect_items(1, 3, 0,
                 {{0, 1.0}, {7, 1.6}, {13, 1.5}, {28, 1.6}, {29, 1.5}, {74, 0.6}, {80, 1.0}});

    // The numerators are the line moments summed: 28.0 + 48.8 = 76.8 over the Y lines and 25.2 +
    // 32.0 + 54.0 = 111.2 over the X lines. Both are divided by the total of 38.2 kN.
    expect_centres(0, 76800 / 38.2 * 0.001, 111200 / 38.2 * 0.001);
    expect_lines(0, 0, 0, {12.0, 14.0, 12.2});
    expect_lines(0, 0, 1, {0, 2, 4});
    // Slot 73 is the line weight times its distance, for Y2 14.0 x 2 = 28.0.
    expect_lines(0, 0, 73, {0, 28.0, 48.8});
    // Slot 74 is the same moment with snow: Y2 carries 12 m2 x 0.5 = 6 kN of it, so (14 + 6) x 2 =
    // 40.
    expect_lines(0, 0, 74, {0, 40.0, 68.8});
    expect_lines(0, 1, 0, {8.6, 12.6, 8.0, 9.0});
    expect_lines(0, 1, 1, {0, 2, 4, 6});
    expect_lines(0, 1, 73, {0, 25.2, 32.0, 54.0});
    expect_lines(0, 1, 74, {0, 35.2, 48.0, 66.0});
    // Slot 15 stays zero in ordinary snow; the heavy-snow case fills it.
    expect_lines(0, 0, 15, {0, 0, 0});
    expect_lines(0, 1, 15, {0, 0, 0, 0});
}

// The change runs on the finished S1 before its grid is indexed, and the check receives the step's
// return value. A row that names no reserve function gets the normal one.
struct s1_variation {
    const char* name;
    std::function<void()> change;
    std::function<void(int result)> check;
    work_area_reserve reserve = reserve_zeroed_nodes;
};

// Throws as an exhausted allocation would, so the step's failure path can be run without using up
// memory.
void refuse_memory(std::vector<men3d_node>&, std::size_t) {
    throw std::bad_alloc();
}

const std::string area_line_nodes =
    "軸力エラー   階[ 1 ]   床面積の合計[24.060]   節点集計面積[24.000]";
const std::string area_line_columns =
    "軸力エラー   階[ 1 ]   床面積の合計[24.060]    柱集計面積[24.000]";
// The column at X3, Y2 gathers a quarter of each of four 4 m2 cells, so without it the columns
// reach 24 - 4 = 20 m2 while the floor area stays at 24.
const std::string column_area_line_without_x3_y2 =
    "軸力エラー   階[ 1 ]   床面積の合計[24.000]    柱集計面積[20.000]";
const std::string zero_force_line = "ワーニング   階[ 1 ]   長期軸力がゼロです。";

void expect_without_x3_y2(int) {
    const std::vector<std::string> lines = AxialForceStep::warnings();
    // The count is asserted first because the next line reads the third entry.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], column_area_line_without_x3_y2);
}

const s1_variation s1_variations[] = {
    {"HeavySnow", [] { AxialForceStep::set_heavy_snow(30); },
     [](int) {
         EXPECT_EQ(snow_case, 2);
         EXPECT_TRUE(AxialForceStep::warnings().empty());
         storey_result_record& r = vkcom.kcal[0];
         // The snow moments over the snow weights: (36.4 + 62.8) / 48.0 = 2.066667.
         EXPECT_NEAR(gravity_centre_snow(r, 0), 2.066667, tolerance);
         EXPECT_NEAR(gravity_centre_snow(r, 1), 2.870833, tolerance);
         AxialForceStep::expect_centres(0, 76800 / 38.2 * 0.001, 111200 / 38.2 * 0.001, false);
         AxialForceStep::expect_lines(0, 1, 15, {10.7, 16.1, 10.8, 10.4});
         // Y2 is 14 + 12 m2 x 0.35 = 18.2. Y3 is 12.2 + 6 m2 x 0.35 + 2.0 x 0.7 of line-load snow
         // = 15.7.
         AxialForceStep::expect_lines(0, 0, 15, {14.1, 18.2, 15.7});
         AxialForceStep::expect_lines(0, 0, 74, {0, 36.4, 62.8});
     }},
    {"HeavySnowWithoutUnitLoad", [] { AxialForceStep::set_heavy_snow(0); },
     [](int) {
         // The missing unit load is reported, but the step still runs through to its last message.
         EXPECT_EQ(
             AxialForceStep::warnings(),
             std::vector<std::string>{"入力エラー   多雪地域用の雪単位荷重が入力されていません。"});
         EXPECT_EQ(AxialForceStep::messages(), step_lines);
     }},
    {"SnowWithoutUnitLoad", [] { vkcom.snow_unit_weight = 0; },
     [](int) {
         EXPECT_EQ(
             AxialForceStep::warnings(),
             std::vector<std::string>{"入力エラー   積雪地域用の雪単位荷重が入力されていません。"});
     }},
    {"BothSnowFlags",
     [] {
         AxialForceStep::set_heavy_snow(30);
         // While heavy snow is set, a missing ordinary unit load must not be reported.
         vkcom.snow_unit_weight = 0;
     },
     [](int) {
         EXPECT_EQ(snow_case, 2);
         EXPECT_TRUE(AxialForceStep::warnings().empty());
     }},
    {"NoSnow", [] { vkcom.general_items.snow_load_flag = 0; },
     [](int) {
         EXPECT_EQ(snow_case, 0);
         EXPECT_TRUE(AxialForceStep::warnings().empty());
     }},
    {"FloorAreaAboveTheNodes", [] { item_areas(vkcom.kcal[1])[0] = 24.06f; },
     [](int) {
         // An excess of 0.06 m2 fails both the node and the column check, while the next case
         // shows that 0.04 m2 passes.
         EXPECT_EQ(AxialForceStep::warnings(),
                   (std::vector<std::string>{area_line_nodes, area_line_columns}));
     }},
    {"FloorAreaWithinTolerance", [] { item_areas(vkcom.kcal[1])[0] = 24.04f; },
     [](int) { EXPECT_TRUE(AxialForceStep::warnings().empty()); }},
    {"ColumnX3Y2Removed", [] { AxialForceStep::remove_column(3, 2); }, expect_without_x3_y2},
    {"ColumnX3Y2RemovedAboveConcreteStoreys",
     [] {
         AxialForceStep::remove_column(3, 2);
         // The offset must leave the storey number in the area line at 1, so the same check serves
         // both cases.
         vkcom.zone_info.storey_number_offset = 2;
     },
     expect_without_x3_y2},
    {"WorkAreaRefused", [] {},
     [](int result) {
         // The refused reservation ends the step with -1 before its first ordinary message.
         EXPECT_EQ(result, -1);
         EXPECT_EQ(AxialForceStep::messages(), std::vector<std::string>{"・ 作業領域確保エラー"});
     },
     refuse_memory},
    {"EveryColumnRemoved",
     [] {
         AxialForceStep::remove_every_column();
         // Marker values: with a total force of zero there is nothing to divide by, so the centres
         // must keep what they held.
         gravity_centre_axial(vkcom.kcal[0], 0) = 7.0f;
         gravity_centre_axial(vkcom.kcal[0], 1) = 8.0f;
     },
     [](int) {
         EXPECT_TRUE(AxialForceStep::has_warning(zero_force_line));
         EXPECT_FLOAT_EQ(gravity_centre_axial(vkcom.kcal[0], 0), 7.0f);
         EXPECT_FLOAT_EQ(gravity_centre_axial(vkcom.kcal[0], 1), 8.0f);
     }},
    {"FirstStoreyOfAnotherStructure",
     [] {
         AxialForceStep::remove_every_column();
         // The building lacks columns as in the case above; the other structure kind alone has to
         // silence the warning for storey 1.
         vkcom.building_shape.structure_kind = 2;
     },
     [](int) { EXPECT_FALSE(AxialForceStep::has_warning(zero_force_line)); }},
    {"PenthouseWithoutColumnsInHeavySnow",
     [] {
         vkcom.penthouse_flag = 1;
         vkcom.storey_heights.penthouse_storey_height = 2.0f;
         AxialForceStep::set_heavy_snow(30);
         // Each storey's roof transfer starts by clearing its members' roof loads.
         add_plan_beam(1, 1, 1, 2, 1).roof_load_areas[0] = 9;
         AxialForceStep::beam_at(1, 2, 2, 2)->roof_load_areas[0] = 9;
     },
     [](int) {
         EXPECT_EQ(AxialForceStep::beam_at(1, 2, 2, 2)->roof_load_areas[0], 0.0f);
         EXPECT_EQ(vkcom.g_h[1][0].roof_load_areas[0], 0.0f);
         // The penthouse storey has no columns, so its snow force is zero and is reported, while
         // the zero long-term force must not be reported for any storey.
         EXPECT_TRUE(AxialForceStep::has_warning("ワーニング   階[ 2 ]   積雪軸力がゼロです。"));
         for (const std::string& line : AxialForceStep::warnings())
             EXPECT_EQ(line.find("長期軸力がゼロです。"), std::string::npos) << line;
     }},
};

class S1Variations : public AxialForceStep, public ::testing::WithParamInterface<s1_variation> {};

CASE_TEST(S1Variations, RunTheStepOnce) {
    start_s1_with_areas();
    GetParam().change();
    GetParam().check(run_step(GetParam().reserve));
    // The work table has to be empty afterwards, also when its reservation was refused.
    EXPECT_TRUE(MEN3D.empty());
}

CASE_TABLE(AxialForceStep, S1Variations, s1_variations,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxialForceStep, T2PassesTheUpperColumnsThroughTheBeamAndTheColumnLines) {
    start_t2_with_roof();
    ASSERT_EQ(run_step(), 0);

    EXPECT_EQ(messages(), step_lines);
    EXPECT_TRUE(warnings().empty());
    ASSERT_EQ(result_lists.axial_transfer_table.size(), 2u);
    EXPECT_EQ(vkcom.axial_transfer_count, 2);
    // The upper column at X2, Y1 has no column below it; the beam under it passes its force to the
    // columns at X1 and X3, one record for each.
    const int to_x[] = {1, 3};
    for (int k = 0; k < 2; ++k) {
        const axial_transfer_record& t = result_lists.axial_transfer_table[k];
        EXPECT_EQ(
            std::vector<int>({t.from_storey, t.from_y, t.from_x, t.to_storey, t.to_y, t.to_x}),
            std::vector<int>({2, 1, 2, 1, 1, to_x[k]}));
        EXPECT_NEAR(t.bnL, 4.0, tolerance);
        EXPECT_NEAR(t.seismic_force, 2.4, tolerance);
        EXPECT_NEAR(t.bnLs, 2.0, tolerance);
        // The column stands in the middle of the span, so each end receives 0.5 of its 4 kN, which
        // is 2 kN.
        EXPECT_NEAR(t.hi, 0.5, tolerance);
    }
    // The total of 12 is 8 of floor, 2 from the column above and 2 through the beam. Slot 28
    // leaves out the part from the column directly above: 12 - 2 = 10.
    expect_items(1, 1, 0, {{1, 8.0}, {7, 12.0}, {13, 2.0}, {28, 10.0}, {29, 1.0}});
    expect_items(3, 1, 0, {{1, 8.0}, {6, 6.0}, {7, 18.0}, {28, 16.0}, {29, 1.0}});
    // Here the whole 4 kN comes straight down the column line: 8 + 4 = 12 in slot 7, but 8 in slot
    // 28.
    expect_items(2, 2, 0, {{1, 8.0}, {7, 12.0}, {13, 2.0}, {28, 8.0}});
    expect_items(2, 1, 1, {{0, 4.0}, {7, 4.0}, {10, 2.0}, {13, 2.0}, {28, 4.0}, {29, 2.0}});

    // From the line weights below: 24 x 4 = 96 across the Y lines, and 12 x 2 + 24 x 4 = 120
    // across the X lines, over 54 kN.
    expect_centres(0, 96000 / 54.0 * 0.001, 120000 / 54.0 * 0.001);
    expect_centres(1, 2.0, 2.0);
    expect_lines(0, 1, 0, {18.0, 12.0, 24.0});
    expect_lines(0, 0, 0, {30.0, 24.0});
    expect_lines(1, 1, 0, {4.0, 8.0, 4.0});
    expect_lines(1, 0, 0, {8.0, 8.0});
}

TEST_F(AxialForceStep, T2OuterWallUnderAFlatRoofAddsItsRoofFaceToTheWallLoad) {
    start_t2_with_roof();
    add_flat_roof(2, -500, -500, 4500, 4500, 6500);
    add_plan_bearing_wall(1, 1, 1, 1, 2).exterior = 1;
    vkcom.kkjv[9].tval = 1000;
    vkcom.auto_outer_wall_roof_load = 1;
    ASSERT_EQ(run_step(), 0);

    // The wall is 4 m long and counts as 3.5 m high with the face up to the flat roof: 14 m2 at 1
    // kN/m2, half at each end.
    for (int y : {1, 2}) EXPECT_NEAR(items(1, y, 1)[2], 6.999975, tolerance) << y;
    EXPECT_NEAR(items(1, 1, 0)[column_n], 18.999975, tolerance);
    EXPECT_NEAR(items(1, 2, 0)[column_n], 12.999975, tolerance);
    // The wall stands on X1 at distance 0, so it adds nothing to the moment of 32 but raises the
    // total from 16 to about 30 kN.
    expect_centres(1, 2.0, 32000 / 29.99995 * 0.001);
    // The lower storey carries 54 + 14 = 68 kN: (24 + 7) x 4 / 68 = 1.8235 and 120 / 68 = 1.7647.
    expect_centres(0, 1.823529, 1.764707);
}

// A storey 3 m high on a 6 x 6 m plan of 2 m spans, alike about both middle lines: roof
// panels whose joists run in Y, eaves of 0.5 m all round, a column on every node of the
// outline, bearing walls on the outer spans of each side and a window in the middle span of
// each side: the wall round it with a lintel over it. Roof 1 kN/m2, outer walls 1 kN/m2.
void start_windowed_box() {
    TransferTest::start_grid(1, {2.0, 2.0, 2.0}, {2.0, 2.0, 2.0});
    vkcom.storey_heights.eaves_projection_x = 0.5f;
    vkcom.storey_heights.eaves_projection_y = 0.5f;
    vkcom.kkjv[3].kval[1] = 1000;
    vkcom.kkjv[8].tval = 1000;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            if (x == 1 || x == 4 || y == 1 || y == 4) AxialTest::column(0, x, y);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) set_panel(0, i, j, 129);
    for (int side : {1, 4}) {
        for (int k : {1, 3}) {
            add_plan_bearing_wall(0, k, side, k + 1, side).exterior = 1;
            add_plan_bearing_wall(0, side, k, side, k + 1).exterior = 1;
        }
        // The middle span gets a plain wall and a beam instead of a bearing wall; the wall's
        // weight still has to reach the columns on both sides.
        add_plan_wall(0, 2, side, 3, side).exterior = 1;
        add_plan_beam(0, 2, side, 3, side);
        add_plan_wall(0, side, 2, side, 3).exterior = 1;
        add_plan_beam(0, side, 2, side, 3);
    }
}

// Mirrored columns and the loads worked out by hand (kN). The joists span Y1-Y4, so each
// span of Y1 and Y4 takes half its cell column, 2 x 6 / 2 = 6 m2, half at each end; X1 and
// X4 take none. The eave of a span is 2 x 0.5 = 1 m2, half at each end, and a corner adds
// half of its 0.5 x 0.5 square to the corner end of each of its two spans. Walls: half of
// each 2 m span at each end, 3 m high.
struct mirrored_columns {
    const char* where;
    std::vector<std::pair<int, int>> columns;
    double roof;
    double walls;
};

// The column's own roof and outer-wall loads among its load items.
constexpr int roof_load_slot = column_own_load_slot;
constexpr int outer_wall_load_slot = column_own_load_slot + 2;

// Four columns in each group carry 4.25, 7 and 1 kN of roof, together 49 kN, which equals the
// roofed area at 1 kN/m2.
const mirrored_columns windowed_box_columns[] = {
    {"corners", {{1, 1}, {4, 1}, {1, 4}, {4, 4}}, 3 + 0.5 + 0.125 + 0.5 + 0.125, 2 * 3.0},
    {"beside the windows of Y1 and Y4", {{2, 1}, {3, 1}, {2, 4}, {3, 4}}, 3 + 3 + 0.5 + 0.5,
     2 * 3.0},
    {"beside the windows of X1 and X4", {{1, 2}, {1, 3}, {4, 2}, {4, 3}}, 0.5 + 0.5, 2 * 3.0},
};

TEST_F(AxialForceStep, MirroredColumnsUnderTheEavesCarryTheirTributaryLoadsOnce) {
    start_windowed_box();
    finish();
    ASSERT_EQ(prepare_calculation(), 0);
    // The roofed area: the panels and the eave of each span once, with the corner squares.
    const double roofed = 36 + 4 * 6 * 0.5 + 4 * 0.25;
    EXPECT_NEAR(roof_area(vkcom.kcal[1]), roofed, tolerance);
    // The step's area check reads this record, so it is set to the same area that the preparation
    // has just confirmed.
    item_areas(vkcom.kcal[1])[0] = static_cast<float>(roofed);
    clear_calc_logs();
    // Called directly because the grid was already indexed before the preparation.
    ASSERT_EQ(calc_long_term_axial_forces(), 0);

    EXPECT_TRUE(warnings().empty());
    double total = 0;
    for (const mirrored_columns& group : windowed_box_columns)
        for (const auto& [x, y] : group.columns) {
            SCOPED_TRACE(group.where);
            expect_items(x, y, 0,
                         {{roof_load_slot, group.roof},
                          {outer_wall_load_slot, group.walls},
                          {column_n, group.roof + group.walls}});
            total += items(x, y)[column_n];
        }
    // Roof 49 plus walls 24 m x 3 m = 72 gives 121 kN; a load counted twice or lost would show
    // here even if the groups agreed.
    EXPECT_NEAR(total, roofed + 4 * 6 * 3.0, tolerance);
}

TEST_F(AxialForceStep, TheDetailedRunCalculatesEveryCaseAfterTheAreaLoadsAndSavesTheResults) {
    start_t2_with_roof();
    finish();
    clear_calc_logs();
    StepRecorder recorder;
    run_detailed_calculation();

    // The run's own calls, without those of the silent recalculations it starts.
    std::vector<std::string> steps;
    // Each call is cut after its closing bracket, so the comparisons below do not depend on what
    // the recorder adds behind it.
    for (const std::string& call : recorder.calls)
        if (call.find(" quiet=0 ") != std::string::npos)
            steps.push_back(call.substr(0, call.find(')') + 1));
    int calculated = 0;
    // Starts at 1 because each calculation is compared with the call before it.
    for (size_t k = 1; k < steps.size(); ++k) {
        if (steps[k] != "calc_long_term_axial_forces()") continue;
        ++calculated;
        EXPECT_EQ(steps[k - 1], "distribute_area_loads()") << k;
    }
    EXPECT_EQ(calculated, 5);
    const std::vector<std::string> lines = messages();
    int headings = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] != "＜ 長期軸力計算 ＞") continue;
        ++headings;
        // Keeps the range taken below inside the log when a heading stands too near its end.
        ASSERT_LE(k + step_lines.size(), lines.size() - 1);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + k + 1,
                                           lines.begin() + k + 1 + step_lines.size()),
                  step_lines);
    }
    EXPECT_EQ(headings, 5);

    TempFolder folder;
    const std::string saved = folder.file("t2.VKP");
    ASSERT_EQ(write_project_file(saved.c_str()), 0);
    // The model is reset between saving and reading, so the counts checked are those restored from
    // the file.
    reset_model(true);
    ASSERT_EQ(read_project_file(saved.c_str()), 0);
    EXPECT_EQ(vkcom.node_force_count, 11);
    EXPECT_EQ(vkcom.axial_transfer_count, 2);
}

TEST_F(AxialForceStep, TheSilentRecalculationCalculatesWithoutALine) {
    start_t2_with_roof();
    finish();
    clear_calc_logs();
    recalc_silently();

    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(warnings().empty());
    // Empty logs alone would also fit a run that did nothing; the upper column's 4 kN shows that
    // the forces were calculated.
    EXPECT_NEAR(items(2, 1, 1)[column_n], 4.0, tolerance);
}

}  // namespace

// Column-end joints: the N value of a column from the bearing walls beside it, the joint
// row that covers it, the shape tables, the pull-out from the axial forces and the check of
// the joints the user placed.
#include "calc/column_joints.h"
#include "calc/foundation/section_label_point.h"
#include "input/column_joint_values.h"
#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "report/member_design/member_result_tables.h"

#include "tests/calc/wall_step_model.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vk_test {
namespace {

// Sizes and checks column-end joints on small grids of bearing walls, by N value, by shape tables
// or by axial forces. A test starts a grid, which resets the method switches and refills the joint
// list, then changes switches, walls, columns or node forces, and calls run. The results stay in
// the column records and the messages in the warning log. Because starting a grid resets so much,
// the changes of a test must come after it.
class ColumnJointTest : public WallStepTest {
protected:
    void TearDown() override {
        // The flag is set through its own function, apart from the model, so it is put back to 0
        // lest a raised hardware value reach a later test.
        set_wall_ratio_increase_flag(0);
        WallStepTest::TearDown();
    }

    // Rows 1, 6, ... 46 of classes い-ぬ, usable, completed from their classes.
    static void fill_joint_classes() {
        // A joint covers a demand up to its value: N 0.4 needs 0.65 and thus row 6, N 1.2 needs
        // 1.4 and row 16. By force, 6 kN needs 7.5 and row 16, 14 kN needs 15 and row 31.
        const float capacities[10] = {0, 3.38f, 5.07f, 7.5f, 8.5f, 10, 15, 20, 25, 30};
        const float multipliers[10] = {0, 0.65f, 1.0f, 1.4f, 1.6f, 1.8f, 2.8f, 3.7f, 4.7f, 5.6f};
        spec_tables_area& tables = vkcom.spec_tables;
        // The whole list is cleared first, so no row from an earlier grid remains between the ten
        // filled ones.
        for (column_joint_spec& joint : tables.column_joint_specs) joint = column_joint_spec{};
        for (int k = 0; k < 10; ++k) {
            tables.column_joint_types[k].joint_capacity = capacities[k];
            tables.column_joint_types[k].joint_multiplier = multipliers[k];
            // The index counts from 0, but joint_spec holds row numbers from 1: class 3 lies at
            // index 10 and is reported as 11.
            column_joint_spec& joint = tables.column_joint_specs[5 * k];
            joint.joint_class = static_cast<int16_t>(k + 1);
            joint.use_flag = 1;
        }
        // The rows above get only a class and a use flag; this call copies capacity and multiplier
        // from the class table into them.
        complete_column_joint_values();
    }

    // A building of 2.0 m spans, `lines` grid lines per direction, the joint table filled, the
    // N-value method in sizing mode.
    static void start_grid(int storeys, int lines) {
        start_joints(storeys, std::vector<double>(lines - 1, 2.0), std::vector<double>(lines - 1, 2.0));
    }

    static void start_joints(int storeys, const std::vector<double>& spans_x,
                             const std::vector<double>& spans_y) {
        start_walls(storeys, spans_x, spans_y);
        // These two switches choose the method: 1 and 0 give the N value, 1 and 1 the shape
        // tables, and joint_method_simplified 0 the axial forces.
        vkcom.joint_method_simplified = 1;
        vkcom.joint_method_by_shape = 0;
        vkcom.sizing_mode = 1;
        // A ratio of 1.0 keeps the capacities at their table values, so expected rows can be read
        // straight from the list.
        vkcom.hardware_ultimate_ratio = 1.0f;
        set_wall_ratio_increase_flag(0);
        fill_joint_classes();
    }

    static bearing_wall_record& braced_wall(int storey, int x1, int y1, int x2, int y2, float bai,
                                            int brace, int shape) {
        // The brace correction depends on both fields: for class 3 with multiplier 1.5, shape 1
        // counts as 1.5 + 0.5 = 2.0 and shape 2 as 1.5 - 0.5 = 1.0.
        bearing_wall_record& wall = bearing_wall(storey, x1, y1, x2, y2, bai);
        wall.factor_class = static_cast<int16_t>(brace);
        wall.direction_kind = static_cast<int16_t>(shape);
        return wall;
    }

    // The storey counts from 0 and the grid lines from 1. The node stores its column number from
    // 1, so there must be a column at the place asked for.
    static column_record& column_at(int storey, int x, int y) {
        return vkcom.c_h[storey][vkcom.htbl[storey][y - 1][x - 1].cc - 1];
    }

    void run() {
        finish();
        // Cleared between finishing the model and the calculation, so that the log holds only what
        // the joint step reports.
        clear_warnings();
        calc_column_joints(0);
    }

    // Takes Y before X, as the message prints them, and the storey from 1. The seven blanks after
    // each number suit one-digit grid lines only, and the texts are compared whole.
    static std::string error_line(int y, int x, const std::string& prefix, const std::string& text,
                                  int storey = 1) {
        return prefix + "   階[ " + std::to_string(storey) + " ]   [ Y" + std::to_string(y) +
               "       ，X" + std::to_string(x) + "       ] " + text;
    }

    // Only the first row of the list (い, N up to 0, no pull-out) stays usable.
    static void keep_only_the_first_row() {
        // Must follow the start of a grid, which makes all ten rows usable again.
        for (int row = 1; row < column_joint_written_entries; ++row)
            vkcom.spec_tables.column_joint_specs[row].use_flag = 0;
    }
};

const std::string unusable_list_line = "入力エラー   柱接合部リストに使用できる仕様がありません。";

// For these one-storey columns N is 0.5 x A1 - 0.6, or 0.8 x A1 - 0.4 at a corner. A1 of 2.0 gives
// 1.0 - 0.6 = 0.4, and A1 of 1.0 gives 0.5 - 0.6 = -0.1. An N of 0 or less is covered by row 1.
TEST_F(ColumnJointTest, NValueOfOneStoreyColumnsAndTheirJointRows) {
    const struct {
        const char* name;
        std::function<void()> build;
        int x, y;
        float a1, n;
        int row;
    } cases[] = {
        {"no walls, middle column", [] {}, 2, 2, 0.0f, -0.6f, 1},
        {"corner of a closed rectangle", [] { wall_round(0, 3, 3); }, 1, 1, 0.0f, -0.4f, 1},
        {"+ side wall", [] { bearing_wall(0, 2, 2, 3, 2, 2.0f); }, 2, 2, 2.0f, 0.4f, 6},
        {"brace at the top", [] { braced_wall(0, 2, 2, 3, 2, 1.5f, 3, 1); }, 2, 2, 2.0f, 0.4f, 6},
        {"brace at the foot", [] { braced_wall(0, 2, 2, 3, 2, 1.5f, 3, 2); }, 2, 2, 1.0f, -0.1f, 1},
        {"walls on both sides",
         [] {
             // Walls on opposite sides work against each other, so A1 is their difference, 3.0 -
             // 1.0 = 2.0. For the same reason the middle of a two-span wall gets 0.
             bearing_wall(0, 2, 2, 3, 2, 3.0f);
             bearing_wall(0, 1, 2, 2, 2, 1.0f);
         },
         2, 2, 2.0f, 0.4f, 6},
        {"start of a two-span wall", [] { bearing_wall(0, 1, 2, 3, 2, 2.0f); }, 1, 2, 2.0f, 0.4f, 6},
        {"middle of a two-span wall", [] { bearing_wall(0, 1, 2, 3, 2, 2.0f); }, 2, 2, 0.0f, -0.6f, 1},
        {"end of a two-span wall", [] { bearing_wall(0, 1, 2, 3, 2, 2.0f); }, 3, 2, 2.0f, 0.4f, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_grid(1, 3);
        c.build();
        for (int x = 1; x <= 3; ++x) column(0, x, 2);
        column(0, 1, 1);
        run();
        const column_record& result = column_at(0, c.x, c.y);
        // Index 0 is the X direction, in which the walls of these cases run.
        EXPECT_NEAR(result.joint.n_a1[0], c.a1, 1e-5);
        EXPECT_NEAR(result.joint.n_value[0], c.n, 1e-5);
        EXPECT_EQ(result.joint_spec, c.row);
        EXPECT_EQ(result.joint.joint_ok, 1);
        EXPECT_EQ(vkcom.overall_results.overall_codes[0], joint_method_n_value);
    }
}

TEST_F(ColumnJointTest, CornerColumnTakesTheLargerDirectionOrLogsAnNTooLarge) {
    start_grid(1, 3);
    wall_round(0, 3, 3);
    // As a corner column it takes 0.8 x 2.0 - 0.4 = 1.2 along X and 0.8 x 1.0 - 0.4 = 0.4 along Y.
    // The larger one becomes design_n and leads to multiplier 1.4, row 16.
    bearing_wall(0, 1, 1, 2, 1, 2.0f);
    bearing_wall(0, 1, 1, 1, 2, 1.0f);
    column(0, 1, 1);
    run();
    const column_record& corner = column_at(0, 1, 1);
    EXPECT_EQ(corner.joint.corner_flags[0], 1);
    EXPECT_NEAR(corner.joint.n_value[0], 1.2f, 1e-5);
    EXPECT_NEAR(corner.joint.n_value[1], 0.4f, 1e-5);
    EXPECT_NEAR(corner.joint.design_n, 1.2f, 1e-5);
    EXPECT_EQ(corner.joint_spec, 16);
    EXPECT_TRUE(warnings().empty());

    start_grid(1, 3);
    wall_round(0, 3, 3);
    // The brace correction raises 7.0 to 9.0, so N is 0.8 x 9.0 - 0.4 = 6.8. That exceeds 5.6, the
    // largest multiplier in the list, so the row becomes -1 and the column is logged.
    braced_wall(0, 1, 1, 2, 1, 7.0f, 5, 1);
    column(0, 1, 1);
    run();
    const column_record& heavy = column_at(0, 1, 1);
    EXPECT_NEAR(heavy.joint.n_a1[0], 9.0f, 1e-5);
    EXPECT_NEAR(heavy.joint.n_value[0], 6.8f, 1e-5);
    EXPECT_EQ(heavy.joint_spec, -1);
    EXPECT_EQ(heavy.joint.joint_ok, 0);
    EXPECT_EQ(warnings(), std::vector<std::string>{error_line(
                              1, 1, "計算エラー", "の接合部のＮ値が大きすぎます。")});
}

// Both storeys have A = 3.0 - 1.0 = 2.0. The upper N is 2.0 x 0.5 - 0.6 = 0.4; the lower adds the
// storey above and deducts more, 2.0 x 0.5 + 2.0 x 0.5 - 1.6 = 0.4.
TEST_F(ColumnJointTest, LowerColumnAddsTheColumnAbove) {
    start_grid(2, 3);
    for (int storey = 0; storey < 2; ++storey) {
        wall_round(storey, 3, 3);
        bearing_wall(storey, 1, 1, 2, 1, 1.0f);
        bearing_wall(storey, 2, 1, 3, 1, 3.0f);
        column(storey, 2, 1);
    }
    run();
    const column_record& upper = column_at(1, 2, 1);
    const column_record& lower = column_at(0, 2, 1);
    EXPECT_NEAR(upper.joint.n_value[0], 0.4f, 1e-5);
    EXPECT_NEAR(lower.joint.n_value[0], 0.4f, 1e-5);
    EXPECT_EQ(upper.joint_spec, 6);
    EXPECT_EQ(lower.joint_spec, 6);
    // The factors are kept as whole percentages, 0.5 as 50 and 1.6 as 160.
    EXPECT_EQ(lower.joint.n_b1_pct[0], 50);
    EXPECT_EQ(lower.joint.n_l_pct[0], 160);
    EXPECT_EQ(lower.joint.corner_flags[1], 0);  // the column above is no corner column
}

TEST_F(ColumnJointTest, FirstStoreyColumnTakesAnUpperColumnWithinOneMetre) {
    // The first span of 0.9 m puts the upper column at X2 within a metre of the lower one at X1,
    // though they stand on different grid lines.
    start_joints(2, {0.9, 2.0}, {2.0, 2.0});
    for (int storey = 0; storey < 2; ++storey) wall_round(storey, 3, 3);
    bearing_wall(0, 1, 2, 3, 2, 2.0f);
    bearing_wall(1, 2, 2, 3, 2, 2.0f);
    column(0, 1, 2);
    column(1, 2, 2);
    run();
    const column_record& lower = column_at(0, 1, 2);
    EXPECT_EQ(lower.joint.offset_upper[0], 1);
    // The offset values come from the upper column at X2/Y2, whose wall of 2.0 stands on one side
    // only.
    EXPECT_NEAR(lower.joint.offset_a2[0], 2.0f, 1e-5);
    EXPECT_NEAR(lower.joint.offset_b2[0], 0.5f, 1e-5);
    // 2.0 x 0.5 + 2.0 x 0.5 - 1.6
    EXPECT_NEAR(lower.joint.design_n, 0.4f, 1e-5);
    EXPECT_EQ(lower.joint_spec, 6);
}

// Three storeys leave the simplified method without a result, so the code is none and the row
// stays 0. A penthouse on two storeys does not count as a third.
TEST_F(ColumnJointTest, MethodCodeFollowsTheMethodAndTheStoreyCount) {
    const struct {
        int storeys, penthouse, by_shape, code;
    } cases[] = {{1, 0, 0, joint_method_n_value}, {1, 0, 1, joint_method_shape},
                 {3, 0, 0, joint_method_none},    {2, 1, 0, joint_method_n_value}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storeys * 10 + c.penthouse);
        start_grid(c.storeys + c.penthouse, 3);
        // The grid is built with the penthouse as one more level, so the storey count is set back
        // here to the storeys proper.
        vkcom.kai = c.storeys;
        vkcom.penthouse_flag = c.penthouse;
        vkcom.joint_method_by_shape = c.by_shape;
        column(0, 2, 2);
        run();
        // With no walls, the N value and the shape table both lead to row 1; only the method code
        // tells them apart.
        EXPECT_EQ(vkcom.overall_results.overall_codes[0], c.code);
        EXPECT_EQ(column_at(0, 2, 2).joint_spec, c.code == joint_method_none ? 0 : 1);
        EXPECT_TRUE(warnings().empty());
    }
}

TEST_F(ColumnJointTest, ShapeTablesByClassAndColumnPair) {
    start_grid(1, 3);
    vkcom.joint_method_by_shape = 1;
    bearing_wall(0, 2, 2, 3, 2, 2.0f);
    column(0, 2, 2);
    run();
    EXPECT_EQ(column_at(0, 2, 2).joint_spec, 6);

    // Corner on both storeys, class 9: the both-corner pair has no row.
    start_grid(2, 3);
    vkcom.joint_method_by_shape = 1;
    for (int storey = 0; storey < 2; ++storey) {
        wall_round(storey, 3, 3);
        column(storey, 1, 1);
    }
    // The rectangles on both storeys make X1/Y1 a corner above and below, and the wall of 4.5 asks
    // for a class that this pair has no row for. The gap is logged as ワーニング, not as 計算エラー.
    bearing_wall(0, 1, 1, 2, 1, 4.5f);
    run();
    EXPECT_EQ(column_at(0, 1, 1).joint_spec, -1);
    EXPECT_EQ(warnings(), std::vector<std::string>{error_line(
                              1, 1, "ワーニング", "の接合部の仕様がありません。")});
}

// A shape class row that no usable row from there on covers, and a first-storey column whose
// upper column close by raises its N beyond the list, are each reported at the column.
TEST_F(ColumnJointTest, AJointNoUsableRowCoversIsReportedAtItsColumn) {
    start_grid(1, 3);
    vkcom.joint_method_by_shape = 1;
    // The shape table asks for row 6, and the search goes on from there. Row 1 is the only usable
    // row and lies before it, so nothing is found.
    keep_only_the_first_row();
    bearing_wall(0, 2, 2, 3, 2, 2.0f);  // class 4: row 6, N 0.4
    column(0, 2, 2);
    run();
    EXPECT_EQ(column_at(0, 2, 2).joint_spec, -1);
    EXPECT_EQ(warnings(), std::vector<std::string>{error_line(
                              2, 2, "計算エラー", "の接合部に合う仕様が柱接合部リストにありません。")});

    // As in the test of the upper column within one metre: N -0.6 alone, 0.4 with it.
    start_joints(2, {0.9, 2.0}, {2.0, 2.0});
    // Starting the second grid refilled the list, so the rows have to be switched off again.
    keep_only_the_first_row();
    for (int storey = 0; storey < 2; ++storey) wall_round(storey, 3, 3);
    bearing_wall(0, 1, 2, 3, 2, 2.0f);
    bearing_wall(1, 2, 2, 3, 2, 2.0f);
    column(0, 1, 2);
    column(1, 2, 2);
    run();
    EXPECT_EQ(column_at(0, 1, 2).joint_spec, -1);
    const std::string n_too_large = "の接合部のＮ値が大きすぎます。";
    // The upper column has N 0.4 of its own and fails too. Storey 2 is worked first, so its
    // message comes before that of storey 1.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              error_line(2, 2, "計算エラー", n_too_large, 2),
                              error_line(2, 1, "計算エラー", n_too_large)}));
}

// Without one usable row in the list no joint can be chosen: one line says so instead of a
// line for every column.
TEST_F(ColumnJointTest, AListWithoutUsableRowsIsReportedOnce) {
    // The three cases take the three methods, since each has to look for a joint in the same empty
    // list.
    const struct {
        const char* name;
        int simplified, by_shape;
    } cases[] = {{"N value", 1, 0}, {"shape", 1, 1}, {"axial forces", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_grid(1, 3);
        for (column_joint_spec& joint : vkcom.spec_tables.column_joint_specs) joint.use_flag = 0;
        vkcom.joint_method_simplified = c.simplified;
        vkcom.joint_method_by_shape = c.by_shape;
        bearing_wall(0, 1, 2, 2, 2, 2.0f);
        // The records must be reserved before the count is set and the block is written.
        ASSERT_EQ(reserve_node_force_records(3), 0);
        vkcom.node_force_count = 3;
        for (int x = 1; x <= 3; ++x) {
            column(0, x, 2);
            node_force_record& entry = vkcom.node_force_block[x - 1];
            entry = node_force_record{};
            entry.storey = 1;
            entry.y_line = 2;
            entry.x_line = static_cast<int16_t>(x);
            // Gives the axial-force method a pull-out at each column; the N-value and shape
            // methods work from the walls.
            entry.values[node_force_horizontal_values] = -20.0f;
        }
        run();
        for (int x = 1; x <= 3; ++x) EXPECT_EQ(column_at(0, x, 2).joint_spec, -1) << x;
        EXPECT_EQ(warnings(), std::vector<std::string>{unusable_list_line});
    }
}

TEST_F(ColumnJointTest, PlacedJointIsCheckedAgainstN) {
    const struct {
        float wall_y;  // multiplier of the Y wall beside the corner
        int ok;
    } cases[] = {{1.0f, 0}, {0.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ok);
        start_grid(1, 3);
        wall_round(0, 3, 3);
        if (c.ok == 0) bearing_wall(0, 1, 1, 1, 2, 2.0f);  // N 1.2
        else bearing_wall(0, 1, 1, 1, 2, 1.0f);            // N 0.4
        column(0, 1, 1);
        vkcom.c_h[0][0].placed_joint() = 11;
        run();
        const column_record& result = column_at(0, 1, 1);
        EXPECT_EQ(result.joint_spec, 11);
        EXPECT_EQ(result.joint.joint_ok, c.ok);
        const std::vector<std::string> expected =
            c.ok ? std::vector<std::string>{}
                 : std::vector<std::string>{error_line(1, 1, "ワーニング", "の接合部がＮＧです。")};
        EXPECT_EQ(warnings(), expected);
    }
}

// Adds node forces to the joint grid for the axial-force method. A negative combined force is a
// pull-out, which the long-term force of 10 kN reduces.
class PullOutTest : public ColumnJointTest {
protected:
    // One column at X2/Y2 whose node carries Nl 10 kN and, per case, X forces `x` in both
    // senses and Y forces 0.
    void build(const std::vector<float>& x_per_case) {
        start_grid(1, 3);
        vkcom.joint_method_simplified = 0;
        column(0, 2, 2);
        ASSERT_EQ(reserve_node_force_records(1), 0);
        vkcom.node_force_count = 1;
        // Each analysis case has its own node forces, so the record is fetched again after every
        // selection. x_per_case must hold five values.
        for (int analysis_case = 0; analysis_case < 5; ++analysis_case) {
            select_analysis_case(analysis_case);
            node_force_record& entry = vkcom.node_force_block[0];
            entry = node_force_record{};
            entry.storey = 1;
            entry.y_line = 2;
            entry.x_line = 2;
            entry.values[node_force_n] = 10.0f;
            entry.values[49] = entry.values[51] = x_per_case[analysis_case];
        }
        // The calculation starts from case 0, so the selection is put back before run.
        select_analysis_case(0);
    }
};

// The combined forces of the second case are -6, -5, just beyond -5, -8 and -7, so case 3 governs
// with 0.8 x -22.5 + 10 = -8, and 8.5 kN in row 21 covers it. With hardware raised by 1.5, row 11
// reaches 5.07 x 1.5 = 7.6 and fails, while row 16 reaches 7.5 x 1.5 = 11.25.
TEST_F(PullOutTest, SevereCaseGovernsAndTheRowCoversItsPullOut) {
    const struct {
        const char* name;
        std::vector<float> x;  // X forces per case; β 0.8 gives 0.8 x + 10
        float ratio;
        int increase;
        int stored_case;
        float governing;
        int row;
    } cases[] = {
        {"one case", {-20, -20, -20, -20, -20}, 1.0f, 0, 1, -6.0f, 16},
        {"case 3 most severe", {-20, -18.75f, -18.75000625f, -22.5f, -21.25f}, 1.0f, 0, 3, -8.0f, 21},
        {"raised hardware", {-20, -18.75f, -18.75000625f, -22.5f, -21.25f}, 1.5f, 1, 3, -8.0f, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.x);
        vkcom.hardware_ultimate_ratio = c.ratio;
        set_wall_ratio_increase_flag(c.increase);
        run();
        const column_record& result = column_at(0, 2, 2);
        EXPECT_EQ(result.joint.governing_case, c.stored_case);
        EXPECT_NEAR(result.joint.pull_out_force, c.governing, 1e-4);
        EXPECT_EQ(result.joint_spec, c.row);
        EXPECT_EQ(vkcom.overall_results.overall_codes[0], joint_method_axial_forces);
        // The step goes through the analysis cases itself and must leave case 0 selected.
        EXPECT_EQ(get_analysis_case(), 0);
        EXPECT_TRUE(warnings().empty());
    }
}

// The node's seismic forces (X, Y) and its wind forces (X, Y) from the horizontal-force
// step: with Nl 10 kN and β 0.8 the more severe combination of either governs.
TEST_F(PullOutTest, TheSeismicAndTheWindForcesBothCount) {
    // A force of -30 gives 0.8 x -30 + 10 = -14, which 15 kN in row 31 covers. In the compression
    // case X gives 14 and 18, but the Y forces of 0 leave 10, the smallest value, and that
    // governs.
    const struct {
        const char* name;
        float seismic_x, wind_x;
        float governing;
        int row;
    } cases[] = {
        {"earthquake more severe", -30, -5, -14, 31},
        {"wind more severe", -5, -30, -14, 31},
        {"compression only", 5, 10, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build({0, 0, 0, 0, 0});
        for (int analysis_case = 0; analysis_case < 5; ++analysis_case) {
            select_analysis_case(analysis_case);
            float* values = vkcom.node_force_block[0].values;
            values[node_force_horizontal_values] = c.seismic_x;
            // The seismic pair comes first, X then Y, so the wind force along X lies two places
            // further on.
            values[node_force_horizontal_values + 2] = c.wind_x;
        }
        select_analysis_case(0);
        run();
        const column_record& result = column_at(0, 2, 2);
        EXPECT_NEAR(result.joint.pull_out_force, c.governing, 1e-4);
        // The first index separates earthquake (0) from wind (1); the second is the direction, 0
        // for X.
        EXPECT_NEAR(result.joint.combined_forces[0][0], 0.8f * c.seismic_x + 10, 1e-4);
        EXPECT_NEAR(result.joint.combined_forces[1][0], 0.8f * c.wind_x + 10, 1e-4);
        EXPECT_EQ(result.joint_spec, c.row);
        EXPECT_TRUE(warnings().empty());
    }
}

TEST_F(PullOutTest, PullOutBeyondEveryRowLogsTheStoredCases) {
    // 0.8 x -51.25 + 10 = -31, just past the 30 kN of the last row.
    build({-51.25f, -51.25f, -51.25f, -51.25f, -51.25f});  // -31 in every case
    run();
    EXPECT_EQ(column_at(0, 2, 2).joint_spec, -1);
    const std::string text = "の接合部の引抜きが大きすぎます。";
    // Five equal cases give two messages, one for the case without a loading direction and one for
    // the governing case stored in the column.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              error_line(2, 2, "計算エラー", text + "(加力方向未考慮)"),
                              error_line(2, 2, "計算エラー", text + "(加力方向X正Y正)")}));
}

// In check mode the placed row stays even though it fails: 5.07 kN is less than the pull-out of 6
// kN, so joint_ok is 0 and a warning is logged.
TEST_F(PullOutTest, CheckModeTestsThePlacedJoint) {
    build({-20, -20, -20, -20, -20});  // pull-out 6
    vkcom.sizing_mode = 0;
    vkcom.c_h[0][0].placed_joint() = 11;  // は, 5.07 kN
    run();
    EXPECT_EQ(column_at(0, 2, 2).joint_spec, 11);
    EXPECT_EQ(column_at(0, 2, 2).joint.joint_ok, 0);
    EXPECT_EQ(warnings(), std::vector<std::string>{
                              error_line(2, 2, "ワーニング", "の接合部がＮＧです。")});
}

// Column X1/Y1 pulled out by Y forces of -20 kN (combined -6), its X bearing wall ending
// at column X2/Y1 whose long-term force is 4 kN: with the neighbour forces -6 + 4 = -2.
TEST_F(ColumnJointTest, NeighbourForcesRelieveThePullOut) {
    // Switch a brings the relief in sizing mode, switch b in check mode. Unrelieved, 6 kN needs
    // 7.5 and row 16; relieved to 2 kN, row 6 with 3.38 is enough. The last case checks row 6
    // against the full 6 kN and fails.
    const struct {
        int sizing_mode, switch_a, switch_b, row, ok;
        float relieved;
    } cases[] = {{1, 0, 0, 16, 1, 0.0f}, {1, 1, 0, 6, 1, -2.0f}, {0, 0, 1, 6, 1, -2.0f},
                 {0, 0, 0, 6, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switch_a * 10 + c.switch_b + c.sizing_mode * 100);
        start_grid(1, 3);
        vkcom.joint_method_simplified = 0;
        vkcom.sizing_mode = c.sizing_mode;
        vkcom.joint_calc_switch_a = c.switch_a;
        vkcom.joint_calc_switch_b = c.switch_b;
        bearing_wall(0, 1, 1, 2, 1, 1.0f);
        column(0, 1, 1);
        column(0, 2, 1);
        // Used in the check-mode cases only; in sizing mode the row is chosen anew, as row 16 in
        // the first case shows.
        vkcom.c_h[0][0].placed_joint() = 6;
        ASSERT_EQ(reserve_node_force_records(2), 0);
        vkcom.node_force_count = 2;
        for (int analysis_case = 0; analysis_case < 5; ++analysis_case) {
            select_analysis_case(analysis_case);
            for (int x = 1; x <= 2; ++x) {
                node_force_record& entry = vkcom.node_force_block[x - 1];
                entry = node_force_record{};
                entry.storey = 1;
                entry.y_line = 1;
                entry.x_line = static_cast<int16_t>(x);
                // X1 carries the 10 kN of the pulled column, X2 the 4 kN that can relieve it
                // through the wall between them.
                entry.values[node_force_n] = x == 1 ? 10.0f : 4.0f;
                entry.values[50] = entry.values[52] = x == 1 ? -20.0f : 0.0f;
            }
        }
        select_analysis_case(0);
        run();
        const column_record& pulled = column_at(0, 1, 1);
        // The pull-out itself stays at -6 with or without relief; the relieved value is kept apart
        // in neighbour_totals and is 0 when no switch applies.
        EXPECT_NEAR(pulled.joint.pull_out_force, -6.0f, 1e-4);
        EXPECT_NEAR(pulled.joint.neighbour_totals[1], c.relieved, 1e-4);
        EXPECT_EQ(pulled.joint_spec, c.row);
        EXPECT_EQ(pulled.joint.joint_ok, c.ok);
    }
}

// A plain wall counts as a member here just like a bearing wall, so X has members on two sides.
// Along Y there are none.
TEST_F(ColumnJointTest, ThroughColumnCountsMembersOnBothSides) {
    start_grid(1, 3);
    bearing_wall(0, 1, 2, 2, 2, 1.0f);
    add_plan_wall(0, 2, 2, 3, 2);
    column(0, 2, 2);
    vkcom.c_h[0][0].OPT = 1;
    run();
    EXPECT_EQ(column_at(0, 2, 2).joint.girth_sides[0], 2);
    EXPECT_EQ(column_at(0, 2, 2).joint.girth_sides[1], 0);
    EXPECT_EQ(column_at(0, 2, 2).joint.girth_kind, 2);
}

TEST_F(ColumnJointTest, ClassesFillBlankCapacitiesOfKnownClassesOnly) {
    start_grid(1, 2);
    // Starting the grid has already completed the list once, so the three rows are reset before
    // the call under test.
    spec_tables_area& tables = vkcom.spec_tables;
    tables.column_joint_types[2].joint_capacity = 5.07f;
    tables.column_joint_types[2].joint_multiplier = 1.0f;
    column_joint_spec& blank = tables.column_joint_specs[0];
    blank = column_joint_spec{};
    blank.joint_class = 3;
    column_joint_spec& entered = tables.column_joint_specs[1];
    entered = column_joint_spec{};
    entered.joint_class = 3;
    entered.capacity = 6.0f;
    entered.multiplier = 1.2f;
    column_joint_spec& unknown = tables.column_joint_specs[2];
    unknown = column_joint_spec{};
    // The class table is filled for classes 1 to 10 only, so class 13 has nothing to copy and the
    // values stay 0.
    unknown.joint_class = 13;
    complete_column_joint_values();
    EXPECT_FLOAT_EQ(blank.capacity, 5.07f);
    EXPECT_FLOAT_EQ(blank.multiplier, 1.0f);
    EXPECT_FLOAT_EQ(blank.third_value, 1.0f);
    EXPECT_FLOAT_EQ(entered.capacity, 6.0f);
    // The third value follows the row's own multiplier, 1.2, not the 1.0 of its class.
    EXPECT_FLOAT_EQ(entered.third_value, 1.2f);
    EXPECT_FLOAT_EQ(unknown.capacity, 0.0f);
    EXPECT_FLOAT_EQ(unknown.third_value, 0.0f);
}

TEST(CornerOfEndEdges, TriangleGivesItsIncentreCollinearPointsNone) {
    // The sides are 300, 400 and 500, so the inscribed circle has radius (300 + 400 - 500) / 2 =
    // 100. Measured from the right angle at (300, 0), its centre is (200, 100).
    const plane_point triangle[3] = {{0, 0}, {300, 0}, {300, 400}};
    plane_point out{1, 1};
    EXPECT_EQ(corner_of_end_edges(3, triangle, out), 0);
    EXPECT_NEAR(out.x, 200, 1e-6);
    EXPECT_NEAR(out.y, 100, 1e-6);
    const plane_point line[3] = {{0, 0}, {100, 0}, {200, 0}};
    // The point still holds (200, 100) from the triangle, so the zeros below show that the call
    // resets it when it returns 4.
    EXPECT_EQ(corner_of_end_edges(3, line, out), 4);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
}

// The joint table of a two-storey building reads the corner marks the step leaves: the
// upper block first, the upper storey's own mark, and for a first-storey column the mark
// of the level above ("－" where no upper floor covers it) beside its own.
TEST_F(ColumnJointTest, TheJointTableShowsTheCornerMarksTheStepLeaves) {
    start_grid(2, 3);
    wall_round(0, 3, 3);
    // The upper walls enclose X1 to X2 only, so no upper floor covers the column at X3/Y1.
    wall_round(1, 2, 3);
    for (auto [storey, x] : {std::pair{1, 1}, {0, 1}, {0, 3}}) {
        column(storey, x, 1);
        // The column just added is the last record of its storey.
        vkcom.c_h[storey][vkcom.hcnt[column_kind][storey] - 1].OPT = 1;
    }
    run();
    OutputFixture output;
    // The table is printed to the selected text target, so this must come before the print call.
    select_text_target(nullptr, 1);
    print_column_joint_table();
    const std::vector<std::string> lines = current_text_target_lines();
    // A wrong line count stops the test before the fixed indices below are read.
    ASSERT_EQ(lines.size(), 13u + 3u + 3u + 1u);
    EXPECT_EQ(lines[14].find("│２│   ○   │X1      │Y1      │"), 0u);
    EXPECT_NE(lines[14].find("│    ○    │          │"), std::string::npos);
    EXPECT_EQ(lines[17].find("│１│   ○   │X1      │Y1      │"), 0u);
    EXPECT_NE(lines[17].find("│    ○    │    ○    │"), std::string::npos);
    EXPECT_EQ(lines[18].find("│階│   ○   │X3      │Y1      │"), 0u);
    EXPECT_NE(lines[18].find("│    －    │    ○    │"), std::string::npos);
}

}  // namespace
}  // namespace vk_test

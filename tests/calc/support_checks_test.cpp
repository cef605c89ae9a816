// Support checks before the load transfer on storey 1 of building S1 and its variations:
// joist runs without support, columns inside members, beam ends without support and joints
// of crossing beams without a column.
#include "calc/load_transfer/support_checks.h"

#include "calc/load_transfer/nodal_loads.h"
#include "tests/calc/axial_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;

struct support_case {
    const char* name;
    void (*change)();
    // Compared whole with warnings(), so order and repeats count; an empty list means both checks
    // must stay silent.
    std::vector<std::string> expected;
};

void panels_as_laid() {}

void lay_x_joists() {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) set_panel(0, i, j, 128);
}

// Bearing walls along Y on the X line, one per span (every node has its column).
void add_walls_along_y(int x) {
    add_plan_bearing_wall(0, x, 1, x, 2);
    add_plan_bearing_wall(0, x, 2, x, 3);
}

void lay_x_joists_between_walls() {
    lay_x_joists();
    add_walls_along_y(1);
    add_walls_along_y(4);
}

// The X4 end of the runs has no wall, yet the table expects no message: one supporting line is
// enough for a run.
void lay_x_joists_on_one_wall() {
    lay_x_joists();
    add_walls_along_y(1);
}

// A start_x of -1 takes a beam out of the model. One beam X2-X4 replaces the two, while the column
// at (X3, Y1) stays and so ends up inside it.
void join_y1_beams() {
    AxialTest::beam_at(2, 1, 3, 1)->start_x = -1;
    AxialTest::beam_at(3, 1, 4, 1)->start_x = -1;
    add_plan_beam(0, 2, 1, 4, 1);
}

void remove_middle_column() {
    AxialTest::remove_column(3, 2);
}

// Four beams now meet at (X3, Y2) without a column, two along Y2 and two along X3, and the table
// expects the same message four times.
void cross_at_middle_node() {
    remove_middle_column();
    add_plan_beam(0, 3, 1, 3, 2);
    add_plan_beam(0, 3, 2, 3, 3);
}

// The beam X2-X3 on Y2 loses the columns at both its ends and rests there on the added beams along
// Y.
void rest_beam_on_y_beams() {
    AxialTest::remove_column(2, 2);
    AxialTest::remove_column(3, 2);
    add_plan_beam(0, 2, 1, 2, 2);
    add_plan_beam(0, 3, 1, 3, 2);
}

// X4 is the last X line, so cells that start at it have no right-hand side.
void paint_beyond_last_cell() {
    set_panel(0, 4, 1, 128);
    set_panel(0, 4, 2, 129);
    set_panel(0, 4, 3, 128);
}

const std::string storey_1 = "   階[ 1 ]   ";
const std::string no_column_at_joint =
    "ワーニング" + storey_1 + "[ Y2       ，X3       ] に柱がありません。";

// Uses storey_1 and no_column_at_joint, which must stay above it: these strings are initialised in
// the order they are written.
const support_case support_cases[] = {
    {"S1", panels_as_laid, {}},
    {"joists along X without members along Y",
     lay_x_joists,
     {"入力エラー" + storey_1 +
          "[ Y1       ，X1       ] → [ Y2       ，X4       ] "
          "Ｘ方向の根太を支える部材がありません。",
      "入力エラー" + storey_1 +
          "[ Y2       ，X1       ] → [ Y3       ，X4       ] "
          "Ｘ方向の根太を支える部材がありません。"}},
    {"joists along X between two walls", lay_x_joists_between_walls, {}},
    {"joists along X on one wall", lay_x_joists_on_one_wall, {}},
    {"column inside a beam",
     join_y1_beams,
     {"入力エラー" + storey_1 + "[ Y1       ，X3       ] の柱を削除して下さい。"}},
    {"beams without the middle column",
     remove_middle_column,
     {"ワーニング" + storey_1 +
          "[ Y2       ，X2       ] → [ Y2       ，X3       ] の梁を支える部材がありません。",
      "ワーニング" + storey_1 +
          "[ Y2       ，X3       ] → [ Y2       ，X4       ] の梁を支える部材がありません。"}},
    {"crossing beams without the middle column",
     cross_at_middle_node,
     {no_column_at_joint, no_column_at_joint, no_column_at_joint, no_column_at_joint}},
    {"beam resting on two beams",
     rest_beam_on_y_beams,
     {"ワーニング" + storey_1 + "[ Y2       ，X2       ] に柱がありません。",
      "ワーニング" + storey_1 + "[ Y2       ，X3       ] に柱がありません。"}},
    {"floor codes beyond the last cell", paint_beyond_last_cell, {}},
};

class SupportChecks : public AxialTest {};

TEST_F(SupportChecks, ReportTheFramingOfS1) {
    for (const support_case& c : support_cases) {
        SCOPED_TRACE(c.name);
        start_s1();
        c.change();
        prepare();
        // Both checks return 0 even where messages are expected; findings show only in warnings().
        EXPECT_EQ(check_joist_supports(), 0);
        EXPECT_EQ(check_column_positions(), 0);
        EXPECT_EQ(warnings(), c.expected);
        free_axial_work_area();
    }
}

// The beam X2-X3 on Y2 is marked at its start node (X2, Y2) alone, not at its end node, and only
// under index 0.
TEST_F(SupportChecks, MarkABeamCarriedByBeamsAtBothEnds) {
    start_s1();
    rest_beam_on_y_beams();
    prepare();
    check_column_positions();
    EXPECT_EQ(node(2, 2).secondary_mark[0], 1);
    EXPECT_EQ(node(1, 2).secondary_mark[0], 0);
    EXPECT_EQ(node(3, 2).secondary_mark[0], 0);
    EXPECT_EQ(node(2, 2).secondary_mark[1], 0);
}

TEST_F(SupportChecks, FloorCodesBeyondTheLastCellCarryNothing) {
    start_s1();
    paint_beyond_last_cell();
    prepare();
    ASSERT_EQ(collect_member_loads_to_nodes(), 0);
    // The middle node borders two real cells and the outer nodes one, hence 2.0 against 1.0; a
    // painted cell that counted would raise these values.
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(node(4, y).MEN[0], y == 2 ? 2.0 : 1.0) << y;
    EXPECT_TRUE(warnings().empty());
}

}  // namespace

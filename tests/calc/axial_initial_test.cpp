// The initial processing of the axial forces on building S1 and its variations: node
// numbering, columns, beams with their support kinds, pins and cantilevers, the roof areas
// at member ends, wall lengths, areas and weights, and the wall support check.
#include "calc/load_transfer/axial_initial.h"

#include "model/result_lists.h"
#include "tests/calc/axial_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Checks the work table that the initial processing builds from a building before any force is
// passed on. Each case starts S1 afresh, applies its change, plants stale results, runs prepare()
// and then reads the MEN3D nodes, the column records and the warnings. The change has to come
// before prepare(), which indexes the grid and reserves the table, and the table is freed before
// the next case. Lengths in the nodes are in mm, areas in m2 and loads in kN. A separate test
// covers an outer wall under a gable roof.
struct prepare_case {
    const char* name;
    void (*change)();
    void (*check)();
};

void no_change() {}

void check_numbering() {
    // Numbers start at 1 and run along X before moving to the next Y line: X4, Y3 gives 2 x 4 + 4
    // = 12.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 4; ++x) EXPECT_EQ(AxialTest::node(x, y).IDX, (y - 1) * 4 + x);
    EXPECT_EQ(vkcom.node_force_count, 12);
    // The block may be longer than the node count, since the test reserves 20 records beforehand.
    ASSERT_GE(node_force_block_length(), 12);
    for (int i = 0; i < 12; ++i)
        for (float value : vkcom.node_force_block[i].values) EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(result_lists.axial_transfer_table.empty());
    // At this stage the count equals the number of nodes although the table is empty; after the
    // full step on S1 it is 0.
    EXPECT_EQ(vkcom.axial_transfer_count, 12);
}

void preset_column_results() {
    // A value other than zero in every slot shows which slots the processing clears and which it
    // leaves alone.
    for (int i = 0; i < vkcom.hcnt[column_kind][0]; ++i)
        std::fill_n(vkcom.c_h[0][i].column_load_items(), column_load_item_count, 9.0f);
}

void check_columns() {
    EXPECT_EQ(AxialTest::node(1, 1).C, vkcom.htbl[0][0][0].cc);
    EXPECT_EQ(AxialTest::node(4, 3).C, vkcom.htbl[0][2][3].cc);
    // The added load of 5000 N is held in the node as 5 kN.
    EXPECT_DOUBLE_EQ(AxialTest::node(4, 3).column_load, 5.0);
    EXPECT_DOUBLE_EQ(AxialTest::node(1, 1).column_load, 0.0);
    const float* items = AxialTest::column_at(4, 3)->column_load_items();
    for (int slot : {0, 7, 10, 13, 28, 29, 60, 70, 80}) EXPECT_EQ(items[slot], 0.0f) << slot;
    // These neighbouring slots must keep their values, so the clearing may not simply wipe the
    // whole row.
    for (int slot : {8, 9, 14, 27, 30, 59}) EXPECT_EQ(items[slot], 9.0f) << slot;
}

void check_beams() {
    const men3d_node& start = AxialTest::node(2, 1);
    // 1 marks a beam starting at the node; the bearing wall at X1 is marked 4 and a plain wall 8.
    EXPECT_EQ(start.BUZAI[0], 1);
    EXPECT_EQ(start.G[0], vkcom.htbl[0][0][1].gg[0]);
    EXPECT_GT(start.G[0], 0);
    EXPECT_EQ(start.carrier[0], start.G[0]);
    EXPECT_EQ(start.GEX[0], 1);
    // Kind 1 is a beam with a column at both ends. The other kinds appear in the cantilever and
    // long-beam cases.
    EXPECT_EQ(start.support_kind[0], 1);
    EXPECT_EQ(start.type_bits[0], 1);
    EXPECT_EQ(start.PIN, 0);
    EXPECT_EQ(AxialTest::node(1, 1).BUZAI[0], 4);
    EXPECT_EQ(AxialTest::node(1, 1).T[0], 1);
    EXPECT_EQ(AxialTest::node(2, 2).floor_code, 129);
    EXPECT_EQ(AxialTest::node(2, 2).roof_flag, 1);
    // A cell is stored at its corner with the lowest X and Y, so the nodes on the last X line have
    // none.
    EXPECT_EQ(AxialTest::node(4, 2).floor_code, 0);
    EXPECT_DOUBLE_EQ(AxialTest::node(4, 3).x, 6000.0);
    EXPECT_DOUBLE_EQ(AxialTest::node(4, 3).y, 4000.0);
    EXPECT_DOUBLE_EQ(AxialTest::node(4, 3).z, 3000.0);
    EXPECT_DOUBLE_EQ(AxialTest::node(4, 3).storey_height, 3000.0);
}

void check_bearing_wall() {
    for (int x : {1, 2}) {
        const men3d_node& end = AxialTest::node(x, 1);
        // Half of the 2 m wall goes to each end: 1 m x 3 m high = 3 m2, at 1 kN/m2 3 kN.
        EXPECT_DOUBLE_EQ(end.TW_L, 1000.0);
        EXPECT_DOUBLE_EQ(end.outer_wall_area, 3.0);
        EXPECT_DOUBLE_EQ(end.outer_wall_load, 3.0);
        EXPECT_DOUBLE_EQ(end.WW_L, 0.0);
    }
    EXPECT_TRUE(AxialTest::warnings().empty());
}

void split_roof_area() {
    AxialTest::set_roof_areas(*AxialTest::beam_at(2, 2, 3, 2), 10, 2, 3);
}

void check_split_roof_area() {
    // The corrections stay at their own ends and the rest is halved: (10 - 2 - 3) / 2 = 2.5, so
    // 2.5 + 2 = 4.5 at the start and 2.5 + 3 = 5.5 at the end.
    EXPECT_DOUBLE_EQ(AxialTest::node(2, 2).MEN[0], 4.5);
    EXPECT_DOUBLE_EQ(AxialTest::node(3, 2).MEN[0], 5.5);
}

void make_cantilever() {
    beam_record& beam = *AxialTest::beam_at(3, 3, 4, 3);
    beam.dt = 273;
    AxialTest::set_roof_areas(beam, 2, 0, 0);
    AxialTest::remove_column(4, 3);
}

void check_cantilever() {
    EXPECT_EQ(AxialTest::node(3, 3).support_kind[0], 3);
    // The free end has no column, so the whole 2 m2 goes to the fixed start instead of being
    // halved.
    EXPECT_DOUBLE_EQ(AxialTest::node(3, 3).MEN[0], 2.0);
    EXPECT_DOUBLE_EQ(AxialTest::node(4, 3).MEN[0], 0.0);
    EXPECT_EQ(AxialTest::node(4, 3).SAKI[0], 3);
    EXPECT_EQ(AxialTest::node(4, 3).PIN, 3);
}

void make_long_beam() {
    // The two short beams are taken out first so that the new one alone covers both spans of Y2;
    // the column at X2 stays.
    AxialTest::beam_at(1, 2, 2, 2)->start_x = -1;
    AxialTest::beam_at(2, 2, 3, 2)->start_x = -1;
    add_plan_beam(0, 1, 2, 3, 2);
    AxialTest::remove_column(1, 2);
    AxialTest::remove_column(3, 2);
}

void check_long_beam() {
    // The beam was added last and numbers start at 1, so its number equals the beam count.
    const int number = vkcom.hcnt[beam_kind][0];
    const men3d_node& start = AxialTest::node(1, 2);
    const men3d_node& inner = AxialTest::node(2, 2);
    EXPECT_EQ(start.PIN, 4);
    EXPECT_EQ(AxialTest::node(3, 2).PIN, 3);
    EXPECT_EQ(start.support_kind[0], 4);
    EXPECT_EQ(inner.support_kind[0], 4);
    // The start node holds the number of spans, 2. The inner node holds -1 and the negative beam
    // number, which mark it as a continuation rather than a second beam.
    EXPECT_EQ(start.GEX[0], 2);
    EXPECT_EQ(inner.GEX[0], -1);
    EXPECT_EQ(start.G[0], number);
    EXPECT_EQ(inner.G[0], -number);
    EXPECT_EQ(inner.BUZAI[0], 1);
    // The next beam on Y2 starts where the column was removed but still has one at X4, which gives
    // kind 2.
    EXPECT_EQ(AxialTest::node(3, 2).support_kind[0], 2);
}

// The tail shared by both messages: a bearing wall reports it as an input error, a plain wall as
// an input warning.
const std::string unsupported_wall =
    "   階[ 1 ]   [ Y1       ，X1       ] → [ Y1       ，X2       ] の壁を支える部材がありません。";

void remove_wall_column() {
    AxialTest::remove_column(2, 1);
}

void check_bearing_wall_error() {
    EXPECT_EQ(AxialTest::warnings(), std::vector<std::string>{"入力エラー" + unsupported_wall});
}

void make_unsupported_wall() {
    remove_wall_column();
    // The bearing wall is taken out so that the plain wall is the only wall on this span and the
    // only source of the message.
    vkcom.w_h[0][0].start_x = -1;
    add_plan_wall(0, 1, 1, 2, 1).exterior = 1;
}

void check_wall_warning() {
    EXPECT_EQ(AxialTest::warnings(), std::vector<std::string>{"入力警告　" + unsupported_wall});
    EXPECT_EQ(AxialTest::node(1, 1).BUZAI[0], 8);
    EXPECT_EQ(AxialTest::node(1, 1).W[0], 1);
    // The warning does not drop the wall: its half length still reaches the end without a column.
    EXPECT_DOUBLE_EQ(AxialTest::node(2, 1).TW_L, 1000.0);
}

void offset_storey_numbers() {
    remove_wall_column();
    vkcom.zone_info.storey_number_offset = 2;
}

void check_offset_storey_number() {
    const std::vector<std::string> lines = AxialTest::warnings();
    ASSERT_EQ(lines.size(), 1u);
    // This message does add the offset: storey 1 + 2 = 3.
    EXPECT_NE(lines[0].find("階[ 3 ]"), std::string::npos) << lines[0];
}

void weigh_wall_by_kind_2() {
    vkcom.w_h[0][0].wall_load_selection() = 2;
    vkcom.kkjv[24].tval = 500;
}

void check_kind_2_weights() {
    for (int x : {1, 2}) {
        const men3d_node& end = AxialTest::node(x, 1);
        // Kind 2 is stored at index 1. Its 3 m2 at 0.5 kN/m2 give 1.5 kN, and the outer-wall
        // fields stay zero so that the wall is not counted twice.
        EXPECT_DOUBLE_EQ(end.wall_kind_length[1], 1000.0);
        EXPECT_DOUBLE_EQ(end.wall_kind_area[1], 3.0);
        EXPECT_DOUBLE_EQ(end.added_loads[1], 1.5);
        EXPECT_DOUBLE_EQ(end.TW_L, 0.0);
        EXPECT_DOUBLE_EQ(end.outer_wall_load, 0.0);
    }
}

void weigh_wall_by_stray_kind() {
    // A kind outside the range falls back to the outer-wall weight, so the results must equal
    // those of the unchanged wall.
    vkcom.w_h[0][0].wall_load_selection() = 9;
}

void add_penthouse_wall() {
    vkcom.penthouse_flag = 1;
    vkcom.storey_heights.penthouse_storey_height = 2.0f;
    vkcom.kkjv[22].tval = 2000;
    AxialTest::column(1, 1, 1);
    AxialTest::column(1, 2, 1);
    add_plan_bearing_wall(1, 1, 1, 2, 1).exterior = 1;
}

void check_penthouse_wall() {
    const men3d_node& end = AxialTest::node(2, 1, 1);
    EXPECT_DOUBLE_EQ(end.storey_height, 2000.0);
    EXPECT_DOUBLE_EQ(end.TW_L, 1000.0);
    // The penthouse height applies here: 1 m x 2 m = 2 m2, at 2 kN/m2 4 kN.
    EXPECT_DOUBLE_EQ(end.outer_wall_area, 2.0);
    EXPECT_DOUBLE_EQ(end.outer_wall_load, 4.0);
    // Numbering continues from the storey below: 12 + 2 = 14.
    EXPECT_EQ(end.IDX, 14);
}

const prepare_case prepare_cases[] = {
    {"numbering", no_change, check_numbering},
    {"columns", preset_column_results, check_columns},
    {"beams", no_change, check_beams},
    {"bearing wall", no_change, check_bearing_wall},
    {"roof area split onto the ends", split_roof_area, check_split_roof_area},
    {"cantilever fixed at its start", make_cantilever, check_cantilever},
    {"beam over two spans without columns", make_long_beam, check_long_beam},
    {"bearing wall without a column", remove_wall_column, check_bearing_wall_error},
    {"wall without a column", make_unsupported_wall, check_wall_warning},
    {"storey number offset", offset_storey_numbers, check_offset_storey_number},
    {"wall weight kind 2", weigh_wall_by_kind_2, check_kind_2_weights},
    {"weight kind outside 0-5", weigh_wall_by_stray_kind, check_bearing_wall},
    {"penthouse outer wall", add_penthouse_wall, check_penthouse_wall},
};

class PrepareAxialCalculation : public AxialTest {};

TEST_F(PrepareAxialCalculation, FillsTheWorkTableFromTheBuilding) {
    for (const prepare_case& c : prepare_cases) {
        SCOPED_TRACE(c.name);
        start_s1();
        c.change();
        reserve_node_force_records(20);
        // Leftover forces, with the three transfer entries below, stand for an earlier run that
        // the processing has to clear.
        std::fill_n(vkcom.node_force_block[0].values, 5, 7.0f);
        result_lists.axial_transfer_table.resize(3);
        prepare();
        c.check();
        free_axial_work_area();
    }
}

TEST_F(PrepareAxialCalculation, OuterWallTakesTheGableFaceAsExtraLength) {
    start_g1();
    vkcom.auto_outer_wall_roof_load = 1;
    prepare();
    for (int y : {1, 3}) {
        const men3d_node& end = node(1, y);
        // The roof rises from 3250 mm at Y1 to 4250 mm at the ridge, so 3 m2 of gable lie above
        // the 3 m wall. That counts as 1 m more length: (4 + 1) / 2 = 2.5 m at each end.
        EXPECT_NEAR(end.TW_L, 2499.9958, 1e-4);
        EXPECT_NEAR(end.outer_wall_area, 7.4999875, 1e-5);
        EXPECT_NEAR(end.outer_wall_load, 7.4999875, 1e-5);
    }
}

}  // namespace

// Storey levels, grid coordinates and the node grid's references to the members.
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using node_field = int (*)(const node_record&);

// These free functions let a case table name a node field as a plain function pointer of type
// node_field. For the array fields the place is fixed here: gg_x, ww_x, sg_x and fg_x read place
// 0, tw_y and sg_y read place 1.
int cc(const node_record& n) { return n.cc; }
int ss(const node_record& n) { return n.ss; }
int region_no(const node_record& n) { return n.region_no; }
int force_no(const node_record& n) { return n.force_no; }
int gg_x(const node_record& n) { return n.gg[0]; }
int tw_y(const node_record& n) { return n.tw[1]; }
int ww_x(const node_record& n) { return n.ww[0]; }
int sg_x(const node_record& n) { return n.sg[0]; }
int sg_y(const node_record& n) { return n.sg[1]; }
int fg_x(const node_record& n) { return n.fg[0]; }

// The indexes count from 0 and stand in the order of node_grid[storey][y][x], while the records
// count grid lines from 1. A run that starts at x 2, y 3 is therefore expected at {0, 2, 1}: y
// before x, both one lower.
struct node_expectation {
    int storey, y, x;
    node_field field;
    int value;
};

// build fills records and their counts in the freshly reset model. expected then lists single
// nodes, zeros included, while empty_everywhere names fields that have to be 0 over the whole
// grid.
struct node_index_case {
    const char* name;
    std::function<void()> build;
    std::vector<node_expectation> expected;
    std::vector<node_field> empty_everywhere;  // fields no node may carry
};

// Works for the record types that have these four coordinates. The record comes back by reference,
// so a case can go on to set .storey on the kinds that carry a storey of their own.
template <typename Record>
Record& run(Record& record, int start_x, int start_y, int end_x, int end_y) {
    record.start_x = static_cast<int16_t>(start_x);
    record.start_y = static_cast<int16_t>(start_y);
    record.end_x = static_cast<int16_t>(end_x);
    record.end_y = static_cast<int16_t>(end_y);
    return record;
}

class NodeIndexRebuild : public ::testing::TestWithParam<node_index_case> {
protected:
    // The records, counts and node grid are globals shared by the cases. Without the reset, a
    // count set by one case would keep its records live in the next.
    void SetUp() override { reset_model(true); }
};

CASE_TEST(NodeIndexRebuild, EntersTheLiveRecords) {
    const node_index_case& c = GetParam();
    c.build();
    // The expectations describe the grid as this call fills it from the records and counts, so
    // build has to run first.
    rebuild_node_index();
    for (const node_expectation& e : c.expected)
        EXPECT_EQ(e.field(node_grid[e.storey][e.y][e.x]), e.value)
            << "storey " << e.storey << " node (" << e.y << ", " << e.x << ")";
    // ASSERT ends the sweep at the first wrong node, as a field entered by mistake could otherwise
    // fail at a great many nodes. The listed nodes above use EXPECT, so one wrong node does not
    // hide the others.
    for (node_field field : c.empty_everywhere)
        for (auto& storey : node_grid)
            for (auto& row : storey)
                for (const node_record& node : row) ASSERT_EQ(field(node), 0);
}

// A run enters its record number, counted from 1, at its start node and -1 at the further nodes it
// passes; the node at its end is not entered. Kinds that stand on one node enter the number alone.
CASE_TABLE(
    Tables, NodeIndexRebuild,
    vk_test::case_list(
        node_index_case{"beam_along_x",
                        [] {
                            // From x 2 to x 5 on grid line y 3: node x index 1 gets 1, indexes 2
                            // and 3 get -1, and index 4, the end, stays 0.
                            run(beam_tables[0][0], 2, 3, 5, 3);
                            // The count makes the record live; its indexes are the kind and the
                            // storey, from 0.
                            vkcom.hcnt[beam_kind][0] = 1;
                        },
                        {{0, 2, 1, gg_x, 1},
                         {0, 2, 2, gg_x, -1},
                         {0, 2, 3, gg_x, -1},
                         {0, 2, 4, gg_x, 0},
                         {0, 2, 0, gg_x, 0}},
                        {}},
        node_index_case{
            "bearing_wall_along_y",
            [] {
                // Here x stays 2 and y goes from 3 to 6, so the reference goes to place 1 of tw
                // and the row index changes: row 2 gets 1, rows 3 and 4 get -1, row 5 stays 0.
                run(case_bearing_wall_tables[0][0][0], 2, 3, 2, 6);
                vkcom.hcnt[bearing_wall_kind][0] = 1;
            },
            {{0, 2, 1, tw_y, 1}, {0, 3, 1, tw_y, -1}, {0, 4, 1, tw_y, -1}, {0, 5, 1, tw_y, 0}},
            {}},
        node_index_case{"dead_column_keeps_its_slot",
                        [] {
                            // No grid line has this number, so the first column is not entered,
                            // but it still counts as one of the two records. The live column
                            // behind it is therefore number 2 and not 1.
                            column_tables[0][0].grid_x = -32766;
                            column_tables[0][0].grid_y = 3;
                            column_tables[0][1].grid_x = 2;
                            column_tables[0][1].grid_y = 3;
                            vkcom.hcnt[column_kind][0] = 2;
                        },
                        {{0, 2, 1, cc, 2}},
                        {}},
        node_index_case{"foundation_beam_storey_field_0",
                        [] {
                            // The storey field is left as the reset gave it, and the beam is
                            // expected on the lowest storey, index 0.
                            run(vkcom.foundation_beam_layout[0], 1, 1, 3, 1);
                            vkcom.hcnt[foundation_beam_kind][0] = 1;
                        },
                        {{0, 0, 0, fg_x, 1}, {0, 0, 1, fg_x, -1}, {0, 0, 2, fg_x, 0}},
                        {}},
        node_index_case{"foundation_beam_storey_field_2",
                        [] {
                            // Storey 2 means index 1, and the lowest storey has to stay empty. The
                            // count stays under index 0, since the foundation beams of the storeys
                            // share one list.
                            run(vkcom.foundation_beam_layout[0], 1, 1, 3, 1).storey = 2;
                            vkcom.hcnt[foundation_beam_kind][0] = 1;
                        },
                        {{1, 0, 0, fg_x, 1}, {1, 0, 1, fg_x, -1}, {0, 0, 0, fg_x, 0}},
                        {}},
        node_index_case{"specification_on_its_storey",
                        [] {
                            // Storey 3 gives index 2. The run along y at x 4 starts at y 2, so row
                            // 1, column 3 gets 1 and the row after it -1.
                            run(beam_spec_table[0], 4, 2, 4, 5).storey = 3;
                            vkcom.hcnt[beam_spec_kind][0] = 1;
                        },
                        {{2, 1, 3, sg_y, 1}, {2, 2, 3, sg_y, -1}, {0, 1, 3, sg_y, 0}},
                        {}},
        node_index_case{
            "records_outside_the_grid",
            [] {
                // Unlike a foundation beam, a specification with storey 0 belongs to no storey and
                // is not entered at all; storey 5 below is past the last one.
                run(beam_spec_table[0], 1, 1, 3, 1).storey = 0;
                run(beam_spec_table[1], 1, 1, 3, 1).storey = 5;
                vkcom.hcnt[beam_spec_kind][0] = 2;
                run(vkcom.foundation_beam_layout[0], 1, 1, 3, 1).storey = 5;
                vkcom.hcnt[foundation_beam_kind][0] = 1;
                // The block has to be reserved for two records before entries 0 and 1 are written.
                reserve_node_force_records(2);
                vkcom.node_force_block[0] = {5, 1, 1, {}};
                // An entry starts with storey, y and x, so this one has a good storey and row but
                // lies outside in x, while the entry before it fails by its storey.
                vkcom.node_force_block[1] = {1, 1, 200, {}};
                vkcom.node_force_count = 2;
                column_tables[0][0].grid_x = 150;
                column_tables[0][0].grid_y = 1;
                vkcom.hcnt[column_kind][0] = 1;
                // The start lies inside the grid and the end far outside. The run is entered from
                // index 97 and has to stop at the edge of the row; index 101 still gets -1.
                run(wall_tables[0][0], 98, 1, 300, 1);
                vkcom.hcnt[wall_kind][0] = 1;
            },
            {{0, 0, 97, ww_x, 1}, {0, 0, 98, ww_x, -1}, {0, 0, 101, ww_x, -1}, {0, 0, 96, ww_x, 0}},
            {sg_x, sg_y, fg_x, force_no, cc}},
        node_index_case{"region_reference_node",
                        [] {
                            // Value 0 is the x grid line and value 1 the y grid line, both counted
                            // from 1, so 4 and 5 lead to row 4, column 3.
                            vkcom.simplified_regions[0][0].region_values[0] = 4;
                            vkcom.simplified_regions[0][0].region_values[1] = 5;
                            vkcom.hcnt[region_kind][0] = 1;
                        },
                        {{0, 4, 3, region_no, 1}},
                        {}},
        node_index_case{"node_force_entry",
                        [] {
                            reserve_node_force_records(1);
                            // Storey 2, y 3, x 4 become the indexes 1, 2, 3; the node receives the
                            // number of the entry, 1.
                            vkcom.node_force_block[0] = {2, 3, 4, {}};
                            vkcom.node_force_count = 1;
                        },
                        {{1, 2, 3, force_no, 1}},
                        {}},
        node_index_case{"floor_cell_code",
                        [] { floor_cell_grid[0][1][1].dt = 129; },
                        {{0, 0, 0, ss, 129}, {0, 1, 1, ss, 0}},
                        {}}),
    [](const ::testing::TestParamInfo<node_index_case>& info) { return info.param.name; });

struct levels_case {
    const char* name;
    int kai;
    int penthouse_flag;
    // The comparison covers as many levels as are listed here, so a shorter list leaves the higher
    // ones unchecked.
    std::vector<double> zz;  // zz[0] onwards
};

class StoreyLevels : public ::testing::TestWithParam<levels_case> {};

// Heights go in as metres and levels come out as millimetres. The heights used are exact in
// binary, which is why the levels can be compared with EXPECT_EQ.
CASE_TEST(StoreyLevels, StackTheStoreyHeightsOnTheFirstFloor) {
    const levels_case& c = GetParam();
    reset_model(false);
    storey_heights_area& heights = vkcom.storey_heights;
    heights.first_floor_height = 0.5f;
    heights.storey_height[0] = 3.0f;
    heights.storey_height[1] = 2.75f;
    heights.storey_height[2] = 2.5f;
    heights.penthouse_storey_height = 2.25f;
    vkcom.kai = c.kai;
    vkcom.penthouse_flag = c.penthouse_flag;
    update_node_coordinates();
    for (size_t i = 0; i < c.zz.size(); ++i) EXPECT_EQ(vkcom.zz[i], c.zz[i]) << "zz[" << i << "]";
}

// With three storeys the levels are 500, +3000, +2750, +2500 and a last step of 500, giving 9250.
// With two storeys and a penthouse, the penthouse height of 2250 follows 6250 to give 8500, and
// the last step of 500 gives 9000. With three and a penthouse, 8750 + 2250 gives 11000.
CASE_TABLE(Buildings, StoreyLevels,
           vk_test::case_list(
               levels_case{"three_storeys", 3, 0, {500, 3500, 6250, 8750, 9250}},
               levels_case{"two_storeys_and_penthouse", 2, 1, {500, 3500, 6250, 8500, 9000}},
               levels_case{"three_storeys_and_penthouse", 3, 1, {500, 3500, 6250, 8750, 11000}}),
           [](const ::testing::TestParamInfo<levels_case>& info) { return info.param.name; });

// A node's position is its grid line plus its own move: 1500 + 10 = 1510 in x. Its height comes
// from the level above its storey index: index 1 takes zz[2] = 500 + 3000 + 2750 = 6250.
TEST(NodeCoordinates, AddTheNodeMoveToTheGridPosition) {
    reset_model(false);
    vkcom.kai = 3;
    vkcom.storey_heights.first_floor_height = 0.5f;
    vkcom.storey_heights.storey_height[0] = 3.0f;
    vkcom.storey_heights.storey_height[1] = 2.75f;
    vkcom.building_shape.span_lengths_x[1] = 1.5;
    vkcom.building_shape.span_lengths_x[2] = 2.0;
    // 0.91 has no exact binary form, so the y position is compared exactly with yy[1] and to
    // within rounding with 910.
    vkcom.building_shape.span_lengths_y[1] = 0.91;
    node_record& node = node_grid[1][1][1];
    node.node_move_x = 10.0;

    update_node_coordinates();
    EXPECT_EQ(vkcom.xx[0], 0.0);
    EXPECT_EQ(vkcom.xx[1], 1500.0);
    EXPECT_EQ(vkcom.xx[2], 3500.0);
    EXPECT_EQ(node.za[0], 1510.0);
    EXPECT_EQ(node.za[1], vkcom.yy[1]);
    EXPECT_DOUBLE_EQ(node.za[1], 910.0);
    EXPECT_EQ(node.za[2], 6250.0);

    node.node_move_x = -20.0;
    // The refresh takes up the new move but not the new span: the node goes to 1500 - 20 = 1480,
    // and xx[1] stays at 1500 until update_node_coordinates runs again.
    vkcom.building_shape.span_lengths_x[1] = 9.0;
    refresh_node_positions();
    EXPECT_EQ(node.za[0], 1480.0);
    EXPECT_EQ(vkcom.xx[1], 1500.0);
}

}  // namespace

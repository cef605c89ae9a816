// Work data of the axial-force calculation: the node table and its sizes, the members'
// end nodes, the node-force blocks sized to the project, the column load items kept in the
// project file and the members' roof-load areas.
#include "calc/load_transfer/axial_work.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "tests/support/member_placement.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/temp_folder.h"

#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// A building of `kai` storeys on a grid of x_lines by y_lines, spans 1 m in X and 2 m in Y.
void build_grid(int kai, int penthouse_flag, int x_lines, int y_lines) {
    // The reset must come before the sizes and spans, since it clears the model they are written
    // into. Spans are stored from index 1 and number one fewer than the lines: 5 X lines fill
    // spans 1 to 4, which puts the last line at 4000 mm once the coordinates are updated.
    reset_model(true);
    vkcom.kai = kai;
    vkcom.penthouse_flag = penthouse_flag;
    for (int line = 1; line < x_lines; ++line) vkcom.building_shape.span_lengths_x[line] = 1.0;
    for (int line = 1; line < y_lines; ++line) vkcom.building_shape.span_lengths_y[line] = 2.0;
    recount_spnmax();
    update_node_coordinates();
}

// The node table and its sizes are globals, so each test gives them back here. Freeing empties the
// table but may keep its memory, which is why a later test can find capacity but no nodes.
class AxialWorkArea : public ::testing::Test {
protected:
    void TearDown() override { free_axial_work_area(); }
};

// Three storeys plus the penthouse make four levels. The last X and Y values are zero-based line
// indices, so 5 by 4 lines give 4 and 3, and the table holds 4 x 4 x 5 = 80 nodes.
TEST_F(AxialWorkArea, HoldsEveryNodeOfEveryStoreyPenthouseIncluded) {
    build_grid(3, 1, 5, 4);
    ASSERT_EQ(alloc_axial_work_area(), 0);
    EXPECT_EQ(axial_storey_count, 4);
    EXPECT_EQ(axial_x_last, 4);
    EXPECT_EQ(axial_y_last, 3);
    EXPECT_EQ(axial_node_counter, 0);
    ASSERT_EQ(MEN3D.size(), 4u * 4u * 5u);
    for (const men3d_node& node : MEN3D) {
        EXPECT_EQ(node.IDX, 0);
        EXPECT_EQ(node.G[1], 0);
        EXPECT_EQ(node.MEN[10], 0.0);
        EXPECT_EQ(node.dok2.hi, 0.0f);
    }
    // These two addresses pin the layout: storey varies slowest, then Y, then X. Node (3, 3, 4)
    // lies at 3 x 20 + 3 x 5 + 4 = 79, the last of 80, and (0, 1, 0) lies one row of five X lines
    // from the start.
    EXPECT_EQ(men3d_at(3, 3, 4), &MEN3D.back());
    EXPECT_EQ(men3d_at(0, 1, 0), &MEN3D[5]);
    // Each index is tried one step past its own end, and the storey also below zero. An unchecked
    // X index of 5 would land silently on the first node of the next Y row.
    const int outside[][3] = {{4, 0, 0}, {0, 4, 0}, {0, 0, 5}, {-1, 0, 0}};
    for (const auto& node : outside) EXPECT_EQ(men3d_at(node[0], node[1], node[2]), nullptr);
}

// Four storeys and a penthouse would ask for five levels, but the count stops at four, so the
// table has 4 x 2 x 2 = 16 nodes.
TEST_F(AxialWorkArea, NeverHoldsMoreThanTheFourStoreySlots) {
    build_grid(4, 1, 2, 2);
    ASSERT_EQ(alloc_axial_work_area(), 0);
    EXPECT_EQ(axial_storey_count, 4);
    EXPECT_EQ(MEN3D.size(), 16u);
}

// Freeing keeps the capacity, and the smaller second grid (40 nodes against 80) fits into it, so
// the data pointer must not move. The values written in between must not show through in the
// reused records.
TEST_F(AxialWorkArea, TheNextCalculationStartsFromZeroRecordsInTheSameMemory) {
    build_grid(3, 1, 5, 4);
    ASSERT_EQ(alloc_axial_work_area(), 0);
    for (men3d_node& node : MEN3D) {
        node.IDX = 7;
        node.MEN[10] = 2.5;
        node.kept_forces[2] = 1.5;
    }
    const men3d_node* memory = MEN3D.data();
    free_axial_work_area();
    EXPECT_TRUE(MEN3D.empty());
    EXPECT_GE(MEN3D.capacity(), 4u * 4u * 5u);
    EXPECT_EQ(men3d_at(0, 0, 0), nullptr);
    build_grid(2, 0, 5, 4);
    ASSERT_EQ(alloc_axial_work_area(), 0);
    ASSERT_EQ(MEN3D.size(), 2u * 4u * 5u);
    EXPECT_EQ(MEN3D.data(), memory);
    for (const men3d_node& node : MEN3D) {
        EXPECT_EQ(node.IDX, 0);
        EXPECT_EQ(node.MEN[10], 0.0);
        EXPECT_EQ(node.kept_forces[2], 0.0);
    }
}

// Stands in for the step that sizes the table. It reserves some memory before throwing, so the
// caller has a partly prepared vector to clean up.
void refuse_half_way(std::vector<men3d_node>& nodes, std::size_t count) {
    nodes.reserve(count / 2);
    throw std::bad_alloc();
}

// A failure differs from an ordinary free: the capacity must drop to zero as well, even though the
// successful allocation before it had already given the table memory. Lookups then return null
// instead of reaching old nodes.
TEST_F(AxialWorkArea, AFailedAllocationLeavesNothingAllocated) {
    build_grid(2, 0, 5, 4);
    ASSERT_EQ(alloc_axial_work_area(), 0);
    EXPECT_EQ(alloc_axial_work_area(refuse_half_way), -1);
    EXPECT_TRUE(MEN3D.empty());
    EXPECT_EQ(MEN3D.capacity(), 0u);
    EXPECT_EQ(men3d_at(0, 0, 0), nullptr);
}

// One storey on a grid of 5 x 4 lines: beams 3, 4, 9 (beyond the count of 8), 6 (dead) and
// 7 (ending on grid line 7); bearing wall 2; wall 5.
class MemberEnds : public AxialWorkArea {
protected:
    void SetUp() override {
        build_grid(1, 0, 5, 4);
        // Member n is kept at index n - 1, so beams[2] is beam 3. The four numbers are start X,
        // start Y, end X and end Y as one-based grid lines, and the -1 in beam 6 is what makes it
        // dead.
        beam_record* beams = vkcom.g_h[0];
        place(beams[2], 1, 1, 3, 1);
        place(beams[3], 1, 2, 1, 4);
        place(beams[5], -1, 1, 2, 1);
        place(beams[6], 1, 1, 7, 1);
        place(beams[8], 2, 2, 3, 2);
        vkcom.hcnt[beam_kind][0] = 8;
        place(vkcom.w_h[0][1], 5, 1, 5, 4);
        vkcom.hcnt[bearing_wall_kind][0] = 2;
        place(vkcom.k_h[0][4], 2, 1, 5, 1);
        vkcom.hcnt[wall_kind][0] = 5;
        ASSERT_EQ(alloc_axial_work_area(), 0);
    }
};

// A member number of 0 names nothing. The expected ends are zero-based line indices and the points
// are in millimetres; both are left empty where the result is -1, because the test then compares
// with its own starting values.
struct member_case {
    const char* name;
    int beam, bearing_wall, wall;
    int result;
    member_end_indices ends;
    member_end_points points;
};

class MemberSelection : public MemberEnds, public ::testing::WithParamInterface<member_case> {};

CASE_TEST(MemberSelection, FindsTheEndsOfTheMemberThatWins) {
    const member_case& c = GetParam();
    // The value -7 cannot be a real index or coordinate on this grid, so any write made by a
    // failing call shows up. Both functions must agree on the result and leave their output alone
    // when they return -1.
    const member_end_indices untouched_ends{-7, -7, -7, -7};
    const member_end_points untouched_points{-7, -7, -7, -7};
    member_end_indices ends = untouched_ends;
    member_end_points points = untouched_points;
    EXPECT_EQ(member_end_nodes(0, c.beam, c.bearing_wall, c.wall, ends), c.result);
    EXPECT_EQ(member_end_coordinates(0, c.beam, c.bearing_wall, c.wall, points), c.result);
    const member_end_indices& want_ends = c.result == 0 ? c.ends : untouched_ends;
    const member_end_points& want_points = c.result == 0 ? c.points : untouched_points;
    EXPECT_EQ(ends.start_x, want_ends.start_x);
    EXPECT_EQ(ends.start_y, want_ends.start_y);
    EXPECT_EQ(ends.end_x, want_ends.end_x);
    EXPECT_EQ(ends.end_y, want_ends.end_y);
    EXPECT_DOUBLE_EQ(points.start_x, want_points.start_x);
    EXPECT_DOUBLE_EQ(points.start_y, want_points.start_y);
    EXPECT_DOUBLE_EQ(points.end_x, want_points.end_x);
    EXPECT_DOUBLE_EQ(points.end_y, want_points.end_y);
}

// A wall is taken before a beam, and so is a bearing wall. The sign of a number is ignored: -4
// means beam 4, placed from line (1, 2) to (1, 4), which gives indices (0, 1) to (0, 3) and, with
// 2 m spans in Y, 2000 to 6000 mm.
CASE_TABLE(Members, MemberSelection,
           vk_test::case_list(
               member_case{"wall_only", 0, 0, 5, 0, {1, 0, 4, 0}, {1000, 0, 4000, 0}},
               member_case{"wall_wins_over_beam", 3, 0, 5, 0, {1, 0, 4, 0}, {1000, 0, 4000, 0}},
               member_case{
                   "bearing_wall_wins_over_beam", 3, 2, 0, 0, {4, 0, 4, 3}, {4000, 0, 4000, 6000}},
               member_case{"negative_beam", -4, 0, 0, 0, {0, 1, 0, 3}, {0, 2000, 0, 6000}},
               member_case{"nothing_named", 0, 0, 0, -1, {}, {}},
               member_case{"beyond_the_table", 2001, 0, 0, -1, {}, {}},
               member_case{"beyond_the_storeys_count", 9, 0, 0, -1, {}, {}},
               member_case{"dead_record", 6, 0, 0, -1, {}, {}},
               member_case{"end_beyond_the_grid", 7, 0, 0, -1, {}, {}}),
           vk_test::case_name());

// The work area was allocated for one storey, so index 0 is the valid one. Beam 3 exists there,
// which leaves the storey as the reason for each refusal.
TEST_F(MemberEnds, AStoreyOutsideTheWorkAreaNamesNoMember) {
    member_end_indices ends{};
    EXPECT_EQ(member_end_nodes(1, 3, 0, 0, ends), -1);
    EXPECT_EQ(member_end_nodes(-1, 3, 0, 0, ends), -1);
    EXPECT_EQ(member_end_nodes(4, 3, 0, 0, ends), -1);
}

// The sides are 3000 and 4000, so the distance is 5000 whichever end comes first.
TEST(XyDistance, IsThePlanDistance) {
    EXPECT_DOUBLE_EQ(xy_distance(1000, 2000, 4000, 6000), 5000.0);
    EXPECT_DOUBLE_EQ(xy_distance(4000, 6000, 1000, 2000), 5000.0);
}

// The generated node forces of a large project: `count` records over four storeys.
std::string project_with_node_forces(int count) {
    std::string text = "***51**\r\n0.00\r\n*_NDF_節点軸力_*\r\n" + std::to_string(count) + "\r\n";
    char line[160];
    for (int i = 0; i < count; ++i) {
        // The lines cycle through storeys and grid lines while the fourth number stays unique.
        // Record 7999 starts with 4, 80, 100 and 7999, and its ninth number is 999.25.
        std::snprintf(line, sizeof line, "%d %d %d %d 1.5 2 3 4 %d.25 0 1 2 3 4 7.5 0 0\r\n",
                      i % 4 + 1, i / 100 % 100 + 1, i % 100 + 1, i, i % 1000);
        text += line;
    }
    return text;
}

TEST(NodeForceBlocks, HoldAsManyRecordsAsTheProjectHasNodes) {
    TempFolder folder;
    const std::string generated = folder.file("large.VKP");
    write_file_bytes(generated, project_with_node_forces(8000));
    ASSERT_EQ(read_project_file(generated.c_str()), 0);
    ASSERT_EQ(vkcom.node_force_count, 8000);
    // The file lists one set of records, yet the block of each analysis case must be sized to the
    // same count, since any of them can be selected later.
    for (const std::vector<node_force_record>& block : result_lists.node_force_blocks)
        EXPECT_EQ(block.size(), 8000u);
    // This is a copy, because the reset and the second read below replace the blocks it comes
    // from.
    const std::vector<node_force_record> first_read = result_lists.node_force_blocks[0];
    EXPECT_EQ(first_read[7999].values[node_force_long_term_index(0)], 7999.0f);

    const std::string saved = folder.file("saved.VKP");
    ASSERT_EQ(write_project_file(saved.c_str()), 0);
    reset_model(true);
    ASSERT_EQ(read_project_file(saved.c_str()), 0);
    ASSERT_EQ(vkcom.node_force_count, 8000);
    for (int i = 0; i < 8000; ++i) {
        const node_force_record& read = vkcom.node_force_block[i];
        const node_force_record& expected = first_read[i];
        ASSERT_EQ(read.storey, expected.storey) << i;
        ASSERT_EQ(read.y_line, expected.y_line) << i;
        ASSERT_EQ(read.x_line, expected.x_line) << i;
        for (int k = 0; k < node_force_value_count; ++k)
            ASSERT_EQ(read.values[k], expected.values[k]) << i << " value " << k;
    }
}

// 40000 is above 32767, the largest signed sixteen-bit number. The grid stores the record's index
// plus one, and the one-based position 4, 100, 100 becomes [3][99][99].
TEST(NodeForceBlocks, NodeNumbersBeyondSixteenBitsReachTheNodeGrid) {
    reset_model(true);
    ASSERT_EQ(reserve_node_force_records(40000), 0);
    vkcom.node_force_block[39999] = {4, 100, 100, {}};
    vkcom.node_force_count = 40000;
    rebuild_node_index();
    EXPECT_EQ(vkcom.htbl[3][99][99].force_no, 40000);
}

TEST(NodeForceBlocks, GrowingKeepsTheSelectedCaseAndItsRecords) {
    reset_model(true);
    ASSERT_EQ(reserve_node_force_records(10), 0);
    select_analysis_case(3);
    vkcom.node_force_block[9].values[node_force_n] = 12.5f;
    ASSERT_EQ(reserve_node_force_records(20000), 0);
    // Growing a vector may move its records, so the pointer to the selected block has to be set
    // again. It must still point to case 3 and not fall back to case 0.
    EXPECT_EQ(vkcom.node_force_block, &result_lists.node_force_blocks[3][0]);
    EXPECT_EQ(vkcom.node_force_block[9].values[node_force_n], 12.5f);
    EXPECT_EQ(vkcom.node_force_block[19999].values[node_force_n], 0.0f);
    for (const std::vector<node_force_record>& block : result_lists.node_force_blocks)
        EXPECT_EQ(block.size(), 20000u);
    // The selected case is global, so it is put back for the tests that follow.
    select_analysis_case(0);
}

TEST(ColumnLoadItems, TheProjectFileKeepsTheColumnsAxialForce) {
    build_grid(1, 0, 2, 2);
    column_record& column = vkcom.c_h[0][0];
    column.grid_x = column.grid_y = 1;
    column.k = 1;
    vkcom.hcnt[column_kind][0] = 1;
    column.column_load_items()[8] = 3.5f;
    column.column_load_items()[9] = 4.5f;
    column.column_load_items()[column_n] = 12.0f;
    // Reading both items back after the axial force was stored shows that the force has a slot of
    // its own and does not overwrite items 8 and 9.
    EXPECT_EQ(column.column_load_items()[8], 3.5f);
    EXPECT_EQ(column.column_load_items()[9], 4.5f);

    enter_new_project_shape();
    TempFolder folder;
    const std::string path = folder.file("column.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    EXPECT_EQ(vkcom.c_h[0][0].column_load_items()[column_n], 12.0f);
    EXPECT_EQ(vkcom.c_h[0][0].column_load_items()[9], 4.5f);
}

// Load kinds run from 1 to 11. A beam keeps them in one array, at kind - 1. A wall splits them
// into 1-4 and 5-11, so kind 11 is entry 11 - 5 = 6 of its second array, and kind 6 of a bearing
// wall is entry 1. Addresses are compared because callers receive the entry itself, not its value.
TEST(RoofLoadArea, ReachesTheEntryOfTheLoadKind) {
    reset_model(true);
    beam_record& beam = vkcom.g_h[0][0];
    bearing_wall_record& bearing_wall = vkcom.w_h[0][0];
    wall_record& wall = vkcom.k_h[0][0];
    EXPECT_EQ(roof_load_area(beam, 6), &beam.roof_load_areas[5]);
    EXPECT_EQ(roof_load_area(beam, 1), &beam.roof_load_areas[0]);
    EXPECT_EQ(roof_load_area(beam, 11), &beam.roof_load_areas[10]);
    EXPECT_EQ(roof_load_area(bearing_wall, 6), &bearing_wall.roof_load_areas_5_11[1]);
    EXPECT_EQ(roof_load_area(wall, 4), &wall.roof_load_areas_1_4[3]);
    EXPECT_EQ(roof_load_area(wall, 11), &wall.roof_load_areas_5_11[6]);
    for (int k : {0, 12, -1}) {
        EXPECT_EQ(roof_load_area(beam, k), nullptr) << k;
        EXPECT_EQ(roof_load_area(bearing_wall, k), nullptr) << k;
        EXPECT_EQ(roof_load_area(wall, k), nullptr) << k;
    }
}

}  // namespace

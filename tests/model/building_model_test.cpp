// The model reset of File New and of the project reader.
#include "model/building_model.h"
#include "model/result_lists.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

namespace {

// Leaves a mark in the last slot of every table and grid, and moves the references away
// from the whole building's case-0 tables.
void fill_model_with_marks() {
    // The marks sit at the highest indexes, such as storey 3 and record 1999, so a reset that
    // stops short of the end of a table leaves one standing.
    vkcom.kai = 3;
    vkcom.hcnt[0][3] = 2000;
    vkcom.building_shape.span_lengths_x[113] = 1.5;
    column_tables[3][1999].grid_x = 5;
    beam_tables[3][1999].start_x = 5;
    case_bearing_wall_tables[5][3][1999].bai = 2.5f;
    wall_tables[3][1999].start_x = 5;
    beam_spec_table[3999].storey = 4;
    floor_cell_grid[3][101][101].dt = 129;
    node_grid[3][101][101].cc = 7;
    result_lists.beam_check_results.resize(3);
    result_lists.attic_check_lists[1][1].resize(3);
    zone_node_grids[1][3][101][101].cc = 7;
    zone_bearing_wall_tables[1][5][3][1999].bai = 2.5f;
    zone_wall_tables[1][3][1999].start_x = 5;
    zone_beam_tables[1][3][1999].start_x = 5;
    zone_model_snapshots[1].kai = 2;
    whole_building_backup.kai = 2;
    // Three of the storey pointers are turned to other tables: walls to analysis case 3, nodes and
    // beams to the first zone. A reset that cleared the tables but left the pointers would let the
    // next project write into a zone's copy.
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        vkcom.w_h[storey] = case_bearing_wall_tables[3][storey];
        vkcom.htbl[storey] = zone_node_grids[0][storey];
        vkcom.g_h[storey] = zone_beam_tables[0][storey];
    }
    vkcom.kcal = vkcom.storey_result_blocks[3];
    // Reserving comes first because the node force blocks have no records until then. It gives
    // length to the blocks of the other cases too, which is why record 1 of case 3 can be marked
    // on the next line.
    reserve_node_force_records(2);
    result_lists.node_force_blocks[3][1].values[58] = 4.5f;
    point_node_force_block(3);
    current_analysis_case = 3;
    current_zone = 2;
}

// The parameter goes straight to reset_model: true as the project reader calls it, false as File
// New does.
class ModelReset : public ::testing::TestWithParam<bool> {};

// Everything checked here must hold for both callers; what differs between them is left to the
// next test.
CASE_TEST(ModelReset, ClearsTheBuildingAndPointsAtTheWholeBuildingsCaseZero) {
    fill_model_with_marks();
    reset_model(GetParam());

    EXPECT_EQ(vkcom.kai, 0);
    EXPECT_EQ(vkcom.hcnt[0][3], 0);
    EXPECT_EQ(vkcom.building_shape.span_lengths_x[113], 0.0);
    EXPECT_EQ(column_tables[3][1999].grid_x, 0);
    EXPECT_EQ(beam_tables[3][1999].start_x, 0);
    EXPECT_EQ(case_bearing_wall_tables[5][3][1999].bai, 0.0f);
    EXPECT_EQ(wall_tables[3][1999].start_x, 0);
    EXPECT_EQ(beam_spec_table[3999].storey, 0);
    EXPECT_EQ(floor_cell_grid[3][101][101].dt, 0);
    EXPECT_EQ(node_grid[3][101][101].cc, 0);
    EXPECT_TRUE(result_lists.beam_check_results.empty());
    EXPECT_TRUE(result_lists.attic_check_lists[1][1].empty());

    // The pointers are compared by address, since a pointer left on a zone's table would also show
    // zeros once that table is cleared.
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        EXPECT_EQ(vkcom.c_h[storey], column_tables[storey]);
        EXPECT_EQ(vkcom.g_h[storey], beam_tables[storey]);
        EXPECT_EQ(vkcom.w_h[storey], case_bearing_wall_tables[0][storey]);
        EXPECT_EQ(vkcom.k_h[storey], wall_tables[storey]);
        EXPECT_EQ(vkcom.s_h[storey], floor_cell_grid[storey]);
        EXPECT_EQ(vkcom.htbl[storey], node_grid[storey]);
        for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case)
            EXPECT_EQ(vkcom.case_wall_tables[analysis_case][storey],
                      case_bearing_wall_tables[analysis_case][storey]);
    }
    EXPECT_EQ(vkcom.beam_spec_table_ptr, beam_spec_table);
    EXPECT_EQ(vkcom.kcal, vkcom.storey_result_blocks[0]);
    EXPECT_EQ(node_force_block_length(), 0);
    // The block is empty by now, so only the address is compared and nothing is read through it.
    EXPECT_EQ(vkcom.node_force_block, result_lists.node_force_blocks[0].data());
    // The next project's node forces start from zero, whatever memory they take over.
    ASSERT_EQ(reserve_node_force_records(2), 0);
    EXPECT_EQ(result_lists.node_force_blocks[3][1].values[58], 0.0f);
    EXPECT_EQ(current_analysis_case, 0);
    EXPECT_EQ(current_zone, 0);

    // These two stay even when the reader asks for the zone copies to be cleared: the flag covers
    // the zone tables and grids, not the snapshots or the backup.
    EXPECT_EQ(zone_model_snapshots[1].kai, 2);
    EXPECT_EQ(whole_building_backup.kai, 2);
}

CASE_TEST(ModelReset, ClearsTheZoneCopiesOnlyForTheReader) {
    fill_model_with_marks();
    const bool clears_zone_copies = GetParam();
    reset_model(clears_zone_copies);

    const bool kept = !clears_zone_copies;
    // One comparison serves both variants: the mark is expected to survive exactly when the copies
    // are kept, and to be gone when they are cleared.
    EXPECT_EQ(zone_node_grids[1][3][101][101].cc == 7, kept);
    EXPECT_EQ(zone_bearing_wall_tables[1][5][3][1999].bai == 2.5f, kept);
    EXPECT_EQ(zone_wall_tables[1][3][1999].start_x == 5, kept);
    EXPECT_EQ(zone_beam_tables[1][3][1999].start_x == 5, kept);
    // In the File New variant the zone tables still carry their marks at this point, and being
    // global they would reach the tests that follow.
    reset_model(true);
}

CASE_TABLE(Variants, ModelReset, vk_test::case_list(false, true),
           [](const ::testing::TestParamInfo<bool>& info) {
               return info.param ? "project_reader" : "file_new";
           });

}  // namespace

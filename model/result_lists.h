// The result lists of the calculation whose length varies from project to project: they live
// on the heap, outside the model record, and the model reset empties them. Each list's count
// is in the model record; a list may hold spare records beyond its count.
#pragma once

#include "model/member_records.h"
#include "model/result_records.h"

#include <vector>

// Indexed [a][b] by the two indices of the check.
template <typename Record>
using check_list_set = std::vector<Record>[2][2];

struct result_list_storage {
    // One block of node forces per analysis case, all of one length, at least
    // vkcom.node_force_count records; grown only through reserve_node_force_records.
    std::vector<node_force_record> node_force_blocks[analysis_case_count];
    std::vector<axial_transfer_record> axial_transfer_table;
    std::vector<column_check_record> column_check_results;
    std::vector<beam_check_record> beam_check_results;
    // The verification of one storey for the beam groups; never written to the file.
    std::vector<beam_check_record> beam_check_scratch;
    std::vector<wall_shape_record> wall_shape_list;
    // The three overall checks. All four lists of a check are empty while it has no results.
    check_list_set<slab_check_record> slab_check_lists;
    check_list_set<wall_line_check_record> wall_line_check_lists;
    check_list_set<attic_check_record> attic_check_lists;
};

extern result_list_storage result_lists;

// Empties every list (the node-force blocks keep their memory for the next project); the
// caller points vkcom.node_force_block anew.
void clear_result_lists();

// Records each node-force block holds.
int node_force_block_length();
// Grows every node-force block to at least `count` records (new records zero) and points
// vkcom.node_force_block at the selected case's block. 0, or -1 when memory runs out, with
// the blocks as they were.
int reserve_node_force_records(int count);
// Points vkcom.node_force_block at the block of the analysis case (null while it is empty).
void point_node_force_block(int analysis_case);
// The record of the current block that the node names by its force_no (from 1); null when
// it names none of the records held.
node_force_record* node_force_entry(const node_record& node);

// The section-check record a member names by its section-check number (from 1); null when
// the number lies outside 1 .. beam_check_count or beyond the records held.
const beam_check_record* find_beam_check_record(int number);
// The same for a column's check number.
const column_check_record* find_column_check_record(int number);

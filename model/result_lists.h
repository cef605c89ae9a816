// The result lists of the calculation whose length varies from project to project: they live
// on the heap, outside the model record, and the model reset empties them. Each list's count
// is in the model record; a list may hold spare records beyond its count.
#pragma once

#include "model/result_records.h"

#include <vector>

// Indexed [a][b] by the two indices of the check.
template <typename Record>
using check_list_set = std::vector<Record>[2][2];

struct result_list_storage {
    std::vector<axial_transfer_record> axial_transfer_table;
    std::vector<column_check_record> column_check_results;
    std::vector<beam_check_record> beam_check_results;
    std::vector<wall_shape_record> wall_shape_list;
    // The three overall checks. All four lists of a check are empty while it has no results.
    check_list_set<slab_check_record> slab_check_lists;
    check_list_set<wall_line_check_record> wall_line_check_lists;
    check_list_set<attic_check_record> attic_check_lists;
};

extern result_list_storage result_lists;

// Releases every list.
void clear_result_lists();

// The section-check record a member names by its section-check number (from 1); null when
// the number lies outside 1 .. beam_check_count or beyond the records held.
const beam_check_record* find_beam_check_record(int number);

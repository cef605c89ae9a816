// The capacity entries of the building's wall boards and braces, reached by their number
// (from 1). A number outside the table refers to nothing; the seven brace ends stored after
// the braces are never reached by a brace number.
#pragma once

#include "model/building_model.h"

// The capacity real of a wall-board or brace entry that holds the stored correction c: the
// designer's correction factor of the entry is 1 - c.
constexpr int capacity_correction_real = 15;

inline const wall_face_capacity_record* board_entry(int number) {
    if (number < 1 || number > wall_face_capacity_count) return nullptr;
    return &vkcom.spec_tables.wall_board_capacity_specs[number - 1];
}

inline const brace_capacity_record* brace_entry(int number) {
    if (number < 1 || number > brace_spec_count) return nullptr;
    return &vkcom.spec_tables.brace_capacity_specs[number - 1];
}

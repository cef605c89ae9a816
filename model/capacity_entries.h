// The capacity entries of the building's wall boards and braces, reached by their number
// (from 1). A number outside the table refers to nothing; the seven brace ends stored after
// the braces are never reached by a brace number.
#pragma once

#include "model/building_model.h"

#include <algorithm>

// The capacity real of a wall-board or brace entry that holds the stored correction c: the
// designer's correction factor of the entry is 1 - c.
constexpr int capacity_correction_real = 15;

// Whether a stored correction gives a factor within 0..1: one outside stands for no
// correction (factor 1), and is kept as the designer entered it.
inline bool correction_within_range(float stored) {
    return stored >= -0.00001f && stored <= 1.00001f;
}

// The designer's correction factor of a capacity entry's reals: 1 - c clamped to 0..1, or 1
// for a stored correction outside the range.
inline float designer_correction_factor(const float* capacity_reals) {
    const float stored = capacity_reals[capacity_correction_real];
    if (!correction_within_range(stored)) return 1.0f;
    return std::clamp(1.0f - stored, 0.0f, 1.0f);
}

inline const wall_face_capacity_record* board_entry(int number) {
    if (number < 1 || number > wall_face_capacity_count) return nullptr;
    return &vkcom.spec_tables.wall_board_capacity_specs[number - 1];
}

inline const brace_capacity_record* brace_entry(int number) {
    if (number < 1 || number > brace_spec_count) return nullptr;
    return &vkcom.spec_tables.brace_capacity_specs[number - 1];
}

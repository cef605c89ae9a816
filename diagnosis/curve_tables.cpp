/*
 * Holds the curve arrays shared across the diagnosis, together with the index checks and capacity
 * lookups that go with them. Storey and direction index fixed-size arrays, so takes_storey has to
 * pass before either is used, and takes_line adds the bound of the wall line. The capacity
 * functions all go through capacity_reals, which turns an entry number into a pointer or nullptr.
 */
#include "diagnosis/curve_tables.h"

#include "model/building_model.h"
#include "model/capacity_entries.h"

#include <algorithm>

const float standard_deformation_angles[curve_points] = {0.0f,  1.0f,  2.0f,  3.0f,
                                                         5.0f,  7.5f,  10.0f, 15.0f,
                                                         20.0f, 30.0f, 40.0f, 60.0f};

std::vector<element_record> merged_element_records[diagnosis_storeys][diagnosis_directions];
std::vector<element_record> storey_element_groups[diagnosis_storeys][diagnosis_directions];
float storey_curves[diagnosis_storeys][diagnosis_directions][curve_points];
std::vector<curve_line> curve_lines[diagnosis_storeys][diagnosis_directions];
curve_result_record storey_curve_results[diagnosis_storeys][diagnosis_directions];
std::vector<curve_result_record> line_curve_results[diagnosis_storeys][diagnosis_directions];

// The clamp keeps levels inside the arrays: kai 3 with penthouse_as_fourth 1 gives 4, and a
// negative sum gives 0, so takes_storey then refuses every level.
int curve_storey_levels() {
    return std::clamp(vkcom.kai + vkcom.penthouse_as_fourth, 0, diagnosis_storeys);
}

bool takes_storey(int storey, int direction) {
    return storey >= 0 && storey < curve_storey_levels() && direction >= 0 &&
           direction < diagnosis_directions;
}

// takes_storey runs first because the vectors are indexed by its arguments; lines and results are
// separate vectors, so both sizes must cover the line.
bool takes_line(int storey, int direction, int line) {
    return takes_storey(storey, direction) && line >= 0 &&
           line < static_cast<int>(curve_lines[storey][direction].size()) &&
           line < static_cast<int>(line_curve_results[storey][direction].size());
}

bool curve_storey_skipped(int storey) {
    return storey == 0 && non_timber_first_storey();
}

float curve_storey_height(int storey) {
    const storey_heights_area& heights = vkcom.storey_heights;
    return storey < 3 ? heights.storey_height[storey] : heights.penthouse_storey_height;
}

int capacity_entry_count(int kind) {
    return kind == element_brace ? brace_spec_count : wall_face_capacity_count;
}

// Numbers count from 1, so entry 1 is at index 0. The pointer leads into vkcom itself, not to a
// copy.
static float* capacity_reals(int kind, int number) {
    if (number < 1 || number > capacity_entry_count(kind)) return nullptr;
    spec_tables_area& tables = vkcom.spec_tables;
    return kind == element_brace ? tables.brace_capacity_specs[number - 1].capacity_reals
                                 : tables.wall_board_capacity_specs[number - 1].capacity_reals;
}

const float* capacity_skeleton_curve(int kind, int number) {
    return capacity_reals(kind, number);
}

const float* capacity_stored_correction(int kind, int number) {
    float* reals = capacity_reals(kind, number);
    // The correction sits in the same array as the curve, at a fixed offset.
    return reals ? reals + capacity_correction_real : nullptr;
}

float capacity_correction_factor(int kind, int number) {
    const float* reals = capacity_reals(kind, number);
    return reals ? designer_correction_factor(reals) : 0.0f;
}

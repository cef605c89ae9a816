/*
 * Holds the process-wide result record with its reset, and derives the storey count from the
 * storey walk.
 */
#include "diagnosis/diagnosis_results.h"

#include "model/building_model.h"
#include "model/storey_ranges.h"

#include <cstring>

diagnosis_result_arrays diagnosis_results;

void clear_diagnosis_results() {
    std::memset(&diagnosis_results, 0, sizeof diagnosis_results);
}

std::vector<int> diagnosis_storey_walk() {
    return wall_line_storey_range();
}

// The walk runs downwards, so its front is the highest index: front 2 gives 3.
int diagnosis_storey_count() {
    const std::vector<int> walk = diagnosis_storey_walk();
    return walk.empty() ? 0 : walk.front() + 1;
}

bool non_timber_first_storey() {
    return vkcom.building_shape.structure_kind > 1;
}

float spec_adjustment_factor(float&, float&, float&, float&) {
    return 1.0f;
}

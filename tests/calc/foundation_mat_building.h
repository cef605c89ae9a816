// A mat foundation built in code for the mat checks: a beam over every grid span, condition
// set 1 as run R has it (slab D13@200 SD295A, 15 cm), the model built and then every beam
// carrying an even column load, so that each mat section gets exact loads.
#pragma once

#include "calc/foundation/foundation_model_build.h"
#include "tests/calc/foundation_run_building.h"

#include <vector>

namespace vk_test {

// The beams along Y take condition set y_set (from 0), a copy of set 1 unless it is 0.
inline void build_mat_foundation(const std::vector<double>& spans_x,
                                 const std::vector<double>& spans_y, float load_per_beam,
                                 int y_set = 0) {
    start_foundation_building(spans_x, spans_y);
    fill_run_r_set();
    vkcom.foundation_beam_conditions[y_set] = run_r_set();
    vkcom.design_policy.mat_foundation_flag = 1;
    const int last_x = static_cast<int>(spans_x.size()) + 1;
    const int last_y = static_cast<int>(spans_y.size()) + 1;
    for (int y = 1; y <= last_y; ++y)
        for (int x = 1; x < last_x; ++x) place_foundation_beam(0, {x, y, x + 1, y});
    for (int x = 1; x <= last_x; ++x)
        for (int y = 1; y < last_y; ++y) {
            foundation_beam_spec along_y{x, y, x, y + 1};
            along_y.condition_set = y_set;
            place_foundation_beam(0, along_y);
        }
    build_foundation_model();
    for (foundation_beam_record& beam : vkcom.foundation_beam_layout) {
        beam.column_load() = load_per_beam;
        beam.wall_weight() = 0.0f;
        beam.added_load() = 0.0f;
    }
}

}  // namespace vk_test

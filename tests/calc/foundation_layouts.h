// The foundation layouts of the foundation tests. Layout F: one storey, X1-X3 at x 0, 2000,
// 4000 mm, Y1-Y2 at y 0, 2000; FB1 along X on Y1 and FB2 on Y2, both X1-X3, FB3 along Y on
// X1, all 15.0 cm wide, 40.0 cm high with a 45.0 cm footing; FB4 along Y on X3, 12.0 cm wide.
#pragma once

#include "calc/foundation/foundation_work.h"
#include "calc/foundation/mat_sections.h"
#include "tests/support/foundation_builder.h"

#include <vector>

namespace vk_test {

struct layout_f_beams {
    int fb1, fb2, fb3, fb4;
};

// The grid of layout F with its beams along Y: FB3 on X1 and FB4 on X3, 12.0 cm wide.
inline void start_layout_f_grid(int& fb3, int& fb4) {
    start_foundation_building({2.0, 2.0}, {2.0});
    fb3 = place_foundation_beam(0, {1, 1, 1, 2});
    foundation_beam_spec narrow{3, 1, 3, 2};
    narrow.rising_width = 12.0f;
    fb4 = place_foundation_beam(0, narrow);
}

inline layout_f_beams build_layout_f() {
    layout_f_beams beams{};
    start_layout_f_grid(beams.fb3, beams.fb4);
    beams.fb1 = place_foundation_beam(0, {1, 1, 3, 1});
    beams.fb2 = place_foundation_beam(0, {1, 2, 3, 2});
    return beams;
}

// Layout F as a mat foundation at a mean ground reaction of 2 kN/m2, its sections built: one
// of 4 m x 2 m, or with split two of 2 m x 2 m on either side of a real beam along Y on X2.
inline layout_f_beams build_layout_f_mat(bool split) {
    const layout_f_beams f = build_layout_f();
    if (split) place_foundation_beam(0, {2, 1, 2, 2});
    vkcom.design_policy.mat_foundation_flag = 1;
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 2.0f;
    build_mat_sections();
    return f;
}

// Layout F with FB4 as wide as the others, five columns of 10 kN each, an added line load
// and a floor width on FB1 and a first-floor load of 1800 N/m2; strip footings.
inline layout_f_beams build_loaded_layout_f() {
    const layout_f_beams f = build_layout_f();
    vkcom.foundation_beam_layout[f.fb4 - 1].rising_width() = 15.0f;
    vkcom.foundation_beam_layout[f.fb1 - 1].added_line_load() = 1000.0f;
    vkcom.foundation_beam_layout[f.fb1 - 1].floor_load_width() = 91.0f;
    vkcom.kkjv[0].kval[1] = 1800.0f;
    place_foundation_columns(
        0, {{1, 1, 10.0f}, {2, 1, 10.0f}, {3, 1, 10.0f}, {1, 2, 10.0f}, {3, 2, 10.0f}});
    return f;
}

// The beam as a dummy beam.
inline foundation_beam_spec dummy_of(foundation_beam_spec shape) {
    shape.dummy = 1;
    return shape;
}

// The division loads and areas of every beam record (reals 10-13), to compare whole.
inline std::vector<float> division_values() {
    std::vector<float> values;
    for (const foundation_beam_record& b : vkcom.foundation_beam_layout)
        values.insert(values.end(), b.beam_reals + 10, b.beam_reals + 14);
    return values;
}

}  // namespace vk_test

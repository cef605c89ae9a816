// Layout F as the foundation lists and plans show it: the loads of the model build's
// example, reinforcement-condition set 1 (2-D13 top and bottom SD295A, dt 7.0 cm, shear
// 1-D10@200 SR235 not counted in the capacity, slab D13@200 SD295A 15 cm) on every beam and
// FB1 with access-opening set 1 (60 x 120 cm, its own 2-D13 top and bottom, dt 6.0 cm) at
// 250 cm from its start. The model is built and the lists numbered.
#pragma once

#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/foundation_model_build.h"
#include "tests/calc/foundation_layouts.h"

namespace vk_test {

inline void give_main_bars(condition_entry& set, float centroid_depth) {
    set.upper_bar_count() = 2;
    set.upper_bar_size() = 1;
    set.lower_bar_count() = 2;
    set.lower_bar_size() = 1;
    set.bar_centroid_depth() = centroid_depth;
}

inline layout_f_beams build_listed_layout_f() {
    const layout_f_beams f = build_loaded_layout_f();
    condition_entry& set = vkcom.foundation_beam_conditions[0];
    set.main_bar_grade() = 1;
    give_main_bars(set, 7.0f);
    set.shear_bar_grade() = 0;
    set.shear_bar_size() = 0;
    set.shear_bar_pitch() = 200.0f;
    set.shear_bar_count() = 0;
    set.slab_bar_grade() = 1;
    set.slab_bar_size() = 1;
    set.slab_bar_pitch() = 200.0f;
    set.slab_thickness() = 15.0f;
    condition_entry& opening = vkcom.foundation_beam_openings[0];
    opening.opening_height() = 60.0f;
    opening.opening_width() = 120.0f;
    opening.own_reinforcement() = 1;
    give_main_bars(opening, 6.0f);
    foundation_beam_record& fb1 = vkcom.foundation_beam_layout[f.fb1 - 1];
    fb1.opening_set() = 1;
    fb1.opening_position() = 250.0f;
    return f;
}

// Builds the model and numbers the lists, as the result display does before its pages.
inline void build_and_number() {
    build_foundation_model();
    number_foundation_lists();
}

}  // namespace vk_test

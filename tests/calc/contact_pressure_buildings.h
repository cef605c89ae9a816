// The buildings of the contact-pressure checks: strip footings on a small grid, and the mean
// ground reaction of a mat foundation.
#pragma once

#include "calc/foundation/foundation_beams.h"
#include "calc/foundation/foundation_work.h"
#include "model/building_model.h"
#include "tests/support/foundation_builder.h"

namespace vk_test {

// A strip footing X1-X3 grid (2.0 m spans, one Y span), Df 0.5 m, qa 50 kN/m2.
inline void start_strip_grid() {
    start_foundation_building({2.0, 2.0}, {2.0});
    vkcom.general_items.embedment_depth = 0.5f;
    vkcom.general_items.ground_bearing_capacity = 50.0f;
}

// A footing b 15, B 100, H 40 cm between the grid numbers, 2.0 m long per span, carrying
// the column load and 4 + 6 kN of wall and added load.
inline int place_footing(int sx, int sy, int ex, int ey, float column_load,
                         float footing_width = 100.0f) {
    foundation_beam_spec footing{sx, sy, ex, ey};
    footing.footing_width = footing_width;
    const int number = place_foundation_beam(0, footing);
    foundation_beam_record& beam = *foundation_beam(number);
    beam.column_load() = column_load;
    beam.wall_weight() = 4.0f;
    beam.added_load() = 6.0f;
    beam.length() = 2.0f * static_cast<float>((ex - sx) + (ey - sy));
    return number;
}

// A mat of 12 m2 checked as a whole: 12.5 kN/m2 of mean ground reaction, 150 kN in all.
inline void use_mean_ground_reaction() {
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 12.5f;
    foundation_work.mean_reaction_total_load = 150.0f;
    foundation_work.mean_reaction_total_area = 12.0f;
}

}  // namespace vk_test

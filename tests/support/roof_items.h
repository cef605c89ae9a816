// Roof items put together in code: load polygon outlines and their binding to a roof beam.
#pragma once

#include "model/roof_model.h"

#include <vector>

namespace vk_test {

// A flat rectangle at height 0 from corner (x0, y0) to (x1, y1), in that turning order.
inline std::vector<model_point> roof_rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}};
}

// Binds load polygon `number` (1-based) to the beam's first free entry.
inline void bind_to_beam(roof_beam& beam, int number) {
    int entry = 0;
    while (entry < allocated_polygon_slots && beam_allocated_polygon(beam, entry) != 0) ++entry;
    set_beam_allocated_polygon(beam, entry, number);
}

}  // namespace vk_test

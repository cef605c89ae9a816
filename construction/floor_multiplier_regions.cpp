/*
 * Turns a storey's raw room records into floor-cell rectangles with real multipliers, holding line
 * counts, record counts and corner numbers to bounds.
 */
#include "construction/floor_multiplier_regions.h"

#include "model/building_model.h"

#include <cstdint>

namespace {

constexpr float region_multiplier_scale = 0.001f;

// Clamps before subtracting, so the most negative number cannot overflow: 1 gives 0, 0 gives -1,
// -7 gives -2.
int node_index(int32_t number) {
    return std::clamp(number, -1, max_grid_lines + 1) - 1;
}

}  // namespace

int region_grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

std::vector<region_rect> storey_regions(int storey) {
    std::vector<region_rect> regions;
    const int count = std::clamp(vkcom.room_count[storey], 0, rooms_per_storey);
    for (int i = 0; i < count; ++i) {
        const int32_t* v = vkcom.room_names[storey][i].room_values;
        regions.push_back({node_index(v[0]), node_index(v[1]), node_index(v[2]), node_index(v[3]),
                           v[4] * region_multiplier_scale});
    }
    return regions;
}

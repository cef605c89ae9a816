// Plans of the plan-classification tests, built in code from a new project: spans per
// direction, floor panels by cell, walls, bearing walls and main beams by grid numbers (from
// 1), then the node grid indexed. Cell (i, j) lies between grid lines i - 1 and i in X and
// j - 1 and j in Y.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"

#include <cstdint>
#include <vector>

namespace vk_test {

// A new project of `storeys` storeys with the given spans (m) and no eaves.
inline void start_plan_model(int storeys, const std::vector<double>& spans_x,
                             const std::vector<double>& spans_y) {
    reset_model(false);
    set_new_project_defaults();
    vkcom.kai = storeys;
    vkcom.penthouse_flag = 0;
    for (int slot = 0; slot < grid_table_slots; ++slot) {
        vkcom.building_shape.span_lengths_x[slot] = 0;
        vkcom.building_shape.span_lengths_y[slot] = 0;
    }
    for (size_t k = 0; k < spans_x.size(); ++k)
        vkcom.building_shape.span_lengths_x[k + 1] = spans_x[k];
    for (size_t k = 0; k < spans_y.size(); ++k)
        vkcom.building_shape.span_lengths_y[k + 1] = spans_y[k];
    vkcom.storey_heights.eaves_projection_x = 0;
    vkcom.storey_heights.eaves_projection_y = 0;
    recount_spnmax();
}

template <typename Record>
Record& place_run(Record* table, int& count, int start_x, int start_y, int end_x, int end_y) {
    Record& member = table[count++];
    member = Record{};
    member.start_x = static_cast<int16_t>(start_x);
    member.start_y = static_cast<int16_t>(start_y);
    member.end_x = static_cast<int16_t>(end_x);
    member.end_y = static_cast<int16_t>(end_y);
    return member;
}

inline wall_record& add_plan_wall(int storey, int start_x, int start_y, int end_x, int end_y) {
    return place_run(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], start_x, start_y, end_x,
                     end_y);
}

inline bearing_wall_record& add_plan_bearing_wall(int storey, int start_x, int start_y, int end_x,
                                                  int end_y) {
    return place_run(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey], start_x, start_y,
                     end_x, end_y);
}

inline beam_record& add_plan_beam(int storey, int start_x, int start_y, int end_x, int end_y) {
    beam_record& beam =
        place_run(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey], start_x, start_y, end_x, end_y);
    beam.dt = 0x1;
    return beam;
}

// Walls round the rectangle of grid numbers (x1, y1)-(x2, y2), one wall per side.
inline void add_wall_outline(int storey, int x1, int y1, int x2, int y2) {
    add_plan_wall(storey, x1, y1, x2, y1);
    add_plan_wall(storey, x1, y2, x2, y2);
    add_plan_wall(storey, x1, y1, x1, y2);
    add_plan_wall(storey, x2, y1, x2, y2);
}

// Floor panel of cell (i, j) on the storey.
inline void set_panel(int storey, int i, int j, int16_t code) {
    vkcom.s_h[storey][j][i].dt = code;
}

inline int16_t roof_marker(int storey, int i, int j) {
    return vkcom.s_h[storey][j][i].DM1;
}

}  // namespace vk_test

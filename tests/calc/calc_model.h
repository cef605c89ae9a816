// Small buildings of the calculation tests, built in code from a new project: a grid of
// 2.0 m spans and bearing walls of case 0 placed by grid numbers, with the node grid
// indexed. Every test starts from here, so no model state of another test remains.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"

#include <cstdint>

namespace vk_test {

// A new project of `storeys` storeys (1-3), with a penthouse when `penthouse` is non-zero,
// and six spans of 2.0 m in X and in Y.
inline void start_calc_model(int storeys, int penthouse = 0) {
    reset_model(false);
    set_new_project_defaults();
    vkcom.kai = storeys;
    vkcom.penthouse_flag = penthouse;
    for (int span = 1; span <= 6; ++span) {
        vkcom.building_shape.span_lengths_x[span] = 2.0;
        vkcom.building_shape.span_lengths_y[span] = 2.0;
    }
    recount_spnmax();
}

// Adds a bearing wall of case 0 between grid numbers (from 1) on the storey index.
inline bearing_wall_record& add_calc_wall(int storey, int start_x, int start_y, int end_x,
                                          int end_y, float bai) {
    int& count = vkcom.hcnt[bearing_wall_kind][storey];
    bearing_wall_record& wall = case_bearing_wall_tables[0][storey][count++];
    wall.start_x = static_cast<int16_t>(start_x);
    wall.start_y = static_cast<int16_t>(start_y);
    wall.end_x = static_cast<int16_t>(end_x);
    wall.end_y = static_cast<int16_t>(end_y);
    wall.bai = bai;
    return wall;
}

}  // namespace vk_test

// The building of the diaphragm-omission tests, built in code on a new project: spans of
// 1.82 m, 1.82 m in X and 3.64 m in Y with grid lines X1-X3 and Y1-Y2, one floor-multiplier
// region over the whole storey, X bearing walls of multiplier 2.0 along Y1 and Y2, and the
// storey results the calculation would leave: both X lines of 14268.8 N, Qa 28.5376 kN.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "tests/calc/plan_model.h"

#include <cstdio>
#include <vector>

namespace vk_test {

inline void name_diaphragm_grid_lines() {
    building_shape_area& shape = vkcom.building_shape;
    for (int line = 0; line < vkcom.spnmax[0]; ++line)
        std::snprintf(shape.axis_names_x[line], sizeof shape.axis_names_x[line], "X%d", (line + 1) % 100);
    for (int line = 0; line < vkcom.spnmax[1]; ++line)
        std::snprintf(shape.axis_names_y[line], sizeof shape.axis_names_y[line], "Y%d", (line + 1) % 100);
}

// Floor-multiplier region of the storey over node rectangle (x0, y0)-(x1, y1), from 1.
inline void add_floor_region(int storey, int x0, int y0, int x1, int y1, int thousandths) {
    room_record& region = vkcom.room_names[storey][vkcom.room_count[storey]++];
    region = room_record{};
    const int values[] = {x0, y0, x1, y1, thousandths, 1};
    for (int i = 0; i < 6; ++i) region.room_values[i] = values[i];
}

inline void add_bearing_wall(int storey, int x0, int y0, int x1, int y1, float multiplier) {
    add_plan_bearing_wall(storey, x0, y0, x1, y1).bai = multiplier;
}

// The X lines' strengths of the storey (N) with their wall flags, and its X Qa (kN).
inline void set_x_line_results(int storey, float line_1, float line_2, float qa) {
    storey_result_record& slot = vkcom.storey_result_blocks[0][storey];
    slot.spfv[0][0][12] = line_1;
    slot.spfv[0][1][12] = line_2;
    slot.line_codes[0][0][1] = 1;
    slot.line_codes[0][1][1] = 1;
    existing_strength(slot, 0) = qa;
}

// The building of `storeys` storeys; only storey 1 has the region, walls and results.
inline void start_diaphragm_building(int storeys = 1) {
    start_plan_model(storeys, {1.82, 1.82}, {3.64});
    vkcom.building_shape.structure_kind = 1;
    vkcom.wall_capacity_per_multiplier = 1960.0f;
    name_diaphragm_grid_lines();
    add_floor_region(0, 1, 1, 3, 2, 2000);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) add_bearing_wall(0, x, y, x + 1, y, 2.0f);
    set_x_line_results(0, 14268.8f, 14268.8f, 28.5376f);
    rebuild_node_index();
}

// Moves node (x, y) of every storey (from 1) and places the nodes again.
inline void move_diaphragm_node(int x, int y, double dx, double dy) {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        vkcom.htbl[storey][y - 1][x - 1].node_move_x = dx;
        vkcom.htbl[storey][y - 1][x - 1].node_move_y = dy;
    }
    update_node_coordinates();
}

}  // namespace vk_test

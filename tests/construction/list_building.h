// The building of the construction-list tests: two storeys (2.8 m and 2.9 m) with make-ups
// built in code: wall make-up W1 over surface face F1, W2 without a face, floor make-ups
// over a joisted floor face and a roof face.
#pragma once

#include "construction/recompute_multipliers.h"
#include "tests/calc/plan_model.h"
#include "tests/construction/floor_model.h"

#include <cstring>

namespace vk_test {

inline spec_list_entry& wall_spec(int number, float input) {
    spec_list_entry& entry = list_entry(spec_list_kind::wall_spec, number);
    entry.floats[wall_spec_input_multiplier] = input;
    entry.floats[wall_spec_opening_factor] = 1.0f;
    return entry;
}

// The building of the tables, multipliers recomputed.
inline void start_list_building() {
    start_construction_model(2);
    vkcom.storey_heights.storey_height[1] = 2.9f;
    fill_board(1);
    std::strcpy(fill_face(1, wall_kind_surface, 1).texts[0], "大壁合板");
    std::strcpy(fill_wall_spec(1, 1).texts[0], "構造用合板");
    wall_spec(1, 0.5f).floats[wall_spec_art46_multiplier] = 2.5f;
    fill_wall_spec(2, 0);
    wall_spec(2, 1.0f);
    fill_floor_board(2);
    fill_floor_face(1, 2).ints[floor_face_joists] = 1;
    fill_floor_spec(1, 1);
    fill_floor_face(2, 2);
    make_roof_face(2);
    fill_floor_spec(2, 2);
    recompute_spec_multipliers();
}

// W1 over a between-post face F1.
inline void between_post_make_up() {
    fill_board(1, 910.0f, 2730.0f);
    fill_face(1, wall_kind_between_post, 1);
}

// A bearing wall of W1 on storey index `storey`, found through node (1, 1) of the storey
// under wall number `wall_number` of the node index.
inline void add_w1_wall(int storey, int wall_number) {
    add_plan_bearing_wall(storey, 1, 1, 2, 1).wall_spec_no() = 1;
    vkcom.htbl[storey][0][0].tw[0] = static_cast<int16_t>(wall_number);
}

}  // namespace vk_test

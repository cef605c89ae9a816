// Wall make-ups built in code for the make-up tests: the calculation tests' new
// project with the storey heights and a timber species set directly, one board, one wall
// face over it and one make-up naming the face. Every test starts from here, so nothing of
// another test remains.
#pragma once

#include "construction/construction_lists.h"
#include "model/board_list_fields.h"
#include "model/building_model.h"
#include "model/wall_list_fields.h"
#include "tests/calc/calc_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vk_test {

// A new project of `storeys` storeys of 2.8 m, and a penthouse of `penthouse_height`
// metres when it is above 0. Timber species 1 is a softwood of basic compressive strength
// 17.7 (n = 5), Young's modulus 700000 and embedment entry 220.
inline void start_construction_model(int storeys, float penthouse_height = 0.0f) {
    start_calc_model(storeys, penthouse_height > 0.0f ? 1 : 0);
    vkcom.building_shape.structure_kind = 1;
    for (float& height : vkcom.storey_heights.storey_height) height = 2.8f;
    vkcom.storey_heights.penthouse_storey_height = penthouse_height;
    float* species = vkcom.wood_stresses.wood_stress_table[0];
    species[0] = 649.0f;
    species[4] = 220.0f;
    species[5] = 700000.0f;
}

inline spec_list_entry& list_entry(spec_list_kind kind, int number) {
    return *spec_entry(kind, number);
}

// Board `number`: sides in mm, upright unless `lying`, nail pitch 150 mm, distances
// 15/25/15 mm, Ixy 0.5, Zxy 0.05, Cxy 1.2, arrangement 川型.
inline spec_list_entry& fill_board(int number, float side_1 = 910.0f, float side_2 = 3030.0f,
                                   bool lying = false) {
    spec_list_entry& board = list_entry(spec_list_kind::board, number);
    std::snprintf(board.texts[0], sizeof board.texts[0], "構造用合板%d", number);
    std::snprintf(board.texts[1], sizeof board.texts[1], "B%d", number);
    board.ints[board_nail_arrangement] = 1;
    board.ints[board_orientation] = lying ? 1 : 0;
    board.floats[board_side_1] = side_1;
    board.floats[board_side_2] = side_2;
    board.floats[board_stud_pitch] = 455.0f;
    board.floats[board_nail_pitch] = 150.0f;
    board.floats[board_ixy] = 0.5f;
    board.floats[board_zxy] = 0.05f;
    board.floats[board_cxy] = 1.2f;
    board.floats[board_end_distance] = 15.0f;
    board.floats[board_member_distance] = 25.0f;
    board.floats[board_edge_distance] = 15.0f;
    return board;
}

// Wall face `number` of the kind over boards (list numbers, 0 none): 12 mm, nail kind 1.
// A between-post face gets red-pine receiving members 30 x 40 mm nailed at 150 mm, 105 mm
// columns and sill of species 1, a 105 x 180 mm upper member, a contact spare of 30 mm and
// clearances of 3 mm.
inline spec_list_entry& fill_face(int number, int kind, int board_1, int board_2 = 0,
                                  int board_3 = 0) {
    spec_list_entry& face = list_entry(spec_list_kind::wall_face, number);
    std::snprintf(face.texts[1], sizeof face.texts[1], "F%d", number);
    face.ints[wall_face_kind] = kind;
    face.ints[wall_face_board_1] = board_1;
    face.ints[wall_face_board_1 + 1] = board_2;
    face.ints[wall_face_board_1 + 2] = board_3;
    face.ints[wall_face_nail_kind] = 1;
    face.ints[wall_face_shear_modulus_choice] = 1;
    face.floats[wall_face_thickness] = 12.0f;
    if (kind != wall_kind_between_post) return face;
    face.ints[wall_face_receiving_species] = 1;
    face.floats[wall_face_receiving_nail_pitch] = 150.0f;
    face.floats[wall_face_receiving_width] = 30.0f;
    face.floats[wall_face_receiving_width + 1] = 40.0f;
    const int species_fields[] = {wall_face_left_column_species, wall_face_right_column_species,
                                  wall_face_lower_member_species, wall_face_upper_member_species};
    const int width_fields[] = {wall_face_left_column_width, wall_face_right_column_width,
                                wall_face_lower_member_width, wall_face_upper_member_width};
    for (int member = 0; member < 4; ++member) {
        face.ints[species_fields[member]] = 1;
        face.floats[width_fields[member]] = 105.0f;
        face.floats[width_fields[member] + 1] = member == 3 ? 180.0f : 105.0f;
    }
    face.floats[wall_face_contact_spare] = 30.0f;
    face.floats[wall_face_column_clearance] = 3.0f;
    face.floats[wall_face_member_clearance] = 3.0f;
    return face;
}

// Wall make-up `number` over faces 1 and 2 with input multiplier 1.5 and opening factor 0.5.
inline spec_list_entry& fill_wall_spec(int number, int face_1, int face_2 = 0) {
    spec_list_entry& entry = list_entry(spec_list_kind::wall_spec, number);
    std::snprintf(entry.texts[1], sizeof entry.texts[1], "W%d", number);
    entry.ints[wall_spec_face_1] = face_1;
    entry.ints[wall_spec_face_2] = face_2;
    entry.floats[wall_spec_input_multiplier] = 1.5f;
    entry.floats[wall_spec_opening_factor] = 0.5f;
    return entry;
}

// One surface-sheathed make-up: board 1, face 1 over it, make-up 1 over face 1.
inline void fill_surface_make_up() {
    fill_board(1);
    fill_face(1, wall_kind_surface, 1);
    fill_wall_spec(1, 1);
}

inline float face_multiplier(int face, int storey) {
    return list_entry(spec_list_kind::wall_face, face).floats[wall_face_multiplier_1 + storey];
}

// Relative comparison of 32-bit results.
inline bool near_relative(double actual, double expected, double tolerance = 1e-5) {
    return std::fabs(actual - expected) <= tolerance * std::max(std::fabs(expected), 1e-12);
}

}  // namespace vk_test

// Floor and roof make-ups built in code: one plywood board 910 x 1820 mm, a floor or roof
// face over it and a floor make-up naming the face, on the make-up tests' new project.
#pragma once

#include "model/floor_list_fields.h"
#include "tests/construction/construction_model.h"

namespace vk_test {

// Board `number` of a floor: 910 x 1820 mm, joist pitch 303 mm, distances 10/20/10 mm,
// otherwise as the wall board (nail pitch 150 mm, Ixy 0.5, Zxy 0.05, Cxy 1.2, 川型).
inline spec_list_entry& fill_floor_board(int number, bool lying = false) {
    spec_list_entry& board = fill_board(number, 910.0f, 1820.0f, lying);
    board.floats[board_stud_pitch] = 303.0f;
    board.floats[board_end_distance] = 10.0f;
    board.floats[board_member_distance] = 20.0f;
    board.floats[board_edge_distance] = 10.0f;
    return board;
}

// Floor face `number` over boards (list numbers, 0 none): joist-less, t 12 mm, nail kind 1.
// Its joists or rafters, once `joists` is set, are 45 x 60 mm of species 1, 1820 mm long,
// rolled 60 mm, with end joints of kind 1.
inline spec_list_entry& fill_floor_face(int number, int board_1, int board_2 = 0,
                                        int board_3 = 0) {
    spec_list_entry& face = list_entry(spec_list_kind::floor_face, number);
    std::snprintf(face.texts[1], sizeof face.texts[1], "FF%d", number);
    face.ints[floor_face_board_1] = board_1;
    face.ints[floor_face_board_1 + 1] = board_2;
    face.ints[floor_face_board_1 + 2] = board_3;
    face.ints[floor_face_nail_kind] = 1;
    face.ints[floor_face_board_material] = 1;
    face.ints[floor_face_timber_species] = 1;
    face.floats[floor_face_thickness] = 12.0f;
    face.floats[floor_face_joist_width] = 45.0f;
    face.floats[floor_face_joist_depth] = 60.0f;
    face.floats[floor_face_joist_length] = 1820.0f;
    face.floats[floor_face_rolling_dimension] = 60.0f;
    return face;
}

// The face as a roof over rafters like the joists, fastened at the end rafters at 455 mm
// by the board nail (登り梁), pitch 0.
inline spec_list_entry& make_roof_face(int number) {
    spec_list_entry& face = list_entry(spec_list_kind::floor_face, number);
    face.ints[floor_face_face_kind] = 1;
    face.ints[floor_face_end_rafter_fastener] = 1;
    face.floats[floor_face_rafter_length] = 1820.0f;
    face.floats[floor_face_end_rafter_pitch] = 455.0f;
    return face;
}

// Floor make-up `number` over face `face` with input multiplier 0.5.
inline spec_list_entry& fill_floor_spec(int number, int face) {
    spec_list_entry& entry = list_entry(spec_list_kind::floor_spec, number);
    std::snprintf(entry.texts[1], sizeof entry.texts[1], "FS%d", number);
    entry.ints[floor_spec_face_1] = face;
    entry.floats[floor_spec_input_multiplier] = 0.5f;
    return entry;
}

// Board 1, joist-less floor face 1 over it, floor make-up 1 over face 1.
inline void fill_floor_make_up() {
    fill_floor_board(1);
    fill_floor_face(1, 1);
    fill_floor_spec(1, 1);
}

inline float floor_spec_value(int number, int field) {
    return list_entry(spec_list_kind::floor_spec, number).floats[field];
}

}  // namespace vk_test

// Fields of the wall make-up list (壁仕様リスト) and the wall face list (壁面リスト): the
// index of each integer and real of a list entry that the program uses. Lengths are in mm.
#pragma once

// Wall make-up list: integers.
constexpr int wall_spec_face_1 = 0;             // list number of wall face 1 (0 none)
constexpr int wall_spec_face_2 = 1;             // list number of wall face 2
constexpr int wall_spec_brace_choice = 2;       // stored and shown only
constexpr int wall_spec_unused_storey_1 = 3;    // 3-5: 1 when not used on storeys 1-3
constexpr int wall_spec_capacity_board_1 = 10;  // wall-board capacity master entry, face 1
constexpr int wall_spec_capacity_board_2 = 11;  // the same for face 2
constexpr int wall_spec_capacity_brace = 12;    // brace capacity master entry

// Wall make-up list: reals.
constexpr int wall_spec_input_multiplier = 0;    // the share not derived from the faces
constexpr int wall_spec_art46_multiplier = 1;    // used as entered by the wall-quantity check
constexpr int wall_spec_face_derived_1 = 2;      // 2-4: face-derived multiplier, storeys 1-3
constexpr int wall_spec_adopted_1 = 5;           // 5-7: adopted multiplier, storeys 1-3
constexpr int wall_spec_opening_factor = 8;      // 1.0 when openings reduce nothing
constexpr int wall_spec_extra_face_derived = 9;  // face-derived multiplier, extra storey
constexpr int wall_spec_extra_adopted = 10;      // adopted multiplier, extra storey

// Wall face list: integers.
constexpr int wall_face_kind = 0;     // wall_kind_surface or wall_kind_between_post
constexpr int wall_face_board_1 = 1;  // 1-3: list numbers of boards 1-3
constexpr int wall_face_board_slots = 3;
constexpr int wall_face_nail_kind = 4;             // 1-7
constexpr int wall_face_shear_modulus_choice = 5;  // shown only; the calculation uses GB 40
constexpr int wall_face_receiving_species = 6;     // 1 red pine, 2 spruce
constexpr int wall_face_left_column_species = 7;   // timber species numbers 1-12
constexpr int wall_face_right_column_species = 8;
constexpr int wall_face_lower_member_species = 9;
constexpr int wall_face_upper_member_species = 10;
constexpr int wall_face_opening_code = 11;  // 10 x lower + upper, each 0 or 1

constexpr int wall_kind_surface = 0;       // 大壁: boards nailed over the posts
constexpr int wall_kind_between_post = 1;  // 真壁: boards between posts on receiving members

// Wall face list: reals.
constexpr int wall_face_thickness = 0;
constexpr int wall_face_receiving_nail_pitch = 1;
constexpr int wall_face_left_column_width = 2;  // the depth follows each width
constexpr int wall_face_right_column_width = 4;
constexpr int wall_face_lower_member_width = 6;
constexpr int wall_face_upper_member_width = 8;
constexpr int wall_face_receiving_width = 10;
constexpr int wall_face_contact_spare = 13;  // spare length of the embedment contact face
constexpr int wall_face_column_clearance = 14;
constexpr int wall_face_member_clearance = 15;
constexpr int wall_face_multiplier_1 = 16;  // 16-19: derived multiplier per storey index

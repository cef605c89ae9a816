// Fields of the floor make-up list (床仕様リスト) and the floor face list (床面リスト).
// Lengths are in mm.
#pragma once

// Floor make-up list.
constexpr int floor_spec_face_1 = 0;  // the only face the multiplier comes from
constexpr int floor_spec_face_2 = 1;  // listed in the reports only
constexpr int floor_spec_input_multiplier = 0;
constexpr int floor_spec_face_derived = 2;
constexpr int floor_spec_adopted = 5;  // input + face-derived

// Floor face list: integers.
constexpr int floor_face_joists = 0;   // 0 none, 1 present
constexpr int floor_face_board_1 = 1;  // 1-3: list numbers of boards 1-3
constexpr int floor_face_board_slots = 3;
constexpr int floor_face_nail_kind = 4;
constexpr int floor_face_board_material = 5;  // 1 ラワン plywood, 2 ベイマツ plywood, 3 スギ板
constexpr int floor_face_timber_species = 15;  // of the joists or rafters
constexpr int floor_face_joist_joint = 16;
constexpr int floor_face_blocking = 17;
constexpr int floor_face_face_kind = 19;  // 0 floor, 1 roof
constexpr int floor_face_rafter_joint = 20;
constexpr int floor_face_blocking_joint = 21;
constexpr int floor_face_end_rafter_fastener = 22;
constexpr int floor_face_end_rafter_nail_kind = 23;

// Floor face list: reals.
constexpr int floor_face_thickness = 0;
constexpr int floor_face_joist_width = 24;
constexpr int floor_face_joist_depth = 25;
constexpr int floor_face_joist_length = 26;
constexpr int floor_face_rolling_dimension = 27;
constexpr int floor_face_roof_pitch = 30;  // rise per 10 of run (寸)
constexpr int floor_face_rafter_length = 31;
constexpr int floor_face_end_rafter_pitch = 32;

// The data of one sheathed wall face gathered for its calculation: the boards that pass the
// checks, with their sides, nailing and coefficients in cm, the face's thickness and nail
// data, the arrangement of the boards in the wall, and for a between-post face its receiving
// member, framing members, clearances and the embedment data of the governing horizontal
// member. The records live only while one face is calculated or reported.
#pragma once

#include "construction/sheathing_tables.h"

constexpr int face_board_capacity = 3;

// How the accepted boards fill the wall.
enum board_arrangement_code {
    arrangement_invalid = 0,
    arrangement_single = 1,        // one board
    arrangement_side_by_side = 2,  // boards of one height side by side
    arrangement_stacked = 3,       // two boards of one width one above the other
    arrangement_wide_and_two = 4,  // one wide board and two narrow ones above or below it
};

// One accepted board, lengths in cm.
struct board_work_record {
    int code = 0;         // nail arrangement + 10 x orientation
    float width = 0.0f;   // W: the horizontal side
    float height = 0.0f;  // H: the vertical side
    float end_distance = 0.0f;
    float member_distance = 0.0f;
    float edge_distance = 0.0f;
    float nail_pitch = 0.0f;
    float ixy = 0.0f;
    float zxy = 0.0f;
    float cxy = 0.0f;
    float aspect_factor = 0.0f;  // β of a between-post board
    char symbol[9] = {};         // first 8 bytes of the board's symbol
    char text[49] = {};          // first 48 bytes of the board's text
};

struct face_work_record {
    board_work_record boards[face_board_capacity];
    int board_count = 0;
    int material = 0;  // the face's board material choice
    int nail_kind = 0;
    int arrangement = arrangement_invalid;
    float wall_length = 0.0f;  // L, cm
    float thickness = 0.0f;    // t, cm
    float stud_pitch = 0.0f;   // of the last accepted board, cm
    float shear_modulus = plywood_shear_modulus;
    nail_shear_data nail;
};

// A column or horizontal member around a between-post board, sizes in cm.
struct framing_member {
    int species = 0;  // timber species number 1-12
    float width = 0.0f;
    float depth = 0.0f;
};

// Faults of the governing horizontal member of a between-post face.
enum governing_member_fault {
    governing_substitution_invalid = 1,  // n: the species' strength fits no class
    governing_modulus_invalid = 2,       // E∥ below 0.0001
    governing_embedment_invalid = 4,     // Fcv′ below 0.0001
    governing_depth_invalid = 8,         // Z0 below 0.0001 cm
    governing_fit_invalid = 16,          // board and receiving member do not fit on it (y1, y2)
};

struct between_post_work_record {
    face_work_record face;
    int receiving_species = 0;
    float receiving_pitch = 0.0f;  // l受
    float receiving_width = 0.0f;
    float receiving_depth = 0.0f;
    nail_shear_data receiving_nail;
    framing_member left_column;
    framing_member right_column;
    framing_member lower_member;
    framing_member upper_member;
    int opening_code = 0;
    float contact_spare = 0.0f;     // y1
    float column_clearance = 0.0f;  // ⊿1
    float member_clearance = 0.0f;  // ⊿2
    float storey_height = 0.0f;     // H, cm
    float inner_width = 0.0f;       // Wi = L + ⊿1
    float centre_length = 0.0f;     // Lc: between the column centres
    float far_spare = 0.0f;         // y2
    // The governing (shallower) horizontal member and its embedment data.
    bool governing_is_upper = false;
    float governing_depth = 0.0f;     // Z0
    float parallel_modulus = 0.0f;    // E∥, kN/cm2
    float embedment_strength = 0.0f;  // Fcv′
    int substitution_factor = 0;      // n: 5, 6 or 7, 0 when invalid
    int governing_faults = 0;         // governing_member_fault bits
};

// Why a face has no value.
enum class face_failure {
    none,
    no_face,              // the face number refers to no entry
    storey_height,        // the storey is lower than 0.00001 m
    nail_kind,            // the nail kind is outside the nail table
    no_board,             // no board passed the checks
    invalid_arrangement,  // the boards do not make a wall
    receiving_member,     // species not 1 or 2, or a size or pitch below 1 mm
    governing_member,     // see governing_faults
};

// The arrangement code and wall length L of the boards' (W, H); sides compare exactly.
int board_arrangement(const board_work_record* boards, int count, float& wall_length);

// Gathers the accepted boards and the face data of wall face `face` (1-based). With
// `between_post` every board also needs a finite positive aspect factor β.
face_failure load_sheathed_face(int face, bool between_post, face_work_record& work);

// Gathers a between-post face for storey index `storey`, its embedment data included.
face_failure load_between_post_face(int face, int storey, between_post_work_record& work);

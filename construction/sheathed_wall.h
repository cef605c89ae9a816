// The allowable shear capacity Pa of a sheathed wall face and the wall multiplier it gives:
// surface-sheathed walls (大壁, boards nailed over the posts) for every storey at once, and
// between-post walls (真壁, boards on receiving members between the posts) one storey at a
// time. A multiplier of 1 stands for 1.96 kN per metre of wall; no face gets more than 7.0.
//
// Each calculation first fills a result record with every value of its derivation, which the
// derivation pages of report/construction/ print; the mode then says what becomes of it: 5
// stores the multipliers in the face (reals 16-19), any other only computes and leaves the
// model alone.
#pragma once

#include "model/member_records.h"
#include "construction/between_post_steps.h"
#include "construction/face_build_checks.h"
#include "construction/sheathed_face_data.h"

// The mode that stores the multipliers.
constexpr int face_mode_store = 5;
// The highest wall multiplier a face may get.
constexpr float highest_face_multiplier = 7.0f;

struct surface_board_values {
    float area = 0.0f;  // Aw, cm2
    float k0 = 0.0f;    // kN・cm/rad
    float my = 0.0f;    // kN・cm
    float mu = 0.0f;
    float ductility = 0.0f;  // μ
};

// Pa of one storey and the multiplier it gives.
struct storey_capacity {
    bool computed = false;    // false for a storey left out or lower than 0.0001 m
    float height = 0.0f;      // m
    float pa = 0.0f;          // kN
    float multiplier = 0.0f;  // as stored: not below 0, at most 7.0
};

// The whole face's moments, kN・cm, from which Pa is taken.
struct face_moments {
    float my = 0.0f;              // summed over the boards
    float m150 = 0.0f;            // at 1/150 rad
    float mu = 0.0f;              // summed over the boards
    float ductility = 0.0f;       // μ, the smallest of the boards
    float ductility_term = 0.0f;  // X = 0.2 √(2μ − 1) Mu

    // Pa over a storey `height_cm` high: the smallest of My, M150 and X over the height, kN.
    float allowable_shear(float height_cm) const;
};

struct surface_face_result {
    face_failure failure = face_failure::none;
    face_work_record work;
    face_build_checks checks;
    bool stud_pitch_within_limit = false;
    surface_board_values boards[face_board_capacity];
    float k0 = 0.0f;  // summed over the boards
    face_moments totals;
    storey_capacity storeys[storey_slot_count];
};

struct between_post_face_result {
    face_failure failure = face_failure::none;
    int storey = 0;
    between_post_work_record work;
    face_build_checks checks;
    framing_section_checks sections;
    bool clearance_as_intended = false;
    between_post_board_values boards[face_board_capacity];
    face_moments totals;
    storey_capacity capacity;
};

// Computes surface-sheathed wall face `face` (1-based) for every storey of the building.
// Returns 0, or -1 when the face cannot be computed (see result.failure).
int compute_surface_sheathed_face(int face, surface_face_result& result);

// Computes between-post wall face `face` (1-based) for storey index `storey`.
int compute_between_post_face(int face, int storey, between_post_face_result& result);

// The face calculations by mode (5 store, any other compute only). The surface-sheathed one
// ignores `storey` and treats every storey. Return 0, or -1 when the face (or, between posts,
// the storey) cannot be computed.
int calc_surface_sheathed_face(int mode, int face, int storey);
int calc_between_post_face(int mode, int face, int storey);

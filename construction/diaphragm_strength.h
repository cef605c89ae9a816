// The allowable shear per unit length ΔQa of a horizontal diaphragm (水平構面) sheathed with
// one board: a floor, with joists (根太工法) or without, or a roof over rafters. The board's
// nailing gives the sheathing stiffness and strength, the joists or rafters and their end
// joints add their slip; the smallest of the strength at 1/150 rad, the ductility term and
// the yield strength is ΔQa, in kN per metre of diaphragm.
//
// Each calculation gathers the face and board into a work record, checks it, and fills a
// result record with every value of its derivation, which the derivation pages print.
// All arithmetic is in 32-bit reals; lengths are in cm, forces in kN.
#pragma once

#include "construction/sheathing_tables.h"

#include <cstdint>
#include <vector>

// Slip data of a joint of the joists or rafters: stiffness (kN/cm), yield and ultimate slip
// (cm).
struct joint_shear_data {
    float stiffness = 0.0f;
    float yield_slip = 0.0f;
    float ultimate_slip = 0.0f;
};

// End joints of joists and rafters, kinds 1-3. False, with `data` left alone, otherwise.
bool end_joint_shear_data(int kind, joint_shear_data& data);
// The wording of end joint `kind` of joists (floor) or rafters (roof); " " for a kind the
// list does not offer.
const char* end_joint_wording(int kind, bool roof);
// Axial joints of rafters and blocking, kinds 1-2. Any other kind gives zeros and false.
bool axial_joint_shear_data(int kind, joint_shear_data& data);

// The roof angle of a pitch in 寸 (rise per 10 of run), radians; 0 below 0.0001.
double roof_pitch_angle(double pitch);

// Work data shared by a floor and a roof board, cm and kN/cm2.
struct diaphragm_board_calc {
    int16_t code = 0;     // nail arrangement + 10 x orientation
    double side_a = 0.0;  // across the joists
    double side_b = 0.0;  // along the joists
    float end_distance = 0.0f;
    float member_clearance = 0.0f;
    float edge_distance = 0.0f;
    float nail_pitch = 0.0f;  // q
    float ixy = 0.0f;
    float zxy = 0.0f;
    float cxy = 0.0f;
    char board_symbol[9] = {};
    int8_t material = 0;
    int8_t nail_kind = 0;
    int8_t blocking = 0;
    int8_t timber_species = 0;
    float thickness = 0.0f;     // t
    float member_width = 0.0f;  // b of the joists or rafters
    float member_depth = 0.0f;  // d
    float member_length = 0.0f; // L, the standard joist or rafter length
    float rolling = 0.0f;       // e
    float member_pitch = 0.0f;  // p
    float width = 0.0f;         // B as a 32-bit real
    float board_shear_modulus = 0.0f;  // GB
    bool nail_known = false;           // the nail kind is 1-7
    nail_shear_data nail;
    joint_shear_data end_joint;
    float timber_modulus = 0.0f;  // E of the joists or rafters; 0 without a modulus
};

struct floor_board_calc : diaphragm_board_calc {
    int8_t joint_kind = 0;  // 1-3
    int8_t joists = 0;      // 0 joist-less, also for a 口型 board
};

struct roof_board_calc : diaphragm_board_calc {
    int16_t board_number = 0;
    int16_t face_number = 0;
    char board_name[49] = {};
    char face_symbol[9] = {};
    char face_name[49] = {};
    int8_t fastener_nail_kind = 0;
    int8_t rafter_joint_kind = 0;    // 1-2
    int8_t blocking_joint_kind = 0;  // 1-4
    int8_t end_rafter_support = 0;   // 1 登り梁
    double pitch = 0.0;              // 寸
    double cos_angle = 1.0;
    double angle_deg = 0.0;
    joint_shear_data axial_joint;
    joint_shear_data blocking_joint;  // zeros without blocking
    float end_rafter_pitch = 0.0f;    // q端垂木
    float end_rafter_yield_strength = 0.0f;  // ΔPv端垂木
};

// Every value of one diaphragm derivation. The values of the joists or rafters stay 0 for a
// joist-less floor.
struct diaphragm_result {
    std::vector<const char*> failed_checks;  // messages of the failed input checks, in order
    float young = 0.0f;                      // E
    float timber_shear_modulus = 0.0f;       // Gw
    float torsion_constant = 0.0f;           // Ip
    float joist_count_factor = 0.0f;         // jIy
    float blocking_stiffness = 0.0f;         // ky2
    float rotation_stiffness = 0.0f;         // ky
    float sheathing_stiffness = 0.0f;        // ΔK0
    float stiffness = 0.0f;                  // KR
    float strength_150 = 0.0f;               // P150
    float sheathing_yield = 0.0f;            // ΔMy
    float joint_strength = 0.0f;             // ΔQj
    float joint_yield = 0.0f;                // Pvj
    float yield_strength = 0.0f;             // Py
    float yield_angle = 0.0f;                // Ry
    float sheathing_ultimate = 0.0f;         // ΔMu
    float ultimate = 0.0f;                   // Pu
    bool ultimate_from_sheathing = false;    // Pu is ΔMu (else Pvj)
    float sheathing_yield_angle = 0.0f;      // Ry0
    float sheathing_ductility = 0.0f;        // μ0
    float ultimate_angle = 0.0f;             // Ru
    float ductility = 0.0f;                  // μ
    float ductility_term = 0.0f;             // X
    float allowable_shear = 0.0f;            // ΔQa, kN/m
};

// Fill a work record from the face and board list numbers. -1 when either number refers to
// no entry; the mode is not used.
int prepare_floor_board_calc(int mode, int face, int board, floor_board_calc& record);
int prepare_roof_board_calc(int mode, int face, int board, roof_board_calc& record);

// The input checks: 0 when every value is usable, else -1 with the messages in
// `failed_checks`.
int check_floor_board_input(const floor_board_calc& record, diaphragm_result& result);
int check_roof_board_input(const roof_board_calc& record, diaphragm_result& result);

// Check and compute: 0 with ΔQa in the result, or -1 (ΔQa 0) when the check fails.
int compute_floor_diaphragm(const floor_board_calc& record, diaphragm_result& result);
int compute_roof_diaphragm(const roof_board_calc& record, diaphragm_result& result);

// As above, giving ΔQa (kN/m) alone.
int calc_floor_diaphragm_strength(const floor_board_calc& record, float& allowable);
int calc_roof_diaphragm_strength(const roof_board_calc& record, float& allowable);

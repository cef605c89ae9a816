// The steps of the between-post wall (真壁) for one board: boards nailed to receiving
// members between the posts resist by their nails in series with the receiving-member nails
// and by the embedment of the board's corners into the framing (the compression brace),
// after the play of the clearances is taken up (timber design rules, equations 3.4.x).
#pragma once

#include "construction/sheathed_face_data.h"

// Every value of one board's steps, as the derivation report prints them.
struct between_post_board_values {
    float area = 0.0f;  // Aw = W H, cm2
    // Equivalent nail of board and receiving-member nails in series.
    float equivalent_k = 0.0f;               // k等
    float equivalent_yield_strength = 0.0f;  // ΔPv等
    float equivalent_yield_slip = 0.0f;      // δv等
    float equivalent_ultimate_slip = 0.0f;   // δu等
    // Initial play of the clearances.
    float frame_width = 0.0f;   // Wf
    float play_height = 0.0f;   // h = H + ⊿2
    float initial_play = 0.0f;  // R0
    // Compression brace.
    float cross_modulus = 0.0f;  // E⊥
    float xp = 0.0f;
    float yp = 0.0f;
    float cy = 0.0f;
    float brace_stiffness = 0.0f;  // Ce, kN/rad
    float fm = 0.0f;
    float cx = 0.0f;
    float cxm = 0.0f;
    float cym = 0.0f;
    float yield_embedment_angle = 0.0f;  // θy
    float brace_yield_angle = 0.0f;      // Ry圧
    float brace_yield_slip = 0.0f;       // δv of the brace
    // Angles of the equivalent nail and the ultimate state.
    float nail_yield_angle = 0.0f;     // Ry等
    float nail_ultimate_angle = 0.0f;  // Ru等
    float ultimate_angle = 0.0f;       // Ru
    float ultimate_slip = 0.0f;        // δu of the brace
    float brace_spring = 0.0f;         // k of the brace's load-slip law
    float brace_shape = 0.0f;          // a
    float ultimate_resultant = 0.0f;   // Cu
    // Stiffnesses and the yield moment.
    float nail_stiffness = 0.0f;              // K等
    float brace_rotational_stiffness = 0.0f;  // K圧
    bool secant_branch = false;               // Ry等 beyond R0 + Ry圧
    float secant_slip = 0.0f;                 // δ′
    float secant_resultant = 0.0f;            // C′
    float secant_moment = 0.0f;               // M′
    float secant_stiffness = 0.0f;            // K′圧
    float my = 0.0f;
    float yield_angle = 0.0f;  // Ry
    float k0 = 0.0f;
    float m150 = 0.0f;
    float nail_ultimate_moment = 0.0f;   // Mu等
    float brace_ultimate_moment = 0.0f;  // Mu圧
    float mu = 0.0f;
    float ductility = 0.0f;       // μ
    float ductility_term = 0.0f;  // 0.2 √(2μ − 1) Mu
    float wall_stiffness = 0.0f;  // K = K0 / H
};

// The steps for board `board` of the gathered face.
between_post_board_values between_post_board_steps(const between_post_work_record& work, int board);

// The initial play R0 of clearances ⊿1 (to the columns) and ⊿2 (to the horizontal members)
// around a frame of width Wf and height h; 0 when the frame has no area.
float initial_play_angle(float column_clearance, float member_clearance, float frame_width,
                         float frame_height);

// The compression resultant of the brace's load-slip law (stiffness k, shape a, yield slip
// δv) at slip δ: 0 for no slip, linear up to δv, the curved branch beyond.
float compression_resultant(float k, float shape, float yield_slip, float slip);

// The brace's share of the yield moment at angle Ry等 beyond R0 + Ry圧: the secant moment
// M′ = C′ W² t / 3 at δ′ = W / (2 (1 + β)) (Ry等 − R0).
float brace_secant_moment(float k, float shape, float yield_slip, float width, float thickness,
                          float beta, float nail_angle, float play);

// 0.2 √(2μ − 1) Mu, 0 when 2μ − 1 is not above 0 (no ductility).
float ductility_term(float ductility, float mu);

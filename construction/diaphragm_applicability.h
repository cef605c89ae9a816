// The scope within which a floor or roof board's ΔQa derivation holds (適用範囲): the board
// and nail kinds, the nail distances and pitch, the joists or rafters, and for a roof the
// board nailing against the end-rafter fastening (r1) and against the rafter-beam joint (r2).
// Each check keeps the figures its line of the detail page prints with its verdict.
#pragma once

#include "construction/diaphragm_strength.h"

// A nail's distance from a board end, a board edge or a framing member against the least
// distance, max(minimum, 0.8 t), in whole mm.
struct nail_distance_check {
    int distance_mm = 0;
    int minimum_mm = 0;
    int thickness_mm = 0;
    bool ok = false;
};

// The checks of every board.
struct board_applicability {
    bool thickness_ok = false;  // 12 mm or more, or a listed board material
    nail_distance_check end_distance;
    nail_distance_check edge_distance;
    nail_distance_check member_clearance;  // floors only
    bool nail_pitch_ok = false;            // 75 mm or more
};

// With joists their section (45 x 60 mm at least) and pitch, without joists the pitch of the
// secondary beams; 1000 mm is allowed under boards of 24 mm or more, else 500 mm.
struct floor_applicability : board_applicability {
    int member_pitch_mm = 0;
    int pitch_limit_mm = 0;
    bool pitch_ok = false;
    long joist_width_mm = 0;
    long joist_depth_mm = 0;
    bool section_ok = false;
};

struct roof_applicability : board_applicability {
    bool section_ok = false;  // rafters of 45 x 60 mm at least
    // r1: ΔPv / q of the board nailing over that of the end-rafter fastener. Without
    // fastener data the ratio is unbounded, and it fails.
    bool end_rafter_bounded = false;
    float end_rafter_ratio = 0.0f;
    bool end_rafter_ok = false;
    // r2: the board nailing over a board width, ΔPv (B + 2q) / 4q, over the yield strength
    // of the rafter-beam joint kj × δjv (kN).
    float rafter_beam_joint = 0.0f;
    float rafter_beam_ratio = 0.0f;
    bool rafter_beam_ok = false;
};

floor_applicability check_floor_applicability(const floor_board_calc& record);
roof_applicability check_roof_applicability(const roof_board_calc& record);

// The r1 and r2 verdicts: OK below 1.5 and below 1.0.
bool end_rafter_ratio_ok(float ratio);
bool rafter_beam_ratio_ok(float ratio);

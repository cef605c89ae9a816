// The floor-multiplier pages of the calculation report: for every floor make-up over a
// floor face a summary of its boards' ΔQa and the weighted multiplier, then one page per
// distinct (face, board) pair with the applicability checks of the board and its nailing;
// the same for roof faces. Everything printed comes from the derivation in report mode, so
// the pages change nothing in the building.
#pragma once

#include "construction/diaphragm_strength.h"

#include <vector>

struct face_board_pair {
    int face = 0;   // floor face list number
    int board = 0;  // board list number
};

// One board that takes part in a floor face's multiplier: its list number, ΔQa (kN/m) and
// its width along the joists (m), the weight of its ΔQa.
struct board_share {
    int board = 0;
    float allowable = 0.0f;
    float width = 0.0f;
};

bool pair_not_in_list(const std::vector<face_board_pair>& pairs, const face_board_pair& pair);

// The distinct (face, board) pairs of the floor make-ups in use, in order of first
// appearance: kind 0 floor faces, kind 1 roof faces; only boards with both sides and the
// nail pitch given. Returns their number.
int collect_face_board_pairs(int kind, std::vector<face_board_pair>& pairs);

// The summary block of floor make-up `entry` (0-based) over floor face `face_number`, whose
// usable boards gave `shares` and the multiplier `multiplier`.
void write_floor_summary(int entry, int face_number, const std::vector<board_share>& shares,
                         float multiplier);
// The summary block of roof make-up `entry` from its first board.
void write_roof_summary(int entry, const roof_board_calc& record, float allowable);

// The detail pages that follow a successful check in report mode.
void write_floor_detail_page(const floor_board_calc& record, const diaphragm_result& result);
void write_roof_detail_page(const roof_board_calc& record, const diaphragm_result& result);

// The r1 and r2 verdicts of a roof page: the board nailing against the end-rafter fastener
// (OK below 1.5) and against the rafter-beam joint (OK below 1.0).
bool end_rafter_ratio_ok(float ratio);
bool rafter_beam_ratio_ok(float ratio);

// The pages of the report's wall chapter, on the current text target.
void print_floor_spec_details();
void print_roof_spec_details();
void print_floor_face_details();
void print_roof_face_details();

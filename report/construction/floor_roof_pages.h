// The floor-multiplier pages of the calculation report: for every floor make-up over a
// floor face a summary of its boards' ΔQa and the weighted multiplier, then one page per
// distinct (face, board) pair with the applicability checks of the board and its nailing;
// the same for roof faces. Everything printed is worked out afresh without storing, so the
// pages change nothing in the building.
#pragma once

#include <vector>

struct face_board_pair {
    int face = 0;   // floor face list number
    int board = 0;  // board list number
};

bool pair_not_in_list(const std::vector<face_board_pair>& pairs, const face_board_pair& pair);

// The distinct (face, board) pairs of the floor make-ups in use, in order of first
// appearance: kind 0 floor faces, kind 1 roof faces; only boards with both sides and the
// nail pitch given. Returns their number.
int collect_face_board_pairs(int kind, std::vector<face_board_pair>& pairs);

// The pages of the report's wall chapter, on the current text target.
void print_floor_spec_details();
void print_roof_spec_details();
void print_floor_face_details();
void print_roof_face_details();

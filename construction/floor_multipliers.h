// The floor multiplier (床倍率) of a floor make-up: its first floor face gives the allowable
// shear ΔQa of the diaphragm, a floor face from its up to three boards weighted by their
// widths, a roof face from its first board reduced by the roof pitch; ΔQa / 1.96 is the
// face-derived multiplier (real 2), and the input multiplier added to it the adopted one
// (real 5) that the floor-multiplier regions of the plan carry.
#pragma once

#include "construction/diaphragm_strength.h"

#include <vector>

// One board that takes part in a floor face's multiplier: its list number, ΔQa (kN/m) and
// its width along the joists (m), the weight of its ΔQa.
struct board_share {
    int board = 0;
    float allowable = 0.0f;
    float width = 0.0f;
};

// A floor make-up over a floor face: the boards that passed their checks, in slot order,
// and the face-derived multiplier they give. A missing face, a roof face or a face without
// a usable board gives no shares and 0.
struct floor_multiplier_figures {
    int face_number = 0;  // the make-up's first face
    std::vector<board_share> shares;
    float derived = 0.0f;
};

// A floor make-up over a roof face: the work record and ΔQa (kN/m) of the face's first
// board; `derived` is false when the face is no roof face or that board fails its checks.
struct roof_multiplier_figures {
    bool derived = false;
    roof_board_calc record;
    float allowable = 0.0f;
};

// Work out the multiplier of floor make-up `entry` (0-based), changing nothing. -1 for an
// entry outside 0-98; the roof also for a face number below 1.
int work_out_floor_multiplier(int entry, floor_multiplier_figures& figures);
int work_out_roof_multiplier(int entry, roof_multiplier_figures& figures);

// Store the multipliers of floor make-up `entry`. Every entry gets its values from the floor
// pass: real 2 = the floor face's derived multiplier (0 without one) and real 5 = the input
// multiplier added to it; storing also sets real 16 of a floor face to 0. The roof pass then
// stores the roof face's; an entry it derives nothing for is left as it stands. Returns 0, or
// -1 as the working-out.
int recompute_floor_multiplier(int entry);
int recompute_roof_multiplier(int entry);

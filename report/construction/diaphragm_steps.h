// The numbered derivation of ΔQa on a floor or roof detail page, from the nail data to the
// allowable shear, each step with its formula, values and legend.
#pragma once

#include "construction/diaphragm_strength.h"

// The name of the timber of the joists or rafters: the project's species 1-12, else empty.
const char* member_timber_name(int species);
// The N75 nails of a rafter joint (kinds 1-2) or blocking joint (kinds 1-4): 2, 3, 4, 6; 0
// for any other kind.
int joint_nail_count(int kind);

void write_floor_steps(const floor_board_calc& record, const diaphragm_result& result);
void write_roof_steps(const roof_board_calc& record, const diaphragm_result& result);

// The numbered derivation of ΔQa on a floor or roof detail page, from the nail data to the
// allowable shear, each step with its formula, values and legend.
#pragma once

#include "construction/diaphragm_strength.h"

void write_floor_steps(const floor_board_calc& record, const diaphragm_result& result);
void write_roof_steps(const roof_board_calc& record, const diaphragm_result& result);

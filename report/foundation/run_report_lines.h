// Report lines that the checks of one foundation-beam run share: bar lines and the shear
// capacity with shear reinforcement.
#pragma once

#include "calc/foundation/run_model.h"

// "<indent><label><bar>　at＝<area>(mm2)" with "×<count>本" for more than one bar.
void write_bar_kind_line(const char* indent, const char* label, const run_bar_kind& kind);
// The shear bars with lFt_w (long term) or sFt = F_w (short term).
void write_shear_bar_line(const foundation_run_model& m, bool long_term, double pitch);
// pw of the bars at the pitch and the allowable shear with the bars counted.
void write_hooked_shear_capacity(const foundation_run_model& m, bool long_term, double pitch,
                                 double pw, double allowable);

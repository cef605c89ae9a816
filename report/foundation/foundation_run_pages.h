// The pages of the foundation-beam design: the checks of every run, printed or displayed.
#pragma once

#include "calc/foundation/run_model.h"

// Writes the page of one run by the report output mode the caller set; the print (type 0)
// also places the run's figures. -1 when the run's condition set is incomplete (nothing
// written), else 1; a length survey (type 4) writes nothing.
int write_foundation_beam_run(const foundation_run& run);

// The design of the foundation beams printed (mode 0) or displayed (mode 1): every run
// under the heading of analysis case 1, then of case 4, case 0 selected again at the end.
// A print without a figure extent writes nothing. Returns 0.
int write_foundation_beam_design(int mode);

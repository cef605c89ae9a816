// The check of one foundation-beam run for the analysis case selected: the strip-footing
// slab, the main bars for long-term and short-term bending, the shear capacity, the
// shear-reinforcement ratio, the torsion of eccentric footings and the bars under an access
// opening. The report lines go through report_line_by_mode, so the report output mode set
// by the caller decides whether they are printed, displayed or skipped; the print (type 0)
// also places the run's figures, and the calculation (type 2) writes one warning line per
// failed check. Ratios are never stored.
#pragma once

#include "calc/foundation/run_model.h"

// -1 when the run's condition set is incomplete (nothing written), else 1. A length survey
// (type 4) only builds the run model.
int check_foundation_beam_run(const foundation_run& run);

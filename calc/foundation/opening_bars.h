// The main bars of a foundation-beam run in the reduced section under an access opening
// (人通口), long term or short term.
#pragma once

#include "calc/foundation/run_model.h"

enum opening_check_kind { opening_long_term = 1, opening_short_term = 2 };

// Checks the bars under the opening of the run's first beam against the moments of its top
// and bottom bars (kN·m). 0 when checked; -1 when the beam has no opening set or the
// opening is lower than 0.001 cm (nothing written).
int check_opening_main_bars(int kind, const foundation_run_model& m, double top_moment,
                            double bottom_moment);

// The block of a foundation-beam run's page on the main bars under an access opening.
#pragma once

#include "calc/foundation/opening_bars.h"

// Nothing when the run's first beam has no opening to check.
void write_opening_main_bars(const opening_bar_check& check, const foundation_run_model& m);

// The bearing-wall multipliers of an analysis case, rebuilt from case 0, where the
// multipliers stand as entered.
#pragma once

// For analysis case 1-5: copies into the case's bearing walls what all cases share with
// case 0, then sets each wall's multiplier from case 0's and the direction factor of the
// loading senses, weighted by the part of the wall the working zone takes and, when wall
// strengths are raised, by the wall's strength ratio.
void rebuild_case_multipliers(int analysis_case);

// The analysis case the model works on: which per-case bearing-wall tables, storey results
// and node forces the working references lead to.
#pragma once

// Makes case 0-5 the current analysis case. Case 0 holds the multipliers as entered.
// Returns 0.
int select_analysis_case(int analysis_case);

// The analysis case last selected.
int get_analysis_case();

// The calculation's part of the model reset: what the calculation keeps about the building
// beside the model goes when the model is reset.
#pragma once

// Registers with the model reset, at program start: the parked wall strengths are forgotten
// (every bearing wall holds its entered strength), the foundation work data is emptied and
// the logs of the last run are cleared (they belong to the building that ran).
void register_calc_reset_hooks();

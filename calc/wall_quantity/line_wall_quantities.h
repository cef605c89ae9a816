// Wall quantities per grid line: how much bearing wall stands on every grid line of every
// storey, as lengths by multiplier, Σαili and the allowable strengths, per line into the
// storey results of the current analysis case and per storey into the working record.
#pragma once

struct wall_step_work;

// Fills the line rows and the storey sums; marks every wall found with its storey, its
// effective length and the running strength of its line. Returns 0.
int calc_line_wall_quantities(wall_step_work& work);

// The brace part of the multiplier of bearing wall `wall` (index from 0 in the storey's
// table of the current case) under the current analysis case, for a line in direction
// 0 X / 1 Y. A wall without a brace, or whose brace entry or shape is unknown, gives 0.
float brace_multiplier(int direction, int storey, int wall);

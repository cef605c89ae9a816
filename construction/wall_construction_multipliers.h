// The wall multipliers of a wall make-up: each of its two faces gets its multiplier per
// storey from its boards and nailing, the faces' multipliers are summed into the make-up's
// face-derived multiplier, and the input multiplier is added and reduced by the opening
// factor to give the adopted multiplier that the bearing walls of the make-up carry.
#pragma once

// Recomputes the faces of wall make-up entry `entry` (0-based) and then its multipliers.
// Returns 0, or -1 (nothing changed) for an entry outside 0-98.
int update_wall_spec_multipliers(int entry);

// The summing step alone: the face-derived and adopted multipliers of every storey of the
// building (storeys 1-3 in reals 2-4 and 5-7, the extra storey in reals 9 and 10). Returns
// 0, or -1 for an entry outside 0-98.
int sum_wall_spec_multipliers(int entry);

// The wall quantity of Art. 46 of the enforcement order: per timber storey and direction
// the existing wall quantity Ld (multiplier, at most 5.0, times wall length) against the
// required lengths Ln for earthquake (floor area times unit wall length, from the
// bearing-wall step) and for wind (projected area above the storey times the wind
// coefficient). One step of the runs logs every shortfall.
#pragma once

#include "calc/wall_quantity/required_wall_quantities.h"
#include "calc/wall_quantity/wall_step_work.h"

// Ld (m) by direction (0 X, 1 Y) and storey index, and Ln against wind (m); rewritten by
// every compute_wall_quantities.
extern float existing_wall_quantity[2][4];
extern float wind_required_wall_length[2][4];

struct bearing_wall_record;
// The share of a wall's length (m) that counts in direction `along` (0 X, 1 Y): L cos²θ of
// its angle to that direction, from its node coordinates in single precision; 0 when an
// end lies off the node grid.
float wall_length_along(int storey, const bearing_wall_record& wall, int along);

// Sums Ld of every timber storey with the multipliers of the simple calculation: a wall
// counts in its own direction with L cos²θ and in the other with L sin²θ. The walls then
// hold again what they held before: their entered strengths, or the effective ones of the
// route in place. Computes Ln against wind from the projected areas. Returns 0.
int compute_wall_quantities();

// Computes the quantities and logs, per storey from the top down, every direction whose
// Ld falls short of its wind or its seismic requirement ("計算エラー   階[ 2 ]   Ｙ方向の
// 風圧力に対する壁量が不足しています。(令46条)"); a requirement of 0 is no check. Returns 0.
int check_art46_wall_quantity();

// ΣAw above each storey (m2), by direction and storey index.
struct projected_area_sums {
    double sums[2][work_storeys] = {};

    projected_area_sums();
    double cumulative(int d, int storey) const { return sums[d][storey]; }
    // Aw: the storey's own share, its upper part and the part above it.
    double own(int d, int storey) const;
};

// The wall quantity of Art. 46 of the enforcement order: per timber storey and direction
// the existing wall quantity Ld (multiplier, at most 5.0, times wall length) against the
// required lengths Ln for earthquake (floor area times unit wall length, from the
// bearing-wall step) and for wind (projected area above the storey times the wind
// coefficient). One step of the runs logs every shortfall; three report tables show the
// requirements (2.2.1, 2.2.2) and the ratios Ld/Ln (2.2.3).
#pragma once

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

// Section 2.2 with table 2.2.1, table 2.2.2 and table 2.2.3, each recording its contents
// page; compute_wall_quantities must have run for the current model and zone. Return 0.
int print_seismic_required_wall_length();
int print_wind_required_wall_length();
int print_wall_quantity_ratio_table();

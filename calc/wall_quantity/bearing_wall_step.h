// The bearing-wall step of the calculation (＜ 耐力壁の計算 ＞): for the analysis case
// selected, the exterior walls and wall lengths, the floor and roof areas, the wall
// quantities per grid line and per storey, the required quantities, the storey weights,
// the seismic and wind shears and the storey drift, left in the wall records and in the
// storey results of the case.
#pragma once

struct wall_step_work;

// Runs the sub-steps on a fresh working record and publishes it. Returns 0, or -1 when
// the record cannot be allocated (nothing is computed then).
int calc_bearing_walls();

// Sets every storey-result field the step publishes to 0, in every storey slot of the
// current case. Returns 0.
int clear_wall_step_results();

// Copies the working record into the storey results of the current case and checks the
// total of the storey heights against the eaves height. Returns 0.
int publish_wall_step_results(const wall_step_work& work);

// The storey forces of the bearing-wall step: storey weights, seismic storey shear and
// wind shear, each filling its group of the step's working record.
#pragma once

struct wall_step_work;

// The weight table of every level, its sums A, B, C and their cumulative sums. Returns 0.
int calc_storey_weights(wall_step_work& work);

// αi, Ai, Ci, ki, Qi and Qi over the allowable strength of every storey. Returns 0.
int calc_seismic_shear(wall_step_work& work);

// Heights of the wind parts, their areas and forces, the storey wind forces and shears.
// Returns 0.
int calc_wind_shear(wall_step_work& work);

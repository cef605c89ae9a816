// The storey forces of the bearing-wall step: storey weights, seismic storey shear and
// wind shear, each filling its group of the step's working record.
#pragma once

struct wall_step_work;

// The snow load (N/m2) that load kind `kind` carries at `percent` of its snow design load,
// rounded up to 5 N/m2 as the load tables print it: the snow part of the unit loads the
// storey weights take.
int snow_load(int kind, double percent);

// The weight table of every level, its sums A, B, C and their cumulative sums. Returns 0.
int calc_storey_weights(wall_step_work& work);

// αi, Ai, Ci, ki, Qi and Qi over the allowable strength of every storey; Rt, T and H in
// the overall results. Returns 0.
int calc_seismic_shear(wall_step_work& work);

// Heights of the wind parts, the velocity pressure and force coefficient of every level,
// the part areas and forces, the storey wind forces and shears. Returns 0.
int calc_wind_shear(wall_step_work& work);

// q and Cf of every level and direction by the older formula a × 60√h, at the reference
// heights of the levels (m).
void calc_velocity_pressure_old(wall_step_work& work, const double* reference_heights);

// The velocity pressure (N/m2) of the older formula at the height h (m): a × 60√h in kgf/m2
// with the project's velocity-pressure factor a, plus 0.9, times 10 into N/m2. The storey
// forces and the member calculators both take it from here.
double older_velocity_pressure(double height);

// q, Cf and the gust values of every level and direction by the 2000 notice.
void calc_velocity_pressure_2000(wall_step_work& work, const double* reference_heights);

// The design velocity pressure (N/m2) of the 2000 notice for an element at the height
// (m); taken at the roof's mean height like the storey forces, so equal for every height.
double velocity_pressure(double height);

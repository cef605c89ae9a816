// The bases of the assumed loads in section 1.5: the snow load with its reductions (1.5.3),
// the velocity pressure per direction and level (1.5.4) and the seismic force's height,
// coefficients and natural period (1.5.5). Each writes its lines on the current text
// target.
#pragma once

// 1.5.3: snow depth, snow load and the reduced snow loads, each rounded up to 5 N/m2 from
// the unrounded load; in a heavy-snow region also the snow grade and the earthquake,
// combination and long-term reductions. Returns 0.
int print_snow_load();
// 1.5.4: the wind grade, the terrain of the 0.6 E V0^2 formula, the reduction value and the
// table of heights, pressures and force coefficients per direction and level of the
// current analysis case. Returns 0.
int print_wind_velocity_pressure();
// 1.5.5: height, zone factor, shear coefficient with its grade, Rt and natural period.
// Returns 0.
int print_seismic_force_basis();

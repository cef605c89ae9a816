// The wall quantity of Art. 46 of the enforcement order: per timber storey and direction
// the existing wall quantity Ld (multiplier, at most 5.0, times wall length) against the
// required lengths Ln for earthquake (floor area times unit wall length, from the
// bearing-wall step) and for wind (projected area above the storey times the wind
// coefficient): three report tables show the requirements (2.2.1, 2.2.2) and the ratios
// Ld/Ln (2.2.3).
#pragma once

#include "calc/wall_quantity/art46_quantities.h"

// Section 2.2 with table 2.2.1, table 2.2.2 and table 2.2.3, each recording its contents
// page; compute_wall_quantities must have run for the current model and zone. Return 0.
int print_seismic_required_wall_length();
int print_wind_required_wall_length();
int print_wall_quantity_ratio_table();

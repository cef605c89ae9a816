// The bearing walls' allowable strength against the storey shears: per storey and
// direction ΣPi against the seismic shear ΣeQi and the wind shear ΣwQi: two report tables
// show the wind forces with their check (2.3.2) and both checks side by side (2.3.3), once
// per analysis case of the report range.
#pragma once

#include "calc/wall_quantity/allowable_strength_checks.h"

// Table 2.3.2 (wind forces, pressures and the wind check) and table 2.3.3 (the strength
// check); a non-zero with_heading writes the section heading and records its contents
// page. Each case of the report range gets its heading and table; the range's last case
// stays selected. Return 0.
int print_wind_force_table(int with_heading);
int print_wall_strength_table(int with_heading);

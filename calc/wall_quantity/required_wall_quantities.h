// The wall quantities Art. 46 of the enforcement order requires: per storey the floor area
// times the wall length per m2 that the number of storeys, the storey's position, the roof,
// the snow and the ground ask for; and the projected areas above every storey.
#pragma once

#include "calc/wall_quantity/wall_step_work.h"

// Fills the Art. 46 ratios by storey position, the required lengths for earthquake and
// the cumulative projected areas, writes each storey's floor area into its storey result
// and reports missing floor and projected areas. Returns 0.
int calc_required_wall_quantities(wall_step_work& work);

// The cumulative projected area above each timber storey (m2), by direction and storey
// index: from the top down, each storey adds its upper part and the part above it (the
// lower part of the storey above, or the roof). The storeys below the timber part and the
// slots above the top storey are left as they were.
void cumulative_projected_areas(double (&areas)[2][work_storeys]);

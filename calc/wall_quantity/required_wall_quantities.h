// The wall quantities Art. 46 of the enforcement order requires: per storey the floor area
// times the wall length per m2 that the number of storeys, the storey's position, the roof,
// the snow and the ground ask for; and the projected areas above every storey.
#pragma once

struct wall_step_work;

// Fills the Art. 46 ratios by storey position, the required lengths for earthquake and
// the cumulative projected areas, writes each storey's floor area into its storey result
// and reports missing floor and projected areas. Returns 0.
int calc_required_wall_quantities(wall_step_work& work);

// The long-term axial-force step of every analysis case: the vertical loads of the building
// gathered at the grid nodes of every storey, moved off unsupported member ends, passed down
// from columns that stand on members, checked against the storeys' floor areas, copied into
// the column records and summed into the storeys' centres of gravity.
#pragma once

#include "calc/load_transfer/axial_work.h"

// Sets snow_case from the building's snow settings (0 none, 1 snow area, 2 heavy-snow
// area, which wins) and reports a missing unit snow load of the chosen area.
void set_snow_case();

// The whole step for the current analysis case, with the work area taken through `reserve`.
// 0 when the steps ran, -1 when the work area cannot be allocated.
int calc_long_term_axial_forces(work_area_reserve reserve = reserve_zeroed_nodes);

// Support checks, roof loads, nodal loads, member-end and column-force transfers, area
// checks and column results. 0, or -1 when a sub-step met a model it cannot resolve: the
// sub-steps after it are skipped.
int calc_nodal_transfer_loads();

// Carries the roof block of every storey of the work area onto its members, storey 1 first.
void transfer_roof_loads_all_storeys();

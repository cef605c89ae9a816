// Every load a horizontal member carries, turned into load items with their end shears,
// moments and deflections: the one-way floors on both sides, the roof eaves, the walls on
// and over the member and its added and line loads as uniform loads; the roof load left on
// the member at midspan; the node forces at its inner nodes; its two-way floor strips.
#pragma once

#include "calc/member_design/beam_data.h"

// Floor loads (N/cm2) of one cell of the storey with the floor code and roof flag: long-term
// qL, snow qS and seismic qE. 0, or -1 with all three 0 for a code below 1.
int floor_cell_loads(int storey, int code, int roof_flag, double& q_long, double& q_snow,
                     double& q_seismic);

// The floor loads and tributary widths of both sides of the member. Returns 0.
int collect_floor_loads(beam_work_record& work);
// The floor loads, and on a roof-carrying member the eaves, added to the uniform loads.
// Returns 0.
int combine_floor_loads(beam_work_record& work);
// The member's own wall and the wall standing over it added to the long-term uniform load.
// Returns 0.
int collect_wall_loads(beam_work_record& work);

// Appends the uniform-load item of the load case. 0, or -1 when the case has none.
int make_uniform_load_item(int load_case, beam_work_record& work);

// The roof load the roof-load transfer left on member `number` of the kind on the storey,
// long-term and snow (N). 0, or 1 with both 0 for an invalid member.
int roof_point_loads(int kind, int storey, int number, double (&loads)[2]);
// Appends the long-term and the snow roof point item at midspan. 0, or -1 when it stopped
// at a missing load.
int make_roof_point_items(beam_work_record& work);
// Appends the point items of the node forces at inner node `node` (spans from the start;
// a cantilever's tip) for every load case. Returns 0.
int make_node_point_items(int node, beam_work_record& work);
// Appends the long-term and the snow item of the member's two-way floor strips. Returns 0.
int make_two_way_floor_items(beam_work_record& work);

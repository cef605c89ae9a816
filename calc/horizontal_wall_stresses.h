// The vertical forces the bearing walls put on the columns at their ends under their
// allowable shear, and those forces carried down the building node by node into the node
// forces of the analysis case.
#pragma once

struct bearing_wall_record;

// For the analysis case (0-4, its loading senses): the end forces of every bearing wall,
// then the five force pairs of every node-force entry. Returns 0.
int calc_horizontal_wall_stresses(int analysis_case);

// The allowable shear, diagonal and end forces of one bearing wall of the storey (kN),
// and its end forces under the seismic and the wind storey shear. 0, or -1 when the wall
// has no length or no height (all its forces are 0 then).
int wall_end_forces(int storey, bearing_wall_record& wall);

// Moment of the wall's allowable shear over half the storey height (kN·m); the wall number
// counts from 1.
float wall_capacity_moment(int storey, int wall_number);

// The zone of the zone analysis a member belongs to: 0 zone 1, 1 zone 2, or -1 for a
// member along the split direction that starts on the boundary line, which both zones take.
// Grid indices from 0.
int zone_of_member(bool runs_along_y, int start_x, int start_y);

// The storey height (m) of height index h (0-2 storeys, 7 the penthouse) for a wall of the
// zone analysis: the zone on the wall's side of the boundary line, the larger of both for
// a wall along the split direction that starts on the line before it. Grid indices from 0.
int zone_storey_height(bool runs_along_y, int start_x, int start_y, int height_index,
                       float& height);

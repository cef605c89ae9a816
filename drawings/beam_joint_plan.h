// The beam-joint plan of a floor: the horizontal members (beams, and the walls and bearing
// walls with the beam each carries), the columns and through columns, the brace directions
// of the bearing walls, the section of every member that differs from the floor's default
// beam section, and at both ends of every beam-calculation line the beam-support hardware
// with the exponent n of its check and the pull-out force (kN).
#pragma once

// Begins the plan figure of the floor in the current page window and draws it; 0 when the
// grid has no spans (nothing is drawn), else 1. default_group is the floor's most frequent
// beam group, whose section the report states above the plan; 0 when the floor has none.
int draw_beam_joint_plan(int default_group, int floor);
// The plan content for the current page window.
void draw_beam_joint_plan_members(int default_group, int floor);

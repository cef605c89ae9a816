// The plan quantities the weight table starts from: which walls face the outside, the wall
// lengths by wall class, and the floor, roof and other panel areas of every level.
#pragma once

struct wall_step_work;

// Marks every bearing wall and wall of every storey exterior or interior (from the
// outside of the plan, or in a zone run from the whole building's records), sums the wall
// lengths by class and the exterior length of the ordinary walls, and warns of walls with
// the outside on both sides. Returns 0.
int mark_exterior_walls(wall_step_work& work);

// Adds up per level the areas of the floor panels and of the roof model's load polygons
// into the weight-table items. Returns 0.
int sum_floor_areas(wall_step_work& work);

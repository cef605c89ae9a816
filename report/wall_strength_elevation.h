// The elevation of allowable strengths and axial forces of one grid line (耐力壁の許容耐力・
// 軸力): the framing of the line with, in each bearing wall, its multiplier, allowable
// shear (kN) and axial force under horizontal load (kN), at the column feet the axial
// force under horizontal load, and in brackets with a square the force that reaches a
// column from columns standing on beams of other lines. The callers write the headings,
// legend and caption.
#pragma once

#include <vector>

// The transferred column forces (kN) per node-force record, X and Y; built by
// accumulate_element_axial_forces and emptied by free_element_axial_force_arrays.
extern std::vector<float> transferred_axial_forces[2];

// Begins the figure of the line (direction 0 along X on Y grid line `line`, 1 along Y on X
// grid line `line`) in the current page window and draws it. 0 when the figure cannot be
// begun (a grid without spans) and nothing is drawn, else 1.
int draw_wall_strength_elevation(int direction, int line);

// Adds up, per receiving node, the column forces passed on by the axial transfer list:
// level 0 the forces under horizontal load, any other level those at the allowable
// strength. A transfer naming a node outside the storeys or the node grid, or a node
// without a force record, passes nothing on. 1 when filled, 0 when the arrays could not be
// allocated (they are then empty).
int accumulate_element_axial_forces(int level);

// Empties both arrays. Returns 1.
int free_element_axial_force_arrays();

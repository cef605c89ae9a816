// The check of one timber column for the analysis case selected, by allowable stresses:
// its axial-force combinations from the node forces, its section, slenderness and the
// allowable stresses of its grade, the wind bending of a column in an outer wall, and its
// compression, combined and bearing ratios.
#pragma once

struct column_check_work;
struct column_record;

// Passes of the check: the design pass reports columns short of capacity, the output pass
// only recomputes.
constexpr int column_design_pass = 0;
constexpr int column_output_pass = 1;

// Checks column `column` (index into the storey's column table) standing at node (x, y) of
// the storey with node-force entry `node_force` (index into the current block), and fills
// `work`, which the caller has zero-filled. A column that cannot be checked (no width, a
// tenon as large as the section, a grade outside the timber table or without allowable
// stresses) gets an input error in the warning log and is left partly filled. In the design
// pass a column short of capacity, and one with an effective slenderness above 150, gets a
// calculation error. Returns 0.
int check_column_section(int mode, column_check_work& work, int storey, int x, int y,
                         int column, int node_force);

// Whether the check of column `column` at node (x, y) of the storey finds it more slender
// than the law allows (effective slenderness above 150, Order Art. 43); false for a column
// the check leaves out for want of a section or a grade.
bool column_too_slender(const column_record& column, int storey, int x, int y);

// Marks, on every storey, the grid cells outside the building's envelope of walls and
// bearing walls, which decide the wind on outer columns. Returns 0.
int mark_outside_cells();

// The windward pressure coefficient of the storey's walls: 0.9 without the revised wind
// pressure, else from the height of the storey's middle against Zb and the mean roof
// height.
double wall_pressure_coefficient(int flag, int storey);

// Under zone analysis, the length (m) of the column at node (x, y): the height of height
// slot `slot` (the storey index, 7 for the penthouse) less the deduction, of the zone on
// the column's side of the boundary, the larger of both zones on the boundary. Returns 0.
int zone_column_length(int x, int y, int slot, double& length);

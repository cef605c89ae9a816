// What a column takes from its node besides its own section: the bending-back factors of
// the surrounding members, and the axial forces the horizontal loads put on it.
#pragma once

struct bearing_wall_record;
struct node_force_record;

// The live bearing wall of direction d (0 X, 1 Y) that starts at node (x, y) of the storey
// or passes it, grid indices from 0; null when the node names none, or names a dead record
// or one beyond the storey's count.
const bearing_wall_record* bearing_wall_at_node(int storey, int x, int y, int d);

// The factors beta X and Y by which a horizontal force's axial force enters the column's
// bearing check: the column's entered values, or automatically 0.8, and 0.5 in a direction
// where bearing walls of that direction adjoin the column on both sides (the column standing
// between the first and the last grid line). 0.8 and 0.8 where no column stands.
// Returns 0.
int get_column_buckling_factors(int x_index, int y_index, int storey, float factors[2]);

// The axial forces (kN, signed) the horizontal loads put on the column of a node-force
// entry: seismic X, seismic Y, wind X, wind Y. They are the end forces under the allowable
// shear, or, when the horizontal check goes by stress, those under the storey shears.
void horizontal_axial_forces(const node_force_record& record, double out[4]);

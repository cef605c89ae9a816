// The plan of a storey as the diagnosis reads it: nodes by grid number, their positions,
// and the column and bearing wall a node refers to. A number outside its table refers to
// nothing.
#pragma once

#include "geometry/geometry_types.h"
#include "model/member_records.h"

// Grid lines of the building in X and in Y.
int grid_lines_x();
int grid_lines_y();

// The node at grid numbers (from 1) of the storey, or nullptr outside the node grid.
const node_record* node_at_grid_numbers(int storey, int grid_x, int grid_y);
// The node at grid indices (from 0); the caller keeps to the grid.
const node_record& node_at_index(int storey, int row, int column);
// Plan position of the node (mm).
plane_point node_point(const node_record& node);

// The column standing at the node, or nullptr.
const column_record* node_column(int storey, const node_record& node);
// The bearing wall of the current analysis case with number `number` (from 1), or nullptr.
const bearing_wall_record* bearing_wall(int storey, int number);
// Start and end node of a bearing wall; false when either lies outside the node grid.
bool wall_end_nodes(int storey, const bearing_wall_record& wall, const node_record*& start,
                    const node_record*& end);

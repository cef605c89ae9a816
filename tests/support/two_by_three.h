// The building "two-by-three" of the figure tests: one storey, X spans 2.0, 2.0, 2.0 m and
// Y spans 2.0, 2.0 m named X1-X4 and Y1-Y3, columns at the four corners, four bearing walls
// of case 0 and the storey results the bearing-wall plan reads.
#pragma once

#include "model/building_model.h"

namespace vk_test {

// Builds the building into a fresh model, with the node grid indexed.
void build_two_by_three();

// Adds a bearing wall of storey 1, case 0, between grid numbers (from 1); returns it.
bearing_wall_record& add_bearing_wall(int start_x, int start_y, int end_x, int end_y, float bai);
// Adds a column of storey 1 at grid numbers (from 1).
void add_column(int grid_x, int grid_y);
// Names the grid lines "X1", "X2", ... and "Y1", ...
void name_grid_lines();

}  // namespace vk_test

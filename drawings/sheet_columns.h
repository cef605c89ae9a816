// The columns of the structural drawing sheets: squares of their section crossed by both
// diagonals, the group label of a column that differs from the floor's usual one, the
// column-end joint symbol at the lower-right corner and the circles of through columns.
// Sizes are page units; on a DXF sheet one unit is one model millimetre.
#pragma once

#include "geometry/geometry_types.h"

#include <vector>

struct column_record;

// A circle of radius 100 around every through column of the floor, on the columns layer;
// whether any was drawn.
bool draw_sheet_through_columns(int floor);

// The column standing at the node: its closed outline on the columns layer, its diagonals
// on cross_layer, and "C%d" left of the lower-left corner when its group is above 0 and not
// default_group. Its number (from 1) with the paper corners (counter-clockwise from the
// lower left), or 0 and nothing drawn where no column stands.
int draw_sheet_column(int floor, int iy, int ix, int cross_layer, int default_group,
                      model_point* paper_corners);

// The column's joint symbol at the paper point on the hardware layer: the chosen joint's
// symbol, "[*]" when none could be chosen, the placed joint's symbol in brackets before any
// choice, nothing without a joint. Its code (1-50, -1) joins `codes` when not yet listed.
void draw_column_joint_symbol(const column_record& column, const model_point& at,
                              std::vector<int>& codes);

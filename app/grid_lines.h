// Inserting and deleting grid lines of the plan. Every member, region and record refers to
// grid lines by index, so an insertion or a deletion renumbers them all and moves the node
// and floor-cell grids; a deletion first removes what stands on the deleted line.
#pragma once

class THaiti;

// The direction of grid indices a grid line cuts: an X grid line (X indices) or a Y one.
constexpr int y_grid_line_axis = 0;
constexpr int x_grid_line_axis = 1;

// Removes from every storey what lies on grid line `line` (0-based) of the axis: columns,
// floors and regions at its nodes, the line members that run along it or that start or end
// on it across it, and the zone boundary on it; a room that ends on it ends on the line
// before, one that spans only from or to it goes. Always 0.
int remove_members_on_grid_line(THaiti& form, int axis, int line);

// Moves every grid index above `line` (0-based) in the direction of the axis by `delta`
// (+1 insert, -1 delete) in all records, and shifts the floor cells and the nodes with
// them. Always 0.
int shift_grid_indices(int axis, int line, int delta);

// Whether the axis has room for one more grid line.
bool grid_line_can_be_inserted(int axis);

// The span (m) that inserting a grid line before line `line` of the axis, or deleting that
// line, makes beside it: half the span it falls in, or the two spans merged; 0 where the
// change makes no span.
double span_made_by_grid_change(int axis, int line, bool inserting);
// Inserts a grid line named `name` before line `line` of the axis, halving the span it
// falls in. Returns false (and changes nothing) when the axis already has all its lines.
bool insert_grid_line(int axis, int line, const char* name);

// Deletes grid line `line` of the axis with what lies on it; its two spans merge, the span
// of the last line goes. The caller recounts the lines.
void delete_grid_line(THaiti& form, int axis, int line);

// From a position on the plan canvas to what the user points at: a node, a floor cell or
// a grid segment; and from a node to the floor-ratio region around it.
#pragma once

// The node, cell or segment nearest to canvas pixel (px, py) for placement kind `kind`, on
// the input storey of the placement editor. Column-like kinds give the nearest node and
// return 1 + 1 when the node lies left of the point + 2 when it lies below it; cell kinds
// give the lower-left node of the nearest cell and segment kinds the start node and
// direction of the nearest segment, returning 0. -1 when the scale leaves no plan (or no
// editor is open).
int pick_plan_position(int px, int py, int& x, int& y, int& direction, int kind);

// The floor-ratio region (1-based) of the storey whose rectangle holds node (x, y) within
// 4 mm and whose centre lies nearest, closer than 3000 mm; 0 when there is none.
int find_room_at_node(int storey, int y, int x);

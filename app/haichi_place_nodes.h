// The placement kinds of a node or a cell: floors, simplified regions, floor-ratio regions,
// braces, column joints, horizontal-brace corners, node moves and their interpolation.
// Reached through place_member and remove_member only.
#pragma once

#include "app/haichi_place.h"

// Draws an item of a placement kind on the plan and in the monitor; drawn twice, it is gone.
void erase_or_draw(THaiti& form, int kind, int direction, int x, int y, int storey);

// Whether the kind is one of a node or a cell.
bool is_node_item_kind(int kind);
// The kind's own step of a placement, after the removal of what it replaces. Returns 1
// when the simplified or floor-ratio regions of the storey are full, else 0.
int place_node_item(THaiti& form, const placement_request& request);
// Whether the node (y, x) can take the move typed in the side panel, added to its own: when
// not, the user is told.
bool node_move_accepted(const THaiti& form, int y, int x);
// Removes what the kind holds at the node; (y_end, x_end) limits which region goes.
void remove_node_item(THaiti& form, int kind, int storey, int y, int x, int y_end, int x_end,
                      int direction);

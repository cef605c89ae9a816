// Load-allocation polygons of a storey and the transfer member that carries each: the pick of
// the transfer member, the new polygon drawn over the roof, the polygon under the cursor, and
// the removal, rebinding and floor list of the marked polygons. A polygon keeps its slot for
// life (members list polygons by number, slot + 1); removal only frees the slot.
#pragma once

#include "model/roof_model.h"

namespace roof {

// Marks the member of slot s nearest to the centre of the box between the two image pixels
// as the transfer member - among the members wholly in the box first, otherwise among all -
// or releases it when it was marked already; every other member mark of the storey is
// cleared. Returns the member's index with its kind (1 roof beam, 2 strut, 3 support line),
// or -1 with kind 0 when the storey has no member.
int pick_transfer_member(int s, int x1, int y1, int x2, int y2, int& kind);
// The member of slot s marked as transfer member with its kind; -1 and kind 0 when none.
int find_transfer_member(int s, int& kind);

// The first polygon slot freed before, else a new one at the end; -1 when the table is full.
int free_polygon_slot(const roof_storey& slot);

// The polygon drawn on the current storey (`editor.input_points`), with its floor list,
// joist direction and zone from 荷重割付多角形の作成, heights from the roof planes below it,
// bound to the transfer member. Returns 0.
int add_load_polygon();

// The polygon of slot s containing the image pixel with the vertex nearest to it (that vertex
// in `vertex`); -1 when none.
int find_load_polygon_at(int s, int pixel_x, int pixel_y, int& vertex);
// Frees every polygon of the current storey with mark 1; returns 0.
int delete_selected_load_polygons();
// Binds every polygon of the current storey with mark 1 to the transfer member. Returns 0,
// 1 when no transfer member is chosen, 3 when the member carries 20 polygons already (the
// polygon keeps its old carrier; those before it stay rebound).
int reassign_selected_load_polygons();
// Every marked polygon of the current storey gets mark 0 and the three values; returns 0.
int set_load_polygon_floor_list(int floor_list, int joist_direction, int zone);
// Frees every polygon of slot s and empties the polygon lists of the members; returns 0.
int clear_load_polygons(int s);

}  // namespace roof

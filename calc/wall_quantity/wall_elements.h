// The bearing-wall element lists: every bearing wall and wall split into the boards of its
// two faces and its brace, equal elements grouped into numbered wall types. Plain types
// count with their board's multiplier; opening types (hanging and spandrel walls) count
// only through an opening entry of the list, scaled by the board's effective height.
#pragma once

// Clears and rewrites the element fields of every bearing wall and wall of the building's
// storeys and rebuilds `result_lists.wall_shape_list` with `vkcom.wall_shape_count`: plain
// types first, then opening types. Returns 0.
int build_wall_element_lists();

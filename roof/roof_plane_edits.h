// Small edits of the roof planes of a storey: the plane under the cursor, removal of the
// marked planes or of planes by position, the floor list of the marked planes, and the test
// that an outline encloses any area.
#pragma once

#include "geometry/geometry_types.h"
#include "model/roof_model.h"

#include <vector>

namespace roof {

// The plane of slot s containing the image pixel whose vertex lies nearest to it (ties keep
// the earlier plane), with that vertex in `vertex`; -1 when no plane contains the point.
int find_roof_plane_at(int s, int pixel_x, int pixel_y, int& vertex);
// Removes every plane of the current storey with mark 1; returns 0.
int delete_selected_roof_planes();
// Removes the planes of the current storey at the positions given, in the order given, without
// renumbering the later entries; positions outside the planes in use are skipped. Returns the
// last entry (-1 for none).
int delete_roof_planes_by_index(int count, const int* indices);
// Every marked plane of the current storey gets mark 0 and the three values; returns 0.
int set_roof_plane_floor_list(int floor_list, int joist_direction, int zone);
// Whether the outlines can become planes of the current storey once `removed` of its planes
// are gone: each of at most 64 vertices, the storey then of at most 300 planes. Otherwise the
// message is shown and false returned.
bool roof_planes_fit(const std::vector<std::vector<model_point>>& outlines, int removed);
// Appends a cleared plane with the outline's points (at most 64) to the current storey.
roof_plane& append_roof_plane(const std::vector<model_point>& outline);
// 1 when fewer than 3 points, 0 when the plan area is at least 2 mm2, else 2.
int check_polygon_area(int count, const model_point* points);

}  // namespace roof

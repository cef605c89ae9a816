// Where the load of a triangular part of a mat section is written: the point where the
// bisectors of the angles at its first and last corner meet.
#pragma once

#include "geometry/geometry_types.h"

// The crossing of the bisector of the angle at polygon[0] (between the directions to
// polygon[1] and polygon[2]) with the bisector of the angle at the last corner (between the
// directions to polygon[0] and the corner before the last), each drawn 1000 mm from its
// corner. For a triangle this is its incentre. Returns the crossing code of
// intersect_segments; 4 with out cleared when the bisectors are parallel, or when the polygon
// has fewer than three corners.
int corner_of_end_edges(int point_count, const plane_point* polygon, plane_point& out);

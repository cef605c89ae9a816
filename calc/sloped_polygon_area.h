// The plan area and the true (inclined) area of a plane polygon given in three
// dimensions, such as a roof face or a load polygon with vertex heights.
#pragma once

#include "geometry/geometry_types.h"

// Measures the n vertices (mm, in order around the polygon): the plan area and, after
// turning the polygon flat, its true area, both in mm2. Returns 0 when the flattened
// polygon is plane within 6 mm, 1 when a vertex still lies further off it. With no
// vertices both areas are 0.
int sloped_polygon_area(int n, const model_point* vertices, double& true_area,
                        double& plan_area);

// Points against polygons and polygon areas, for wall and roof panels, load areas and
// plan outlines. The polygon is closed implicitly: its last vertex joins the first.
#pragma once

#include "geometry/geometry_types.h"

// Edge band of the main program's outlines, in millimetres.
constexpr double polygon_edge_band = 5.0;

// Where point lies against the polygon of n vertices: 3 at a vertex (or within the band
// beyond the end of an edge), 2 on an edge (within the band), 1 inside, 0 outside.
// A polygon without vertices has nothing inside.
int point_in_polygon(int n, const plane_point* polygon, const plane_point& point,
                     double band = polygon_edge_band);

// Area of the polygon of n vertices, whatever its orientation; 0 for n = 0. The three
// forms differ only in how the vertices are held.
double polygon_area_xy(int n, const double* x, const double* y);
double polygon_area_pairs(int n, const plane_point* points);
double polygon_area_points(int n, const model_point* points);

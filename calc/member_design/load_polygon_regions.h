// How much load-polygon area of the roof model lies in a region of the plan bounded by grid
// lines: before a wall line, beyond it or between two lines, each region reaching far past
// the building along the lines so that eaves and overhangs belong to the outermost lines.
#pragma once

#include "geometry/geometry_types.h"

// The region's second line argument for the regions bounded by one line only.
constexpr int region_before_line = -1;
constexpr int region_beyond_line = -2;

// Area (m2) of the load polygons of weight kind k (0 floor, 1 roof, 2-10 others 1-9) that
// the roof model carries down to storey s (0-based) inside the region of direction d (0 the
// node rows, 1 the node columns): before line c (b = region_before_line), beyond line c
// (b = region_beyond_line, c may be one past the last line) or between lines c and b
// (b >= 0). Roof polygons count with their plan area, every other kind with its true area.
double load_polygon_area_in_region(int s, int d, int c, int b, int k);

// The plan and the true area (mm2) of the part of the polygon (up to 128 vertices) that lies
// inside the region (x and y only; up to 204 points). Returns the result of
// sloped_polygon_area when a part was measured, 0 when nothing lies inside, -1 for fewer
// than three points of either, -2 when the part inside has fewer than three points.
int clipped_polygon_area(int region_count, const model_point* region, int polygon_count,
                         const model_point* polygon, double& plan_area, double& true_area);

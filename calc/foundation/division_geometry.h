// The plane geometry of the tortoise-shell division of a mat section: the split of a side's
// figure into one tile per beam along the side, tile areas, and the small point helpers
// the drawing of the division uses (clipping to the page window, snapping of label points,
// rounding). Points are model millimetres; areas are m2.
#pragma once

#include "calc/foundation/foundation_beams.h"
#include "geometry/geometry_types.h"
#include "output/page_windows.h"

#include <vector>

using division_tile = std::vector<model_point>;

// Area of the triangle by Heron's formula on its side lengths in metres.
double heron_area_m2(const model_point& a, const model_point& b, const model_point& c);
// Area of a tile as the fan of triangles from its first point. A tile with two
// coincident points (an undivided figure whose bisector crossings coincide) counts as the
// triangle with the sides point 0-1, point 0-3 and point 1-2, and has no area unless all
// three are longer than 0.
double tile_area_m2(const division_tile& tile);

// Cuts the figure whose first edge (point 0 to point 1) is the section side into one
// tile per beam along the side, by cut lines perpendicular to the side at the cumulative
// beam lengths from point 0. Each tile runs round its outline; a tile beyond the side's
// end is empty. Splitting stops at the first beam shorter than 1e-7 mm. Returns 0.
int split_tributary_polygon(int point_count, const model_point* polygon,
                            const std::vector<double>& beam_lengths,
                            std::vector<division_tile>& tiles);

// 1 when two different points have equal x and equal y within 0.00001, else 0.
int points_have_duplicate(int count, const model_point* points);
// The stretch of the segment inside the axis-parallel rectangle given by its four corners:
// 2 with its ends in out, or 0 when nothing of it lies inside.
int clip_segment_to_rectangle(const model_point* rectangle, const model_point& end1,
                              const model_point& end2, model_point* out);
// The point with its x replaced by the x of the first listed point closer than 0.001 in x,
// and its y by the y of the first listed point closer than 0.001 in y.
void snap_point_to_coordinates(int count, const model_point* points, const model_point& point,
                               model_point& out);
// -1 when the grid rectangle (stored 1-based grid numbers) lies wholly outside the window
// of grid indices first..last in X or in Y, else 0.
int grid_rect_outside_window(const grid_window_index& first, const grid_window_index& last,
                             const foundation_grid_rect& rect);
// Rounds x and y of every point to six decimals, as "%f" prints them.
void round_points(int count, model_point* points);

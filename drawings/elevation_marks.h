// The marks of a bearing wall in a frame elevation: its brace lines, or the sheathing mark
// "//" of a wall without brace. Corners are the wall's drawn outline in model mm, in the
// order bottom-start, bottom-end, top-end, top-start; the marks are drawn through
// to_paper_points.
#pragma once

#include "geometry/geometry_types.h"

// The braces of the outline: brace direction bit 1 the diagonal from the bottom-end to the
// top-start corner, bit 2 from the bottom-start to the top-end corner, each as two lines a
// brace width apart (9 mm for factor class 1, 90 mm for any other) cut to the outline.
// Nothing when the factor class is 0 or the direction is 0 or less.
void draw_elevation_braces(int factor_class, int brace_direction, const model_point* corners);

// "//" at the middle of the outline: strokes through its centre moved 30 mm either side.
void draw_bearing_wall_mark(const model_point* corners);

// Two strokes of length `stroke` (mm) at 60 degrees, through the points half_spacing (mm)
// left and right of the centre.
void draw_double_slash(const model_point& centre, double half_spacing, double stroke);

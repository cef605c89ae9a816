// Plan geometry of the drawings: crossings of member lines on the plan.
#pragma once

#include "output/geometry_types.h"

// Crossing of the line through a1 and b1 with the line through a2 and b2 on the plan, with
// the codes of intersect_segments: 0 on both segments, plus 2 off the first, plus 1 off the
// second; 4 when the lines are parallel (out left alone). Only x and y of out are written.
int intersect_lines(const model_point& a1, const model_point& b1, const model_point& a2,
                    const model_point& b2, model_point& out);

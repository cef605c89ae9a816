// Plan geometry of the figures and the calculation: crossings of member lines on the plan
// and the band a member occupies on it. Points are model millimetres; only x and y are
// read, and only x and y of an output are written.
#pragma once

#include "geometry/geometry_types.h"

// Crossing of the line through a1 and b1 with the line through a2 and b2 on the plan, with
// the codes of intersect_segments: 0 on both segments, plus 2 off the first, plus 1 off the
// second; 4 when the lines are parallel (out left alone). Only x and y of out are written.
int intersect_lines(const model_point& a1, const model_point& b1, const model_point& a2,
                    const model_point& b2, model_point& out);

// Crossing of segment a1-b1 with segment a2-b2, each lengthened by 0.05 mm at both ends so
// that members meeting end to end, or falling short by less than that, count as meeting.
// 0 with the crossing in out; otherwise the non-zero code of intersect_lines and out left
// alone. A segment too short to have a direction gives 4. The order in which a segment's
// ends are given does not change the answer.
int intersect_ordered_segments(const model_point& a1, const model_point& b1,
                               const model_point& a2, const model_point& b2, model_point& out);

// The four corners of the band of the given width (mm) centred on the axis. Order flag 0
// (members along X): right start, right end, left end, left start; any other flag (members
// along Y): left start, right start, right end, left end. Left is the side at +90 degrees
// from the axis direction. z of the corners is not written. Returns corners.
model_point* frame_band_corners(int order_flag, double width, const model_segment& axis,
                                model_point* corners);

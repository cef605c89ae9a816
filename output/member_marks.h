// Points of the marks drawn on members: bracket marks, label anchors, end bars and lines
// beside a member, all derived from the member's segment in model millimetres. Only x and y
// of a point are read and written. A segment shorter than 0.00001 mm has no direction: the
// mark operations then put its start point into every output and leave it unchanged.
#pragma once

#include "geometry/geometry_types.h"

// Direction of start -> end in degrees, [0, 360); exact along the axes and the diagonals;
// -1 for a null segment.
double segment_angle_deg(const model_segment& segment);

// out = the segment with both ends moved toward each other by d; a segment too short to
// have a direction is copied unchanged. Returns 1.
int trim_segment(const model_segment& segment, double d, model_segment& out);

// The segment shortened by |d| at both ends and moved d to its left (a negative d to its
// right); a shortened segment shorter than 0.00001 is returned shortened and unmoved.
// Returns 0.
int offset_trimmed_segment(const model_segment& segment, double d, model_segment& out);

// Corners of the bracket mark d beside the member. The segment is trimmed by 50 (by 48 when
// 50 leaves nothing) and replaced by the trimmed copy; out[0] lies on the line through its
// start at 45 degrees to it, out[1] on the line through its end at -45 degrees.
void segment_mark_points(model_segment& segment, double d, model_point out[2]);

// Anchor of a member label: the point one third along the segment trimmed by 50 (by 48 when
// 50 leaves nothing) and moved d to its left. The segment is replaced by the trimmed copy.
void segment_third_point(model_segment& segment, double d, model_point& out);

// Bar across the member at the start (at_end 0) or end (at_end 1) of the segment trimmed by
// d, reaching d to either side: out = (end point + d to the left, end point + d to the
// right). The segment is replaced by the trimmed copy; when that has no length, it is the
// bar.
void segment_end_bar(model_segment& segment, double d, model_segment& out, int at_end);

// The vertical face between a wall or beam line of a storey and the roof planes above it that
// carry their load down to that storey: the roof profile right above the line, the face area
// up to the roof (a gable or the wall up to the eaves), its split between the member's ends,
// the clear height to the roof, and per storey the face areas of the outer walls with nothing
// above them. Members are named by the grid numbers (from 1) of their ends; lengths in mm.
#pragma once

#include "geometry/geometry_types.h"

// Most points of a roof profile.
constexpr int roof_profile_capacity = 1001;

// The roof profile of roof block `block` above the plan line from line.start to line.end,
// ordered from the end towards the start: the highest roof point above each of 1001 samples,
// the points lying on one straight run dropped. The number of points, 0 when fewer than two
// were found or the line is too short. Marks every plane of the block with not_above_mark.
int roof_profile_above_line(int block, const model_segment& line,
                            model_point (&points)[roof_profile_capacity]);

// Area (mm2) of the face between the member and the roof. 0, or -1 with area 0 when no roof
// lies above the member.
int member_face_area_below_roof(int storey, int x0, int y0, int x1, int y1, double& area);

// The face area as above and the shares of it carried by the member's start and end (m2).
// 0, or -1 with area and shares 0 when no roof lies above the member.
int member_face_roof_load(int storey, int x0, int y0, int x1, int y1, double& area,
                          double (&shares)[2]);

// The largest height (m) of the roof above the member's start level. 0, or -1 with height 0
// when no roof lies above the member.
int member_clear_height_below_roof(int storey, int x0, int y0, int x1, int y1, double& height);

// Sum (mm2) of the face areas up to the roof of the storey's outer walls of the weight kind
// (0 by storey, 1-5 a load kind of their own) that have no wall above them. Returns 0.
int sum_top_member_face_areas(int storey, int weight_kind, double& sum);

// 1 when c lies in the same direction from a as b does, 0 when not; -1 when a and b
// coincide, -2 when a and c coincide.
int collinear_3d(const model_point& a, const model_point& b, const model_point& c);

// Whether two straight members (roof lines, roof beams, beams, walls) lie on one another,
// with a working tolerance of 2 mm for positions, 5 degrees for directions and 5 mm for
// lengths. Callers take 1, 2 and 5 as members lying on one another.
#pragma once

#include "geometry/geometry_types.h"

// Codes of the classification of a first segment A against a second segment B:
//  -1 A has all three extents below 2;  -2 the same for B;
//   0 not parallel (or degenerate in different coordinate planes);
//   4 parallel, lines more than 2 apart;
//   3 on one line, but neither lies within the other and they are not the same;
//   1 B lies within A (A at least 5 longer);  2 A lies within B;
//   5 the same segment (lengths within 5, matching ends within 2).
int classify_segment_pair_3d(const model_segment& first, const model_segment& second);
// The same on the plan: both segments taken at height 0 (the caller's keep their z).
int classify_segment_pair(const model_segment& first, const model_segment& second);

// -1.0 when the ends (u_s, v_s) and (u_e, v_e) differ by less than 2 in both coordinates,
// else 0.0.
double ends_within_2(double u_s, double v_s, double u_e, double v_e);
// Snaps an angle within 3 degrees (strictly) of 0, 90, 180 or 270 onto it; angles between
// 357 and 360 are left as they are.
double snap_angle_deg(double angle);
// Tangent of an angle in degrees, its cosine kept at least 0.0001 in size.
double tan_deg_clamped(double angle);
// Whether both ends of s2 lie within the extent of s1 widened by 2 along the direction
// theta of s1: 1 yes, 0 no, -1 when theta is -1 (s1 has no direction here).
// Each segment is u_s, v_s, u_e, v_e.
int segment_within_extent(double theta, const double s1[4], const double s2[4]);

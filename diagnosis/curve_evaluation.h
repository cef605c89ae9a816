// Evaluation of one load-deformation curve: maximum load, the yield point by the three-line
// construction, stiffness, ultimate displacement on the falling branch, ultimate strength of
// the energy-equivalent elasto-plastic line, ductility and structural factor.
#pragma once

#include "diagnosis/curve_tables.h"
#include "geometry/geometry_types.h"

// Crossings of the probe segment with the polyline of n points (each piece lengthened by
// 0.005 at both ends), in polyline order; a crossing closer than 0.01 to the one kept before
// (a shared vertex) counts once. Returns their number; out holds room for n.
int intersect_with_curve(const plane_point (&probe)[2], int n, const plane_point* points,
                         plane_point* out);
// As intersect_with_curve; without a crossing, the crossing with the last piece's line
// beyond the curve's end counts. Returns 0 or more crossings.
int intersect_with_curve_extended(const plane_point (&probe)[2], int n, const plane_point* points,
                                  plane_point* out);

// Evaluates the curve of loads (kN) at the standard angles of a storey h metres high into
// the result, which the caller has cleared (and given a wall line's fields).
void evaluate_curve(const float (&loads)[curve_points], float h, curve_result_record& result);

// True when the evaluation found the curve a stiffness and an ultimate strength: it has a
// yield and an elasto-plastic construction to show and a holding strength to judge.
bool curve_has_strength(const curve_result_record& result);
// True when lines 1 and 3 of the yield construction cross; where they do not, the yield
// point is where the curve leaves its initial straight line.
bool lines_1_and_3_cross(const curve_result_record& result);

// Turning point lists about the coordinate axes, which brings roof faces, load polygons and
// member axes into a member's own frame.
#pragma once

#include "geometry/geometry_types.h"

constexpr int rotation_axis_x = 1;
constexpr int rotation_axis_y = 2;
constexpr int rotation_axis_z = 3;
// An angle (degrees) at or below this needs no turn.
constexpr double angle_tolerance = 0.0001;

// Turns the n points in place by angle degrees about the X, Y or Z axis through the origin
// (right-handed); any other axis leaves them alone. Returns 0.
int rotate_points(int n, model_point* points, double angle, int axis);

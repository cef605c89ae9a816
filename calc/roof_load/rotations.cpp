// Rotations of point lists about the coordinate axes.
#include "calc/roof_load/rotations.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Turns (a, b) by the angle whose cosine and sine are given, from a towards b.
void turn(double& a, double& b, double cosine, double sine) {
    const double turned_a = a * cosine - b * sine;
    b = b * cosine + a * sine;
    a = turned_a;
}

}  // namespace

int rotate_points(int n, model_point* points, double angle, int axis) {
    const double t = deg_to_rad(angle);
    const double cosine = std::cos(t);
    const double sine = std::sin(t);
    for (int i = 0; i < n; ++i) {
        model_point& p = points[i];
        switch (axis) {
            case rotation_axis_x:
                turn(p.y, p.z, cosine, sine);
                break;
            case rotation_axis_y:
                turn(p.z, p.x, cosine, sine);
                break;
            case rotation_axis_z:
                turn(p.x, p.y, cosine, sine);
                break;
            default:
                return 0;
        }
    }
    return 0;
}

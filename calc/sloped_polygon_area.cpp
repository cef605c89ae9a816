#include "calc/sloped_polygon_area.h"

#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"

#include <cmath>
#include <vector>

namespace {

constexpr double plan_reach = 20.0;   // mm: a vertex this far from the first sets the X axis
constexpr double level_band = 3.0;    // mm: heights this close count as level
constexpr double plane_band = 6.0;    // mm: a flattened vertex further off is not plane

constexpr int xy_plane = 1;
constexpr int xz_plane = 2;
constexpr int yz_plane = 3;

// Turns every vertex after the first about the first by -angle inside the plane; the angle
// is taken in single precision, as the measure has always done.
void turn_about_first(std::vector<model_point>& points, double angle, int plane) {
    const model_point& first = points[0];
    const plane_point centre = plane == xy_plane   ? plane_point{first.x, first.y}
                               : plane == xz_plane ? plane_point{first.x, first.z}
                                                   : plane_point{first.y, first.z};
    const double turn = -static_cast<double>(static_cast<float>(angle));
    for (std::size_t i = 1; i < points.size(); ++i)
        rotate_point_deg(points[i], centre, points[i], turn, plane);
}

// The first vertex after the first that lies further than plan_reach from it in plan; 0
// when all lie closer.
std::size_t first_distant_vertex(const std::vector<model_point>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        double distance = 0.0;
        distance_between({points[0].x, points[0].y}, {points[i].x, points[i].y}, distance);
        if (distance > plan_reach) return i;
    }
    return 0;
}

}  // namespace

int sloped_polygon_area(int n, const model_point* vertices, double& true_area,
                        double& plan_area) {
    true_area = 0.0;
    plan_area = 0.0;
    if (n < 1) return 0;
    plan_area = polygon_area_points(n, vertices);
    std::vector<model_point> points(vertices, vertices + n);
    const model_point& first = points[0];

    // Lay the edge towards the first distant vertex along +X, then tilt it level.
    const std::size_t k = first_distant_vertex(points);
    if (k != 0) {
        turn_about_first(points, direction_angle_deg(first.x, first.y, points[k].x, points[k].y),
                         xy_plane);
        if (std::fabs(points[k].z - first.z) > level_band)
            turn_about_first(points,
                             direction_angle_deg(first.x, first.z, points[k].x, points[k].z),
                             xz_plane);
    }
    // Tilt the polygon about that edge until it lies level.
    for (const model_point& vertex : points) {
        if (std::fabs(vertex.z - first.z) <= level_band) continue;
        turn_about_first(points, direction_angle_deg(first.y, first.z, vertex.y, vertex.z),
                         yz_plane);
        break;
    }
    true_area = polygon_area_points(n, points.data());
    for (std::size_t i = 1; i < points.size(); ++i)
        if (std::fabs(first.z - points[i].z) > plane_band) return 1;
    return 0;
}

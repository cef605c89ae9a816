// Point location against a polygon with an edge band, and polygon areas.
#include "geometry/polygon_geometry.h"

#include <cmath>

#include "geometry/plane_geometry.h"

namespace {

// Extra length of the test rays beyond the polygon's x range.
constexpr double ray_overshoot = 10.0;

bool same_point(const plane_point& a, const plane_point& b) { return a.x == b.x && a.y == b.y; }

int next_vertex(int i, int n) { return (i + 1) % n; }

// 3 when point lies on a vertex or within the band beyond an edge's end, 2 when within the
// band beside an edge, 0 when neither; the first edge that matches decides.
int vertex_or_edge(int n, const plane_point* polygon, const plane_point& point, double band) {
    for (int i = 0; i < n; ++i) {
        if (same_point(polygon[i], point)) return 3;
    }
    for (int i = 0; i < n; ++i) {
        double distance = 0.0;
        const int where =
            project_point_on_segment(polygon[i], polygon[next_vertex(i, n)], point, distance);
        if (distance < band) return where == 0 ? 2 : 3;
    }
    return 0;
}

// Crossings of the ray from point to ray_end with the boundary. Where the ray passes through
// the end vertex of an edge, the boundary is followed along the ray's line (the line from
// line_left to line_right) to the next vertex off it, and one more crossing is counted when
// the boundary goes on to the other side of the line: such a vertex counts three times in
// all, a vertex where the boundary only touches the line twice.
int ray_crossings(int n, const plane_point* polygon, const plane_point& point,
                  const plane_point& ray_end, const plane_point& line_left,
                  const plane_point& line_right) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int j = next_vertex(i, n);
        plane_point crossing;
        if (intersect_segments(point, ray_end, polygon[i], polygon[j], crossing) != 0) continue;
        ++count;
        if (!same_point(crossing, polygon[j])) continue;
        int k = next_vertex(j, n);
        plane_point unused;
        while (k != i &&
               intersect_segments(line_left, line_right, polygon[j], polygon[k], unused) == 4) {
            k = next_vertex(k, n);
        }
        if (intersect_segments(line_left, line_right, polygon[i], polygon[k], unused) == 0) {
            ++count;
        }
    }
    return count;
}

template <class XAt, class YAt>
double shoelace_area(int n, XAt x, YAt y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int before = (i + n - 1) % n;
        const int after = next_vertex(i, n);
        sum += y(i) * (x(before) - x(after));
    }
    return std::fabs(sum) * 0.5;
}

}  // namespace

int point_in_polygon(int n, const plane_point* polygon, const plane_point& point, double band) {
    if (n < 1) return 0;
    const int near_boundary = vertex_or_edge(n, polygon, point, band);
    if (near_boundary != 0) return near_boundary;

    double x_min = polygon[0].x;
    double x_max = polygon[0].x;
    for (int i = 1; i < n; ++i) {
        if (polygon[i].x < x_min) x_min = polygon[i].x;
        if (polygon[i].x > x_max) x_max = polygon[i].x;
    }
    const plane_point right{x_max + ray_overshoot, point.y};
    const plane_point left{x_min - ray_overshoot, point.y};
    if (ray_crossings(n, polygon, point, right, left, right) % 2 == 0) return 0;
    return ray_crossings(n, polygon, point, left, left, right) % 2 == 0 ? 0 : 1;
}

double polygon_area_xy(int n, const double* x, const double* y) {
    return shoelace_area(
        n, [x](int i) { return x[i]; }, [y](int i) { return y[i]; });
}

double polygon_area_pairs(int n, const plane_point* points) {
    return shoelace_area(
        n, [points](int i) { return points[i].x; }, [points](int i) { return points[i].y; });
}

double polygon_area_points(int n, const model_point* points) {
    return shoelace_area(
        n, [points](int i) { return points[i].x; }, [points](int i) { return points[i].y; });
}

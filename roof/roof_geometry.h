// Geometry of the roof editor: points against roof-plane and load-polygon outlines, the
// relation of two outlines, crossings, plan and true areas, and the height a plan point
// takes on the roof. The plane and solid geometry underneath is the building's shared one;
// the roof's names below only fix the roof's tolerances. Lengths are millimetres.
#pragma once

#include "calc/sloped_polygon_area.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"
#include "geometry/segment_pair.h"
#include "geometry/solid_geometry.h"
#include "model/roof_model.h"

namespace roof {

using ::direction_angle_deg;
using ::distance_between;
using ::intersect_segments;
using ::point_at_distance;
using ::point_line_distance;
using ::project_point_on_segment;
using ::rotate_point_deg;

// Location codes of a plan point against an outline.
constexpr int located_outside = 0;
constexpr int located_inside = 1;
constexpr int located_on_edge = 2;
constexpr int located_at_vertex = 3;

constexpr double outline_edge_band = 5.0;   // mm
constexpr double outline_fine_band = 0.01;  // mm
constexpr int outline_capacity = load_polygon_vertex_capacity;

// An outline copied out of an item image, its vertex count within the item's capacity.
struct roof_outline {
    int count = 0;
    model_point points[outline_capacity];
};
struct plan_outline {
    int count = 0;
    plane_point points[outline_capacity];
};
void copy_outline(const roof_plane& plane, roof_outline& out);
void copy_outline(const load_polygon& polygon, roof_outline& out);
// The plan of the first n points (at most outline_capacity).
void copy_plan_outline(int n, const model_point* points, plan_outline& out);

// Over the outlines offered in turn, the one containing the plan point (edges and vertices
// included) whose vertex lies nearest to it; a strictly nearer vertex replaces the answer, so
// ties keep the outline offered first. Item -1 while none contains the point.
class nearest_containing_outline {
public:
    explicit nearest_containing_outline(const plane_point& point) : point_(point) {}
    void offer(int item, const roof_outline& outline);
    int item() const { return item_; }
    int vertex() const { return vertex_; }

private:
    plane_point point_;
    int item_ = -1;
    int vertex_ = -1;
    double nearest_ = 0.0;
};

inline int relate_segments(const model_segment& first, const model_segment& second) {
    return classify_segment_pair_3d(first, second);
}
// The line through p1 and p2 against the plane of the outline's first three vertices.
inline int intersect_line_plane(const model_point* outline, const model_point& p1,
                                const model_point& p2, model_point& hit) {
    return polygon_plane_hit(outline, p1, p2, 3, hit, roof_parallel_bound);
}
// The plane is taken from the first three vertices; collinear ones give -10.
inline int segment_hits_roof_plane(const model_point* outline, const model_point& p1,
                                   const model_point& p2, int n, model_point& hit) {
    return segment_polygon_hit(outline, p1, p2, n, hit, roof_parallel_bound);
}
// Foot on the plane of three points; three points without a normal count as level.
inline int project_point_on_plane(const model_point triangle[3], const model_point& point,
                                  model_point& foot) {
    static const model_point level_normal{0.0, 0.0, 1.0};
    return foot_on_triangle_plane(triangle, point, foot, roof_parallel_bound, &level_normal);
}
inline int locate_point_in_outline(int n, const plane_point* outline, const plane_point& point) {
    return point_in_polygon(n, outline, point, outline_edge_band);
}
inline int locate_point_in_outline_fine(int n, const plane_point* outline,
                                        const plane_point& point) {
    return point_in_polygon(n, outline, point, outline_fine_band);
}
inline double outline_area_points(int n, const model_point* points) {
    return polygon_area_points(n, points);
}
inline double outline_area_pairs(const plane_point* points, int n) {
    return polygon_area_pairs(n, points);
}
inline double outline_area_xy(int n, const double* x, const double* y) {
    return polygon_area_xy(n, x, y);
}
// True and plan area; 1 when the outline is not flat within 6 mm, else 0.
inline int polygon_areas(int n, const model_point* points, double& true_area, double& plan_area) {
    return sloped_polygon_area(n, points, true_area, plan_area);
}

// Relation of outline A to outline B in plan: 4 A lies on B's outline, 2 A inside B,
// 3 B inside A, 1 they overlap, 0 apart (sharing edges or touching included).
int polygon_relation(int n_a, const model_point* a, int n_b, const model_point* b);
// 1 when the two segments cross in plan at a point at least 1 mm from all four ends.
int segments_cross(const model_segment& first, const model_segment& second);
// 3-D and plan length of the segment a-b; returns 0.
int segment_lengths(const model_point& a, const model_point& b, double& length,
                    double& plan_length);
// Gives the point the height of the first roof plane of the storey its vertical meets
// (plane `first_plane` first when given, then the others in table order); returns that
// location code, or 0 with z kept when none is met.
int drop_point_onto_roof(int storey, model_point& point, int first_plane = -1);
// Clears the marks of every item of every storey, redraws the cleared items of the current
// storey in their normal style; when a change of mode or kind abandoned input points, the
// storey is drawn anew without them. Returns 0.
int clear_all_selections();

}  // namespace roof

#include "roof/input_actions.h"

#include "roof/load_polygons.h"
#include "roof/registered_points.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_members.h"
#include "roof/roof_plane_creation.h"

#include <algorithm>

namespace roof {

namespace {

constexpr int oriented_kind_limit = 600;
constexpr double distinct_point_distance = 1.0;  // mm
constexpr double left_test_offset = 8.0;         // mm to the left of the first edge

// The first point after point 0 lying at least 1 mm from it; -1 when none.
int first_distinct_point(int n, const model_point* points) {
    for (int i = 1; i < n; ++i)
        if (point_distance_xy({points[0].x, points[0].y}, {points[i].x, points[i].y}) >=
            distinct_point_distance)
            return i;
    return -1;
}

// Whether the point 8 mm left of the middle of the edge from point 0 to point i lies in the
// outline.
bool interior_left_of_edge(int n, const model_point* points, int i) {
    const plane_point origin{points[0].x, points[0].y};
    const double angle = direction_angle_deg(points[0].x, points[0].y, points[i].x, points[i].y);
    model_point along;
    rotate_point_deg(points[i], origin, along, -angle, 1);
    model_point test{(points[0].x + along.x) / 2.0, points[0].y + left_test_offset, 0.0};
    rotate_point_deg(test, origin, test, angle, 1);
    plan_outline plan;
    copy_plan_outline(n, points, plan);
    return locate_point_in_outline(plan.count, plan.points, {test.x, test.y}) != located_outside;
}

}  // namespace

void orient_input_points() {
    const int n = std::clamp(editor.input_point_count, 0, input_point_capacity);
    if (n == 0) return;
    const int i = first_distinct_point(n, editor.input_points);
    if (i > 0 && interior_left_of_edge(n, editor.input_points, i)) return;
    std::reverse(editor.input_points, editor.input_points + n);
}

int apply_input_action(int kind, int, int, int, int) {
    if (kind < oriented_kind_limit) orient_input_points();
    switch (kind) {
    case 1:
    case 100: create_roof_planes(); break;
    case 400: add_support_line(); break;
    case 600: add_roof_beam(); break;
    case 800: add_roof_strut(); break;
    case 1001:
    case 1100: add_load_polygon(); break;
    case 2600: return register_mid_points();
    case 2800: return register_intersection_points();
    default: break;
    }
    return 0;
}

}  // namespace roof

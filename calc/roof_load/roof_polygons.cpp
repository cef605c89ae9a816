// Load polygons as the roof-load routines take them.
#include "calc/roof_load/roof_polygons.h"

#include "calc/roof_load/rotations.h"
#include "calc/sloped_polygon_area.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/member_records.h"

#include <algorithm>

namespace {

constexpr int polygon_deleted = 1;
constexpr int polygon_in_use = 0;
constexpr int roof_load_kind = 1;  // loaded on its horizontal projection
// Angles up to this are taken as none, degrees.

bool state_passes(int state, polygon_state_rule rule) {
    switch (rule) {
        case polygon_state_rule::not_deleted:
            return state != polygon_deleted;
        case polygon_state_rule::in_use:
            return state == polygon_in_use;
        default:
            return true;
    }
}

}  // namespace

int roof_item_count(int32_t stored_count) {
    // Loops and index checks built on this stay inside the item table: a stored -3 gives 0, and
    // 700 gives 500.
    return std::clamp(stored_count, 0, roof_item_capacity);
}

bool roof_model_has_load_polygons(int levels) {
    // Block 0 is skipped, and the second condition keeps the index inside the roof model's table
    // when levels is larger than it.
    for (int level = 1; level <= levels && level < roof_storey_count; ++level)
        if (vkcom.roof_model[level].load_polygon_count > 0) return true;
    return false;
}

const load_polygon* loading_polygon(const roof_storey& slot, int number, polygon_state_rule rule) {
    // The range check has to come before the indexing, because numbers are 1-based: 1 reads entry
    // 0, while 0 or a number past the count gives null, which carried_polygons skips.
    if (number < 1 || number > roof_item_count(slot.load_polygon_count)) return nullptr;
    const load_polygon& polygon = slot.load_polygons[number - 1];
    if (!state_passes(polygon_state(polygon), rule) || polygon_vertex_count(polygon) < 1 ||
        !is_roof_load_kind(polygon_load_kind(polygon)))
        return nullptr;
    // Polygons store their zone from 0 while current_zone counts from 1, so a stored 2 counts in
    // zone 3.
    if (current_zone != 0 && polygon_zone(polygon) + 1 != current_zone) return nullptr;
    return &polygon;
}

bool plane_in_current_zone(const roof_plane& plane) {
    return current_zone == 0 || plane_zone(plane) + 1 == current_zone;
}

std::vector<model_point> polygon_outline(const load_polygon& polygon) {
    std::vector<model_point> points;
    for (int k = 0; k < polygon_vertex_count(polygon); ++k)
        points.push_back(polygon_vertex(polygon, k));
    return points;
}

double loaded_polygon_area(const load_polygon& polygon) {
    const std::vector<model_point> outline = polygon_outline(polygon);
    double true_area = 0.0;
    double plan_area = 0.0;
    sloped_polygon_area(static_cast<int>(outline.size()), outline.data(), true_area, plan_area);
    // A face pitched at 45 degrees over 1000 x 1000 mm of plan counts 1,000,000 mm2 as a roof load
    // but about 1,414,000 mm2 for the other kinds.
    return polygon_load_kind(polygon) == roof_load_kind ? plan_area : true_area;
}

line_frame frame_along(const model_point& start, const model_point& end) {
    const double heading = direction_angle_deg(0.0, 0.0, end.x - start.x, end.y - start.y);
    // The turn completes the heading to a full circle: a line along +Y has heading 90 and turn
    // 270, which takes (0, 500) to (500, 0).
    return {start, heading > angle_tolerance ? 360.0 - heading : 0.0};
}

model_point into_frame(const line_frame& frame, const model_point& point) {
    // The shift must come before the turn, since rotate_points turns about the coordinate origin
    // and not about the line's start.
    model_point moved{point.x - frame.origin.x, point.y - frame.origin.y, point.z - frame.origin.z};
    if (frame.turn != 0.0) rotate_points(1, &moved, frame.turn, rotation_axis_z);
    return moved;
}

std::vector<model_point> polygon_in_frame(const load_polygon& polygon, const line_frame& frame) {
    const bool flat = polygon_load_kind(polygon) == roof_load_kind;
    std::vector<model_point> points;
    for (const model_point& vertex : polygon_outline(polygon)) {
        points.push_back(into_frame(frame, vertex));
        // Zeroing has to follow into_frame, where z is already relative to the origin; done
        // earlier, it would leave the points at minus the origin's height.
        if (flat) points.back().z = 0.0;
    }
    return points;
}

// Concentrated roof loads on their supporting members.
#include "calc/roof_load/point_loads.h"

#include "calc/roof_load/member_booking.h"
#include "calc/roof_load/rotations.h"
#include "geometry/plane_geometry.h"

namespace {

// Turns a concentrated roof load into end reactions of the member it rests on. Load points and
// member axis are moved and turned together until the member runs along +X from the origin, then
// go in metres to apply_member_point_load. That step measures positions from the first load point,
// sums the end shears of the loads within the span and books both sums at once.
constexpr double metres_per_mm = 0.001;

// Each difference is taken in double, so coordinates far apart cannot overflow int32_t.
model_point relative(const framing_point& point, const framing_point& origin) {
    return {static_cast<double>(point.x) - origin.x, static_cast<double>(point.y) - origin.y,
            static_cast<double>(point.z) - origin.z};
}

plane_point plan_metres(const model_point& point) {
    return {point.x * metres_per_mm, point.y * metres_per_mm};
}

}  // namespace

int place_roof_point_load(const roof_point_load_item& item, int member_tag, const node_triple& node,
                          const roof_point_load_record& record, bool at_end) {
    if (item.load_points.empty()) return -1;
    const framing_point& origin = item.axis[0];
    // With a single load point, that point serves as both start and end of the stretch.
    model_point loads[2] = {
        relative(item.load_points[0], origin),
        relative(item.load_points[item.load_points.size() > 1 ? 1 : 0], origin)};
    model_point axis[2] = {{0.0, 0.0, 0.0}, relative(item.axis[1], origin)};
    const double alpha = direction_angle_deg(0.0, 0.0, axis[1].x, axis[1].y);
    if (alpha > angle_tolerance) {
        rotate_points(2, loads, 360.0 - alpha, rotation_axis_z);
        rotate_points(2, axis, 360.0 - alpha, rotation_axis_z);
    }
    // The plan turn has brought the axis to y = 0, so this x-z angle is the true slope and x
    // becomes the inclined length.
    const double beta = direction_angle_deg(axis[0].x, axis[0].z, axis[1].x, axis[1].z);
    if (beta > angle_tolerance) {
        rotate_points(2, loads, beta, rotation_axis_y);
        rotate_points(2, axis, beta, rotation_axis_y);
    }
    member_point_load_geometry block{};
    block.load_points[0] = plan_metres(loads[0]);
    block.load_points[1] = plan_metres(loads[1]);
    block.axis[0] = plan_metres(axis[0]);
    block.axis[1] = plan_metres(axis[1]);
    block.load_kind = item.load_kind;
    return apply_member_point_load(block, record, member_tag, node.storey, at_end);
}

int apply_member_point_load(const member_point_load_geometry& block,
                            const roof_point_load_record& record, int member_tag, int storey,
                            bool at_end) {
    const double x0 = block.load_points[0].x;
    // The axis is shifted to the loads' zero point: with the first load point at 2 m on a 6 m
    // member, a0 = -2 and a1 = 4, and a load at position 1 stands 1 - (-2) = 3 m from the member's
    // start.
    const double a0 = block.axis[0].x - x0;
    const double a1 = block.axis[1].x - x0;
    const double l = a1 - a0;
    load_diagram diagram;
    concentrated_loads loads;
    expand_member_load(record, diagram, loads);
    if (block.skip != 0) return 0;
    // Only the end shears are booked.
    double qa = 0.0;
    double qb = 0.0;
    for (int i = 0; i < loads.count; ++i) {
        const double p = loads.position[i];
        // A member without positive length has an empty interval, so none of its loads reaches the
        // division into end forces.
        if (p < a0 || p >= a1) continue;
        const ou_dt unit = point_load_end_forces(point_load(1.0, l, p - a0));
        qa += unit.qa * loads.magnitude_0[i];
        qb += unit.qb * loads.magnitude_0[i];
    }
    return book_member_reactions(member_tag, storey, block.load_kind, qa, qb, !at_end);
}

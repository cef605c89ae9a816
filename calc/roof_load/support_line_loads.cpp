// The load polygons of a support line spread over the members under it.
#include "calc/roof_load/support_line_loads.h"

#include "calc/roof_load/member_line_loads.h"
#include "calc/roof_load/panel_transfer.h"
#include "calc/roof_load/roof_beam_loads.h"
#include "calc/roof_load/roof_polygons.h"

#include <algorithm>
#include <cmath>

int support_line_leaks;

namespace {

// A polygon whose portions add up to its own area within this has been handed out whole, mm2.
constexpr double leak_tolerance = 1000.0;

plane_point midpoint(const plane_point& a, const plane_point& b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// The stretch of the support line that member q takes: from half-way to the member before
// to half-way to the member after.
struct stretch {
    plane_point start;
    plane_point end;
};

stretch stretch_of(const std::vector<model_segment>& members, int q) {
    stretch s{plan_point(members[q].start), plan_point(members[q].end)};
    if (q > 0) s.start = midpoint(s.start, plan_point(members[q - 1].end));
    if (q + 1 < static_cast<int>(members.size()))
        s.end = midpoint(s.end, plan_point(members[q + 1].start));
    return s;
}

// -2 when the polygon crosses the stretch's line fewer than twice, -1 when no crossing lies
// before its end or none beyond its start, else 0.
int stretch_overlap(const std::vector<model_segment>& members, int q,
                    const std::vector<plane_point>& polygon) {
    const stretch s = stretch_of(members, q);
    const std::vector<polygon_crossing> crossings = polygon_line_crossings(s.start, s.end, polygon);
    if (crossings.size() < 2) return -2;
    bool before_end = false;
    bool beyond_start = false;
    for (const polygon_crossing& crossing : crossings) {
        before_end = before_end || crossing.point.x < s.end.x;
        beyond_start = beyond_start || crossing.point.x > s.start.x;
    }
    return before_end && beyond_start ? 0 : -1;
}

// A load polygon of the support line in the line's frame.
struct carried_polygon {
    std::vector<model_point> solid;
    std::vector<plane_point> outline;
    int load_kind;
    double own_area;    // mm2
    double handed_out;  // mm2
};

// The support line's frame, running the way the members run: from the end when the first
// member points back along the line as drawn.
line_frame support_frame(const support_line& line, const model_segment& first_member) {
    const line_frame drawn = frame_along(support_start(line), support_end(line));
    if (into_frame(drawn, first_member.start).x > into_frame(drawn, first_member.end).x)
        return frame_along(support_end(line), support_start(line));
    return drawn;
}

std::vector<carried_polygon> carried_polygons(const roof_storey& slot, const support_line& line,
                                              const line_frame& frame) {
    std::vector<carried_polygon> polygons;
    for (int entry = 0; entry < allocated_polygon_slots; ++entry) {
        const load_polygon* polygon = loading_polygon(slot, support_allocated_polygon(line, entry),
                                                      polygon_state_rule::in_use);
        if (polygon == nullptr) continue;
        carried_polygon carried;
        carried.solid = polygon_in_frame(*polygon, frame);
        for (const model_point& p : carried.solid) carried.outline.push_back(plan_point(p));
        carried.load_kind = polygon_load_kind(*polygon);
        carried.own_area = loaded_polygon_area(*polygon);
        carried.handed_out = 0.0;
        polygons.push_back(carried);
    }
    return polygons;
}

// The members taken into the frame, in the order of their start x (the first on ties).
struct framed_member {
    model_segment segment;
    const support_line_member* member;
};

std::vector<framed_member> ordered_members(const std::vector<support_line_member>& members,
                                           const line_frame& frame) {
    std::vector<framed_member> ordered;
    for (const support_line_member& member : members)
        ordered.push_back(
            {{into_frame(frame, member.segment.start), into_frame(frame, member.segment.end)},
             &member});
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const framed_member& a, const framed_member& b) {
                         return a.segment.start.x < b.segment.start.x;
                     });
    return ordered;
}

}  // namespace

int polygon_neighbour_overlap(const std::vector<model_segment>& members, int q,
                              const std::vector<plane_point>& polygon) {
    const int own = stretch_overlap(members, q, polygon);
    if (own < 0) return own;
    int result = 3;
    for (int k = 0; k < q; ++k)
        if (stretch_overlap(members, k, polygon) == 0) {
            result -= 1;
            break;
        }
    for (int k = q + 1; k < static_cast<int>(members.size()); ++k)
        if (stretch_overlap(members, k, polygon) == 0) {
            result -= 2;
            break;
        }
    return result;
}

int distribute_support_line_loads(int storey, int number,
                                  const std::vector<support_line_member>& members) {
    const roof_storey* slot = active_roof_storey(storey);
    if (slot == nullptr || number < 1 || number > roof_item_count(slot->support_count) ||
        members.empty())
        return 0;
    const support_line& line = slot->support_lines[number - 1];
    const line_frame frame = support_frame(line, members.front().segment);
    std::vector<carried_polygon> polygons = carried_polygons(*slot, line, frame);
    const std::vector<framed_member> ordered = ordered_members(members, frame);
    std::vector<model_segment> segments;
    for (const framed_member& framed : ordered) segments.push_back(framed.segment);

    for (int q = 0; q < static_cast<int>(ordered.size()); ++q) {
        const stretch s = stretch_of(segments, q);
        const support_line_member& member = *ordered[q].member;
        for (carried_polygon& polygon : polygons) {
            const int flags = polygon_neighbour_overlap(segments, q, polygon.outline);
            if (flags < 0) continue;
            end_force_totals scratch{};
            handed_out_area = polygon.handed_out;
            transfer_polygon_portions(
                s.start, s.end, polygon.solid, 2, flags,
                {member.mode, segments[q], polygon.load_kind, storey, &scratch, member.member_tag});
            polygon.handed_out = handed_out_area;
        }
    }
    for (const carried_polygon& polygon : polygons)
        if (std::fabs(polygon.own_area - polygon.handed_out) > leak_tolerance) ++support_line_leaks;
    return 0;
}

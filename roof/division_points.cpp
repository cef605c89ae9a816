// Division points of a segment on a storey.
#include "roof/division_points.h"

#include "roof/building_overlay.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>

namespace roof {

// Result of the latest build_division_segments call. Each call replaces the contents, so use or
// copy them before the next one.
std::vector<model_segment> division_segment_list;

namespace {

constexpr double end_margin = 1.0;         // mm from P and Q
constexpr double merge_distance = 1.0;     // mm between kept points
constexpr double strut_reach = 3.0;        // mm beside the segment
constexpr double member_extension = 0.04;  // mm added at both ends of a transfer member
constexpr double shortest_sloped = 0.5;    // mm of plan length for interpolated heights

// The points collected for one segment, at most division_point_capacity of them.
class division_collector {
public:
    explicit division_collector(const model_segment& segment)
        : p_(plan_of(segment.start)), q_(plan_of(segment.end)) {}

    // Keeps a point more than 1 mm from both ends, while there is room.
    void keep(const plane_point& point) {
        // The ends are added by find_division_points itself, so a point on or near them would only
        // create a tiny piece. A point exactly 1 mm away is dropped too.
        if (point_distance_xy(point, p_) <= end_margin) return;
        if (point_distance_xy(point, q_) <= end_margin) return;
        // Points beyond the capacity are left out without notice. The limit applies before
        // sorting, so the order of collection decides which ones stay, not their place on the
        // segment.
        if (points_.size() < size_t(division_point_capacity)) points_.push_back(point);
    }
    void keep_all(const std::vector<model_point>& points) {
        for (const model_point& point : points) keep(plan_of(point));
    }
    // The crossing of the segment with a-b, when it lies on both.
    void cross(const plane_point& a, const plane_point& b) {
        plane_point crossing;
        if (intersect_segments(a, b, p_, q_, crossing) == 0) keep(crossing);
    }
    void cross(const model_point& a, const model_point& b) { cross(plan_of(a), plan_of(b)); }
    // A member lengthened by 0.04 mm at both ends.
    void cross_extended(const model_point& a, const model_point& b) {
        plane_point from;
        plane_point to;
        // A negative distance steps from the first point away from the second, here 0.04 mm beyond
        // a. A member that only just touches the segment with its end is then still found despite
        // rounding. If either end cannot be computed the member is skipped.
        if (point_at_distance(plan_of(a), plan_of(b), -member_extension, from) != 0) return;
        if (point_at_distance(plan_of(b), plan_of(a), -member_extension, to) != 0) return;
        cross(from, to);
    }
    // A strut standing on the segment divides it at the strut's own point.
    void strut(const model_point& position) {
        double distance = 0.0;
        // The strut's own position is kept, not its projection, so the division point can lie
        // almost 3 mm beside the segment.
        if (project_point_on_segment(p_, q_, plan_of(position), distance) == 0 &&
            distance < strut_reach)
            keep(plan_of(position));
    }
    // The points in order along the segment, near-duplicates dropped.
    std::vector<plane_point> ordered() const {
        std::vector<plane_point> sorted = points_;
        // Points arrive grouped by member kind, so they are put in order of distance from P. Equal
        // distances keep the order of collection.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [this](const plane_point& a, const plane_point& b) {
                             return point_distance_xy(a, p_) < point_distance_xy(b, p_);
                         });
        std::vector<plane_point> kept;
        // Each point is compared with the last one kept, not the last one seen. On one line,
        // points at 100, 100.6 and 101.2 mm leave 100 and 101.2.
        for (const plane_point& point : sorted)
            if (kept.empty() || point_distance_xy(point, kept.back()) >= merge_distance)
                kept.push_back(point);
        return kept;
    }

private:
    plane_point p_;
    plane_point q_;
    std::vector<plane_point> points_;
};

// The kinds used by the callers are 1 for roof beams, 2 for struts and 3 for support lines. It
// keeps a member from dividing itself.
bool excluded(const excluded_member& member, int kind, int index) {
    return member.kind == kind && member.index == index;
}

void collect_struts(const roof_storey& slot, excluded_member skip, division_collector& c) {
    for (int k = 0; k < used_struts(slot); ++k)
        if (!excluded(skip, 2, k)) c.strut(strut_position(slot.struts[k]));
}

// The remainder joins the last point to the first: with 4 points, k = 3 gives the edge from 3 to
// 0.
void collect_outline_edges(const roof_outline& outline, division_collector& c) {
    for (int k = 0; k < outline.count; ++k)
        c.cross(outline.points[k], outline.points[(k + 1) % outline.count]);
}

void collect_displayed(int storey, const model_segment& segment, division_collector& c) {
    const TForm1& f = *Form1;
    const roof_storey& slot = roof_store[storey];
    if (f.CheckBox21.checked()) c.keep_all(grid_line_crossings(storey, segment));
    // This box governs walls, beams and all roof items below it, each of which also needs its own
    // box. The grid line and input grid crossings depend on one box each.
    if (f.CheckBox19.checked()) {
        if (f.CheckBox7.checked()) c.keep_all(wall_crossings(storey, segment));
        if (f.CheckBox8.checked()) c.keep_all(beam_crossings(storey, segment));
        roof_outline outline;
        if (f.CheckBox9.checked())
            for (int k = 0; k < used_planes(slot); ++k) {
                copy_outline(slot.planes[k], outline);
                collect_outline_edges(outline, c);
            }
        if (f.CheckBox10.checked())
            for (int k = 0; k < used_beams(slot); ++k)
                c.cross(beam_start(slot.beams[k]), beam_end(slot.beams[k]));
        if (f.CheckBox12.checked())
            for (int k = 0; k < used_support_lines(slot); ++k)
                c.cross(support_start(slot.support_lines[k]), support_end(slot.support_lines[k]));
        if (f.CheckBox13.checked())
            for (int k = 0; k < used_load_polygon_slots(slot); ++k) {
                if (polygon_state(slot.load_polygons[k]) != 0) continue;
                copy_outline(slot.load_polygons[k], outline);
                collect_outline_edges(outline, c);
            }
    }
    if (f.CheckBox20.checked()) c.keep_all(input_grid_crossings(segment));
}

// The modes differ in what divides the segment. The excluded member is honoured for struts in
// roof_beam_division, and for beams, support lines and struts in allocation_division.
void collect(division_search mode, int storey, const model_segment& segment, excluded_member skip,
             division_collector& c) {
    const roof_storey& slot = roof_store[storey];
    const int supports = used_support_lines(slot);
    switch (mode) {
        case roof_beam_division:
            for (int k = 0; k < supports; ++k)
                c.cross(support_start(slot.support_lines[k]), support_end(slot.support_lines[k]));
            collect_struts(slot, skip, c);
            break;
        case crossing_registration:
            // The choice depends on check boxes, so without a form no points are collected.
            if (Form1) collect_displayed(storey, segment, c);
            break;
        case allocation_division:
            for (int k = 0; k < used_beams(slot); ++k)
                if (!excluded(skip, 1, k))
                    c.cross_extended(beam_start(slot.beams[k]), beam_end(slot.beams[k]));
            for (int k = 0; k < supports; ++k)
                if (!excluded(skip, 3, k))
                    c.cross_extended(support_start(slot.support_lines[k]),
                                     support_end(slot.support_lines[k]));
            collect_struts(slot, skip, c);
            break;
    }
}

}  // namespace

int find_division_points(division_search mode, int storey, const model_segment& segment,
                         std::vector<model_point>& result, excluded_member excluded) {
    // The result starts with the segment's start and ends with its end, even when the storey is
    // not a roof slot and nothing is collected.
    result.assign(1, segment.start);
    division_collector collector(segment);
    if (is_roof_slot(storey)) collect(mode, storey, segment, excluded, collector);
    const std::vector<plane_point> points = collector.ordered();
    const plane_point p = plan_of(segment.start);
    const double length = point_distance_xy(p, plan_of(segment.end));
    const double rise = segment.end.z - segment.start.z;
    for (const plane_point& point : points) {
        double z = segment.start.z;
        // Heights follow the slope by plan distance. From z = 3000 to 3600 over 6000 mm, a point
        // at 1500 mm gets 3000 + 600 * 1500 / 6000 = 3150. A segment of 0.5 mm or less keeps the
        // start height, which also avoids dividing by zero.
        if (length > shortest_sloped) z += rise * point_distance_xy(point, p) / length;
        result.push_back({point.x, point.y, z});
    }
    result.push_back(segment.end);
    // Counts only the inner points, so result holds two more.
    return int(points.size());
}

int build_division_segments(division_search mode, int storey, const model_segment& segment,
                            excluded_member excluded) {
    std::vector<model_point> points;
    find_division_points(mode, storey, segment, points, excluded);
    division_segment_list.clear();
    // Neighbouring points form the pieces, so two inner points give 4 points and 3 segments. With
    // no inner point the list holds the whole segment as one piece.
    for (size_t k = 0; k + 1 < points.size(); ++k)
        division_segment_list.push_back({points[k], points[k + 1]});
    return int(division_segment_list.size());
}

}  // namespace roof

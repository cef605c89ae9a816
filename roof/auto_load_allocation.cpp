// Automatic load allocation of a storey's roof planes.
#include "roof/auto_load_allocation.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "roof/boundary_tracer.h"
#include "roof/division_points.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/load_polygons.h"
#include "roof/roof_geometry.h"
#include "roof/roof_members.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>

namespace roof {

namespace {

// Splits the roof planes of a storey into load polygons and stores each for the beam, strut or
// support line that carries it. For a plane, the members lying in it are marked, each marked line
// member is cut to the plane and split into pieces, and the edge of the area owned by a piece or
// strut is walked point by point. The walked chain is drawn, thinned, checked for area, given roof
// heights and stored. The marks, the ownership rule and the division list are shared state, so
// they must be set up before a trace that relies on them.
constexpr int line_samples = 100;           // a line member is tried at every hundredth
constexpr double shortest_member = 0.0001;  // mm of plan length for interpolated heights
constexpr int thinning_passes = 4;
constexpr int thinned_size = 127;         // outlines longer than this are thinned
constexpr double smallest_area = 100.0;   // mm² of plan area
constexpr double closing_distance = 2.0;  // mm
constexpr int line_closing_span = 7;      // chain points a line member's outline closes on
constexpr int strut_closing_span = 31;
constexpr double lead_in = 1000.0;           // mm before a segment's end, or left of a strut
constexpr double first_step = 10.0;          // mm
constexpr double shortest_look_ahead = 0.5;  // mm
constexpr int outline_colour = 2;            // red

// Whatever is not reported as outside counts as inside, so a point in the edge band passes. The
// height is ignored.
bool inside(const plane_point* outline, int count, const model_point& point) {
    return locate_point_in_outline(count, outline, plan_of(point)) != located_outside;
}

// The ends are tried first, then 99 points between them, so a member crossing the plane with both
// ends outside can still be found. On a 5000 mm member the tries lie 50 mm apart.
bool line_in_outline(const plane_point* outline, int count, const model_segment& member) {
    if (inside(outline, count, member.start) || inside(outline, count, member.end)) return true;
    for (int k = 1; k < line_samples; ++k) {
        const double f = double(k) / line_samples;
        const model_point p{member.start.x + (member.end.x - member.start.x) * f,
                            member.start.y + (member.end.y - member.start.y) * f, 0.0};
        if (inside(outline, count, p)) return true;
    }
    return false;
}

// The point of the segment above the plan point, its height taken along the segment.
model_point on_segment(const model_segment& segment, const plane_point& point) {
    const double length = point_distance_xy(plan_of(segment.start), plan_of(segment.end));
    double z = segment.start.z;
    // A segment without plan length keeps its start height, which also avoids dividing by zero.
    // Otherwise, with heights 0 to 1000 over 4000 mm, a point 1000 mm from the start gets 250.
    if (length >= shortest_member)
        z += (segment.end.z - segment.start.z) * point_distance_xy(plan_of(segment.start), point) /
             length;
    return {point.x, point.y, z};
}

// The crossing of the segment with the outline nearest to the end; the end when none.
model_point nearest_crossing(const model_segment& segment,
                             const std::vector<plane_point>& crossings, const model_point& end) {
    // For an empty list min_element would return the end iterator, which must not be dereferenced
    // below.
    if (crossings.empty()) return end;
    const plane_point target = plan_of(end);
    const auto nearest = std::min_element(
        crossings.begin(), crossings.end(), [&](const plane_point& a, const plane_point& b) {
            return point_distance_xy(a, target) < point_distance_xy(b, target);
        });
    return on_segment(segment, *nearest);
}

// The point `distance` past `through` on the ray from `from`: from (0, 0) through (500, 0) by 1000
// gives (1500, 0). When the two points coincide there is no direction, and `through` itself comes
// back.
plane_point beyond(const plane_point& from, const plane_point& through, double distance) {
    const double length = point_distance_xy(from, through);
    if (length <= 0.0) return through;
    return {through.x + (through.x - from.x) / length * distance,
            through.y + (through.y - from.y) / length * distance};
}

// One tracing of a segment's outline.
class outline_tracer {
public:
    outline_tracer(const ownership_rule& rule, const traced_segment& segment,
                   const model_segment* division_line, int closing_span)
        : rule_(rule),
          segment_(segment),
          division_line_(division_line),
          closing_span_(closing_span) {}

    // The outline from the closing point to the last chain point; from the point after
    // the last closing test when the chain never closed.
    std::vector<model_point> trace(const plane_point& a0, const plane_point& b0) {
        // Each attempt starts afresh from a0 and b0. The next, shorter step is reached only when a
        // chain fills up without closing.
        for (double step : boundary_step_lengths) {
            chain_.clear();
            plane_point a = a0;
            plane_point b = b0;
            while (int(chain_.size()) < traced_chain_capacity) {
                chain_.push_back(b);
                const int index = int(chain_.size()) - 1;
                plane_point found;
                // A failed step ends the tracing without a retry at a shorter step. A chain that
                // breaks off within its first few points gives a single point, which keep() turns
                // away.
                if (next_boundary_point(rule_, segment_, a, b, step, found, boundary_scan) != 1)
                    return outline_from(std::min(index, closing_span_ + 1));
                // Only the end of a straight run enters the chain, so long straight edges take up
                // few of its places.
                found = follow_straight_run(a, b, found, step);
                a = b;
                b = found;
                // The new point is compared with several early chain points, because the walk need
                // not come back to the very first one. Points before the match are cut away: a
                // match with chain_[3] returns the outline from point 3 on.
                const int last_tested = std::min(index, closing_span_);
                for (int d = 0; d <= last_tested; ++d)
                    if (point_distance_xy(b, chain_[d]) < closing_distance) return outline_from(d);
            }
        }
        return outline_from(closing_span_ + 1);
    }

private:
    // Bisection steps along the boundary from the found point for as long as it runs
    // straight, each no longer than the distance to where the line meets the segment.
    plane_point follow_straight_run(const plane_point& a, const plane_point& b, plane_point found,
                                    double step) const {
        double length = step;
        plane_point crossing;
        // The step is cut where a-b, prolonged, meets the division line, so that the run does not
        // jump past that place. With a step of 10, a meeting 4 mm away gives 4, while one 0.3 mm
        // away is below the shortest look-ahead and leaves 10.
        if (division_line_ && intersect_segments(a, b, plan_of(division_line_->start),
                                                 plan_of(division_line_->end), crossing) == 2) {
            const double distance = point_distance_xy(b, crossing);
            if (distance > shortest_look_ahead && distance < length) length = distance;
        }
        plane_point from = b;
        plane_point next;
        // A run cannot be longer than a chain of the shortest steps.
        for (int k = 0; k < traced_chain_capacity; ++k) {
            if (next_boundary_point(rule_, segment_, from, found, length, next,
                                    boundary_bisection) != 1)
                break;
            // `found` moves on only after a successful step, so the last good point survives when
            // the run bends or ends.
            from = found;
            found = next;
        }
        return found;
    }
    std::vector<model_point> outline_from(int first) const {
        std::vector<model_point> outline;
        // Heights stay 0 here, since tracing works in plan; store_traced_load_polygon gives the
        // points their height later.
        for (size_t k = size_t(first); k < chain_.size(); ++k)
            outline.push_back({chain_[k].x, chain_[k].y, 0.0});
        return outline;
    }

    // Rule and segment are held by reference, so both must outlive the tracer. Its callers keep
    // them in a member and a local for the whole trace.
    const ownership_rule& rule_;
    const traced_segment& segment_;
    // Null for a strut, which has no line to shorten the steps for.
    const model_segment* division_line_;
    int closing_span_;
    std::vector<plane_point> chain_;
};

// What the polygons of one roof plane are stored with.
struct plane_context {
    int storey;
    int plane;
    int floor_list;
    int zone;
    int joist_direction;
};

// Handles one storey. The plan outline, rule and context are overwritten for each plane, so planes
// must be finished strictly one after another.
class storey_allocation {
public:
    storey_allocation(int storey, const allocation_options& options)
        : storey_(storey), options_(options) {}

    int run() {
        // Clearing has to come before the first plane, or it would remove polygons this run has
        // just stored.
        if (options_.clear_first) clear_load_polygons(storey_);
        for (int j = 0; j < used_planes(roof_store[storey_]); ++j) divide_plane(j);
        return dropped_;
    }

private:
    void divide_plane(int j) {
        const roof_plane& plane = roof_store[storey_].planes[j];
        roof_outline outline;
        copy_outline(plane, outline);
        copy_plan_outline(outline.count, outline.points, plan_);
        // The marks must be fresh before tracing: the member search skips whatever is not marked
        // 1, so marks left from the previous plane would let its members take points here.
        mark_members_in_plane(storey_, plan_.points, plan_.count);
        const int floor_list = plane_load_kind(plane);
        rule_ = {};
        rule_.storey = storey_;
        // The rule refers to the points inside plan_, which live as long as this object, so the
        // pointer stays valid while the plane is traced.
        rule_.outline = plan_.points;
        rule_.count = plan_.count;
        // Direction 0 gives mode 1 (search along x), 1 gives mode 2 (along y) and 2 gives mode 0
        // (plain distance). A plane without a positive load kind keeps the mode of a fresh rule.
        if (options_.joist_direction && floor_list > 0)
            rule_.mode = (plane_joist_direction(plane) + 1) % 3;
        rule_.nearest_fallback = options_.nearest_fallback;
        context_ = {storey_, j, floor_list, plane_zone(plane), plane_joist_direction(plane)};
        for (int kind : {roof_beam_member, support_line_member})
            for (int i = 0; i < member_count(roof_store[storey_], kind); ++i)
                if (member_split_mark(roof_store[storey_], kind, i) == 1)
                    trace_line_member(kind, i);
        // In a joist mode the first search leaves struts out, so a strut can then own points only
        // through the nearest fallback.
        for (int i = 0; i < used_struts(roof_store[storey_]); ++i)
            if (strut_split_mark(roof_store[storey_].struts[i]) == 1) trace_strut(i);
    }

    void trace_line_member(int kind, int index) {
        model_segment clipped;
        // Cutting comes first so that division and tracing work on the part of the member that
        // belongs to this plane.
        clip_segment_to_outline(member_segment(roof_store[storey_], kind, index), plan_.points,
                                plan_.count, clipped);
        // This refills the shared division_segment_list, which owns_point consults during tracing,
        // so it must run for each line member before its first piece. The position j of a piece is
        // the division number ownership is compared with.
        build_division_segments(allocation_division, storey_, clipped, {kind, index});
        const std::vector<model_segment> pieces = division_segment_list;
        for (size_t j = 0; j < pieces.size(); ++j) trace_division(kind, index, int(j), pieces[j]);
    }

    void trace_division(int kind, int index, int j, const model_segment& division_line) {
        const plane_point s = plan_of(division_line.start);
        const plane_point e = plan_of(division_line.end);
        const traced_segment segment{kind, index, j};
        // `a` lies 1000 mm outside the start, so the heading from a to b points into the piece and
        // the first look-ahead lies 10 mm along it.
        plane_point a = beyond(e, s, lead_in);
        plane_point b = s;
        plane_point found;
        // This only tests whether an area edge passes within reach of the start. The found point
        // is not used, because the tracer takes the same first step again. If the test fails, the
        // other end is tried with the heading reversed.
        if (next_boundary_point(rule_, segment, a, b, first_step, found, boundary_scan) != 1) {
            a = beyond(s, e, lead_in);
            b = e;
            if (next_boundary_point(rule_, segment, a, b, first_step, found, boundary_scan) != 1) {
                // With no edge in reach of either end, the start mode walks outwards from the end
                // e to the edge of the area. The trace then sets off from that edge point, with e
                // as the point before it.
                const traced_segment first_segment{kind, index, 0};
                if (next_boundary_point(rule_, first_segment, a, b, first_step, found,
                                        boundary_start) != 1)
                    return;
                a = b;
                b = found;
            }
        }
        outline_tracer tracer(rule_, segment, &division_line, line_closing_span);
        keep(kind, index, tracer.trace(a, b));
    }

    // A strut is a single point, so the edge of its area has to be reached first. `left` makes the
    // heading run towards larger x, and the start mode goes outwards from there. The scan that
    // follows only confirms that the boundary can be followed on from the edge point.
    void trace_strut(int index) {
        const plane_point position = plan_of(strut_position(roof_store[storey_].struts[index]));
        const traced_segment segment{roof_strut_member, index, 0};
        const plane_point left{position.x - lead_in, position.y};
        plane_point start;
        if (next_boundary_point(rule_, segment, left, position, first_step, start,
                                boundary_start) != 1)
            return;
        plane_point found;
        if (next_boundary_point(rule_, segment, position, start, first_step, found,
                                boundary_scan) != 1)
            return;
        outline_tracer tracer(rule_, segment, nullptr, strut_closing_span);
        keep(roof_strut_member, index, tracer.trace(position, start));
    }

    // The outline is shown at once and stored for the member.
    void keep(int kind, int index, const std::vector<model_point>& outline) {
        // Fewer than three points enclose no area, so such an outline is neither drawn nor stored.
        if (outline.size() < 3) return;
        draw_polygon_outline(outline_colour, 1, platform::PenMode::copy, int(outline.size()),
                             outline.data());
        const int result =
            store_traced_load_polygon(storey_, kind, index, context_.plane, context_.floor_list,
                                      context_.zone, context_.joist_direction, outline);
        // Only a full table counts as dropped; an outline refused as too small does not enter the
        // total.
        if (result == traced_polygon_table_full) ++dropped_;
    }

    int storey_;
    allocation_options options_;
    plan_outline plan_;
    ownership_rule rule_;
    plane_context context_{};
    int dropped_ = 0;
};

// One pass of thin_out_outline with edge bound r; true when a point was removed.
bool thin_pass(std::vector<model_point>& points, double r) {
    int count = int(points.size());
    // The first point is repeated at the end so that the closing edge can be measured, and the
    // resize below drops it again. It stays a true copy because merging begins at points[1] and
    // leaves points[0] alone.
    points.push_back(points.front());
    const auto short_edge = [&](int k) {
        return point_distance_xy(plan_of(points[k]), plan_of(points[k + 1])) <= r;
    };
    bool removed = false;
    for (int i = 0; i < count - 2; ++i) {
        // Three short edges in a row are needed, so a point next to a long edge is not moved.
        if (!short_edge(i) || !short_edge(i + 1) || !short_edge(i + 2)) continue;
        model_point& kept = points[i + 1];
        const model_point& merged = points[i + 2];
        kept = {(kept.x + merged.x) / 2.0, (kept.y + merged.y) / 2.0, (kept.z + merged.z) / 2.0};
        points.erase(points.begin() + i + 2);
        --count;
        // Together with the loop's own increment this steps past the merged point, so it is not
        // averaged again in this pass. In a run of short edges points 1 and 2 merge, old point 3
        // stays, and old 4 and 5 merge: at most about a third goes.
        ++i;
        removed = true;
    }
    points.resize(count);
    return removed;
}

}  // namespace

// Every member gets a 1 or a 0, so a call replaces the marks of the plane before. A strut is
// judged by its start point alone.
int mark_members_in_plane(int storey, const plane_point* outline, int count) {
    if (!is_roof_slot(storey)) return 0;
    roof_storey& slot = roof_store[storey];
    int marked = 0;
    for (int kind : {roof_beam_member, roof_strut_member, support_line_member})
        for (int i = 0; i < member_count(slot, kind); ++i) {
            const model_segment member = member_segment(slot, kind, i);
            const bool in_plane = kind == roof_strut_member
                                      ? inside(outline, count, member.start)
                                      : line_in_outline(outline, count, member);
            set_member_split_mark(slot, kind, i, in_plane ? 1 : 0);
            if (in_plane) ++marked;
        }
    return marked;
}

// Both ends are measured against the crossings of the uncut segment, so one passing right through
// is cut on both sides: x from 0 to 10000 over an outline from 2000 to 8000 becomes 2000 to 8000.
// An outside end stays where it is when there is no crossing.
int clip_segment_to_outline(const model_segment& segment, const plane_point* outline, int count,
                            model_segment& out) {
    out = segment;
    const bool start_in = inside(outline, count, segment.start);
    const bool end_in = inside(outline, count, segment.end);
    if (start_in && end_in) return 0;
    std::vector<plane_point> crossings;
    for (int k = 0; k < count; ++k) {
        plane_point crossing;
        // The modulo joins the last point to the first, so the closing edge is tested too.
        if (intersect_segments(outline[k], outline[(k + 1) % count], plan_of(segment.start),
                               plan_of(segment.end), crossing) == 0)
            crossings.push_back(crossing);
    }
    if (!start_in) out.start = nearest_crossing(segment, crossings, segment.start);
    if (!end_in) out.end = nearest_crossing(segment, crossings, segment.end);
    return 0;
}

int thin_out_outline(std::vector<model_point>& points) {
    // This return also covers an empty list, which the reads of points[0] below depend on.
    if (points.size() <= size_t(thinned_size)) return int(points.size());
    double low_x = points[0].x, high_x = points[0].x, low_y = points[0].y, high_y = points[0].y;
    for (const model_point& p : points) {
        low_x = std::min(low_x, p.x);
        high_x = std::max(high_x, p.x);
        low_y = std::min(low_y, p.y);
        high_y = std::max(high_y, p.y);
    }
    const double extent = std::max(high_x - low_x, high_y - low_y);
    // The bound follows the larger side of the bounding box. At 10000 mm, edges up to 300 mm count
    // as short, and only if that removes nothing are edges up to 600 mm accepted.
    if (!thin_pass(points, 0.03 * extent)) thin_pass(points, 0.06 * extent);
    return int(points.size());
}

// The outline comes by value, so thinning leaves the caller's points alone. The refusals all come
// before a slot is written, so a refused polygon leaves the table as it was.
int store_traced_load_polygon(int storey, int kind, int member, int plane, int floor_list, int zone,
                              int joist_direction, std::vector<model_point> points) {
    if (points.size() < 3) return traced_polygon_too_few_points;
    if (!is_member_kind(kind)) return traced_polygon_bad_kind;
    // One call may not be enough, as a pass removes only part of the points. What is still longer
    // than the vertex capacity after the last call is cut off there.
    for (int pass = 0; pass < thinning_passes && points.size() > size_t(thinned_size); ++pass)
        thin_out_outline(points);
    double true_area = 0.0;
    double plan_area = 0.0;
    polygon_areas(int(points.size()), points.data(), true_area, plan_area);
    if (plan_area < smallest_area) return traced_polygon_too_small;
    if (!is_roof_slot(storey)) return traced_polygon_table_full;
    roof_storey& slot = roof_store[storey];
    const int index = free_polygon_slot(slot);
    if (index < 0) return traced_polygon_table_full;
    load_polygon& polygon = slot.load_polygons[index];
    polygon = load_polygon{};
    // The free slot may be a gap among the used ones or the place just behind them; only in the
    // second case does the count grow.
    if (index == used_load_polygon_slots(slot)) slot.load_polygon_count = index + 1;
    const int n = std::min(int(points.size()), load_polygon_vertex_capacity);
    for (int k = 0; k < n; ++k) {
        model_point vertex = points[k];
        drop_point_onto_roof(storey, vertex, plane);
        set_polygon_vertex(polygon, k, vertex);
    }
    set_polygon_load_kind(polygon, floor_list);
    set_polygon_vertex_count(polygon, n);
    set_polygon_zone(polygon, zone);
    set_polygon_joist_direction(polygon, joist_direction);
    const bool valid_member = member >= 0 && member < member_count(slot, kind);
    // A member out of range or without a free load id does not stop the storing: the polygon is
    // kept, allocated to no_member and still reported as stored. The id is the slot index plus
    // one, so slot 0 becomes id 1.
    const int entry = valid_member ? first_free_load_id(slot, kind, member) : -1;
    set_polygon_allocated_to(polygon, entry < 0 ? no_member : kind);
    if (entry >= 0) set_member_load_id(slot, kind, member, entry, index + 1);
    return traced_polygon_stored;
}

int allocate_storey_loads(int storey, const allocation_options& options) {
    if (!is_roof_slot(storey)) return 0;
    return storey_allocation(storey, options).run();
}

// --- 荷重割自動作成 ---

namespace {

allocation_options chosen_options(const TKajyuJ& dialog) {
    allocation_options options;
    options.all_storeys = dialog.CheckBox1.checked();
    options.clear_first = dialog.CheckBox4.checked();
    options.joist_direction = dialog.CheckBox2.checked();
    options.nearest_fallback = dialog.CheckBox5.checked();
    return options;
}

// The last storey slot the storey list names (the top storey); never beyond the store.
int last_named_storey() {
    // The size is turned into an int before the subtraction, so a list of fewer than two names
    // gives a negative number and the caller's loop does not run. Six names give 4, unless the
    // store ends earlier.
    return std::min(int(editor.storey_names.size()) - 2, roof_store_slot_count - 1);
}

}  // namespace

void TForm1::Button15Click() {
    // A missing or cancelled dialog ends here, before anything is changed.
    if (!KajyuJ || KajyuJ->show_modal() != platform::modal_ok) return;
    Panel35.show();
    // Pending messages are handled once so that the panel can appear before the loop keeps the
    // thread busy.
    platform::process_messages();
    const allocation_options options = chosen_options(*KajyuJ);
    const int first = options.all_storeys ? 0 : editor.current_storey;
    const int last = options.all_storeys ? last_named_storey() : editor.current_storey;
    int dropped = 0;
    for (int storey = first; storey <= last; ++storey)
        dropped += allocate_storey_loads(storey, options);
    Panel35.hide();
    Panel26.set_bevel_outer(platform::Bevel::lowered);
    // The flag is up only while CheckBox13 is being set, and is down again before the plan is
    // redrawn.
    editor.bulk_toggle = true;
    CheckBox13.set_checked(true);
    editor.bulk_toggle = false;
    draw_plan(editor.current_storey);
    if (dropped > 0) show_confirm_box("荷重割のデータ数が最大数に達しました");
}

}  // namespace roof

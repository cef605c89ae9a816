// The roof editor's own geometry over outlines and segments of one storey.
#include "roof/roof_geometry.h"

#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_item_passes.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <cmath>

namespace roof {

namespace {

constexpr int edge_samples = 9;               // points along each edge, ends included
constexpr double crossing_end_margin = 1.0;   // mm
constexpr double vertical_reach = 1000000.0;  // mm above and below a dropped point

// Counts of the samples along A's edges that lie inside B and on B's outline.
struct sample_count {
    int inside = 0;
    int on_outline = 0;
    int total = 0;
};

// Both ends of an edge are sampled, so each corner counts twice: a four-cornered A gives 4 x 9 =
// 36 samples. polygon_relation compares the counts only with each other and with zero, so this
// changes no answer.
sample_count sample_edges(const plan_outline& a, const plan_outline& b) {
    sample_count count;
    for (int k = 0; k < a.count; ++k) {
        const plane_point& from = a.points[k];
        const plane_point& to = a.points[(k + 1) % a.count];
        for (int i = 0; i < edge_samples; ++i) {
            // The divisor is edge_samples - 1 and must change with it: i = 0 is the start of the
            // edge, i = 4 its middle and i = 8 exactly its end.
            const double t = i / 8.0;
            const plane_point sample{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            const int code = locate_point_in_outline(b.count, b.points, sample);
            if (code == located_inside) ++count.inside;
            if (code == located_on_edge || code == located_at_vertex) ++count.on_outline;
            ++count.total;
        }
    }
    return count;
}

}  // namespace

void copy_outline(const roof_plane& plane, roof_outline& out) {
    out.count = plane_vertex_count(plane);
    for (int k = 0; k < out.count; ++k) out.points[k] = plane_vertex(plane, k);
}

void copy_outline(const load_polygon& polygon, roof_outline& out) {
    out.count = polygon_vertex_count(polygon);
    for (int k = 0; k < out.count; ++k) out.points[k] = polygon_vertex(polygon, k);
}

void copy_plan_outline(int n, const model_point* points, plan_outline& out) {
    // A negative n gives an empty outline, and points beyond the capacity are dropped.
    out.count = std::clamp(n, 0, outline_capacity);
    for (int k = 0; k < out.count; ++k) out.points[k] = plan_of(points[k]);
}

void nearest_containing_outline::offer(int item, const roof_outline& outline) {
    plan_outline plan;
    copy_plan_outline(outline.count, outline.points, plan);
    // Only located_outside rejects, so a point within the 5 mm edge band still counts as
    // contained. A rejected outline leaves the earlier answer as it was.
    if (plan.count == 0 || locate_point_in_outline(plan.count, plan.points, point_) == located_outside)
        return;
    for (int k = 0; k < plan.count; ++k) {
        const double d = point_distance_xy(plan.points[k], point_);
        // nearest_ starts at 0.0, so the item_ test is what lets the first vertex in. With vertex
        // distances 800, 300, 300 the second vertex is kept, because an equal distance does not
        // replace it.
        if (item_ >= 0 && d >= nearest_) continue;
        item_ = item;
        vertex_ = k;
        nearest_ = d;
    }
}

// A's samples are tried against B first, and B's against A only when those settle nothing. A 1000
// mm square well inside a 4000 mm one has 36 of 36 samples inside and gives 2; with the two
// swapped, no sample of A lies in B, and the second round gives 3.
int polygon_relation(int n_a, const model_point* a, int n_b, const model_point* b) {
    plan_outline plan_a;
    plan_outline plan_b;
    copy_plan_outline(n_a, a, plan_a);
    copy_plan_outline(n_b, b, plan_b);
    const sample_count a_in_b = sample_edges(plan_a, plan_b);
    if (a_in_b.total > 0) {
        // This test has to come before the next one, whose sum is also complete when every sample
        // lies on the outline.
        if (a_in_b.on_outline == a_in_b.total) return 4;
        if (a_in_b.on_outline + a_in_b.inside == a_in_b.total) return 2;
        if (a_in_b.inside > 0) return 1;
    }
    const sample_count b_in_a = sample_edges(plan_b, plan_a);
    // Without this exit an empty B would pass the next comparison as 0 == 0 and answer 4.
    if (b_in_a.total == 0) return 0;
    if (b_in_a.on_outline == b_in_a.total) return 4;
    if (b_in_a.on_outline + b_in_a.inside == b_in_a.total) return 3;
    return b_in_a.inside > 0 ? 1 : 0;
}

int segments_cross(const model_segment& first, const model_segment& second) {
    const plane_point ends[4] = {plan_of(first.start), plan_of(first.end), plan_of(second.start),
                                 plan_of(second.end)};
    plane_point crossing;
    if (intersect_segments(ends[0], ends[1], ends[2], ends[3], crossing) != 0) return 0;
    // A segment that merely ends on the other does not cross it. For (0,0)-(1000,0) and
    // (500,0)-(500,800) the crossing is 0 mm from an end and gives 0; start the second at
    // (500,-300) and the nearest end is 300 mm away, giving 1.
    for (const plane_point& end : ends)
        if (point_distance_xy(crossing, end) < crossing_end_margin) return 0;
    return 1;
}

int segment_lengths(const model_point& a, const model_point& b, double& length,
                    double& plan_length) {
    const double dx = std::fabs(a.x - b.x);
    const double dy = std::fabs(a.y - b.y);
    const double dz = std::fabs(a.z - b.z);
    length = std::sqrt(dx * dx + dy * dy + dz * dz);
    plan_length = std::sqrt(dx * dx + dy * dy);
    return 0;
}

int drop_point_onto_roof(int storey, model_point& point, int first_plane) {
    if (!is_roof_slot(storey)) return 0;
    const roof_storey& slot = roof_store[storey];
    // The probe takes only x and y from the point, so its incoming height has no influence on
    // which plane is met.
    const model_point below{point.x, point.y, -vertical_reach};
    const model_point above{point.x, point.y, vertical_reach};
    const int planes = used_planes(slot);
    roof_outline outline;
    const auto hit_plane = [&](int k) {
        copy_outline(slot.planes[k], outline);
        model_point hit;
        const int code = segment_hits_roof_plane(outline.points, below, above, outline.count, hit);
        // Negative codes, such as -10 for collinear vertices, count as a miss and leave z alone.
        if (code > 0) point.z = hit.z;
        return code > 0 ? code : 0;
    };
    // A first_plane of -1 or beyond the table is passed over; a valid one wins over lower-numbered
    // planes that cover the same point, and the loop below does not test it again.
    if (first_plane >= 0 && first_plane < planes)
        if (const int code = hit_plane(first_plane)) return code;
    for (int k = 0; k < planes; ++k)
        if (k != first_plane)
            if (const int code = hit_plane(k)) return code;
    return 0;
}

namespace {

// Clears the mark of every item of one storey; on the shown storey each cleared item is
// drawn again unselected when its kind is displayed.
void clear_storey_marks(int s, bool shown) {
    roof_storey& slot = roof_store[s];
    // Testing draw first in the conditions below keeps Form1 from being dereferenced while there
    // is no form.
    const bool draw = shown && Form1;
    for (int k = 0; k < used_planes(slot); ++k) {
        if (plane_mark(slot.planes[k]) == 0) continue;
        set_plane_mark(slot.planes[k], 0);
        if (draw && Form1->CheckBox9.checked()) draw_roof_plane(s, k);
    }
    for (int k = 0; k < used_beams(slot); ++k) {
        if (beam_mark(slot.beams[k]) == 0) continue;
        set_beam_mark(slot.beams[k], 0);
        if (draw && Form1->CheckBox10.checked()) draw_roof_beam(s, k);
    }
    for (int k = 0; k < used_support_lines(slot); ++k) {
        if (support_mark(slot.support_lines[k]) == 0) continue;
        set_support_mark(slot.support_lines[k], 0);
        if (draw && Form1->CheckBox12.checked()) draw_support_line(s, k);
    }
    for (int k = 0; k < used_struts(slot); ++k) {
        if (strut_mark(slot.struts[k]) == 0) continue;
        set_strut_mark(slot.struts[k], 0);
        if (draw && Form1->CheckBox11.checked()) draw_roof_strut(s, k);
    }
    for (int k = 0; k < used_load_polygon_slots(slot); ++k) {
        load_polygon& polygon = slot.load_polygons[k];
        // Load polygons keep their slot when they are out of use; a state other than 0 means such
        // a slot, which must not be drawn.
        if (polygon_state(polygon) != 0 || polygon_mark(polygon) == 0) continue;
        set_polygon_mark(polygon, 0);
        if (draw && Form1->CheckBox13.checked()) draw_load_polygon(s, k);
    }
    for (int k = 0; k < used_points(slot); ++k) {
        if (assist_point_mark(slot.points[k]) == 0) continue;
        set_assist_point_mark(slot.points[k], 0);
        if (draw && Form1->CheckBox17.checked())
            draw_point_circle(plan_red, 2, platform::PenMode::copy,
                              assist_point_position(slot.points[k]), 2);
    }
}

}  // namespace

int clear_all_selections() {
    if (!roof_store) return 0;
    for (int s = 0; s < roof_store_slot_count; ++s)
        clear_storey_marks(s, s == editor.current_storey);
    if (editor.abandoned_point_count > 0) {
        // Both counts go to zero before the redraw, because draw_pending_input draws from
        // input_point_count.
        editor.abandoned_point_count = 0;
        editor.input_point_count = 0;
        draw_plan(editor.current_storey);
    }
    return 0;
}

}  // namespace roof

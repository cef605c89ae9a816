// Roof-beam end reactions from their load polygons, and their hand-over at beam-on-beam ends.
#include "calc/roof_load/roof_beam_loads.h"

#include "calc/roof_load/end_forces.h"
#include "calc/roof_load/roof_polygons.h"
#include "geometry/plane_geometry.h"
#include "model/member_records.h"

#include <algorithm>
#include <array>
#include <cmath>

// Computes end reactions of a storey's roof beams for each load kind and passes them on where a
// beam rests on other beams. A run first clears each beam's records and fills them from the load
// polygons allocated to it, then makes repeated passes that move end reactions to the carrying
// beams. Both stages work in the shared table roof_beam_results, from which roof_beam_reaction
// reads afterwards. The active roof model must be set before a run, since beams, struts and
// support lines are looked up through it.
roof_model_ref active_roof_model;
end_force_totals roof_beam_results[roof_load_kind_count][roof_beam_result_storeys]
                                  [roof_item_capacity];

namespace {

// How close a beam end must come to a strut, a line or another beam to rest on it, mm.
constexpr double support_reach = 5.0;
// Reactions within this of zero count as none.
constexpr double no_reaction = 0.000001;
// The hand-over always makes this many passes over the storey.
constexpr int hand_over_passes = 5;
// A target beam shorter than this in plan takes nothing, mm.
constexpr double shortest_target = 0.00001;

// Kinds count from 1 while storeys and beams count from 0. Nothing is range-checked here, so the
// indices must be valid on entry.
end_force_totals& record_of(int kind, int storey, int beam) {
    return roof_beam_results[kind - 1][storey][beam];
}

// The reaction pairs (start, end) of the three components, in component order.
std::array<float*, 3> reaction_pairs(end_force_totals& record) {
    // The pointers lead into the record itself, so writing through them changes the stored
    // reactions.
    return {record.component_0_reactions, record.component_1_reactions,
            record.component_2_reactions};
}
std::array<const float*, 3> reaction_pairs(const end_force_totals& record) {
    return {record.component_0_reactions, record.component_1_reactions,
            record.component_2_reactions};
}

bool carries_nothing(const end_force_totals& record) {
    for (const float* pair : reaction_pairs(record))
        for (int end = 0; end < 2; ++end)
            if (std::fabs(pair[end]) >= no_reaction) return false;
    return true;
}

void clear_end(end_force_totals& record, int end) {
    for (float* pair : reaction_pairs(record)) pair[end] = 0.0f;
}

// Plan distance from the point to the segment: perpendicular when its foot lies on the
// segment, else to the nearer end.
double distance_to_segment(const model_point& a, const model_point& b, const model_point& p) {
    double distance = 0.0;
    project_point_on_segment(plan_point(a), plan_point(b), plan_point(p), distance);
    return distance;
}

model_point beam_point(const roof_beam& beam, int end) {
    return end == 0 ? beam_start(beam) : beam_end(beam);
}

// --- reactions from the load polygons ---

// A beam's own frame: origin at its start, the beam along +X in plan.
struct beam_frame {
    line_frame frame;
    model_segment axis;  // the beam in its frame
};

// The end keeps its height difference to the start, so an inclined beam stays inclined here; the
// panel transfer turns the slope out later.
beam_frame frame_of(const roof_beam& beam) {
    const line_frame frame = frame_along(beam_start(beam), beam_end(beam));
    return {frame, {{0.0, 0.0, 0.0}, into_frame(frame, beam_end(beam))}};
}

// Transfers the polygon onto the beam, the part on each side of its axis apart. A polygon
// that the axis does not cut is transferred once, whole.
void transfer_polygon(const beam_frame& frame, const std::vector<model_point>& polygon, int kind,
                      int storey, end_force_totals& totals) {
    std::vector<plane_point> outline;
    for (const model_point& p : polygon) outline.push_back(plan_point(p));
    const plane_point from = plan_point(frame.axis.start);
    const plane_point to = plan_point(frame.axis.end);
    // Cutting leaves an uncrossed polygon whole for either side, so asking for two sides would
    // book its full load twice.
    const int sides = line_cuts_polygon(from, to, outline) ? 2 : 1;
    // Clip flags 3 leave both beam ends untrimmed, so load beyond the ends still counts. Tag -1
    // names no member, and the reactions are collected through totals.
    transfer_polygon_portions(from, to, polygon, sides, 3,
                              {panel_to_member, frame.axis, kind, storey, &totals, -1});
}

void load_beam_from_polygons(int storey, const roof_storey& slot, int beam) {
    // Every kind is cleared, including those without a polygon now, so that nothing from an
    // earlier run remains.
    for (int kind = 1; kind <= roof_load_kind_count; ++kind)
        record_of(kind, storey, beam) = end_force_totals{};
    const beam_frame frame = frame_of(slot.beams[beam]);
    for (int entry = 0; entry < allocated_polygon_slots; ++entry) {
        const load_polygon* polygon = loading_polygon(
            slot, beam_allocated_polygon(slot.beams[beam], entry), polygon_state_rule::not_deleted);
        if (polygon == nullptr) continue;
        const int kind = polygon_load_kind(*polygon);
        transfer_polygon(frame, polygon_in_frame(*polygon, frame.frame), kind, storey,
                         record_of(kind, storey, beam));
    }
}

// --- hand-over of reactions at beam-on-beam ends ---

void hand_over_ends(int storey, const roof_storey& slot, int beam, int kind) {
    // Settles how both ends are supported before moving anything. Ends on a strut or support line
    // keep their reaction as final, ends on beams give theirs away, and a beam with neither end
    // supported keeps both.
    end_force_totals& record = record_of(kind, storey, beam);
    if (carries_nothing(record)) return;
    int support[2];
    int carrier[2];
    bool supported[2];
    std::vector<int> through;
    for (int end = 0; end < 2; ++end) {
        const model_point point = beam_point(slot.beams[beam], end);
        support[end] = beam_end_support(storey, point, carrier[end]);
        // The search for crossing beams runs only when no direct support was found. Its list is
        // overwritten by the second end, which is why it is built again below.
        supported[end] = support[end] > 0 || beams_through_point(storey, point, through, beam) > 0;
    }
    // With one end supported, that end takes the whole load: reactions 3 and 2 with only the start
    // supported become 5 and 0.
    if (supported[0] != supported[1]) {
        const int from = supported[0] ? 1 : 0;
        for (float* pair : reaction_pairs(record)) pair[1 - from] += pair[from];
        clear_end(record, from);
    }
    for (int end = 0; end < 2; ++end) {
        const model_point point = beam_point(slot.beams[beam], end);
        if (support[end] == 2) {
            move_end_reaction(point, slot.beams[carrier[end]], record,
                              record_of(kind, storey, carrier[end]), end, 1.0);
            // Clearing the end keeps the next pass from handing the same reaction over again.
            clear_end(record, end);
        } else if (support[end] == 0) {
            const int n = beams_through_point(storey, point, through, beam);
            if (n == 0) continue;
            // Each beam found gets an equal share, a third each for three beams. The source end
            // must stay intact until the last of them has been served.
            for (int target : through)
                move_end_reaction(point, slot.beams[target], record,
                                  record_of(kind, storey, target), end, 1.0 / n);
            clear_end(record, end);
        }
    }
}

}  // namespace

roof_storey* active_roof_storey(int storey) {
    // The smaller of the two limits applies, so an accepted storey is also a valid index into
    // roof_beam_results.
    const int slots = std::min(active_roof_model.slot_count, roof_beam_result_storeys);
    if (active_roof_model.storeys == nullptr || storey < 0 || storey >= slots) return nullptr;
    return &active_roof_model.storeys[storey];
}

int wj_yanehari(int storey) {
    roof_storey* slot = active_roof_storey(storey);
    // Without an active storey the return value is 0 as well, and the stored results stay as they
    // were.
    if (slot == nullptr) return 0;
    const int beams = roof_item_count(slot->beam_count);
    // All beams are loaded before the first hand-over, because loading clears a beam's records and
    // would wipe reactions already passed to it.
    for (int beam = 0; beam < beams; ++beam) load_beam_from_polygons(storey, *slot, beam);
    // Beams are visited in index order, so a reaction given to a higher index can move on within
    // the same pass, while one given to a lower index waits for the next. The fixed count also
    // ends the work when beams rest on each other in a ring.
    for (int pass = 0; pass < hand_over_passes; ++pass)
        for (int beam = 0; beam < beams; ++beam)
            for (int kind = 1; kind <= roof_load_kind_count; ++kind)
                hand_over_ends(storey, *slot, beam, kind);
    return 0;
}

float roof_beam_reaction(int storey, int beam, int end, int component, int kind) {
    // An invalid argument gives 0, which a caller cannot tell from a true zero reaction. The beam
    // is checked against the table's capacity, not the storey's beam count.
    if (!is_roof_load_kind(kind) || storey < 0 || storey >= roof_beam_result_storeys || beam < 0 ||
        beam >= roof_item_capacity || end < 0 || end > 1 || component < 0 || component > 2)
        return 0.0f;
    return reaction_pairs(record_of(kind, storey, beam))[component][end];
}

// Tries struts, then beams, then support lines, and the first match wins, so a strut under a beam
// crossing counts as the strut. All distances are in plan; height is ignored. The index is written
// only with a non-zero result and must not be read after 0.
int beam_end_support(int storey, const model_point& point, int& index) {
    const roof_storey* slot = active_roof_storey(storey);
    if (slot == nullptr) return 0;
    for (int k = 0; k < roof_item_count(slot->strut_count); ++k)
        if (point_distance_xy(plan_point(strut_position(slot->struts[k])), plan_point(point)) <
            support_reach) {
            index = k;
            return 1;
        }
    for (int k = 0; k < roof_item_count(slot->beam_count); ++k) {
        const roof_beam& beam = slot->beams[k];
        // The point must lie near the beam but at least 5 mm from both its ends: on a 4000 mm beam
        // a point 3 mm from the start is refused, one at midspan accepted. This also keeps a beam
        // from being found as the carrier of its own end.
        if (distance_to_segment(beam_start(beam), beam_end(beam), point) < support_reach &&
            point_distance_xy(plan_point(beam_start(beam)), plan_point(point)) >= support_reach &&
            point_distance_xy(plan_point(beam_end(beam)), plan_point(point)) >= support_reach) {
            index = k;
            return 2;
        }
    }
    for (int k = 0; k < roof_item_count(slot->support_count); ++k) {
        const support_line& line = slot->support_lines[k];
        if (distance_to_segment(support_start(line), support_end(line), point) < support_reach) {
            index = k;
            return 3;
        }
    }
    return 0;
}

int beams_through_point(int storey, const model_point& point, std::vector<int>& list, int beam) {
    list.clear();
    const roof_storey* slot = active_roof_storey(storey);
    if (slot == nullptr || beam < 0 || beam >= roof_item_count(slot->beam_count)) return 0;
    // Only beams with a strictly lower value can receive: a beam of priority 2 hands over to one
    // of priority 1, not to another of 2. Two beams meeting at a point therefore cannot pass a
    // reaction back and forth by this route.
    const int priority = beam_transfer_priority(slot->beams[beam]);
    if (priority < 1) return 0;
    for (int k = 0; k < roof_item_count(slot->beam_count); ++k) {
        const roof_beam& other = slot->beams[k];
        if (k != beam && beam_transfer_priority(other) < priority &&
            distance_to_segment(beam_start(other), beam_end(other), point) < support_reach)
            list.push_back(k);
    }
    return static_cast<int>(list.size());
}

int move_end_reaction(const model_point& point, const roof_beam& target,
                      const end_force_totals& source, end_force_totals& dest, int end,
                      double factor) {
    const model_point start = beam_start(target);
    const model_point finish = beam_end(target);
    const double length = std::hypot(finish.x - start.x, finish.y - start.y, finish.z - start.z);
    const double plan_length = point_distance_xy(plan_point(start), plan_point(finish));
    // A vertical or zero-length target would make the division below fail; dest is left unchanged.
    if (plan_length < shortest_target) return -1;
    // Scales the plan distance to the inclined length: with plan length 4000, rise 3000 and true
    // length 5000, a point 1000 from the start in plan lies 1250 along the beam.
    const double along =
        length * point_distance_xy(plan_point(start), plan_point(point)) / plan_length;
    // The load has the size of the share, not of the reaction, so one evaluation serves all three
    // components. Lengths go in as metres.
    const ou_dt forces = point_load_end_forces(point_load(factor, length * 0.001, along * 0.001));
    const std::array<const float*, 3> from = reaction_pairs(source);
    const std::array<float*, 3> to = reaction_pairs(dest);
    for (int c = 0; c < 3; ++c) {
        const double value = from[c][end];
        // The start shear is negated and the end shear is not, which turns the pair of shears into
        // reactions. Both are added, as dest may already hold the target's own load and shares
        // from other beams.
        to[c][0] += static_cast<float>(-forces.qa * value);
        to[c][1] += static_cast<float>(forces.qb * value);
    }
    return 0;
}

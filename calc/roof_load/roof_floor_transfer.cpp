// The roof framing of one roof block carried onto the members of its storey.
#include "calc/roof_load/roof_floor_transfer.h"

#include "calc/roof_load/member_booking.h"
#include "calc/roof_load/panel_transfer.h"
#include "calc/roof_load/roof_beam_loads.h"
#include "calc/roof_load/roof_polygons.h"
#include "geometry/plane_geometry.h"
#include "geometry/segment_pair.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A member carries a load point this close to its axis, mm.
constexpr double carrying_reach = 30.0;
// A roof-beam end is held through a strut this close in x and in y, mm.
constexpr double strut_reach = 30.0;
// A load this close to a member end in x and in y stands at that end, mm.
constexpr double end_reach = 5.0;
// Loads below this (or not a number) are none, m2.
constexpr float smallest_load = 0.0001f;
constexpr double m2_per_mm2 = 0.000001;
// Load group of a roof point load: both result groups.
constexpr uint8_t both_result_groups = 3;
constexpr int load_components = 3;

int32_t whole_mm(double value) {
    return static_cast<int32_t>(value + 0.5);
}

bool lies_along(int code) {
    return code == 1 || code == 2 || code == 5;
}

// Whether a member starts at the node in direction d.
bool member_starts_at(const men3d_node& node, int d) {
    return node.BUZAI[d] != 0 && node.GEX[d] >= 1 &&
           (node.G[d] > 0 || node.T[d] > 0 || node.W[d] > 0);
}

// The member named at the node in direction d: a wall before a bearing wall before a beam.
int member_tag_at(const men3d_node& node, int d) {
    if (node.W[d] != 0) return wall_kind * member_tag_base + std::abs(node.W[d]);
    if (node.T[d] != 0) return bearing_wall_kind * member_tag_base + std::abs(node.T[d]);
    return beam_kind * member_tag_base + std::abs(node.G[d]);
}

int resolve_member(int storey, const men3d_node& node, int d, member_end_points& ends) {
    return member_end_coordinates(storey, node.G[d], node.T[d], node.W[d], ends);
}

// Every node of the storey, first for members along X, then along Y, row by row.
template <typename Visit>
void for_each_node(int storey, Visit visit) {
    for (int d = 0; d < 2; ++d)
        for (int iy = 0; iy <= axial_y_last; ++iy)
            for (int ix = 0; ix <= axial_x_last; ++ix)
                visit(node_triple{static_cast<int16_t>(ix), static_cast<int16_t>(iy),
                                  static_cast<int16_t>(storey)},
                      d);
}

// The member starting at the node in direction d as a candidate for the load point: 1 when it
// carries the point, 0 when it does not (or none starts there), -1 when it cannot be resolved.
int carrying_member(const plane_point& point, const node_triple& node, int d, int load_kind,
                    support_candidate& candidate) {
    const men3d_node* at = men3d_at(node.storey, node.iy, node.ix);
    if (at == nullptr || !member_starts_at(*at, d)) return 0;
    member_end_points ends;
    if (resolve_member(node.storey, *at, d, ends) != 0) return -1;
    double distance = 0.0;
    if (project_point_on_segment({ends.start_x, ends.start_y}, {ends.end_x, ends.end_y}, point,
                                 distance) != 0 ||
        !(distance <= carrying_reach))
        return 0;
    const framing_point start{whole_mm(ends.start_x), whole_mm(ends.start_y), 0};
    const framing_point end{whole_mm(ends.end_x), whole_mm(ends.end_y), 0};
    candidate.item =
        roof_point_load_item{static_cast<int16_t>(load_kind), {start, end}, {start, end}};
    candidate.direction = d;
    candidate.member_tag = member_tag_at(*at, d);
    candidate.node = node;
    candidate.strut = -1;
    candidate.ends = ends;
    return 1;
}

// The support line of block q along which the member lies, or failing that the strut that
// holds the point: true when one does, with the strut's number (-1 for a support line).
bool held_at_beam_end(int q, const plane_point& point, const member_end_points& ends, int& strut) {
    const roof_storey* slot = active_roof_storey(q);
    if (slot == nullptr) return false;
    const model_segment member{{ends.start_x, ends.start_y, 0.0}, {ends.end_x, ends.end_y, 0.0}};
    for (int k = 0; k < roof_item_count(slot->support_count); ++k) {
        const support_line& line = slot->support_lines[k];
        if (lies_along(classify_segment_pair({support_start(line), support_end(line)}, member))) {
            strut = -1;
            return true;
        }
    }
    for (int k = 0; k < roof_item_count(slot->strut_count); ++k) {
        const model_point at = strut_position(slot->struts[k]);
        if (std::fabs(point.x - at.x) < strut_reach && std::fabs(point.y - at.y) < strut_reach) {
            strut = k;
            return true;
        }
    }
    return false;
}

using support_finder = int (*)(int, const plane_point&, const node_triple&, int, int,
                               std::vector<support_candidate>&);

std::vector<support_candidate> support_candidates(int q, const plane_point& point, int load_kind,
                                                  support_finder find) {
    std::vector<support_candidate> candidates;
    for_each_node(q - 1, [&](const node_triple& node, int d) {
        find(q, point, node, d, load_kind, candidates);
    });
    return candidates;
}

// The distance of the load from the member's rounded start, 1 mm short whenever positive, so
// that a load at the far end still falls within the span.
int32_t stored_distance(const roof_point_load_item& item, const plane_point& point) {
    double distance = 0.0;
    distance_between({static_cast<double>(item.axis[0].x), static_cast<double>(item.axis[0].y)},
                     point, distance);
    const int32_t whole = whole_mm(distance);
    return whole > 0 ? whole - 1 : whole;
}

bool stands_at_end(const member_end_points& ends, const plane_point& point) {
    const auto near = [&](double x, double y) {
        return std::fabs(point.x - x) < end_reach && std::fabs(point.y - y) < end_reach;
    };
    return near(ends.start_x, ends.start_y) || near(ends.end_x, ends.end_y);
}

using load_components_m2 = float[load_components];

void add_to_strut_results(roof_strut& strut, const load_components_m2& share) {
    for (int c = 0; c < load_components; ++c)
        set_strut_result(strut, c, strut_result(strut, c) + share[c]);
}

// Places one equal share of the load at the point on every candidate. Each share goes into
// the results of `own_strut` when given, else of the strut that holds the candidate.
void place_shares(roof_storey& slot, const plane_point& point, const load_components_m2& load,
                  const std::vector<support_candidate>& candidates, roof_strut* own_strut) {
    const float n = static_cast<float>(candidates.size());
    for (const support_candidate& candidate : candidates) {
        const load_components_m2 share = {load[0] / n, load[1] / n, load[2] / n};
        roof_point_load_record record{};
        record.load_shape = concentrated_load_shape;
        record.load_group = both_result_groups;
        record.magnitude_0 = share[0];
        record.magnitude_1 = share[1];
        record.component_2 = share[2];
        record.distance = stored_distance(candidate.item, point);
        place_roof_point_load(candidate.item, candidate.member_tag, candidate.node, record,
                              stands_at_end(candidate.ends, point));
        roof_strut* strut = own_strut != nullptr   ? own_strut
                            : candidate.strut >= 0 ? &slot.struts[candidate.strut]
                                                   : nullptr;
        if (strut != nullptr) add_to_strut_results(*strut, share);
    }
}

void place_strut_loads(int q, roof_storey& slot, roof_strut& strut) {
    for (int c = 0; c < load_components; ++c) set_strut_result(strut, c, 0.0f);
    const plane_point point = plan_point(strut_position(strut));
    for (int entry = 0; entry < allocated_polygon_slots; ++entry) {
        const load_polygon* polygon =
            loading_polygon(slot, strut_allocated_polygon(strut, entry), polygon_state_rule::any);
        if (polygon == nullptr) continue;
        const float area = static_cast<float>(loaded_polygon_area(*polygon) * m2_per_mm2);
        if (!(area >= smallest_load)) continue;
        const load_components_m2 load = {area, area, area};
        place_shares(slot, point, load,
                     support_candidates(q, point, polygon_load_kind(*polygon), find_strut_supports),
                     &strut);
    }
}

void place_roof_beam_reactions(int q, roof_storey& slot, int beam) {
    for (int kind = 1; kind <= roof_load_kind_count; ++kind)
        for (int end = 0; end < 2; ++end) {
            load_components_m2 load;
            for (int c = 0; c < load_components; ++c)
                load[c] = roof_beam_reaction(q, beam, end, c, kind);
            if (!(load[0] >= smallest_load)) continue;
            const roof_beam& item = slot.beams[beam];
            const plane_point point = plan_point(end == 0 ? beam_start(item) : beam_end(item));
            place_shares(slot, point, load,
                         support_candidates(q, point, kind, find_roof_beam_end_supports), nullptr);
        }
}

template <typename Record>
void clear_member_roof_loads(Record* table, int count) {
    for (int i = 0; i < std::clamp(count, 0, members_per_storey); ++i)
        for (int kind = 1; kind <= roof_load_kind_count; ++kind)
            *roof_load_area(table[i], kind) = 0.0f;
}

void clear_storey_roof_loads(int s) {
    clear_member_roof_loads(vkcom.g_h[s], vkcom.hcnt[beam_kind][s]);
    clear_member_roof_loads(vkcom.w_h[s], vkcom.hcnt[bearing_wall_kind][s]);
    clear_member_roof_loads(vkcom.k_h[s], vkcom.hcnt[wall_kind][s]);
}

}  // namespace

int find_support_line_members(int q, int line, std::vector<support_line_member>& members) {
    members.clear();
    const roof_storey* slot = active_roof_storey(q);
    if (slot == nullptr || line < 0 || line >= roof_item_count(slot->support_count)) return 0;
    const support_line& support = slot->support_lines[line];
    const model_segment along{support_start(support), support_end(support)};
    const double z = along.start.z;
    int result = 0;
    for_each_node(q - 1, [&](const node_triple& node, int d) {
        const men3d_node* at = men3d_at(node.storey, node.iy, node.ix);
        if (result != 0 || at == nullptr || !member_starts_at(*at, d)) return;
        member_end_points ends;
        if (resolve_member(node.storey, *at, d, ends) != 0) {
            result = -1;
            return;
        }
        const model_segment member{{ends.start_x, ends.start_y, z}, {ends.end_x, ends.end_y, z}};
        if (lies_along(classify_segment_pair(along, member)))
            members.push_back(
                {member, panel_to_member, member_tag_at(*at, d), node.ix, node.iy, node.storey});
    });
    return result;
}

int find_strut_supports(int, const plane_point& point, const node_triple& node, int direction,
                        int load_kind, std::vector<support_candidate>& candidates) {
    support_candidate candidate;
    const int found = carrying_member(point, node, direction, load_kind, candidate);
    if (found == 1) candidates.push_back(candidate);
    return found < 0 ? -1 : 0;
}

int find_roof_beam_end_supports(int q, const plane_point& point, const node_triple& node,
                                int direction, int load_kind,
                                std::vector<support_candidate>& candidates) {
    support_candidate candidate;
    const int found = carrying_member(point, node, direction, load_kind, candidate);
    if (found == 1 && held_at_beam_end(q, point, candidate.ends, candidate.strut))
        candidates.push_back(candidate);
    return found < 0 ? -1 : 0;
}

int Veda_Jido(int q) {
    active_roof_model = {vkcom.roof_model, roof_storey_count};
    support_line_leaks = 0;
    if (q < 1 || q > axial_storey_count || q >= roof_storey_count) return 0;
    clear_storey_roof_loads(q - 1);
    roof_storey& slot = vkcom.roof_model[q];
    for (int line = 0; line < roof_item_count(slot.support_count); ++line) {
        std::vector<support_line_member> members;
        if (find_support_line_members(q, line, members) != 0) return -1;
        distribute_support_line_loads(q, line + 1, members);
    }
    for (int strut = 0; strut < roof_item_count(slot.strut_count); ++strut)
        place_strut_loads(q, slot, slot.struts[strut]);
    wj_yanehari(q);
    for (int beam = 0; beam < roof_item_count(slot.beam_count); ++beam)
        place_roof_beam_reactions(q, slot, beam);
    return 0;
}

// Loads of one horizontal member of the beam sizing and verification.
#include "calc/member_design/beam_loads.h"

#include "calc/floor_load_kind.h"
#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/member_faces.h"
#include "calc/load_transfer/wall_weight_kind.h"
#include "calc/member_design/beam_member.h"
#include "calc/member_design/column_factors.h"
#include "calc/member_nodes.h"
#include "geometry/plane_geometry.h"
#include "model/result_lists.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Load kinds of the loads tab.
constexpr int roof_load_kind = 3;
// The lists of areas and strip classes count on from here: class 2 gives kind 11 and class 10
// gives kind 19, so the kinds from 11 to 19 must stay consecutive.
constexpr int other_1_load_kind = 11;
constexpr int other_2_load_kind = 12;
constexpr int other_3_load_kind = 13;

// Design loads of a load kind by use: columns and beams, seismic, snow.
constexpr int beam_use = 1;
constexpr int seismic_use = 2;
constexpr int snow_use = 3;

constexpr double per_m2_to_per_cm2 = 0.0001;

// Neither index is checked here, so callers must pass a kind and a use that the table has.
double design_load(int kind, int use) {
    return vkcom.kkjv[kind].kval[use];
}

// The grid as a member of direction d sees it: `along` its own direction, `across` the
// other one (grid indices from 0).
const node_record* node_on(int storey, int d, int along, int across) {
    // The storey is checked before the grid is read, so callers may ask for the storey above
    // without a test of their own, as long as they handle the null.
    if (storey < 0 || storey >= storey_slot_count) return nullptr;
    return d == 0 ? grid_node(storey, along, across) : grid_node(storey, across, along);
}

// The floor cell whose lower corner is the node.
const floor_cell& cell_of(int storey, int d, int along, int across) {
    // The cell table is indexed by y first and is shifted by one in both directions against the
    // node grid: the cell at node (0, 0) is entry [1][1].
    const int x = d == 0 ? along : across;
    const int y = d == 0 ? across : along;
    return vkcom.s_h[storey][y + 1][x + 1];
}

plane_point plan_point(const node_record& node) {
    return {node.za[0], node.za[1]};
}

// A beam, bearing wall or wall of direction d starts at or passes the node.
bool supports_in(const node_record& node, int d) {
    // The test is for nonzero and not for positive, because the member numbers at a node can be
    // negative; upper_wall_load takes their absolute value for the same reason.
    return node.gg[d] != 0 || node.tw[d] != 0 || node.ww[d] != 0;
}

// These are grid indices from 0, unlike the work record's `ends`, which count from 1 and are
// reduced by one before each grid lookup.
int along_start(const beam_work_record& w) { return w.direction == 0 ? w.x : w.y; }
int member_line(const beam_work_record& w) { return w.direction == 0 ? w.y : w.x; }

// The last grid index across the member.
int last_line_across(const beam_work_record& w) {
    // The grid size also caps the line count, so the walks across stay inside the node grid.
    return std::min(vkcom.spnmax[1 - w.direction], node_grid_size) - 1;
}

// What one side of one span of the member carries.
struct side_load {
    double q_long = 0, q_snow = 0, q_seismic = 0;
    // Half the distance to the support, that is, the width whose load goes to this member;
    // collect_floor_loads turns it into cm.
    double distance = 0;  // mm
};

// Cells to the next parallel support on the side (1 toward higher lines, 2 lower).
int cells_to_support(const beam_work_record& w, int side, int along) {
    const int line = member_line(w);
    int count = 1;
    if (side == 1) {
        for (int across = line + 1; across <= last_line_across(w); ++across) {
            const node_record* node = node_on(w.storey, w.direction, along, across);
            if (node == nullptr || supports_in(*node, w.direction)) break;
            ++count;
        }
    } else {
        for (int across = line - 1; across >= 0; --across) {
            const node_record* node = node_on(w.storey, w.direction, along, across);
            if (node == nullptr || supports_in(*node, w.direction)) break;
            ++count;
        }
    }
    return count;
}

// The joists of a cell with the code run across a member of direction d.
bool joists_across(int code, int d) {
    // The parity of the code gives the joist direction: an odd code such as 33 loads members of
    // direction 0, an even one such as 32 members of direction 1.
    return (code % 2 == 1) == (d == 0);
}

// The loads one side of the span at `along` takes: walking the cells outward from the
// member to the first cell whose joists rest on a parallel support, half the distance to
// that support; nothing when no support is met.
side_load side_span_load(const beam_work_record& w, int side, int along,
                         const plane_point (&member)[2]) {
    const int d = w.direction;
    const int line = member_line(w);
    const int walk = side == 1 ? cells_to_support(w, side, along) + 1
                               : cells_to_support(w, side, along);
    std::vector<side_load> cells(static_cast<size_t>(walk));
    for (int b = 0; b < walk; ++b) {
        // A cell is named by its lower line, so the first cell on side 1 starts at the member's
        // own line and the first on side 2 one line lower.
        const int across = side == 1 ? line + b : line - 1 - b;
        // The last grid line has no cell beyond it, hence the comparison with >= here.
        if (across < 0 || across >= last_line_across(w)) break;
        const node_record* node = node_on(w.storey, d, along, across);
        if (node == nullptr) break;
        const floor_cell& cell = cell_of(w.storey, d, along, across);
        // A joistless cell is given code 0, which floor_cell_loads rejects, so the walk passes
        // over it. Its load reaches the member through the strips of make_two_way_floor_items;
        // counting it here as well would load the member twice.
        const int code = cell.joistless_code == 1 ? 0 : node->ss;
        const int roof_flag = w.roof_flag == 1 ? 1 : cell.DM1 == 1 ? 1 : 0;
        side_load& loads = cells[static_cast<size_t>(b)];
        if (floor_cell_loads(w.storey, code, roof_flag, loads.q_long, loads.q_snow,
                             loads.q_seismic) != 0 ||
            !joists_across(code, d))
            continue;
        // The support is looked for on the cell's edge away from the member: the upper line on
        // side 1, the lower line on side 2.
        const int far_line = side == 1 ? across + 1 : across;
        const node_record* far = node_on(w.storey, d, along, far_line);
        if (far == nullptr || !supports_in(*far, d)) continue;
        double distance = 0;
        // The distance is taken from the node coordinates to the line through the member's two end
        // nodes, not from grid steps, so uneven grid spacing is respected.
        point_line_distance(member[0], member[1], plan_point(*far), distance);
        side_load result = cells[b == 0 ? 0 : static_cast<size_t>(b - 1)];
        // The support and the member share the floor between them equally: a distance of 3640 mm
        // gives 1820 mm.
        result.distance = static_cast<float>(distance) / 2.0;
        return result;
    }
    return {};
}

}  // namespace

int floor_cell_loads(int storey, int code, int roof_flag, double& q_long, double& q_snow,
                     double& q_seismic) {
    // The outputs are cleared before the code is tested, so a caller that ignores the -1 still
    // reads zero loads.
    q_long = q_snow = q_seismic = 0;
    if (code < 1) return -1;
    int kind = 0;
    // The codes come in pairs, even and odd, that differ in joist direction only; both of a pair
    // take the same load kind.
    if (code == 32 || code == 33) {
        kind = other_2_load_kind;
    } else if (code == 64 || code == 65) {
        kind = other_1_load_kind;
    } else if (code == 128 || code == 129) {
        // The same code means roof or floor by position: the top calculated storey takes the roof
        // load, as does a lower one whose roof flag is set; otherwise it is the floor carried by
        // the storey.
        const bool roof = storey + 1 == beam_calc_storey_count || roof_flag == 1;
        kind = roof ? roof_load_kind : carried_floor_load_kind(storey);
    } else if (code >= 200 && code <= 261 && code % 10 <= 1) {
        // The tens digit selects the kind: 200 and 201 give 13, 231 gives 3 + 13 = 16, and 261
        // gives 19.
        kind = (code - 200) / 10 + other_3_load_kind;
    }
    q_long = design_load(kind, beam_use) * per_m2_to_per_cm2;
    q_seismic = design_load(kind, seismic_use) * per_m2_to_per_cm2;
    q_snow = design_load(kind, snow_use) * per_m2_to_per_cm2;
    return 0;
}

int collect_floor_loads(beam_work_record& work) {
    const int d = work.direction;
    const int start = along_start(work);
    const node_record* first = node_on(work.storey, d, start, member_line(work));
    const node_record* last = node_on(work.storey, d, start + work.span_count, member_line(work));
    // With an end node missing the floor fields of the record stay as they were, and the result is
    // still 0.
    if (first == nullptr || last == nullptr) return 0;
    const plane_point member[2] = {plan_point(*first), plan_point(*last)};
    side_load sides[2];
    for (int k = 0; k < work.span_count; ++k)
        for (int side = 1; side <= 2; ++side) {
            const side_load span = side_span_load(work, side, start + k, member);
            side_load& most = sides[side - 1];
            // The seismic load follows the span with the largest long-term load, so the two belong
            // to the same floor. Snow and distance are maximised on their own: spans of 0.18 N/cm2
            // over 1820 mm and 0.13 over 2730 mm give 0.18 over 2730 mm for the whole member.
            if (span.q_long > most.q_long) {
                most.q_long = span.q_long;
                most.q_seismic = span.q_seismic;
            }
            most.q_snow = std::max(most.q_snow, span.q_snow);
            most.distance = std::max(most.distance, span.distance);
        }
    // Entry 0 of these pairs is the long-term case and entry 1 the snow case; side 1 goes to the
    // fields ending in 1, side 2 to those ending in 2.
    work.floor_q1[0] = sides[0].q_long;
    work.floor_q1[1] = sides[0].q_snow;
    work.floor_q2[0] = sides[1].q_long;
    work.floor_q2[1] = sides[1].q_snow;
    work.floor_qe1[0] = sides[0].q_seismic;
    work.floor_qe2[0] = sides[1].q_seismic;
    work.floor_qe1[1] = work.floor_qe2[1] = 0;
    for (int c = 0; c < 2; ++c) {
        // From mm to cm. Both load cases get the same width here, but combine_with_eaves may later
        // widen each case separately.
        work.floor_b1[c] = 0.1 * sides[0].distance;
        work.floor_b2[c] = 0.1 * sides[1].distance;
    }
    return 0;
}

namespace {

// The roof-carrying member's floor and eaves loads of case c: the eaves widen the side
// that carries the roof, or both when a side carries nothing.
void combine_with_eaves(beam_work_record& work, int c, double& w, double& w_d) {
    const storey_heights_area& heights = vkcom.storey_heights;
    // The eaves project at right angles to the member, so a member of direction 0 takes the y
    // projection. The factor 100 turns m into cm.
    const double eaves = 100.0 * (work.direction == 0 ? heights.eaves_projection_y
                                                      : heights.eaves_projection_x);
    const double roof = design_load(roof_load_kind, c == 0 ? beam_use : snow_use) *
                        per_m2_to_per_cm2;
    const double roof_d = design_load(roof_load_kind, c == 0 ? seismic_use : snow_use) *
                          per_m2_to_per_cm2;
    double q1 = work.floor_q1[c], q2 = work.floor_q2[c];
    double e1 = work.floor_qe1[c], e2 = work.floor_qe2[c];
    // An eaves member with no floor load on either side still carries the eaves themselves, so the
    // roof load is put on side 1. With 0.09 N/cm2, eaves of 90 cm and no floor width, w becomes
    // 0.09 * 90 = 8.1 N/cm.
    if (std::fabs(eaves) > 0.000001 && std::fabs(q1) < 0.000001 && std::fabs(q2) < 0.000001) {
        q1 = work.floor_q1[c] = roof;
        e1 = work.floor_qe1[c] = roof_d;
    }
    const double b1 = work.floor_b1[c], b2 = work.floor_b2[c];
    const double wide1 = b1 + eaves, wide2 = b2 + eaves;
    // With one side unloaded both widths can grow, since the unloaded side adds nothing to the
    // sum. The widths are written back to the record, so a second call would add the eaves again.
    if (std::fabs(q1) <= 0.000001 || std::fabs(q2) <= 0.000001) {
        work.floor_b1[c] = wide1;
        work.floor_b2[c] = wide2;
        w = q1 * wide1 + q2 * wide2;
        w_d = e1 * wide1 + e2 * wide2;
    } else if (std::fabs(q1 - roof) >= 0.00001) {
        // Both sides are loaded and side 1 does not carry the roof load, so the eaves go to side
        // 2.
        work.floor_b2[c] = wide2;
        w = q1 * b1 + q2 * wide2;
        w_d = e1 * b1 + e2 * wide2;
    } else {
        // Side 1 carries the roof load. When both sides do, the eaves are still counted once,
        // here.
        work.floor_b1[c] = wide1;
        w = q1 * wide1 + q2 * b2;
        w_d = e1 * wide1 + e2 * b2;
    }
}

}  // namespace

int combine_floor_loads(beam_work_record& work) {
    const int cases = work.snow_mode != 0 ? 2 : 1;
    for (int c = 0; c < cases; ++c) {
        double w = 0, w_d = 0;
        if (work.roof_flag == 1) {
            combine_with_eaves(work, c, w, w_d);
        } else {
            w = work.floor_q1[c] * work.floor_b1[c] + work.floor_q2[c] * work.floor_b2[c];
            w_d = work.floor_qe1[c] * work.floor_b1[c] + work.floor_qe2[c] * work.floor_b2[c];
        }
        // The load is added to what the record already holds, but the deflection load is
        // overwritten. This must therefore run after collect_floor_loads and before
        // collect_wall_loads, whose deflection share would otherwise be lost.
        work.w[c] += w;
        work.w_deflection[c] = w_d;
    }
    return 0;
}

namespace {

// Height of the storey (m): the penthouse's own for the penthouse storey.
double storey_height_of(int storey) {
    const storey_heights_area& heights = vkcom.storey_heights;
    // The penthouse is tested first because its storey index may also lie within the three regular
    // heights. A storey outside both gives height 0, and so no wall load.
    if (vkcom.penthouse_flag != 0 && storey == vkcom.kai) return heights.penthouse_storey_height;
    return storey >= 0 && storey < 3 ? heights.storey_height[storey] : 0.0;
}

// Unit weights of the storey's walls (N/m2) as its level publishes them.
double exterior_wall_weight(int storey) { return item_unit_loads(vkcom.kcal[storey])[4]; }
double interior_wall_weight(int storey) { return item_unit_loads(vkcom.kcal[storey])[5]; }
// Wall kinds count from 1 and the weights from 0; callers must have checked that the kind is at
// least 1.
double wall_kind_weight(int storey, int kind) {
    return class_wall_unit_loads(vkcom.kcal[storey])[kind - 1];
}

// The weight and height (N/m2, m) of the member's own wall.
void own_wall_load(const beam_work_record& work, double& weight, double& height) {
    int kind = 0, exterior = 0;
    visit_wall_member(work.storey, work.kind, work.member_no, [&](auto& wall) {
        kind = wall_weight_kind(wall);
        exterior = wall.exterior;
    });
    // A wall with a weight kind of its own uses that weight; otherwise the exterior or interior
    // weight of the storey applies. If the visit finds no wall, both values stay 0 and the
    // interior weight is taken.
    weight = kind >= 1         ? wall_kind_weight(work.storey, kind)
             : exterior != 0 ? exterior_wall_weight(work.storey)
                             : interior_wall_weight(work.storey);
    // The member takes half the height of the storey's wall: 1.4 m of a 2.8 m storey.
    height = 0.5 * storey_height_of(work.storey);
    if (vkcom.auto_outer_wall_roof_load != 0 && exterior != 0) {
        double clear = 0;
        member_clear_height_below_roof(work.storey, work.ends[0], work.ends[1], work.ends[2],
                                       work.ends[3], clear);
        height += clear;
    }
}

// The weight and height (N/m2, m) of the walls standing over the member on the storey
// above, the height halved when a column of that storey stands at an inner node.
void upper_wall_load(const beam_work_record& work, double& weight, double& height) {
    const int d = work.direction, above = work.storey + 1;
    const int start = along_start(work), line = member_line(work);
    int kind = 0;
    bool exterior = false, interior = false;
    for (int k = 0; k < work.span_count; ++k) {
        const node_record* node = node_on(above, d, start + k, line);
        if (node == nullptr) continue;
        // A bearing wall at the node takes precedence over an ordinary wall there.
        const bool bearing = node->tw[d] != 0;
        const int number = std::abs(bearing ? node->tw[d] : node->ww[d]);
        visit_wall_member(above, bearing ? beam_on_bearing_wall : beam_on_wall, number,
                          [&](auto& wall) {
                              // When the spans carry walls of different weight kinds, the last one
                              // met sets the weight for the whole member.
                              if (wall_weight_kind(wall) >= 1) kind = wall_weight_kind(wall);
                              (wall.exterior != 0 ? exterior : interior) = true;
                          });
    }
    if (kind >= 1) {
        weight = wall_kind_weight(work.storey, kind);
    } else {
        // With both sorts of wall above, the heavier weight is used over the full length; with
        // none the weight is 0 and the height has no effect.
        weight = exterior ? exterior_wall_weight(above) : 0.0;
        if (interior) weight = std::max(weight, interior_wall_weight(above));
    }
    height = 0.5 * storey_height_of(above);
    // The end nodes are left out, and the loop stops at the first column, so the height is halved
    // once at most: 2.8 m gives 1.4 m, then 0.7 m however many columns stand there.
    for (int along = start + 1; along < start + work.span_count; ++along) {
        const node_record* node = node_on(above, d, along, line);
        if (node != nullptr && node->cc > 0) {
            height *= 0.5;
            break;
        }
    }
}

}  // namespace

int collect_wall_loads(beam_work_record& work) {
    double weight = 0, height = 0;
    if (work.kind == beam_on_bearing_wall || work.kind == beam_on_wall) {
        own_wall_load(work, weight, height);
        work.wall_q_lower = weight * per_m2_to_per_cm2;
        work.wall_h_lower = height * 100.0;
    }
    // The top calculated storey has no walls above it to carry.
    if (work.storey < beam_calc_storey_count - 1 && work.storey + 1 < storey_slot_count) {
        upper_wall_load(work, weight, height);
        work.wall_q_upper = weight * per_m2_to_per_cm2;
        work.wall_h_upper = height * 100.0;
    }
    // Weight in N/cm2 times height in cm gives N/cm: 0.1 * 140 = 14. The sum reads all four fields
    // even when a block above was skipped, so they must be zero or current on entry.
    const double load = work.wall_q_upper * work.wall_h_upper + work.wall_q_lower * work.wall_h_lower;
    // Walls act in the long-term case only, and deflect the member with their full weight.
    work.w[0] += load;
    work.w_deflection[0] += load;
    return 0;
}

namespace {

// Guards the divisions by e and i; without a usable section the deflections stay 0.
bool has_stiffness(const beam_work_record& work) {
    return work.e > 0.00001 && work.i > 0.00001;
}

// The load of an item that its deflection takes.
double deflection_load(const beam_load_item& item) {
    return vkcom.deflection_uses_seismic_live_load != 0 ? item.load_deflection : item.load;
}

void append_item(beam_work_record& work, const beam_load_item& item) {
    work.items.push_back(item);
    work.item_count = static_cast<int>(work.items.size());
}

// Appends a point item; the first item of its tag adds its load point to the positions.
void append_point_item(beam_work_record& work, const beam_load_item& item, double point) {
    // This relies on the items of one tag being appended one after another. A node with three load
    // cases gives three items but a single position, and if its first case is skipped as too small
    // the next one adds the position.
    if (work.items.empty() || work.items.back().tag != item.tag) {
        work.positions.push_back(point);
        work.position_count = static_cast<int>(work.positions.size());
    }
    append_item(work, item);
}

// A point load at the tip of a cantilever.
void place_tip_load(const beam_work_record& work, beam_load_item& item) {
    // The whole load goes to the fixed end as shear, with moment P * L and deflection P * L^3 / (3
    // * E * I).
    const double length = work.span;
    (work.kind == beam_cantilever_fixed_start ? item.shear_left : item.shear_right) = item.load;
    item.moment = item.load * length;
    if (beam_verifying() && has_stiffness(work))
        item.deflection =
            length * length * (deflection_load(item) / 3 * length) / work.e / work.i;
}

// A point load on a simple beam at a from the start and b from the end.
void place_span_load(const beam_work_record& work, beam_load_item& item, double a, double b) {
    const double length = work.span;
    item.position = a;
    // A load of 1000 N at 91 cm on a span of 364 cm gives shears of 750 and 250 N and a moment of
    // 91 * 273 / 364 * 1000 = 68250 N cm. A span of no length leaves them at 0.
    if (length >= 0.00001) {
        item.shear_left = b / length * item.load;
        item.shear_right = a / length * item.load;
        item.moment = a * b / length * item.load;
    }
    if (!beam_verifying() || !has_stiffness(work) || length <= 0.00001) return;
    constexpr double nine_root_3 = 15.588457268121;
    // The formula for the largest deflection, P * c * (L^2 - c^2)^1.5 / (9 * sqrt(3) * L * E * I),
    // holds with c as the distance to the nearer support. At midspan it reduces to P * L^3 / (48 *
    // E * I).
    const double near = a <= length / 2 ? a : b;
    const double rest = length * length - near * near;
    item.deflection = deflection_load(item) * near * rest * std::sqrt(rest) /
                      (length * work.e * nine_root_3 * work.i);
    // The largest deflection lies in the longer part, sqrt(rest / 3) from the support farther from
    // the load; for a load in the first half that distance is measured back from the end. A
    // midspan load gives L / 2 either way.
    item.deflection_position =
        a <= length / 2 ? length - std::sqrt(rest / 3) : std::sqrt(rest / 3);
}

}  // namespace

int make_uniform_load_item(int load_case, beam_work_record& work) {
    // The added line load belongs to the long-term case alone, so the snow item does not count it
    // a second time.
    const double added = load_case == long_term_case ? work.w_added : 0.0;
    if (work.w[load_case] < 0.00001 && added < 0.00001) return -1;
    beam_load_item item;
    item.tag = uniform_load_tag;
    item.valid = 1;
    item.load_case = load_case;
    item.load = added + work.w[load_case];
    item.load_deflection = added + work.w_deflection[load_case];
    const double length = work.span;
    // The total in N, so the formulas below carry one power of the length less than their usual
    // form: length * total / 8 is w * L^2 / 8. For 20 N/cm on 364 cm the total is 7280 N, each
    // shear 3640 N and the moment 331240 N cm.
    const double total = length * item.load;
    const double deflecting = length * deflection_load(item);
    const bool deflects = beam_verifying() && has_stiffness(work);
    if (is_cantilever(work.kind)) {
        (work.kind == beam_cantilever_fixed_start ? item.shear_left : item.shear_right) = total;
        item.moment = length * total / 2;
        if (deflects) item.deflection = std::pow(length, 3) * deflecting / 8 / work.e / work.i;
    } else {
        item.shear_left = item.shear_right = total / 2;
        item.moment = length * total / 8;
        item.position = length / 2;
        if (deflects)
            item.deflection = 5.0 / 384.0 * std::pow(length, 3) * deflecting / work.e / work.i;
    }
    // Appended without a load point, since a uniform load has no single place to list in the
    // positions.
    append_item(work, item);
    return 0;
}

int roof_point_loads(int kind, int storey, int number, double (&loads)[2]) {
    loads[0] = loads[1] = 0;
    if (number < 1 || kind < 1 || storey < 0) return 1;
    // The load kinds of the roof-load areas A0 ... A10.
    auto area_kind = [storey](int area) {
        // Area 0 is the roof, area 1 the floor carried by the storey, and areas 2 to 10 map to
        // kinds 11 to 19.
        if (area == 0) return roof_load_kind;
        if (area == 1) return carried_floor_load_kind(storey);
        return other_1_load_kind + area - 2;
    };
    const bool found = visit_beam_member(storey, kind, number, [&](auto& member) {
        for (int area = 0; area < 11; ++area) {
            const double a = *roof_load_area(member, area + 1);
            // An area times a load per m2 is already a force, so the cm2 factor is not applied
            // here.
            loads[0] += a * design_load(area_kind(area), beam_use);
            loads[1] += a * design_load(area_kind(area), snow_use);
        }
    });
    return found ? 0 : 1;
}

int make_roof_point_items(beam_work_record& work) {
    double loads[2];
    roof_point_loads(work.kind, work.storey, work.member_no, loads);
    for (int j = 0; j < 2; ++j) {
        // A missing long-term load also ends the work for snow. A missing snow load returns -1
        // after the long-term item was appended, so -1 does not mean that nothing was added.
        if (std::fabs(loads[j]) < 0.0001) return -1;
        beam_load_item item;
        item.tag = roof_point_tag;
        item.load_case = j;
        item.valid = 1;
        item.load = item.load_deflection = loads[j];
        if (is_cantilever(work.kind)) {
            place_tip_load(work, item);
            append_point_item(work, item, work.span);
        } else {
            // The position of the roof load on the span is not known here; it is placed at
            // midspan, which gives the largest moment.
            place_span_load(work, item, work.span / 2, work.span / 2);
            append_point_item(work, item, item.position);
        }
    }
    return 0;
}

namespace {

// A source of node forces: a node whose node force counts, whole or, for the tip of a
// cantilever that no beam crosses, by its class loads only.
struct force_source {
    const node_record* node = nullptr;
    bool class_loads_only = false;
};

// The load and deflection load (N) the node force gives load case t of a member of
// direction d.
void node_force_loads(const force_source& source, int t, int d, double& load,
                      double& deflection) {
    load = deflection = 0;
    if (source.node == nullptr) return;
    const node_force_record* force = node_force_entry(*source.node);
    if (force == nullptr) return;
    const float* v = force->values;
    if (t == long_term_case) {
        // The class loads are summed one by one in place of the node's total, the long-term values
        // for the load and the seismic ones for the deflection.
        if (source.class_loads_only) {
            for (int c = 0; c < load_class_count; ++c) {
                load += v[node_force_long_term_index(c)];
                deflection += v[node_force_seismic_index(c)];
            }
        } else {
            load = v[node_force_n];
            deflection = v[node_force_seismic_total];
        }
    } else if (t == snow_case_of_member) {
        load = deflection = v[node_force_ns];
    } else {
        double horizontal[4];
        horizontal_axial_forces(*force, horizontal);
        // The four horizontal forces are two pairs, each with one entry per direction. An even
        // case takes the member's own direction, an odd one the other: for d = 1, case 4 reads
        // entry 3 and case 5 entry 2. The sign is dropped, so the force counts as a load.
        const int pair = t < 4 ? 0 : 2;
        const int own = (t % 2 == 0) ? d : 1 - d;
        load = deflection = std::fabs(horizontal[pair + own]);
    }
    load *= 1000;
    deflection *= 1000;
}

// The node of the storey above at the same grid position, when the member's storey is not
// the top one.
const node_record* node_above(const beam_work_record& work, int x, int y) {
    if (work.storey + 1 >= beam_calc_storey_count || work.storey + 1 >= storey_slot_count)
        return nullptr;
    return grid_node(work.storey + 1, x, y);
}

}  // namespace

int make_node_point_items(int node_index, beam_work_record& work) {
    const int d = work.direction, across = 1 - d;
    const bool cantilever = is_cantilever(work.kind);
    // For a cantilever the node is its free tip, whichever end that is, and node_index then serves
    // as the item's tag only.
    const int along = work.kind == beam_cantilever_fixed_start ? work.ends[2 + d] - 1
                      : work.kind == beam_cantilever_fixed_end ? work.ends[d] - 1
                                                               : along_start(work) + node_index;
    const int line = member_line(work);
    const int x = d == 0 ? along : line, y = d == 0 ? line : along;
    const node_record* node = grid_node(work.storey, x, y);
    const node_record* start = grid_node(work.storey, work.ends[0] - 1, work.ends[1] - 1);
    const node_record* end = grid_node(work.storey, work.ends[2] - 1, work.ends[3] - 1);
    if (node == nullptr || start == nullptr || end == nullptr) return 0;
    // Distances from the two end nodes, turned from mm into cm.
    const double a = std::hypot(node->za[0] - start->za[0], node->za[1] - start->za[1]) * 0.1;
    const double b = std::hypot(node->za[0] - end->za[0], node->za[1] - end->za[1]) * 0.1;
    const node_record* above = node_above(work, x, y);
    const bool column_above = above != nullptr && above->cc > 0;
    const bool crossed = node->gg[across] != 0;
    const node_record* below_across =
        d == 0 ? grid_node(work.storey, x, y - 1) : grid_node(work.storey, x - 1, y);
    // A beam is recorded at the nodes it starts at or passes but not where it ends, so one that
    // ends at this node shows up only at the previous node across.
    const bool met_from_below = below_across != nullptr && below_across->gg[across] != 0;
    for (int t = 0; t < member_load_cases; ++t) {
        force_source first, second;
        // In the long-term and snow cases the node's own force counts, and on a simple beam a
        // column standing on the node adds the force of the node above.
        if (t <= snow_case_of_member) {
            first.node = node;
            if (cantilever)
                first.class_loads_only = !crossed && !met_from_below;
            else if (column_above)
                second.node = above;
        } else if (cantilever) {
            // Horizontal cases load a cantilever only through a column standing on its tip.
            if (column_above) first.node = above;
        } else {
            // On a simple beam a crossed node gives its own force; an uncrossed one gives its own
            // if it has a column, otherwise that of the node above.
            if (!crossed)
                first.node = node->cc > 0 ? node : above;
            else
                second.node = node;
            if (above != nullptr && !column_above && !crossed) first.node = nullptr;
        }
        // The tip of a cantilever no beam crosses weighs with its class loads, its snow whole.
        if (t == snow_case_of_member) first.class_loads_only = false;
        double load = 0, deflection = 0, more = 0, more_deflection = 0;
        node_force_loads(first, t, d, load, deflection);
        node_force_loads(second, t, d, more, more_deflection);
        load += more;
        deflection += more_deflection;
        // The added tip load is counted even when the node itself has no force, but only in the
        // long-term case.
        if (cantilever && t == long_term_case && work.p_added > 0.0001) {
            load += work.p_added;
            deflection += work.p_added;
        }
        if (std::fabs(load) < 0.0001) continue;
        beam_load_item item;
        item.tag = node_index;
        item.load_case = t;
        item.valid = 1;
        item.load = load;
        item.load_deflection = deflection;
        if (cantilever) {
            place_tip_load(work, item);
            // Here `a` runs from the start node, so it is the full length for a cantilever fixed
            // at its start and 0 for one fixed at its end.
            append_point_item(work, item, a);
        } else {
            place_span_load(work, item, a, b);
            append_point_item(work, item, a);
        }
    }
    return 0;
}

namespace {

// The strips' member class of a member kind: 1 beams, 2 bearing walls, 3 walls.
int strip_member_class(int kind) {
    if (kind >= 20 && kind < 30) return 2;
    if (kind >= 30 && kind < 40) return 3;
    return 1;
}

// The load kind of a strip's load class on the storey, or -1 for an unknown class.
int strip_load_kind(int storey, int load_class) {
    if (load_class == 0) return roof_load_kind;
    if (load_class == 1) return carried_floor_load_kind(storey);
    if (load_class >= 2 && load_class <= 10) return other_1_load_kind + load_class - 2;
    return -1;
}

// The sums of the strips under one unit load.
struct strip_sums {
    double left = 0, right = 0, moment = 0, area = 0, numerator = 0, deflection = 0;
};

void add_strip(const beam_work_record& work, const joistless_strip_record& strip, double unit,
               double deflecting_unit, strip_sums& sums) {
    // Strip shears are per unit of area load and are added by size, so opposite signs do not
    // cancel; the moment keeps its sign.
    sums.left += std::fabs(strip.start_shear) * unit;
    sums.right += std::fabs(strip.end_shear) * unit;
    sums.moment += strip.span_moment * unit;
    sums.area += std::fabs(strip.start_shear) + std::fabs(strip.end_shear);
    // The numerator is the deflection before the division by e * i. The factor 1000000 matches the
    // two factors of 0.001 below, so numerator / (e * i) equals the deflection. It is summed
    // during sizing too, when no deflection is calculated.
    sums.numerator += strip.deflection_term * deflecting_unit * 1000000.0;
    const double e = work.e * 0.001, i = work.i * 0.001;
    if (beam_verifying() && e > 0.000001 && i > 0.000001)
        sums.deflection += strip.deflection_term * deflecting_unit / e / i;
}

void append_two_way_item(beam_work_record& work, int load_case, const strip_sums& sums) {
    if (std::fabs(sums.left) + std::fabs(sums.right) <= 0.0001) return;
    beam_load_item item;
    item.tag = two_way_floor_tag;
    item.load_case = load_case;
    item.valid = 1;
    // Unlike in the other items, this is the sum of the unit shears and not a force; the forces
    // are in the two shears.
    item.load = sums.area;
    item.shear_left = sums.left;
    item.shear_right = sums.right;
    // The strips work in m and the other items in N cm, hence the factor 100.
    item.moment = sums.moment * 100;
    item.deflection = sums.deflection;
    item.deflection_numerator = sums.numerator;
    append_item(work, item);
}

}  // namespace

int make_two_way_floor_items(beam_work_record& work) {
    if (work.storey < 0 || work.storey >= storey_slot_count) return 0;
    const int member_class = strip_member_class(work.kind);
    const bool seismic_deflection = vkcom.deflection_uses_seismic_live_load != 0;
    strip_sums long_term, snow;
    // The count is held to the size of the strip table, so a bad count cannot read past it.
    const int count =
        std::clamp(vkcom.joistless_strip_count[work.storey], 0, joistless_strips_per_storey);
    for (int k = 0; k < count; ++k) {
        const joistless_strip_record& strip = vkcom.joistless_floor_results[work.storey][k];
        if (strip.member_kind != member_class || strip.member_index != work.member_no ||
            strip.segment_number <= 0)
            continue;
        const int kind = strip_load_kind(work.storey, strip.load_class);
        if (kind < 0) continue;
        // Taken per m2 without conversion, because the strip values are in m.
        const double q_long = design_load(kind, beam_use);
        const double q_snow = design_load(kind, snow_use);
        const double q_seismic = design_load(kind, seismic_use);
        // The seismic load replaces the long-term one for the deflection only, as deflection_load
        // does for the other items; the shears and moment keep the long-term load.
        add_strip(work, strip, q_long, seismic_deflection ? q_seismic : q_long, long_term);
        add_strip(work, strip, q_snow, q_snow, snow);
    }
    append_two_way_item(work, long_term_case, long_term);
    append_two_way_item(work, snow_case_of_member, snow);
    return 0;
}

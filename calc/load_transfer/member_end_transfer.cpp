// Secondary-beam and cantilever transfer of the long-term axial forces.
#include "calc/load_transfer/member_end_transfer.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/nodal_loads.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr int transfer_passes = 20;
constexpr int column_support = 300000;
constexpr int wall_support = 100000;
constexpr int bearing_wall_support = 200000;
// A beam type above this marks a cantilever.
constexpr int last_plain_beam_type = 254;

// The node's long-term, seismic and snow totals in its node force.
constexpr int total_indices[3] = {node_force_n, node_force_seismic_total, node_force_ns};

int record_count(int kind, int storey) {
    return std::clamp(vkcom.hcnt[kind][storey], 0, members_per_storey);
}

bool is_cantilever(int storey, int beam) {
    beam = std::abs(beam);
    if (vkcom.g_h[storey] == nullptr || beam < 1 || beam > record_count(beam_kind, storey))
        return false;
    const beam_record& record = vkcom.g_h[storey][beam - 1];
    return is_live(record) && record.dt > last_plain_beam_type;
}

// A node receiving a share of another node's loads.
struct load_receiver {
    men3d_node* node;
    double share;
};

// Adds the share of everything `from` holds to the receiver, recomputing the receiver's
// class and line loads.
void add_node_share(int storey, const men3d_node& from, const load_receiver& to) {
    men3d_node& node = *to.node;
    node_force_record* force = node_force_of(node);
    for (int c = 0; c < load_class_count; ++c) {
        if (from.MEN[c] == 0) continue;
        node.MEN[c] += to.share * from.MEN[c];
        if (force != nullptr) write_class_loads(*force, storey, c, node.MEN[c]);
    }
    for (int k = 0; k < 4; ++k) node.line_loads[k] += to.share * from.line_loads[k];
    node.inner_wall_load += to.share * from.inner_wall_load;
    node.outer_wall_load += to.share * from.outer_wall_load;
    for (int k = 0; k < 5; ++k) node.added_loads[k] += to.share * from.added_loads[k];
    if (force == nullptr) return;
    write_line_loads(*force, node.line_loads);
    force->values[node_force_moved_snow_line_load] = force->values[node_force_snow_line_load];
    if (const node_force_record* given = node_force_of(from))
        for (int index : total_indices)
            force->values[index] += static_cast<float>(to.share * given->values[index]);
}

// Whether the node holds anything a transfer moves: areas, line, wall and added loads, or
// totals in its node force.
bool holds_loads(const men3d_node& node) {
    auto any = [](const auto& values) {
        return std::any_of(std::begin(values), std::end(values), [](double v) { return v != 0; });
    };
    if (any(node.MEN) || any(node.line_loads) || any(node.added_loads) ||
        node.inner_wall_load != 0 || node.outer_wall_load != 0)
        return true;
    const node_force_record* force = node_force_of(node);
    return force != nullptr &&
           std::any_of(std::begin(total_indices), std::end(total_indices),
                       [force](int index) { return force->values[index] != 0; });
}

// Gives everything of the node to the receivers; the node keeps its totals in kept_forces.
// True when the node held anything to give.
bool give_node_loads(int storey, men3d_node& from, const load_receiver* to, int receiver_count) {
    const bool held = holds_loads(from);
    for (const load_receiver* receiver = to; receiver != to + receiver_count; ++receiver)
        if (receiver->node != &from) add_node_share(storey, from, *receiver);
    from.inner_wall_load = 0;
    from.outer_wall_load = 0;
    std::fill(std::begin(from.added_loads), std::end(from.added_loads), 0.0);
    if (node_force_record* force = node_force_of(from))
        for (int k = 0; k < 3; ++k) {
            from.kept_forces[k] += force->values[total_indices[k]];
            force->values[total_indices[k]] = 0;
        }
    std::fill(std::begin(from.MEN), std::end(from.MEN), 0.0);
    std::fill(std::begin(from.line_loads), std::end(from.line_loads), 0.0);
    return held;
}

// One move of a member-end transfer: everything of `from` onto one or two receivers. What
// moves where follows from the members alone, so a storey's moves are found once and the
// same moves are made in every pass.
struct node_transfer {
    men3d_node* from = nullptr;
    load_receiver to[2] = {};
    int receiver_count = 0;
};

bool make_transfer(int storey, const node_transfer& transfer) {
    return give_node_loads(storey, *transfer.from, transfer.to, transfer.receiver_count);
}

// The move of node (x, y), inside a member across member_direction, onto that member's ends
// in inverse proportion to the distances; none for a node outside the grid or a carrying
// member that cannot be found.
std::optional<node_transfer> node_to_member_ends(int member_direction, int storey, int y, int x) {
    men3d_node* node = men3d_at(storey, y, x);
    if (node == nullptr || member_direction < 0 || member_direction > 1) return std::nullopt;
    const int c = 1 - member_direction;
    member_end_indices ends{};
    if (member_end_nodes(storey, node->G[c], node->T[c], node->W[c], ends) != 0)
        return std::nullopt;
    men3d_node* start = men3d_at(storey, ends.start_y, ends.start_x);
    men3d_node* end = men3d_at(storey, ends.end_y, ends.end_x);
    const end_share_pair shares =
        shares_by_distance(xy_distance(start->x, start->y, node->x, node->y),
                           xy_distance(end->x, end->y, node->x, node->y));
    return node_transfer{node, {{start, shares.start}, {end, shares.end}}, 2};
}

// The cantilever of direction d that starts at node (x, y): the move of its free tip onto
// its supported end (from null when nothing moves), with the code KAJ3CG returns.
struct cantilever_transfer {
    int code;
    node_transfer transfer;
};
cantilever_transfer cantilever_tip_to_root(int direction, int storey, int y, int x) {
    const men3d_node* node = men3d_at(storey, y, x);
    if (node == nullptr || direction < 0 || direction > 1) return {1, {}};
    const int support = node->support_kind[direction];
    if (support == 0) return {3, {}};
    if (support == on_both_columns) return {2, {}};
    if (node->G[direction] < 1) return {1, {}};
    member_end_indices ends{};
    if (member_end_nodes(storey, node->G[direction], 0, 0, ends) != 0) return {4, {}};
    const int bits = node->type_bits[direction];
    if ((bits & cantilever_bit) == 0) return {0, {}};
    men3d_node* start = men3d_at(storey, ends.start_y, ends.start_x);
    men3d_node* end = men3d_at(storey, ends.end_y, ends.end_x);
    if (support == on_end_column || (bits & fixed_at_end_bit) != 0)
        return {0, {start, {{end, 1.0}}, 1}};
    if (support == on_start_column || (bits & fixed_at_start_bit) != 0)
        return {0, {end, {{start, 1.0}}, 1}};
    return {5, {}};
}

std::optional<node_transfer> moving(const cantilever_transfer& tip) {
    if (tip.transfer.from == nullptr) return std::nullopt;
    return tip.transfer;
}

// What carries an end of a member, as find_end_support tells it, and the move its loads
// make, if any.
struct end_support {
    int carrier;
    std::optional<node_transfer> transfer;
};

end_support find_carrier(int storey, int end, int member_kind, int member) {
    member_end_indices ends{};
    const int beam = member_kind == supported_beam ? member : 0;
    const int wall = member_kind == supported_wall ? member : 0;
    const int bearing_wall = member_kind == supported_bearing_wall ? member : 0;
    if (member_end_nodes(storey, beam, bearing_wall, wall, ends) != 0) return {0, std::nullopt};
    const int d = ends.start_x == ends.end_x ? 1 : 0;
    const int c = 1 - d;
    const int y = end == 0 ? ends.start_y : ends.end_y;
    const int x = end == 0 ? ends.start_x : ends.end_x;
    const men3d_node& node = *men3d_at(storey, y, x);
    if (node.C > 0) return {column_support + node.C, std::nullopt};
    if (node.G[c] < 0) return {-node.G[c], node_to_member_ends(d, storey, y, x)};
    if (node.W[c] < 0) return {wall_support - node.W[c], node_to_member_ends(d, storey, y, x)};
    if (node.T[c] < 0)
        return {bearing_wall_support - node.T[c], node_to_member_ends(d, storey, y, x)};
    if (node.G[c] > 0 && is_cantilever(storey, node.G[c]))
        return {node.G[c], moving(cantilever_tip_to_root(d, storey, y, x))};
    // A cantilever across that starts one node before.
    const int before_y = d == 0 ? y - 1 : y;
    const int before_x = d == 0 ? x : x - 1;
    const men3d_node* before = men3d_at(storey, before_y, before_x);
    if (before != nullptr && is_cantilever(storey, before->G[c]))
        return {std::abs(before->G[c]),
                moving(cantilever_tip_to_root(d, storey, before_y, before_x))};
    return {0, std::nullopt};
}

// The half weight of the member at each end from the beam setting its start node names, N.
template <typename Member>
void set_half_weights(int storey, Member* members, int count) {
    if (members == nullptr) return;
    for (int i = 0; i < count; ++i) {
        Member& member = members[i];
        if (!is_live(member)) continue;
        member.end_loads[0] = member.end_loads[1] = 0;
        const men3d_node* start = men3d_at(storey, member.start_y - 1, member.start_x - 1);
        const men3d_node* end = men3d_at(storey, member.end_y - 1, member.end_x - 1);
        if (start == nullptr || end == nullptr) continue;
        const int d = member.start_x == member.end_x ? 1 : 0;
        const beam_spec_record* setting =
            beam_setting_at(storey, member.start_y - 1, member.start_x - 1, d);
        if (setting == nullptr || !is_live(*setting) || std::fabs(setting->added_w) < 1e-5)
            continue;
        const double half =
            xy_distance(start->x, start->y, end->x, end->y) * 0.001 * setting->added_w * 0.5;
        member.end_loads[0] = member.end_loads[1] = static_cast<float>(half);
    }
}

using transfer_plan = std::vector<node_transfer>;

void plan_end_transfer(int storey, int end, int member_kind, int member, transfer_plan& plan) {
    if (std::optional<node_transfer> transfer =
            find_carrier(storey, end, member_kind, member).transfer)
        plan.push_back(*transfer);
}

template <typename Member>
void plan_member_ends(int storey, const Member* members, int count, int kind,
                      transfer_plan& plan) {
    if (members == nullptr) return;
    for (int i = 0; i < count; ++i) {
        if (!is_live(members[i])) continue;
        plan_end_transfer(storey, 0, kind, i + 1, plan);
        plan_end_transfer(storey, 1, kind, i + 1, plan);
    }
}

void plan_beam_ends(int storey, transfer_plan& plan) {
    const beam_record* beams = vkcom.g_h[storey];
    if (beams == nullptr) return;
    for (int i = 0; i < record_count(beam_kind, storey); ++i) {
        const beam_record& beam = beams[i];
        if (!is_live(beam)) continue;
        if (beam.dt > last_plain_beam_type)
            if (std::optional<node_transfer> tip = moving(cantilever_tip_to_root(
                    beam.start_x == beam.end_x ? 1 : 0, storey, beam.start_y - 1,
                    beam.start_x - 1)))
                plan.push_back(*tip);
        plan_end_transfer(storey, 0, supported_beam, i + 1, plan);
        plan_end_transfer(storey, 1, supported_beam, i + 1, plan);
    }
}

// The moves of the storey's unsupported member ends in the order of a pass: beams (a
// cantilever's own tip first), walls, bearing walls.
transfer_plan plan_storey_transfers(int storey) {
    transfer_plan plan;
    plan_beam_ends(storey, plan);
    plan_member_ends(storey, vkcom.k_h[storey], record_count(wall_kind, storey), supported_wall,
                     plan);
    plan_member_ends(storey, vkcom.w_h[storey], record_count(bearing_wall_kind, storey),
                     supported_bearing_wall, plan);
    return plan;
}

// Makes the moves of the plan in order; true when any of them moved a load.
bool make_pass(int storey, const transfer_plan& plan) {
    bool moved = false;
    for (const node_transfer& transfer : plan) moved = make_transfer(storey, transfer) || moved;
    return moved;
}

// Adds the totals of each column standing on a column of the storey below to the lower one.
void carry_column_lines_down(int storey) {
    for (int y = 0; y <= axial_y_last; ++y)
        for (int x = 0; x <= axial_x_last; ++x) {
            const men3d_node* upper = men3d_at(storey, y, x);
            const men3d_node* lower = men3d_at(storey - 1, y, x);
            if (upper == nullptr || lower == nullptr || upper->C <= 0 || lower->C <= 0) continue;
            const node_force_record* from = node_force_of(*upper);
            node_force_record* to = node_force_of(*lower);
            if (from == nullptr || to == nullptr) continue;
            for (int index : total_indices) to->values[index] += from->values[index];
        }
}

// Every node that gave its loads away shows its own totals again.
void show_kept_forces() {
    for (const men3d_node& node : MEN3D) {
        node_force_record* force = node_force_of(node);
        if (force == nullptr) continue;
        for (int k = 0; k < 3; ++k)
            if (node.kept_forces[k] != 0)
                force->values[total_indices[k]] = static_cast<float>(node.kept_forces[k]);
    }
}

}  // namespace

end_share_pair shares_by_distance(double d1, double d2) {
    if (d1 + d2 < 1e-5) return {0.5, 0.5};
    return {d2 / (d1 + d2), d1 / (d1 + d2)};
}

int transfer_node_load_to_member_ends(int member_direction, int storey, int y, int x) {
    const std::optional<node_transfer> transfer = node_to_member_ends(member_direction, storey, y, x);
    if (!transfer) return -1;
    make_transfer(storey, *transfer);
    return 0;
}

int KAJ3CG(int direction, int storey, int y, int x) {
    const cantilever_transfer tip = cantilever_tip_to_root(direction, storey, y, x);
    if (tip.transfer.from != nullptr) make_transfer(storey, tip.transfer);
    return tip.code;
}

int find_end_support(int storey, int end, int member_kind, int member) {
    const end_support support = find_carrier(storey, end, member_kind, member);
    if (support.transfer) make_transfer(storey, *support.transfer);
    return support.carrier;
}

int transfer_member_end_loads(int storey) {
    if (storey < 0 || storey >= axial_storey_count) return 0;
    set_half_weights(storey, vkcom.w_h[storey], record_count(bearing_wall_kind, storey));
    set_half_weights(storey, vkcom.k_h[storey], record_count(wall_kind, storey));
    set_half_weights(storey, vkcom.g_h[storey], record_count(beam_kind, storey));
    // Every pass makes the same moves in the same order. A pass in which no giving node
    // held a load leaves every load as it was (the receivers' node forces written again from
    // the same loads), so the next pass would meet the same loads and again move nothing:
    // the passes end there.
    const transfer_plan plan = plan_storey_transfers(storey);
    for (int pass = 0; pass < transfer_passes; ++pass)
        if (!make_pass(storey, plan)) break;
    return 0;
}

int transfer_secondary_beam_loads() {
    for (int storey = axial_storey_count - 1; storey >= 0; --storey) {
        transfer_member_end_loads(storey);
        if (storey > 0) carry_column_lines_down(storey);
    }
    show_kept_forces();
    return 0;
}

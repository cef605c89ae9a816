// Secondary-beam and cantilever transfer of the long-term axial forces.
#include "calc/load_transfer/member_end_transfer.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/nodal_loads.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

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

// Gives everything of the node to the receivers; the node keeps its totals in kept_forces.
void give_node_loads(int storey, men3d_node& from, std::initializer_list<load_receiver> to) {
    for (const load_receiver& receiver : to)
        if (receiver.node != &from) add_node_share(storey, from, receiver);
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

template <typename Member>
void support_member_ends(int storey, const Member* members, int count, int kind) {
    if (members == nullptr) return;
    for (int i = 0; i < count; ++i) {
        if (!is_live(members[i])) continue;
        find_end_support(storey, 0, kind, i + 1);
        find_end_support(storey, 1, kind, i + 1);
    }
}

void support_beam_ends(int storey) {
    const beam_record* beams = vkcom.g_h[storey];
    if (beams == nullptr) return;
    for (int i = 0; i < record_count(beam_kind, storey); ++i) {
        const beam_record& beam = beams[i];
        if (!is_live(beam)) continue;
        if (beam.dt > last_plain_beam_type)
            KAJ3CG(beam.start_x == beam.end_x ? 1 : 0, storey, beam.start_y - 1, beam.start_x - 1);
        find_end_support(storey, 0, supported_beam, i + 1);
        find_end_support(storey, 1, supported_beam, i + 1);
    }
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
    men3d_node* node = men3d_at(storey, y, x);
    if (node == nullptr || member_direction < 0 || member_direction > 1) return -1;
    const int c = 1 - member_direction;
    member_end_indices ends{};
    if (member_end_nodes(storey, node->G[c], node->T[c], node->W[c], ends) != 0) return -1;
    men3d_node* start = men3d_at(storey, ends.start_y, ends.start_x);
    men3d_node* end = men3d_at(storey, ends.end_y, ends.end_x);
    const end_share_pair shares =
        shares_by_distance(xy_distance(start->x, start->y, node->x, node->y),
                           xy_distance(end->x, end->y, node->x, node->y));
    give_node_loads(storey, *node, {{start, shares.start}, {end, shares.end}});
    return 0;
}

int KAJ3CG(int direction, int storey, int y, int x) {
    const men3d_node* node = men3d_at(storey, y, x);
    if (node == nullptr || direction < 0 || direction > 1) return 1;
    const int support = node->support_kind[direction];
    if (support == 0) return 3;
    if (support == on_both_columns) return 2;
    if (node->G[direction] < 1) return 1;
    member_end_indices ends{};
    if (member_end_nodes(storey, node->G[direction], 0, 0, ends) != 0) return 4;
    const int bits = node->type_bits[direction];
    if ((bits & cantilever_bit) == 0) return 0;
    men3d_node* start = men3d_at(storey, ends.start_y, ends.start_x);
    men3d_node* end = men3d_at(storey, ends.end_y, ends.end_x);
    if (support == on_end_column || (bits & fixed_at_end_bit) != 0)
        give_node_loads(storey, *start, {{end, 1.0}});
    else if (support == on_start_column || (bits & fixed_at_start_bit) != 0)
        give_node_loads(storey, *end, {{start, 1.0}});
    else
        return 5;
    return 0;
}

int find_end_support(int storey, int end, int member_kind, int member) {
    member_end_indices ends{};
    const int beam = member_kind == supported_beam ? member : 0;
    const int wall = member_kind == supported_wall ? member : 0;
    const int bearing_wall = member_kind == supported_bearing_wall ? member : 0;
    if (member_end_nodes(storey, beam, bearing_wall, wall, ends) != 0) return 0;
    const int d = ends.start_x == ends.end_x ? 1 : 0;
    const int c = 1 - d;
    const int y = end == 0 ? ends.start_y : ends.end_y;
    const int x = end == 0 ? ends.start_x : ends.end_x;
    const men3d_node& node = *men3d_at(storey, y, x);
    if (node.C > 0) return column_support + node.C;
    if (node.G[c] < 0) {
        transfer_node_load_to_member_ends(d, storey, y, x);
        return -node.G[c];
    }
    if (node.W[c] < 0) {
        transfer_node_load_to_member_ends(d, storey, y, x);
        return wall_support - node.W[c];
    }
    if (node.T[c] < 0) {
        transfer_node_load_to_member_ends(d, storey, y, x);
        return bearing_wall_support - node.T[c];
    }
    if (node.G[c] > 0 && is_cantilever(storey, node.G[c])) {
        KAJ3CG(d, storey, y, x);
        return node.G[c];
    }
    // A cantilever across that starts one node before.
    const int before_y = d == 0 ? y - 1 : y;
    const int before_x = d == 0 ? x : x - 1;
    const men3d_node* before = men3d_at(storey, before_y, before_x);
    if (before != nullptr && is_cantilever(storey, before->G[c])) {
        KAJ3CG(d, storey, before_y, before_x);
        return std::abs(before->G[c]);
    }
    return 0;
}

int transfer_member_end_loads(int storey) {
    if (storey < 0 || storey >= axial_storey_count) return 0;
    set_half_weights(storey, vkcom.w_h[storey], record_count(bearing_wall_kind, storey));
    set_half_weights(storey, vkcom.k_h[storey], record_count(wall_kind, storey));
    set_half_weights(storey, vkcom.g_h[storey], record_count(beam_kind, storey));
    for (int pass = 0; pass < transfer_passes; ++pass) {
        support_beam_ends(storey);
        support_member_ends(storey, vkcom.k_h[storey], record_count(wall_kind, storey),
                            supported_wall);
        support_member_ends(storey, vkcom.w_h[storey], record_count(bearing_wall_kind, storey),
                            supported_bearing_wall);
    }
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

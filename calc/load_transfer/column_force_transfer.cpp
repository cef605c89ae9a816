// Transfer of column forces to supporting members.
#include "calc/load_transfer/column_force_transfer.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/located_message.h"
#include "calc/load_transfer/member_end_transfer.h"
#include "calc/load_transfer/nodal_loads.h"
#include "model/building_model.h"
#include "model/result_lists.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int retransfer_passes = 5;
// Cantilever tips: the free start of a beam fixed at its end, the free end of one fixed at
// its start.
constexpr int tip_at_start = 2;
constexpr int tip_at_end = 3;

struct column_forces {
    double long_term;
    double seismic;
    double snow;
};

std::vector<axial_transfer_record>& transfer_list() {
    return result_lists.axial_transfer_table;
}

void add_to_totals(node_force_record& force, const column_forces& forces, double share) {
    force.values[node_force_n] += static_cast<float>(forces.long_term * share);
    force.values[node_force_seismic_total] += static_cast<float>(forces.seismic * share);
    force.values[node_force_ns] += static_cast<float>(forces.snow * share);
}

column_forces totals_of(const node_force_record& force) {
    return {force.values[node_force_n], force.values[node_force_seismic_total],
            force.values[node_force_ns]};
}

// The member that carries node (x, y) of a storey, its ends and their shares.
enum class carrier_search { found, no_direction, no_member, unresolved };
// Direction and tip mark are filled before the member is looked up, so ends and shares can be
// relied on only when find_carrying_member returns found.
struct carrying_member {
    int direction = -1;
    int tip_mark = 0;  // the node's SAKI in that direction
    member_end_indices ends{};
    end_share_pair shares{};
};

// The direction of the member that carries the node, and the node that names it: a member
// passing through the node, else the cantilever whose tip it is.
int carrying_direction(int y, int x, const men3d_node& node, int& member_y, int& member_x) {
    int direction = -1;
    member_y = y;
    member_x = x;
    // The loop does not stop at the first hit, so direction 1 wins when members pass through in
    // both directions. The member is then named by the node itself.
    for (int d = 0; d < 2; ++d)
        if (node.BUZAI[d] != 0 && node.GEX[d] < 0) direction = d;
    if (direction >= 0) return direction;
    // Reached only when no member passes through. Direction 1 wins again, and both coordinates are
    // set anew in each round, so nothing is left over from direction 0.
    for (int d = 0; d < 2; ++d) {
        if (node.SAKI[d] == 0) continue;
        direction = d;
        // A cantilever is looked up at its start node. A tip at the end therefore steps one grid
        // line back: in direction 0, mark 3 at x = 6 gives member_x = 5, while mark 2 keeps 6.
        const int back = node.SAKI[d] == tip_at_end ? 1 : 0;
        member_y = d == 0 ? y : y - back;
        member_x = d == 0 ? x - back : x;
    }
    return direction;
}

carrier_search find_carrying_member(int storey, int y, int x, carrying_member& out) {
    const men3d_node* node = men3d_at(storey, y, x);
    if (node == nullptr) return carrier_search::no_direction;
    int member_y = 0, member_x = 0;
    out.direction = carrying_direction(y, x, *node, member_y, member_x);
    if (out.direction < 0) return carrier_search::no_direction;
    const int l = out.direction;
    out.tip_mark = node->SAKI[l];
    const men3d_node* named = men3d_at(storey, member_y, member_x);
    if (named == nullptr || (named->G[l] == 0 && named->T[l] == 0 && named->W[l] == 0))
        return carrier_search::no_member;
    if (member_end_nodes(storey, named->G[l], named->T[l], named->W[l], out.ends) != 0)
        return carrier_search::no_member;
    member_end_points points{};
    // Of the four results, only this one makes the callers return -1 and stops the whole
    // calculation.
    if (member_end_coordinates(storey, named->G[l], named->T[l], named->W[l], points) != 0)
        return carrier_search::unresolved;
    // The nearer end takes more: a node 1000 from the start and 3000 from the end gives shares
    // 0.75 and 0.25.
    out.shares = shares_by_distance(xy_distance(points.start_x, points.start_y, node->x, node->y),
                                    xy_distance(points.end_x, points.end_y, node->x, node->y));
    return carrier_search::found;
}

// A column position or receiving node, 0-based.
struct grid_position {
    int storey;
    int y;
    int x;
};

int add_transfer(int index, const grid_position& from, const grid_position& to,
                 const column_forces& forces, double share) {
    return add_axial_transfer(index, from.storey, from.y, from.x, to.storey, to.y, to.x,
                              forces.long_term, forces.seismic, forces.snow, share);
}

// Records count positions from 1 and the code from 0; stored_position is the reverse, so storey 2
// is kept as 3 and read back as 2.
int16_t stored(int position) {
    return static_cast<int16_t>(position + 1);
}

// What a member end receives from a column standing on its member, kept until the end.
void receive_at_member_end(men3d_node& end, const grid_position& from, const grid_position& to,
                           const column_forces& forces, double share) {
    axial_transfer_record& received = end.dok2;
    received.from_storey = stored(from.storey);
    received.from_y = stored(from.y);
    received.from_x = stored(from.x);
    received.to_storey = stored(to.storey);
    received.to_y = stored(to.y);
    received.to_x = stored(to.x);
    received.hi = static_cast<float>(share);
    // Forces add up over calls and are already multiplied by the share, while the positions and
    // share above are overwritten by the latest call.
    received.bnL += static_cast<float>(forces.long_term * share);
    received.seismic_force += static_cast<float>(forces.seismic * share);
    received.bnLs += static_cast<float>(forces.snow * share);
}

grid_position start_of(int storey, const carrying_member& member) {
    return {storey, member.ends.start_y, member.ends.start_x};
}
grid_position end_of(int storey, const carrying_member& member) {
    return {storey, member.ends.end_y, member.ends.end_x};
}

// The column at (x, y) of storey f, which has no column under it, onto the member below.
int transfer_column(int f, int y, int x) {
    const men3d_node* upper = men3d_at(f, y, x);
    men3d_node* lower = men3d_at(f - 1, y, x);
    if (upper == nullptr || lower == nullptr || upper->C <= 0 || lower->C >= 1) return 0;
    const node_force_record* upper_force = node_force_of(*upper);
    if (upper_force == nullptr) return 0;
    const column_forces forces = totals_of(*upper_force);
    carrying_member member;
    switch (find_carrying_member(f - 1, y, x, member)) {
        case carrier_search::unresolved:
            return -1;
        case carrier_search::no_member:
            return 0;
        case carrier_search::no_direction:
            // With structure_kind 2 or more the warning is left out for f = 1 only, where the
            // lower node is on storey 0. Either way 0 is returned and the remaining columns go on.
            if (vkcom.building_shape.structure_kind < 2 || f > 1)
                write_located_message(located_at_point, f - 1, y, x, 0, 0, "計算エラー",
                                      "上階からの軸力が伝達できません、部材を配置して下さい。");
            return 0;
        case carrier_search::found:
            break;
    }
    const int l = member.direction;
    const grid_position column{f, y, x};
    const grid_position start = start_of(f - 1, member);
    const grid_position end = end_of(f - 1, member);
    men3d_node& start_node = *men3d_at(start.storey, start.y, start.x);
    men3d_node& end_node = *men3d_at(end.storey, end.y, end.x);
    // The kind tells which end has a column, so the other end is the one that receives:
    // on_end_column records at the start, on_start_column at the end, on_no_column at both. A
    // cantilever also records at both.
    const int support = start_node.support_kind[l];
    const bool cantilever = (start_node.type_bits[l] & cantilever_bit) != 0;
    if (support == on_no_column || support == on_end_column || cantilever)
        receive_at_member_end(start_node, column, start, forces, member.shares.start);
    if (support == on_no_column || support == on_start_column || cantilever)
        receive_at_member_end(end_node, column, end, forces, member.shares.end);
    const int next = static_cast<int>(transfer_list().size());
    // On a cantilever tip nothing is split. The tip's own totals take the full force directly, and
    // one transfer with share 1 goes to the opposite end, so 40 kN on the tip is added as 40 kN at
    // both nodes.
    if (member.tip_mark == tip_at_start || member.tip_mark == tip_at_end) {
        if (node_force_record* tip = node_force_of(*lower)) add_to_totals(*tip, forces, 1.0);
        add_transfer(next, column, member.tip_mark == tip_at_start ? end : start, forces, 1.0);
        return 0;
    }
    // The order matters: next equals the list's length, so the first call appends, and only then
    // is next + 1 accepted by add_axial_transfer. Each entry keeps the column's whole forces
    // beside its share: 100 kN at shares 0.75 and 0.25 adds 75 and 25 to the ends.
    add_transfer(next, column, start, forces, member.shares.start);
    add_transfer(next + 1, column, end, forces, member.shares.end);
    return 0;
}

grid_position stored_position(int16_t storey, int16_t y, int16_t x) {
    return {storey - 1, y - 1, x - 1};
}

// Passes the transfer onto the member carrying its receiving node. 1 when it was split,
// 0 when not, -1 when the member's coordinates cannot be found.
int retransfer(int index) {
    // Copied, not referenced: the entry is overwritten below, and appending may move the list's
    // elements, yet both new transfers need the old values.
    const axial_transfer_record record = transfer_list()[index];
    const grid_position from = stored_position(record.from_storey, record.from_y, record.from_x);
    const grid_position to = stored_position(record.to_storey, record.to_y, record.to_x);
    carrying_member member;
    const carrier_search search = find_carrying_member(to.storey, to.y, to.x, member);
    if (search == carrier_search::unresolved) return -1;
    if (search != carrier_search::found) return 0;
    // These are the column's whole forces, not the part that reached the node, so shares multiply
    // along the chain: 0.75 passed on at 0.4 becomes 0.3 of the column.
    const column_forces forces{record.bnL, record.seismic_force, record.bnLs};
    const double share = record.hi;
    if (member.tip_mark == tip_at_start || member.tip_mark == tip_at_end) {
        add_transfer(index, from,
                     member.tip_mark == tip_at_start ? end_of(to.storey, member)
                                                     : start_of(to.storey, member),
                     forces, share);
        return 0;
    }
    // Taken before the first call, which overwrites entry index and leaves the length unchanged,
    // so the second call appends. The node that held the share keeps it in its totals, as nothing
    // is subtracted there.
    const int copy = static_cast<int>(transfer_list().size());
    add_transfer(index, from, start_of(to.storey, member), forces, share * member.shares.start);
    add_transfer(copy, from, end_of(to.storey, member), forces, share * member.shares.end);
    return 1;
}

// Up to five passes over the transfers from storey f, while a pass split one of them.
int retransfer_storey(int f) {
    for (int pass = 0; pass < retransfer_passes; ++pass) {
        bool split = false;
        // The size is read again in each round, so transfers appended by a split are themselves
        // tried in the same pass.
        for (std::size_t i = 0; i < transfer_list().size(); ++i) {
            if (transfer_list()[i].from_storey != f + 1) continue;
            const int result = retransfer(static_cast<int>(i));
            if (result < 0) return -1;
            split = split || result == 1;
        }
        if (!split) break;
    }
    return 0;
}

// The transfers that member ends without a column received, from the top storey down.
void list_received_transfers() {
    for (int storey = axial_storey_count - 1; storey >= 0; --storey)
        for (int y = 0; y <= axial_y_last; ++y)
            for (int x = 0; x <= axial_x_last; ++x) {
                const men3d_node* node = men3d_at(storey, y, x);
                if (node == nullptr || node->C >= 1) continue;
                // A record with seismic force alone is not listed. The push bypasses
                // add_axial_transfer, so node totals stay unchanged.
                if (node->dok2.bnL != 0 || node->dok2.bnLs != 0)
                    transfer_list().push_back(node->dok2);
            }
}

}  // namespace

int add_axial_transfer(int index, int from_storey, int from_y, int from_x, int to_storey, int to_y,
                       int to_x, double long_term, double seismic, double snow, double share) {
    std::vector<axial_transfer_record>& list = transfer_list();
    if (index < 0 || from_storey < 0 || from_y < 0 || from_x < 0 || to_storey < 0 || to_y < 0 ||
        to_x < 0 || static_cast<std::size_t>(index) > list.size())
        return -1;
    const axial_transfer_record record{stored(from_storey),
                                       stored(from_y),
                                       stored(from_x),
                                       stored(to_storey),
                                       stored(to_y),
                                       stored(to_x),
                                       static_cast<float>(long_term),
                                       static_cast<float>(seismic),
                                       static_cast<float>(snow),
                                       static_cast<float>(share)};
    if (static_cast<std::size_t>(index) == list.size())
        list.push_back(record);
    else
        list[index] = record;
    const men3d_node* receiver = men3d_at(to_storey, to_y, to_x);
    node_force_record* force = receiver != nullptr ? node_force_of(*receiver) : nullptr;
    if (force == nullptr) return -1;
    const column_forces forces{long_term, seismic, snow};
    add_to_totals(*force, forces, share);
    // Down the column line under the receiving node.
    for (int k = to_storey; k >= 1; --k) {
        // Each step adds to the column at k - 1 when columns stand at both k and k - 1. A receiver
        // on storey 2 can reach storeys 1 and 0; a missing column skips that pair without ending
        // the loop.
        const men3d_node* node = men3d_at(k, to_y, to_x);
        const men3d_node* below = men3d_at(k - 1, to_y, to_x);
        if (node == nullptr || node->IDX == 0 || node->C <= 0 || below == nullptr || below->C <= 0)
            continue;
        if (node_force_record* lower = node_force_of(*below)) add_to_totals(*lower, forces, share);
    }
    return 0;
}

int transfer_column_axial_forces() {
    // Top down, because each storey's transfers add to the totals of nodes below, and
    // transfer_column reads those totals when the loop gets there. The list, the dok2 records and
    // the totals are not reset here, so a second run on the same data would count the transfers
    // again.
    for (int f = axial_storey_count - 1; f >= 1; --f) {
        for (int y = 0; y <= axial_y_last; ++y)
            for (int x = 0; x <= axial_x_last; ++x)
                if (transfer_column(f, y, x) < 0) return -1;
        if (retransfer_storey(f) < 0) return -1;
    }
    // Comes last, when every storey has added to dok2; entries pushed earlier could be taken up by
    // retransfer_storey and split again.
    list_received_transfers();
    vkcom.axial_transfer_count = static_cast<int>(transfer_list().size());
    return 0;
}

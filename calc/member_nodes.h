// The grid nodes a member runs between, for the steps that measure members by their node
// coordinates (node moves included).
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>

#include <cmath>

// Node (x, y) of the storey, grid indices from 0; null outside the node grid.
inline const node_record* grid_node(int storey, int x, int y) {
    if (x < 0 || y < 0 || x >= node_grid_size || y >= node_grid_size) return nullptr;
    return &vkcom.htbl[storey][y][x];
}

// Bearing wall `number` (from 1) of the storey's table; null when the number lies beyond
// the storey's walls or the record is deleted.
inline bearing_wall_record* live_bearing_wall(int storey, int number) {
    const int count = std::min(vkcom.hcnt[bearing_wall_kind][storey], members_per_storey);
    if (vkcom.w_h[storey] == nullptr || number <= 0 || number > count) return nullptr;
    bearing_wall_record& wall = vkcom.w_h[storey][number - 1];
    return wall.start_x < 0 ? nullptr : &wall;
}

// End node minus start node of a member (m) from its grid numbers (from 1); false when an
// end lies outside the node grid.
template <typename Member>
bool member_offsets(int storey, const Member& member, double& dx, double& dy) {
    const node_record* start = grid_node(storey, member.start_x - 1, member.start_y - 1);
    const node_record* end = grid_node(storey, member.end_x - 1, member.end_y - 1);
    if (start == nullptr || end == nullptr) return false;
    dx = (end->za[0] - start->za[0]) * 0.001;
    dy = (end->za[1] - start->za[1]) * 0.001;
    return true;
}

// Length of a member between its start and end nodes (m); 0 when an end lies off the grid.
template <typename Member>
double member_length(int storey, const Member& member) {
    double dx = 0, dy = 0;
    return member_offsets(storey, member, dx, dy) ? std::hypot(dx, dy) : 0.0;
}

// The record a node reference names where the member starts, or null; dead records and
// members passing the node count as none.
template <typename Member>
Member* starting_member(Member* table, int count, int reference) {
    if (table == nullptr || reference <= 0 || reference > std::min(count, members_per_storey))
        return nullptr;
    Member& member = table[reference - 1];
    return member.start_x < 0 ? nullptr : &member;
}

// The live column standing at the node, or null.
inline const column_record* column_at_node(int storey, const node_record& node) {
    return live_column(storey, node.cc);
}

// Length (m) and line-load entry of the member that carries loads from the node in
// direction d: the main beam, else the bearing wall, else the wall. False when none leaves it.
inline bool leaving_member(int storey, const node_record& node, int d, double& length,
                           int& line_load) {
    const int(&hcnt)[7][6] = vkcom.hcnt;
    if (beam_record* beam =
            starting_member(vkcom.g_h[storey], hcnt[beam_kind][storey], node.gg[d])) {
        length = member_length(storey, *beam);
        line_load = beam->line_load_no();
        return true;
    }
    if (starting_member(vkcom.w_h[storey], hcnt[bearing_wall_kind][storey], node.tw[d]) !=
        nullptr) {
        // Line-load numbers are kept with the walls of case 0.
        bearing_wall_record& wall = vkcom.case_wall_tables[0][storey][node.tw[d] - 1];
        length = member_length(storey, wall);
        line_load = wall.line_load_no();
        return true;
    }
    if (wall_record* wall =
            starting_member(vkcom.k_h[storey], hcnt[wall_kind][storey], node.ww[d])) {
        length = member_length(storey, *wall);
        line_load = wall->line_load_no();
        return true;
    }
    return false;
}

// The members whose checks the column and beam pages list: the column standing at a node
// of a storey level, and the beam, bearing wall and wall starting at a node in one
// direction. Bearing walls are read in the table of analysis case 0, which holds their check
// number and switches for every case.
#pragma once

#include "calc/member_design/beam_member.h"
#include "calc/member_design/node_members.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cstdint>

// The fields of a beam, bearing wall or wall that the beam list and the switches read and
// write, and its 1-based start and end grid coordinates.
struct horizontal_check_member {
    int16_t* check_number = nullptr;
    int16_t* report_flag = nullptr;
    int16_t* output_switch = nullptr;
    int16_t* calculation_switch = nullptr;
    int start_x = 0;
    int start_y = 0;
    int end_x = 0;
    int end_y = 0;
};

template <typename Record>
horizontal_check_member horizontal_member_of(Record& member) {
    return {&member.design.section_check_number,
            &member.design.report_flag,
            &member.design.output_switch,
            &member.design.calculation_switch,
            member.start_x,
            member.start_y,
            member.end_x,
            member.end_y};
}

// Whether the storey level has a node grid to walk.
inline bool walkable_level(int level) {
    return level >= 0 && level < storey_slot_count && vkcom.htbl[level] != nullptr;
}

// The storey levels of the building, the penthouse included.
inline int building_level_count() {
    return std::clamp(vkcom.kai + vkcom.penthouse_flag, 0, storey_slot_count);
}

// Calls visit(x, y, node) for every node of the level, Y grid lines outer, X inner.
template <typename Visit>
void for_each_level_node(int level, Visit&& visit) {
    if (!walkable_level(level)) return;
    for (int y = 0; y < node_grid_lines(1); ++y)
        for (int x = 0; x < node_grid_lines(0); ++x) visit(x, y, vkcom.htbl[level][y][x]);
}

// Calls visit(x, y, d, node) for the nodes of the level in the order of the beam list:
// direction X along every Y grid line, then direction Y along every X grid line.
template <typename Visit>
void for_each_level_start(int level, Visit&& visit) {
    if (!walkable_level(level)) return;
    for (int d = 0; d < 2; ++d)
        for (int line = 0; line < node_grid_lines(1 - d); ++line)
            for (int along = 0; along < node_grid_lines(d); ++along) {
                const int x = d == 0 ? along : line, y = d == 0 ? line : along;
                visit(x, y, d, vkcom.htbl[level][y][x]);
            }
}

// Calls visit with the live bearing wall, wall and beam that start at the node in direction
// d, in that order, each as a horizontal_check_member.
template <typename Visit>
void for_each_starting_member(int level, const node_record& node, int d, Visit&& visit) {
    const auto take = [&](auto& member) { visit(horizontal_member_of(member)); };
    visit_live_member(vkcom.case_wall_tables[0][level], vkcom.hcnt[bearing_wall_kind][level],
                      node.tw[d], take);
    visit_live_member(vkcom.k_h[level], vkcom.hcnt[wall_kind][level], node.ww[d], take);
    visit_live_member(vkcom.g_h[level], vkcom.hcnt[beam_kind][level], node.gg[d], take);
}

// The member whose check the beam list shows at the node in direction d: the wall starting
// there, else the bearing wall, else the beam. False when none of them starts there.
inline bool member_shown_at(int level, const node_record& node, int d,
                            horizontal_check_member& shown) {
    const auto take = [&](auto& member) { shown = horizontal_member_of(member); };
    return visit_live_member(vkcom.k_h[level], vkcom.hcnt[wall_kind][level], node.ww[d], take) ||
           visit_live_member(vkcom.case_wall_tables[0][level], vkcom.hcnt[bearing_wall_kind][level],
                             node.tw[d], take) ||
           visit_live_member(vkcom.g_h[level], vkcom.hcnt[beam_kind][level], node.gg[d], take);
}

// The cut of a zone's node grid at the boundary line.
//
// The boundary is grid line L of the split direction. Node rows are counted across the
// line (Y indices for a Y grid line, X indices for an X grid line), so row L - 1 lies on
// it. Members that run across the line have direction index `across`; members that lie
// along it, `along`.
#include "model/zone_cut.h"

#include "model/building_model.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a zone's part of a shared wall is nothing.
constexpr float share_tolerance = 0.001f;

struct zone_cut {
    int zone;      // 1 or 2
    int across;    // direction index of the members that cross the boundary line
    int along;     // direction index of the members that lie along it
    int boundary;  // L
    int storey;

    int line_row() const { return boundary - 1; }

    node_record& node(int row, int column) const {
        node_row* grid = vkcom.htbl[storey];
        return across == 1 ? grid[row][column] : grid[column][row];
    }

    // Grid-line numbers of a member across and along the boundary line.
    template <typename Record>
    auto& start_across(Record& member) const {
        return across == 1 ? member.start_y : member.start_x;
    }
    template <typename Record>
    auto& end_across(Record& member) const {
        return across == 1 ? member.end_y : member.end_x;
    }
    template <typename Record>
    int start_along(const Record& member) const {
        return across == 1 ? member.start_x : member.start_y;
    }
    template <typename Record>
    int end_along(const Record& member) const {
        return across == 1 ? member.end_x : member.end_y;
    }

    // A shared wall of which this zone takes nothing stays out of it.
    bool takes_nothing_of(float zone_share) const {
        float part = zone == 1 ? zone_share : 1.0f - zone_share;
        return std::fabs(part) < share_tolerance;
    }

    // A member crossing the line reaches beyond the zone: past the line in zone 1, from
    // before it in zone 2.
    template <typename Record>
    bool reaches_beyond(const Record& member) const {
        return zone == 1 ? end_across(member) > boundary : start_across(member) < boundary;
    }
    // Makes such a member end (zone 1) or start (zone 2) on the line.
    template <typename Record>
    void hold_to_line(Record& member) const {
        (zone == 1 ? end_across(member) : start_across(member)) = static_cast<int16_t>(boundary);
    }
};

// The record that a starting node reference (index + 1) names; null for none, for a
// passing reference and for a number beyond the table.
template <typename Record>
Record* started_member(Record* table, int reference) {
    return reference > 0 && reference <= members_per_storey ? &table[reference - 1] : nullptr;
}

// Visits the nodes of rows first..last, held inside the grid.
template <typename Visit>
void for_each_node_of_rows(const zone_cut& cut, int first, int last, Visit visit) {
    first = std::max(first, 0);
    last = std::min(last, node_grid_size - 1);
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < node_grid_size; ++column) visit(row, cut.node(row, column));
    }
}

// On the boundary row: removes the shared walls lying along the line of which the zone
// takes nothing; a bearing wall loses its references along its whole length.
void drop_walls_left_out(const zone_cut& cut, node_record& node) {
    const bearing_wall_record* bearing_wall =
        started_member(vkcom.w_h[cut.storey], node.tw[cut.along]);
    if (bearing_wall && bearing_wall->shared_flag != 0 &&
        cut.takes_nothing_of(bearing_wall->zone_share)) {
        int first = std::max(cut.start_along(*bearing_wall) - 1, 0);
        int last = std::min(cut.end_along(*bearing_wall) - 2, node_grid_size - 1);
        for (int column = first; column <= last; ++column) {
            cut.node(cut.line_row(), column).tw[cut.along] = 0;
        }
    }
    const wall_record* wall = started_member(vkcom.k_h[cut.storey], node.ww[cut.along]);
    if (wall && wall->shared_flag != 0 && cut.takes_nothing_of(wall->zone_share)) {
        node.ww[cut.along] = 0;
    }
}

// The members that start at a node and cross the line, held to the line; a bearing wall in
// every analysis case of the zone.
void hold_crossing_members_to_line(const zone_cut& cut, const node_record& node) {
    const int storey = cut.storey;
    const int16_t bearing_wall_reference = node.tw[cut.across];
    const bearing_wall_record* bearing_wall =
        started_member(vkcom.w_h[storey], bearing_wall_reference);
    if (bearing_wall && cut.reaches_beyond(*bearing_wall)) {
        for (bearing_wall_record* const* tables : vkcom.case_wall_tables) {
            cut.hold_to_line(*started_member(tables[storey], bearing_wall_reference));
        }
    }
    wall_record* wall = started_member(vkcom.k_h[storey], node.ww[cut.across]);
    if (wall && cut.reaches_beyond(*wall)) cut.hold_to_line(*wall);
    beam_record* beam = started_member(vkcom.g_h[storey], node.gg[cut.across]);
    if (beam && cut.reaches_beyond(*beam)) cut.hold_to_line(*beam);
}

// Zone 1 keeps rows 0 to L - 1; nothing crosses the line.
void cut_zone_1(const zone_cut& cut) {
    const int across = cut.across;
    const int along = cut.along;
    for_each_node_of_rows(cut, cut.line_row(), node_grid_size - 1, [&](int row, node_record& node) {
        node.gg[across] = node.tw[across] = node.ww[across] = 0;
        node.ss = node.region_no = 0;
        if (row == cut.line_row()) {
            drop_walls_left_out(cut, node);
            return;
        }
        node.cc = 0;
        node.gg[along] = node.tw[along] = node.ww[along] = 0;
    });
    for_each_node_of_rows(cut, 0, cut.line_row() - 1, [&](int, node_record& node) {
        hold_crossing_members_to_line(cut, node);
    });
}

// A member passing through a node starts there instead.
void start_here(int16_t& reference) {
    if (reference < 0) reference = static_cast<int16_t>(-reference);
}

// Zone 2 keeps rows L - 1 and beyond; members passing the line start on it.
void cut_zone_2(const zone_cut& cut) {
    for_each_node_of_rows(cut, 0, cut.line_row() - 1, [](int, node_record& node) {
        node.cc = node.ss = node.region_no = 0;
        for (int direction = 0; direction < 2; ++direction) {
            node.gg[direction] = node.tw[direction] = node.ww[direction] = 0;
        }
    });
    for_each_node_of_rows(cut, cut.line_row(), cut.line_row(), [&](int, node_record& node) {
        drop_walls_left_out(cut, node);
        start_here(node.tw[cut.across]);
        start_here(node.ww[cut.across]);
        start_here(node.gg[cut.across]);
        hold_crossing_members_to_line(cut, node);
    });
}

}  // namespace

void cut_zone_node_grid(int zone) {
    const zone_info_area& info = vkcom.zone_info;
    const int across = info.zone_direction == 0 ? 0 : 1;
    const int storeys = std::clamp(vkcom.kai + vkcom.penthouse_flag, 0, storey_slot_count);
    for (int storey = 0; storey < storeys; ++storey) {
        const zone_cut cut{zone, across, 1 - across, info.zone_boundary_line, storey};
        if (zone == 1) {
            cut_zone_1(cut);
        } else {
            cut_zone_2(cut);
        }
    }
}

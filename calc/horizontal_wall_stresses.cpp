/*
 * Works out the forces each bearing wall puts on its end nodes at its allowable shear, then sums
 * them down the building. calc_horizontal_wall_stresses first goes through the storeys for the
 * torsion corrections and the wall forces, which stay in the wall records of vkcom.w_h. It then
 * clears the node-force entries and walks from the top storey to the lowest. A node reads the
 * entry of the node above, so an upper storey has to be finished before the one below it.
 */
#include "calc/horizontal_wall_stresses.h"

#include "calc/member_design/torsion_correction.h"
#include "calc/member_nodes.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int penthouse_height_index = 7;

// The five force pairs of a node-force entry, in order: wall end force, its second set,
// wall moment sum, seismic and wind wall end force; X then Y in each pair.
constexpr int force_fields = 5;

// The values lie as X, Y pairs behind a common offset: field 3 in Y (d = 1) is the value 7 places
// after node_force_horizontal_values.
float& node_force_value(node_force_record& entry, int field, int d) {
    return entry.values[node_force_horizontal_values + 2 * field + d];
}

// Loading senses of the case in X and Y.
struct loading_senses {
    double sign[2];
};

// Cases 0 and 1, and any other number not listed, load in the positive sense of both directions.
loading_senses senses_of(int analysis_case) {
    switch (analysis_case) {
        case 2:
            return {{1, -1}};
        case 3:
            return {{-1, 1}};
        case 4:
            return {{-1, -1}};
        default:
            return {{1, 1}};
    }
}

// With the penthouse flag set and three calculated storeys, index 2 and above counts as penthouse.
bool penthouse_level(int storey) {
    return vkcom.penthouse_flag != 0 && storey >= calc_storey_count() - 1;
}

// The wall's height (m); false when its storey has none.
bool wall_height(int storey, const bearing_wall_record& wall, float& height) {
    const bool penthouse = penthouse_level(storey);
    // Ordinary storeys have a height only for indices 0 to 2; the penthouse is let through because
    // it reads its own height, whatever its storey index.
    if (!penthouse && (storey < 0 || storey > 2)) return false;
    const int index = penthouse ? penthouse_height_index : storey;
    // Wall records count grid lines from 1 while the zone functions count from 0, hence the
    // subtraction.
    if (vkcom.zone_info.zone_analysis_flag != 0)
        return zone_storey_height(wall.start_x == wall.end_x, wall.start_x - 1, wall.start_y - 1,
                                  index, height) == 0;
    height = penthouse ? vkcom.storey_heights.penthouse_storey_height
                       : vkcom.storey_heights.storey_height[storey];
    return true;
}

node_force_record* node_entry_at(int storey, int x, int y) {
    const node_record* node = grid_node(storey, x, y);
    return node == nullptr ? nullptr : node_force_entry(*node);
}

void compute_wall_forces(int storey) {
    const int count = std::min(vkcom.hcnt[bearing_wall_kind][storey], members_per_storey);
    // A negative start_x marks a slot to pass over; its force fields are left as they are.
    for (int i = 0; i < count; ++i)
        if (vkcom.w_h[storey][i].start_x >= 0) wall_end_forces(storey, vkcom.w_h[storey][i]);
}

// carry_node adds to the entries, so values left from an earlier analysis case would be counted
// again without this. Only the ten values of the five pairs are reset; the rest of each entry is
// kept.
void clear_node_forces() {
    const int count = std::min(vkcom.node_force_count, node_force_block_length());
    for (int i = 0; i < count; ++i)
        std::fill_n(vkcom.node_force_block[i].values + node_force_horizontal_values,
                    2 * force_fields, 0.0f);
}

// The five forces a bearing wall hands to its end node, with the loading sense.
struct wall_forces {
    double value[force_fields] = {};
};

// The loading sense turns the four end forces but not the moment, which stays the same for either
// sense.
wall_forces forces_of(int storey, int number, const bearing_wall_record& wall, double sign) {
    return {{sign * wall.end_force, sign * wall.end_force_2, wall_capacity_moment(storey, number),
             sign * wall.seismic_end_force, sign * wall.wind_end_force}};
}

void add_to_entry(node_force_record* entry, int d, const double* values) {
    if (entry == nullptr) return;
    for (int field = 0; field < force_fields; ++field)
        node_force_value(*entry, field, d) += static_cast<float>(values[field]);
}

// The forces that reach the node (y, x) of the storey through the axial transfers.
void add_transferred_forces(int storey, int x, int y, int d, double* values) {
    const int count = std::min<int>(vkcom.axial_transfer_count,
                                    static_cast<int>(result_lists.axial_transfer_table.size()));
    for (int i = 0; i < count; ++i) {
        const axial_transfer_record& transfer = result_lists.axial_transfer_table[i];
        if (transfer.to_storey != storey + 1 || transfer.to_y != y + 1 || transfer.to_x != x + 1)
            continue;
        const int from_storey = transfer.from_storey - 1;
        if (from_storey < 0 || from_storey >= storey_slot_count) continue;
        node_force_record* source =
            node_entry_at(from_storey, transfer.from_x - 1, transfer.from_y - 1);
        if (source == nullptr) continue;
        for (int field = 0; field < force_fields; ++field)
            values[field] += node_force_value(*source, field, d) * transfer.hi;
    }
}

// One node and direction: the forces of the column above and of a wall starting here go
// into the node's entry, the wall's own forces into the entry of its end node.
void carry_node(int storey, int top, int x, int y, int d, double sign) {
    const node_record& node = vkcom.htbl[storey][y][x];
    double values[force_fields] = {};
    const int number = node.tw[d];
    const bearing_wall_record* wall = live_bearing_wall(storey, number);
    const wall_forces forces = wall ? forces_of(storey, number, *wall, sign) : wall_forces{};
    // The entry above is taken over only where that storey's node has cc above 0; otherwise the
    // sum starts from zero.
    if (storey < top && vkcom.htbl[storey + 1][y][x].cc > 0)
        if (node_force_record* above = node_force_entry(vkcom.htbl[storey + 1][y][x]))
            for (int field = 0; field < force_fields; ++field)
                values[field] = node_force_value(*above, field, d);
    // The two ends of a wall get opposite vertical forces: an end force of 5 kN in the positive
    // sense gives -5 at the start node and +5 at the end node. The moment (field 2) is added with
    // the same sign at both.
    if (wall)
        for (int field = 0; field < force_fields; ++field)
            values[field] += field == 2 ? forces.value[field] : -forces.value[field];
    if (storey < top) add_transferred_forces(storey, x, y, d, values);
    // Added rather than assigned, because a wall that ends at this node may already have put its
    // forces here when its start node was visited.
    add_to_entry(node_force_entry(node), d, values);
    if (wall)
        add_to_entry(node_entry_at(storey, wall->end_x - 1, wall->end_y - 1), d, forces.value);
}

void carry_forces_down(int analysis_case) {
    const loading_senses senses = senses_of(analysis_case);
    const int top = calc_storey_count() - 1;
    const int rows = std::min(vkcom.spnmax[1], node_grid_size);
    const int columns = std::min(vkcom.spnmax[0], node_grid_size);
    for (int storey = top; storey >= 0; --storey)
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                for (int d = 0; d < 2; ++d) carry_node(storey, top, x, y, d, senses.sign[d]);
}

}  // namespace

// With a boundary of 4, a member along the split direction gives 0 up to start index 2, -1 at
// index 3 and 1 from index 4. A member across it has no shared case and gives 1 from index 3 on.
int zone_of_member(bool runs_along_y, int start_x, int start_y) {
    const zone_info_area& zones = vkcom.zone_info;
    const int split = zones.zone_direction == 0 ? 0 : 1;
    const int boundary = zones.zone_boundary_line;
    const int index = split == 0 ? start_x : start_y;
    const bool along_split = (runs_along_y ? 1 : 0) == split;
    if (along_split) return index + 1 == boundary ? -1 : index > boundary - 1 ? 1 : 0;
    return index >= boundary - 1 ? 1 : 0;
}

int zone_storey_height(bool runs_along_y, int start_x, int start_y, int height_index,
                       float& height) {
    const zone_record* zones = vkcom.zone_info.zone_records;
    const float first = zones[0].zone_heights[height_index];
    const float second = zones[1].zone_heights[height_index];
    const int zone = zone_of_member(runs_along_y, start_x, start_y);
    // A member that both zones take gets the larger height, so heights of 2.7 and 3.0 give 3.0.
    height = zone < 0 ? std::max(first, second) : zone == 1 ? second : first;
    return 0;
}

int wall_end_forces(int storey, bearing_wall_record& wall) {
    // Everything is zeroed before the first early return, so a wall that cannot be worked out
    // keeps no forces from a previous run and adds none to the nodes.
    wall.allowable_shear = wall.diagonal_force = wall.end_force = 0;
    wall.allowable_shear_2 = wall.diagonal_force_2 = wall.end_force_2 = 0;
    wall.seismic_end_force = wall.wind_end_force = 0;
    float height = 0;
    double dx = 0, dy = 0;
    if (!wall_height(storey, wall, height) || !member_offsets(storey, wall, dx, dy)) return -1;
    const bool along_y = wall.start_x == wall.end_x;
    if (along_y && wall.start_y == wall.end_y) return -1;
    const double distance = std::hypot(dx, dy);
    const double along = along_y ? dy : dx;
    // Projects the wall's extent along its grid direction onto its true line: offsets of 4 along
    // and 3 across give 16 / 5 = 3.2. The threshold avoids dividing by a distance near zero.
    const double length = distance > 0.0001 ? along * along / distance : along;
    if (length == 0 || height == 0) return -1;
    const double shear = length * wall.bai * vkcom.wall_capacity_per_multiplier * 0.001;
    const double diagonal_length = std::hypot(length, double(height));
    const double diagonal = shear * diagonal_length / length;
    // Equals shear x height / length. A wall of length 3 and height 4 with a shear of 6 has a
    // diagonal length of 5, a diagonal force of 10 and an end force of 8.
    const double end = diagonal * height / diagonal_length;
    const int d = along_y ? 1 : 0;
    storey_result_record& result = vkcom.kcal[storey];
    wall.allowable_shear = wall.allowable_shear_2 = static_cast<float>(shear);
    wall.diagonal_force = wall.diagonal_force_2 = static_cast<float>(diagonal);
    wall.end_force = wall.end_force_2 = static_cast<float>(end);
    // The seismic and wind end forces are the full end force scaled by the storey's shear ratio in
    // the wall's direction, not separate calculations.
    wall.seismic_end_force = static_cast<float>(seismic_shear_ratio(result, d) * end);
    wall.wind_end_force = static_cast<float>(wind_shear_ratio(result, d) * end);
    return 0;
}

// Takes half the storey height as the lever: a bai of 2, a length of 1 and a height of 3 give 2 x
// 1.96 x 1 x 1.5 = 5.88. A wall that is not live or has no height gives 0.
float wall_capacity_moment(int storey, int wall_number) {
    const bearing_wall_record* wall = live_bearing_wall(storey, wall_number);
    float height = 0;
    if (wall == nullptr || !wall_height(storey, *wall, height)) return 0;
    return static_cast<float>(wall->bai * 1.96 * member_length(storey, *wall) * (height * 0.5));
}

int calc_horizontal_wall_stresses(int analysis_case) {
    append_calc_message("・ 水平応力の計算");
    for (int storey = 0; storey < calc_storey_count(); ++storey) {
        calc_torsion_correction_seismic(storey + 1, 0);
        calc_torsion_correction_wind(storey + 1, 0);
        compute_wall_forces(storey);
    }
    append_calc_message("・ 水平応力の伝達");
    clear_node_forces();
    // The analysis case enters only here: the forces in the wall records carry no loading sense,
    // which is applied while they are handed to the nodes.
    carry_forces_down(analysis_case);
    return 0;
}

/*
 * Answers questions about the column and walls at a grid node from the shared model in vkcom,
 * changing nothing there. The bearing factors start from a default that survives every failed
 * lookup; each direction then takes the column's own entry or, failing that, searches the node and
 * the node before it for walls. The axial forces are picked from one node-force entry according to
 * the building's check mode.
 */
#include "calc/member_design/column_factors.h"

#include "calc/member_nodes.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cstdlib>

const bearing_wall_record* bearing_wall_at_node(int storey, int x, int y, int d) {
    if (storey < 0 || storey >= storey_slot_count) return nullptr;
    const node_record* node = grid_node(storey, x, y);
    if (node == nullptr || vkcom.w_h[storey] == nullptr) return nullptr;
    // A wall's number at its start node, its complement where it passes.
    const int number = node->tw[d] < 0 ? -node->tw[d] : node->tw[d];
    // A stored count beyond the table size is cut to it, so number - 1 stays inside the storey's
    // wall table.
    const int count = std::min(vkcom.hcnt[bearing_wall_kind][storey], members_per_storey);
    if (number <= 0 || number > count) return nullptr;
    const bearing_wall_record& wall = vkcom.w_h[storey][number - 1];
    return is_live(wall) ? &wall : nullptr;
}

namespace {

// Bearing walls of direction d on the spans before and after the node; the first and the
// last grid line have only one side.
bool walls_on_both_sides(int storey, int x, int y, int d) {
    const int index = d == 0 ? x : y;
    // With 5 grid lines, indices 1 to 3 pass; index 2 then asks node 2 for the span after it and
    // node 1 for the span before it.
    if (index <= 0 || index >= vkcom.spnmax[d] - 1) return false;
    const int before_x = d == 0 ? x - 1 : x;
    const int before_y = d == 0 ? y : y - 1;
    return bearing_wall_at_node(storey, x, y, d) != nullptr &&
           bearing_wall_at_node(storey, before_x, before_y, d) != nullptr;
}

}  // namespace

int get_column_buckling_factors(int x_index, int y_index, int storey, float factors[2]) {
    factors[0] = factors[1] = 0.8f;
    if (storey < 0 || storey >= storey_slot_count || vkcom.c_h[storey] == nullptr) return 0;
    const node_record* node = grid_node(storey, x_index, y_index);
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (node == nullptr || node->cc <= 0 || node->cc > count) return 0;
    const column_record& column = vkcom.c_h[storey][node->cc - 1];
    const float entered[2] = {column.beta_x, column.beta_y};
    for (int d = 0; d < 2; ++d) {
        // An entry below 1e-6 counts as not entered; a real entry wins even where walls stand on
        // both sides.
        if (static_cast<double>(entered[d]) >= 1e-6)
            factors[d] = entered[d];
        else if (walls_on_both_sides(storey, x_index, y_index, d))
            factors[d] = 0.5f;
    }
    return 0;
}

void horizontal_axial_forces(const node_force_record& record, double out[4]) {
    const bool by_stress = vkcom.horizontal_check_by_stress != 0;
    const int seismic = by_stress ? node_force_seismic_wall_end_force : node_force_wall_end_force;
    const int wind = by_stress ? node_force_wind_wall_end_force : node_force_wall_end_force_2;
    for (int d = 0; d < 2; ++d) {
        out[d] = record.values[seismic + d];
        out[2 + d] = record.values[wind + d];
    }
}

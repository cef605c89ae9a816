// The wall-strength and axial-force elevation of a grid line, with the column forces
// passed on between nodes.
#include "report/wall_strength_elevation.h"

#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "report/elevation_members.h"

#include <algorithm>
#include <new>

// Draws the elevation of one grid line together with the column forces that reach its nodes from
// elsewhere. The drawing call fills the two shared arrays, lends their raw pointers to the member
// drawing and empties them afterwards, so a finished drawing leaves nothing in them. Element 0
// holds the X forces and element 1 the Y forces, indexed by force record number minus 1.
std::vector<float> transferred_axial_forces[2];

namespace {

// The node a transfer names (storey, y, x from 1), when it lies inside the storeys and the
// node grid and has a force record; else null.
const node_record* transfer_node(int storey, int y, int x) {
    // The range tests must stay ahead of the table lookup, since each number is lowered by 1 to
    // make an index.
    if (storey < 1 || storey > storey_slot_count || y < 1 || y > node_grid_size || x < 1 ||
        x > node_grid_size || vkcom.htbl[storey - 1] == nullptr)
        return nullptr;
    const node_record& node = vkcom.htbl[storey - 1][y - 1][x - 1];
    return node_force_entry(node) != nullptr ? &node : nullptr;
}

}  // namespace

int accumulate_element_axial_forces(int level) {
    const int count = std::max(vkcom.node_force_count, 0);
    try {
        for (std::vector<float>& forces : transferred_axial_forces) forces.assign(count, 0.0f);
    } catch (const std::bad_alloc&) {
        // The first array may already be filled when the second fails, so both are emptied.
        free_element_axial_force_arrays();
        return 0;
    }
    const int pair = node_force_horizontal_values + (level == 0 ? 0 : 2);
    const int entries = std::min<int>(vkcom.axial_transfer_count,
                                      static_cast<int>(result_lists.axial_transfer_table.size()));
    for (int k = 0; k < entries; ++k) {
        const axial_transfer_record& t = result_lists.axial_transfer_table[k];
        const node_record* from = transfer_node(t.from_storey, t.from_y, t.from_x);
        const node_record* to = transfer_node(t.to_storey, t.to_y, t.to_x);
        if (from == nullptr || to == nullptr) continue;
        const int e = to->force_no - 1;
        // Reads the source's own record, not the running sums, so the order of transfers does not
        // matter and a received force is not passed on again.
        const float* forces = node_force_entry(*from)->values;
        // A force of 12 with hi 0.5 adds 6; a transfer that changes both x and y adds to both
        // arrays.
        if (t.from_x != t.to_x) transferred_axial_forces[1][e] += forces[pair + 1] * t.hi;
        if (t.from_y != t.to_y) transferred_axial_forces[0][e] += forces[pair] * t.hi;
    }
    return 1;
}

int free_element_axial_force_arrays() {
    // Swapping with an empty temporary gives the memory back, which clear() need not do.
    for (std::vector<float>& forces : transferred_axial_forces) std::vector<float>().swap(forces);
    return 1;
}

int draw_wall_strength_elevation(int direction, int line) {
    if (direction != 0 && direction != 1) return 0;
    const bool accumulated = accumulate_element_axial_forces(0) != 0;
    if (begin_figure(direction + 1) == 0) {
        free_element_axial_force_arrays();
        return 0;
    }
    draw_figure_axes(direction + 1, line, vkcom.building_shape.structure_kind >= 2 ? 11 : 1);
    transferred_force_arrays transferred;
    // When the arrays could not be allocated the figure is still drawn, without transferred
    // forces.
    if (accumulated) {
        transferred.x = transferred_axial_forces[0].data();
        transferred.y = transferred_axial_forces[1].data();
        transferred.count = static_cast<int>(transferred_axial_forces[0].size());
    }
    draw_elevation_line_members(elevation_figure::wall_strength, direction, line, transferred);
    free_element_axial_force_arrays();
    return 1;
}

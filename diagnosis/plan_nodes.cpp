/*
 * Gives checked access to the node, column and wall tables of the building model. Grid, column and
 * wall numbers count from 1 and are turned into table indices here, and a number out of range
 * yields nullptr. The storey index is not checked anywhere, so the caller must keep it valid. The
 * pointers and references lead into the model itself, not to copies.
 */
#include "diagnosis/plan_nodes.h"

#include "model/building_model.h"

#include <algorithm>

namespace {

bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

// Clamped so that loops up to this count stay inside the node grid.
int grid_lines_x() {
    return std::clamp(vkcom.spnmax[0], 0, node_grid_size);
}
int grid_lines_y() {
    return std::clamp(vkcom.spnmax[1], 0, node_grid_size);
}

const node_record* node_at_grid_numbers(int storey, int grid_x, int grid_y) {
    if (!in_range(grid_x, 1, node_grid_size) || !in_range(grid_y, 1, node_grid_size))
        return nullptr;
    // Y comes before X in the table: grid numbers x 3, y 2 lead to [1][2].
    return &vkcom.htbl[storey][grid_y - 1][grid_x - 1];
}

const node_record& node_at_index(int storey, int row, int column) {
    return vkcom.htbl[storey][row][column];
}

plane_point node_point(const node_record& node) {
    return {node.za[0], node.za[1]};
}

const column_record* node_column(int storey, const node_record& node) {
    if (!in_range(node.cc, 1, members_per_storey)) return nullptr;
    return &vkcom.c_h[storey][node.cc - 1];
}

const bearing_wall_record* bearing_wall(int storey, int number) {
    if (!in_range(number, 1, members_per_storey)) return nullptr;
    return &vkcom.w_h[storey][number - 1];
}

bool wall_end_nodes(int storey, const bearing_wall_record& wall, const node_record*& start,
                    const node_record*& end) {
    // Both pointers are written even when the result is false, and one of them may then be null.
    start = node_at_grid_numbers(storey, wall.start_x, wall.start_y);
    end = node_at_grid_numbers(storey, wall.end_x, wall.end_y);
    return start != nullptr && end != nullptr;
}

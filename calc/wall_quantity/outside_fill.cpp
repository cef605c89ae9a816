#include "calc/wall_quantity/outside_fill.h"

#include "model/building_model.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

void cell_plane::clear() {
    std::memset(cells, 0, sizeof cells);
}

namespace {

// True when a member of the blocking kinds runs from node (x, y) in the direction.
bool edge_blocked(int storey, int x, int y, int direction, outside_blockers blockers) {
    if (x < 0 || y < 0 || x >= node_grid_size || y >= node_grid_size) return false;
    const node_record& node = vkcom.htbl[storey][y][x];
    if (node.tw[direction] != 0 || node.ww[direction] != 0) return true;
    return blockers == outside_blockers::walls_and_main_beams && node.gg[direction] != 0;
}

}  // namespace

void fill_outside_cells(int storey, int last_x, int last_y, outside_blockers blockers,
                        cell_plane& plane) {
    const int last_i = std::min(last_x, cell_plane_size - 1);
    const int last_j = std::min(last_y, cell_plane_size - 1);
    std::vector<std::pair<int, int>> pending{{0, 0}};
    plane.at(0, 0) = outside_cell;
    const auto enter = [&](int i, int j) {
        if (i < 0 || j < 0 || i > last_i || j > last_j || plane.at(i, j) == outside_cell) return;
        plane.at(i, j) = outside_cell;
        pending.emplace_back(i, j);
    };
    while (!pending.empty()) {
        const auto [i, j] = pending.back();
        pending.pop_back();
        // Towards larger i the edge carries the Y member of node (i, j - 1); towards
        // smaller i that of node (i - 1, j - 1); likewise the X members in j.
        if (!edge_blocked(storey, i, j - 1, 1, blockers)) enter(i + 1, j);
        if (!edge_blocked(storey, i - 1, j - 1, 1, blockers)) enter(i - 1, j);
        if (!edge_blocked(storey, i - 1, j, 0, blockers)) enter(i, j + 1);
        if (!edge_blocked(storey, i - 1, j - 1, 0, blockers)) enter(i, j - 1);
    }
}

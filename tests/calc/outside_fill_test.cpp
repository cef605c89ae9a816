// The outside flood fill on a plan whose outside winds far into the building.
#include "calc/wall_quantity/outside_fill.h"
#include "tests/calc/plan_model.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using namespace vk_test;

constexpr int line_count = 40;

// Cells of a one-cell staircase corridor from cell (39, 39), left, down, left, down ... to
// column 1.
std::set<std::pair<int, int>> staircase_cells() {
    std::set<std::pair<int, int>> cells;
    int i = line_count - 1, j = line_count - 1;
    cells.insert({i, j});
    for (bool left = true; i > 1 || j > 1; left = !left) {
        if (left)
            --i;
        else
            --j;
        cells.insert({i, j});
    }
    return cells;
}

// Every span carries a member (X spans walls, Y spans bearing walls) except the edges
// between corridor cells and the outer edge above the corridor's first cell.
void build_staircase_plan(const std::set<std::pair<int, int>>& corridor) {
    start_plan_model(1, std::vector<double>(line_count - 1, 1.0), std::vector<double>(line_count - 1, 1.0));
    const auto open = [&](int i1, int j1, int i2, int j2) {
        return corridor.count({i1, j1}) && corridor.count({i2, j2});
    };
    for (int y = 1; y <= line_count; ++y)
        for (int x = 1; x < line_count; ++x) {
            // The X span from grid (x, y) to (x + 1, y) lies between cells (x, y - 1), (x, y).
            const bool entry = x == line_count - 1 && y == line_count;
            if (!entry && !open(x, y - 1, x, y)) add_plan_wall(0, x, y, x + 1, y);
        }
    for (int x = 1; x <= line_count; ++x)
        for (int y = 1; y < line_count; ++y)
            if (!open(x - 1, y, x, y)) add_plan_bearing_wall(0, x, y, x, y + 1);
    rebuild_node_index();
}

TEST(OutsideFill, FollowsAWindingCorridorToItsEnd) {
    const auto corridor = staircase_cells();
    ASSERT_EQ(corridor.size(), 77u);
    build_staircase_plan(corridor);
    cell_plane plane;
    plane.clear();
    fill_outside_cells(0, line_count, line_count, outside_blockers::walls, plane);
    for (const auto& [i, j] : corridor) EXPECT_EQ(plane.at(i, j), outside_cell) << i << "," << j;
    EXPECT_EQ(plane.at(20, 30), enclosed_cell);
    EXPECT_EQ(plane.at(line_count, 0), outside_cell);
}

TEST(OutsideFill, MainBeamsCloseTheOutsideOnlyWhenTheyBlock) {
    start_plan_model(1, {2.0}, {2.0});
    add_plan_wall(0, 1, 1, 2, 1);
    add_plan_wall(0, 1, 2, 2, 2);
    add_plan_wall(0, 1, 1, 1, 2);
    add_plan_beam(0, 2, 1, 2, 2);
    rebuild_node_index();
    cell_plane walls_only, with_beams;
    walls_only.clear();
    with_beams.clear();
    fill_outside_cells(0, 2, 2, outside_blockers::walls, walls_only);
    fill_outside_cells(0, 2, 2, outside_blockers::walls_and_main_beams, with_beams);
    EXPECT_EQ(walls_only.at(1, 1), outside_cell);
    EXPECT_EQ(with_beams.at(1, 1), enclosed_cell);
}

}  // namespace

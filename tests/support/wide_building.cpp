/*
 * Fills the model with a regular building of three storeys, 24 by 12 spans of 1.82 m, with a
 * column at each grid crossing and one-span bearing walls along every fourth grid line. The
 * helpers append to a storey's tables at its current count, and the node index is rebuilt once
 * after the last member.
 */
#include "tests/support/wide_building.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/support/figure_grid.h"
#include "tests/support/member_placement.h"
#include "tests/support/two_by_three.h"

#include <vector>

namespace vk_test {

namespace {

constexpr int spans_x = 24;
constexpr int spans_y = 12;
constexpr int storeys = 3;
constexpr int wall_line_step = 4;

void add_storey_column(int storey, int x, int y) {
    column_record& column = column_tables[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(x);
    column.grid_y = static_cast<int16_t>(y);
    column.d = 10.5f;
    column.k = 1;
}

void add_storey_wall(int storey, int start_x, int start_y, int end_x, int end_y) {
    bearing_wall_record& wall =
        case_bearing_wall_tables[0][storey][vkcom.hcnt[bearing_wall_kind][storey]++];
    place(wall, start_x, start_y, end_x, end_y);
    wall.bai = 2.5f;
}

// Grid line k (from 1) of a direction with `spans` spans carries walls.
bool carries_walls(int k, int spans) {
    return k == 1 || k == spans + 1 || (k - 1) % wall_line_step == 0;
}

}  // namespace

void add_wide_building() {
    shape_figure_building({std::vector<double>(spans_x, 1.82), std::vector<double>(spans_y, 1.82),
                           storeys, 0, {2.9f, 2.9f, 2.9f}, 0.0f, 0.0f, {}});
    name_grid_lines();
    for (int storey = 0; storey < storeys; ++storey) {
        for (int y = 1; y <= spans_y + 1; ++y)
            for (int x = 1; x <= spans_x + 1; ++x) add_storey_column(storey, x, y);
        // Each storey gets 4 x 24 = 96 walls along X here and 7 x 12 = 84 along Y below.
        for (int y = 1; y <= spans_y + 1; ++y)
            if (carries_walls(y, spans_y))
                for (int x = 1; x <= spans_x; ++x) add_storey_wall(storey, x, y, x + 1, y);
        for (int x = 1; x <= spans_x + 1; ++x)
            if (carries_walls(x, spans_x))
                for (int y = 1; y <= spans_y; ++y) add_storey_wall(storey, x, y, x, y + 1);
    }
    rebuild_node_index();
}

void build_wide_building() {
    // Comes first because members are appended at whatever counts the model holds.
    reset_figure_model();
    add_wide_building();
}

}  // namespace vk_test

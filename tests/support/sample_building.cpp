// The sample project built in code.
#include "tests/support/sample_building.h"

#include "construction/recompute_multipliers.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/support/two_by_three.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>

namespace vk_test {

namespace {

void name_entry(spec_list_entry& entry, const char* symbol, const char* text) {
    std::strcpy(entry.texts[1], symbol);
    std::strcpy(entry.texts[0], text);
}

// Board B1 (plywood nailed in rows), wall face F1 of it, wall construction W1 of that
// face, and floor construction Y1 of an entered multiplier, with the derived multipliers.
void add_construction_lists() {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    spec_list_entry& board = lists.board_list[0];
    name_entry(board, "B1", "構造用合板");
    const float board_values[] = {910, 3030, 455, 150, 0.5f, 0.05f, 1.2f, 15, 25, 15};
    std::copy(std::begin(board_values), std::end(board_values), board.floats);
    board.ints[0] = 1;
    spec_list_entry& face = lists.wall_face_list[0];
    name_entry(face, "F1", "大壁");
    face.ints[1] = 1;
    face.ints[4] = 1;
    face.floats[0] = 12;
    spec_list_entry& wall = lists.wall_spec_list[0];
    name_entry(wall, "W1", "構造用合板");
    wall.ints[0] = 1;
    wall.floats[0] = 0.5f;
    wall.floats[1] = 2.5f;
    wall.floats[8] = 1;
    spec_list_entry& floor = lists.floor_spec_list[0];
    name_entry(floor, "Y1", "構造用合板24mm");
    floor.floats[0] = 3;
    recompute_spec_multipliers();
}

}  // namespace

void add_sample_building() {
    std::strcpy(vkcom.general_items.project_name, "SAMPLE1");
    vkcom.kai = 1;
    vkcom.penthouse_flag = 0;
    vkcom.storey_heights.storey_height[0] = 2.9f;  // m
    // What the text input derives from the general items when the project is opened, so
    // that opening the sample and closing it again asks nothing.
    vkcom.effective_shear_coefficient = 0.2f;
    vkcom.effective_velocity_pressure_reduction = 100;
    vkcom.effective_heavy_snow_unit_weight = 30;
    building_shape_area& shape = vkcom.building_shape;
    // Only the sample's grid lines: a new project's own spans and names go.
    std::memset(shape.axis_names_x, 0, sizeof shape.axis_names_x);
    std::memset(shape.axis_names_y, 0, sizeof shape.axis_names_y);
    std::fill(std::begin(shape.span_lengths_x), std::end(shape.span_lengths_x), 0.0);
    std::fill(std::begin(shape.span_lengths_y), std::end(shape.span_lengths_y), 0.0);
    const double spans_x[] = {3.64, 3.64}, spans_y[] = {2.73, 2.73, 2.73};
    for (int k = 0; k < 2; ++k) shape.span_lengths_x[k + 1] = spans_x[k];
    for (int k = 0; k < 3; ++k) shape.span_lengths_y[k + 1] = spans_y[k];
    for (int k = 0; k < 3; ++k) std::snprintf(shape.axis_names_x[k], 8, "X%d", k + 1);
    for (int k = 0; k < 4; ++k) std::snprintf(shape.axis_names_y[k], 8, "Y%d", k + 1);
    recount_spnmax();
    update_node_coordinates();

    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 4; ++y)
            if (x == 1 || x == 3 || y == 1 || y == 4) {
                add_column(x, y);
                column_record& column = column_tables[0][vkcom.hcnt[column_kind][0] - 1];
                column.d = 10.5f;
                column.k = 1;
            }
    add_bearing_wall(1, 1, 3, 1, 2.0f);
    add_bearing_wall(1, 4, 3, 4, 2.0f);
    add_bearing_wall(1, 1, 1, 4, 2.0f);
    add_bearing_wall(3, 1, 3, 4, 2.0f);
    beam_record& beam = beam_tables[0][vkcom.hcnt[beam_kind][0]++];
    beam.start_x = 2;
    beam.start_y = 1;
    beam.end_x = 2;
    beam.end_y = 4;
    beam.dt = 1;
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y) floor_cell_grid[0][y][x].dt = 129;
    add_construction_lists();
    rebuild_node_index();
}

}  // namespace vk_test

// The building "two-by-three" of the figure tests.
#include "tests/support/two_by_three.h"

#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/support/figure_grid.h"

#include <cstdio>
#include <vector>

namespace vk_test {

namespace {

// Beams, walls and bearing walls are separate record types with the same design fields, hence a
// template. The check and group numbers are narrowed to 16 bits.
template <typename Record>
void apply_design(Record& member, const member_design& d) {
    member.design.section_check_number = static_cast<int16_t>(d.check);
    member.design.section_number = static_cast<int16_t>(d.group);
    member.design_width = d.width;
    member.design_depth = d.depth;
}

}  // namespace

bearing_wall_record& add_bearing_wall(int start_x, int start_y, int end_x, int end_y,
                                      float bai) {
    // A reference into the model's counts, so the increment below both takes the next free row and
    // counts the wall; the caller can set further fields through the returned reference.
    int& count = vkcom.hcnt[bearing_wall_kind][0];
    bearing_wall_record& wall = case_bearing_wall_tables[0][0][count++];
    place(wall, start_x, start_y, end_x, end_y);
    wall.bai = bai;
    return wall;
}

column_record& add_column(int grid_x, int grid_y) {
    int& count = vkcom.hcnt[column_kind][0];
    column_record& column = column_tables[0][count++];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = static_cast<int16_t>(grid_y);
    return column;
}

int add_check_record(float width, float depth, int16_t member_class) {
    std::vector<beam_check_record>& records = result_lists.beam_check_results;
    records.emplace_back();
    records.back().width() = width;
    records.back().depth() = depth;
    records.back().kind() = member_class;
    // Taken from the list after the append, so the count doubles as the new record's number: the
    // first record in an empty list returns 1.
    vkcom.beam_check_count = static_cast<int>(records.size());
    return vkcom.beam_check_count;
}

beam_record& add_beam(int start_x, int start_y, int end_x, int end_y, const member_design& d) {
    beam_record& beam = beam_tables[0][vkcom.hcnt[beam_kind][0]++];
    place(beam, start_x, start_y, end_x, end_y);
    apply_design(beam, d);
    return beam;
}

wall_record& add_wall(int start_x, int start_y, int end_x, int end_y, const member_design& d) {
    wall_record& wall = wall_tables[0][vkcom.hcnt[wall_kind][0]++];
    place(wall, start_x, start_y, end_x, end_y);
    apply_design(wall, d);
    return wall;
}

void set_design(bearing_wall_record& wall, const member_design& d) { apply_design(wall, d); }

void name_grid_lines() {
    // Fills all max_grid_lines names, whatever the building's size; a name holds at most 7
    // characters and its terminator.
    for (int k = 0; k < max_grid_lines; ++k) {
        std::snprintf(vkcom.building_shape.axis_names_x[k], 8, "X%d", k + 1);
        std::snprintf(vkcom.building_shape.axis_names_y[k], 8, "Y%d", k + 1);
    }
}

void build_two_by_three() {
    build_figure_building({{2.0, 2.0, 2.0}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    name_grid_lines();
    for (int x : {1, 4})
        for (int y : {1, 3}) add_column(x, y);
    add_bearing_wall(1, 1, 4, 1, 2.0f);
    add_bearing_wall(1, 3, 2, 3, 5.6f);
    add_bearing_wall(1, 1, 1, 3, 2.5f);
    // The one wall given reductions, set through the returned reference.
    bearing_wall_record& w4 = add_bearing_wall(4, 1, 4, 2, 1.0f);
    w4.stiffness_reduction() = 0.1f;
    w4.beam_reduction = 0.2f;
    rebuild_node_index();

    storey_result_record& storey = vkcom.kcal[0];
    const float quarters[2][4] = {{1.5f, 3.0f, 4.5f, 6.0f}, {1.0f, 2.0f, 3.0f, 4.0f}};
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 4; ++k) storey.storey_part_values[13 + 64 * d + 16 * k] = quarters[d][k];
    // Centres (x, y) in metres: gravity and rigidity of each calculation kind.
    const struct {
        int q;
        float x, y;
    } centres[] = {{20, 3.0f, 2.0f}, {21, 2.5f, 1.5f}, {25, 5.0f, 3.5f},
                   {26, 1.0f, 0.5f}, {43, 0.5f, 3.5f}, {44, 5.5f, 0.5f}};
    for (const auto& c : centres) {
        // The rows are crossed: x goes to row 1 and y to row 0. For q = 20, row 1 gets 3.0 and row
        // 0 gets 2.0, the middle of the 6.0 by 4.0 m plan.
        storey.direction_values[1][c.q] = c.x;
        storey.direction_values[0][c.q] = c.y;
    }
}

}  // namespace vk_test

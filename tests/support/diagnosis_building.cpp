// Small buildings for the seismic diagnosis.
#include "tests/support/diagnosis_building.h"

#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "model/capacity_entries.h"
#include "model/member_tables.h"
#include "model/wall_list_fields.h"
#include "tests/support/member_placement.h"

#include <cstdio>

namespace vk_test {

namespace {

// The array size comes from the field itself, so a longer name is cut to fit: a field of 8 bytes
// keeps 7 and the closing zero.
template <std::size_t N>
void copy_name(char (&field)[N], const char* name) {
    std::snprintf(field, N, "%s", name);
}

}  // namespace

// The figure building comes first because it makes the fresh model; the settings that it is not
// given are written into that model afterwards. Then whatever an earlier test left in the
// diagnosis results and wall lists is cleared.
void build_diagnosis_grid(const diagnosis_grid& grid) {
    // Any value but 0 asks for one penthouse storey, while the value itself is kept in the model
    // below.
    const bool penthouse = grid.penthouse_as_fourth != 0;
    build_figure_building({grid.spans_x,
                           grid.spans_y,
                           grid.kai,
                           penthouse ? 1 : 0,
                           grid.storey_heights,
                           grid.penthouse_height,
                           0.0f,
                           {}});
    vkcom.penthouse_as_fourth = grid.penthouse_as_fourth;
    vkcom.building_shape.structure_kind = grid.structure_kind;
    clear_diagnosis_results();
    // No wall element of an earlier building.
    for (auto& storey : element_records)
        for (std::vector<element_record>& list : storey) list.clear();
    for (auto& storey : walls_without_make_up)
        for (int& count : storey) count = 0;
}

// Overwrites the whole results record as a run of floats, whatever its members are, so a routine
// that forgets to set or clear a result shows up as 99.
void soil_diagnosis_results() {
    float* values = reinterpret_cast<float*>(&diagnosis_results);
    for (std::size_t k = 0; k < sizeof diagnosis_results / sizeof(float); ++k) values[k] = 99.0f;
}

// The order matters: build_diagnosis_grid() clears the diagnosis results, so they can be soiled
// only after it. The spans give grid numbers 1 to 3 in X and 1 to 2 in Y.
void build_storeys_over_earlier_results(int kai, int structure_kind) {
    diagnosis_grid grid{{0.91, 0.91}, {1.82}};
    grid.kai = kai;
    grid.storey_heights.assign(static_cast<std::size_t>(kai), 2.8f);
    grid.structure_kind = structure_kind;
    build_diagnosis_grid(grid);
    soil_diagnosis_results();
    for (auto& storey : storey_curve_results)
        for (auto& result : storey) result = curve_result_record{};
}

bearing_wall_record& add_diagnosis_wall(int storey, int start_x, int start_y, int end_x, int end_y,
                                        int wall_spec, int brace_shape, float bai) {
    // The storey's count is both the index of the new wall and raised by one: with 4 walls there,
    // the new one takes index 4 and the count becomes 5. Columns and regions are appended the same
    // way, each under its own kind.
    bearing_wall_record& wall = vkcom.w_h[storey][vkcom.hcnt[bearing_wall_kind][storey]++];
    place(wall, start_x, start_y, end_x, end_y);
    wall.bai = bai;
    wall.wall_spec_no() = static_cast<int16_t>(wall_spec);
    wall.brace_shape() = static_cast<int16_t>(brace_shape);
    return wall;
}

// The returned reference is the record inside the model, so a test can go on to set other fields.
// Only the record and the count are written here; the node grid learns of the column at
// index_plan().
column_record& add_diagnosis_column(int storey, int grid_x, int grid_y, int joint, bool through) {
    column_record& column = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = static_cast<int16_t>(grid_y);
    column.placed_joint() = static_cast<int16_t>(joint);
    column.OPT = through ? 1 : 0;
    return column;
}

void add_simplified_region(int storey, int x1, int y1, int x2, int y2) {
    simplified_region_record& region =
        vkcom.simplified_regions[storey][vkcom.hcnt[region_kind][storey]++];
    // The order of the four values is the layout of the record: x and y of one corner, then x and
    // y of the opposite one.
    const int corners[4] = {x1, y1, x2, y2};
    for (int k = 0; k < 4; ++k) region.region_values[k] = static_cast<int16_t>(corners[k]);
}

void index_plan() {
    // A member added after this call needs another one to be found through the node grid.
    rebuild_node_index();
}

// The capacity is reached in two steps, from entry to class and from class to capacity. Entry 2 of
// class 3 writes column_joint_specs[1] and column_joint_types[2], so the class must be 1 or more.
// Entries of the same class share one capacity, and the last call for that class decides it.
void set_column_joint(int entry, int joint_class, float class_capacity, int notice_flag) {
    spec_tables_area& tables = vkcom.spec_tables;
    column_joint_spec& joint = tables.column_joint_specs[entry - 1];
    joint.joint_class = static_cast<int16_t>(joint_class);
    joint.notice_1460_flag = static_cast<int16_t>(notice_flag);
    tables.column_joint_types[joint_class - 1].joint_capacity = class_capacity;
}

// Links a wall to its capacities: the `wall_spec` given to add_diagnosis_wall() is this `number`,
// and the boards and brace are numbers of capacity entries. Numbers count from 1, so entry 1 is at
// index 0.
void set_wall_make_up(int number, int board_1, int board_2, int brace, float opening_reduction) {
    spec_list_entry& entry = vkcom.wall_floor_spec_tables.wall_spec_list[number - 1];
    entry.ints[wall_spec_capacity_board_1] = board_1;
    entry.ints[wall_spec_capacity_board_2] = board_2;
    entry.ints[wall_spec_capacity_brace] = brace;
    entry.floats[wall_spec_opening_factor] = opening_reduction;
}

void set_board_capacity(int number, const char* name, float strength, float stiffness,
                        float correction, int pitch) {
    wall_face_capacity_record& board = vkcom.spec_tables.wall_board_capacity_specs[number - 1];
    copy_name(board.name, name);
    board.strength = strength;
    board.stiffness = stiffness;
    // The correction sits among the general reals of the record, at the same index for boards and
    // braces.
    board.capacity_reals[capacity_correction_real] = correction;
    board.reference_pitch = static_cast<int16_t>(pitch);
}

void set_brace_capacity(int number, const char* name, float strength, float stiffness,
                        float joint_reduction, float correction) {
    // Braces have a table of their own, so brace 1 and board 1 are separate entries.
    brace_capacity_record& brace = vkcom.spec_tables.brace_capacity_specs[number - 1];
    copy_name(brace.description, name);
    brace.strength = strength;
    brace.stiffness = stiffness;
    brace.joint_reduction = joint_reduction;
    brace.capacity_reals[capacity_correction_real] = correction;
}

}  // namespace vk_test

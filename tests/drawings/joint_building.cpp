// The two-by-three building of the joint plans.
#include "tests/drawings/joint_building.h"

#include "model/member_tables.h"
#include "tests/support/two_by_three.h"

#include <cstring>

namespace vk_test {

namespace {

// Symbols may be at most seven bytes long: strncpy zero-fills the rest of the slot but adds no
// terminator when all eight bytes are used.
void set_symbol(char (&slot)[8], const char* symbol) { std::strncpy(slot, symbol, sizeof slot); }

void add_beam_support_entry() {
    // The second index is the entry number less one: this is entry 2, which both ends of the
    // calculation line name in hardware().
    horizontal_joint_spec& bh1 = vkcom.spec_tables.horizontal_joint_specs[1][1];
    bh1.use_flag = 1;
    set_symbol(bh1.symbol, "BH1");
    std::strcpy(bh1.description, "羽子板ボルト");
    bh1.tensile_capacity = 12.5f;
    bh1.shear_capacity = 8.0f;
}

void add_beam_calculation_line() {
    beam_spec_record& line = beam_spec_table[0];
    line.storey = 1;
    // Grid numbers count from one here, so the line runs from X1/Y3 to X3/Y3.
    place(line, 1, 3, 3, 3);
    line.hardware()[0] = 2;
    line.combination_n()[0] = 1;
    line.pullout_force()[0] = 3.25f;
    line.hardware()[1] = 2;
    line.combination_n()[1] = 0;
    line.pullout_force()[1] = 1.5f;
    // The line is written straight into record 0, so its count has to be set by hand.
    vkcom.hcnt[beam_spec_kind][0] = 1;
}

}  // namespace

joint_building_columns build_joint_building() {
    build_two_by_three();
    const int check = add_check_record(12.0f);
    add_beam(1, 3, 4, 3, {check, 1, 12.0f, 24.0f}).dt = 1;
    add_beam(1, 2, 2, 2, {check, 2, 10.5f, 24.0f}).dt = 1;
    add_beam(2, 1, 2, 3, {check, 3, 10.5f, 24.0f}).dt = 1;
    for (int n = 0; n < 4; ++n) set_design(case_bearing_wall_tables[0][0][n], {check, 1, 12.0f, 24.0f});
    bearing_wall_record& w1 = case_bearing_wall_tables[0][0][0];
    w1.factor_class = 3;
    w1.direction_kind = 3;
    // This column's circle is the point from which origin_of finds X1/Y1, so the readout depends
    // on it.
    add_column(2, 1).OPT = 1;
    add_beam_support_entry();
    add_beam_calculation_line();
    column_joint_spec* joints = vkcom.spec_tables.column_joint_specs;
    set_symbol(joints[2].symbol, "HD5");
    set_symbol(joints[4].symbol, "HD10");
    // Comes after the last beam and column is added, so that the index covers them all.
    rebuild_node_index();
    column_record* columns = column_tables[0];
    // Joint numbers count from one: 5 selects joints[4], "HD10".
    columns[0].joint_spec = 5;
    columns[1].joint_spec = -1;
    // With joint_spec 0 the placed joint counts: 3 selects joints[2], "HD5".
    columns[2].joint_spec = 0;
    columns[2].placed_joint() = 3;
    columns[3].joint_spec = 51;
    return {&columns[0], &columns[1], &columns[2], &columns[3]};
}

beam_spec_record& joint_building_line() { return beam_spec_table[0]; }

}  // namespace vk_test

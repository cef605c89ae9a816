// Nodal transfer loads on building S1 and its variations: joist floor areas, line loads,
// beam settings and joist-less strips gathered at the member ends, and the node forces built
// from them.
#include "calc/load_transfer/nodal_loads.h"

#include "calc/load_transfer/area_loads.h"
#include "model/result_lists.h"
#include "tests/calc/axial_model.h"
#include "tests/calc/two_way_floor_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vk_test;

// Gathers member loads at the grid nodes and turns them into numbered node force records. The path
// is to build a model, alter it, prepare it, let collect_member_loads_to_nodes fill the areas and
// line loads of the nodes, and let build_node_forces write the totals from them. Most tests take
// this path through run_nodal_loads; others call the steps themselves to reach the state in
// between. The work area holds the gathered values, so it is released only once they have been
// checked.
class NodalLoads : public AxialTest {};

struct s1_node {
    int x;
    int y;
    double area;  // MEN[0], m2
    double n;
    double seismic;
    double ns;
    std::vector<std::pair<int, double>> other_values;
};

// The floor alone gives 1.0, 0.6 and 0.5 per m2 for N, the seismic total and NS, as X3 Y2 shows: 4
// m2 give 4.0, 2.4 and 2.0. Anything above that comes from other loads. At X1 Y3 a line load adds
// 0.6, 0.8 and 1.0 to the floor's 1.0, 0.6 and 0.5, giving 1.6, 1.4 and 1.5.
const s1_node s1_nodes[] = {
    {1, 1, 1, 4.0, 3.6, 0.5, {{0, 1.0}, {4, 0.5}, {23, 0.6}}},
    {2, 1, 2, 5.0, 4.2, 1.0, {}},
    {3, 1, 2, 2.0, 1.2, 1.0, {}},
    {4, 1, 1, 1.0, 0.6, 0.5, {}},
    {1, 2, 2, 3.0, 2.2, 1.0, {{5, 1.0}, {28, 1.0}}},
    {2, 2, 4, 5.0, 3.4, 2.0, {{5, 1.0}}},
    {3, 2, 4, 4.0, 2.4, 2.0, {}},
    {4, 2, 2, 2.0, 1.2, 1.0, {}},
    {1, 3, 1, 1.6, 1.4, 1.5, {{5, 0.6}, {28, 0.8}, {22, 1.0}}},
    {2, 3, 2, 2.6, 2.0, 2.0, {}},
    {3, 3, 2, 2.0, 1.2, 1.0, {}},
    {4, 3, 1, 6.0, 5.6, 0.5, {}},
};

TEST_F(NodalLoads, GatherS1AtTheMemberEnds) {
    start_s1();
    run_nodal_loads();
    double area = 0, n = 0, seismic = 0, ns = 0;
    for (const s1_node& c : s1_nodes) {
        SCOPED_TRACE("node X" + std::to_string(c.x) + " Y" + std::to_string(c.y));
        const node_force_record& force = force_at(c.x, c.y);
        EXPECT_EQ(force.storey, 1);
        EXPECT_EQ(force.x_line, c.x);
        EXPECT_EQ(force.y_line, c.y);
        EXPECT_NEAR(node(c.x, c.y).MEN[0], c.area, 1e-9);
        EXPECT_NEAR(force.values[node_force_n], c.n, 1e-5);
        EXPECT_NEAR(force.values[node_force_seismic_total], c.seismic, 1e-5);
        EXPECT_NEAR(force.values[node_force_ns], c.ns, 1e-5);
        for (const auto& [index, value] : c.other_values)
            EXPECT_NEAR(force.values[index], value, 1e-5) << "value " << index;
        area += node(c.x, c.y).MEN[0];
        n += force.values[node_force_n];
        seismic += force.values[node_force_seismic_total];
        ns += force.values[node_force_ns];
    }
    // The sums catch a share that is lost or booked twice: six cells of 2 m x 2 m make 24 m2.
    EXPECT_NEAR(area, 24.0, 1e-9);
    EXPECT_NEAR(n, 38.2, 1e-4);
    EXPECT_NEAR(seismic, 29.0, 1e-4);
    EXPECT_NEAR(ns, 14.0, 1e-4);
    // Numbers start at 1 and run along X within each Y row, so X2 Y2 comes after the four nodes of
    // Y1 as 4 + 2 = 6. A number of 0 means the node has no force record.
    EXPECT_EQ(vkcom.htbl[0][1][1].force_no, 6);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(NodalLoads, ClearTheHorizontalValuesAndNumberOnlyCalculationNodes) {
    start_s1();
    remove_column(4, 2);
    beam_at(3, 2, 4, 2)->start_x = -1;
    prepare();
    // Written after prepare and before the build, the 9s show which values build_node_forces
    // clears and that 53 and 54 keep what they held.
    std::fill_n(vkcom.node_force_block[0].values, node_force_value_count, 9.0f);
    vkcom.htbl[0][5][5].force_no = 3;
    ASSERT_EQ(collect_member_loads_to_nodes(), 0);
    build_node_forces();
    const float* values = vkcom.node_force_block[0].values;
    for (int k : {49, 50, 51, 52, 55, 56, 57, 58}) EXPECT_EQ(values[k], 0.0f) << k;
    for (int k : {53, 54}) EXPECT_EQ(values[k], 9.0f) << k;
    EXPECT_EQ(vkcom.htbl[0][1][3].force_no, 0);
    EXPECT_EQ(vkcom.htbl[0][5][5].force_no, 0);
}

struct variation {
    const char* name;
    void (*change)();
    void (*check)();
};

void switch_off_transfer() {
    beam_spec_table[0].transfer_added_load = 0;
}

void check_no_setting_load() {
    // The setting gave 1.0 to each end of its beam, so N falls from 3.0 to 2.0 at X1 and from 5.0
    // to 4.0 at X2.
    EXPECT_NEAR(AxialTest::n_at(1, 2), 2.0, 1e-5);
    EXPECT_NEAR(AxialTest::n_at(2, 2), 4.0, 1e-5);
    const men3d_node& start = AxialTest::node(1, 2);
    EXPECT_EQ(member_line_load_to_ends(0, start.G[0], start.T[0], start.W[0]), -3);
}

void remove_y3_beams() {
    for (int x = 1; x <= 3; ++x) AxialTest::beam_at(x, 3, x + 1, 3)->start_x = -1;
}

void expect_row_areas(int y, const std::vector<double>& areas) {
    for (int x = 1; x <= 4; ++x)
        EXPECT_NEAR(AxialTest::node(x, y).MEN[0], areas[x - 1], 1e-9) << "X" << x << " Y" << y;
}

// With no beam on Y3, the joists between Y2 and Y3 give their whole load to Y2. An outer node
// there gets 1 m2 from the first bay and 2 m2 from the second, 3 in all, and the total stays 24
// m2.
void check_one_sided_joists() {
    expect_row_areas(1, {1, 2, 2, 1});
    expect_row_areas(2, {3, 6, 6, 3});
    expect_row_areas(3, {0, 0, 0, 0});
    const std::vector<std::string> expected = {
        "ワーニング   階[ 1 ]   [ Y2       ，X1       ] → [ Y3       ，X2       ] "
        "根太を支える部材が片側のみです。(X)",
        "ワーニング   階[ 1 ]   [ Y2       ，X2       ] → [ Y3       ，X3       ] "
        "根太を支える部材が片側のみです。(X)"};
    EXPECT_EQ(AxialTest::warnings(), expected);
}

void make_middle_cell_joistless() {
    vkcom.s_h[0][2][2].joistless_code = 1;
}

// The cell's 4 m2 leave MEN[0], 1 m2 at each of its four corners: 4 becomes 3 on Y2 and 2 becomes
// 1 on Y3.
void check_joistless_cell() {
    expect_row_areas(2, {2, 3, 3, 2});
    expect_row_areas(3, {1, 1, 1, 1});
}

void make_loaded_cantilever() {
    beam_record& beam = *AxialTest::beam_at(3, 3, 4, 3);
    beam.dt = 273;
    beam.line_load_no() = 1;
    AxialTest::remove_column(4, 3);
}

// The fixed end takes the whole line load instead of half, 600 x 2 m = 1200 for the first value,
// and the tip's floor share as well: 2 + 1 = 3 m2.
void check_loaded_cantilever() {
    const men3d_node& start = AxialTest::node(3, 3);
    EXPECT_DOUBLE_EQ(start.line_loads[1], 1200.0);
    EXPECT_DOUBLE_EQ(start.line_loads[2], 1600.0);
    EXPECT_DOUBLE_EQ(start.line_loads[3], 2000.0);
    EXPECT_NEAR(start.MEN[0], 3.0, 1e-9);
    const men3d_node& tip = AxialTest::node(4, 3);
    for (double load : tip.line_loads) EXPECT_EQ(load, 0.0);
    for (double area : tip.MEN) EXPECT_EQ(area, 0.0);
    EXPECT_EQ(AxialTest::n_at(4, 3), 0.0f);
}

void make_floor_cells() {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) vkcom.s_h[0][j][i].DM1 = 0;
    vkcom.kkjv[20].kval[1] = 1800;
}

// The floor area moves from MEN[0] to MEN[1], weighs 1.8 per m2 and brings no NS. With the beam
// setting's 1.0, N is 4 x 1.8 + 1.0 = 8.2.
void check_penthouse_floor_load() {
    EXPECT_NEAR(AxialTest::node(2, 2).MEN[1], 4.0, 1e-9);
    EXPECT_NEAR(AxialTest::n_at(2, 2), 8.2, 1e-5);
    EXPECT_EQ(AxialTest::force_at(2, 2).values[node_force_ns], 0.0f);
}

void remove_y2_beams() {
    for (int x = 1; x <= 3; ++x) AxialTest::beam_at(x, 2, x + 1, 2)->start_x = -1;
}

// The joists now span 4 m from Y1 to Y3. A strip 2 m wide holds 8 m2, 4 for each beam and so 2 for
// each beam end; inner nodes get this from both sides.
void check_halves_between_parallel_beams() {
    expect_row_areas(1, {2, 4, 4, 2});
    expect_row_areas(2, {0, 0, 0, 0});
    expect_row_areas(3, {2, 4, 4, 2});
    EXPECT_TRUE(AxialTest::warnings().empty());
}

// The joists of the Y1 beam X2-X3 end at the joist-less cell beyond the first: that cell's
// load comes through its strips, never through the joists.
void make_joistless_cell_between_parallel_beams() {
    remove_y2_beams();
    make_middle_cell_joistless();
}

// In the middle strip the joists cover only the 4 m2 next to Y1, and all of it goes to the Y1
// beam, the same as its half before. The Y3 beam gets nothing there, so X2 and X3 drop from 4 to
// 2.
void check_joists_ending_at_joistless_cell() {
    expect_row_areas(1, {2, 4, 4, 2});
    expect_row_areas(3, {2, 2, 2, 2});
    EXPECT_EQ(
        AxialTest::warnings(),
        std::vector<std::string>{"ワーニング   階[ 1 ]   [ Y1       ，X1       ] → "
                                 "[ Y2       ，X2       ] 根太を支える部材が片側のみです。(X)"});
}

const variation variations[] = {
    {"setting without axial transfer", switch_off_transfer, check_no_setting_load},
    {"Y3 beams removed", remove_y3_beams, check_one_sided_joists},
    {"joist-less middle cell", make_middle_cell_joistless, check_joistless_cell},
    {"loaded cantilever", make_loaded_cantilever, check_loaded_cantilever},
    {"floor cells", make_floor_cells, check_penthouse_floor_load},
    {"parallel beams two spans apart", remove_y2_beams, check_halves_between_parallel_beams},
    {"joist-less cell between parallel beams", make_joistless_cell_between_parallel_beams,
     check_joists_ending_at_joistless_cell},
};

TEST_F(NodalLoads, VariationsOfS1) {
    for (const variation& v : variations) {
        SCOPED_TRACE(v.name);
        start_s1();
        v.change();
        run_nodal_loads();
        v.check();
        free_axial_work_area();
    }
}

// The floor class on the top storey and on the penthouse storey weighs as the penthouse
// floor; below them as the floor of the storey above.
TEST_F(NodalLoads, TheFloorClassWeighsAsTheFloorTheStoreyCarries) {
    struct floor_case {
        int kai, penthouse, storey, kind;
    };
    const floor_case cases[] = {{2, 0, 0, 1}, {2, 0, 1, 20}, {2, 1, 2, 20}, {3, 1, 3, 20}};
    for (const floor_case& c : cases) {
        SCOPED_TRACE("kai " + std::to_string(c.kai) + " storey " + std::to_string(c.storey));
        start_s1();
        vkcom.kai = c.kai;
        vkcom.penthouse_flag = c.penthouse;
        // Each kind gets a weight of its own, so the result names the kind used: 1.020 can only be
        // kind 20, 1.001 only kind 1.
        for (int kind = 0; kind < load_kind_count; ++kind) vkcom.kkjv[kind].kval[1] = 1000 + kind;
        node_force_record force{};
        write_class_loads(force, c.storey, 1, 1.0);
        EXPECT_NEAR(force.values[node_force_long_term_index(1)], (1000 + c.kind) * 0.001, 1e-6);
    }
}

class JoistlessPanelLoads : public TwoWayFloorTest {
protected:
    // The test allocates the axial work area itself, so it is released here, which also happens
    // when a failed ASSERT ends the test early.
    void TearDown() override {
        free_axial_work_area();
        TwoWayFloorTest::TearDown();
    }
};

TEST_F(JoistlessPanelLoads, StripsAddTheirShearsToTheCornerNodes) {
    start_panel({3.64}, {3.64});
    run_two_way_step();
    distribute_area_loads();
    ASSERT_EQ(alloc_axial_work_area(), 0);
    ASSERT_EQ(prepare_axial_calculation(), 0);
    ASSERT_EQ(collect_member_loads_to_nodes(), 0);
    for (int y : {0, 1})
        for (int x : {0, 1}) {
            const men3d_node& corner = *men3d_at(0, y, x);
            // A quarter of the panel reaches each corner: 3.64 x 3.64 / 4 = 3.3124 m2.
            EXPECT_NEAR(corner.MEN[1], 3.3124, 1e-4) << x << ", " << y;
            EXPECT_EQ(corner.MEN[0], 0.0);
        }
}

}  // namespace

// Transfer of column forces to supporting members: the transfer list and the totals of
// buildings T2, TC, SB2 and their variations, and the totals of T2 step by step.
#include "calc/load_transfer/column_force_transfer.h"

#include "model/result_lists.h"
#include "tests/calc/transfer_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace vk_test;

// Runs the load path of small framed buildings and compares the node forces with totals worked by
// hand. A test builds a model in the shared vkcom block, runs the nodal loads, then the secondary
// beam loads, then the column transfer. That order matters, since the steps add to the same node
// force records. The results are read from those records, from the transfer list in result_lists
// and from the logged warnings.
class ColumnForceTransfer : public TransferTest {
public:
    // N of every calculation node, by storey, X and Y.
    static std::map<std::tuple<int, int, int>, double> long_term_totals() {
        // The key takes the storey and grid numbers as the record holds them, from 1, so the
        // positions in total_change serve as keys unchanged.
        std::map<std::tuple<int, int, int>, double> totals;
        for (int i = 0; i < vkcom.node_force_count; ++i) {
            const node_force_record& force = vkcom.node_force_block[i];
            totals[{force.storey, force.x_line, force.y_line}] = force.values[node_force_n];
        }
        return totals;
    }
};

struct t2_step_totals {
    int x;
    int y;
    // The totals are cumulative. At X1/Y1 the last step adds 4.0 x 0.5 = 2.0 to N, 2.4 x 0.5 = 1.2
    // to the seismic total and 2.0 x 0.5 = 1.0 to Ns.
    double n[3];  // after the node forces, the member-end transfer, the column transfer
    double seismic[3];
    double ns[3];
};

// The Y2 nodes do not change in the last step, because the column at X2/Y1 hands its force to
// X1/Y1 and X3/Y1 only.
const t2_step_totals t2_totals[] = {
    {1, 1, {8.0, 10.0, 12.0}, {4.8, 6.0, 7.2}, {0, 1.0, 2.0}},
    {3, 1, {14.0, 16.0, 18.0}, {10.8, 12.0, 13.2}, {0, 1.0, 2.0}},
    {1, 2, {4.0, 6.0, 6.0}, {2.4, 3.6, 3.6}, {0, 1.0, 1.0}},
    {2, 2, {8.0, 12.0, 12.0}, {4.8, 7.2, 7.2}, {0, 2.0, 2.0}},
    {3, 2, {4.0, 6.0, 6.0}, {2.4, 3.6, 3.6}, {0, 1.0, 1.0}},
};

void expect_t2_step(int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (const t2_step_totals& c : t2_totals) {
        SCOPED_TRACE("node X" + std::to_string(c.x) + " Y" + std::to_string(c.y));
        const node_force_record& force = AxialTest::force_at(c.x, c.y);
        EXPECT_NEAR(force.values[node_force_n], c.n[step], 1e-5);
        EXPECT_NEAR(force.values[node_force_seismic_total], c.seismic[step], 1e-5);
        EXPECT_NEAR(force.values[node_force_ns], c.ns[step], 1e-5);
    }
}

// The steps run one by one so that a wrong total can be traced to the step that added it.
TEST_F(ColumnForceTransfer, T2StepByStep) {
    start_t2();
    run_t2_nodal_loads();
    expect_t2_step(0);
    transfer_secondary_beam_loads();
    expect_t2_step(1);
    ASSERT_EQ(transfer_column_axial_forces(), 0);
    expect_t2_step(2);
    EXPECT_EQ(vkcom.axial_transfer_count, 2);
}

// Positions are in the order storey, Y, X here, but storey, X, Y in total_change; swapping them
// still compiles.
struct expected_transfer {
    int from[3];  // storey, Y, X from 1
    int to[3];
    float bnL;
    float seismic;
    float bnLs;
    float hi;
};

struct total_change {
    int storey;  // from 1
    int x;
    int y;
    double n;
};

// The build and the nodal loads are separate functions because T2 needs its own load run. The
// transfers are compared in list order, so their sequence is part of the expectation.
struct transfer_case {
    const char* name;
    void (*build)();
    void (*nodal_loads)();
    std::vector<expected_transfer> transfers;
    std::vector<total_change> changes;  // every other node keeps its N
    std::vector<std::string> warnings;
};

void remove_t2_support() {
    TransferTest::start_t2();
    // A start_x of -1 marks the beam as deleted while its record stays in the table, so the column
    // at X2/Y1 loses its support.
    AxialTest::beam_at(1, 1, 3, 1)->start_x = -1;
    set_panel(0, 1, 1, 0);
    set_panel(0, 2, 1, 0);
}

void remove_t2_support_on_concrete() {
    remove_t2_support();
    // With this structure kind the same missing support must give neither a transfer nor a
    // warning.
    vkcom.building_shape.structure_kind = 2;
}

// A beam whose ends are moved onto its middle node, under the column above that node.
void start_zero_length_beam() {
    // Both end nodes move 2000 onto X2, so the plan length is 0 and a share by distance over
    // length would be 0/0. Each end is expected to take half: 4.0 x 0.5 = 2.0.
    TransferTest::start_grid(2, {2.0, 2.0}, {2.0});
    AxialTest::column(0, 1, 1);
    AxialTest::column(0, 3, 1);
    add_plan_beam(0, 1, 1, 3, 1);
    TransferTest::column_with_load(1, 2, 1, 4000);
    TransferTest::move_node(1, 1, 2000, 0);
    TransferTest::move_node(3, 1, -2000, 0);
}

// The message names the node on storey 1 where the support is missing, not storey 2 where the
// column stands.
const std::string no_member_below =
    "計算エラー   階[ 1 ]   [ Y1       ，X2       ] 上階からの軸力が伝達できません、"
    "部材を配置して下さい。";

// The share hi belongs to the bnL of its own row: T2 gives each end 4.0 x 0.5, TC gives each end
// 5.0 x 1.0.
const transfer_case transfer_cases[] = {
    {"T2",
     TransferTest::start_t2,
     TransferTest::run_t2_nodal_loads,
     {{{2, 1, 2}, {1, 1, 1}, 4.0f, 2.4f, 2.0f, 0.5f},
      {{2, 1, 2}, {1, 1, 3}, 4.0f, 2.4f, 2.0f, 0.5f}},
     {{1, 1, 1, 2.0}, {1, 3, 1, 2.0}},
     {}},
    {"T2 without a member under the column",
     remove_t2_support,
     TransferTest::run_t2_nodal_loads,
     {},
     {},
     {no_member_below}},
    {"T2 without a member on a concrete first storey",
     remove_t2_support_on_concrete,
     TransferTest::run_t2_nodal_loads,
     {},
     {},
     {}},
    {"TC",
     TransferTest::start_tc,
     AxialTest::run_nodal_loads,
     {{{2, 1, 3}, {1, 1, 2}, 5.0f, 5.0f, 0.0f, 1.0f},
      {{2, 1, 3}, {1, 1, 3}, 5.0f, 5.0f, 0.0f, 1.0f}},
     {{1, 2, 1, 5.0}, {1, 3, 1, 5.0}},
     {}},
    {"SB2",
     TransferTest::start_sb2,
     AxialTest::run_nodal_loads,
     {{{2, 2, 2}, {1, 1, 1}, 8.0f, 8.0f, 0.0f, 0.25f},
      {{2, 2, 2}, {1, 1, 3}, 8.0f, 8.0f, 0.0f, 0.25f},
      {{2, 2, 2}, {1, 3, 1}, 8.0f, 8.0f, 0.0f, 0.25f},
      {{2, 2, 2}, {1, 3, 3}, 8.0f, 8.0f, 0.0f, 0.25f},
      {{2, 2, 2}, {1, 2, 1}, 4.0f, 4.0f, 0.0f, 0.5f},
      {{2, 2, 2}, {1, 2, 3}, 4.0f, 4.0f, 0.0f, 0.5f}},
     {{1, 1, 1, 2.0},
      {1, 3, 1, 2.0},
      {1, 1, 3, 2.0},
      {1, 3, 3, 2.0},
      {1, 1, 2, 4.0},
      {1, 3, 2, 4.0}},
     {}},
    {"beam of zero plan length",
     start_zero_length_beam,
     AxialTest::run_nodal_loads,
     {{{2, 1, 2}, {1, 1, 1}, 4.0f, 4.0f, 0.0f, 0.5f},
      {{2, 1, 2}, {1, 1, 3}, 4.0f, 4.0f, 0.0f, 0.5f}},
     {{1, 1, 1, 2.0}, {1, 3, 1, 2.0}},
     {}},
};

void expect_transfers(const std::vector<expected_transfer>& expected) {
    const std::vector<axial_transfer_record>& list = result_lists.axial_transfer_table;
    // A fatal failure leaves only this helper, but it keeps the loop below from indexing past the
    // list.
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_EQ(vkcom.axial_transfer_count, static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("transfer " + std::to_string(k));
        const axial_transfer_record& r = list[k];
        const expected_transfer& e = expected[k];
        EXPECT_EQ(
            std::vector<int>({r.from_storey, r.from_y, r.from_x, r.to_storey, r.to_y, r.to_x}),
            std::vector<int>({e.from[0], e.from[1], e.from[2], e.to[0], e.to[1], e.to[2]}));
        EXPECT_NEAR(r.bnL, e.bnL, 1e-6);
        EXPECT_NEAR(r.seismic_force, e.seismic, 1e-6);
        EXPECT_NEAR(r.bnLs, e.bnLs, 1e-6);
        EXPECT_NEAR(r.hi, e.hi, 1e-6);
    }
}

TEST_F(ColumnForceTransfer, ListsAndAddsEveryTransfer) {
    for (const transfer_case& c : transfer_cases) {
        SCOPED_TRACE(c.name);
        c.build();
        c.nodal_loads();
        transfer_secondary_beam_loads();
        // Taken after the beam loads, so the difference to the later totals is the column transfer
        // alone.
        const auto before = long_term_totals();
        clear_warnings();
        ASSERT_EQ(transfer_column_axial_forces(), 0);
        expect_transfers(c.transfers);
        auto expected = before;
        // A position without a force record would be inserted here with 0 and then show up in the
        // size comparison below.
        for (const total_change& change : c.changes)
            expected[{change.storey, change.x, change.y}] += change.n;
        const auto after = long_term_totals();
        ASSERT_EQ(after.size(), expected.size());
        for (const auto& [position, n] : expected) {
            const auto& [storey, x, y] = position;
            EXPECT_NEAR(after.at(position), n, 1e-5)
                << "storey " << storey << " X" << x << " Y" << y;
        }
        EXPECT_EQ(warnings(), c.warnings);
        // Several buildings run within one test, so the work area is released after each of them.
        free_axial_work_area();
    }
}

// Four beams round an opening, each resting on the next: the transfer runs round them,
// halving at every turn, and stops with the re-transfer passes; what is still on its way
// stays on the beams.
TEST_F(ColumnForceTransfer, EndsWhenBeamsRestOnEachOtherInARing) {
    // The load at X2/Y2 halves at each beam: 1/2 reaches the column at X1/Y2, 1/4 X3/Y1, 1/8 X4/Y3
    // and 1/16 X2/Y4, and the last 1/16 is back at X2/Y2.
    start_grid(2, {2.0, 2.0, 2.0}, {2.0, 2.0, 2.0});
    add_plan_beam(0, 1, 2, 3, 2);
    add_plan_beam(0, 3, 1, 3, 3);
    add_plan_beam(0, 2, 3, 4, 3);
    add_plan_beam(0, 2, 2, 2, 4);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 2}, {3, 1}, {4, 3}, {2, 4}})
        column(0, x, y);
    column_with_load(1, 2, 2, 1000);
    run_nodal_loads();
    ASSERT_EQ(transfer_column_axial_forces(), 0);
    double on_columns = 0;
    // Entries that end on a beam node are only stops on the way, so just those ending at a column
    // are summed. The to_storey counts from 1, node() from 0.
    for (const axial_transfer_record& r : result_lists.axial_transfer_table)
        if (node(r.to_x, r.to_y, r.to_storey - 1).C > 0) on_columns += r.hi;
    // After n turns the columns hold 1 - 1/2^n, so a gap below 0.001 needs at least ten turns,
    // while a finite number of turns stays below 1.
    EXPECT_NEAR(on_columns, 1.0, 1e-3);
    EXPECT_LT(on_columns, 1.0);
    EXPECT_LT(result_lists.axial_transfer_table.size(), 100u);
}

}  // namespace

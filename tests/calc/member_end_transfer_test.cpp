// Secondary-beam and cantilever transfer: loads of member ends without a column moved onto
// the ends of the member that carries them, the kept totals shown again, and the half
// weights of the members.
#include "calc/load_transfer/member_end_transfer.h"

#include "tests/calc/transfer_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Moves loads gathered at member ends without a column to the member that carries them, and
// compares node totals before and after. Each test builds a storey, gathers the loads with
// run_nodal_loads and only then calls the transfer, which works on what that step left at the
// nodes. transfer_secondary_beam_loads leaves an emptied node's totals as they were, while
// transfer_member_end_loads, called directly for one storey, shows them as zero.
class MemberEndTransfer : public TransferTest {
public:
    static void expect_totals(int x, int y, double n, double seismic, double ns) {
        SCOPED_TRACE("node X" + std::to_string(x) + " Y" + std::to_string(y));
        const node_force_record& force = force_at(x, y);
        EXPECT_NEAR(force.values[node_force_n], n, 1e-6);
        EXPECT_NEAR(force.values[node_force_seismic_total], seismic, 1e-6);
        EXPECT_NEAR(force.values[node_force_ns], ns, 1e-6);
    }
};

TEST_F(MemberEndTransfer, SecondaryBeamEndsGoToTheMainBeamEnds) {
    start_sb();
    run_nodal_loads();
    expect_totals(1, 2, 2.0, 1.6, 2.0);
    ASSERT_EQ(transfer_secondary_beam_loads(), 0);
    for (int x : {1, 3})
        for (int y : {1, 3}) {
            // Each of the two secondary-beam ends held 2.0 and gives half to Y1 and half to Y3, so
            // the four corners at 1.0 add up to the 4.0 gathered.
            expect_totals(x, y, 1.0, 0.8, 1.0);
            const float* values = force_at(x, y).values;
            EXPECT_NEAR(values[node_force_long_term_line_load], 1.0, 1e-6);
            EXPECT_NEAR(values[node_force_seismic_line_load], 0.8, 1e-6);
            EXPECT_NEAR(values[node_force_snow_line_load], 1.0, 1e-6);
            EXPECT_NEAR(values[node_force_moved_snow_line_load], 1.0, 1e-6);
        }
    // The emptied ends still show their 2.0, so adding up the totals of all nodes would count the
    // moved load twice; MEN and line_loads tell that nothing is left to move.
    for (int x : {1, 3}) {
        expect_totals(x, 2, 2.0, 1.6, 2.0);
        for (double area : node(x, 2).MEN) EXPECT_EQ(area, 0.0);
        for (double load : node(x, 2).line_loads) EXPECT_EQ(load, 0.0);
    }
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MemberEndTransfer, NothingMovesTwice) {
    start_sb();
    run_nodal_loads();
    transfer_member_end_loads(0);
    transfer_member_end_loads(0);
    for (int x : {1, 3})
        for (int y : {1, 3}) expect_totals(x, y, 1.0, 0.8, 1.0);
    expect_totals(1, 2, 0.0, 0.0, 0.0);
}

// A beam resting on a secondary beam: what its end gives the secondary beam's ends goes on
// to the main beams whichever of the two the beam table names first, even when the
// secondary beam's ends have already given their loads away in that pass.
TEST_F(MemberEndTransfer, LoadsOfABeamOnASecondaryBeamReachTheColumns) {
    for (bool secondary_first : {true, false}) {
        SCOPED_TRACE(secondary_first ? "secondary beam first" : "secondary beam last");
        start_grid(1, {2.0, 2.0}, {2.0, 2.0});
        for (int x : {1, 3})
            for (int y : {1, 3}) column(0, x, y);
        add_plan_beam(0, 1, 1, 1, 3);
        add_plan_beam(0, 3, 1, 3, 3);
        add_plan_beam(0, 1, 3, 3, 3);
        const auto add_resting_beam = [] {
            add_plan_beam(0, 2, 2, 2, 3).line_load_no() = 2;
        };
        if (!secondary_first) add_resting_beam();
        add_plan_beam(0, 1, 2, 3, 2);
        if (secondary_first) add_resting_beam();
        add_line_load_entry(2, 1000, 800, 1000);
        run_nodal_loads();
        ASSERT_EQ(transfer_secondary_beam_loads(), 0);
        for (int x : {1, 3}) {
            // The resting beam brings 1.0 x 2 m = 2.0, half to each end. Its Y3 end gives 0.5 to
            // each corner there. Its Y2 end passes 0.5 to each end of the secondary beam, and each
            // of those passes 0.25 to Y1 and to Y3. That leaves 0.25 at Y1 and 0.5 + 0.25 = 0.75
            // at Y3.
            expect_totals(x, 1, 0.25, 0.2, 0.25);
            expect_totals(x, 3, 0.75, 0.6, 0.75);
        }
    }
}

TEST_F(MemberEndTransfer, CantileverTipGoesToTheFixedEnd) {
    start_s1();
    beam_at(3, 1, 4, 1)->dt = 273;
    remove_column(4, 1);
    add_plan_bearing_wall(0, 4, 1, 4, 2).exterior = 1;
    run_nodal_loads();
    expect_totals(4, 1, 3.0, 3.0, 0.0);
    EXPECT_EQ(node(4, 1).MEN[0], 0.0);
    // Gathering has already put the tip's floor share here: 2.0 + 1.0 = 3.0. The wall's 3.0 still
    // waits at X4 and comes with the transfer, giving 6.0, and 1.8 + 3.0 = 4.8 for the seismic
    // total.
    expect_totals(3, 1, 3.0, 1.8, 1.5);
    ASSERT_EQ(transfer_secondary_beam_loads(), 0);
    expect_totals(3, 1, 6.0, 4.8, 1.5);
    expect_totals(4, 1, 3.0, 3.0, 0.0);
    EXPECT_DOUBLE_EQ(node(4, 1).outer_wall_load, 0.0);
    EXPECT_DOUBLE_EQ(node(3, 1).outer_wall_load, 3.0);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"入力エラー   階[ 1 ]   [ Y1       ，X4       ] → "
                                       "[ Y2       ，X4       ] の壁を支える部材がありません。"});
}

TEST_F(MemberEndTransfer, MembersCarryHalfTheirSettingsWeightAtEachEnd) {
    start_s1();
    run_nodal_loads();
    beam_record& set_beam = *beam_at(1, 2, 2, 2);
    bearing_wall_record& wall = vkcom.w_h[0][0];
    // The preset 7 shows that the step sets the end loads anew instead of adding to them, also
    // where the result is 0.
    for (float* loads : {set_beam.end_loads, wall.end_loads}) loads[0] = loads[1] = 7.0f;
    transfer_member_end_loads(0);
    EXPECT_EQ(set_beam.end_loads[0], 1000.0f);
    EXPECT_EQ(set_beam.end_loads[1], 1000.0f);
    EXPECT_EQ(wall.end_loads[0], 0.0f);
    EXPECT_EQ(wall.end_loads[1], 0.0f);
    EXPECT_EQ(beam_at(2, 2, 3, 2)->end_loads[0], 0.0f);
}

}  // namespace

// Loads of the horizontal members on building B2 and its variations: one-way floors, roof
// eaves, walls, line loads, the roof point load, node forces and two-way floor strips.
#include "calc/member_design/beam_loads.h"

#include "calc/floor_load_kind.h"
#include "model/storey_result_fields.h"
#include "tests/calc/beam_model.h"

#include <gtest/gtest.h>

#include <string>

namespace vk_test {
namespace {

// Checks the loads gathered for one horizontal member from the floors, eaves, walls, line loads,
// roof areas and node forces around it. Most of the tests build B2, change its data and call
// set_up, which returns a beam_work_record with loads per unit length and a list of items tagged
// by source and load case. Members are added before finish(), because it indexes the node grid
// through which they are found. Two tests make the items again with beam_calc_mode at
// beam_verification to get their deflections. Unit loads go in as N/m2 and node forces as kN; item
// loads come out in N and cm.
class BeamLoads : public BeamModelTest {};

TEST_F(BeamLoads, TheY2BeamCarriesHalfOfEachFloorBayAsOneUniformItem) {
    start_b2();
    const beam_work_record work = set_up(1, 2, 0, 0);
    expect_load(work.floor_q1[0], 0.2, "floor_q1");
    expect_load(work.floor_q2[0], 0.2, "floor_q2");
    expect_load(work.floor_qe1[0], 0.12, "floor_qe1");
    expect_load(work.floor_b1[0], 91.0, "floor_b1");
    expect_load(work.floor_b2[0], 91.0, "floor_b2");
    // Half of each 182 cm bay reaches the beam: 0.2 N/cm2 x 91 cm = 18.2 N/cm a side, 36.4
    // together. The deflection load uses 0.12 in the same way.
    expect_load(work.w[0], 36.4, "w");
    expect_load(work.w_deflection[0], 21.84, "w_deflection");
    ASSERT_EQ(work.items.size(), 1u);
    const beam_load_item& item = work.items[0];
    EXPECT_EQ(item.tag, uniform_load_tag);
    EXPECT_EQ(item.load_case, 0);
    expect_load(item.load, 36.4, "load");
    // w L / 2 = 36.4 x 364 / 2 at both ends, and w L^2 / 8 for the moment.
    expect_load(item.shear_left, 6624.8, "shear_left");
    expect_load(item.shear_right, 6624.8, "shear_right");
    expect_load(item.moment, 602856.8, "moment");
    expect_load(item.position, 182, "position");
}

struct floor_variation {
    const char* name;
    int storey;
    void (*change)(int storey);
    double w;
    double w_deflection;
};

// Joists parallel to the beam bring it no floor load, so the cell between Y2 and Y3 drops out and
// half of 36.4 remains.
void parallel_joists_on_side_1(int storey) { vkcom.s_h[storey][2][1].dt = 128; }
// The Y3 beam is taken out of both its record and the node grid. The joists on that side then have
// nothing to rest on at their far end, and that cell adds no load.
void no_beam_on_y3(int storey) {
    BeamModelTest::beam_on_y(3, storey).start_x = -1;
    mark_member_run(&node_record::gg, storey, 1, 3, 2, 3, 0);
}
// 900 N/m2 over 2 x 91 cm give 16.38 N/cm. The deflection value of this floor kind is not set
// here, hence the expected 0.
void roof_of_the_top_storey(int) { vkcom.kkjv[3].kval[1] = 900; }
// With the floor cells gone the eaves remain: 900 N/m2 over 0.45 m are 4.05 N/cm, and 600 N/m2 for
// the deflection are 2.7.
void eaves_without_floor(int storey) {
    for (int j = 1; j <= 2; ++j) vkcom.s_h[storey][j][1].dt = 0;
    BeamModelTest::beam_on_y(2, storey).eave_along = 1.0f;
    vkcom.storey_heights.eaves_projection_y = 0.45f;
    vkcom.kkjv[3].kval[1] = 900;
    vkcom.kkjv[3].kval[2] = 600;
}

const floor_variation floor_variations[] = {
    {"joists parallel on side 1", 0, parallel_joists_on_side_1, 18.2, 10.92},
    {"no support up to the grid edge", 0, no_beam_on_y3, 18.2, 10.92},
    {"roof cells of the top storey", 1, roof_of_the_top_storey, 16.38, 0},
    {"eaves member without floor", 0, eaves_without_floor, 4.05, 2.7},
};

TEST_F(BeamLoads, FloorVariationsOfTheY2Beam) {
    for (const floor_variation& v : floor_variations) {
        SCOPED_TRACE(v.name);
        start_b2(v.storey);
        finish();
        // The change comes after finish(), since it may edit the node grid directly and a new
        // indexing could undo that.
        v.change(v.storey);
        const beam_work_record work = set_up(1, 2, v.storey, 0);
        expect_load(work.w[0], v.w, "w");
        expect_load(work.w_deflection[0], v.w_deflection, "w_deflection");
    }
}

// B2 without floor cells, an exterior bearing wall on Y1 of storey 1 under an exterior
// wall of storey 2; storeys of 2.9 and 2.8 m whose levels publish 1000 N/m2 for their
// exterior walls.
class WallLoads : public BeamModelTest {
protected:
    static void start_walls_on_y1(const std::vector<double>& spans_x) {
        start_b2(0, spans_x);
        // n spans have n + 1 grid lines, so both walls run over the full length.
        const int last_x = static_cast<int>(spans_x.size()) + 1;
        // Code 0 removes the floor cells, which leaves the walls as the load to be measured.
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i < last_x; ++i) vkcom.s_h[0][j][i].dt = 0;
        vkcom.storey_heights.storey_height[0] = 2.9f;
        vkcom.storey_heights.storey_height[1] = 2.8f;
        add_plan_bearing_wall(0, 1, 1, last_x, 1).exterior = 1;
        add_plan_wall(1, 1, 1, last_x, 1).exterior = 1;
        item_unit_loads(vkcom.kcal[0])[4] = 1000;
        item_unit_loads(vkcom.kcal[1])[4] = 1000;
    }
};

// Half of 290 cm and half of 280 cm at 0.1 N/cm2 give 14.5 + 14 = 28.5 N/cm. Walls enter the
// deflection load undiminished, unlike the floors of B2.
TEST_F(WallLoads, TheOwnWallAndTheWallAboveAddHalfTheirStoreyHeights) {
    start_walls_on_y1({3.64});
    const beam_work_record work = set_up(1, 1, 0, 0);
    EXPECT_EQ(work.kind, beam_on_bearing_wall);
    expect_load(work.wall_q_lower, 0.1, "wall_q_lower");
    expect_load(work.wall_h_lower, 145, "wall_h_lower");
    expect_load(work.wall_q_upper, 0.1, "wall_q_upper");
    expect_load(work.wall_h_upper, 140, "wall_h_upper");
    expect_load(work.w[0], 28.5, "w");
    expect_load(work.w_deflection[0], 28.5, "w_deflection");
}

TEST_F(WallLoads, AWallOfItsOwnLoadKindWeighsByThatKind) {
    start_walls_on_y1({3.64});
    vkcom.w_h[0][0].wall_load_selection() = 2;
    // Selections count from 1, so 2 reads entry 1, and its 500 N/m2 take the place of the 1000 for
    // exterior walls.
    class_wall_unit_loads(vkcom.kcal[0])[1] = 500;
    expect_load(set_up(1, 1, 0, 0).wall_q_lower, 0.05, "wall_q_lower");
}

TEST_F(WallLoads, AColumnAboveAnInnerNodeHalvesTheWallAbove) {
    start_walls_on_y1({1.82, 1.82});
    // The column stands on the inner node X2, which needs the two spans. It cuts the height
    // counted for the wall above from 140 to 70 cm.
    column(1, 2, 1);
    expect_load(set_up(1, 1, 0, 0).wall_h_upper, 70, "wall_h_upper");
}

TEST_F(BeamLoads, LineLoadsOfTheListEntries) {
    struct line_case {
        int entry;
        double w_added, w_snow;
    };
    // Entry 1 turns 2000 and 1000 N/m into 20 and 10 N/cm, whereas numbers 100 and 101 must add
    // nothing.
    const line_case cases[] = {{1, 20, 10}, {100, 0, 0}, {101, 0, 0}};
    for (const line_case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        start_b2();
        float* loads = vkcom.wall_floor_spec_tables.line_load_list[0].floats;
        loads[0] = 2000;
        loads[1] = 0;
        loads[2] = 1000;
        finish();
        beam_on_y(2).line_load_no() = static_cast<int16_t>(c.entry);
        const beam_work_record work = set_up(1, 2, 0, 0);
        expect_load(work.w_added, c.w_added, "w_added");
        expect_load(work.w[1], c.w_snow, "w snow");
    }
}

TEST_F(BeamLoads, TheRoofPointLoadSitsAtMidspanLongTermAndSnow) {
    start_b2();
    finish();
    *roof_load_area(beam_on_y(2), 1) = 2.0f;
    vkcom.kkjv[3].kval[1] = 900;
    vkcom.kkjv[3].kval[3] = 600;
    const std::vector<beam_load_item> items = items_tagged(set_up(1, 2, 0, 0), roof_point_tag);
    ASSERT_EQ(items.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(items[c].load_case, c);
        expect_load(items[c].position, 182, "position");
        // 2 m2 carry 900 N/m2 long-term and 600 N/m2 of snow, and the long-term item comes first.
        expect_load(items[c].load, c == 0 ? 1800 : 1200, "load");
    }
    // A zero long-term value drops the snow item too, although its 600 is still set. A line load,
    // by contrast, keeps its snow part.
    vkcom.kkjv[3].kval[1] = 0;
    EXPECT_TRUE(items_tagged(set_up(1, 2, 0, 0), roof_point_tag).empty());
}

// A beam of storey 2 (the top) along X1 from Y1 to Y3, two spans of 1820 mm, with N 3 kN
// at its middle node.
TEST_F(BeamLoads, ANodeForceAtTheInnerNodeIsAPointLoad) {
    start_b2();
    add_plan_beam(1, 1, 1, 1, 3);
    finish();
    give_node_forces(1, {{1, 2}}, {3});
    beam_work_record work = set_up(1, 1, 1, 1);
    ASSERT_EQ(work.items.size(), 1u);
    const beam_load_item& item = work.items[0];
    EXPECT_EQ(item.tag, 1);
    EXPECT_EQ(item.load_case, 0);
    // The force is given in kN and becomes N. At midspan the shears are P / 2 and the moment is P
    // L / 4 = 3000 x 364 / 4.
    expect_load(item.load, 3000, "load");
    expect_load(item.position, 182, "position");
    expect_load(item.shear_left, 1500, "shear_left");
    expect_load(item.shear_right, 1500, "shear_right");
    expect_load(item.moment, 273000, "moment");
    EXPECT_EQ(item.deflection, 0.0);  // sizing takes no deflection of the items
    // A deflection needs E and I, so both are set before the items are made again. The list is
    // cleared first so that it holds just the new item.
    beam_calc_mode = beam_verification;
    work.e = 700000;
    work.i = 12096;
    work.items.clear();
    make_node_point_items(1, work);
    ASSERT_EQ(work.items.size(), 1u);
    const double span = 364;
    EXPECT_NEAR(work.items[0].deflection, 0.355995, 1e-6);
    EXPECT_NEAR(work.items[0].deflection,
                3000 * span * span * span / (48 * work.e * work.i), 1e-6);
    EXPECT_NEAR(work.items[0].deflection_position, 182.0, 1e-9);
}

// The same beam with the Y2 beam of B2 crossing its middle node: the horizontal forces of
// that node load it along and across, seismic and wind.
TEST_F(BeamLoads, ACrossingBeamBringsTheHorizontalForcesOfItsNode) {
    start_b2(1);
    add_plan_beam(1, 1, 1, 1, 3);
    vkcom.horizontal_check_by_stress = 0;
    finish();
    give_node_forces(1, {{1, 2}}, {3});
    float* values = vkcom.node_force_block[0].values;
    values[node_force_wall_end_force] = 1;          // seismic X
    values[node_force_wall_end_force + 1] = -2;     // seismic Y
    values[node_force_wall_end_force_2] = 0.5f;     // wind X
    values[node_force_wall_end_force_2 + 1] = 0.25f;  // wind Y
    const std::vector<beam_load_item> items = items_tagged(set_up(1, 1, 1, 1), 1);
    // Indexed by load case. The beam runs along Y, so cases 2 and 4 take the Y forces, seismic
    // 2000 and wind 250, and cases 3 and 5 the X forces across it, 1000 and 500. Loads are
    // magnitudes: -2 kN becomes 2000 N.
    const double expected[] = {3000, 0, 2000, 1000, 250, 500};
    // The node has no snow force, so case 1 makes no item and five of the six cases are left.
    ASSERT_EQ(items.size(), 5u);
    for (const beam_load_item& item : items) {
        SCOPED_TRACE("load case " + std::to_string(item.load_case));
        expect_load(item.load, expected[item.load_case], "load");
        expect_load(item.position, 182, "position");
    }
}

// The force on the fixed node must not load the beam. Fixed at its end, the tip is the first node,
// at 0 with 1 kN; fixed at its start, it is the second, at 364 with 2 kN and a moment of 2000 x
// 364 = 728000 N.cm.
TEST_F(BeamLoads, ACantileverTakesTheLoadOfItsTipOnly) {
    struct tip_case {
        int kind;
        double load, position;
    };
    for (const tip_case& c : {tip_case{beam_cantilever_fixed_end, 1000, 0},
                              tip_case{beam_cantilever_fixed_start, 2000, 364}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        start_b2(1);
        for (int j = 1; j <= 2; ++j) vkcom.s_h[1][j][1].dt = 0;
        finish();
        beam_on_y(1, 1).dt = static_cast<int16_t>(c.kind);
        give_node_forces(1, {{1, 1}, {2, 1}}, {1, 2});
        const beam_work_record work = set_up(1, 1, 1, 0);
        const std::vector<beam_load_item> items = items_tagged(work, 1);
        ASSERT_EQ(items.size(), 1u);
        expect_load(items[0].load, c.load, "load");
        ASSERT_EQ(work.positions.size(), 1u);
        expect_load(work.positions[0], c.position, "tip position");
        expect_load(items[0].moment, c.load * 364, "moment");
    }
}

// Strip results are held per unit of floor load, in metres, and are scaled by the 2000 N/m2 of B2:
// the shear is 1.6562 x 2000 = 3312.4 N and the moment 2.009523 x 2000 x 100 = 401904.6 N.cm.
TEST_F(BeamLoads, TwoWayStripsOfTheFloorMakeOneItem) {
    start_b2();
    finish();
    joistless_strip_record& strip = vkcom.joistless_floor_results[0][0];
    strip = joistless_strip_record{};
    strip.member_kind = 1;
    // The node grid supplies the number of the member at X1 on Y2, which ties the strip to the
    // beam under test.
    strip.member_index = vkcom.htbl[0][1][0].gg[0];
    strip.segment_number = 1;
    strip.load_class = 1;
    // The signs of the end shears are dropped, so both ends give the same positive reaction.
    strip.start_shear = -1.6562f;
    strip.end_shear = 1.6562f;
    strip.span_moment = 2.009523f;
    strip.deflection_term = 2.662537f;
    vkcom.joistless_strip_count[0] = 1;
    beam_work_record work = set_up(1, 2, 0, 0);
    std::vector<beam_load_item> items = items_tagged(work, two_way_floor_tag);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].load_case, 0);
    // Here the load is the sum of both end shears before scaling, 1.6562 + 1.6562, not a force in
    // N.
    EXPECT_NEAR(items[0].load, 3.3124, 1e-6);
    EXPECT_NEAR(items[0].shear_left, 3312.4, 1e-3);
    EXPECT_NEAR(items[0].shear_right, 3312.4, 1e-3);
    EXPECT_NEAR(items[0].moment, 401904.6, 0.5);
    // 2.662537 x 2000 x 10^6, from m3 to cm3. Divided by E I = 700000 x 12096 it gives the
    // 0.628906 cm expected in verification.
    EXPECT_NEAR(items[0].deflection_numerator / 5.325074e9, 1.0, 1e-6);
    beam_calc_mode = beam_verification;
    work.e = 700000;
    work.i = 12096;
    work.items.clear();
    make_two_way_floor_items(work);
    ASSERT_EQ(work.items.size(), 1u);
    EXPECT_NEAR(work.items[0].deflection, 0.628906, 1e-6);
}

// The floor kind each storey carries, with the cell kind of a floor cell (code 129) on it:
// the top storey's cells are roof.
struct floor_kind_case {
    // Storeys count from 0 and kai leaves out the penthouse, so storey equal to kai is the
    // penthouse itself. The kinds carried and cell are indices into kkjv.
    int kai, penthouse, storey;
    int carried, cell;
};

// In the rows with a penthouse the storey below it has kind 20 for both. In the penthouse itself
// the cells change to kind 3, while the carried kind remains 20.
const floor_kind_case floor_kind_cases[] = {
    {2, 0, 0, 1, 1}, {2, 1, 1, 20, 20}, {1, 1, 0, 20, 20},
    {3, 1, 2, 20, 20}, {3, 1, 3, 20, 3}, {2, 1, 2, 20, 3},
};

TEST_F(BeamLoads, TheFloorAStoreyCarries) {
    for (const floor_kind_case& c : floor_kind_cases) {
        SCOPED_TRACE("kai " + std::to_string(c.kai) + " penthouse " +
                     std::to_string(c.penthouse) + " storey " + std::to_string(c.storey));
        start_b2();
        vkcom.kai = c.kai;
        vkcom.penthouse_flag = c.penthouse;
        // The storey count used by the load code has to follow kai and penthouse_flag, so it is
        // set again after they change.
        beam_calc_storey_count = calc_storey_count();
        // A different value for each kind shows which one was read: 1020 N/m2 for kind 20 comes
        // back as 0.102 N/cm2.
        for (int kind = 0; kind < load_kind_count; ++kind) vkcom.kkjv[kind].kval[1] = 1000 + kind;
        EXPECT_EQ(carried_floor_load_kind(c.storey), c.carried);
        double q_long = 0, q_snow = 0, q_seismic = 0;
        ASSERT_EQ(floor_cell_loads(c.storey, 129, 0, q_long, q_snow, q_seismic), 0);
        EXPECT_NEAR(q_long, (1000 + c.cell) * 0.0001, 1e-9);
    }
}

// The floor kind of the penthouse storey of a three-storey building reaches the roof point
// load (area 2 of floor) and the two-way floor strips.
TEST_F(BeamLoads, ThePenthouseStoreyFloorWeighsAsThePenthouseFloor) {
    start_b2(3);
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    beam_calc_storey_count = calc_storey_count();
    // Kind 4 gets a value of its own so that reading it by mistake would show as 400 instead of
    // 1800.
    vkcom.kkjv[4].kval[1] = 400;
    vkcom.kkjv[20].kval[1] = 1800;
    finish();
    *roof_load_area(beam_on_y(2, 3), 2) = 1.0f;
    double loads[2];
    ASSERT_EQ(roof_point_loads(beam_main, 3, vkcom.htbl[3][1][0].gg[0], loads), 0);
    EXPECT_NEAR(loads[0], 1800, 1e-6);
    joistless_strip_record& strip = vkcom.joistless_floor_results[3][0];
    strip = joistless_strip_record{};
    strip.member_kind = 1;
    strip.member_index = vkcom.htbl[3][1][0].gg[0];
    strip.segment_number = 1;
    strip.load_class = 1;
    strip.start_shear = 1.0f;
    vkcom.joistless_strip_count[3] = 1;
    // The record is filled by hand with the storey, number and kind that match the strip. The unit
    // shear of 1.0 then returns the floor load itself, 1800.
    beam_work_record work;
    work.storey = 3;
    work.member_no = strip.member_index;
    work.kind = beam_main;
    make_two_way_floor_items(work);
    ASSERT_EQ(work.items.size(), 1u);
    EXPECT_NEAR(work.items[0].shear_left, 1800, 1e-6);
}

}  // namespace
}  // namespace vk_test

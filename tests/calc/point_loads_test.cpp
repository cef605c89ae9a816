// Member load items and concentrated roof loads booked on their supporting members.
#include "calc/roof_load/point_loads.h"

#include "tests/calc/roof_load_storey.h"

#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace vk_test;

// Checks how a concentrated load on a member is expanded, shared between the member's two end
// nodes and booked on the member itself. The first tests call the expansion and the diagram
// clipping directly. The table then sends whole load items through place_roof_point_load and
// compares the node areas and the member's entry with totals over the storey, so a booking in a
// wrong place shows up too. Distances are given in millimetres, while expanded positions and
// diagrams are in metres.
constexpr double load_tolerance = 1e-6;

// The remaining fields stay zero. The distance runs from the start of the axis, and the default
// load of 2.0 with no second magnitude is the one shared out in the table below.
roof_point_load_record concentrated(int distance, float magnitude_0 = 2.0f,
                                    float magnitude_1 = 0.0f) {
    roof_point_load_record item{};
    item.load_shape = concentrated_load_shape;
    item.load_group = 3;
    item.magnitude_0 = magnitude_0;
    item.magnitude_1 = magnitude_1;
    item.distance = distance;
    return item;
}

TEST(MemberLoadItem, AConcentratedLoadExpandsToOneLoadAndNoDiagram) {
    // The diagram starts with a point in it to show that the expansion empties what the caller
    // passes in.
    load_diagram diagram{{1, 1, 0}};
    concentrated_loads loads{};
    EXPECT_EQ(expand_member_load(concentrated(1500, 2.0f, 0.5f), diagram, loads), 0);
    EXPECT_TRUE(diagram.empty());
    ASSERT_EQ(loads.count, 1);
    EXPECT_DOUBLE_EQ(loads.position[0], 1.5);
    EXPECT_DOUBLE_EQ(loads.magnitude_0[0], 2.0);
    EXPECT_DOUBLE_EQ(loads.magnitude_1[0], 0.5);
}

TEST(MemberLoadItem, OtherShapesExpandToNothing) {
    roof_point_load_record item = concentrated(1500);
    // The item is otherwise the valid one from above, so the shape alone decides that no load
    // comes out.
    item.load_shape = 1;
    load_diagram diagram;
    concentrated_loads loads{};
    EXPECT_EQ(expand_member_load(item, diagram, loads), 0);
    EXPECT_EQ(loads.count, 0);
}

TEST(LoadDiagramClip, TrimsToTheSpan) {
    load_diagram empty;
    EXPECT_EQ(clip_load_diagram({0, 0}, {4, 0}, empty), 0);
    load_diagram diagram{{-1, 0, 0}, {5, 0, 0}, {5, 2, 0}, {-1, 2, 0}};
    // The count must hold before the loop indexes the diagram. Only the ends move, from x = -1 to
    // 0 and from 5 to 4; the height of 2 and the order of the points are kept.
    ASSERT_EQ(clip_load_diagram({0, 0}, {4, 0}, diagram), 4);
    const plane_point expected[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(diagram[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(diagram[i].y, expected[i].y) << i;
    }
}

struct point_load_case {
    const char* name;
    int tag;
    int kind;
    int distance;
    bool at_end;
    int axis_end_x;  // the member axis as the item gives it, from x 0
    int result;
    int node_row;
    double start_area;  // MEN[kind - 1] of the start and end node
    double end_area;
    // Called after the load is placed, so it reads the entry as the booking left it.
    std::function<float()> member_entry;
    double member_area;
};

float beam_entry_1() {
    return vkcom.g_h[0][0].roof_load_areas[0];
}
float bearing_wall_entry_5() {
    return vkcom.w_h[0][0].roof_load_areas_5_11[0];
}
// Bearing walls keep their areas in two arrays: kind 4 is the last entry of the first, at kind -
// 1, and kind 5 the first entry of the second, at kind - 5.
float bearing_wall_entry_4() {
    return vkcom.w_h[0][0].roof_load_areas_1_4[3];
}

class RoofPointLoad : public RoofLoadStorey,
                      public ::testing::WithParamInterface<point_load_case> {};

CASE_TEST(RoofPointLoad, SplitsTheLoadBetweenTheMembersEnds) {
    const point_load_case& c = GetParam();
    // Node rows lie 2000 mm apart; the beam is on row 0 and the bearing wall on row 1.
    const int y = c.node_row * 2000;
    roof_point_load_item item{};
    item.load_kind = static_cast<int16_t>(c.kind);
    item.axis[0] = {0, y, 0};
    item.axis[1] = {c.axis_end_x, y, 0};
    item.load_points = {item.axis[0], item.axis[1]};
    EXPECT_EQ(place_roof_point_load(item, c.tag, {0, 0, 0}, concentrated(c.distance), c.at_end),
              c.result);

    // Kind 12 has no node entry to compare, so for it the totals below do the checking.
    if (c.kind >= 1 && c.kind <= 11) {
        EXPECT_NEAR(men(0, c.node_row)[c.kind - 1], c.start_area, load_tolerance);
        EXPECT_NEAR(men(1, c.node_row)[c.kind - 1], c.end_area, load_tolerance);
    }
    EXPECT_NEAR(men_total(), c.start_area + c.end_area, load_tolerance) << "no other node or kind";
    EXPECT_NEAR(c.member_entry(), c.member_area, 1e-5);
    EXPECT_NEAR(member_array_total(), c.member_area, 1e-5) << "no other entry";
}

// A load of 2.0 at 1000 of 4000 mm gives the start node 2.0 * 3/4 = 1.5 and the end node 0.5, and
// the member the full 2.0. At 3999 mm the start still gets 2.0 / 4000 = 0.0005, but at exactly
// 4000 nothing is booked, so the span includes its start and excludes its end. A load standing at
// a member end reaches the nodes but not the member's entry. An axis towards minus x leaves the
// shares on the same nodes. An unknown member returns -1, whereas kind 12 returns 0 and books
// nothing.
CASE_TABLE(Loads, RoofPointLoad,
           vk_test::case_list(point_load_case{"a_quarter_along", beam_1, 1, 1000, false, 4000, 0, 0,
                                              1.5, 0.5, beam_entry_1, 2.0},
                              point_load_case{"a_millimetre_before_the_far_end", beam_1, 1, 3999,
                                              false, 4000, 0, 0, 0.0005, 1.9995, beam_entry_1, 2.0},
                              point_load_case{"at_the_start", beam_1, 1, 0, false, 4000, 0, 0, 2.0,
                                              0.0, beam_entry_1, 2.0},
                              point_load_case{"at_the_far_end", beam_1, 1, 4000, false, 4000, 0, 0,
                                              0.0, 0.0, beam_entry_1, 0.0},
                              point_load_case{"standing_at_a_member_end", beam_1, 1, 1000, true,
                                              4000, 0, 0, 1.5, 0.5, beam_entry_1, 0.0},
                              point_load_case{"axis_along_minus_x", beam_1, 1, 1000, false, -4000,
                                              0, 0, 1.5, 0.5, beam_entry_1, 2.0},
                              point_load_case{"bearing_wall_kind_5", bearing_wall_1, 5, 1000, false,
                                              4000, 0, 1, 1.5, 0.5, bearing_wall_entry_5, 2.0},
                              point_load_case{"bearing_wall_kind_4", bearing_wall_1, 4, 1000, false,
                                              4000, 0, 1, 1.5, 0.5, bearing_wall_entry_4, 2.0},
                              point_load_case{"load_kind_12", beam_1, 12, 1000, false, 4000, 0, 0,
                                              0.0, 0.0, beam_entry_1, 0.0},
                              point_load_case{"no_such_beam", 100009, 1, 1000, false, 4000, -1, 0,
                                              0.0, 0.0, beam_entry_1, 0.0}),
           vk_test::case_name());

TEST_F(RoofLoadStorey, ASkippedLoadBooksNothing) {
    member_point_load_geometry block{};
    // Here the axis is in metres, unlike the item axes in the table.
    block.axis[1] = {4.0, 0.0};
    block.load_kind = 1;
    block.skip = 1;
    // A skipped load returns 0 as well, so the node total is what shows that nothing was booked.
    EXPECT_EQ(apply_member_point_load(block, concentrated(1000), beam_1, 0, false), 0);
    EXPECT_EQ(men_total(), 0.0);
}

}  // namespace

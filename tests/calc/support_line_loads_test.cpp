// The load polygons of a support line spread over the members of storey 1 under it: X lines
// X1-X4 at 0, 2000, 2200, 4200 mm and Y lines at 0 and 2000, beams along Y1, roof block 1.
#include "calc/roof_load/support_line_loads.h"

#include "calc/roof_load/roof_floor_transfer.h"
#include "tests/calc/roof_transfer_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <vector>

namespace vk_test {
namespace {

// Absolute, and wide enough for the expected shares, which are written to four decimals.
constexpr double line_load_tolerance = 1e-3;
constexpr int support_block = 1;

using outline = std::vector<model_point>;

// In each case of the table the two node values add up to the array value, for example 0.9992 +
// 1.1008 = 2.1, so nothing is lost between the beam and its nodes.
struct beam_share {
    int x1;  // grid numbers along Y1
    int x2;
    double start;  // MEN[0] of its start and end node
    double end;
    double array;  // its roof_load_areas[0]
};

struct distribution_case {
    const char* name;
    std::vector<beam_share> beams;
    model_point line_start;
    model_point line_end;
    outline points;
    // State 0 lets the polygon be spread; with state 2 the table expects no load and no leak.
    int state;         // of the polygon
    // Also 2 in one case, a number past the only polygon, which must be passed over like an empty
    // slot.
    int bound_number;  // the number the line carries: 1, or 0 for an empty slot
    int leaks;
};

class SupportLineLoads : public RoofTransferTest,
                         public ::testing::WithParamInterface<distribution_case> {
protected:
    // Only the grid numbers of the shares are used here; the loads are for the later comparison.
    // The spans in metres give the X lines at 0, 2000, 2200 and 4200 mm. The leak counter is
    // shared between tests, so it is set to zero before each distribution.
    static void start_line_storey(const std::vector<beam_share>& beams) {
        start_walls(1, {2.0, 0.2, 2.0}, {2.0});
        vkcom.storey_heights.first_floor_height = 0;
        vkcom.storey_heights.storey_height[0] = 3.0f;
        for (const beam_share& beam : beams) add_plan_beam(0, beam.x1, 1, beam.x2, 1);
        prepare();
        support_line_leaks = 0;
    }

    // The line index counts from 0 for the member search but from 1 for the distribution, hence
    // line + 1. A failing ASSERT leaves only this helper, and the calling test goes on to its own
    // checks.
    static void distribute(int line) {
        std::vector<support_line_member> members;
        ASSERT_EQ(find_support_line_members(support_block, line, members), 0);
        EXPECT_EQ(distribute_support_line_loads(support_block, line + 1, members), 0);
    }
};

CASE_TEST(SupportLineLoads, SpreadsThePolygonOverTheMembersUnderTheLine) {
    const distribution_case& c = GetParam();
    start_line_storey(c.beams);
    const int number = add_polygon(support_block, c.points, 1, 3);
    set_polygon_state(polygon(support_block, number), c.state);
    // The line gets the case's bound number, not the one add_polygon returned, so that a case can
    // bind an empty slot or a polygon that does not exist.
    distribute(add_support_line(support_block, c.line_start, c.line_end, {c.bound_number}));

    for (const beam_share& beam : c.beams) {
        EXPECT_NEAR(roof_men(beam.x1, 1), beam.start, line_load_tolerance) << beam.x1;
        EXPECT_NEAR(roof_men(beam.x2, 1), beam.end, line_load_tolerance) << beam.x2;
        EXPECT_NEAR(storey_beam(0, beam.x1, 1, beam.x2, 1).roof_load_areas[0], beam.array,
                    line_load_tolerance)
            << beam.x1;
    }
    EXPECT_EQ(support_line_leaks, c.leaks);
}

// 4200 by 1000 mm, centred on the line: 4.2 m2, which a single beam under the whole line passes on
// as 2.1 to each end.
const outline straddling = {{0, -500, 0}, {4200, -500, 0}, {4200, 500, 0}, {0, 500, 0}};
// The 200 mm gap is split at 2100, so each beam takes 2.1 m2: about 1.0 for each end from its own
// 2000 mm, and about 0.1 more for the end at the gap. The second beam mirrors the first because
// its start lies at the gap.
const std::vector<beam_share> two_beams_loaded = {{1, 2, 0.9992, 1.1008, 2.1},
                                                  {3, 4, 1.1008, 0.9992, 2.1}};
const std::vector<beam_share> two_beams_unloaded = {{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}};

// PolygonOnTheFirstStretchOnly has 1.0 m2 centred 500 mm along a 2000 mm beam, so the start node
// takes 0.75 and the end node 0.25. PolygonBesideTheLine starts 500 mm off the line: nothing is
// handed out and one leak is counted, unlike the other unloaded cases. SlopedRoofPolygon rises
// 1000 mm over 1000 mm, yet its shares equal those of the flat 4.2 m2.
CASE_TABLE(
    Cases, SupportLineLoads,
    vk_test::case_list(
        distribution_case{"OneBeamUnderTheWholeLine",
                          {{1, 4, 2.1, 2.1, 4.2}},
                          {0, 0, 0},
                          {4200, 0, 0},
                          straddling,
                          0,
                          1,
                          0},
        // Each takes the polygon up to 100 mm past its end, the overhang going to that end.
        distribution_case{
            "TwoBeamsWithAGap", two_beams_loaded, {0, 0, 0}, {4200, 0, 0}, straddling, 0, 1, 0},
        distribution_case{
            "LineDrawnBackwards", two_beams_loaded, {4200, 0, 0}, {0, 0, 0}, straddling, 0, 1, 0},
        distribution_case{
            "PolygonOfStateTwo", two_beams_unloaded, {0, 0, 0}, {4200, 0, 0}, straddling, 2, 1, 0},
        distribution_case{
            "EmptySlot", two_beams_unloaded, {0, 0, 0}, {4200, 0, 0}, straddling, 0, 0, 0},
        // Polygon 2 lies beyond the block's one polygon.
        distribution_case{"NumberBeyondTheStoreysPolygons",
                          two_beams_unloaded,
                          {0, 0, 0},
                          {4200, 0, 0},
                          straddling,
                          0,
                          2,
                          0},
        distribution_case{"PolygonOnTheFirstStretchOnly",
                          {{1, 2, 0.75, 0.25, 1.0}, {3, 4, 0, 0, 0}},
                          {0, 0, 0},
                          {4200, 0, 0},
                          {{0, -500, 0}, {1000, -500, 0}, {1000, 500, 0}, {0, 500, 0}},
                          0,
                          1,
                          0},
        distribution_case{"PolygonBesideTheLine",
                          two_beams_unloaded,
                          {0, 0, 0},
                          {4200, 0, 0},
                          {{0, 500, 0}, {4200, 500, 0}, {4200, 1500, 0}, {0, 1500, 0}},
                          0,
                          1,
                          1},
        // A roof load acts on its plan area: a sloped roof polygon is handed out whole.
        distribution_case{"SlopedRoofPolygon",
                          {{1, 4, 2.1, 2.1, 4.2}},
                          {0, 0, 3000},
                          {4200, 0, 3000},
                          {{0, -500, 2500}, {4200, -500, 2500}, {4200, 500, 3500}, {0, 500, 3500}},
                          0,
                          1,
                          0}),
    case_name());

// The line runs along Y2 while the only beam lies on Y1. Finding no members is a success with an
// empty list, and distributing over that list also returns 0 and counts no leak.
TEST_F(SupportLineLoads, LineWithoutMembersUnderItDistributesNothing) {
    start_line_storey({{1, 2, 0, 0, 0}});
    const int number = add_polygon(support_block, straddling, 1, 3);
    // Bound to the real polygon, so the zero loads below come from the lack of members and not
    // from an empty slot.
    const int line = add_support_line(support_block, {0, 2000, 0}, {4200, 2000, 0}, {number});
    std::vector<support_line_member> members;
    ASSERT_EQ(find_support_line_members(support_block, line, members), 0);
    EXPECT_TRUE(members.empty());
    EXPECT_EQ(distribute_support_line_loads(support_block, line + 1, members), 0);
    EXPECT_EQ(roof_men(1, 1) + roof_men(2, 1), 0.0);
    EXPECT_EQ(support_line_leaks, 0);
}

// Member stretches along the line (in its frame): 0-2100 and 2100-4200.
struct overlap_case {
    const char* name;
    std::vector<plane_point> polygon;
    int first;
    int second;
};

class NeighbourOverlap : public ::testing::TestWithParam<overlap_case> {};

CASE_TEST(NeighbourOverlap, SaysWhichStretchEndsCutThePolygon) {
    const overlap_case& c = GetParam();
    // The members end at 2000 and start again at 2200; the stretches meet halfway between, at
    // 2100.
    const std::vector<model_segment> members = {{{0, 0, 0}, {2000, 0, 0}},
                                                {{2200, 0, 0}, {4200, 0, 0}}};
    EXPECT_EQ(polygon_neighbour_overlap(members, 0, c.polygon), c.first);
    EXPECT_EQ(polygon_neighbour_overlap(members, 1, c.polygon), c.second);
    // Without a neighbour there is no shared end to cut the polygon, so 1 becomes 3. Negative
    // results stay: a polygon at 3000-4000 is still off the first member, alone or not.
    EXPECT_EQ(polygon_neighbour_overlap({members[0]}, 0, c.polygon), c.first < 0 ? c.first : 3);
}

// The results read as follows: 1 when the polygon runs past the far end of the stretch, 2 when it
// runs past the near end, 3 when no neighbour shares it, -1 when it meets the line outside this
// stretch, and -2 when it lies beside the line. The polygon 0-4200 crosses 2100, so it gives 1 for
// the first member and 2 for the second.
CASE_TABLE(
    Cases, NeighbourOverlap,
    vk_test::case_list(
        overlap_case{"SharedByBoth", {{0, -500}, {4200, -500}, {4200, 500}, {0, 500}}, 1, 2},
        overlap_case{"OnTheFirstOnly", {{0, -500}, {1000, -500}, {1000, 500}, {0, 500}}, 3, -1},
        overlap_case{
            "OnTheSecondOnly", {{3000, -500}, {4000, -500}, {4000, 500}, {3000, 500}}, -1, 3},
        overlap_case{"BesideTheLine", {{0, 500}, {4200, 500}, {4200, 1500}, {0, 1500}}, -2, -2}),
    case_name());

}  // namespace
}  // namespace vk_test

// Quarter lines, segment and cell splits and the floor of the end quarters of a plan.
#include "calc/wall_quantity/plan_enclosure.h"
#include "tests/calc/plan_model.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace vk_test;

// Checks how a plan's length in one direction is cut into quarters and how wall segments, cell
// ranges and enclosed floor are shared among them. The first tests feed plain numbers to the
// cutting and splitting functions. The later ones build a plan in the shared model vkcom, index
// its nodes and classify its cells before they ask for extents or floor areas. The tolerance
// widens both end quarters, so a line lying exactly on a quarter falls into the end quarter.
struct enclosure_cut_case {
    double tolerance;
    double c1, c2, c3, c4;
};

class QuarterCuts : public testing::TestWithParam<enclosure_cut_case> {};

// For 0 to 8 with 1e-6 the first cut is 2 + 1e-6 and the third 6 - 1e-6, while the middle stays at
// 4. The last lies the tolerance beyond 8, so a line on the far edge is still inside.
CASE_TEST(QuarterCuts, PutLinesOnAQuarterIntoTheEndQuarters) {
    const enclosure_cut_case c = GetParam();
    const quarter_cuts cuts = cuts_of(0, 8, c.tolerance);
    EXPECT_NEAR(cuts.c[0], c.c1, 1e-9);
    EXPECT_NEAR(cuts.c[1], c.c2, 1e-9);
    EXPECT_NEAR(cuts.c[2], c.c3, 1e-9);
    EXPECT_NEAR(cuts.c[3], c.c4, 1e-9);
}

CASE_TABLE(Tolerances, QuarterCuts,
           vk_test::case_list(enclosure_cut_case{1e-6, 2.000001, 4, 5.999999, 8.000001},
                              enclosure_cut_case{1e-4, 2.0001, 4, 5.9999, 8.0001}));

struct segment_case {
    plane_point p1, p2;
    double first, middle, last;
};

class SegmentSplit : public testing::TestWithParam<segment_case> {};

CASE_TEST(SegmentSplit, ProjectsEachPartOnTheOtherAxis) {
    const segment_case c = GetParam();
    const quarter_cuts cuts = cuts_of(0, 8, 1e-6);
    double lengths[3];
    // Only the first and third cuts go in, so the two middle quarters form one part. The wall from
    // (3, 2) to (1, 0) crosses x = 2.000001 at y = 1.000001, which gives 1.000001 and 0.999999
    // although it runs towards smaller x.
    split_segment_at_cuts(0, c.p1, c.p2, cuts.c[0], cuts.c[2], lengths);
    EXPECT_NEAR(lengths[0], c.first, 1e-6);
    EXPECT_NEAR(lengths[1], c.middle, 1e-6);
    EXPECT_NEAR(lengths[2], c.last, 1e-6);
}

// The last wall rises 4 m per metre of x, so its first part is (2.000001 - 1.8) * 4 = 0.800004.
// The remaining 0.079996 is dropped, not added to a neighbouring part.
CASE_TABLE(Walls, SegmentSplit,
           vk_test::case_list(segment_case{{2, 0}, {2, 3.64}, 3.64, 0, 0},
                              segment_case{{6, 0}, {6, 2.73}, 0, 0, 2.73},
                              segment_case{{4, 0}, {4, 1.82}, 0, 1.82, 0},
                              segment_case{{3, 2}, {1, 0}, 1.000001, 0.999999, 0},
                              // The rest beyond the first line is no longer than 0.1 m.
                              segment_case{{1.8, 0}, {2.02, 0.88}, 0.800004, 0, 0}));

TEST(QuarterRanges, SplitACellRangeOverTheQuarters) {
    const quarter_cuts cuts = cuts_of(0, 8, 1e-4);
    double quarters[4] = {};
    int low = 0, high = 0;
    split_range_by_quarters(1, 3, 5, cuts, quarters, low, high);
    // The range 1 to 3 is cut at 2.0001 and multiplied by 5: 1.0001 * 5 and 0.9999 * 5.
    EXPECT_NEAR(quarters[0], 5.0005, 1e-9);
    EXPECT_NEAR(quarters[1], 4.9995, 1e-9);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
    double whole[4] = {};
    // A range ending at 2 stops short of the cut at 2.0001, so nothing spills into the second
    // quarter.
    split_range_by_quarters(0, 2, 5, cuts, whole, low, high);
    EXPECT_NEAR(whole[0], 10.0, 1e-9);
    EXPECT_EQ(whole[1], 0);
}

// Expects a finished plan whose nodes are already indexed. Storeys count from 0, so the top one is
// storeys - 1.
std::unique_ptr<plan_enclosure_grids> classified(int storeys) {
    auto grids = std::make_unique<plan_enclosure_grids>(1e-6);
    classify_plan_cells(*grids, storeys, true);
    top_storey_wall_offsets(*grids, storeys - 1);
    return grids;
}

struct side_area_case {
    std::vector<double> spans_x;
    double end_quarter_area;
};

class SideQuarterAreas : public testing::TestWithParam<side_area_case> {};

CASE_TEST(SideQuarterAreas, CountTheEnclosedFloorOfBothEndQuarters) {
    const side_area_case c = GetParam();
    start_plan_model(1, c.spans_x, {5.0});
    add_wall_outline(0, 1, 1, static_cast<int>(c.spans_x.size()) + 1, 2);
    rebuild_node_index();
    const auto grids = classified(1);
    double extent[2];
    storey_wall_extent(*grids, 0, 1, extent);
    double quarters[4] = {};
    side_quarter_cell_areas(*grids, 0, 0, 0, cuts_of(grids->origin[0][0], extent[0], 1e-6),
                            quarters);
    EXPECT_NEAR(quarters[0], c.end_quarter_area, 1e-6);
    EXPECT_NEAR(quarters[3], c.end_quarter_area, 1e-6);
    EXPECT_EQ(quarters[1], 0);
}

CASE_TABLE(Plans, SideQuarterAreas,
           vk_test::case_list(side_area_case{{2.0, 2.0, 2.0, 2.0}, 10.0},
                              side_area_case{{3.0, 3.0}, 7.500005}));

TEST(SideQuarterAreas, AnOverhangCountsWholeAndOtherFloorsOutsideAtFourTenths) {
    start_plan_model(2, {3.64, 3.64, 3.64, 3.64}, {3.64});
    add_wall_outline(0, 1, 1, 3, 2);
    add_wall_outline(1, 1, 1, 4, 2);
    set_panel(0, 4, 1, 64);
    set_panel(1, 4, 1, 64);
    rebuild_node_index();
    const auto grids = classified(2);
    EXPECT_EQ(grids->overhang[0].at(3, 1), 3);
    double extent[2];
    storey_wall_extent(*grids, 0, 2, extent);
    double lower[4] = {};
    side_quarter_cell_areas(*grids, 0, 0, 1, cuts_of(grids->origin[0][0], extent[0], 1e-6), lower);
    // The extent covers the three cells walled on the storey above, 10.92 m, so an end quarter is
    // 2.730001 m wide and gives 2.730001 * 3.64.
    EXPECT_NEAR(lower[0], 9.9372036, 1e-6);
    // The overhanging cell 3 adds the same 9.9372036 as the left end, and the panel outside in
    // cell 4 adds 0.4 * 13.2496 = 5.29984.
    EXPECT_NEAR(lower[3], 15.2370436, 1e-6);
    storey_wall_extent(*grids, 1, 2, extent);
    double top[4] = {};
    side_quarter_cell_areas(*grids, 0, 1, 1, cuts_of(grids->origin[1][0], extent[0], 1e-6), top);
    // Storey 1 has the same panel in cell 4, yet its four tenths are not added there.
    EXPECT_NEAR(top[3], 9.9372036, 1e-6);
}

TEST(StoreyWallExtent, AStoreyWithoutWallsKeepsTheStartingValues) {
    start_plan_model(1, {3.0}, {3.0});
    rebuild_node_index();
    const auto grids = classified(1);
    double extent[2];
    storey_wall_extent(*grids, 0, 1, extent);
    EXPECT_EQ(grids->origin[0][0], 100000.0);
    EXPECT_EQ(grids->origin[0][1], 100000.0);
    // An extent is the largest less the smallest coordinate, so untouched starting values show as
    // a negative length, -100000 - 100000.
    EXPECT_EQ(extent[0], -200000.0);
    EXPECT_EQ(extent[1], -200000.0);
}

TEST(QuarterRanges, SplitTheEnclosedCellsOfAStorey) {
    start_plan_model(1, {2.0, 2.0, 2.0, 2.0}, {5.0});
    add_wall_outline(0, 1, 1, 5, 2);
    rebuild_node_index();
    const auto grids = classified(1);
    double quarters[4] = {};
    // Unlike the side areas above, this split cuts at the exact line: 2.0001 * 5 = 10.0005 and
    // 1.9999 * 5 = 9.9995, and the four parts still sum to 40.
    split_cells_by_quarter_ranges(*grids, 0, 0, cuts_of(0, 8, 1e-4), quarters);
    EXPECT_NEAR(quarters[0], 10.0005, 1e-9);
    EXPECT_NEAR(quarters[1], 9.9995, 1e-9);
    EXPECT_NEAR(quarters[2], 9.9995, 1e-9);
    EXPECT_NEAR(quarters[3], 10.0005, 1e-9);
}

}  // namespace

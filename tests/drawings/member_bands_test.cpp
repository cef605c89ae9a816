// Which member a grid edge shows, the band it covers over a span and the column outline, on
// a grid of six X spans and two Y spans of 2.0 m.
#include "drawings/member_bands.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/drawings/framing_grid.h"
#include "tests/support/case_table.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::add_beam;
using vk_test::add_check_record;
using vk_test::add_wall;
using vk_test::member_design;

using vk_test::FramingGrid;

// A member of one span from grid node (1, 1) along X with a check record of that width.
member_design checked(float width) {
    // Each call adds a further check record, and its number ties the member to it. Numbers count
    // from one; 0 means no record.
    return {add_check_record(width), 1, width, 24.0f};
}

// The place function adds the members, with grid numbers from one, while ix is a node index from
// zero: a beam from X1 starts at ix 0.
struct widest_case {
    const char* name;
    std::function<void()> place;
    int ix;
    int kind;
    double width;  // -1: left untouched
};

class WidestMember : public ::testing::TestWithParam<widest_case> {};

CASE_TEST(WidestMember, PicksTheWidestStartingMember) {
    const widest_case& c = GetParam();
    FramingGrid grid;
    // Members can be placed only once the grid exists, and the index is rebuilt after them so that
    // the lookup by node finds them.
    c.place();
    rebuild_node_index();
    // The start value tells two results apart: a node without a usable member sets the width to 0,
    // a node outside the grid leaves -1.
    double width = -1.0;
    EXPECT_EQ(widest_member_at_node(0, 0, 0, c.ix, width), c.kind);
    EXPECT_DOUBLE_EQ(width, c.width);
}

// Expected widths are ten times the record's value: 12.0 gives 120. Only members that start at the
// node count, and on equal widths either kind of wall goes before a beam. Six spans have nodes 0
// to 6, so node 7 lies outside.
CASE_TABLE(Cases, WidestMember,
           vk_test::case_list(
               widest_case{"beam_wider_than_wall",
                           [] {
                               add_beam(1, 1, 2, 1, checked(12.0f));
                               add_wall(1, 1, 2, 1, checked(10.5f));
                           },
                           0, beam_member, 120.0},
               widest_case{"wall_wins_a_tie",
                           [] {
                               add_beam(1, 1, 2, 1, checked(12.0f));
                               add_wall(1, 1, 2, 1, checked(12.0f));
                           },
                           0, wall_member, 120.0},
               widest_case{"bearing_wall_wins_a_tie_with_a_beam",
                           [] {
                               add_beam(1, 1, 2, 1, checked(12.0f));
                               vk_test::set_design(vk_test::add_bearing_wall(1, 1, 2, 1, 1.0f),
                                                   checked(12.0f));
                           },
                           0, bearing_wall_member, 120.0},
               widest_case{"member_only_passing_the_node",
                           [] { add_beam(1, 1, 3, 1, checked(12.0f)); }, 1, no_member, 0.0},
               widest_case{"no_check_record",
                           [] {
                               // The beam is wider by its own 15.0, but with check number 0 it is
                               // passed over and the 105 wall wins.
                               add_beam(1, 1, 2, 1, {0, 1, 15.0f, 30.0f});
                               add_wall(1, 1, 2, 1, checked(10.5f));
                           },
                           0, wall_member, 105.0},
               widest_case{"check_number_beyond_the_count",
                           [] {
                               // Only one check record exists, so the beam's number 2 points past
                               // the count and the beam is ignored.
                               add_check_record(15.0f);
                               add_beam(1, 1, 2, 1, {2, 1, 15.0f, 30.0f});
                           },
                           0, no_member, 0.0},
               widest_case{"node_beyond_the_figure_grid",
                           [] { add_beam(1, 1, 2, 1, checked(12.0f)); }, 7, no_member, -1.0}),
           [](const auto& info) { return std::string(info.param.name); });

// The expected list sets how many corners are compared, so the array must hold at least that many.
// Heights are not compared.
void expect_corners(const model_point* corners, const std::vector<plane_point>& expected) {
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(corners[k].x, expected[k].x, 1e-9) << "corner " << k;
        EXPECT_NEAR(corners[k].y, expected[k].y, 1e-9) << "corner " << k;
    }
}

TEST(MemberBand, LogBeamIsAQuarterOfItsDiameterWide) {
    FramingGrid grid;
    // The class given to the check record is what makes this a log beam. Its diameter 24.0 is 240
    // mm, a quarter is 60, and half of that lies on each side of the axis: -30 to 30.
    add_beam(1, 1, 2, 1, {add_check_record(24.0f, 0.0f, log_beam_class), 1, 24.0f, 0.0f});
    rebuild_node_index();
    EXPECT_EQ(is_log_beam_at_node(0, beam_member, 0, 0, 0), 1);
    model_point corners[4];
    // ASSERT stops the test here, because the corners are not initialised if no band is found.
    ASSERT_EQ(member_band_at_node(0, 0, 0, 0, 0, corners), 1);
    expect_corners(corners, {{0, -30}, {2000, -30}, {2000, 30}, {0, 30}});
}

TEST(MemberBand, SpanIsFoundFromTheMembersStartNode) {
    FramingGrid grid;
    // X2 to X6 are nodes 1 to 5, so the beam covers the spans that begin at nodes 1 to 4.
    add_beam(2, 1, 6, 1, {add_check_record(12.0f), 7, 12.0f, 24.0f});
    rebuild_node_index();
    model_point corners[4];
    // Span 3 lies inside the beam, yet the band covers that span alone, 6000 to 8000, and not the
    // beam's whole length.
    ASSERT_EQ(find_member_band_across_span(0, 0, 0, 3, corners), 1);
    expect_corners(corners, {{6000, -60}, {8000, -60}, {8000, 60}, {6000, 60}});
    EXPECT_EQ(member_band_at_node(0, 0, 0, 2, 3, corners), 0);  // passes node 2 only
    // Span 5 begins at X6, where the beam ends, so nothing covers it.
    EXPECT_EQ(find_member_band_across_span(0, 0, 0, 5, corners), 0);
    EXPECT_EQ(is_log_beam_at_node(0, beam_member, 0, 0, 1), 0);
}

TEST(MemberBand, EndsAndGroupOfTheStartingMember) {
    FramingGrid grid;
    add_beam(2, 1, 6, 1, {add_check_record(12.0f), 7, 12.0f, 24.0f});
    rebuild_node_index();
    // The third values are markers: the call fills in the X and Y numbers and must leave 77 and 88
    // as they are.
    member_grid_range range{{0, 0, 77}, {0, 0, 88}};
    member_end_indices(0, 0, 0, 1, beam_member, range);
    // The node is asked for by index 1, but the ends come back as grid numbers counted from one, 2
    // and 6.
    EXPECT_EQ(range.start[0], 2);
    EXPECT_EQ(range.start[1], 1);
    EXPECT_EQ(range.start[2], 77);
    EXPECT_EQ(range.end[0], 6);
    EXPECT_EQ(range.end[1], 1);
    EXPECT_EQ(range.end[2], 88);
    // The key is the group number given to the beam, not a dimension.
    EXPECT_EQ(member_size_key_at_node(0, beam_member, 0, 0, 1), 7);

    // No wall starts at this node, so the range keeps its values and the key is 0. The beam gives
    // 0 as well at node 2, which it only passes.
    member_grid_range untouched{{-5, -5, 0}, {-5, -5, 0}};
    member_end_indices(0, 0, 0, 1, wall_member, untouched);
    EXPECT_EQ(untouched.start[0], -5);
    EXPECT_EQ(member_size_key_at_node(0, wall_member, 0, 0, 1), 0);
    EXPECT_EQ(member_size_key_at_node(0, beam_member, 0, 0, 2), 0);
}

TEST(ColumnOutline, SquareOfItsSizeAroundItsNode) {
    FramingGrid grid;
    vk_test::add_column(1, 1);
    vk_test::add_column(3, 2).d = 10.5f;
    rebuild_node_index();
    model_point corners[4];
    // The row index comes before the column index: 1, 2 is X3/Y2 at (4000, 2000). The size 10.5 is
    // 105 mm, so the sides lie 52.5 from the node. The result 2 is the number of the second column
    // added.
    EXPECT_EQ(column_outline_at_node(0, 1, 2, corners), 2);
    expect_corners(corners,
                   {{3947.5, 1947.5}, {4052.5, 1947.5}, {4052.5, 2052.5}, {3947.5, 2052.5}});
    model_point untouched[4] = {{-1, -1, 0}};
    // No column stands at X2/Y2, so the result is 0 and the corners are not written.
    EXPECT_EQ(column_outline_at_node(0, 1, 1, untouched), 0);
    EXPECT_EQ(untouched[0].x, -1);
}

}  // namespace

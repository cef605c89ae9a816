// Counting the plan grid and finding walls on its spans.
#include "output/plan_grid.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/support/case_table.h"
#include "tests/support/member_placement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using vk_test::place;

void set_spans(double* table, std::initializer_list<double> metres) {
    int slot = 1;
    for (double m : metres) table[slot++] = m;
}

void count_grid() { count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x); }

// --- Counting ---

struct count_case {
    const char* name;
    std::function<void()> build;
    int storeys, y_spans, x_spans;
};

class CountGridSpans : public ::testing::TestWithParam<count_case> {
protected:
    void SetUp() override { reset_model(true); }
};

CASE_TEST(CountGridSpans, CountsSpansUpToTheFirstEmptyEntry) {
    const count_case& c = GetParam();
    c.build();
    int storeys = -1, y_spans = -1, x_spans = -1;
    count_grid_spans(storeys, y_spans, x_spans);
    EXPECT_EQ(storeys, c.storeys);
    EXPECT_EQ(y_spans, c.y_spans);
    EXPECT_EQ(x_spans, c.x_spans);
}

CASE_TABLE(Cases, CountGridSpans,
           vk_test::case_list(
               count_case{"first_entry_empty",
                          [] {
                              vkcom.kai = 2;
                              set_spans(vkcom.building_shape.span_lengths_x, {0.0, 1.0});
                          },
                          2, 0, 0},
               count_case{"every_entry_a_span",
                          [] {
                              vkcom.kai = 1;
                              for (double& span : vkcom.building_shape.span_lengths_x) span = 0.91;
                              set_spans(vkcom.building_shape.span_lengths_y, {1.0, 2.0, 3.0});
                          },
                          1, 3, 101},
               count_case{
                   "tiny_entry_ends_the_list",
                   [] {
                       vkcom.kai = 3;
                       vkcom.penthouse_flag = 1;
                       set_spans(vkcom.building_shape.span_lengths_x, {1.0, 0.00000005, 1.0});
                       set_spans(vkcom.building_shape.span_lengths_y, {0.0000002, 0.0});
                   },
                   4, 1, 1}),
           [](const auto& info) { return std::string(info.param.name); });

// --- The grid of the lookups ---
//
// One storey, X spans of 1 m from X0 to X6, Y spans from Y0 to Y2. Bearing walls of the
// storey: 1 along X on Y1 from X2 to X5 with a section-check record of width 12 cm; 2 along
// Y on X0 from Y0 to Y2 without one. Wall 1 along Y on X6 from Y1 to Y2.
class PlanGrid : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(true);
        vkcom.kai = 1;
        set_spans(vkcom.building_shape.span_lengths_x, {1, 1, 1, 1, 1, 1});
        set_spans(vkcom.building_shape.span_lengths_y, {1, 1});
        place(case_bearing_wall_tables[0][0][0], 3, 2, 6, 2);
        place(case_bearing_wall_tables[0][0][1], 1, 1, 1, 3);
        vkcom.hcnt[bearing_wall_kind][0] = 2;
        place(wall_tables[0][0], 7, 2, 7, 3);
        vkcom.hcnt[wall_kind][0] = 1;
        case_bearing_wall_tables[0][0][0].design.section_check_number = 1;
        result_lists.beam_check_results.resize(1);
        result_lists.beam_check_results[0].beam_values[0] = 12.0f;
        vkcom.beam_check_count = 1;
        rebuild_node_index();
        count_grid();
    }
};

TEST_F(PlanGrid, CountsTheGrid) {
    EXPECT_EQ(plan_span_count_x, 6);
    EXPECT_EQ(plan_span_count_y, 2);
    EXPECT_EQ(plan_storey_count, 1);
}

struct index_case {
    int direction, mode, floor, iy, ix, expected;
};

TEST_F(PlanGrid, ChecksIndicesAgainstTheCountedGrid) {
    const index_case cases[] = {
        {0, 0, 0, 2, 6, 0},     // last node as a node
        {0, 1, 0, 2, 6, -1},    // last X node as the start of an X span
        {0, 1, 0, 2, 5, 0},     // last X span
        {1, 1, 0, 2, 6, -1},    // last Y node as the start of a Y span
        {1, 1, 0, 1, 6, 0},     // last Y span on the last X line
        {0, 0, 0, 3, 0, -1},    // beyond the Y lines
        {0, 0, -1, 0, 0, -1},   // negative floor
        {0, 0, 1, 0, 0, -1},    // floor not counted
        {0, 0, 0, 0, -1, -1},   // negative index
        {0, 7, 0, 50, 50, 0},   // other modes only test signs and the floor
    };
    for (const index_case& c : cases)
        EXPECT_EQ(check_grid_index(c.direction, c.mode, c.floor, c.iy, c.ix), c.expected)
            << c.direction << " " << c.mode << " " << c.floor << " " << c.iy << " " << c.ix;
}

struct span_case {
    int table, direction, floor, iy, ix, expected;
};

TEST_F(PlanGrid, FindsTheWallCoveringASpan) {
    const span_case cases[] = {
        {bearing_wall_table, 0, 0, 1, 1, 0},  // before the wall
        {bearing_wall_table, 0, 0, 1, 2, 1},  // at its start node
        {bearing_wall_table, 0, 0, 1, 4, 1},  // two nodes it passes through behind
        {bearing_wall_table, 0, 0, 1, 5, 0},  // the span starting at its end
        {bearing_wall_table, 0, 0, 0, 3, 0},  // another row
        {bearing_wall_table, 1, 0, 1, 0, 2},  // without a section-check record
        {bearing_wall_table, 1, 0, 1, 6, 0},  // walls are another table
        {wall_table, 1, 0, 1, 6, 1},
        {wall_table, 1, 0, 0, 6, 0},
        {bearing_wall_table, 0, 1, 1, 3, 0},  // storey not counted
    };
    for (const span_case& c : cases)
        EXPECT_EQ(find_member_across_span(c.table, c.direction, c.floor, c.iy, c.ix), c.expected)
            << c.table << " " << c.direction << " " << c.floor << " " << c.iy << " " << c.ix;
}

TEST_F(PlanGrid, OnlyTheStartNodeAnswersForItsMember) {
    EXPECT_EQ(node_member_covers_span(bearing_wall_table, 0, 0, 1, 2, 4), 1);
    EXPECT_EQ(node_member_covers_span(bearing_wall_table, 0, 0, 1, 3, 4), 0);
    EXPECT_EQ(node_member_covers_span(bearing_wall_table, 0, 0, 1, 2, 6), 0);
}

TEST_F(PlanGrid, EdgeLookupsGiveTheEntryAndTheWidth) {
    double width = -1;
    EXPECT_EQ(bearing_wall_on_edge(0, 0, 1, 2, width), 1);
    EXPECT_DOUBLE_EQ(width, 120.0);

    double passing_width = -1, alt_width = -1;
    EXPECT_EQ(bearing_wall_on_edge(0, 0, 1, 3, passing_width), -1);
    EXPECT_EQ(bearing_wall_on_edge_alt(0, 0, 1, 3, alt_width), 1);
    EXPECT_DOUBLE_EQ(passing_width, 120.0);
    EXPECT_DOUBLE_EQ(alt_width, 120.0);

    double untouched = -1;
    EXPECT_EQ(bearing_wall_on_edge(0, 0, 1, 5, untouched), 0);     // end node
    EXPECT_EQ(bearing_wall_on_edge(1, 0, 0, 0, untouched), 0);     // no section-check record
    EXPECT_EQ(bearing_wall_on_edge_alt(1, 0, 1, 0, untouched), 0);
    EXPECT_EQ(bearing_wall_on_edge(0, 0, 1, 7, untouched), 0);     // off the grid
    EXPECT_EQ(untouched, -1);
}

TEST_F(PlanGrid, ASectionCheckNumberBeyondTheResultsCountsAsNone) {
    case_bearing_wall_tables[0][0][0].design.section_check_number = 2;
    double width = -1;
    EXPECT_EQ(bearing_wall_on_edge(0, 0, 1, 2, width), 0);
    model_point corners[4];
    EXPECT_EQ(find_bearing_wall_across_span(0, 0, 1, 3, corners), 0);
    EXPECT_EQ(width, -1);
}

TEST_F(PlanGrid, GridRangeCopiesTheStoredNumbers) {
    member_grid_range range{{-5, -5, 77}, {-5, -5, 88}};
    bearing_member_grid_range(0, 0, range);
    EXPECT_EQ(range.start[0], -5);
    bearing_member_grid_range(0, 1, range);
    EXPECT_EQ(range.start[0], 3);
    EXPECT_EQ(range.start[1], 2);
    EXPECT_EQ(range.start[2], 77);
    EXPECT_EQ(range.end[0], 6);
    EXPECT_EQ(range.end[1], 2);
    EXPECT_EQ(range.end[2], 88);
}

TEST_F(PlanGrid, BandOfTheWallOverOneSpan) {
    model_point corners[4];
    ASSERT_EQ(find_bearing_wall_across_span(0, 0, 1, 3, corners), 1);
    const model_point expected[4] = {{3000, 940, 0}, {4000, 940, 0}, {4000, 1060, 0},
                                     {3000, 1060, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9) << i;
    }
}

TEST_F(PlanGrid, BandLookupsFindNothingWhereNoMeasuredWallStarts) {
    model_point corners[4];
    EXPECT_EQ(find_bearing_wall_across_span(0, 0, 1, 5, corners), 0);   // beyond its end
    EXPECT_EQ(find_bearing_wall_across_span(1, 0, 0, 0, corners), 0);   // no check record
    EXPECT_EQ(find_bearing_wall_across_span(0, 0, 3, 3, corners), 0);   // off the grid
    EXPECT_EQ(bearing_wall_band_at_node(0, 0, 1, 3, 3, corners), 0);    // passing node
    EXPECT_EQ(bearing_wall_band_at_node(0, 0, 1, 2, 3, corners), 1);
}

}  // namespace

// Page windows of split plans on a grid of seven X spans and four Y spans of 910 mm: the
// windows a print job steps through, their widths and origins, and the node box of one.
#include "output/figure_page.h"
#include "output/page_windows.h"

#include "tests/support/case_table.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using vk_test::build_figure_building;
using vk_test::figure_building;
using vk_test::node_move;

// Seven X spans make 6370 mm, four Y spans 3640 mm and two storeys 6000 mm; the expected numbers
// below derive from these totals. Spans and heights are entered in metres.
figure_building window_modular_building(std::vector<node_move> moves = {}) {
    figure_building b;
    b.spans_x.assign(7, 0.91);
    b.spans_y.assign(4, 0.91);
    b.kai = 2;
    b.storey_heights = {3.0f, 3.0f};
    // The list is taken by value, so a test case's own table entry stays whole when its moves are
    // moved in here.
    b.moves = std::move(moves);
    return b;
}

using Windows = std::vector<std::pair<int, int>>;  // first and last grid index

// The windows of one direction as the print job steps them: starts 0, u, 2u, ... below the
// span limit.
Windows windows_along(int unit, int span_limit, bool along_x) {
    // The unit has to be positive: with 0 the start would not advance and the loop would not end.
    // For unit 3 and limit 7 the starts are 0, 3 and 6, which give 0-3, 3-6 and 6-7; neighbours
    // share a grid line and the last window is cut at the limit.
    Windows result;
    for (int start = 0; start < span_limit; start += unit) {
        // The range call takes nothing but outputs, so it works from the start stored here; the
        // other direction stays at 0.
        set_page_window_start({along_x ? start : 0, along_x ? 0 : start, 0});
        grid_window_index first, last;
        get_page_window_range(first, last);
        result.emplace_back(along_x ? first.x : first.y, along_x ? last.x : last.y);
    }
    return result;
}

struct WindowSplitCase {
    const char* name;
    int use_split_units;
    int plan_unit_x, plan_unit_y;
    // Expected units in spans. A direction that is not split has its full span count, 7 or 4, as
    // its unit.
    int unit_x, unit_y;
    // Expected widths in mm, the unit times 910: 3 spans give 2730 and 2 give 1820.
    int width_x, width_y;
    Windows windows_x, windows_y;
};

class PageSplit : public ::testing::TestWithParam<WindowSplitCase> {};

// setup_page_split has to come first: it fills the sizes and span limits checked here, and
// windows_along steps by the units it returned.
CASE_TEST(PageSplit, ChoosesUnitsMeasuresAndStepsTheWindows) {
    const WindowSplitCase& c = GetParam();
    build_figure_building(window_modular_building());
    vkcom.plan_split_unit[0] = c.plan_unit_x;
    vkcom.plan_split_unit[1] = c.plan_unit_y;
    // No case expects -9, so an output the setup leaves unwritten shows up as a mismatch.
    int split_x = -9, split_y = -9;
    setup_page_split(c.use_split_units, split_x, split_y);
    EXPECT_EQ(split_x, c.unit_x);
    EXPECT_EQ(split_y, c.unit_y);
    EXPECT_EQ(page_window_size[0], c.width_x);
    EXPECT_EQ(page_window_size[1], c.width_y);
    EXPECT_EQ(page_window_size[2], 6000);
    EXPECT_EQ(figure_span_limit_x, 7);
    EXPECT_EQ(figure_span_limit_y, 4);
    EXPECT_EQ(windows_along(split_x, figure_span_limit_x, true), c.windows_x);
    EXPECT_EQ(windows_along(split_y, figure_span_limit_y, false), c.windows_y);
}

// Zero and negative units fall back to the whole direction, each direction for itself: units 3 and
// -1 split X into three windows and leave Y as one of 4 x 910 = 3640 mm.
CASE_TABLE(
    Cases, PageSplit,
    vk_test::case_list(
        // The trailing single X span 7 is not measured.
        WindowSplitCase{
            "units_3_and_2", 1, 3, 2, 3, 2, 2730, 1820, {{0, 3}, {3, 6}, {6, 7}}, {{0, 2}, {2, 4}}},
        WindowSplitCase{"no_split", 0, 3, 2, 7, 4, 6370, 3640, {{0, 7}}, {{0, 4}}},
        WindowSplitCase{
            "unit_0_is_no_split", 1, 0, 2, 7, 2, 6370, 1820, {{0, 7}}, {{0, 2}, {2, 4}}},
        WindowSplitCase{"negative_unit_is_no_split",
                        1,
                        3,
                        -1,
                        3,
                        4,
                        2730,
                        3640,
                        {{0, 3}, {3, 6}, {6, 7}},
                        {{0, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// No run of 10 spans fits into 7, so the measured width is 0. The figure then takes 0.0001 plus
// the whole 6370 mm, so the scale is not divided by zero and comes to about 0.137.
TEST(PageSplit, UnitBeyondTheSpansStillGivesAFiniteScale) {
    vk_test::OutputFixture fixture;
    build_figure_building(window_modular_building());
    vkcom.plan_split_unit[0] = 10;
    vkcom.plan_split_unit[1] = 2;
    int split_x = 0, split_y = 0;
    setup_page_split(1, split_x, split_y);
    EXPECT_EQ(page_window_size[0], 0);
    // Stops the test when the figure does not open, since the extents and the scale below are read
    // from what begin_figure sets.
    ASSERT_EQ(begin_figure(0), 1);
    EXPECT_EQ(figure_extent[0], 0.0001f + 6370.0f);
    EXPECT_EQ(figure_extent[1], 1820.0f);
    EXPECT_EQ(figure_scale, 874.0f / (0.0001f + 6370.0f));
}

// Both storeys are 0 high, so the elevation has no height of its own; 0.0001 takes its place and
// the division for the scale stays finite. The width keeps its 6370 mm.
TEST(PageSplit, BuildingWithoutStoreyHeightsStillGivesAFiniteScale) {
    vk_test::OutputFixture fixture;
    figure_building b = window_modular_building();
    b.storey_heights = {0.0f, 0.0f};
    build_figure_building(b);
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    ASSERT_EQ(begin_figure(1), 1);
    EXPECT_EQ(figure_extent[0], 6370.0f);
    EXPECT_EQ(figure_extent[1], 0.0001f);
    EXPECT_TRUE(std::isfinite(figure_scale));
}

// The X direction is 6370 mm wide and the Y direction 3640; figure kind 2 takes the larger of the
// two, with the full 6000 mm of height.
TEST(PageSplit, ElevationsOfBothDirectionsShareTheWiderWindow) {
    vk_test::OutputFixture fixture;
    build_figure_building(window_modular_building());
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    ASSERT_EQ(begin_figure(2), 1);
    EXPECT_EQ(figure_extent[0], 6370.0f);
    EXPECT_EQ(figure_extent[1], 6000.0f);
    EXPECT_EQ(figure_span_limit_x, 7);
    EXPECT_EQ(figure_span_limit_y, 4);
}

// Four levels make three steps, hence the split of 3. The height is counted from 0 and not from
// the lowest level, so it is 8500 and not 8000.
TEST(BuildingHeight, PenthouseAddsATopLevel) {
    figure_building b = window_modular_building();
    b.first_floor_height = 0.5f;  // levels 500, 3500, 6500, 8500
    b.penthouse = 1;
    b.penthouse_height = 2.0f;
    build_figure_building(b);
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    EXPECT_EQ(page_window_split[2], 3);
    EXPECT_EQ(page_window_size[2], 8500);
}

// The height is the highest top minus the lowest base over both zones: 6500 - (-300) = 6800, where
// zone 1 alone spans 6000.
TEST(BuildingHeight, ZoneAnalysisCoversTheTallerZoneAndTheLowerBase) {
    build_figure_building(window_modular_building());
    vkcom.zone_info.zone_analysis_flag = 1;
    const double zone1[] = {0, 3000, 6000};
    const double zone2[] = {-300, 2700, 6500};
    // The bytes are copied as they are, so zz has to hold doubles; the first three levels are set.
    std::memcpy(zone_model_snapshots[0].zz, zone1, sizeof zone1);
    std::memcpy(zone_model_snapshots[1].zz, zone2, sizeof zone2);
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    EXPECT_EQ(page_window_size[2], 6800);
}

struct OriginCase {
    const char* name;
    std::vector<node_move> moves;
    int mode, direction;
    double x, y;
};

class WindowOrigin : public ::testing::TestWithParam<OriginCase> {};

// Windows starting at X index 3 and Y index 2, plan of the first floor.
CASE_TEST(WindowOrigin, SitsAtTheLowestNodeOfTheFirstGridLines) {
    const OriginCase& c = GetParam();
    build_figure_building(window_modular_building(c.moves));
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    // A mark for the elevation along X, which sets x and leaves y as it was: its cases expect -1
    // back.
    page_window_origin.y = -1.0;
    set_page_window_origin(c.mode, c.direction, 0, 3, 2);
    model_point origin;
    get_page_window_origin(origin);
    EXPECT_DOUBLE_EQ(origin.x, c.x);
    EXPECT_DOUBLE_EQ(origin.y, c.y);
    EXPECT_EQ(origin.z, 0.0);
}

CASE_TABLE(Cases, WindowOrigin,
           vk_test::case_list(
               OriginCase{"plan_on_the_grid", {}, 0, 0, 2730, 1820},
               OriginCase{"plan_node_moved_left", {{0, 1, 3, -100, 0}}, 0, 0, 2630, 1820},
               OriginCase{"plan_node_moved_down", {{0, 2, 5, 0, -50}}, 0, 0, 2730, 1770},
               OriginCase{"plan_last_row_not_searched", {{0, 4, 3, -100, 0}}, 0, 0, 2730, 1820},
               OriginCase{"plan_last_column_not_searched", {{0, 2, 7, 0, -50}}, 0, 0, 2730, 1820},
               OriginCase{"plan_other_floor_not_searched", {{1, 1, 3, -100, 0}}, 0, 0, 2730, 1820},
               // Elevations search every level below the top: here levels 0 and 1.
               OriginCase{"elevation_x_keeps_y", {{1, 1, 3, -100, 0}}, 1, 0, 2630, -1},
               OriginCase{"elevation_x_level_above_the_top", {{2, 1, 3, -100, 0}}, 1, 0, 2730, -1},
               OriginCase{"elevation_y_from_the_left_edge", {{1, 2, 5, 0, -50}}, 1, 1, 0, 1770}),
           [](const auto& info) { return std::string(info.param.name); });

struct PointCase {
    const char* name;
    plane_point point;
    int result;
};

class WindowNodeExtent : public ::testing::TestWithParam<PointCase> {};

// The window from X index 3 to 6 and Y index 0 to 2; one node inside it moved outward.
CASE_TEST(WindowNodeExtent, BordersCountAsInside) {
    build_figure_building(window_modular_building({{0, 1, 6, 40, 0}}));
    compute_window_node_extent(0, {3, 0, 0}, {6, 2, 2});
    // The four values are the largest x, the largest y, the smallest x and the smallest y, in this
    // order.
    EXPECT_EQ(std::vector<double>(window_node_extent, window_node_extent + 4),
              (std::vector<double>{5500, 1820, 2730, 0}));
    EXPECT_EQ(point_in_window_extent(GetParam().point), GetParam().result);
}

// Each side is also tried 0.01 mm beyond its border, so the comparison has no room for a tolerance
// that wide.
CASE_TABLE(Cases, WindowNodeExtent,
           vk_test::case_list(PointCase{"inside", {4000, 900}, 0},
                              PointCase{"on_the_left_border", {2730, 900}, 0},
                              PointCase{"on_the_far_corner", {5500, 1820}, 0},
                              PointCase{"left_of_it", {2729.99, 900}, -1},
                              PointCase{"right_of_it", {5500.01, 900}, -1},
                              PointCase{"below_it", {4000, -0.01}, -1},
                              PointCase{"above_it", {4000, 1820.01}, -1}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(WindowNodeExtent, ZoneAnalysisTakesTheNodesOfBothZones) {
    build_figure_building(window_modular_building());
    vkcom.zone_info.zone_analysis_flag = 1;
    // Both zones start as copies of one grid, so an edge that differs can be traced to the single
    // node changed below. The indexes after the zone are level, Y and X.
    std::memcpy(zone_node_grids[0], node_grid, sizeof node_grid);
    std::memcpy(zone_node_grids[1], node_grid, sizeof node_grid);
    zone_node_grids[0][0][0][3].za[0] = 2000;  // zone 1 reaches further left
    zone_node_grids[1][0][2][6].za[1] = 2500;  // zone 2 reaches higher
    vkcom.htbl[0][1][4].za[0] = 9000;          // the working grid is not read
    compute_window_node_extent(0, {3, 0, 0}, {6, 2, 2});
    // One box holds both zones: 2000 comes from zone 1 and 2500 from zone 2, while 5460 and 0 are
    // the same in both.
    EXPECT_EQ(std::vector<double>(window_node_extent, window_node_extent + 4),
              (std::vector<double>{5460, 2500, 2000, 0}));
}

// A printed plan left whole by the page settings is split into as few equal windows as keep
// its narrowest span at least eight text cells wide; units the settings give are kept.
struct LegibleSplitCase {
    const char* name;
    int spans_x, spans_y;  // of 1820 mm
    // A unit of 0 leaves the direction whole in the settings and so open to splitting.
    int plan_unit_x, plan_unit_y;
    int unit_x, unit_y;
};

class LegiblePlanSplit : public ::testing::TestWithParam<LegibleSplitCase> {};

CASE_TEST(LegiblePlanSplit, SplitsOnlyWhatTheSettingsLeaveWholeAndOnlyWhereTooDense) {
    const LegibleSplitCase& c = GetParam();
    figure_building b;
    b.spans_x.assign(c.spans_x, 1.82);
    b.spans_y.assign(c.spans_y, 1.82);
    build_figure_building(b);
    vkcom.plan_split_unit[0] = c.plan_unit_x;
    vkcom.plan_split_unit[1] = c.plan_unit_y;
    int split_x = -9, split_y = -9;
    setup_legible_split(0, split_x, split_y);
    EXPECT_EQ(split_x, c.unit_x);
    EXPECT_EQ(split_y, c.unit_y);
    // The windows are equal, so the unit divides the span count and no shorter run is left over at
    // the end.
    EXPECT_EQ(page_window_size[0], 1820 * c.unit_x);
    EXPECT_EQ(page_window_size[1], 1820 * c.unit_y);
}

// 27 spans cannot be halved into equal runs, so three windows of 9 are taken. A set unit of 8
// stays while the unset 24 beside it becomes 12, and a set 24 stays 24.
CASE_TABLE(
    Cases, LegiblePlanSplit,
    vk_test::case_list(LegibleSplitCase{"small_plan_stays_whole", 5, 3, 0, 0, 5, 3},
                       LegibleSplitCase{"wide_plan_split_across_in_two", 24, 12, 0, 0, 12, 12},
                       LegibleSplitCase{"deep_plan_split_down_in_two", 2, 24, 0, 0, 2, 12},
                       LegibleSplitCase{"odd_count_in_equal_runs", 27, 3, 0, 0, 9, 3},
                       LegibleSplitCase{"set_unit_kept_the_other_split", 24, 24, 8, 0, 8, 12},
                       LegibleSplitCase{"set_units_kept_however_dense", 24, 12, 24, 12, 24, 12}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

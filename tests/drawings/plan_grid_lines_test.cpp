// Grid lines of a plan window with their names, and the brace marks beside bearing walls,
// read back from DXF files.
#include "drawings/brace_triangles.h"
#include "drawings/plan_grid_lines.h"

#include "model/building_model.h"
#include "output/figure_page.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/named_cases.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::DxfPiece;

const char line_layer[] = "寸法線・寸法値";
const char name_layer[] = "階名称・通り名称";

// DXF position of a model point (mm) in the unit view.
double unit_dxf_x(double x) {
    return x;
}
double unit_dxf_y(double y) {
    return 26500 + y;
}

bool name_at(const dxf_readout& dxf, const std::string& name, double x, double top) {
    return vk_test::text_top_left_at(dxf, name_layer, name, unit_dxf_x(x), unit_dxf_y(top));
}

dxf_readout grid_lines_in_dxf(vk_test::OutputFixture& fixture, int flags) {
    return vk_test::drawn_in_unit_view(fixture, [flags] { draw_plan_grid_lines(flags, 0); });
}

TEST(PlanGridLines, EveryLineOfTheWindowWithStubsAndNames) {
    vk_test::build_two_by_three();
    std::strcpy(vkcom.building_shape.axis_names_x[1], "AB12");
    vk_test::OutputFixture fixture;
    const dxf_readout dxf = grid_lines_in_dxf(fixture, grid_lines_all);
    // Three X lines of three spans and four Y lines of two spans, each with two stubs.
    EXPECT_EQ(dxf.of_kind("LINE", line_layer).size(), 3u * 5u + 4u * 4u);
    EXPECT_TRUE(dxf.has("LINE", line_layer, {unit_dxf_x(-30), unit_dxf_y(0), unit_dxf_x(0), unit_dxf_y(0)}));
    EXPECT_TRUE(dxf.has("LINE", line_layer, {unit_dxf_x(6000), unit_dxf_y(2000), unit_dxf_x(6030), unit_dxf_y(2000)}));
    EXPECT_TRUE(dxf.has("LINE", line_layer, {unit_dxf_x(2000), unit_dxf_y(4000), unit_dxf_x(2000), unit_dxf_y(4030)}));
    const vk_test::Lines names = dxf.texts(name_layer);
    for (const char* name : {"Y1", "Y2", "Y3", "X1", "AB12", "X3", "X4"})
        EXPECT_EQ(vk_test::count_text(names, name), 1) << name;
    // Y1 left of its stub end, (2 + 1) cells; "AB12" under X2, two cells left of the line.
    EXPECT_TRUE(name_at(dxf, "Y1", -30 - 270, 0 + 30));
    EXPECT_TRUE(name_at(dxf, "AB12", 2000 - 180, -30 - 120));
}

// Bearing walls lie on Y1, Y3, X1 and X4 only.
TEST(PlanGridLines, LinesWithoutBearingWallsAreLeftOut) {
    vk_test::build_two_by_three();
    vk_test::OutputFixture fixture;
    const dxf_readout dxf =
        grid_lines_in_dxf(fixture, grid_lines_by_columns | grid_lines_by_bearing_walls);
    EXPECT_EQ(dxf.of_kind("LINE", line_layer).size(), 2u * 5u + 2u * 4u);
    EXPECT_FALSE(
        dxf.has("LINE", line_layer, {unit_dxf_x(0), unit_dxf_y(2000), unit_dxf_x(2000), unit_dxf_y(2000)}, "CENTER"));
    const vk_test::Lines names = dxf.texts(name_layer);
    for (const char* name : {"Y2", "X2", "X3"}) EXPECT_EQ(vk_test::count_text(names, name), 0);
    for (const char* name : {"Y1", "Y3", "X1", "X4"})
        EXPECT_EQ(vk_test::count_text(names, name), 1) << name;
}

TEST(PlanGridLines, WithoutMembersOnlyTheWindowBorderLines) {
    vk_test::figure_building building;
    building.spans_x = {2.0, 2.0, 2.0};
    building.spans_y = {2.0, 2.0};
    vk_test::build_figure_building(building);
    vk_test::name_grid_lines();
    grid_window_index first{3, 3, 7}, last{3, 3, 7};
    EXPECT_EQ(
        grid_line_member_range(grid_lines_by_columns | grid_lines_by_bearing_walls, first, last),
        10000);
    EXPECT_EQ(first.y, 10000);
    EXPECT_EQ(last.x, -1);
    EXPECT_EQ(last.y, -1);
    vk_test::OutputFixture fixture;
    const dxf_readout dxf = grid_lines_in_dxf(fixture, 9);
    EXPECT_EQ(dxf.of_kind("LINE", line_layer).size(), 2u * 5u + 2u * 4u);
    EXPECT_EQ(vk_test::count_text(dxf.texts(name_layer), "Y2"), 0);
    EXPECT_EQ(vk_test::count_text(dxf.texts(name_layer), "X4"), 1);
}

TEST(PlanGridLines, AllFlagsRangeIsTheWholeGrid) {
    vk_test::build_two_by_three();
    grid_window_index first, last;
    grid_line_member_range(grid_lines_all, first, last);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(last.x, 3);
    EXPECT_EQ(last.y, 2);
}

// Members on a grid of 5 x 4 spans over two storeys, at its inside and on its far edges: the
// range reaches from the smallest indices of the nodes that count to the largest a member
// reaches (a wall along X one node right of its start, one along Y one node up).
struct member_range_case {
    const char* name;
    int flags;
    std::vector<std::array<int, 4>> members;  // storey, row, column, kind: 0 column, 1 wall X, 2 wall Y
    grid_window_index first, last;
};

const member_range_case member_range_cases[] = {
    {"a column inside", grid_lines_by_columns, {{0, 1, 2, 0}}, {2, 1, 0}, {2, 1, 0}},
    {"a wall along X on the upper storey", grid_lines_by_bearing_walls, {{1, 2, 1, 1}}, {1, 2, 0}, {2, 2, 0}},
    {"a wall along Y", grid_lines_by_bearing_walls, {{0, 1, 3, 2}}, {3, 1, 0}, {3, 2, 0}},
    {"members spread over both storeys",
     grid_lines_by_columns | grid_lines_by_bearing_walls,
     {{1, 3, 4, 0}, {0, 2, 1, 2}, {1, 1, 3, 1}},
     {1, 1, 0},
     {4, 3, 0}},
    {"walls on the far edges count for the last indices only",
     grid_lines_by_bearing_walls,
     {{0, 4, 4, 1}, {1, 2, 5, 2}},
     {10000, 10000, 0},
     {5, 4, 0}},
    {"walls where only columns count", grid_lines_by_columns, {{0, 1, 1, 1}}, {10000, 10000, 0}, {-1, -1, 0}},
};

TEST(PlanGridLines, MemberRangeReachesFromTheFirstToTheLastMember) {
    for (const member_range_case& c : member_range_cases) {
        SCOPED_TRACE(c.name);
        vk_test::figure_building building;
        building.spans_x = {2.0, 2.0, 2.0, 2.0, 2.0};
        building.spans_y = {2.0, 2.0, 2.0, 2.0};
        building.kai = 2;
        building.storey_heights = {3.0f, 3.0f};
        vk_test::build_figure_building(building);
        for (const std::array<int, 4>& m : c.members) {
            node_record& node = vkcom.htbl[m[0]][m[1]][m[2]];
            if (m[3] == 0)
                node.cc = 1;
            else
                node.tw[m[3] - 1] = 1;
        }
        grid_window_index first{7, 7, 0}, last{7, 7, 0};
        EXPECT_EQ(grid_line_member_range(c.flags, first, last), c.first.x);
        EXPECT_EQ(first.x, c.first.x);
        EXPECT_EQ(first.y, c.first.y);
        EXPECT_EQ(last.x, c.last.x);
        EXPECT_EQ(last.y, c.last.y);
    }
}

// Scale 1, paper origin (0, 0): the brace marks' model mm pass unchanged.
struct brace_case {
    std::string name;
    int direction;
    std::vector<DxfPiece> lines;
};

class BraceMarks : public ::testing::TestWithParam<brace_case> {};

CASE_TEST(BraceMarks, BaseOnceAndTheChosenTriangles) {
    figure_scale = 1.0f;
    figure_origin[0] = 0;
    figure_origin[1] = 0;
    vk_test::DxfSheet sheet;
    draw_brace_marks(GetParam().direction, {0, 0, 0}, {1000, 0, 0});
    vk_test::expect_pieces(sheet.pieces(), GetParam().lines);
}

const DxfPiece base{{0, 50}, {1000, 50}};
const DxfPiece down_sides[2] = {{{0, 50}, {0, 150}}, {{1000, 50}, {0, 150}}};
const DxfPiece up_sides[2] = {{{0, 50}, {1000, 150}}, {{1000, 50}, {1000, 150}}};

CASE_TABLE(Directions, BraceMarks,
           vk_test::case_list(
               brace_case{"Down", 1, {base, down_sides[0], down_sides[1]}},
               brace_case{"Up", 2, {base, up_sides[0], up_sides[1]}},
               brace_case{
                   "Cross", 3, {base, down_sides[0], down_sides[1], up_sides[0], up_sides[1]}},
               brace_case{"None", 0, {}}),
           vk_test::case_name{});

}  // namespace

// Figure set-ups observed through the figure state they leave: extent, span limits, cells,
// drawing area, scale and origin, on the printer page and in a DXF drawing.
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"

#include "tests/support/case_table.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::build_figure_building;
using vk_test::figure_building;

// Seven spans of 910 mm across, four up; two storeys of 3 m.
figure_building modular_building() {
    figure_building b;
    b.spans_x.assign(7, 0.91);
    b.spans_y.assign(4, 0.91);
    b.kai = 2;
    b.storey_heights = {3.0f, 3.0f};
    return b;
}

int begin_report_plan() {
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    return begin_figure(0);
}

struct FitCase {
    const char* name;
    double span_x_m, span_y_m;
    float scale;
};

class ReportPlanFit : public ::testing::TestWithParam<FitCase> {};

CASE_TEST(ReportPlanFit, FillsTheDrawingAreaBesideTheReservedCells) {
    const FitCase& c = GetParam();
    vk_test::OutputFixture fixture;
    figure_building b;
    b.spans_x = {c.span_x_m};
    b.spans_y = {c.span_y_m};
    build_figure_building(b);
    ASSERT_EQ(setup_figure_extent(0), 1);
    // The origin leaves room for the reserved cells: 12 columns of 9 make 108 and 5 rows of 12
    // make 60.
    EXPECT_EQ(figure_origin[0], 108);
    EXPECT_EQ(figure_origin[1], 60);
    EXPECT_EQ(figure_usable_size[0], 874);
    EXPECT_EQ(figure_usable_size[1], 904);
    EXPECT_EQ(figure_cell_width, 9);
    EXPECT_EQ(figure_cell_height, 12);
    EXPECT_EQ(get_figure_scale(), c.scale);
}

// The smaller ratio wins. For 20 by 8 m the width gives 0.0437 and the height 0.113; for 5 by 20 m
// the width gives 0.1748 and the height 0.0452.
CASE_TABLE(Cases, ReportPlanFit,
           vk_test::case_list(FitCase{"width_bound", 20.0, 8.0, 874.0f / 20000.0f},
                              FitCase{"height_bound", 5.0, 20.0, 904.0f / 20000.0f}),
           [](const auto& info) { return std::string(info.param.name); });

struct DxfCase {
    const char* name;
    std::function<int()> set_up;
    int columns, rows;
};

class SetUpInDxf : public ::testing::TestWithParam<DxfCase> {};

CASE_TEST(SetUpInDxf, CarriesModelMillimetresUnscaledInLargeCells) {
    const DxfCase& c = GetParam();
    vk_test::OutputFixture fixture;
    build_figure_building(modular_building());
    // Opened before the set-up, whose cells depend on it: 90 by 120 in a drawing, ten times the 9
    // by 12 of the page.
    ASSERT_TRUE(output_ctx.dxf_file.open(fixture.folder.file("plan.dxf")));
    EXPECT_EQ(c.set_up(), 1);
    EXPECT_EQ(figure_scale, 1.0f);
    EXPECT_EQ(figure_cell_width, 90);
    EXPECT_EQ(figure_cell_height, 120);
    EXPECT_EQ(figure_half_cell, 60);
    EXPECT_EQ(figure_origin[0], c.columns * 90);
    EXPECT_EQ(figure_origin[1], c.rows * 120);
    EXPECT_TRUE(output_ctx.dxf_file.close());
}

// The report figures and the page window reserve 12 columns and 5 rows by themselves, the others
// what they are given. A negative count is accepted and puts the origin below zero: -7 rows of 120
// give -840.
CASE_TABLE(Cases, SetUpInDxf,
           vk_test::case_list(
               DxfCase{"report_plan", [] { return setup_figure_extent(0); }, 12, 5},
               DxfCase{"report_elevation", [] { return setup_figure_extent(2); }, 12, 5},
               DxfCase{"frame_plan", [] { return setup_figure_by_kind(0, 12, 10); }, 12, 10},
               DxfCase{"projected_area", [] { return setup_figure_by_kind(11, 20, -7); }, 20, -7},
               DxfCase{"roof_framing_plan", [] { return setup_figure_by_kind(12, 20, 10); }, 20,
                       10},
               DxfCase{"page_window", begin_report_plan, 12, 5}),
           [](const auto& info) { return std::string(info.param.name); });

class EmptyGrid : public ::testing::TestWithParam<int> {};

CASE_TEST(EmptyGrid, GivesNoFigureAndLeavesThePageUnfitted) {
    vk_test::OutputFixture fixture;
    figure_building b;
    // A zero span ends the list, so the 0.91 behind it does not count and the grid is empty in
    // both directions.
    b.spans_x = {0.0, 0.91};
    b.spans_y = {0.0, 0.91};
    build_figure_building(b);
    // Values that no fitting would give, so finding them again shows that the page was left alone.
    figure_usable_size[0] = figure_usable_size[1] = -1;
    figure_scale = -1.0f;
    EXPECT_EQ(setup_figure_by_kind(GetParam(), 20, 10), 0);
    if (GetParam() <= 2) {
        EXPECT_EQ(setup_figure_extent(GetParam()), 0);
    }
    EXPECT_EQ(figure_usable_size[0], -1);
    EXPECT_EQ(figure_usable_size[1], -1);
    EXPECT_EQ(figure_scale, -1.0f);
}

// Kind 12 is not in the list, because it is set up even on an empty grid, as the next test shows.
CASE_TABLE(Kinds, EmptyGrid, vk_test::case_list(0, 1, 2, 10, 11));

TEST(EmptyGrid, RoofFramingPlanIsStillSetUp) {
    vk_test::OutputFixture fixture;
    figure_building b;
    b.spans_y = {0.91};
    build_figure_building(b);
    EXPECT_EQ(setup_figure_by_kind(12, 20, 10), 1);
    EXPECT_EQ(figure_span_limit_x, 0);
    // The grid gives no width to divide by, yet the scale must not become infinite or NaN.
    EXPECT_TRUE(std::isfinite(figure_scale));
}

TEST(ElevationHeight, ReportFigureMeasuresFromTheLowestLevel) {
    vk_test::OutputFixture fixture;
    figure_building b = modular_building();
    b.first_floor_height = -0.4f;  // levels -400, 2600, 5600
    build_figure_building(b);
    ASSERT_EQ(setup_figure_extent(1), 1);
    // The report takes 5600 minus -400, which is 6000, while setup_figure_by_kind measures from
    // zero and gets 5600. The 0.0001 is too small to change a float of this size.
    EXPECT_EQ(figure_extent[1], 0.0001f + 6000.0f);
    EXPECT_EQ(figure_span_limit_x, 7);
    EXPECT_EQ(figure_span_limit_y, 2);
    ASSERT_EQ(setup_figure_by_kind(1, 20, 10), 1);
    EXPECT_EQ(figure_extent[1], 0.0001f + 5600.0f);
}

TEST(SpanList, IsReadToItsHundredAndFirstEntryAtMost) {
    vk_test::OutputFixture fixture;
    figure_building b;
    // With 1 m in each entry the extent tells how many were read: 101 entries, index 0 to 100,
    // make 101000 mm.
    b.spans_x.assign(grid_table_slots - 1, 1.0);
    b.spans_y = {0.91};
    build_figure_building(b);
    ASSERT_EQ(setup_figure_by_kind(0, 21, 10), 1);
    EXPECT_EQ(figure_span_limit_x, 101);
    EXPECT_EQ(figure_extent[0], 0.0001f + 101000.0f);
}

// A roof plane of the lowest roof storey through the given plan points.
void put_roof_plane(const std::vector<plane_point>& outline) {
    roof_storey& storey = vkcom.roof_model[0];
    // Takes the next free slot and raises the count, so a second call adds a plane. The vertices
    // share one height, since only their place in plan matters here.
    roof_plane& plane = storey.planes[storey.plane_count++];
    for (std::size_t i = 0; i < outline.size(); ++i)
        set_plane_vertex(plane, static_cast<int>(i), {outline[i].x, outline[i].y, 5000.0});
    set_plane_vertex_count(plane, static_cast<int>(outline.size()));
}

struct RoofCase {
    const char* name;
    std::vector<plane_point> outline;
    float wide_extent;
};

class RoofWidensFigure : public ::testing::TestWithParam<RoofCase> {};

CASE_TEST(RoofWidensFigure, ProjectedAreaElevationsAndRoofPlanShareTheWideExtent) {
    const RoofCase& c = GetParam();
    vk_test::OutputFixture fixture;
    build_figure_building(modular_building());  // grid 6370 x 3640 mm
    if (!c.outline.empty()) put_roof_plane(c.outline);
    // The order matters for the check after the loop: figure_extent then holds what kind 12, the
    // last one, left.
    for (int kind : {10, 11, 12}) {
        ASSERT_EQ(setup_figure_by_kind(kind, 20, 10), 1) << kind;
        EXPECT_EQ(figure_extent[0], c.wide_extent) << kind;
    }
    EXPECT_EQ(figure_extent[1], 0.0001f);  // the roof framing plan is fitted to the width
}

// The wide extent is the larger side of the box around grid and roof. Eaves at -1000 with the grid
// ending at 6370 give 7370, although the roof itself ends at 5000. In the last case the depth from
// -4000 to 5000 is 9000, more than the width of 6370.
CASE_TABLE(Cases, RoofWidensFigure,
           vk_test::case_list(RoofCase{"no_roof", {}, 6370.0f},
                              RoofCase{"eaves_beyond_the_last_grid_line",
                                       {{0, 0}, {8370, 0}, {8370, 3640}},
                                       8370.0f},
                              RoofCase{"eaves_before_the_first_grid_line",
                                       {{-1000, 0}, {5000, 0}, {5000, 3640}},
                                       7370.0f},
                              RoofCase{"roof_deeper_than_the_building_is_wide",
                                       {{0, -4000}, {3000, 5000}, {6000, 0}},
                                       9000.0f}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(RoofOutline, ReadsNoMoreVerticesThanAPlaneHolds) {
    build_figure_building(modular_building());
    put_roof_plane({{100, 100}, {200, 300}});
    roof_plane& plane = vkcom.roof_model[0].planes[0];
    // Claims one vertex more than there are slots. Were it followed, the point written behind the
    // last slot would push the corners to -90000 and 90000.
    set_plane_vertex_count(plane, roof_plane_vertex_capacity + 1);
    // Whatever lies after the last vertex slot is not a vertex.
    set_image_point(plane.bytes, roof_plane_vertex_capacity * 24, {-90000, 90000, 0});
    plane_point min_corner, max_corner;
    roof_outline_extent(min_corner, max_corner);
    // The corners take in zero as well: the lowest vertex given is at 100.
    EXPECT_EQ(min_corner.x, 0.0);
    EXPECT_EQ(min_corner.y, 0.0);
    EXPECT_EQ(max_corner.x, 200.0);
    EXPECT_EQ(max_corner.y, 300.0);
}

TEST(CaptionRows, LieInTheReservedRowsBelowTheDrawing) {
    vk_test::OutputFixture fixture;
    build_figure_building(modular_building());
    ASSERT_EQ(setup_figure_by_kind(10, 20, 10), 1);
    double rows[5];
    get_figure_caption_rows(rows[0], rows[1], rows[2], rows[3], rows[4]);
    EXPECT_EQ(std::vector<double>(rows, rows + 5), (std::vector<double>{48, 54, 78, 90, 96}));
}

TEST(BoxPage, FitsIntoTheBoxWithHalfWidthCells) {
    vk_test::OutputFixture fixture;
    build_figure_building(modular_building());
    // Cells are half as wide as high: height 16 gives width 8, so 20 columns put the origin at 160
    // and 6 rows at 96. The usable size loses two columns and three rows more than those reserved,
    // which leaves 424 by 256.
    ASSERT_EQ(setup_input_figure_in_box(11, 20, 6, 600, 400, 16), 1);
    EXPECT_EQ(figure_cell_height, 16);
    EXPECT_EQ(figure_cell_width, 8);
    EXPECT_EQ(figure_origin[0], 160);
    EXPECT_EQ(figure_origin[1], 96);
    EXPECT_EQ(figure_usable_size[0], 600 - 22 * 8);
    EXPECT_EQ(figure_usable_size[1], 400 - 9 * 16);
}

TEST(ToPaperPoints, ScalesFromTheFigureOriginAndLeavesZ) {
    vk_test::OutputFixture fixture;
    figure_building b;
    b.spans_x = {20.0};
    b.spans_y = {8.0};
    build_figure_building(b);
    ASSERT_EQ(setup_figure_extent(0), 1);
    const float scale = 874.0f / 20000.0f;
    const model_point model[] = {{0, 0, 1}, {20000, 8000, 2}};
    // The z values are markers: only x and y are written, so -1 and -2 must survive. The far
    // corner lands at 108 + 874 = 982 and 60 + 349.6 = 409.6.
    model_point paper[] = {{0, 0, -1}, {0, 0, -2}};
    to_paper_points(2, model, paper);
    EXPECT_DOUBLE_EQ(paper[0].x, 108.0);
    EXPECT_DOUBLE_EQ(paper[0].y, 60.0);
    EXPECT_DOUBLE_EQ(paper[1].x, 108.0 + 20000.0 * scale);
    EXPECT_DOUBLE_EQ(paper[1].y, 60.0 + 8000.0 * scale);
    EXPECT_EQ(paper[0].z, -1.0);
    EXPECT_EQ(paper[1].z, -2.0);
}

}  // namespace

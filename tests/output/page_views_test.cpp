// Page views on the 4958 x 7017 printer page and the fit of a drawing onto its sheet: the
// transform each sets, and what the restores put back.
#include "output/page_views.h"

#include "output/dxf_file.h"
#include "output/output_context.h"
#include "platform/printer.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ViewCase {
    const char* name;
    std::function<void()> set_view;
    double origin_x;
    double origin_y;
    double scale;
    double flip_height;
};

void expect_transform(double origin_x, double origin_y, double scale, double flip_height) {
    EXPECT_NEAR(output_ctx.output_origin.x, origin_x, 1e-6);
    EXPECT_NEAR(output_ctx.output_origin.y, origin_y, 1e-6);
    EXPECT_NEAR(output_ctx.BAIBAI, scale, 1e-7);
    EXPECT_NEAR(output_ctx.page_flip_height, flip_height, 1e-4);
}

void set_transform(double origin_x, double origin_y, double scale, double flip_height) {
    output_ctx.output_origin = {origin_x, origin_y};
    output_ctx.BAIBAI = scale;
    output_ctx.page_flip_height = flip_height;
}

class PageViews : public ::testing::TestWithParam<ViewCase> {};

CASE_TEST(PageViews, SetTheTransformOnThePrinterAndRestoreTheOldOne) {
    vk_test::OutputFixture fixture;
    ASSERT_EQ(platform::printer().page_width(), 4958);
    ASSERT_EQ(platform::printer().page_height(), 7017);
    set_transform(7, 8, 0.25, 300);
    output_ctx.current_canvas = nullptr;
    GetParam().set_view();
    EXPECT_EQ(output_ctx.current_canvas, &platform::printer().canvas());
    const ViewCase& c = GetParam();
    expect_transform(c.origin_x, c.origin_y, c.scale, c.flip_height);
    restore_view();
    expect_transform(7, 8, 0.25, 300);
}

CASE_TABLE(Cases, PageViews,
           vk_test::case_list(
               ViewCase{"full_page", set_full_page_view, 150, 0, 4.1316667, 7017},
               ViewCase{"upper_half_page", [] { set_half_page_view(0); }, 150, 0, 2.9233333,
                        3753.56},
               ViewCase{"lower_half_page", [] { set_half_page_view(1); }, 150, 0, 2.9233333, 7016},
               ViewCase{"graph_upper_half", set_graph_view_upper_half, 60, 0, 8.77, 3771.1},
               // The lower graph stands on the foot of the page while what it draws stays
               // above the body's last row (88 rows of 75 pixels), and rises where it would not.
               ViewCase{"graph_lower_half_clear", [] { set_graph_view_lower_half(50); }, 60, 0,
                        8.77, 7016},
               ViewCase{"graph_lower_half_raised", [] { set_graph_view_lower_half(9); }, 60, 0,
                        8.77, 6678.93},
               ViewCase{"area_upper_half", set_area_view_upper_half, 60, 0, 6.5236842, 2855.6316},
               // The lower figure keeps its ground 150 units over the foot of the page while
               // what it draws under the ground ends above the body's last row (88 rows of
               // 75 pixels), and rises where it would not.
               ViewCase{"area_lower_half_shallow", [] { set_area_view_lower_half(80); }, 60, 0,
                        6.5236842, 6037.4474},
               ViewCase{"area_lower_half_deep", [] { set_area_view_lower_half(132); }, 60, 0,
                        6.5236842, 5738.8737},
               ViewCase{"member_top_third", set_member_view_top_third, 420, 55, 7.9288136, 2399},
               ViewCase{"plan_three_fifths", set_plan_view_three_fifths, 150, 0, 3.2384615, 4210}),
           [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

TEST(ChecklistView, RestoreReturnsToTheChecklistView) {
    vk_test::OutputFixture fixture;
    set_transform(7, 8, 0.25, 300);
    set_checklist_view();
    expect_transform(0, 0, 2.0883929, 829.09196);
    set_full_page_view();
    restore_view();
    expect_transform(0, 0, 2.0883929, 829.09196);
}

struct ViewFitCase {
    const char* name;
    const char* image_name;
    bool dxf_open;
    double origin_x;
    double origin_y;
    double scale;
    double flip_height;
};

class DrawingFits : public ::testing::TestWithParam<ViewFitCase> {};

CASE_TEST(DrawingFits, FitTheBoxOntoTheSheetAndRestore) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 600));
    const ViewFitCase& c = GetParam();
    if (c.dxf_open) {
        ASSERT_EQ(open_dxf_file(fixture.folder.file("a.DXF"), 1, 0, -1), 0);
    }
    set_transform(7, 8, 0.25, 300);
    fit_drawing_view(1000, 2000, 7000, 5000, 1000, 1000, c.image_name);
    expect_transform(c.origin_x, c.origin_y, c.scale, c.flip_height);
    restore_drawing_view();
    expect_transform(7, 8, 0.25, 300);
    close_dxf_file();
}

// On the printer a sheet 1414 units wide spans the page: k = 4958 / 1414.
constexpr double k = 4958.0 / 1414.0;

CASE_TABLE(Cases, DrawingFits,
           vk_test::case_list(ViewFitCase{"on_an_image", "Image13", false, 200, 600, 0.5, 1000},
                              ViewFitCase{"into_a_dxf_file", nullptr, true, 100, 300, 0.5, 1000},
                              ViewFitCase{"on_the_printer", nullptr, false, 200, 600, 0.5 * k,
                                          1000 * k}),
           [](const ::testing::TestParamInfo<ViewFitCase>& info) { return info.param.name; });

TEST(DrawingFit, SelectsTheNamedImage) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 600));
    fit_drawing_view(0, 0, 14000, 10000, 1000, 1000, "Image13");
    EXPECT_NE(output_ctx.canvas_owner, nullptr);
    fit_drawing_view(0, 0, 14000, 10000, 1000, 1000, nullptr);
    EXPECT_EQ(output_ctx.current_canvas, &platform::printer().canvas());
}

}  // namespace

// The roof plan over storey 1 of the building "two-by-three": two roof planes, a strut and
// a beam, in a DXF file, on a screen image and on a printed page.
#include "drawings/roof_plan.h"

#include "model/building_model.h"
#include "model/roof_model.h"
#include "output/device_mapping.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::fields;
using vk_test::Lines;
using vk_test::number;

// The layer names are compared with those read back from the DXF file. The planes and struts over
// storey 1 go on that storey's roof layer, while the roof beams share the beam layer of level 2.
const char roof_layer[] = "1階屋根";
const char roof_beam_layer[] = "2階梁";

// Copies the points into the plane's first vertices at height 0, then sets the count and the load
// code. Vertices past the end of the list keep what they held, so raising the count later exposes
// them; the capacity test below relies on that.
void set_plane(roof_plane& plane, const std::vector<plane_point>& points, int load_kind) {
    for (std::size_t j = 0; j < points.size(); ++j)
        set_plane_vertex(plane, static_cast<int>(j), {points[j].x, points[j].y, 0.0});
    set_plane_vertex_count(plane, static_cast<int>(points.size()));
    set_plane_load_kind(plane, load_kind);
}

// Roof level 1: plane P1 of code 1 over X1-X4, plane P2 of code 12 beyond it to x = 8000,
// a strut at (3000, 2000) and a beam along y = 2000.
void build_roof() {
    vk_test::build_two_by_three();
    // Floor argument 0 of draw_roof_plan draws roof level 1, so tests that change the drawn roof
    // edit index 1 and still pass floor 0.
    roof_storey& roof = vkcom.roof_model[1];
    roof.plane_count = 2;
    set_plane(roof.planes[0], {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, 1);
    // P2 repeats the edge x = 6000 of P1. Both planes store it, so it is drawn twice and counts
    // twice in the line totals.
    set_plane(roof.planes[1], {{6000, 0}, {8000, 0}, {8000, 4000}, {6000, 4000}}, 12);
    roof.strut_count = 1;
    set_strut_position(roof.struts[0], {3000, 2000, 0});
    roof.beam_count = 1;
    set_beam_start(roof.beams[0], {0, 2000, 0});
    set_beam_end(roof.beams[0], {8000, 2000, 0});
}

struct roof_drawing {
    // The tests expect 0 or -1, so a draw call that did not run cannot pass for either result.
    int result = -2;
    dxf_readout dxf;

    // The DXF point of the strut's circle: the paper point of model (3000, 2000).
    plane_point strut() const {
        // The centre stands in fields 3 and 4. at(0) throws when the layer holds no circle, so a
        // test that may have none must check the count first.
        const std::vector<std::string> f = fields(dxf.of_kind("CIRCLE", roof_layer).at(0));
        return {number(f[3]), number(f[4])};
    }
};

roof_drawing drawn(vk_test::OutputFixture& fixture, int floor, int labels) {
    roof_drawing drawing;
    drawing.dxf =
        vk_test::drawn_in_dxf(fixture, [&] { drawing.result = draw_roof_plan(floor, labels); });
    return drawing;
}

// Whether the label's top-left corner lies 9 units left of and 6 above the point.
bool label_beside(const dxf_readout& dxf, const std::string& text, const plane_point& mean) {
    for (const std::string& line : dxf.of_kind("TEXT", roof_layer)) {
        const std::vector<std::string> f = fields(line);
        // For TEXT, field 2 is the height and fields 3 and 4 are the lower left corner, so y plus
        // height gives the top edge. With the mean at (3000, 2000) the corner must be at (2991,
        // 2006).
        if (f.back() == text && std::abs(number(f[3]) - (mean.x - 9)) < 1e-6 &&
            std::abs(number(f[4]) + number(f[2]) - (mean.y + 6)) < 1e-6)
            return true;
    }
    return false;
}

TEST(RoofPlanDxf, PlanesAndStrutOnTheRoofLayerAndTheBeamOnTheBeamLayer) {
    vk_test::OutputFixture fixture;
    build_roof();
    const roof_drawing drawing = drawn(fixture, 0, 1);
    EXPECT_EQ(drawing.result, 0);
    const dxf_readout& dxf = drawing.dxf;
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});
    // Two closed quadrilaterals give 4 + 4 lines, the shared edge included twice.
    EXPECT_EQ(dxf.of_kind("LINE", roof_layer).size(), 8u);
    ASSERT_EQ(dxf.of_kind("CIRCLE", roof_layer).size(), 1u);
    // Every expected coordinate below is an offset from this point, so the test does not depend on
    // where the sheet places the plan. Model (0, 0) is p minus (3000, 2000).
    const plane_point p = drawing.strut();  // also the mean of P1's points
    EXPECT_TRUE(dxf.has("CIRCLE", roof_layer, {p.x, p.y, 300}));
    EXPECT_TRUE(dxf.has("LINE", roof_layer, {p.x - 3000, p.y - 2000, p.x + 3000, p.y - 2000}));
    // The upper edge of P2, from (8000, 4000) to (6000, 4000), in the order its vertices are
    // stored.
    EXPECT_TRUE(dxf.has("LINE", roof_layer, {p.x + 5000, p.y + 2000, p.x + 3000, p.y + 2000}));
    EXPECT_EQ(dxf.texts(roof_layer), (Lines{"ﾔ", "ｿ9"}));
    // Pins the encoding of the literals: in Shift JIS this half-width character is the single byte
    // D4, in UTF-8 it would be three bytes. If the file is compiled with another character set,
    // this line shows why the label comparisons fail.
    EXPECT_EQ(std::string("ﾔ"), "\xD4");
    EXPECT_TRUE(label_beside(dxf, "ﾔ", p));
    // The mean x of P2 is (6000 + 8000 + 8000 + 6000) / 4 = 7000, which is 4000 right of the
    // strut; the mean y is 2000 for both planes.
    EXPECT_TRUE(label_beside(dxf, "ｿ9", {p.x + 4000, p.y}));
    ASSERT_EQ(dxf.of_kind("LINE", roof_beam_layer).size(), 1u);
    EXPECT_TRUE(dxf.has("LINE", roof_beam_layer, {p.x - 3000, p.y, p.x + 5000, p.y}));
}

// P1 keeps code 1 in every row and second_code replaces the code of P2, so the first label stays
// fixed and only the second one varies.
struct roof_label_case {
    const char* name;
    int labels;
    int second_code;
    Lines texts;
};

class RoofPlanLabels : public ::testing::TestWithParam<roof_label_case> {};

CASE_TEST(RoofPlanLabels, ByLoadKind) {
    const roof_label_case& c = GetParam();
    vk_test::OutputFixture fixture;
    build_roof();
    // Has to follow build_roof, which gives P2 code 12.
    set_plane_load_kind(vkcom.roof_model[1].planes[1], c.second_code);
    EXPECT_EQ(drawn(fixture, 0, c.labels).dxf.texts(roof_layer), c.texts);
}

// Codes 0 and 16 leave P2 without a label while P1 keeps its own. The number after the letter is
// not a fixed offset from the code: 3 gives 1 here, and 12 gives 9 in the test above.
CASE_TABLE(Cases, RoofPlanLabels,
           vk_test::case_list(roof_label_case{"labels_off", 0, 12, {}},
                              roof_label_case{"floor", 1, 2, {"ﾔ", "ﾕ"}},
                              roof_label_case{"other_1", 1, 3, {"ﾔ", "ｿ1"}},
                              roof_label_case{"code_above_15", 1, 16, {"ﾔ"}},
                              roof_label_case{"code_0", 1, 0, {"ﾔ"}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(RoofPlanDxf, CountsAreReadOnlyUpToTheTables) {
    vk_test::OutputFixture fixture;
    build_roof();
    roof_storey& roof = vkcom.roof_model[1];
    // Each count is set one past its table, so a loop that trusted the count would read beyond the
    // last element. The expected totals are those of full tables.
    set_plane_vertex_count(roof.planes[0], roof_plane_vertex_capacity + 1);
    roof.plane_count = roof_plane_capacity + 1;
    roof.strut_count = roof_item_capacity + 1;
    roof.beam_count = roof_item_capacity + 1;
    const dxf_readout dxf = drawn(fixture, 0, 1).dxf;
    // P1 joins its 64 points (zeros past the fourth), P2 its four.
    EXPECT_EQ(dxf.of_kind("LINE", roof_layer).size(), 64u + 4u);
    // The entries after the first were not set by build_roof but lie within the count, so they are
    // drawn as well: 500 circles, and 500 beam lines.
    EXPECT_EQ(dxf.of_kind("CIRCLE", roof_layer).size(), 500u);
    EXPECT_EQ(dxf.of_kind("LINE", roof_beam_layer).size(), 500u);
}

struct nothing_case {
    const char* name;
    // Runs after build_roof and before the drawing, so it alters a complete roof.
    std::function<void()> change;
    int floor;
};

class RoofPlanNothing : public ::testing::TestWithParam<nothing_case> {};

CASE_TEST(RoofPlanNothing, GivesMinusOneAndWritesNoEntity) {
    vk_test::OutputFixture fixture;
    build_roof();
    GetParam().change();
    const roof_drawing drawing = drawn(fixture, GetParam().floor, 1);
    EXPECT_EQ(drawing.result, -1);
    for (const char* kind : {"LINE", "TEXT", "CIRCLE"})
        EXPECT_EQ(drawing.dxf.of_kind(kind), Lines{}) << kind;
}

// The first row leaves the strut and the beam in place, showing that planes are required for a
// drawing. The second row leaves the roof as built and differs in the floor argument alone.
CASE_TABLE(Cases, RoofPlanNothing,
           vk_test::case_list(nothing_case{"struts_but_no_plane",
                                           [] { vkcom.roof_model[1].plane_count = 0; }, 0},
                              nothing_case{"storey_level_4", [] {}, 4}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(RoofPlanDxf, OriginIsTheSmallestCornerOfEveryRoofLevel) {
    vk_test::OutputFixture fixture;
    build_roof();
    const plane_point before = drawn(fixture, 0, 0).strut();
    // Builds the roof afresh so that the added upper plane is the one difference between the two
    // drawings.
    build_roof();
    roof_storey& upper = vkcom.roof_model[2];
    upper.plane_count = 1;
    // Level 2 is not drawn for floor 0, yet its corner at x = -1000 becomes the smallest of all
    // levels. The strut then lies 3000 - (-1000) = 4000 from the origin instead of 3000, hence the
    // shift of 1000 in x and none in y.
    set_plane(upper.planes[0], {{-1000, 0}, {0, 0}, {0, 1000}}, 1);
    const roof_drawing after = drawn(fixture, 0, 0);
    EXPECT_DOUBLE_EQ(after.strut().x, before.x + 1000);
    EXPECT_DOUBLE_EQ(after.strut().y, before.y);
    const plane_point p = after.strut();
    EXPECT_TRUE(
        after.dxf.has("LINE", roof_layer, {p.x - 3000, p.y - 2000, p.x + 3000, p.y - 2000}));
}

TEST(RoofPlanImage, StrutCircleOfThreeHundredMillimetres) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    build_roof();
    vk_test::select_screen_page("Image13");
    EXPECT_EQ(draw_roof_plan(0, 1), 0);
    const model_point strut{3000, 2000, 0};
    model_point p;
    // Must follow draw_roof_plan, because the conversion and the scale read below are those the
    // plan has just set.
    to_paper_points(1, &strut, &p);
    const double r = get_figure_scale() * 300.0;
    // Paper y grows upward and device y downward, so the corner with y + r comes first, as the
    // upper left of the ellipse's rectangle.
    const device_position low = flipped_position(p.x - r, p.y + r);
    const device_position high = flipped_position(p.x + r, p.y - r);
    std::vector<std::vector<int>> ellipses;
    std::vector<std::string> texts;
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records()) {
        if (record.operation == "ellipse") ellipses.push_back(record.arguments);
        if (record.operation == "text_out") texts.push_back(record.text);
    }
    EXPECT_EQ(ellipses,
              (std::vector<std::vector<int>>{{device_pixel(low.x), device_pixel(low.y),
                                              device_pixel(high.x), device_pixel(high.y)}}));
    EXPECT_EQ(vk_test::count_text(texts, "ﾔ"), 1);
    EXPECT_EQ(vk_test::count_text(texts, "ｿ9"), 1);
}

TEST(RoofPlanPrint, LabelsOnThePage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    build_roof();
    begin_print_document();
    // The view is set after the document has begun and restored before it ends, so the plan is
    // drawn between the two on the open page.
    set_plan_view_upper_half();
    EXPECT_EQ(draw_roof_plan(0, 1), 0);
    restore_view();
    end_print_document();
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    // X1 and X4 are the names of the outer grid lines, which the plan prints besides the plane
    // labels.
    for (const char* text : {"ﾔ", "ｿ9", "X1", "X4"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
}

}  // namespace

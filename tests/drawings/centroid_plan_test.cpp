// The simplified centroid plan of the building "two-by-three" with three parts, in a DXF
// file, on a screen image and on a printed page.
#include "drawings/centroid_plan.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::fields;
using vk_test::Lines;
using vk_test::number;

// The regions B = (1, 1, 2, 2), A = (3, 1, 4, 2) and C = (1, 2, 2, 3) as regions 2, 1 and 3 of
// the storey, anchored at their first corners; centres K (3.64, 5.46) and G (3.00, 2.00).
void build_centroid_parts() {
    vk_test::build_two_by_three();
    // Each row holds X1, Y1, X2, Y2. The storage order is A, B, C, while the plan numbers them B,
    // A, C, so a plan that simply followed the storage order would fail.
    const int16_t parts[3][4] = {{3, 1, 4, 2}, {1, 1, 2, 2}, {1, 2, 2, 3}};
    for (int n = 0; n < 3; ++n)
        std::copy(parts[n], parts[n] + 4, vkcom.simplified_regions[0][n].region_values);
    // The region count and the corners must be in place before the node index is rebuilt, as the
    // index carries the region numbers at the nodes.
    vkcom.hcnt[region_kind][0] = 3;
    rebuild_node_index();
    storey_result_record& results = vkcom.kcal[0];
    // Index 1 of a centre is its x and index 0 its y, both in metres.
    rigidity_centre(results, 1) = 3.64f;
    rigidity_centre(results, 0) = 5.46f;
    gravity_centre(results, 1) = 3.0f;
    gravity_centre(results, 0) = 2.0f;
}

// DXF position of the model point (mm): page origin (1080, 600) at DXF (1080, 27100).
double dxf_x(double x) {
    return 1080 + x;
}
double dxf_y(double y) {
    // Page y 600 lands at 27100, so the sheet adds 26500 to y while x is taken over unchanged.
    return 27100 + y;
}

// Whether the text is written with its top-left corner at the DXF point (the entity's
// insertion point lies one text height below the top).
bool text_at(const dxf_readout& dxf, const std::string& text, double x, double top) {
    // In a TEXT entry field 2 is the height, fields 3 and 4 are the insertion point and the last
    // field is the text. Insertion y plus height gives the top that is compared.
    for (const std::string& line : dxf.of_kind("TEXT")) {
        const std::vector<std::string> f = fields(line);
        if (f.back() != text) continue;
        if (std::abs(number(f[3]) - x) < 1e-6 && std::abs(number(f[4]) + number(f[2]) - top) < 1e-6)
            return true;
    }
    return false;
}

// The four sides and two diagonals of the part between grid corners (X1, Y1), (X2, Y2).
void expect_part_lines(const dxf_readout& dxf, int x1, int y1, int x2, int y2) {
    const double ax = dxf_x((x1 - 1) * 2000.0), ay = dxf_y((y1 - 1) * 2000.0);
    const double cx = dxf_x((x2 - 1) * 2000.0), cy = dxf_y((y2 - 1) * 2000.0);
    const std::vector<std::vector<double>> lines = {{ax, ay, cx, ay}, {cx, ay, cx, cy},
                                                    {cx, cy, ax, cy}, {ax, cy, ax, ay},
                                                    {ax, ay, cx, cy}, {ax, cy, cx, ay}};
    for (const std::vector<double>& line : lines)
        EXPECT_TRUE(dxf.has("LINE", "", line))
            << line[0] << " " << line[1] << " " << line[2] << " " << line[3];
}

// Whether the order number is written one cell right of the middle of the part of one
// span whose first corner is node (iy, ix), centred on its height between the diagonals
// (a text row of 140 units).
bool part_number_at(const dxf_readout& dxf, const std::string& text, int iy, int ix) {
    // Here iy and ix count from zero, unlike the corners of expect_part_lines. For node (0, 2) the
    // middle is (5000, 1000), so the text starts at DXF x 1080 + 5000 + 90 = 6170 with its top at
    // 27100 + 1000 + 70 = 28170.
    return text_at(dxf, text, dxf_x(ix * 2000.0 + 1000) + 90, dxf_y(iy * 2000.0 + 1000) + 70);
}

int counted_texts(const dxf_readout& dxf, const std::string& text) {
    return vk_test::count_text(dxf.texts(""), text);
}

// Holds the output fixture and the drawing's return value for the DXF tests. The result starts at
// -1, which neither a drawn plan (1) nor an empty one (0) returns.
class CentroidPlanDxf : public ::testing::Test {
protected:
    dxf_readout drawn(const std::function<void()>& change = [] {}) {
        build_centroid_parts();
        // The change comes after the node index has been built, so a case can alter an index entry
        // without a later rebuild replacing it.
        change();
        return vk_test::drawn_in_dxf(fixture_, [this] {
            vk_test::whole_grid_window();
            result_ = draw_simple_centroid_plan(0);
        });
    }
    vk_test::OutputFixture fixture_;
    int result_ = -1;
};

// The numbers follow the nodes row by row: B at (0, 0), A at (0, 2), then C in the next row at (1,
// 0).
TEST_F(CentroidPlanDxf, PartsNumberedInNodeOrder) {
    const dxf_readout dxf = drawn();
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});
    expect_part_lines(dxf, 1, 1, 2, 2);
    expect_part_lines(dxf, 3, 1, 4, 2);
    expect_part_lines(dxf, 1, 2, 2, 3);
    EXPECT_TRUE(part_number_at(dxf, "1", 0, 0));  // B
    EXPECT_TRUE(part_number_at(dxf, "2", 0, 2));  // A
    EXPECT_TRUE(part_number_at(dxf, "3", 1, 0));  // C
    for (const char* name : {"X1", "X4", "Y1", "Y3"})
        EXPECT_EQ(counted_texts(dxf, name), 1) << name;
}

TEST_F(CentroidPlanDxf, CentresWithTheirCoordinates) {
    const dxf_readout dxf = drawn();
    // The centres are stored in single precision.
    const double kx = dxf_x(3.64f * 1000.0), ky = dxf_y(5.46f * 1000.0);
    const double gx = dxf_x(3000), gy = dxf_y(2000);
    // K is a single circle of radius 10 with a cross as wide as the circle; G is two circles of
    // radius 10 and 5 around one point. That makes the three circles counted below.
    EXPECT_TRUE(dxf.has("CIRCLE", "", {kx, ky, 10}));
    EXPECT_TRUE(dxf.has("LINE", "", {kx - 10, ky, kx + 10, ky}));
    EXPECT_TRUE(dxf.has("LINE", "", {kx, ky - 10, kx, ky + 10}));
    EXPECT_TRUE(dxf.has("CIRCLE", "", {gx, gy, 10}));
    EXPECT_TRUE(dxf.has("CIRCLE", "", {gx, gy, 5}));
    EXPECT_EQ(dxf.of_kind("CIRCLE").size(), 3u);
    // A coordinate label starts five cells of 90 units left of its centre, with its top 120 units
    // below it.
    EXPECT_TRUE(text_at(dxf, "(3.64,5.46)", kx - 5 * 90, ky - 120));
    EXPECT_TRUE(text_at(dxf, "(3.00,2.00)", gx - 5 * 90, gy - 120));
}

// Each case makes part A unusable in a different way and leaves B and C as they are.
struct dropped_part_case {
    const char* name;
    std::function<void()> change;
};

class CentroidPlanDroppedPart : public CentroidPlanDxf,
                                public ::testing::WithParamInterface<dropped_part_case> {};

// The numbering closes up when A drops out: C, third in the full plan, becomes 2 and no 3 is
// written. The last check looks for a diagonal of A, from (4000, 0) to (6000, 2000).
CASE_TEST(CentroidPlanDroppedPart, DrawsNothingAndTakesNoNumber) {
    const dxf_readout dxf = drawn(GetParam().change);
    EXPECT_TRUE(part_number_at(dxf, "1", 0, 0));
    EXPECT_TRUE(part_number_at(dxf, "2", 1, 0));
    EXPECT_EQ(counted_texts(dxf, "3"), 0);
    EXPECT_FALSE(dxf.has("LINE", "", {dxf_x(4000), dxf_y(0), dxf_x(6000), dxf_y(2000)}));
}

CASE_TABLE(Cases, CentroidPlanDroppedPart,
           vk_test::case_list(
               dropped_part_case{"number_above_ten", [] { vkcom.htbl[0][0][2].region_no = 11; }},
               dropped_part_case{"corner_outside_the_grid",
                                 [] { vkcom.simplified_regions[0][0].region_values[2] = 40; }}),
           [](const auto& info) { return std::string(info.param.name); });

struct empty_case {
    const char* name;
    std::function<void()> build;
    int floor;
};

class CentroidPlanNothing : public CentroidPlanDxf,
                            public ::testing::WithParamInterface<empty_case> {};

// Draws without the helper drawn(), which would put the three parts into the building before every
// drawing.
CASE_TEST(CentroidPlanNothing, DrawsNothing) {
    GetParam().build();
    const dxf_readout dxf = vk_test::drawn_in_dxf(fixture_, [this] {
        vk_test::whole_grid_window();
        result_ = draw_simple_centroid_plan(GetParam().floor);
    });
    EXPECT_EQ(result_, 0);
    for (const char* kind : {"LINE", "TEXT", "CIRCLE"})
        EXPECT_EQ(dxf.of_kind(kind), Lines{}) << kind;
}

// The second case has all three parts but asks for floor 4, so the empty result comes from the
// floor alone.
CASE_TABLE(Cases, CentroidPlanNothing,
           vk_test::case_list(
               empty_case{
                   "grid_without_spans",
                   [] {
                       vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
                   },
                   0},
               empty_case{"storey_level_4", build_centroid_parts, 4}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(CentroidPlanImage, SameTextsAndMarks) {
    // The result window needs its Image13 before the screen page can be selected on it.
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    build_centroid_parts();
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_simple_centroid_plan(0), 1);
    std::vector<std::string> texts;
    int ellipses = 0;
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records()) {
        if (record.operation == "text_out") texts.push_back(record.text);
        // Adds one for each ellipse record; the total of three matches the circles of the DXF
        // plan, one for K and two for G.
        ellipses += record.operation == "ellipse";
    }
    // Whole texts are counted: "3" is expected once although "(3.64,5.46)" contains that digit
    // too.
    for (const char* text : {"1", "2", "3", "(3.64,5.46)", "(3.00,2.00)"})
        EXPECT_EQ(vk_test::count_text(texts, text), 1) << text;
    EXPECT_EQ(ellipses, 3);
}

TEST(CentroidPlanPrint, CoordinatesAndAxisNamesOnThePage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    build_centroid_parts();
    begin_print_document();
    set_plan_view_upper_half();
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_simple_centroid_plan(0), 1);
    restore_view();
    // The document has to be closed before its PDF file is read back, and the view is restored
    // before that.
    end_print_document();
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    // Searches within the page text, as a page comes back as one string and not as separate texts.
    for (const char* text : {"(3.64,5.46)", "(3.00,2.00)", "X1", "X4", "Y1", "Y3"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
}

}  // namespace

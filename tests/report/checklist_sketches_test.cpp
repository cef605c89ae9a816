// The foundation sections of the last checklist page, checked by a handful of their lines
// and bars read back from DXF (the heavy pen's lines on LAYER8, the light pen's on LAYER5),
// on the printer under the checklist view, and on paper beside page 3.
#include "report/checklist_sketches.h"

#include "model/building_model.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "output/text_targets.h"
#include "platform/printer.h"
#include "report/prescriptive_checklist.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

const std::string heavy = "LAYER8";
const std::string light = "LAYER5";

// A LINE entity cut down to what the tests compare: its layer name and its two ends in sheet
// coordinates, in the order they were written.
struct sketch_line {
    std::string layer;
    plane_point from;
    plane_point to;
};

// The entities are copied out of the sheet, so a sketch can still be examined after the DxfSheet
// in drawn() is gone. pen_after holds the pen width left behind by the drawing call.
struct drawn_sketch {
    std::vector<sketch_line> lines;
    std::vector<DxfEntity> circles;
    int pen_after = 0;
};

drawn_sketch drawn(const std::function<void()>& draw) {
    drawn_sketch sketch;
    DxfSheet sheet;
    // Starts from a width other than the 1 the tests expect afterwards, so pen_after shows that
    // the sketch itself changed the pen.
    set_pen_width(3);
    draw();
    sketch.pen_after = output_ctx.current_pen_font.pen_width;
    for (const DxfEntity& e : sheet.entities()) {
        if (e.type == "LINE")
            sketch.lines.push_back({e.groups.at(8), {e.number(10), e.number(20)},
                                    {e.number(11), e.number(21)}});
        if (e.type == "CIRCLE") sketch.circles.push_back(e);
    }
    return sketch;
}

// Compares with an absolute tolerance on each axis, because the coordinates come back from DXF
// rather than straight from the drawing call.
bool near(const plane_point& a, const plane_point& b) {
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

// The direction of drawing does not matter, but the segment must match end to end: a longer line
// running through both points is not found, nor is the same line on the other layer.
bool has_line(const drawn_sketch& s, const std::string& layer, plane_point from, plane_point to) {
    return std::any_of(s.lines.begin(), s.lines.end(), [&](const sketch_line& l) {
        return l.layer == layer && ((near(l.from, from) && near(l.to, to)) ||
                                    (near(l.from, to) && near(l.to, from)));
    });
}

// The x of the circles of that radius centred at height y, left to right.
std::vector<double> circles_at(const drawn_sketch& s, double y, double radius) {
    std::vector<double> xs;
    for (const DxfEntity& c : s.circles)
        if (std::abs(c.number(20) - y) < 1e-6 && std::abs(c.number(40) - radius) < 1e-6)
            xs.push_back(c.number(10));
    // Sorting makes the result independent of drawing order. Duplicates stay in, so a bar drawn
    // twice fails the comparison with the expected list.
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST(ChecklistSketches, MatFoundationEdgeAroundItsAnchor) {
    const drawn_sketch s = drawn([] { draw_checklist_foundation_sketch_1(1130, -1150); });
    EXPECT_TRUE(has_line(s, heavy, {1130, -1150}, {1180, -1150}));
    EXPECT_TRUE(has_line(s, heavy, {1130, -1150}, {1130, -1400}));
    EXPECT_TRUE(has_line(s, heavy, {1210, -1400}, {1270, -1340}));
    EXPECT_TRUE(has_line(s, heavy, {1130, -1305}, {1030, -1305}));
    // Each hatch line rises 50 over 50 and stands 7 above the one before: k = 1 runs from (1130,
    // -1268) to (1180, -1218).
    for (double k : {1.0, 2.0, 3.0})
        EXPECT_TRUE(has_line(s, light, {1130, -1275 + 7 * k}, {1180, -1225 + 7 * k})) << k;
    // Bars of radius 7 centred at -1312 reach up to -1305, the level of the heavy line checked
    // above. Their centres are 60 apart, and the vectors are compared exactly, without the
    // tolerance used for lines.
    EXPECT_EQ(circles_at(s, -1312, 7), (std::vector<double>{1155, 1215, 1275, 1335, 1395}));
    EXPECT_EQ(circles_at(s, -1150, 4), (std::vector<double>{1080}));
    EXPECT_TRUE(has_line(s, light, {1155, -1415}, {1170, -1400}));
    EXPECT_TRUE(has_line(s, light, {1160, -1415}, {1175, -1400}));
    EXPECT_EQ(s.pen_after, 1);
}

TEST(ChecklistSketches, StripFootingAroundItsAnchor) {
    const drawn_sketch s = drawn([] { draw_checklist_foundation_sketch_2(1170, -1700); });
    // The corners in drawing order from the anchor: a stem 50 wide and 230 high on a base 250 wide
    // and 70 high.
    const std::vector<plane_point> outline = {{1170, -1700}, {1170, -1930}, {1070, -1930},
                                              {1070, -2000}, {1320, -2000}, {1320, -1930},
                                              {1220, -1930}, {1220, -1700}};
    // The modulo closes the outline: at i = 7 the line runs from (1220, -1700) back to the anchor.
    for (std::size_t i = 0; i < outline.size(); ++i)
        EXPECT_TRUE(has_line(s, heavy, outline[i], outline[(i + 1) % outline.size()])) << i;
    EXPECT_TRUE(has_line(s, light, {1220, -1830}, {1370, -1830}));
    // Under the base the ground marks come in pairs 4 apart, each pair starting at the x of a bar.
    for (double x : {1100.0, 1195.0, 1290.0}) {
        EXPECT_TRUE(has_line(s, light, {x, -2020}, {x + 20, -2000})) << x;
        EXPECT_TRUE(has_line(s, light, {x + 4, -2020}, {x + 24, -2000})) << x;
    }
    EXPECT_EQ(circles_at(s, -1965, 7), (std::vector<double>{1100, 1195, 1290}));
    EXPECT_EQ(s.pen_after, 1);
}

TEST(ChecklistSketches, OnThePrinterUnderTheChecklistView) {
    OutputFixture fixture;
    PageSetupAnswer answer(1, 0);
    begin_print_document();
    set_checklist_view();
    // Forgets the calls made while the document and view were set up. The page header is recorded
    // after this and has to be cut off separately below.
    fixture.printer_recorder().clear();
    draw_checklist_foundation_sketch_1(1130, -1150);
    restore_view();
    end_print_document();
    // The checklist view fits 3360 sheet units into the page height, so this is printer units per
    // sheet unit.
    const double s = platform::printer().page_height() / 3360.0;
    std::vector<std::string> calls = fixture.printer_calls();
    // After the page header the figure heads its page with.
    calls.erase(calls.begin(), std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
                    return call.rfind("move_to", 0) == 0;
                }));
    // Without any move_to the erase above empties the list, and this stops the test before it is
    // indexed.
    ASSERT_GE(calls.size(), 2u);
    // Sheet y grows upwards and printer y downwards, so -1150 lands at 397 + 1150 = 1547 units
    // from the top. The scaled value is truncated, not rounded.
    EXPECT_EQ(calls[0], "move_to " + std::to_string(static_cast<int>(1130 * s)) + " " +
                            std::to_string(static_cast<int>((397 + 1150) * s)));
    EXPECT_EQ(calls[1], "line_to " + std::to_string(static_cast<int>(1180 * s)) + " " +
                            std::to_string(static_cast<int>((397 + 1150) * s)));
}

// As the report prints it: the sketches on the page's first sheet, then its lines from the
// body's first row. The last item would run below the body: it stands under the table opened
// again on the next sheet, the first closed above it.
TEST(ChecklistSketches, BesidePageThreeOnPaper) {
    OutputFixture fixture;
    reset_model(false);
    PageSetupAnswer answer(1, 0);
    begin_print_document();
    set_checklist_view();
    draw_checklist_foundation_sketch_1(1130, -1150);
    draw_checklist_foundation_sketch_2(1170, -1700);
    // The view applies to the sketches only and is given back before the text is laid out in rows.
    restore_view();
    start_text_at_row(first_body_line);
    print_spec_checklist_page(3);
    print_text_target(10, first_body_line);
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "地盤と基礎に対する構造計算と仕様規定チェックリスト"));
    EXPECT_TRUE(holds(pages[0], "接地圧の検定は省略"));
    // The row's right border followed at once by a bottom left corner shows that the table is
    // closed directly under this row.
    EXPECT_TRUE(holds(pages[0], "短期接地圧の検定を行う│└"));
    EXPECT_FALSE(holds(pages[0], "基礎ばりの検定"));
    // Here a top right corner comes just before the item, so the table was opened again above it.
    EXPECT_TRUE(holds(pages[1], "┐│(7)基礎ばりの検定"));
    EXPECT_TRUE(pdf_page_to_png(fixture.pdf_file(), 1,
                                VK_TEST_OUTPUT_DIR "/checklist_page_3_with_sketches.png"));
}

}  // namespace
}  // namespace vk_test

// The report's drawing layer on the printer page: millimetres from the lower-left corner
// to device pixels, the page gate, the font cache, the pens and brushes, and the figure
// kernel's output on the report page.
#include "tests/overview/report_page_fixture.h"

namespace vk_test {
namespace {

using platform::BrushStyle;
using platform::PenStyle;

// Checks the report's drawing routines through the calls the recorder notes and the pens, brushes
// and fonts left behind. SetUp opens the page gate (printing on, target page 1, counter 1), so a
// test can draw at once; the gate test alone sets those globals itself. Positions go in as
// millimetres from the lower-left corner and come back as pixels counted from the top: 100 mm up
// is 2362 pixels, so y is 7017 − 2362 = 4655. Figure output uses its own units on the same canvas.
class ReportLayer : public ReportPageTest {};

TEST_F(ReportLayer, NothingIsDrawnWhileCountingOrOffThePrintedPage) {
    const page_point line[] = {{20, 100}, {120, 100}};
    struct {
        int active;
        int target;
        int composing;
        bool drawn;
    } const cases[] = {{0, 1, 1, false}, {1, 2, 3, false}, {1, 2, 2, true}};
    for (const auto& c : cases) {
        recorder->clear();
        // The font cache outlives a case, so it is emptied here; otherwise the count below would
        // not tell whether this case made a font.
        empty_report_fonts();
        printing_active = c.active;
        print_target_page = c.target;
        report_page_counter = c.composing;
        select_report_font(10);
        draw_page_text({20, 260}, "頁");
        draw_page_polygon(2, line);
        draw_page_circle({50, 50}, 3);
        select_pen_and_brush(1, 3);
        report_figure_output().draw_line(0, 0, 10, 10);
        // Six records when drawn: one text, two for the open line, one circle and two for the
        // figure's line. Choosing a font or a pen adds none.
        EXPECT_EQ(recorder->records().size(), c.drawn ? 6u : 0u) << c.composing;
        EXPECT_EQ(report_font_count(), c.drawn ? 1 : 0) << c.composing;
    }
}

TEST_F(ReportLayer, PolygonsAreOutlinesInDevicePixels) {
    const page_point points[] = {{20, 100}, {120, 100}, {120, 50}};
    draw_page_polygon(2, points);
    EXPECT_EQ(calls(), (std::vector<std::string>{"move_to 472 4655", "line_to 2835 4655"}));
    recorder->clear();
    // One point or none makes no stroke, not even a move. With three points the outline below
    // returns to its start.
    draw_page_polygon(1, points);
    draw_page_polygon(0, points);
    EXPECT_TRUE(calls().empty());
    draw_page_polygon(3, points);
    EXPECT_EQ(calls(), (std::vector<std::string>{"move_to 472 4655", "line_to 2835 4655", "line_to 2835 5836",
                                                 "line_to 472 4655"}));
}

TEST_F(ReportLayer, TextsAreMinchoInOpaqueWhiteCellsWhateverBrushIsSelected) {
    // The brush number comes first in this call, whatever the name suggests. Brush 2 is grey and
    // must be back on the canvas after the text has been drawn on white.
    select_pen_and_brush(2, 1);
    select_report_font(10);
    draw_page_text({20, 260}, "構造");
    ASSERT_EQ(calls(), std::vector<std::string>{"text_out 472 875 構造"});
    const platform::CanvasRecord& text = recorder->records()[0];
    EXPECT_EQ(text.font.face, "ＭＳ 明朝");
    EXPECT_EQ(text.font.height, -94);
    EXPECT_EQ(text.brush.colour, platform::colour_white);
    EXPECT_EQ(text.brush.style, BrushStyle::solid);
    EXPECT_EQ(printer.canvas().brush.colour, 0xDFDFDF);
}

TEST_F(ReportLayer, PensAndBrushesOfTheReport) {
    struct {
        int brush;
        int pen;
        int width;
        PenStyle style;
        platform::Colour colour;
        BrushStyle brush_style;
    } const cases[] = {
        {11, 2, 7, PenStyle::solid, platform::colour_white, BrushStyle::solid},
        {1, 3, 14, PenStyle::solid, platform::colour_black, BrushStyle::solid},
        {9, 4, 1, PenStyle::dot, platform::colour_black, BrushStyle::cross},
        {10, 7, 1, PenStyle::dash_dot_dot, 0xF6F6F6, BrushStyle::solid},
    };
    for (const auto& c : cases) {
        select_pen_and_brush(c.brush, c.pen);
        const platform::Canvas& canvas = printer.canvas();
        EXPECT_EQ(canvas.pen.width, c.width) << c.pen;
        EXPECT_EQ(canvas.pen.style, c.style) << c.pen;
        EXPECT_EQ(canvas.brush.colour, c.colour) << c.brush;
        EXPECT_EQ(canvas.brush.style, c.brush_style) << c.brush;
    }
}

TEST_F(ReportLayer, FigureOutputLandsOnThePageAtItsScale) {
    report_figure_output figure;
    figure.set_line_style(1);
    EXPECT_EQ(printer.canvas().pen.width, 14);
    figure.set_pen_width(1);
    EXPECT_EQ(printer.canvas().pen.width, 14);
    // Width 2 is the thinner pen here: 7 pixels, about 0.3 mm, against 14 pixels, about 0.6 mm.
    figure.set_pen_width(2);
    EXPECT_EQ(printer.canvas().pen.width, 7);
    figure.draw_line(0, 0, 10, 0);
    figure.draw_circle(0, 0, 10, 10);
    // (0, 0) is 9 mm from the left and 18 mm above the bottom; the circle's box is moved
    // 0.2 mm to the left (the unshifted corners would be 213 and 253).
    EXPECT_EQ(calls(), (std::vector<std::string>{"move_to 213 6592", "line_to 253 6592", "ellipse 208 6549 248 6592"}));
}

TEST_F(ReportLayer, TheFontCacheKeepsSixtyFourSizes) {
    // Asks for six sizes more than the cache holds; the count must stop at 64, and one more
    // request must not move it.
    for (int size = 1; size <= 70; ++size) select_report_font(size);
    EXPECT_EQ(report_font_count(), 64);
    select_report_font(3);
    EXPECT_EQ(report_font_count(), 64);
    empty_report_fonts();
    EXPECT_EQ(report_font_count(), 0);
}

}  // namespace
}  // namespace vk_test

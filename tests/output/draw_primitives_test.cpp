// Figures drawn on a canvas: model coordinates mapped through the output context, and the
// pen and font the setters give the calls that follow.
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/pen_font.h"

#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::OutputFixture;

// Shared by the tests below as a description only; each test builds its own OutputFixture from it
// and therefore starts with an empty record list.
const vk_test::ResultWindowLayout layout = vk_test::ResultWindowLayout().image("Image13", 800, 600);

// One drawing call with the output context it runs under. The expected calls are written as the
// operation name followed by its device arguments.
struct MappingCase {
    const char* name;
    double scale;
    double origin_x;
    double origin_y;
    double flip_height;
    // Held as a function so that the drawing runs inside the test, after the canvas and the
    // context are set, and not while the table is being built.
    std::function<int()> draw;
    std::vector<std::string> calls;
};

class CanvasMapping : public ::testing::TestWithParam<MappingCase> {};

CASE_TEST(CanvasMapping, DrawsAtTheDevicePixels) {
    const MappingCase& c = GetParam();
    OutputFixture fixture(layout);
    select_canvas("Image13");
    output_ctx.BAIBAI = c.scale;
    output_ctx.output_origin = {c.origin_x, c.origin_y};
    output_ctx.page_flip_height = c.flip_height;
    // The return value is 1 in all these cases, even for the polyline of one point, which records
    // no call. The return value alone therefore does not tell whether something was drawn.
    EXPECT_EQ(c.draw(), 1);
    EXPECT_EQ(fixture.image_calls("Image13"), c.calls);
}

// A triangle shared by the polyline and polygon cases and by the fill tests further down; the
// one-point case reads its first entry only.
const double xs[] = {0, 10, 5};
const double ys[] = {0, 0, 20};

// Device x is (x + origin_x) * scale; device y is flip_height - (y + origin_y) * scale, or without
// the subtraction for the unflipped calls. Text at (1, 2) with scale 2, origin_y 1 and height 100
// lands at 2 and 100 - 3 * 2 = 94, unflipped at 6. Flipping turns y 0 and 10 of the circle into
// 100 and 80, so the box is sorted to 80, 100. An arc has its box sorted too, but keeps its two
// end points in the order given, since that order decides which part is drawn.
CASE_TABLE(Cases, CanvasMapping,
           vk_test::case_list(MappingCase{"line_scaled_and_shifted",
                                          2,
                                          10,
                                          0,
                                          500,
                                          [] { return draw_line(0, 0, 5, 100); },
                                          {"move_to 20 500", "line_to 30 300"}},
                              MappingCase{"unflipped_line_truncates_toward_zero",
                                          1,
                                          0,
                                          0,
                                          500,
                                          [] { return draw_line_unflipped(-0.5, 0.7, 3.9, -2.5); },
                                          {"move_to 0 0", "line_to 3 -2"}},
                              MappingCase{"circle_box_is_ordered",
                                          2,
                                          0,
                                          0,
                                          100,
                                          [] { return draw_circle(0, 0, 10, 10); },
                                          {"ellipse 0 80 20 100"}},
                              MappingCase{"unflipped_circle_is_a_whole_arc",
                                          2,
                                          0,
                                          0,
                                          100,
                                          [] { return draw_circle_unflipped(0, 0, 10, 10); },
                                          {"arc 0 0 20 20 0 0 0 0"}},
                              MappingCase{"arc_orders_the_box_not_its_ends",
                                          1,
                                          0,
                                          0,
                                          100,
                                          [] { return draw_arc(10, 10, 0, 0, 10, 5, 5, 10); },
                                          {"arc 0 90 10 100 10 95 5 90"}},
                              MappingCase{"text_top_left_corner",
                                          2,
                                          0,
                                          1,
                                          100,
                                          [] { return draw_text(1, 2, "壁量"); },
                                          {"text_out 2 94 壁量"}},
                              MappingCase{"a_number_that_rounds_to_zero_without_sign",
                                          2,
                                          0,
                                          1,
                                          100,
                                          [] { return draw_text(1, 2, "(-0.000)"); },
                                          {"text_out 2 94 ( 0.000)"}},
                              MappingCase{"turned_text_is_not_turned_on_the_canvas",
                                          2,
                                          0,
                                          1,
                                          100,
                                          [] { return draw_text_rotated(1, 2, 90, "AB"); },
                                          {"text_out 2 94 AB"}},
                              MappingCase{"unflipped_text",
                                          2,
                                          0,
                                          1,
                                          100,
                                          [] { return draw_text_unflipped(1, 2, "AB"); },
                                          {"text_out 2 6 AB"}},
                              MappingCase{"polyline",
                                          1,
                                          0,
                                          0,
                                          100,
                                          [] { return draw_polyline(3, xs, ys); },
                                          {"polyline 0 100 10 100 5 80"}},
                              MappingCase{"polyline_of_one_point_draws_nothing",
                                          1,
                                          0,
                                          0,
                                          100,
                                          [] { return draw_polyline(1, xs, ys); },
                                          {}},
                              MappingCase{"polygon_closes_its_ring",
                                          1,
                                          0,
                                          0,
                                          100,
                                          [] { return fill_polygon(3, xs, ys); },
                                          {"polygon 0 100 10 100 5 80 0 100"}}),
           [](const ::testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

TEST(FillPolygon, FillsBlackAndGivesTheBrushColourBack) {
    OutputFixture fixture(layout);
    select_canvas("Image13");
    // A colour other than black, so that both the black fill and the return to the former colour
    // can be seen.
    output_ctx.current_canvas->brush.colour = 0x00FF00;
    EXPECT_EQ(fill_polygon(3, xs, ys), 1);
    // The circle is there only to record the brush that fill_polygon leaves behind.
    EXPECT_EQ(draw_circle(0, 0, 1, 1), 1);
    const auto& records = fixture.image_recorder("Image13").records();
    // A fatal check, because the lines after it index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].brush.colour, platform::colour_black);
    EXPECT_EQ(records[1].brush.colour, 0x00FF00);
}

TEST(FillPolygon, TakesEveryPointOfALongRingAndNoneOfAnEmptyOne) {
    OutputFixture fixture(layout);
    select_canvas("Image13");
    // Six hundred points make sure that a long ring is passed on whole, without being cut at some
    // smaller size.
    std::vector<double> many_x(600), many_y(600);
    for (int i = 0; i < 600; ++i) {
        many_x[i] = i;
        many_y[i] = i % 7;
    }
    EXPECT_EQ(fill_polygon(600, many_x.data(), many_y.data()), 1);
    // An empty ring returns 0 and records nothing, which is why one record is still expected
    // below.
    EXPECT_EQ(fill_polygon(0, many_x.data(), many_y.data()), 0);
    const auto& records = fixture.image_recorder("Image13").records();
    ASSERT_EQ(records.size(), 1u);
    // The ring is closed by repeating its first point: 601 points with two coordinates each. Index
    // 2 * 599 is the x of the last point given, which shows that the end of the ring was not lost.
    EXPECT_EQ(records[0].arguments.size(), 601u * 2);
    EXPECT_EQ(records[0].arguments[2 * 599], 599);
}

// A setter, then the primitive whose recorded call shows what the setter did.
struct SetterCase {
    const char* name;
    std::function<void()> set;
    // Picks one property out of the recorded call and returns it as text, so that colours, widths,
    // styles and fonts can share one table and one comparison.
    std::function<std::string(const platform::CanvasRecord&)> shown;
    std::string expected;
};

// Colours are compared as decimal text, so the table passes its hexadecimal values through
// to_string as well.
std::string pen_colour(const platform::CanvasRecord& r) {
    return std::to_string(r.pen.colour);
}
std::string pen_width(const platform::CanvasRecord& r) {
    return std::to_string(r.pen.width);
}
std::string pen_style(const platform::CanvasRecord& r) {
    return std::to_string(static_cast<int>(r.pen.style));
}
// Face, height and pitch are joined into one string, so a setter that changes one of them is also
// checked for what it does to the other two.
std::string font(const platform::CanvasRecord& r) {
    return r.font.face + " " + std::to_string(r.font.height) + " " +
           std::to_string(r.font.fixed_pitch);
}
std::string font_points(const platform::CanvasRecord& r) {
    return std::to_string(r.font_points) + " " + std::to_string(r.font.fixed_pitch);
}

class Setters : public ::testing::TestWithParam<SetterCase> {};

CASE_TEST(Setters, ShowInTheNextCall) {
    OutputFixture fixture(layout);
    select_canvas("Image13");
    platform::Canvas& canvas = *output_ctx.current_canvas;
    // This colour is none of those the table expects from a valid index, so an ignored index shows
    // up as the colour left unchanged. The face set below serves the same purpose for the font
    // cases.
    canvas.pen.colour = 0x123456;
    canvas.font.face = "IPAMincho";
    GetParam().set();
    // A text makes exactly one record, and that record carries the pen as well as the font. A line
    // would make two, move_to and line_to.
    draw_text(0, 0, "A");
    ASSERT_EQ(fixture.image_recorder("Image13").records().size(), 1u);
    EXPECT_EQ(GetParam().shown(fixture.image_recorder("Image13").records()[0]),
              GetParam().expected);
}

// The low byte of a colour is red: index 9 gives 0x0000FF for red, and olive has equal red and
// green, 0x008080. Index 14 is still taken, while 15 and -1 leave the pen as it was. Setting the
// face keeps the height of -12 and leaves the pitch at 0; the cases that set a height or a size
// end with pitch 1.
CASE_TABLE(
    Cases, Setters,
    vk_test::case_list(
        SetterCase{"red", [] { set_pen_colour(9); }, pen_colour, std::to_string(0x0000FF)},
        SetterCase{"olive", [] { set_pen_colour(3); }, pen_colour, std::to_string(0x008080)},
        SetterCase{"white", [] { set_pen_colour(14); }, pen_colour, std::to_string(0xFFFFFF)},
        SetterCase{"colour_15_changes_nothing", [] { set_pen_colour(15); }, pen_colour,
                   std::to_string(0x123456)},
        SetterCase{"colour_minus_1_changes_nothing", [] { set_pen_colour(-1); }, pen_colour,
                   std::to_string(0x123456)},
        SetterCase{"pen_width_scaled",
                   [] {
                       // 3 x 2.5 is 7.5, which is cut to 7 and not rounded to 8.
                       output_ctx.BAIBAI = 2.5;
                       set_pen_width(3);
                   },
                   pen_width, "7"},
        SetterCase{"pen_width_in_pixels",
                   [] {
                       // The scale is set to show that it is not applied here: the width stays 4
                       // where scaling would give 10.
                       output_ctx.BAIBAI = 2.5;
                       set_pen_width_pixels(4);
                   },
                   pen_width, "4"},
        SetterCase{"dash_dot", [] { set_line_style(4); }, pen_style,
                   std::to_string(static_cast<int>(platform::PenStyle::dash_dot))},
        SetterCase{"inside_frame", [] { set_line_style(7); }, pen_style,
                   std::to_string(static_cast<int>(platform::PenStyle::inside_frame))},
        SetterCase{"style_8_keeps_the_pen",
                   [] {
                       // Style 2 comes first so that the pen is no longer in its initial state.
                       // Ending with dash proves that 8 left the style alone and did not reset it.
                       set_line_style(2);
                       set_line_style(8);
                   },
                   pen_style, std::to_string(static_cast<int>(platform::PenStyle::dash))},
        SetterCase{"text_height_at_half_scale",
                   [] {
                       // 12 x 0.5 gives a height of 6, positive, unlike the -12 the face cases
                       // show.
                       output_ctx.BAIBAI = 0.5;
                       set_text_height(12);
                   },
                   font, "IPAMincho 6 1"},
        SetterCase{"gothic", [] { set_font_face(0); }, font, "IPAGothic -12 0"},
        SetterCase{"face_2_is_only_remembered", [] { set_font_face(2); }, font, "IPAMincho -12 0"},
        SetterCase{"font_size", [] { set_font_size(11); }, font_points, "11 1"}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return info.param.name; });

TEST(ClearCanvasPage, WhitensTheImageAndGivesAScreenPage) {
    OutputFixture fixture(layout);
    select_canvas("Image13");
    // A scale of 0 would collapse every point onto one pixel, so the line below can come out right
    // only if clearing sets a usable scale again.
    output_ctx.BAIBAI = 0.0;
    clear_canvas_page();
    draw_line(0, 0, 1, 1);
    // After clearing, the scale is 1 and model y = 0 lies at pixel 300, half the image height of
    // 600. The point (1, 1) is therefore at 1, 299. The fill covers the whole image and comes
    // before the line.
    std::vector<std::string> expected = {"fill_rect 0 0 800 600", "move_to 0 300", "line_to 1 299"};
    EXPECT_EQ(fixture.image_calls("Image13"), expected);
    const platform::CanvasRecord& fill = fixture.image_recorder("Image13").records()[0];
    EXPECT_EQ(fill.brush.colour, platform::colour_white);
    EXPECT_EQ(fill.brush.style, platform::BrushStyle::solid);
}

TEST(CanvasSelection, ANameTheResultWindowLacksLeavesNoCanvas) {
    OutputFixture fixture(layout);
    select_canvas("Image13");
    // A failed selection drops the canvas chosen before it. Were Image13 kept, the calls below
    // would draw on the wrong image.
    select_canvas("Image99");
    EXPECT_EQ(draw_line(0, 0, 5, 5), 0);
    EXPECT_EQ(draw_text(0, 0, "A"), 0);
    EXPECT_EQ(fill_polygon(3, xs, ys), 0);
    // Clearing has to cope with a missing canvas too; it reports nothing back, so only the empty
    // record shows that it did.
    clear_canvas_page();
    EXPECT_TRUE(fixture.nothing_recorded());
}

TEST(CanvasSelection, WithNoResultWindowAttachedNothingIsDrawn) {
    OutputFixture fixture(layout);
    // The result window is detached before the selection, so even a name that the layout does
    // contain finds no image and drawing returns 0.
    attach_output_forms(&fixture.main_form(), nullptr);
    select_canvas("Image13");
    EXPECT_EQ(draw_circle(0, 0, 5, 5), 0);
    EXPECT_TRUE(fixture.nothing_recorded());
}

}  // namespace

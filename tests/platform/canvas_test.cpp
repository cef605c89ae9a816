// The canvas that figures, plans and printed pages are drawn on: exact pixels, XOR rubber
// bands, fixed-pitch text cells.
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Colour;
using platform::Point;
using platform::Rect;

// Pixels are listed row by row from the top left, so two pictures of the same size can be compared
// with a plain ==.
std::vector<Colour> all_pixels(const Canvas& canvas) {
    std::vector<Colour> pixels;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

// Draws lines, polylines and text whose second drawing should cancel the first. It changes pen,
// brush and font and leaves them changed, so a caller that draws twice must reset the tools in
// between.
void draw_rubber_bands(Canvas& canvas) {
    canvas.pen.mode = platform::PenMode::xor_pen;
    canvas.pen.colour = 0x00FF00FF;
    canvas.move_to(2, 3);
    canvas.line_to(70, 41);
    canvas.line_to(10, 45);
    canvas.polyline({{5, 5}, {60, 5}, {60, 30}, {5, 30}, {5, 5}});
    canvas.pen.mode = platform::PenMode::invert;
    canvas.polyline({{0, 47}, {35, 0}, {71, 47}});
    // Back from invert to xor_pen for the wide line. The mode stays in force for the two texts
    // below, which must cancel out just like the lines.
    canvas.pen.mode = platform::PenMode::xor_pen;
    canvas.pen.width = 3;
    canvas.move_to(1, 20);
    canvas.line_to(70, 22);
    // With a clear brush only the characters themselves are drawn, with no filled box behind them.
    canvas.brush.style = platform::BrushStyle::clear;
    canvas.font.colour = 0x00123456;
    canvas.font.height = -14;
    canvas.text_out(3, 10, "壁量ｱｲｳ AB");
    canvas.font.face = "ＭＳ Ｐゴシック";
    canvas.text_out(8, 28, "通り芯");
}

TEST(CanvasXor, DrawingTwiceRestoresEveryPixel) {
    Bitmap bitmap(72, 48);
    Canvas& canvas = bitmap.canvas();
    // The fixed seed gives the same picture on every run. Random colours as background show that
    // XOR restores whatever was there, not just white; the mask keeps the three colour bytes.
    std::mt19937 random(7);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            canvas.set_pixel(x, y, static_cast<Colour>(random() & 0xFFFFFF));
    std::vector<Colour> original = all_pixels(canvas);

    draw_rubber_bands(canvas);
    ASSERT_NE(all_pixels(canvas), original) << "the rubber bands must show";
    // The second pass must start with the same tools as the first. Otherwise its first lines would
    // be drawn with the leftover width of 3, and its first text in the proportional face, and they
    // would not cancel the first pass.
    canvas.restore_tools(platform::DrawingTools());
    draw_rubber_bands(canvas);

    EXPECT_EQ(all_pixels(canvas), original);
}

// One drawing and sample points that must be black or white after it. The white points mostly lie
// just outside an edge, so a shape one pixel too large fails. Points must lie on the 48 x 48
// canvas, since a read outside gives -1 and matches neither colour.
struct PixelCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<Point> black;
    std::vector<Point> white;
};

class CanvasPrimitive : public ::testing::TestWithParam<PixelCase> {};

CASE_TEST(CanvasPrimitive, CoversExpectedPixels) {
    Bitmap bitmap(48, 48);
    Canvas& canvas = bitmap.canvas();
    // A black brush makes any filling visible on the white canvas. Cases that look at an outline
    // alone clear the brush first.
    canvas.brush.colour = platform::colour_black;
    GetParam().draw(canvas);
    for (Point point : GetParam().black)
        EXPECT_EQ(canvas.pixel(point.x, point.y), platform::colour_black)
            << "at " << point.x << "," << point.y;
    for (Point point : GetParam().white)
        EXPECT_EQ(canvas.pixel(point.x, point.y), platform::colour_white)
            << "at " << point.x << "," << point.y;
}

// A circle of radius 20 around (24, 24) as a polygon of n points.
std::vector<Point> circle_points(int n) {
    // Coordinates are rounded to whole pixels. With n = 600 the points are closer together than a
    // pixel, as the outline is only about 126 pixels long, so many neighbours coincide and the
    // polygon has to cope with repeated points. Point 0 is (44, 24) and point 150 is (24, 44),
    // because y grows downward.
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        double angle = 2 * M_PI * i / n;
        points.push_back({24 + static_cast<int>(std::lround(20 * std::cos(angle))),
                          24 + static_cast<int>(std::lround(20 * std::sin(angle)))});
    }
    return points;
}

void clear_brush(Canvas& canvas) {
    canvas.brush.style = platform::BrushStyle::clear;
}

// Centre (24, 24), radius 20: offsets (12, 16) and (16, 12) lie exactly on the circle.
const Rect circle_box{4, 4, 45, 45};

CASE_TABLE(
    Table, CanvasPrimitive,
    vk_test::case_list(PixelCase{"line_leaves_out_its_end_pixel",
                                 [](Canvas& c) {
                                     // The line inks columns 5 to 29. Column 30, its end point,
                                     // stays white, so that a following line_to can start there
                                     // without drawing the pixel twice.
                                     c.move_to(5, 7);
                                     c.line_to(30, 7);
                                 },
                                 {{5, 7}, {18, 7}, {29, 7}},
                                 {{4, 7}, {30, 7}, {18, 6}, {18, 8}}},
                       PixelCase{"diagonal_line",
                                 [](Canvas& c) {
                                     c.move_to(0, 0);
                                     c.line_to(20, 20);
                                 },
                                 {{0, 0}, {10, 10}, {19, 19}},
                                 {{20, 20}, {10, 11}}},
                       PixelCase{"polyline_joins_its_points",
                                 [](Canvas& c) {
                                     // The corner (40, 2) is black because the second segment
                                     // starts there, while the last point (40, 30) stays white as
                                     // at the end of a line. The point (20, 15) stays white too: a
                                     // polyline is not filled, although the brush is black.
                                     c.polyline({{2, 2}, {40, 2}, {40, 30}});
                                 },
                                 {{2, 2}, {40, 2}, {40, 15}},
                                 {{20, 15}, {40, 30}}},
                       PixelCase{"polygon_is_filled_inside_only",
                                 [](Canvas& c) {
                                     // The triangle covers the part of its box where x is at least
                                     // y. The point (12, 38) lies in the box but across the
                                     // slanted side, so a fill of the whole box would be noticed.
                                     c.polygon({{10, 10}, {40, 10}, {40, 40}});
                                 },
                                 {{10, 10}, {38, 12}, {39, 35}},
                                 {{12, 38}, {5, 5}, {45, 20}}},
                       PixelCase{"rectangle_outline_without_right_and_bottom_edge",
                                 [](Canvas& c) {
                                     clear_brush(c);
                                     // The box {5, 5, 20, 15} gives an outline in columns 5 to 19
                                     // and rows 5 to 14; the white points (20, 5) and (5, 15) are
                                     // the first ones beyond it.
                                     c.rectangle({5, 5, 20, 15});
                                 },
                                 {{5, 5}, {19, 5}, {5, 14}, {19, 14}},
                                 {{20, 5}, {5, 15}, {12, 10}}},
                       PixelCase{"fill_rect_fills_the_box",
                                 [](Canvas& c) {
                                     // The same box as in the outline case follows the same rule:
                                     // column 20 and row 15 are left out, so (19, 14) is the last
                                     // filled pixel.
                                     c.fill_rect({5, 5, 20, 15});
                                 },
                                 {{5, 5}, {12, 10}, {19, 14}},
                                 {{20, 10}, {12, 15}, {4, 4}}},
                       PixelCase{"ellipse_outline_touches_its_box",
                                 [](Canvas& c) {
                                     clear_brush(c);
                                     // The four axis points are the outermost pixels of the box.
                                     // The point (36, 8) is offset (12, -16) from the centre,
                                     // which lies exactly on radius 20, so no rounding decides
                                     // whether it is inked.
                                     c.ellipse(circle_box);
                                 },
                                 {{24, 4}, {4, 24}, {44, 24}, {24, 44}, {36, 8}},
                                 {{24, 24}, {14, 14}, {24, 3}}},
                       PixelCase{"ellipse_is_filled_with_the_brush",
                                 [](Canvas& c) { c.ellipse(circle_box); },
                                 {{24, 24}, {10, 24}},
                                 {{6, 6}, {42, 42}}},
                       PixelCase{"clip_rectangle_limits_drawing",
                                 [](Canvas& c) {
                                     // The line would ink columns 0 to 46 of row 9. The clip keeps
                                     // columns 10 to 19, its right side being left out like that
                                     // of other boxes.
                                     c.set_clip_rect({10, 0, 20, 48});
                                     c.move_to(0, 9);
                                     c.line_to(47, 9);
                                 },
                                 {{10, 9}, {19, 9}},
                                 {{9, 9}, {20, 9}, {30, 9}}},
                       PixelCase{"clear_pen_draws_no_outline",
                                 [](Canvas& c) {
                                     clear_brush(c);
                                     // Pen and brush are both clear, so the rectangle leaves no
                                     // mark at all, not even at its corners.
                                     c.pen.style = platform::PenStyle::clear;
                                     c.rectangle({5, 5, 20, 15});
                                 },
                                 {},
                                 {{5, 5}, {19, 14}}},
                       PixelCase{"inside_frame_pen_stays_inside_the_box",
                                 [](Canvas& c) {
                                     clear_brush(c);
                                     // The box holds columns 10 to 39, and the 5 pixel pen grows
                                     // inward from its edge, inking columns 10 to 14 on the left.
                                     // A pen centred on the edge would ink 8 to 12, so (9, 20)
                                     // would turn black and (14, 20) would stay white.
                                     c.pen.style = platform::PenStyle::inside_frame;
                                     c.pen.width = 5;
                                     c.rectangle({10, 10, 40, 40});
                                 },
                                 {{10, 10}, {14, 20}, {39, 39}},
                                 {{9, 20}, {40, 20}, {20, 20}}},
                       PixelCase{"set_pixel_writes_one_pixel",
                                 [](Canvas& c) { c.set_pixel(3, 4, platform::colour_black); },
                                 {{3, 4}},
                                 {{4, 4}, {3, 5}}},
                       PixelCase{"polygon_of_600_points_is_filled",
                                 [](Canvas& c) { c.polygon(circle_points(600)); },
                                 {{24, 24}, {24, 6}, {42, 24}},
                                 {{24, 2}, {2, 24}, {6, 6}}}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

// Which quarters of the circle box hold ink: upper right, upper left, lower left, lower
// right (counter-clockwise from 3 o'clock), leaving out the rows and columns near the axes.
std::vector<bool> inked_quarters(const Canvas& canvas) {
    // The result starts as four times false and a quarter turns true with its first black pixel.
    // An arc therefore passes through exactly the quarters that are marked, however much of each
    // it covers.
    std::vector<bool> inked(4, false);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            int dx = x - 24;
            int dy = y - 24;
            // An arc that ends on an axis can put a pixel or two across it. Skipping the band of 2
            // pixels on either side keeps such pixels from marking the neighbouring quarter.
            if (std::abs(dx) < 3 || std::abs(dy) < 3) continue;
            if (canvas.pixel(x, y) != platform::colour_black) continue;
            // Rows grow downward, so a negative dy means the upper half. For example pixel (36, 8)
            // has dx 12 and dy -16 and marks index 0, the upper right; pixel (12, 40) has dx -12
            // and dy 16 and marks index 2, the lower left.
            inked[dy < 0 ? (dx > 0 ? 0 : 1) : (dx < 0 ? 2 : 3)] = true;
        }
    return inked;
}

struct ArcCase {
    const char* name;
    Point start;
    Point end;
    // In the index order of inked_quarters, which is also the order in which a counter-clockwise
    // arc meets them.
    std::vector<bool> quarters;
};

class CanvasArc : public ::testing::TestWithParam<ArcCase> {};

CASE_TEST(CanvasArc, RunsCounterClockwiseFromStartRadialToEndRadial) {
    Bitmap bitmap(48, 48);
    // The points give directions from the centre of the box, and the outline is drawn from the
    // first direction to the second.
    bitmap.canvas().arc(circle_box, GetParam().start, GetParam().end);
    EXPECT_EQ(inked_quarters(bitmap.canvas()), GetParam().quarters);
}

const Point three_o_clock{44, 24};
const Point twelve_o_clock{24, 4};

// Swapping start and end gives the rest of the circle: one quarter in the first case, the other
// three in the second. The far points (200, 24) and (24, -100) lie off the canvas, yet in the same
// directions as three and twelve o'clock, so they give the first result again. Equal points mean a
// full turn, not an empty arc.
CASE_TABLE(Table, CanvasArc,
           vk_test::case_list(ArcCase{"three_to_twelve_is_the_upper_right_quarter",
                                      three_o_clock,
                                      twelve_o_clock,
                                      {true, false, false, false}},
                              ArcCase{"twelve_to_three_goes_round_the_other_three",
                                      twelve_o_clock,
                                      three_o_clock,
                                      {false, true, true, true}},
                              ArcCase{"radials_through_far_points_count_by_direction",
                                      {200, 24},
                                      {24, -100},
                                      {true, false, false, false}},
                              ArcCase{"start_equal_to_end_is_the_whole_outline",
                                      three_o_clock,
                                      three_o_clock,
                                      {true, true, true, true}}),
           [](const ::testing::TestParamInfo<ArcCase>& info) {
               return std::string(info.param.name);
           });

TEST(CanvasPixel, OutsideTheCanvasReadsMinusOne) {
    Bitmap bitmap(10, 10);
    // Valid columns and rows are 0 to 9. The value -1 cannot be mistaken for a colour, as those
    // lie between 0 and 0xFFFFFF.
    EXPECT_EQ(bitmap.canvas().pixel(10, 0), -1);
    EXPECT_EQ(bitmap.canvas().pixel(0, -1), -1);
    EXPECT_EQ(bitmap.canvas().pixel(9, 9), platform::colour_white);
}

TEST(CanvasColour, ColoursAreBlueGreenRed) {
    Bitmap bitmap(4, 4);
    bitmap.canvas().set_pixel(1, 1, 0x00804020);  // blue 0x80, green 0x40, red 0x20
    EXPECT_EQ(bitmap.canvas().pixel(1, 1), 0x00804020);
}

TEST(CanvasCopy, CopiesAndXorsAnotherImage) {
    Bitmap source(10, 10);
    source.canvas().brush.colour = 0x00FF0000;
    // Only columns 0 to 4 are filled, so the source has a blue half and a white half to tell apart
    // in the copy.
    source.canvas().fill_rect({0, 0, 5, 10});
    Bitmap target(10, 10);
    target.canvas().copy_rect({0, 0, 10, 10}, source, {0, 0, 10, 10});
    EXPECT_EQ(target.canvas().pixel(2, 2), 0x00FF0000);
    EXPECT_EQ(target.canvas().pixel(7, 2), platform::colour_white);

    // The target already equals the source, so XOR with the same image gives 0 everywhere:
    // 0xFF0000 with itself in the left half and 0xFFFFFF with itself in the right.
    target.canvas().copy_rect({0, 0, 10, 10}, source, {0, 0, 10, 10},
                              platform::CopyMode::source_invert);
    EXPECT_EQ(target.canvas().pixel(2, 2), 0);
    EXPECT_EQ(target.canvas().pixel(7, 2), 0);
}

TEST(CanvasTools, SaveAndRestoreGiveBackPenBrushAndFont) {
    Bitmap bitmap(4, 4);
    Canvas& canvas = bitmap.canvas();
    canvas.pen.width = 3;
    canvas.font.face = "ＭＳ 明朝";
    // The saved tools are a value of their own: the changes below reach the canvas but not this
    // copy. The brush was not touched before saving, so what comes back for it is the solid
    // default.
    platform::DrawingTools saved = canvas.save_tools();
    canvas.pen.width = 7;
    canvas.brush.style = platform::BrushStyle::cross;
    canvas.font.face = "MS UI Gothic";
    canvas.restore_tools(saved);
    EXPECT_EQ(canvas.pen.width, 3);
    EXPECT_EQ(canvas.brush.style, platform::BrushStyle::solid);
    EXPECT_EQ(canvas.font.face, "ＭＳ 明朝");
}

class FixedPitchText : public ::testing::TestWithParam<const char*> {};

// The width is checked against the number of bytes, not characters. Since a kanji takes two cells,
// this holds in an encoding like Shift JIS, where a kanji has two bytes and a half-width kana one:
// the four kanji of the second text make eight cells.
CASE_TEST(FixedPitchText, EveryByteIsOneHalfWidthCell) {
    Bitmap bitmap(10, 10);
    Canvas& canvas = bitmap.canvas();
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
        canvas.font.face = face;
        // An odd height such as 13 has no whole half width, so the cell has to be rounded to whole
        // pixels once and not again for each text.
        for (int height : {-12, -13, -75}) {
            canvas.font.height = height;
            std::string text = GetParam();
            int cell = canvas.text_width("0");
            // A cell of width 0 would make the comparison below true for a text that measures
            // nothing.
            ASSERT_GT(cell, 0);
            EXPECT_EQ(canvas.text_width(text), static_cast<int>(text.size()) * cell)
                << face << " height " << height;
        }
    }
}

// The last text is 126 characters long, so small errors add up: half a pixel lost in each cell
// would make it 63 pixels too short.
CASE_TABLE(Texts, FixedPitchText,
           vk_test::case_list("┌──┐", "壁量計算", "ｱｲｳ",
                              "123456789012345678901234567890123456789012345678901234567890"
                              "123456789012345678901234567890123456789012345678901234567890"
                              "ABCDEF"));

// Leftmost and rightmost column with ink of the given colour, or -1.
std::pair<int, int> ink_columns(const Canvas& canvas, Colour ink) {
    int first = -1;
    int last = -1;
    // Columns are scanned from left to right, so the first hit fixes the left end and each later
    // hit moves the right end. Without any ink both stay -1.
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            if (canvas.pixel(x, y) == ink) {
                if (first < 0) first = x;
                last = x;
            }
    return {first, last};
}

TEST(CanvasText, DoubleByteCharacterIsDrawnInItsTwoCells) {
    Bitmap bitmap(200, 40);
    Canvas& canvas = bitmap.canvas();
    canvas.font.height = -24;
    int cell = canvas.text_width("0");
    canvas.text_out(10, 5, "ab壁");
    std::pair<int, int> ink = ink_columns(canvas, platform::colour_black);
    // The text starts at column 10 and is four cells long. With a cell of 12 pixels, for instance,
    // the rightmost ink must lie beyond column 34, where the letters end, and before column 58,
    // where the kanji's second cell ends.
    EXPECT_GE(ink.first, 10);
    EXPECT_GT(ink.second, 10 + 2 * cell) << "the kanji sits after the two letters";
    EXPECT_LT(ink.second, 10 + 4 * cell) << "and within its two cells";
}

TEST(CanvasText, OpaqueBackgroundFillsTheTextBoxTransparentKeepsIt) {
    Bitmap bitmap(100, 40);
    Canvas& canvas = bitmap.canvas();
    // The solid brush colours the box behind the text. The corners of the box are looked at
    // because the letter A leaves them free, and the first column after the box must still be
    // white.
    canvas.brush.colour = 0x0000FF00;
    canvas.text_out(0, 0, "A");
    EXPECT_EQ(canvas.pixel(0, 0), 0x0000FF00);
    EXPECT_EQ(canvas.pixel(canvas.text_width("A") - 1, canvas.text_height("A") - 1), 0x0000FF00);
    EXPECT_EQ(canvas.pixel(canvas.text_width("A"), 0), platform::colour_white);

    // The second letter is drawn at column 50, well clear of the first box, so a white corner
    // there shows that a clear brush fills nothing.
    canvas.brush.style = platform::BrushStyle::clear;
    canvas.text_out(50, 0, "A");
    EXPECT_EQ(canvas.pixel(50, 0), platform::colour_white);
}

// A run of characters in cells wider than the characters: each character's box takes the
// background, the gap to the next cell and the cell of a space keep what was there.
TEST(CanvasText, ARunInCellsFillsTheBoxOfEachCharacterOnly) {
    Bitmap bitmap(200, 40);
    Canvas& canvas = bitmap.canvas();
    canvas.font.height = -24;
    canvas.brush.colour = 0x0000FF00;
    const int width = canvas.text_width("A");
    const int height = canvas.text_height("A");
    // Three columns more than the character needs, which leaves a visible gap between one box and
    // the next cell.
    const int cell = width + 3;
    canvas.text_in_cells(10, 5, "A B", cell);
    // The two left edges belong to A in cell 0 and B in cell 2. For each, the first and last pixel
    // of the box must be green, and the pixels just right of it and just below it white. B is
    // measured with the size of A.
    for (const int left : {10, 10 + 2 * cell}) {
        EXPECT_EQ(canvas.pixel(left, 5), 0x0000FF00) << left;
        EXPECT_EQ(canvas.pixel(left + width - 1, 5 + height - 1), 0x0000FF00) << left;
        EXPECT_EQ(canvas.pixel(left + width, 5), platform::colour_white) << left;
        EXPECT_EQ(canvas.pixel(left, 5 + height), platform::colour_white) << left;
    }
    EXPECT_EQ(canvas.pixel(10 + cell + 1, 5), platform::colour_white) << "the cell of the space";
}

TEST(CanvasFont, NegativeHeightIsCharacterHeightPositiveIsCellHeight) {
    Bitmap bitmap(10, 10);
    Canvas& canvas = bitmap.canvas();
    // A positive height is the whole line including the space above the letters, so the measured
    // height matches it within a pixel of rounding. The same number made negative counts the
    // characters alone, and the line comes out taller than 40.
    canvas.font.height = 40;
    EXPECT_NEAR(canvas.text_height("A"), 40, 1);
    canvas.font.height = -40;
    EXPECT_GT(canvas.text_height("A"), 40);
}

// A font that differs from a proportional base font in one property, and whether a text in it
// looks like the same text in the base font (a face named by its installed family does).
struct FontVariant {
    const char* name;
    // Receives a copy of the base font and alters it in place, so everything a case does not
    // mention stays as in the base.
    std::function<void(platform::Font&)> change;
    bool looks_like_base;
};

class CanvasFontVariant : public ::testing::TestWithParam<FontVariant> {};

// A new bitmap is made for every call, so two images can differ only through the font. The string
// mixes a descender, a kanji and a digit to bring out differences in face, height and pitch.
std::vector<Colour> text_image(const platform::Font& font) {
    Bitmap bitmap(140, 60);
    Canvas& canvas = bitmap.canvas();
    canvas.font = font;
    canvas.text_out(20, 20, "Ag壁1");
    return all_pixels(canvas);
}

CASE_TEST(CanvasFontVariant, DrawsItsOwnTextAfterTheBaseFont) {
    platform::Font base;
    base.face = "ＭＳ Ｐゴシック";
    base.height = -16;
    platform::Font variant = base;
    GetParam().change(variant);
    // The order matters: base, variant, then base again. If anything kept from one drawing to the
    // next overlooked the changed property, the variant would come out like the base, or the last
    // base image would come out like the variant.
    const std::vector<Colour> base_image = text_image(base);
    const std::vector<Colour> variant_image = text_image(variant);
    EXPECT_EQ(variant_image == base_image, GetParam().looks_like_base) << GetParam().name;
    EXPECT_EQ(text_image(base), base_image) << GetParam().name;
}

// Only the installed family is expected to look the same, so the base face must be drawn with
// IPAPGothic. The height cases differ from -16 by one pixel and by the sign alone, the latter
// because a positive height includes the space above the letters.
CASE_TABLE(
    Table, CanvasFontVariant,
    vk_test::case_list(
        FontVariant{"fixed-pitch face", [](platform::Font& f) { f.face = "ＭＳ ゴシック"; }, false},
        FontVariant{"mincho face", [](platform::Font& f) { f.face = "ＭＳ 明朝"; }, false},
        FontVariant{"installed family", [](platform::Font& f) { f.face = "IPAPGothic"; }, true},
        FontVariant{"height", [](platform::Font& f) { f.height = -17; }, false},
        FontVariant{"cell height", [](platform::Font& f) { f.height = 16; }, false},
        FontVariant{"bold", [](platform::Font& f) { f.bold = true; }, false},
        FontVariant{"cells", [](platform::Font& f) { f.fixed_pitch = true; }, false},
        FontVariant{"colour", [](platform::Font& f) { f.colour = 0x0000FF; }, false},
        FontVariant{"angle", [](platform::Font& f) { f.angle_tenths = 900; }, false}));

TEST(CanvasFont, SizeInPointsFollowsTheResolution) {
    Bitmap bitmap(10, 10);
    bitmap.canvas().set_font_size(9);
    // Points are 1/72 inch, so 9 points are 9 * 96 / 72 = 12 pixels. The sign is negative because
    // a point size means the character height, and font_size turns it back into 9.
    EXPECT_EQ(bitmap.canvas().font.height, -12);  // 9 pt at 96 pixels per inch
    EXPECT_EQ(bitmap.canvas().font_size(), 9);
}

}  // namespace

namespace {

// The black pixels of a 16 x 16 square filled with a black brush of the style.
std::set<std::pair<int, int>> hatch_ink(platform::BrushStyle style) {
    Bitmap bitmap(16, 16);
    bitmap.canvas().brush = {platform::colour_black, style};
    bitmap.canvas().fill_rect({0, 0, 16, 16});
    // Pixels are kept as positions in a set, so two styles give equal sets only if they ink
    // exactly the same places.
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (bitmap.canvas().pixel(x, y) == platform::colour_black) ink.insert({x, y});
    return ink;
}

TEST(CanvasBrush, HatchesLeaveGapsAndDifferFromEachOther) {
    using platform::BrushStyle;
    // A set of patterns drops duplicates, so a size of 6 after the loop proves that all six
    // hatches differ from one another.
    std::set<std::set<std::pair<int, int>>> patterns;
    for (BrushStyle style :
         {BrushStyle::backward_diagonal, BrushStyle::forward_diagonal, BrushStyle::diagonal_cross,
          BrushStyle::vertical, BrushStyle::horizontal, BrushStyle::cross}) {
        std::set<std::pair<int, int>> ink = hatch_ink(style);
        // The square has 16 * 16 = 256 pixels. A hatch must ink some but not all of them; solid
        // inks all and clear none.
        EXPECT_GT(ink.size(), 0u);
        EXPECT_LT(ink.size(), 256u);
        patterns.insert(ink);
    }
    EXPECT_EQ(patterns.size(), 6u);
    EXPECT_EQ(hatch_ink(BrushStyle::solid).size(), 256u);
    EXPECT_EQ(hatch_ink(BrushStyle::clear).size(), 0u);
}

TEST(CanvasText, AngleTurnsTheTextCounterClockwiseAboutItsTopLeft) {
    Bitmap bitmap(100, 200);
    Canvas& canvas = bitmap.canvas();
    canvas.brush.style = platform::BrushStyle::clear;
    canvas.font.height = -20;
    // Angles are in tenths of a degree, so 900 is a quarter turn. The text then extends upward by
    // its width and to the right by its height.
    canvas.font.angle_tenths = 900;
    canvas.text_out(40, 150, "通り芯");  // runs upward from (40, 150), its top to the left
    // Both start values lie outside the canvas, so the first ink replaces them. If nothing is
    // drawn, highest stays 200 and the last check fails instead of passing on an empty picture.
    int highest = 200;
    int lowest = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            if (canvas.pixel(x, y) == platform::colour_black) {
                EXPECT_GE(x, 40) << "the top of the text faces left, at the anchor";
                EXPECT_LE(x, 40 + canvas.text_height("A"));
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
    EXPECT_LE(lowest, 150);
    // The ink has to reach higher than the first two characters would, so the third character must
    // have been drawn and the text must run upward in full.
    EXPECT_LT(highest, 150 - canvas.text_width("通り"));
}

}  // namespace

// Curves, clipped pieces, outlines and texts along segments, observed as the DXF entities
// they write on a sheet whose coordinates are the figure's page units.
#include "output/drawing_helpers.h"
#include "output/figure_page.h"
#include "output/output_context.h"

#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using vk_test::DxfEntity;
using vk_test::DxfSheet;
using Piece = vk_test::DxfPiece;

// Left, bottom, right and top. The curve through member_ordinates stays within x 0 to 100 and y 0
// to 10, so this window cuts nothing off.
const clip_window around_the_curve{-10, -10, 110, 20};
const std::vector<plane_point> member_ordinates = {{0, 0}, {50, 10}, {100, 0}};

// The tolerance is needed because the points are read back from text with six decimals and so
// carry a rounding error.
bool same_point(const plane_point& a, const plane_point& b) {
    return std::abs(a.x - b.x) < 1e-5 && std::abs(a.y - b.y) < 1e-5;
}

std::vector<Piece> spline_pieces(const std::vector<plane_point>& points,
                                 const clip_window& window) {
    // The sheet has to exist before the curve is drawn, since it receives the entities. The curve
    // function is expected to return 0 even for input that draws nothing, so callers judge by the
    // pieces.
    DxfSheet sheet;
    EXPECT_EQ(draw_spline_curve(static_cast<int>(points.size()), points.data(), window), 0);
    return sheet.pieces();
}

TEST(SplineCurve, DrawsSixtyConnectedPiecesFromTheFirstPointToTheLast) {
    std::vector<Piece> pieces = spline_pieces(member_ordinates, around_the_curve);
    ASSERT_EQ(pieces.size(), 60u);
    EXPECT_TRUE(same_point(pieces.front().from, {0, 0}));
    EXPECT_TRUE(same_point(pieces.back().to, {100, 0}));
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_TRUE(same_point(pieces[i - 1].to, pieces[i].from)) << i;
    // Sixty equal steps over a width of 100 put the start of piece 30 at x = 50, exactly on the
    // middle ordinate.
    EXPECT_TRUE(same_point(pieces[30].from, {50, 10}));
}

TEST(SplineCurve, LeavesOutWhatIsAboveTheWindowAndCutsAtItsTopExactly) {
    const std::vector<Piece> whole = spline_pieces(member_ordinates, around_the_curve);
    // Same curve with the top of the window at y = 5, half its height. The loop walks the uncut
    // pieces and moves through the clipped list only for those that should have survived.
    const std::vector<Piece> clipped = spline_pieces(member_ordinates, {0, 0, 100, 5});
    std::size_t next = 0;
    int cut_ends = 0;
    for (const Piece& piece : whole) {
        // Both ends above the top: the piece must be missing from the clipped list, so next stays
        // where it is.
        if (piece.from.y > 5 && piece.to.y > 5) continue;
        ASSERT_LT(next, clipped.size());
        const Piece& drawn = clipped[next++];
        if (piece.from.y <= 5 && piece.to.y <= 5) {
            EXPECT_TRUE(same_point(drawn.from, piece.from) && same_point(drawn.to, piece.to));
        } else {
            // One end is above the top and was moved onto it. The comparison is exact because the
            // cut must land on the window edge itself, and 5 survives the six decimals unchanged.
            EXPECT_TRUE(drawn.from.y == 5.0 || drawn.to.y == 5.0);
            ++cut_ends;
        }
    }
    // No clipped piece may be left over, otherwise something was drawn that the whole curve does
    // not have.
    EXPECT_EQ(next, clipped.size());
    // The curve passes y = 5 once going up and once coming down, so two pieces are cut.
    EXPECT_EQ(cut_ends, 2);
}

// Pieces are compared index by index, so points given from right to left must not only give the
// same curve but also draw it from left to right.
TEST(SplineCurve, PointsInDecreasingXDrawTheSamePieces) {
    const std::vector<plane_point> reversed(member_ordinates.rbegin(), member_ordinates.rend());
    const std::vector<Piece> forward = spline_pieces(member_ordinates, around_the_curve);
    const std::vector<Piece> backward = spline_pieces(reversed, around_the_curve);
    ASSERT_EQ(backward.size(), forward.size());
    for (std::size_t i = 0; i < forward.size(); ++i)
        EXPECT_TRUE(same_point(backward[i].from, forward[i].from) &&
                    same_point(backward[i].to, forward[i].to))
            << i;
}

struct DegenerateCase {
    const char* name;
    std::vector<plane_point> points;
};

class SplineDrawsNothing : public ::testing::TestWithParam<DegenerateCase> {};

CASE_TEST(SplineDrawsNothing, ForInputItCannotInterpolate) {
    EXPECT_TRUE(spline_pieces(GetParam().points, around_the_curve).empty());
}

// A spline needs at least three points here, with x strictly rising or strictly falling. Equal x
// values would make a span of width 0, by which the slopes are divided; this is refused both for
// all points and for a single pair inside.
CASE_TABLE(Cases, SplineDrawsNothing,
           vk_test::case_list(
               DegenerateCase{"two_points", {{0, 0}, {100, 0}}},
               DegenerateCase{"equal_x", {{5, 0}, {5, 10}, {5, 20}}},
               DegenerateCase{"x_not_monotone", {{0, 0}, {100, 0}, {50, 10}}},
               DegenerateCase{"two_equal_x_inside", {{0, 0}, {50, 10}, {50, 5}, {100, 0}}},
               DegenerateCase{"x_closer_than_the_sampling", {{0, 0}, {1e-5, 1}, {2e-5, 0}}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(SplineTable, NaturalSplineOfThreePoints) {
    const double x[] = {0, 1, 2}, y[] = {0, 1, 0};
    // Filled with 9 so that the zeros expected at both ends must have been written by the
    // function.
    double z[3] = {9, 9, 9};
    EXPECT_EQ(spline_second_derivatives(x, y, z, 3), 0);
    EXPECT_DOUBLE_EQ(z[0], 0.0);
    // Both spans are 1 wide and the slopes are 1 and -1, so 2 * (1 + 1) * z[1] = -2 and z[1] =
    // -0.5. The end values are 0, as in a natural spline.
    EXPECT_DOUBLE_EQ(z[1], -0.5);
    EXPECT_DOUBLE_EQ(z[2], 0.0);
}

TEST(SplineTable, SolvesTheSplineEquationsAndPassesThroughEveryPoint) {
    const int n = 6;
    // Spans of unequal width, 1, 2, 1, 2, 1, so that mixing up the two neighbouring widths would
    // break the equation.
    const double x[n] = {0, 1, 3, 4, 6, 7}, y[n] = {0, 2, 1, 4, 0, 1};
    double z[n];
    spline_second_derivatives(x, y, z, n);
    EXPECT_EQ(z[0], 0.0);
    EXPECT_EQ(z[n - 1], 0.0);
    // With z the second derivative / 6, each inner point satisfies
    // h[i-1] z[i-1] + 2 (h[i-1] + h[i]) z[i] + h[i] z[i+1] = slope[i] - slope[i-1].
    for (int i = 1; i < n - 1; ++i) {
        double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
        // For i = 1 the slopes are 2 before and -0.5 after the point, a change of -2.5.
        double slope_change = (y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0;
        EXPECT_NEAR(h0 * z[i - 1] + 2 * (h0 + h1) * z[i] + h1 * z[i + 1], slope_change, 1e-12) << i;
    }
    for (int i = 0; i < n; ++i) EXPECT_NEAR(spline_value(x[i], x, y, z, n), y[i], 1e-12) << i;
}

struct ClipCase {
    const char* name;
    plane_point p1, p2;
    // 0 means that a part of the segment remains, 1 that nothing does. In the latter case the
    // clipped points are left empty in the table and not compared.
    int result;
    plane_point clipped1, clipped2;
};

class ClipToWindow : public ::testing::TestWithParam<ClipCase> {};

CASE_TEST(ClipToWindow, KeepsThePartInsideTheWindow) {
    const ClipCase& c = GetParam();
    // Clipping moves the end points in place, so the test works on copies of the constant case.
    plane_point p1 = c.p1, p2 = c.p2;
    EXPECT_EQ(clip_segment_to_window({0, 0, 10, 10}, p1, p2), c.result);
    if (c.result != 0) return;
    EXPECT_DOUBLE_EQ(p1.x, c.clipped1.x);
    EXPECT_DOUBLE_EQ(p1.y, c.clipped1.y);
    EXPECT_DOUBLE_EQ(p2.x, c.clipped2.x);
    EXPECT_DOUBLE_EQ(p2.y, c.clipped2.y);
}

// Ends keep their order, so a first end outside is moved as first end. An end may need cutting
// while the other does too: from (-5, 8) to (8, -5) x + y is 3 throughout, which gives (0, 3) on
// the left edge and (3, 0) on the bottom edge.
CASE_TABLE(Cases, ClipToWindow,
           vk_test::case_list(ClipCase{"inside", {1, 2}, {3, 4}, 0, {1, 2}, {3, 4}},
                              ClipCase{"second_end_out_right", {5, 5}, {15, 5}, 0, {5, 5}, {10, 5}},
                              ClipCase{"first_end_out_right", {15, 5}, {5, 5}, 0, {10, 5}, {5, 5}},
                              ClipCase{"second_end_out_top", {5, 5}, {5, 20}, 0, {5, 5}, {5, 10}},
                              ClipCase{
                                  "across_left_to_right", {-5, 5}, {15, 5}, 0, {0, 5}, {10, 5}},
                              ClipCase{"in_left_out_bottom", {-5, 8}, {8, -5}, 0, {0, 3}, {3, 0}},
                              ClipCase{"in_top_out_right", {2, 15}, {15, 2}, 0, {7, 10}, {10, 7}},
                              ClipCase{"above_the_window", {-5, 20}, {15, 20}, 1, {}, {}},
                              ClipCase{"beside_the_window", {12, -5}, {12, 15}, 1, {}, {}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(ClosedPolygon, DrawsEverySideAndClosesBackToTheFirstPoint) {
    // The z of 7 must have no effect: only x and y are drawn. Four points give four sides, and the
    // modulo below pairs the last point with the first.
    const model_point square[] = {{0, 0, 7}, {10, 0, 7}, {10, 20, 7}, {0, 20, 7}};
    DxfSheet sheet;
    draw_closed_polygon(4, square);
    const std::vector<Piece> pieces = sheet.pieces();
    ASSERT_EQ(pieces.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const model_point& from = square[i];
        const model_point& to = square[(i + 1) % 4];
        EXPECT_TRUE(same_point(pieces[i].from, {from.x, from.y}));
        EXPECT_TRUE(same_point(pieces[i].to, {to.x, to.y}));
    }
}

// The x and y are the corner the text is drawn at, and the angle is in degrees.
struct AlongCase {
    const char* name;
    model_point start, end;
    double x, y, angle;
};

class TextAlongSegment : public ::testing::TestWithParam<AlongCase> {};

CASE_TEST(TextAlongSegment, IsCentredBesideTheSegmentAndTurnedToIt) {
    const AlongCase& c = GetParam();
    DxfSheet sheet;
    // Set explicitly because the width of the text, and with it the shift that centres it, depends
    // on the cell width.
    figure_cell_width = 9;
    draw_text_along_segment(c.start, c.end, 20, "123");
    const std::vector<DxfEntity> entities = sheet.entities();
    ASSERT_EQ(entities.size(), 1u);
    const DxfEntity& text = entities[0];
    EXPECT_EQ(text.type, "TEXT");
    EXPECT_EQ(text.groups.at(1), "123");
    EXPECT_NEAR(text.number(10), c.x, 1e-6);
    // The entity holds the baseline, one text height below the corner drawn at.
    EXPECT_NEAR(text.number(20) + text.number(40), c.y, 1e-6);
    EXPECT_NEAR(text.number(50), c.angle, 1e-6);
}

// The offset of 20 goes to the left of the direction of travel: up for a segment to the right,
// down for one to the left, towards smaller x going upward. Centring pulls the start back from the
// middle at 500 by 10.8 against the direction, hence 489.2 and 510.8. The upward segment is the
// exception and starts at 500 itself.
CASE_TABLE(Cases, TextAlongSegment,
           vk_test::case_list(AlongCase{"to_the_right", {0, 0}, {1000, 0}, 489.2, 20, 0},
                              AlongCase{"to_the_left", {1000, 0}, {0, 0}, 510.8, -20, 180},
                              AlongCase{
                                  "upward_starts_at_the_middle", {0, 0}, {0, 1000}, -20, 500, 90},
                              AlongCase{"downward", {0, 1000}, {0, 0}, 20, 510.8, -90}),
           [](const auto& info) { return std::string(info.param.name); });

// Two equal points give no direction to turn the text to, so no entity is written.
TEST(TextAlongSegment, NothingOnASegmentOfLengthZero) {
    DxfSheet sheet;
    draw_text_along_segment({5, 5}, {5, 5}, 20, "123");
    EXPECT_TRUE(sheet.entities().empty());
}

struct ThousandsCase {
    int value;
    const char* text;
};

class Thousands : public ::testing::TestWithParam<ThousandsCase> {};

CASE_TEST(Thousands, GroupsTheDigitsOfTheMagnitude) {
    EXPECT_EQ(format_thousands(GetParam().value), GetParam().text);
}

// The sign takes no part in the grouping: -123 must not become "-,123". INT_MIN is included
// because its magnitude, 2147483648, does not fit into an int.
CASE_TABLE(Cases, Thousands,
           vk_test::case_list(ThousandsCase{0, "0"}, ThousandsCase{999, "999"},
                              ThousandsCase{1000, "1,000"}, ThousandsCase{123456, "123,456"},
                              ThousandsCase{1234567, "1,234,567"}, ThousandsCase{-123, "-123"},
                              ThousandsCase{-1234, "-1,234"}, ThousandsCase{-1234567, "-1,234,567"},
                              ThousandsCase{INT_MIN, "-2,147,483,648"}));

TEST(TranslatePoints, MovesXAndYInPlaceAndLeavesZ) {
    model_point points[] = {{1, 2, 3}, {-4, 5, 6}};
    // Source and target are the same array, so each point must be read before it is overwritten.
    // The second point goes from (-4, 5) to (6, 4), and z is kept.
    translate_points(2, {10, -1}, points, points);
    EXPECT_DOUBLE_EQ(points[0].x, 11);
    EXPECT_DOUBLE_EQ(points[0].y, 1);
    EXPECT_DOUBLE_EQ(points[0].z, 3);
    EXPECT_DOUBLE_EQ(points[1].x, 6);
    EXPECT_DOUBLE_EQ(points[1].y, 4);
    EXPECT_DOUBLE_EQ(points[1].z, 6);
}

}  // namespace

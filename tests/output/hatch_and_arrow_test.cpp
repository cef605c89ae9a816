// Leader arrows and the hatches of section sketches, read back as the DXF lines they write
// on a sheet whose coordinates are the view's units.
#include "output/drawing_helpers.h"

#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using HatchPiece = vk_test::DxfPiece;

// Runs the arrow and hatch functions against a DXF sheet and checks the lines that come back. Most
// cases sit in a table and go through drawn(), which collects the lines, and expect_same_pieces(),
// which matches them without regard to order. The separate tests at the end count lines by kind,
// or just count them, where listing each end point would be long.
constexpr double pi = 3.14159265358979323846;

// Start is compared with start and end with end by the callers, so a line drawn backwards does not
// match. The tolerance covers the table's values, which are rounded to six decimals.
bool near(const plane_point& a, const plane_point& b) {
    return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3;
}

std::string text_of(const HatchPiece& piece) {
    return "(" + std::to_string(piece.from.x) + ", " + std::to_string(piece.from.y) + ")-(" +
           std::to_string(piece.to.x) + ", " + std::to_string(piece.to.y) + ")";
}

// The sheet must exist before draw() runs and is read before it goes out of scope. A new one for
// each call keeps lines of one case out of the next.
std::vector<HatchPiece> drawn(const std::function<void()>& draw) {
    vk_test::DxfSheet sheet;
    draw();
    return sheet.pieces();
}

// The drawn lines are the expected ones in any order, each from its start to its end.
void expect_same_pieces(const std::vector<HatchPiece>& drawn, const std::vector<HatchPiece>& expected) {
    // Equal counts plus a match for each expected line also rule out extra lines. With an empty
    // expected list this check alone proves that nothing was drawn.
    ASSERT_EQ(drawn.size(), expected.size());
    for (const HatchPiece& e : expected) {
        const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const HatchPiece& d) {
            return near(d.from, e.from) && near(d.to, e.to);
        });
        EXPECT_TRUE(found) << text_of(e);
    }
}

struct drawing_case {
    const char* name;
    std::function<void()> draw;
    std::vector<HatchPiece> expected;
};

// The turned arrow starts at 10 + 7 = 17 and its shaft ends at 17 + 30 = 47; the barbs are 10
// long, 30 degrees off the shaft. The first parallel hatch steps 7 along the near edge from y
// -125, giving -118, -111 and -104, and each 45-degree line rises 50 before it meets x 50.
const drawing_case drawing_cases[] = {
    {"ArrowPointsAtThePointWithItsBarbsTowardTheShaft",
     [] { draw_arrow({0, 0}, 0.0, 80, 0); },
     {{{0, 0}, {80, 0}}, {{0, 0}, {8.660254, 5.0}}, {{0, 0}, {8.660254, -5.0}}}},
    {"ArrowTurnedStartsOnTheRimAtTheOffset",
     [] { draw_arrow({10, 10}, pi / 2, 30, 7); },
     {{{10, 17}, {10, 47}}, {{10, 17}, {15, 25.660254}}, {{10, 17}, {5, 25.660254}}}},
    {"ParallelHatchEndsOnTheFarEdge",
     [] { draw_parallel_hatch({0, -125}, {0, 0}, {50, 0}, {50, -130}, 7, pi / 4, 3); },
     {{{0, -118}, {50, -68}}, {{0, -111}, {50, -61}}, {{0, -104}, {50, -54}}}},
    {"ParallelHatchReachesTheEdgeBeyondItsEnds",
     [] { draw_parallel_hatch({0, 0}, {10, 0}, {0, 100}, {5, 100}, 5, pi / 2, 2); },
     {{{5, 0}, {5, 100}}, {{10, 0}, {10, 100}}}},
    {"ParallelHatchAlongTheEdgeDrawsNothing",
     [] { draw_parallel_hatch({0, 0}, {0, 50}, {10, 0}, {60, 50}, 7, pi / 4, 3); },
     {}},
    {"GravelStrokesRiseAt120DegreesWithATickAtEachEnd",
     [] { draw_band_hatch(0, 60, {{0, 0}, {100, 0}, {100, 40}, {0, 40}}); },
     {{{60, 0}, {36.905989, 40}},
      {{57.113249, 5}, {56.675805, 0}},
      {{39.792741, 35}, {41.132487, 40}}}},
    {"GravelBandShorterThanOneSpacingHasNoStroke",
     [] { draw_band_hatch(0, 25, {{0, 0}, {20, 0}, {20, 35}, {0, 35}}); },
     {}},
    {"NoSpacingHatchesNothing",
     [] {
         // All four calls draw on the same sheet, so a line from either mode, at zero or negative
         // spacing, fails the case.
         const hatch_band band{{0, 0}, {100, 0}, {100, 40}, {0, 40}};
         for (int mode : {0, 1}) {
             draw_band_hatch(mode, 0, band);
             draw_band_hatch(mode, -5, band);
         }
     },
     {}},
    {"SoilBandNarrowerThanOneSpacingHangsOneV",
     [] { draw_band_hatch(1, 60, {{0, 0}, {30, 0}, {30, 30}, {0, 30}}); },
     {{{30, 30}, {0, 0}},
      {{0, 0}, {-30, 30}},
      {{20, 20}, {10, 30}},
      {{10, 10}, {-10, 30}}}},
};

class HatchAndArrow : public ::testing::TestWithParam<drawing_case> {};

CASE_TEST(HatchAndArrow, DrawsTheExpectedLines) {
    expect_same_pieces(drawn(GetParam().draw), GetParam().expected);
}

CASE_TABLE(Figures, HatchAndArrow, drawing_cases, vk_test::case_name());

// The band is 160 wide and 50 high. With a spacing of 70 the Vs start at x 0, -70 and -140, and
// the next start, -210, would lie past the left edge at -160.
TEST(SoilHatch, HangsVsLeftwardsAndHatchesEveryVAndEveryGapUpToTheBandEdge) {
    const hatch_band band{{-160, -180}, {0, -180}, {0, -130}, {-160, -130}};
    const std::vector<HatchPiece> pieces = drawn([&] { draw_band_hatch(1, 70, band); });
    // Three Vs reaching x -210, two strokes in each and two in each of the two gaps.
    ASSERT_EQ(pieces.size(), 16u);
    int v_sides = 0, ending_on_top = 0, ending_on_bottom = 0;
    for (const HatchPiece& p : pieces) {
        // A side of a V spans the full height of 50 and half the spacing, 35. Hatch strokes start
        // inside the band and cover less height, so this test separates the two kinds.
        const bool side = std::abs(std::abs(p.from.y - p.to.y) - 50) < 1e-6 &&
                          std::abs(std::abs(p.from.x - p.to.x) - 35) < 1e-6;
        if (side) {
            ++v_sides;
            continue;
        }
        EXPECT_TRUE(p.from.y > -180 && p.from.y < -130) << text_of(p);
        // Strokes inside a V run up to y -130, three Vs times two; those in the gaps run down to y
        // -180, two gaps times two.
        if (std::abs(p.to.y + 130) < 1e-6) ++ending_on_top;
        if (std::abs(p.to.y + 180) < 1e-6) ++ending_on_bottom;
    }
    EXPECT_EQ(v_sides, 6);
    EXPECT_EQ(ending_on_top, 6);
    EXPECT_EQ(ending_on_bottom, 4);
    // The left side of the third V must not be cut at the band edge: it runs on to x -210.
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const HatchPiece& p) {
        return near(p.from, {-175, -180}) && near(p.to, {-210, -130});
    }));
}

// Here the first edge runs from x 100 down to 0. Mode 0 gives 12 lines, as many as four strokes
// with two ticks each; mode 1 gives 4, as many as one V with its two strokes.
TEST(BandHatch, ABandGivenRightToLeftEnds) {
    const hatch_band reversed{{100, 0}, {0, 0}, {0, 40}, {100, 40}};
    EXPECT_EQ(drawn([&] { draw_band_hatch(0, 25, reversed); }).size(), 12u);
    EXPECT_EQ(drawn([&] { draw_band_hatch(1, 25, reversed); }).size(), 4u);
}

}  // namespace

// Crossings of member lines on the plan.
#include "drawings/plan_geometry.h"

#include <gtest/gtest.h>

namespace {

// The crossing at x 1000.03 lies 0.03 past the end of the first segment. Result 2 reports that,
// yet the point is still written, and z keeps its 77.
TEST(IntersectLines, CrossingBeyondTheFirstSegmentIsWrittenWithoutHeight) {
    model_point out{-1, -1, 77};
    EXPECT_EQ(intersect_lines({0, 0, 5}, {1000, 0, 5}, {1000.03, -500, 9}, {1000.03, 500, 9}, out),
              2);
    EXPECT_NEAR(out.x, 1000.03, 1e-9);
    EXPECT_NEAR(out.y, 0, 1e-9);
    EXPECT_EQ(out.z, 77);
}

// The diagonals cross at (500, 500), inside both, so the result is 0.
TEST(IntersectLines, CrossingOnBothSegments) {
    model_point out{-1, -1, 77};
    EXPECT_EQ(intersect_lines({0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {1000, 0, 0}, out), 0);
    EXPECT_NEAR(out.x, 500, 1e-9);
    EXPECT_NEAR(out.y, 500, 1e-9);
    EXPECT_EQ(out.z, 77);
}

// Segments on one line have no single crossing: the result is 4 and all of out is kept.
TEST(IntersectLines, CollinearSegmentsLeaveOutAlone) {
    model_point out{-1, -2, -3};
    EXPECT_EQ(intersect_lines({0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, out), 4);
    EXPECT_EQ(out.x, -1);
    EXPECT_EQ(out.y, -2);
    EXPECT_EQ(out.z, -3);
}

}  // namespace

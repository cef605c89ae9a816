// Crossings of member lines on the plan.
#include "geometry/plan_geometry.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pins down the codes and points of two ways to cross member lines, and the corners of a band
// around an axis. A code of 0 is a crossing on both segments, 2 a miss of the first and 4 no
// usable crossing. On a miss intersect_lines still writes x and y, while
// intersect_ordered_segments forgives a small gap at an end but writes nothing once it reports 2.
// Neither writes z. Start values put into out before the crossing calls make an unwanted write
// visible.
TEST(IntersectLines, CrossingBeyondTheFirstSegmentIsWrittenWithoutHeight) {
    model_point out{-1, -1, 77};
    EXPECT_EQ(intersect_lines({0, 0, 5}, {1000, 0, 5}, {1000.03, -500, 9}, {1000.03, 500, 9}, out),
              2);
    EXPECT_NEAR(out.x, 1000.03, 1e-9);
    EXPECT_NEAR(out.y, 0, 1e-9);
    EXPECT_EQ(out.z, 77);
}

TEST(IntersectLines, CrossingOnBothSegments) {
    model_point out{-1, -1, 77};
    EXPECT_EQ(intersect_lines({0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {1000, 0, 0}, out), 0);
    EXPECT_NEAR(out.x, 500, 1e-9);
    EXPECT_NEAR(out.y, 500, 1e-9);
    EXPECT_EQ(out.z, 77);
}

TEST(IntersectLines, CollinearSegmentsLeaveOutAlone) {
    model_point out{-1, -2, -3};
    EXPECT_EQ(intersect_lines({0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, out), 4);
    EXPECT_EQ(out.x, -1);
    EXPECT_EQ(out.y, -2);
    EXPECT_EQ(out.z, -3);
}

}  // namespace

namespace {

struct ordered_case {
    const char* name;
    model_point a1, b1, a2, b2;
    int code;
    model_point out;  // expected out, or the untouched start value
};

// Out starts at (-1, -2, -3) so that an untouched output shows.
class IntersectOrderedSegments : public ::testing::TestWithParam<ordered_case> {};

CASE_TEST(IntersectOrderedSegments, AnswersTheSameWhicheverEndComesFirst) {
    const ordered_case& c = GetParam();
    const model_point ends[2][2] = {{c.a1, c.b1}, {c.a2, c.b2}};
    // The four turns pass each segment forwards and backwards, so neither the code nor the point
    // may depend on which end is named first.
    for (int swap1 = 0; swap1 < 2; ++swap1)
        for (int swap2 = 0; swap2 < 2; ++swap2) {
            model_point out{-1, -2, -3};
            EXPECT_EQ(intersect_ordered_segments(ends[0][swap1], ends[0][1 - swap1],
                                                 ends[1][swap2], ends[1][1 - swap2], out),
                      c.code)
                << swap1 << swap2;
            // For codes 2 and 4 the expected x and y are the start values -1 and -2, so these two
            // checks also prove that out was not written.
            EXPECT_NEAR(out.x, c.out.x, 1e-9);
            EXPECT_NEAR(out.y, c.out.y, 1e-9);
            EXPECT_EQ(out.z, -3);
        }
}

// The first segment ends at x = 1000. A crossing at 1000.03 still counts as on it and is written
// as 1000.03, not pulled back to the end, while 1000.06 is a miss, so the allowance lies between
// 0.03 and 0.06. The last case is about 1e-14 long, too short to give a direction, and gets the
// same code as parallel lines.
CASE_TABLE(
    Cases, IntersectOrderedSegments,
    vk_test::case_list(
        ordered_case{"end_missed_by_less_than_the_allowance",
                     {0, 0, 0},
                     {1000, 0, 0},
                     {1000.03, -500, 0},
                     {1000.03, 500, 0},
                     0,
                     {1000.03, 0, -3}},
        ordered_case{"end_missed_by_more_than_the_allowance",
                     {0, 0, 0},
                     {1000, 0, 0},
                     {1000.06, -500, 0},
                     {1000.06, 500, 0},
                     2,
                     {-1, -2, -3}},
        ordered_case{
            "ends_meeting", {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {0, 800, 0}, 0, {0, 0, -3}},
        ordered_case{
            "collinear", {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, 4, {-1, -2, -3}},
        ordered_case{"segment_without_direction",
                     {0, 0, 0},
                     {1000, 0, 0},
                     {500, 5, 0},
                     {500, 5 + 1e-14, 0},
                     4,
                     {-1, -2, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct band_case {
    const char* name;
    int order_flag;
    model_segment axis;
    model_point corners[4];
};

class FrameBandCorners : public ::testing::TestWithParam<band_case> {};

CASE_TEST(FrameBandCorners, RunAroundTheBandFromTheLowestCorner) {
    const band_case& c = GetParam();
    model_point corners[4];
    // The function returns the array it was given, so this compares addresses and not corners.
    EXPECT_EQ(frame_band_corners(c.order_flag, 120, c.axis, corners), corners);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-9) << i;
        EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-9) << i;
    }
}

// The width of 120 puts 60 on either side of the axis. Both rows run counter-clockwise from the
// corner with the lowest x and y, (0, -60) for the axis along x and (-60, 0) for the one along y,
// each with its own order flag.
CASE_TABLE(Cases, FrameBandCorners,
           vk_test::case_list(band_case{"along_x",
                                        0,
                                        {{0, 0, 0}, {1000, 0, 0}},
                                        {{0, -60, 0}, {1000, -60, 0}, {1000, 60, 0}, {0, 60, 0}}},
                              band_case{"along_y",
                                        1,
                                        {{0, 0, 0}, {0, 1000, 0}},
                                        {{-60, 0, 0}, {60, 0, 0}, {60, 1000, 0}, {-60, 1000, 0}}}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace

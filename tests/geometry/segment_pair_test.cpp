// Classification of two member segments: degenerate, crossing, parallel apart, overlapping,
// contained and identical members, in space and on the plan.
#include "geometry/segment_pair.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A member of length 1000 leaving the origin at the given plan direction.
model_segment heading(double degrees) {
    const double radians = degrees * M_PI / 180.0;
    return {{0, 0, 0}, {1000 * std::cos(radians), 1000 * std::sin(radians), 0}};
}

const model_segment x_member{{0, 0, 0}, {1000, 0, 0}};
const model_segment diagonal{{0, 0, 0}, {100, 100, 0}};

struct PairCase {
    const char* name;
    model_segment first, second;
    // -1 and -2 name the first or second member as too short, 0 means not parallel and 4 parallel
    // but apart. For members on one line, 5 is the same member, 1 the second within the first, 2
    // the first within the second, and 3 the rest, such as a partial overlap or members end to
    // end.
    int expected;
};

class ClassifySegmentPair3d : public ::testing::TestWithParam<PairCase> {};

CASE_TEST(ClassifySegmentPair3d, Code) {
    const PairCase& c = GetParam();
    EXPECT_EQ(classify_segment_pair_3d(c.first, c.second), c.expected);
}

// A length of sqrt(3) = 1.73 is still too short, and if both are too short the first is reported.
// A sideways gap of 1.5 counts as the same line, one of 3 as apart. Equal members shifted by 3
// along their line give 3, as their ends no longer match. Containment must hold whichever way a
// member runs, and also along y, where the x values are all equal and give no order.
CASE_TABLE(
    Pairs, ClassifySegmentPair3d,
    vk_test::case_list(
        PairCase{"first_degenerate", {{0, 0, 0}, {1, 1, 0}}, x_member, -1},
        PairCase{"both_degenerate", {{0, 0, 0}, {1, 1, 1}}, {{5, 5, 5}, {5, 5, 5}}, -1},
        PairCase{"second_degenerate", x_member, {{7, 7, 7}, {8, 8, 8}}, -2},
        PairCase{"crossing", x_member, {{0, 0, 0}, {0, 1000, 0}}, 0},
        PairCase{"parallel_apart", x_member, {{0, 3, 0}, {1000, 3, 0}}, 4},
        PairCase{"same_within_2", x_member, {{0, 1.5, 0}, {1000, 1.5, 0}}, 5},
        PairCase{"same_reversed", x_member, {{1000, 1, 0}, {0, 1, 0}}, 5},
        PairCase{"ends_3_apart", x_member, {{3, 0, 0}, {1003, 0, 0}}, 3},
        PairCase{"second_within_first", x_member, {{200, 0, 0}, {500, 0, 0}}, 1},
        PairCase{"first_within_second", {{200, 0, 0}, {500, 0, 0}}, x_member, 2},
        PairCase{"reversed_within_first", x_member, {{500, 0, 0}, {200, 0, 0}}, 1},
        PairCase{"within_leftward_first", {{1000, 0, 0}, {0, 0, 0}}, {{200, 0, 0}, {500, 0, 0}}, 1},
        PairCase{"within_y_member", {{0, 0, 0}, {0, 1000, 0}}, {{0, 200, 0}, {0, 500, 0}}, 1},
        PairCase{
            "within_downward_y_member", {{0, 1000, 0}, {0, 0, 0}}, {{0, 200, 0}, {0, 500, 0}}, 1},
        PairCase{"shifted_equal_lengths", x_member, {{500, 0, 0}, {1500, 0, 0}}, 3},
        PairCase{"longer_second_sticking_out", x_member, {{500, 0, 0}, {2000, 0, 0}}, 3},
        PairCase{"end_to_end", x_member, {{1000, 0, 0}, {1500, 0, 0}}, 3},
        PairCase{"diagonal_apart", diagonal, {{0, 3, 0}, {100, 103, 0}}, 4},
        PairCase{"diagonal_same", diagonal, {{0, 1, 0}, {100, 101, 0}}, 5},
        PairCase{"within_4_degrees", heading(10), heading(14), 5},
        PairCase{"beyond_5_degrees", heading(10), heading(16), 0},
        PairCase{"across_zero_not_folded", heading(1), heading(359), 0},
        PairCase{"heights_apart", x_member, {{0, 0, 10}, {1000, 0, 10}}, 4},
        PairCase{"sloped_rafter_same", {{0, 0, 0}, {1000, 0, 500}}, {{0, 1, 1}, {1000, 1, 501}}, 5},
        PairCase{"sloped_rafter_within",
                 {{0, 0, 0}, {1000, 0, 500}},
                 {{200, 0, 100}, {600, 0, 300}},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassifySegmentPair, PlanFormIgnoresHeights) {
    model_segment low = x_member;
    model_segment high{{0, 0, 10}, {1000, 0, 10}};
    // The gap of 10 in height gives 4 in space, but on the plan the two members coincide.
    EXPECT_EQ(classify_segment_pair(low, high), 5);
    EXPECT_EQ(classify_segment_pair(high, {{200, 0, 300}, {500, 0, -40}}), 1);
    // Long in space but only 1.41 on the plan, so the first member is too short here.
    EXPECT_EQ(classify_segment_pair({{0, 0, 0}, {1, 1, 500}}, high), -1);
    // Heights are left out of the comparison without being cleared in the caller's segment.
    EXPECT_EQ(high.start.z, 10);
    EXPECT_EQ(high.end.z, 10);
}

TEST(SnapAngle, StrictBandOfThreeDegreesAroundTheAxes) {
    const struct {
        // The bound itself does not snap: 2.999 goes to 0, while 3 and 93, exactly 3 away from an
        // axis, stay as they are.
        double angle, expected;
    } cases[] = {{3, 3},       {2.999, 0},   {-2.5, 0},  {358, 358}, {87.5, 90},
                 {93, 93},     {181, 180},   {269, 270}, {45, 45}};
    for (const auto& c : cases) EXPECT_EQ(snap_angle_deg(c.angle), c.expected) << c.angle;
}

TEST(TanDegClamped, NearVerticalSlopeStaysFinite) {
    EXPECT_NEAR(tan_deg_clamped(45), 1.0, 1e-12);
    // The slope stops at 10000 in size and keeps the sign of the angle.
    EXPECT_NEAR(tan_deg_clamped(90), 10000.0, 1e-6);
    EXPECT_NEAR(tan_deg_clamped(-90), -10000.0, 1e-6);
}

}  // namespace

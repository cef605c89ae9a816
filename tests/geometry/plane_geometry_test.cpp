// Plane geometry: exact axis angles, the coordinate equality test, points along and beside
// segments, crossings, projections and rotation.
#include "geometry/plane_geometry.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the plane helpers on figures small enough to work out by hand. The functions for points
// along a segment, crossings and projections answer twice, with a return code that tells where the
// result lies and with a value written by reference, so their tests give the output a start value
// and check both. Where nothing can be computed, that start value must survive. Results that must
// be exact are compared with EXPECT_EQ, and most others within this tolerance.
constexpr double near = 1e-9;

struct AngleCase {
    const char* name;
    double x1, y1, x2, y2;
    double expected;
};

class DirectionAngle : public ::testing::TestWithParam<AngleCase> {};

// Axis and diagonal directions are exact: callers compare them with ==.
CASE_TEST(DirectionAngle, ExactOnAxesAndDiagonals) {
    const AngleCase& c = GetParam();
    EXPECT_EQ(direction_angle_deg(c.x1, c.y1, c.x2, c.y2), c.expected);
    EXPECT_EQ(points_angle_deg({c.x1, c.y1}, {c.x2, c.y2}), c.expected);
}

// The last row has no direction, and its -1 cannot be mistaken for a real angle, as those run from
// 0 to just below 360.
CASE_TABLE(Segments, DirectionAngle,
           vk_test::case_list(AngleCase{"up", 0, 0, 0, 5, 90.0},
                              AngleCase{"down", 3, 7, 3, -1, 270.0},
                              AngleCase{"left", 0, 0, -3, 0, 180.0},
                              AngleCase{"right", 2, 4, 9, 4, 0.0},
                              AngleCase{"diagonal_up_right", 1, 1, 3, 3, 45.0},
                              AngleCase{"diagonal_up_left", 0, 0, -2, 2, 135.0},
                              AngleCase{"diagonal_down_left", 0, 0, -2, -2, 225.0},
                              AngleCase{"diagonal_down_right", 0, 0, 2, -2, 315.0},
                              AngleCase{"null", 4, 4, 4, 4, -1.0}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(DirectionAngle, GeneralDirectionsAreCountedFromPlusXUpTo360) {
    // atan(2) is 63.43 degrees. The mirrored direction below comes out as 360 - 63.43 = 296.57 and
    // not as a negative angle.
    EXPECT_NEAR(direction_angle_deg(0, 0, 1, 2), 63.43494882292201, near);
    EXPECT_NEAR(direction_angle_deg(0, 0, 1, -2), 296.565051177078, near);
}

// A direction a hair clockwise of +x lies just below 360, never at 0 and never at 360.
TEST(DirectionAngle, HairBelowPlusXStaysBelow360) {
    // The second end turns by only 1e-17 rad, about 6e-16 degrees. Doubles just below 360 are
    // about 6e-14 apart, so 360 less that angle rounds to 360 itself and has to be brought back
    // under it.
    const plane_point ends[] = {{1, -1e-9}, {1000, -1e-14}};
    for (const plane_point& end : ends) {
        const double angle = direction_angle_deg(0, 0, end.x, end.y);
        EXPECT_GT(angle, 359.9999) << end.x;
        EXPECT_LT(angle, 360.0) << end.x;
    }
}

// direction_angle_deg gives -1 for coincident points, but the radian form gives 0, so its result
// cannot tell a null vector from one along +x.
TEST(VectorAngle, NullVectorHasAngleZero) {
    EXPECT_EQ(vector_angle_rad({5, 5}, {5, 5}), 0.0);
    EXPECT_NEAR(vector_angle_rad({0, 0}, {-1, 0}), M_PI, near);
}

struct MeanCase {
    double a, b, expected;
};

class MeanAngle : public ::testing::TestWithParam<MeanCase> {};

CASE_TEST(MeanAngle, WrapsAcrossZero) {
    const MeanCase& c = GetParam();
    // The table below has no case names, so the pair goes into the message.
    EXPECT_EQ(mean_angle_deg(c.a, c.b), c.expected) << c.a << " " << c.b;
}

// Halving 350 + 10 gives 180, which points the opposite way; the expected answer is the direction
// between the two across +x, written as 360 and not as 0. The pair 10 and 350 gives the same. 80
// and 100 need no such turn and give their plain mean of 90.
CASE_TABLE(Pairs, MeanAngle,
           vk_test::case_list(MeanCase{350, 10, 360}, MeanCase{10, 350, 360},
                              MeanCase{300, 60, 360}, MeanCase{80, 100, 90},
                              MeanCase{200, 240, 220}, MeanCase{350, 100, 225}));

// A difference of 9e-6 counts as equal and one of 1.01e-5 does not. differs_by_at_least includes
// its bound: 3 - 1 = 2 meets a bound of 2, while 1.5 does not.
TEST(Comparisons, EqualityToleranceIsOneHundredThousandth) {
    EXPECT_EQ(values_differ(1.0, 1.000009), 0);
    EXPECT_EQ(values_differ(1.0, 1.0000101), -1);
    EXPECT_EQ(values_differ(-1.0000101, -1.0), -1);
    EXPECT_EQ(differs_by_at_least(1.0, 3.0, 2.0), 1);
    EXPECT_EQ(differs_by_at_least(1.0, 2.5, 2.0), 0);
}

// The points are sqrt(25 + 64) * 1e-6, about 9.4e-6, apart. point_distance treats them as
// coincident and gives exactly 0, while point_distance_xy and distance_between give the true
// length, so they cannot be swapped for one another where tiny gaps matter.
TEST(Distances, CoincidentPointsWithinToleranceAreZeroApart) {
    const plane_point p{0, 0};
    const plane_point q{0.000005, -0.000008};
    EXPECT_EQ(point_distance(p, q), 0.0);
    EXPECT_NEAR(point_distance_xy(p, q), std::sqrt(8.9e-11), 1e-15);
    // No distance is negative, so a missing write would fail the check below.
    double d = -1;
    EXPECT_EQ(distance_between(p, q, d), 0);
    EXPECT_NEAR(d, std::sqrt(8.9e-11), 1e-15);
    EXPECT_EQ(point_distance({1, 2}, {4, 6}), 5.0);
}

struct AlongCase {
    const char* name;
    plane_point start, end;
    double d;
    int expected;
    plane_point out;
};

class PointAtDistance : public ::testing::TestWithParam<AlongCase> {};

CASE_TEST(PointAtDistance, BothNamesGiveThePoint) {
    const AlongCase& c = GetParam();
    plane_point out{-7, -7};
    plane_point along{-7, -7};
    EXPECT_EQ(point_at_distance(c.start, c.end, c.d, out), c.expected);
    EXPECT_EQ(point_along_segment(c.start, c.end, c.d, along), c.expected);
    EXPECT_NEAR(out.x, c.out.x, near);
    EXPECT_NEAR(out.y, c.out.y, near);
    // Exact equality: the two functions must give the very same numbers, not merely close ones.
    EXPECT_EQ(along.x, out.x);
    EXPECT_EQ(along.y, out.y);
}

// The segment from (0, 0) to (3, 4) is 5 long, so 2.5 gives its midpoint and 10 gives (6, 8). The
// distance is not limited to the segment, and -5 from (1, 1) runs back to (-2, -3). A length of
// 1e-14 gives no direction: the code is 1 and the expected point repeats the start value set in
// the test, so the two must be changed together.
CASE_TABLE(Segments, PointAtDistance,
           vk_test::case_list(AlongCase{"within", {0, 0}, {3, 4}, 2.5, 0, {1.5, 2}},
                              AlongCase{"beyond_end", {0, 0}, {3, 4}, 10, 0, {6, 8}},
                              AlongCase{"before_start", {1, 1}, {4, 5}, -5, 0, {-2, -3}},
                              AlongCase{"too_short", {0, 0}, {1e-14, 0}, 1, 1, {-7, -7}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(OffsetSegmentLeft, MovesSidewaysAndKeepsHeightsOfOut) {
    const model_segment axis{{0, 0, 7}, {10, 0, 7}};
    model_segment out{{0, 0, 99}, {0, 0, 99}};
    // Heading +x, left is +y, so both ends move from y = 0 to y = 5. Heights are not copied from
    // the axis: the 99 already in out stays and the 7 is ignored.
    offset_segment_left(axis, 5, out);
    EXPECT_NEAR(out.start.x, 0, near);
    EXPECT_NEAR(out.start.y, 5, near);
    EXPECT_NEAR(out.end.x, 10, near);
    EXPECT_NEAR(out.end.y, 5, near);
    EXPECT_EQ(out.start.z, 99);
    EXPECT_EQ(out.end.z, 99);

    offset_segment_left({{0, 0, 0}, {0, 10, 0}}, -3, out);  // heading +y, right is +x
    EXPECT_NEAR(out.start.x, 3, near);
    EXPECT_NEAR(out.end.y, 10, near);

    // A segment without length is moved as if it headed +x, so 4 to the left of (2, 2) is (2, 6).
    offset_segment_left({{2, 2, 0}, {2, 2, 0}}, 4, out);
    EXPECT_NEAR(out.start.x, 2, near);
    EXPECT_NEAR(out.start.y, 6, near);
}

struct CrossingCase {
    const char* name;
    plane_point p1, p2, q1, q2;
    // 0 is on both segments, 1 off the second, 2 off the first, 3 off both, as the sum of 1 and 2,
    // and 4 no crossing. Codes 1 to 3 still write where the extended lines meet, so the point
    // alone does not show that the segments touch.
    int expected;
    plane_point out;  // the untouched start value when expected is 4
};

constexpr plane_point untouched{-123, 456};

class IntersectSegments : public ::testing::TestWithParam<CrossingCase> {};

CASE_TEST(IntersectSegments, CodeAndCrossing) {
    const CrossingCase& c = GetParam();
    plane_point out = untouched;
    EXPECT_EQ(intersect_segments(c.p1, c.p2, c.q1, c.q2, out), c.expected);
    EXPECT_NEAR(out.x, c.out.x, near);
    EXPECT_NEAR(out.y, c.out.y, near);
}

CASE_TABLE(Segments, IntersectSegments,
           vk_test::case_list(
               CrossingCase{"on_both", {0, 0}, {10, 0}, {5, -5}, {5, 5}, 0, {5, 0}},
               CrossingCase{"at_end_of_both", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 0, {10, 0}},
               CrossingCase{"off_first", {0, 0}, {10, 0}, {15, -5}, {15, 5}, 2, {15, 0}},
               CrossingCase{"off_second", {0, 0}, {10, 0}, {5, 1}, {5, 10}, 1, {5, 0}},
               CrossingCase{"off_both", {0, 0}, {10, 0}, {-5, 1}, {-5, 10}, 3, {-5, 0}},
               CrossingCase{"collinear", {0, 0}, {10, 0}, {20, 0}, {30, 0}, 4, untouched},
               CrossingCase{"parallel", {0, 0}, {10, 10}, {0, 1}, {10, 11}, 4, untouched},
               CrossingCase{"null_segment", {0, 0}, {10, 0}, {5, -5}, {5, -5}, 4, untouched}),
           [](const auto& info) { return std::string(info.param.name); });

struct ExtendedCase {
    const char* name;
    double d;
    plane_point p1, p2, q1, q2;
    int expected;
    plane_point out;
};

class IntersectExtendedSegments : public ::testing::TestWithParam<ExtendedCase> {};

CASE_TEST(IntersectExtendedSegments, LengthensBothBeforeCrossing) {
    const ExtendedCase& c = GetParam();
    plane_point out = untouched;
    EXPECT_EQ(intersect_extended_segments(c.d, c.p1, c.p2, c.q1, c.q2, out), c.expected);
    EXPECT_NEAR(out.x, c.out.x, near);
    EXPECT_NEAR(out.y, c.out.y, near);
}

// The first segment stops 0.00005 short of x = 10; lengthening it by 0.0001 carries it across,
// while with d = 0 the same gap gives 2. The third row needs the start of the second segment
// pulled back from y = 0.0004, which shows that starts are lengthened too. A segment without
// length has no direction to grow in and gives 4.
CASE_TABLE(
    Segments, IntersectExtendedSegments,
    vk_test::case_list(
        ExtendedCase{"gap_bridged", 0.0001, {0, 0}, {9.99995, 0}, {10, 0}, {10, 10}, 0, {10, 0}},
        ExtendedCase{"gap_kept", 0, {0, 0}, {9.99995, 0}, {10, 0}, {10, 10}, 2, {10, 0}},
        ExtendedCase{
            "second_start_bridged", 0.0005, {0, 0}, {10, 0}, {5, 0.0004}, {5, 10}, 0, {5, 0}},
        ExtendedCase{"first_too_short", 0.0001, {3, 3}, {3, 3}, {10, 0}, {10, 10}, 4, untouched},
        ExtendedCase{"second_too_short", 0.0001, {0, 0}, {10, 0}, {5, 5}, {5, 5}, 4, untouched}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProjectionCase {
    const char* name;
    plane_point a, b, p;
    // 0 when the foot lies within the segment, 1 when the start is the nearest point and 2 when
    // the end is. The distance is measured to that nearest point.
    int on_segment_code;
    double on_segment_distance;
    // Not the same scale as on_segment_code: 0 is a foot on the segment, 1 a foot beyond either
    // end and 2 a segment without length.
    int line_code;
    double line_distance;
};

class Projection : public ::testing::TestWithParam<ProjectionCase> {};

CASE_TEST(Projection, SegmentAndLineDistances) {
    const ProjectionCase& c = GetParam();
    double d = -1;
    EXPECT_EQ(project_point_on_segment(c.a, c.b, c.p, d), c.on_segment_code);
    EXPECT_NEAR(d, c.on_segment_distance, near);
    // Reset so that the second call cannot pass on the value left by the first.
    d = -1;
    EXPECT_EQ(point_line_distance(c.a, c.b, c.p, d), c.line_code);
    EXPECT_NEAR(d, c.line_distance, near);
}

// From (12, 3) the nearest point of the segment is its end (10, 0), sqrt(4 + 9) away, while the
// endless line is only 3 away. In the slanted row the distance is half the diagonal of a square of
// side 10, sqrt(200) / 2 = sqrt(50). Without length both functions fall back to the distance from
// the start, 5.
CASE_TABLE(Points, Projection,
           vk_test::case_list(
               ProjectionCase{"beside", {0, 0}, {10, 0}, {5, 3}, 0, 3, 0, 3},
               ProjectionCase{"beyond_end", {0, 0}, {10, 0}, {12, 3}, 2, std::sqrt(13.0), 1, 3},
               ProjectionCase{"before_start", {0, 0}, {10, 0}, {-3, -4}, 1, 5, 1, 4},
               ProjectionCase{
                   "slanted", {0, 0}, {10, 10}, {0, 10}, 0, std::sqrt(50.0), 0, std::sqrt(50.0)},
               ProjectionCase{"null_segment", {1, 1}, {1, 1}, {4, 5}, 1, 5, 2, 5}),
           [](const auto& info) { return std::string(info.param.name); });

struct RotationCase {
    const char* name;
    model_point point;
    // Holds the centre on the two axes of the chosen plane, so for a turn in y-z its x and y stand
    // for y and z.
    plane_point centre;
    double angle;
    // 1 turns x and y, 2 turns x and z, and the other values tried, 3 and 0, turn y and z. The
    // remaining coordinate is kept.
    int plane;
    model_point expected;
};

class RotatePoint : public ::testing::TestWithParam<RotationCase> {};

CASE_TEST(RotatePoint, TurnsInsideTheChosenPlane) {
    const RotationCase& c = GetParam();
    model_point out{-1, -1, -1};
    EXPECT_EQ(rotate_point_deg(c.point, c.centre, out, c.angle, c.plane), 0);
    EXPECT_NEAR(out.x, c.expected.x, near);
    EXPECT_NEAR(out.y, c.expected.y, near);
    EXPECT_NEAR(out.z, c.expected.z, near);
}

// Off centre, (10, 0) lies (5, 0) from (5, 0); a quarter turn makes that (0, 5), and adding the
// centre gives (5, 5). In the last row y and z lie (0, 5) from the centre (0, 5), the turn by -90
// makes that (5, 0), and the result is y = 5, z = 5.
CASE_TABLE(Planes, RotatePoint,
           vk_test::case_list(RotationCase{"plan", {10, 0, 7}, {0, 0}, 90, 1, {0, 10, 7}},
                              RotationCase{"plan_off_centre", {10, 0, 7}, {5, 0}, 90, 1, {5, 5, 7}},
                              RotationCase{"x_z", {10, 5, 0}, {0, 0}, 90, 2, {0, 5, 10}},
                              RotationCase{"y_z", {7, 10, 0}, {0, 0}, 90, 3, {7, 0, 10}},
                              RotationCase{
                                  "y_z_any_other_value", {7, 0, 10}, {0, 5}, -90, 0, {7, 5, 5}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(RotatePoint, OutMayBeThePointItself) {
    model_point p{10, 0, 7};
    // Input and output are one object, so the old x must be kept until y is computed; working from
    // the new x = 0 would give y = 0 instead of 10.
    rotate_point_deg(p, {0, 0}, p, 90, 1);
    EXPECT_NEAR(p.x, 0, near);
    EXPECT_NEAR(p.y, 10, near);
    EXPECT_EQ(p.z, 7);
}

}  // namespace

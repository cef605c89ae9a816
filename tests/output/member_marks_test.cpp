// Points of the marks drawn on members.
#include "output/member_marks.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the points that the mark functions compute from a member's segment, before anything is
// drawn. Small wrappers give the functions one common shape, segment in and points out, so that a
// single table can hold cases for all of them. Where a function also changes the segment it is
// given, the wrapper returns the changed ends after the mark points. Two separate tests cover
// trimming a segment without length and the angle of a segment.
model_segment seg(double x1, double y1, double x2, double y2) {
    return {{x1, y1, 0}, {x2, y2, 0}};
}

// Each mark operation as: segment in, points out (the changed segment's ends last).
using mark_operation = std::function<std::vector<model_point>(model_segment)>;

// The segment is a copy, so the trim done by the call shows in s and not in the table. For 1000
// long and d = 50 the ends come in to 50 and 950, and the points lie another 50 inward and 50 to
// the left of the direction. The -7 presets make an x or y that was not written fail the
// comparison.
std::vector<model_point> bracket(model_segment s, double d) {
    model_point out[2] = {{-7, -7, 5}, {-7, -7, 5}};
    segment_mark_points(s, d, out);
    return {out[0], out[1], s.start, s.end};
}

// The third is measured on the trimmed segment: from 50 to 950 it is 900 / 3 = 300, so the point
// stands at 50 + 300 = 350, moved d to the left.
std::vector<model_point> third(model_segment s, double d) {
    model_point out{-7, -7, 5};
    segment_third_point(s, d, out);
    return {out, s.start, s.end};
}

// The bar crosses the trimmed end that at_end picks, 0 for the start and 1 for the end, and
// reaches d to each side. Its first point is the one on the left of the direction, which is +x for
// a member running down.
std::vector<model_point> end_bar(model_segment s, double d, int at_end) {
    model_segment out{{-7, -7, 5}, {-7, -7, 5}};
    segment_end_bar(s, d, out, at_end);
    return {out.start, out.end, s.start, s.end};
}

// A negative d moves the line to the right. The result is 0 even when the trim uses up the member,
// and a failed check here still lets the points be compared.
std::vector<model_point> beside(model_segment s, double d) {
    model_segment out{{-7, -7, 5}, {-7, -7, 5}};
    EXPECT_EQ(offset_trimmed_segment(s, d, out), 0);
    return {out.start, out.end};
}

struct mark_case {
    const char* name;
    mark_operation operation;
    model_segment segment;
    // The length depends on the operation: four points for bracket and end_bar, three for third
    // and two for beside.
    std::vector<model_point> expected;
};

class MemberMarks : public ::testing::TestWithParam<mark_case> {};

CASE_TEST(MemberMarks, GivesTheMarkPoints) {
    const mark_case& c = GetParam();
    const std::vector<model_point> points = c.operation(c.segment);
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(points.size(), c.expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // x and y are compared; z takes no part.
        EXPECT_NEAR(points[i].x, c.expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-9) << "point " << i;
    }
}

using std::placeholders::_1;

// std::bind fixes the distance and the end and leaves the segment open. On a 100 mm member,
// bracket and third trim 48 from each end, not 50, so a piece from 48 to 52 remains and the
// bracket points cross over: 48 + 50 = 98 and 52 - 50 = 2. The end bar instead shrinks to the
// point at 50. A segment of length 0 or 1e-6 counts as having no direction: its ends stay and the
// mark falls on its start.
CASE_TABLE(Cases, MemberMarks,
           vk_test::case_list(mark_case{"bracket",
                                        std::bind(bracket, _1, 50.0),
                                        seg(0, 0, 1000, 0),
                                        {{100, 50, 0}, {900, 50, 0}, {50, 0, 0}, {950, 0, 0}}},
                              mark_case{"bracket_on_a_vertical_member",
                                        std::bind(bracket, _1, 150.0),
                                        seg(0, 0, 0, 1000),
                                        {{-150, 200, 0}, {-150, 800, 0}, {0, 50, 0}, {0, 950, 0}}},
                              mark_case{"bracket_on_a_100_mm_member",
                                        std::bind(bracket, _1, 50.0),
                                        seg(0, 0, 100, 0),
                                        {{98, 50, 0}, {2, 50, 0}, {48, 0, 0}, {52, 0, 0}}},
                              mark_case{"bracket_without_direction",
                                        std::bind(bracket, _1, 50.0),
                                        seg(7, 8, 7, 8),
                                        {{7, 8, 0}, {7, 8, 0}, {7, 8, 0}, {7, 8, 0}}},
                              mark_case{"third_point",
                                        std::bind(third, _1, 90.0),
                                        seg(0, 0, 1000, 0),
                                        {{350, 90, 0}, {50, 0, 0}, {950, 0, 0}}},
                              mark_case{"third_point_on_a_100_mm_member",
                                        std::bind(third, _1, 90.0),
                                        seg(0, 0, 100, 0),
                                        {{48 + 4.0 / 3.0, 90, 0}, {48, 0, 0}, {52, 0, 0}}},
                              mark_case{"third_point_without_direction",
                                        std::bind(third, _1, 90.0),
                                        seg(7, 8, 7, 8 + 1e-6),
                                        {{7, 8, 0}, {7, 8, 0}, {7, 8 + 1e-6, 0}}},
                              mark_case{"end_bar_at_the_start",
                                        std::bind(end_bar, _1, 50.0, 0),
                                        seg(0, 0, 1000, 0),
                                        {{50, 50, 0}, {50, -50, 0}, {50, 0, 0}, {950, 0, 0}}},
                              mark_case{"end_bar_at_the_end",
                                        std::bind(end_bar, _1, 50.0, 1),
                                        seg(0, 1000, 0, 0),
                                        {{50, 50, 0}, {-50, 50, 0}, {0, 950, 0}, {0, 50, 0}}},
                              mark_case{"end_bar_on_a_member_the_trim_uses_up",
                                        std::bind(end_bar, _1, 50.0, 0),
                                        seg(0, 0, 100, 0),
                                        {{50, 0, 0}, {50, 0, 0}, {50, 0, 0}, {50, 0, 0}}},
                              mark_case{"end_bar_without_direction",
                                        std::bind(end_bar, _1, 50.0, 1),
                                        seg(7, 8, 7, 8),
                                        {{7, 8, 0}, {7, 8, 0}, {7, 8, 0}, {7, 8, 0}}},
                              mark_case{"beside_to_the_right",
                                        std::bind(beside, _1, -20.0),
                                        seg(0, 0, 1000, 0),
                                        {{20, -20, 0}, {980, -20, 0}}},
                              mark_case{"beside_a_member_the_trim_uses_up",
                                        std::bind(beside, _1, 20.0),
                                        seg(0, 0, 40, 0),
                                        {{20, 0, 0}, {20, 0, 0}}}),
           [](const auto& info) { return std::string(info.param.name); });

// A result of 1 reports that there was no direction to trim along; out still receives the
// segment's ends.
TEST(MemberMarks, TrimLeavesAPointSegmentAsItIs) {
    model_segment out;
    const model_segment point = seg(3, 4, 3, 4);
    EXPECT_EQ(trim_segment(point, 50, out), 1);
    EXPECT_EQ(out.start.x, 3);
    EXPECT_EQ(out.end.y, 4);
}

// The comparison is exact, without tolerance. A direction below the x axis gives 315 and not -45,
// which leaves -1 free to mean that the segment has no direction.
TEST(MemberMarks, AnglesAreExactAlongTheAxes) {
    EXPECT_EQ(segment_angle_deg(seg(0, 0, 0, 5)), 90.0);
    EXPECT_EQ(segment_angle_deg(seg(0, 0, -5, 0)), 180.0);
    EXPECT_EQ(segment_angle_deg(seg(0, 0, 3, -3)), 315.0);
    EXPECT_EQ(segment_angle_deg(seg(1, 1, 1, 1)), -1.0);
}

}  // namespace

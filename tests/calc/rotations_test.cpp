// Turning point lists about the coordinate axes.
#include "calc/roof_load/rotations.h"

#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

namespace {

// The tests turn short point lists in place with rotate_points and compare coordinates with
// hand-worked results. One table-driven test covers the axes and the calls that must move nothing;
// a separate test turns two points in one call.
struct rotation_case {
    const char* name;
    int axis;
    int n;
    model_point before;
    model_point after;
};

class RotatePoints : public ::testing::TestWithParam<rotation_case> {};

CASE_TEST(RotatePoints, TurnsAQuarterAboutTheAxis) {
    const rotation_case& c = GetParam();
    // The second point is a marker: n is 0 or 1 in the table, so a loop running past n would
    // change its x of 5.
    model_point points[2] = {c.before, {5, 6, 7}};
    EXPECT_EQ(rotate_points(c.n, points, 90.0, c.axis), 0);
    EXPECT_NEAR(points[0].x, c.after.x, 1e-12);
    EXPECT_NEAR(points[0].y, c.after.y, 1e-12);
    EXPECT_NEAR(points[0].z, c.after.z, 1e-12);
    EXPECT_EQ(points[1].x, 5.0) << "points beyond n stay";
}

// Positive angles turn right-handed: x goes to y about z, y to z about x, and x to -z about y. An
// unknown axis also returns 0 and leaves the point alone.
CASE_TABLE(Axes, RotatePoints,
           vk_test::case_list(rotation_case{"about_z", rotation_axis_z, 1, {1, 0, 0}, {0, 1, 0}},
                              rotation_case{"about_y", rotation_axis_y, 1, {1, 0, 0}, {0, 0, -1}},
                              rotation_case{"about_x", rotation_axis_x, 1, {0, 1, 0}, {0, 0, 1}},
                              rotation_case{"no_such_axis", 4, 1, {1, 2, 3}, {1, 2, 3}},
                              rotation_case{"no_points", rotation_axis_z, 0, {1, 2, 3}, {1, 2, 3}}),
           vk_test::case_name());

// A half turn about z negates x and y, so (1, 1) becomes (-1, -1) and (0, 2) becomes (0, -2).
TEST(RotatePoints, EachPointTurnsFromItsOwnOldValues) {
    model_point points[2] = {{1, 1, 0}, {0, 2, 0}};
    rotate_points(2, points, 180.0, rotation_axis_z);
    EXPECT_NEAR(points[0].x, -1, 1e-12);
    EXPECT_NEAR(points[0].y, -1, 1e-12);
    EXPECT_NEAR(points[1].x, 0, 1e-12);
    EXPECT_NEAR(points[1].y, -2, 1e-12);
}

}  // namespace

// Solid geometry: plane normals, plane crossings, the panel hit test and feet of
// perpendiculars, with both parallel bounds.
#include "geometry/solid_geometry.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests helpers that take a plane from a normal and an anchor or from vertices, and then cut a
// line with it or drop a point onto it. The crossing functions return a code and write the point
// by reference, and their codes differ, so a code can only be read together with the function that
// gave it. Outputs start at untouched_point, which must survive where nothing may be written. Two
// of these functions also take the bound that decides when a line counts as parallel to the plane.
constexpr double within = 1e-9;

// The checks do not stop at the first failure, so a report shows each wrong coordinate. The line
// it names is in here, so the calling test has to be found by its name.
void expect_point(const model_point& actual, const model_point& expected) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
    EXPECT_NEAR(actual.z, expected.z, within);
}

const model_point untouched_point{-11, -22, -33};
// Together with up this describes the plane z = 0, the same one floor_square lies in.
const model_point floor_anchor{0, 0, 0};
const model_point up{0, 0, 1};
const std::vector<model_point> floor_square{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
// Stands upright in the plane x = 0, so seen on the plan it shrinks to a line.
const std::vector<model_point> wall{{0, 0, 0}, {0, 100, 0}, {0, 100, 100}, {0, 0, 100}};
// Vertices 0 to 2 lie on one line, so the panel has no plane.
const std::vector<model_point> folded{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {0, 100, 0}};

// The edges from the first point run along +x and +y and give a normal of +z. Swapping the last
// two points gives -z, so the vertex order decides which side the normal points to.
TEST(PlaneNormal, PointsCounterClockwiseFromTheTip) {
    const double xs[] = {0, 1, 0};
    const double ys[] = {0, 0, 1};
    const double zs[] = {0, 0, 0};
    model_point n;
    EXPECT_EQ(plane_normal(xs, ys, zs, n), 0);
    expect_point(n, {0, 0, 1});

    const double xs_reversed[] = {0, 0, 1};
    const double ys_reversed[] = {0, 1, 0};
    plane_normal(xs_reversed, ys_reversed, zs, n);
    expect_point(n, {0, 0, -1});
}

TEST(PlaneNormal, CollinearPointsGiveZeroVector) {
    const double xs[] = {0, 1, 2};
    const double ys[] = {0, 1, 2};
    const double zs[] = {0, 1, 2};
    // The start values are not zero, so the zero vector must really have been written.
    model_point n{9, 9, 9};
    plane_normal(xs, ys, zs, n);
    expect_point(n, {0, 0, 0});
}

TEST(PointBeyond, FollowsTheRayAndRefusesCoincidentPoints) {
    model_point out = untouched_point;
    // The distance counts from the second point: (0, 3, 4) is 5 from the origin, and 5 more along
    // the same ray ends at (0, 6, 8).
    EXPECT_EQ(point_beyond(5, {0, 0, 0}, {0, 3, 4}, out), 0);
    expect_point(out, {0, 6, 8});
    out = untouched_point;
    // Points 0.000001 apart are taken as coincident and give no direction, hence -1 and no write.
    EXPECT_EQ(point_beyond(5, {1, 1, 1}, {1, 1, 1.000001}, out), -1);
    expect_point(out, untouched_point);
}

struct PlaneCrossingCase {
    const char* name;
    model_point a, b;
    double bound;
    int expected;
    double t;  // -7 when t must stay unwritten
    model_point out;
};

class SegmentPlaneIntersection : public ::testing::TestWithParam<PlaneCrossingCase> {};

CASE_TEST(SegmentPlaneIntersection, AgainstFloorPlane) {
    const PlaneCrossingCase& c = GetParam();
    double t = -7;
    model_point out = untouched_point;
    EXPECT_EQ(segment_plane_intersection(c.a, c.b, floor_anchor, up, t, out, c.bound),
              c.expected);
    EXPECT_NEAR(t, c.t, within);
    expect_point(out, c.out);
}

// t is 0 at a and 1 at b. From z = 1 to z = 2 the plane lies at t = -1, which is written although
// the code is 0, whereas a parallel line leaves t alone too. The flat rows rise 1e-8 over a run of
// 1000: under the main bound that is parallel, under the roof bound it crosses halfway, at x =
// 500.
CASE_TABLE(
    Segments, SegmentPlaneIntersection,
    vk_test::case_list(
        PlaneCrossingCase{
            "crossing", {0, 0, -1}, {0, 0, 1}, main_parallel_bound, 1, 0.5, {0, 0, 0}},
        PlaneCrossingCase{
            "beyond_start", {0, 0, 1}, {0, 0, 2}, main_parallel_bound, 0, -1, untouched_point},
        PlaneCrossingCase{
            "parallel", {0, 0, 1}, {10, 0, 1}, main_parallel_bound, 0, -7, untouched_point},
        PlaneCrossingCase{"flat_main_bound",
                          {0, 0, -0.5e-8},
                          {1000, 0, 0.5e-8},
                          main_parallel_bound,
                          0,
                          -7,
                          untouched_point},
        PlaneCrossingCase{"flat_roof_bound",
                          {0, 0, -0.5e-8},
                          {1000, 0, 0.5e-8},
                          roof_parallel_bound,
                          1,
                          0.5,
                          {500, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineHitCase {
    const char* name;
    const std::vector<model_point>* polygon;
    // Kept apart from the polygon's size so that one case can offer only 2 of the square's 4
    // vertices.
    int count;
    model_point a, b;
    // 0 is between a and b, 1 beyond b, 2 beyond a and -1 parallel. 97 and 99 turn down the input,
    // for points too close together and for too few vertices.
    int expected;
    model_point out;
};

class PolygonPlaneHit : public ::testing::TestWithParam<LineHitCase> {};

CASE_TEST(PolygonPlaneHit, WhereTheLineMeetsThePlane) {
    const LineHitCase& c = GetParam();
    model_point out = untouched_point;
    EXPECT_EQ(polygon_plane_hit(c.polygon->data(), c.a, c.b, c.count, out), c.expected);
    expect_point(out, c.out);
}

// Going from z = 10 to z = 5 the plane z = 0 is met only after b, hence 1; with the ends exchanged
// it lies before a, hence 2. The point is written in both cases even though it is not on the
// segment.
CASE_TABLE(
    Lines, PolygonPlaneHit,
    vk_test::case_list(
        LineHitCase{"between", &floor_square, 4, {50, 50, -5}, {50, 50, 5}, 0, {50, 50, 0}},
        LineHitCase{"beyond_b", &floor_square, 4, {50, 50, 10}, {50, 50, 5}, 1, {50, 50, 0}},
        LineHitCase{"beyond_a", &floor_square, 4, {50, 50, 5}, {50, 50, 10}, 2, {50, 50, 0}},
        LineHitCase{"parallel", &floor_square, 4, {0, 0, 5}, {10, 0, 5}, -1, untouched_point},
        LineHitCase{
            "too_few_vertices", &floor_square, 2, {50, 50, -5}, {50, 50, 5}, 99, untouched_point},
        LineHitCase{"points_too_close",
                    &floor_square,
                    4,
                    {50, 50, 5},
                    {50, 50, 5.000001},
                    97,
                    untouched_point}),
    [](const auto& info) { return std::string(info.param.name); });

struct PanelHitCase {
    const char* name;
    const std::vector<model_point>* polygon;
    model_point a, b;
    double bound;
    // 1 is inside the panel, 2 at its edge, 0 outside it and -10 no crossing at all. With 0 the
    // point on the plane is still written, so a changed out does not mean a hit.
    int expected;
    model_point out;
};

class SegmentPolygonHit : public ::testing::TestWithParam<PanelHitCase> {};

CASE_TEST(SegmentPolygonHit, LocatesTheCrossingOnThePanel) {
    const PanelHitCase& c = GetParam();
    model_point out = untouched_point;
    const int count = static_cast<int>(c.polygon->size());
    EXPECT_EQ(segment_polygon_hit(c.polygon->data(), c.a, c.b, count, out, c.bound),
              c.expected);
    expect_point(out, c.out);
}

// In the first two rows an end lies 0.5 from the plane, and out is that end itself, with its z of
// 0.5 or -0.5 instead of 0. The crossing need not lie between a and b: on_edge runs from z = 10 to
// 20 and still gives (50, 98, 0), 2 from the side y = 100. The wall has no area on the plan, so
// its rows need an inside test on y and z. The folded panel must be refused under both bounds.
CASE_TABLE(Lines, SegmentPolygonHit,
           vk_test::case_list(PanelHitCase{"snapped_to_a",
                                           &floor_square,
                                           {50, 50, 0.5},
                                           {50, 50, 10},
                                           main_parallel_bound,
                                           1,
                                           {50, 50, 0.5}},
                              PanelHitCase{"snapped_to_b",
                                           &floor_square,
                                           {50, 50, 10},
                                           {50, 50, -0.5},
                                           main_parallel_bound,
                                           1,
                                           {50, 50, -0.5}},
                              PanelHitCase{"outside",
                                           &floor_square,
                                           {150, 50, 10},
                                           {150, 50, -10},
                                           main_parallel_bound,
                                           0,
                                           {150, 50, 0}},
                              PanelHitCase{"on_edge",
                                           &floor_square,
                                           {50, 98, 10},
                                           {50, 98, 20},
                                           main_parallel_bound,
                                           2,
                                           {50, 98, 0}},
                              PanelHitCase{"wall_seen_from_side",
                                           &wall,
                                           {-10, 50, 50},
                                           {10, 50, 50},
                                           main_parallel_bound,
                                           1,
                                           {0, 50, 50}},
                              PanelHitCase{"wall_missed",
                                           &wall,
                                           {-10, 150, 50},
                                           {10, 150, 50},
                                           main_parallel_bound,
                                           0,
                                           {0, 150, 50}},
                              PanelHitCase{"parallel",
                                           &floor_square,
                                           {0, 0, 5},
                                           {10, 0, 5},
                                           main_parallel_bound,
                                           -10,
                                           untouched_point},
                              PanelHitCase{"no_plane",
                                           &folded,
                                           {50, 50, -5},
                                           {50, 50, 5},
                                           main_parallel_bound,
                                           -10,
                                           untouched_point},
                              PanelHitCase{"no_plane_roof_bound",
                                           &folded,
                                           {50, 50, -5},
                                           {50, 50, 5},
                                           roof_parallel_bound,
                                           -10,
                                           untouched_point}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentPolygonHit, PanelWithoutThreeVerticesIsNoHit) {
    model_point out = untouched_point;
    // Two vertices span no plane, and the answer is the same -10 as for a parallel line. The bound
    // is left at its default here.
    EXPECT_EQ(segment_polygon_hit(floor_square.data(), {50, 50, -5}, {50, 50, 5}, 2, out), -10);
    expect_point(out, untouched_point);
}

TEST(FootOnPlane, DropsOntoThePlaneFromEitherSide) {
    // The normal may point either way and the point may lie on either side. For z = 7 and the
    // normal -z the signed distance is -7; taking -7 times the normal away gives z = 7 - 7 = 0, so
    // the two signs cancel.
    for (const model_point& normal : {model_point{0, 0, 1}, model_point{0, 0, -1}}) {
        for (const model_point& p : {model_point{3, 4, 7}, model_point{3, 4, -7}}) {
            model_point out = untouched_point;
            EXPECT_EQ(foot_on_plane(p, floor_anchor, normal, out), 0);
            expect_point(out, {3, 4, 0});
        }
    }
}

TEST(FootOnPlane, PointOnThePlaneIsItsOwnFoot) {
    model_point out = untouched_point;
    foot_on_plane({3, 4, 0}, floor_anchor, up, out);
    // Exact equality: a point at distance zero must not be moved even by rounding.
    EXPECT_EQ(out.x, 3);
    EXPECT_EQ(out.y, 4);
    EXPECT_EQ(out.z, 0);
}

TEST(FootOnTrianglePlane, DropsOntoASlopedRoof) {
    // A roof plane rising 1 in 1 toward +y through the origin: z = y.
    const model_point roof[] = {{0, 0, 0}, {100, 0, 0}, {0, 100, 100}};
    // The normal of this roof runs along (0, -1, 1). From (50, 0, 100) the way back to the plane
    // adds 50 to y and takes 50 from z, which gives (50, 50, 50), where z = y holds.
    model_point out = untouched_point;
    EXPECT_EQ(foot_on_triangle_plane(roof, {50, 0, 100}, out), 0);
    expect_point(out, {50, 50, 50});
}

TEST(FootOnTrianglePlane, CollinearTriangleLeavesThePointWhereItIs) {
    // Points on one line give a zero normal, so there is no direction to move in and the point
    // comes back as its own foot. The code is 0 as for a proper triangle, so a caller cannot
    // recognise this case by the code.
    const model_point line[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    model_point out = untouched_point;
    EXPECT_EQ(foot_on_triangle_plane(line, {5, 6, 7}, out), 0);
    expect_point(out, {5, 6, 7});
}

}  // namespace

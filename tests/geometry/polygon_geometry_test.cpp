// Point location against polygons, with the edge band and the rays through vertices, and
// polygon areas.
#include "geometry/polygon_geometry.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Locates points against polygons whose corners and level sides make ray counting difficult, and
// measures areas in several vertex layouts. The location is 3 within the band around a vertex, 2
// within the band around an edge, and otherwise 1 inside or 0 outside. The first vertex is not
// repeated at the end; the last side runs back to it. The cases keep pointers to these vectors,
// which therefore have to outlive them.
const std::vector<plane_point> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<plane_point> kite{{0, 0}, {100, 50}, {0, 100}};
const std::vector<plane_point> roof_triangle{{0, 0}, {100, 0}, {50, 50}};
// A rectangle whose right side steps out at the height 50.
const std::vector<plane_point> step{{0, 0}, {100, 0}, {100, 50}, {150, 50}, {150, 100}, {0, 100}};
// A rectangle with a notch cut down from its top to the height 50, between x 100 and 150.
const std::vector<plane_point> notch{{0, 0},    {200, 0},   {200, 100}, {150, 100},
                                     {150, 50}, {100, 50},  {100, 100}, {0, 100}};

struct LocationCase {
    const char* name;
    const std::vector<plane_point>* polygon;
    plane_point point;
    double band;
    int expected;
};

class PointInPolygon : public ::testing::TestWithParam<LocationCase> {};

CASE_TEST(PointInPolygon, Locates) {
    const LocationCase& c = GetParam();
    const int n = static_cast<int>(c.polygon->size());
    EXPECT_EQ(point_in_polygon(n, c.polygon->data(), c.point, c.band), c.expected);
}

// (103, 103) is 4.24 from the corner and falls in its band of 5 although it lies outside, while
// (50, 105) is exactly 5 away and no longer counts. For the level runs, picture a ray to the
// right. On the step, the run joins a side from below to one going up, so it must count as one
// crossing. In the notch both neighbours go up, so the run must count as an even number and the
// side at x = 200 decides.
CASE_TABLE(Points, PointInPolygon,
           vk_test::case_list(LocationCase{"square_vertex", &square, {0, 0}, 5, 3},
                              LocationCase{"square_edge_band", &square, {50, 4}, 5, 2},
                              LocationCase{"square_beyond_corner", &square, {103, 103}, 5, 3},
                              LocationCase{"square_inside", &square, {50, 50}, 5, 1},
                              LocationCase{"square_band_outside", &square, {50, 104}, 5, 2},
                              LocationCase{"square_band_is_strict", &square, {50, 105}, 5, 0},
                              LocationCase{"square_on_edge", &square, {100, 50}, 5, 2},
                              LocationCase{"square_outside_left", &square, {-20, 50}, 5, 0},
                              LocationCase{"fine_band_inside", &square, {50, 4}, 0.01, 1},
                              LocationCase{"fine_band_outside", &square, {50, -4}, 0.01, 0},
                              LocationCase{"rays_cross_at_vertex", &kite, {50, 50}, 5, 1},
                              LocationCase{"ray_touches_apex", &roof_triangle, {20, 50}, 5, 0},
                              LocationCase{"ray_runs_along_step", &step, {50, 50}, 5, 1},
                              LocationCase{"ray_runs_along_notch", &notch, {50, 50}, 5, 1},
                              LocationCase{"inside_notch", &notch, {125, 75}, 5, 0}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(PointInPolygon, NoVerticesMeansOutside) {
    // With a count of 0 the null pointer must not be read.
    EXPECT_EQ(point_in_polygon(0, nullptr, {0, 0}), 0);
}

TEST(PolygonArea, SameAreaInEveryLayoutAndOrientation) {
    // The reversed square runs clockwise, and its area must still come out positive.
    const std::vector<plane_point> reversed(square.rbegin(), square.rend());
    EXPECT_EQ(polygon_area_pairs(4, square.data()), 10000.0);
    EXPECT_EQ(polygon_area_pairs(4, reversed.data()), 10000.0);

    const double x[] = {0, 100, 100, 0};
    const double y[] = {0, 0, 100, 100};
    EXPECT_EQ(polygon_area_xy(4, x, y), 10000.0);

    // The unequal heights must not enter: the area is that of the plan, not of a tilted surface.
    const model_point raised[] = {{0, 0, 5}, {100, 0, 9}, {100, 100, 1}, {0, 100, 3}};
    EXPECT_EQ(polygon_area_points(4, raised), 10000.0);

    // 200 * 100 less the notch of 50 * 50.
    EXPECT_EQ(polygon_area_pairs(static_cast<int>(notch.size()), notch.data()), 17500.0);
}

TEST(PolygonArea, NoVerticesHaveNoArea) {
    EXPECT_EQ(polygon_area_pairs(0, nullptr), 0.0);
    EXPECT_EQ(polygon_area_xy(0, nullptr, nullptr), 0.0);
    EXPECT_EQ(polygon_area_points(0, nullptr), 0.0);
}

}  // namespace

// The plan and true areas of plane polygons in space, turned flat by up to three rotations.
#include "calc/sloped_polygon_area.h"

#include "geometry/polygon_geometry.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vk_test {
namespace {

// Checks sloped_polygon_area against polygons whose areas can be worked by hand. Each table row
// goes through one parameterised test that compares the return value, the true area and the plan
// area. A separate test uses a polygon of 2000 vertices and takes polygon_area_points as its
// reference.
struct AreaCase {
    const char* name;
    std::vector<model_point> vertices;
    double true_area;
    double plan_area;
    // Applies to the true area alone; the plan area is held to 1e-6 in every row.
    double tolerance;  // relative
    int result;
};

class SlopedPolygonAreaTest : public ::testing::TestWithParam<AreaCase> {};

CASE_TEST(SlopedPolygonAreaTest, MeasuresPlanAndTrueArea) {
    const AreaCase& c = GetParam();
    // Starting from −1 shows that the routine writes both outputs, even where the expected area is
    // 0.
    double true_area = -1.0;
    double plan_area = -1.0;
    EXPECT_EQ(sloped_polygon_area(static_cast<int>(c.vertices.size()), c.vertices.data(),
                                  true_area, plan_area),
              c.result);
    // The 1e-9 term leaves some tolerance where the expected area is 0 and the relative part
    // vanishes.
    EXPECT_NEAR(true_area, c.true_area, c.true_area * c.tolerance + 1e-9);
    EXPECT_NEAR(plan_area, c.plan_area, c.plan_area * 1e-6 + 1e-9);
}

// A rise of 3000 over 4000 makes a 5000 slope, so 5000 × 3000 = 15e6 over a plan of 12e6. The
// triangle's plan is 9e6 and its true area 9e6 × √10 / 3 = 9486833. The warped row lifts one
// corner by 10: it returns 1 yet still yields areas, with a looser tolerance for the true one.
CASE_TABLE(Cases, SlopedPolygonAreaTest,
           vk_test::case_list(
               AreaCase{"RisingAlongTheLongSide",
                        {{0, 0, 0}, {4000, 0, 3000}, {4000, 3000, 3000}, {0, 3000, 0}},
                        15e6,
                        12e6,
                        1e-6,
                        0},
               AreaCase{"Level",
                        {{0, 0, 2500}, {4000, 0, 2500}, {4000, 3000, 2500}, {0, 3000, 2500}},
                        12e6,
                        12e6,
                        1e-6,
                        0},
               AreaCase{"RisingAlongTheShortSide",
                        {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 4000}, {0, 3000, 4000}},
                        20e6,
                        12e6,
                        1e-6,
                        0},
               AreaCase{"AllThreeRotations",
                        {{0, 0, 0}, {3000, 3000, 1000}, {0, 6000, 0}},
                        9486833,
                        9e6,
                        1e-6,
                        0},
               AreaCase{"UprightWithinThePlanReach",
                        {{0, 0, 0}, {10, 0, 0}, {10, 0, 3000}, {0, 0, 3000}},
                        30000,
                        0,
                        1e-6,
                        0},
               AreaCase{"Warped",
                        {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 10}, {0, 3000, 0}},
                        12e6,
                        12e6,
                        1e-4,
                        1},
               AreaCase{"NoVertices", {}, 0, 0, 0, 0}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(SlopedPolygonArea, ALargeLevelPolygonKeepsItsPlanArea) {
    std::vector<model_point> circle;
    for (int i = 0; i < 2000; ++i) {
        const double angle = 2.0 * M_PI * i / 2000.0;
        circle.push_back({5000.0 * std::cos(angle), 5000.0 * std::sin(angle), 1200.0});
    }
    double true_area = 0.0;
    double plan_area = 0.0;
    EXPECT_EQ(sloped_polygon_area(2000, circle.data(), true_area, plan_area), 0);
    // The reference is the polygon's own area, not πr²: 2000 chords enclose about 129 less than
    // the circle, far beyond this tolerance.
    EXPECT_NEAR(plan_area, polygon_area_points(2000, circle.data()), 1e-3);
    EXPECT_NEAR(true_area, plan_area, plan_area * 1e-6);
}

}  // namespace
}  // namespace vk_test

// Load-polygon areas of the roof model in the regions before, beyond and between wall
// lines, the clipping of a polygon against a region, and whether the roof model carries
// load polygons at all.
#include "calc/member_design/load_polygon_regions.h"

#include "calc/roof_load/roof_polygons.h"
#include "calc/wall_quantity/prepare_calculation.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vk_test {
namespace {

// Sets up a small wall grid, puts load polygons on its roof block and checks how much of each
// polygon falls in a region beside or between grid lines. The helpers append to the shared
// vkcom.roof_model, and load_polygon_area_in_region then answers for a storey, direction, region
// and load kind. Polygons and current_zone must therefore be set before the area is asked for.
// Vertices are in millimetres and region areas in square metres, while clipped_polygon_area,
// tested by itself, answers in square millimetres.
class LoadPolygonRegionTest : public WallStepTest {
protected:
    // X lines at 0, 2000, 4000 mm and Y lines at 0, 3000 mm on one storey.
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {2.0, 2.0}, {3.0});
        finish();
    }

    // A load polygon of the load kind (1 roof, 2 floor, ...) on the roof block.
    static load_polygon& add_polygon(int block, int kind, std::initializer_list<model_point> points) {
        roof_storey& roof = vkcom.roof_model[block];
        // The old count is the index of the new slot and the count then goes up by one, so
        // repeated calls append. The returned reference lets a caller change the polygon
        // afterwards, as the deleted case does with its state.
        load_polygon& polygon = roof.load_polygons[roof.load_polygon_count++];
        set_polygon_load_kind(polygon, kind);
        set_polygon_vertex_count(polygon, static_cast<int>(points.size()));
        int vertex = 0;
        for (const model_point& point : points) set_polygon_vertex(polygon, vertex++, point);
        return polygon;
    }

    static load_polygon& flat_floor_polygon() {
        return add_polygon(1, 2, {{1000, 500, 0}, {3000, 500, 0}, {3000, 2500, 0}, {1000, 2500, 0}});
    }

    static void sloped_polygon(int kind) {
        // Over 2000 mm in Y the polygon rises 2000 mm, so its slope is 2828 mm long: 2.0 x 2.828 =
        // 5.657 m2 of true area against 4.0 m2 in plan.
        add_polygon(1, kind, {{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 2000}, {0, 2000, 2000}});
    }
};

constexpr int y_direction = 1;
constexpr int floor_weight = 0;
constexpr int roof_weight = 1;

TEST_F(LoadPolygonRegionTest, RegionsOfTheYLinesTakeTheirShareOfEachPolygon) {
    struct region_case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so a row's polygon is
        // created when the loop calls it, not while the table is filled.
        void (*polygon)();
        int c, b, k;
        double area;
    };
    // The flat floor runs from x 1000 to 3000 mm and is 2.0 m deep, so X2 at 2000 mm halves it
    // into 1.0 x 2.0 = 2.0 m2 on either side.
    const region_case cases[] = {
        {"flat floor between X1 and X2", [] { flat_floor_polygon(); }, 0, 1, floor_weight, 2.0},
        {"flat floor beyond X2", [] { flat_floor_polygon(); }, 1, region_beyond_line,
         floor_weight, 2.0},
        {"flat floor before X1", [] { flat_floor_polygon(); }, 0, region_before_line,
         floor_weight, 0.0},
        {"flat floor beyond one past X3", [] { flat_floor_polygon(); }, 3, region_beyond_line,
         floor_weight, 0.0},
        {"sloped floor at its true area", [] { sloped_polygon(2); }, 0, region_beyond_line,
         floor_weight, 5.657},
        {"sloped roof at its plan area", [] { sloped_polygon(1); }, 0, region_beyond_line,
         roof_weight, 4.0},
        {"roof polygon not asked for as floor", [] { sloped_polygon(1); }, 0,
         region_beyond_line, floor_weight, 0.0},
        {"eave outside the grid before X1", [] {
             // The eave is 0.8 m wide and 4.0 m long, giving 3.2 m2; the 500 mm past Y1 and past
             // Y2 count as well, so the region is not cut off at the end lines.
             add_polygon(1, 1, {{-800, -500, 0}, {0, -500, 0}, {0, 3500, 0}, {-800, 3500, 0}});
         }, 0, region_before_line, roof_weight, 3.2},
        {"eave outside the grid beyond the last line", [] {
             // Index 3 is one past X3, yet the region starts at 4000 mm because that node lies on
             // X3: 0.8 x 3.0 = 2.4 m2.
             add_polygon(1, 1, {{4000, 0, 0}, {4800, 0, 0}, {4800, 3000, 0}, {4000, 3000, 0}});
         }, 3, region_beyond_line, roof_weight, 2.4},
        {"deleted polygon", [] { set_polygon_state(flat_floor_polygon(), 1); }, 0, 1,
         floor_weight, 0.0},
        {"two vertices", [] { add_polygon(1, 2, {{0, 0, 0}, {2000, 2000, 0}}); }, 0,
         region_beyond_line, floor_weight, 0.0},
        {"zone 1 polygon while zone 2 is current", [] {
             flat_floor_polygon();
             current_zone = 2;
         }, 0, 1, floor_weight, 0.0},
    };
    for (const region_case& c : cases) {
        // Starts the row again at slot 0, so that polygons of earlier rows do not count in this
        // one.
        vkcom.roof_model[1].load_polygon_count = 0;
        current_zone = 0;
        c.polygon();
        // The tolerance leaves room for expected areas rounded to three decimals, such as 5.657
        // for 5.65685.
        EXPECT_NEAR(load_polygon_area_in_region(0, y_direction, c.c, c.b, c.k), c.area, 0.0005)
            << c.what;
        // The last row leaves zone 2 current, which must not carry over into later tests.
        current_zone = 0;
    }
}

TEST_F(LoadPolygonRegionTest, APolygonAcrossTheXLinesSplitsAtThem) {
    // A floor polygon over y 1000-2000 mm; X lines are the Y1 and Y2 node rows.
    add_polygon(1, 2, {{500, -1000, 0}, {1500, -1000, 0}, {1500, 2000, 0}, {500, 2000, 0}});
    // The strip is 1.0 m wide and runs from y -1000 to 2000 mm: 1.0 m2 lies before Y1 at 0, 2.0 m2
    // between Y1 and Y2, and nothing reaches Y2 at 3000 mm.
    EXPECT_NEAR(load_polygon_area_in_region(0, 0, 0, region_before_line, floor_weight), 1.0, 1e-6);
    EXPECT_NEAR(load_polygon_area_in_region(0, 0, 0, 1, floor_weight), 2.0, 1e-6);
    EXPECT_NEAR(load_polygon_area_in_region(0, 0, 1, region_beyond_line, floor_weight), 0.0, 1e-6);
}

TEST_F(LoadPolygonRegionTest, TheNodesOnePastTheLastLineLieOnTheLastLine) {
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(vkcom.htbl[0][y][3].za[0], vkcom.htbl[0][y][2].za[0]);
        EXPECT_EQ(vkcom.htbl[0][y][3].za[1], vkcom.htbl[0][y][2].za[1]);
    }
}

TEST(ClippedPolygonArea, DegenerateInputGivesItsCode) {
    const model_point square[] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    const model_point far_away[] = {{5000, 5000, 0}, {6000, 5000, 0}, {6000, 6000, 0}};
    // A sliver whose vertices lie outside and whose edges cross the square's corner once.
    const model_point corner_cut[] = {{-10, 990, 0}, {-5, 2000, 0}, {2000, 2000, 0}, {10, 1010, 0}};
    // Starting from 1 shows that a zero found later was written by the call.
    double plan = 1, true_area = 1;
    EXPECT_EQ(clipped_polygon_area(2, square, 4, square, plan, true_area), -1);
    EXPECT_EQ(plan, 0.0);
    EXPECT_EQ(clipped_polygon_area(4, square, 2, square, plan, true_area), -1);
    EXPECT_EQ(clipped_polygon_area(4, square, 3, far_away, plan, true_area), 0);
    // The edge from (10, 1010) to (-10, 990) follows y = x + 1000 and meets the square just at its
    // corner (0, 1000). One common point spans no area, which has its own code, unlike polygons
    // lying fully apart, which give 0.
    EXPECT_EQ(clipped_polygon_area(4, square, 4, corner_cut, plan, true_area), -2);
    EXPECT_EQ(true_area, 0.0);
    EXPECT_EQ(clipped_polygon_area(4, square, 4, square, plan, true_area), 0);
    EXPECT_NEAR(plan, 1e6, 1e-3);
}

TEST_F(LoadPolygonRegionTest, RoofModelHasLoadPolygonsOnAnyBlockOfTheBuilding) {
    start_walls(2, {2.0, 2.0}, {3.0});
    EXPECT_FALSE(roof_model_has_load_polygons(2));
    // Raising the count is enough for a yes, with no vertices written. The same block 2 is found
    // with argument 2 but not with argument 1.
    vkcom.roof_model[2].load_polygon_count = 1;
    EXPECT_TRUE(roof_model_has_load_polygons(2));
    EXPECT_FALSE(roof_model_has_load_polygons(1));
}

}  // namespace
}  // namespace vk_test

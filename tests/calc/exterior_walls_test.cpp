// Exterior walls and wall lengths from the outside of the plan, and the floor, roof and
// other areas of every level from the floor panels and the roof model's load polygons.
#include "calc/wall_quantity/exterior_walls.h"

#include "model/roof_model.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace vk_test {
namespace {

// Runs two sub-steps of the wall calculation on small plans and checks what they leave in the
// model and in the work record. The first fixture encloses part of a grid with walls and reads
// back each wall's exterior mark, its factor and the summed lengths. The second lays floor panels
// and roof load polygons over a storey and reads the areas by level and item. Both write into the
// shared model, so a plan has to be complete before its sub-step runs, and warnings are compared
// as whole texts.
class ExteriorWallTest : public WallStepTest {
protected:
    // Storey 1 over X1-X6 and Y1-Y3 (spans of 2.0 m); bearing walls round X1-X4 x Y1-Y3
    // (the Y1 side as X1-X2 and X2-X4) and one along Y on X2. Returns the X2 wall.
    bearing_wall_record& outlined_building(bool with_first_y1_wall = true) {
        start_walls(1, {2.0, 2.0, 2.0, 2.0, 2.0}, {2.0, 2.0});
        // One test builds the plan twice, and pointers from the first round must not stay in the
        // list.
        outline.clear();
        // Leaving this wall out opens the cell between X1 and X2 on the Y1 side, right beside the
        // X2 wall.
        if (with_first_y1_wall) outline.push_back(&bearing_wall(0, 1, 1, 2, 1, 1.0f));
        outline.push_back(&bearing_wall(0, 2, 1, 4, 1, 1.0f));
        outline.push_back(&bearing_wall(0, 1, 3, 4, 3, 1.0f));
        outline.push_back(&bearing_wall(0, 1, 1, 1, 3, 1.0f));
        outline.push_back(&bearing_wall(0, 4, 1, 4, 3, 1.0f));
        return bearing_wall(0, 2, 1, 2, 3, 1.0f);
    }

    wall_step_work& mark() { return run_sub_step(mark_exterior_walls); }

    // The walls of the outline only, in the order they were made; the X2 wall is returned
    // separately. The pointers do not own the records.
    std::vector<bearing_wall_record*> outline;
};

TEST_F(ExteriorWallTest, OutlineWallsAreExteriorAndAWallInsideIsNot) {
    bearing_wall_record& inner = outlined_building();
    mark();
    for (const bearing_wall_record* wall : outline) {
        EXPECT_EQ(wall->exterior, 1);
        EXPECT_FLOAT_EQ(wall->exterior_factor, 0.8f);
    }
    EXPECT_EQ(inner.exterior, 0);
    EXPECT_FLOAT_EQ(inner.exterior_factor, 0.5f);
    // The outline measures 6 + 6 along X and 4 + 4 along Y, together 20, and the X2 wall adds 4.
    EXPECT_NEAR(work->total_wall_length[0], 24, 1e-9);
    EXPECT_NEAR(work->exterior_length[0], 20, 1e-9);
    EXPECT_NEAR(work->interior_length[0], 4, 1e-9);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(ExteriorWallTest, WallsOfASpecialClassAreMeasuredApart) {
    bearing_wall_record& inner = outlined_building();
    // Selection 2 moves the wall's 4 m out of the interior length and into index 1 of the class
    // lengths, while the outline keeps its 20.
    inner.wall_load_selection() = 2;
    mark();
    EXPECT_NEAR(work->interior_length[0], 0, 1e-9);
    EXPECT_NEAR(work->class_wall_lengths[0][1], 4, 1e-9);
    EXPECT_NEAR(work->exterior_length[0], 20, 1e-9);
}

TEST_F(ExteriorWallTest, AGapInTheOutlineLetsTheOutsideReachTheInnerWall) {
    // Through the missing span the outside reaches one face of the X2 wall, which is enough to
    // make it exterior although it has not moved.
    bearing_wall_record& inner = outlined_building(false);
    mark();
    EXPECT_EQ(inner.exterior, 1);
    EXPECT_FLOAT_EQ(inner.exterior_factor, 0.8f);
}

TEST_F(ExteriorWallTest, AWallWithTheOutsideOnBothSidesIsReportedPerSpan) {
    const std::string x5_x6 =
        "ワーニング   階[ 1 ]   [ Y2       ，X5       ] → "
        "[ Y2       ，X6       ] の壁の両側が建物の外です。";
    const std::string x4_x5 =
        "ワーニング   階[ 1 ]   [ Y2       ，X4       ] → "
        "[ Y2       ，X5       ] の壁の両側が建物の外です。";
    const struct {
        int start_x;
        std::vector<std::string> expected;
    } cases[] = {{5, {x5_x6}}, {4, {x4_x5, x5_x6}}};
    // The Y2 wall runs to X6, beyond the enclosed part that ends at X4. From X5 it covers one span
    // and gives one message, from X4 two spans and two messages in order along X.
    for (const auto& c : cases) {
        outlined_building();
        bearing_wall(0, c.start_x, 2, 6, 2, 1.0f);
        mark();
        EXPECT_EQ(warnings(), c.expected) << c.start_x;
    }
}

TEST_F(ExteriorWallTest, AZoneTakesTheMarksOfTheWholeBuilding) {
    bearing_wall_record& inner = outlined_building();
    finish();
    // The copy stands in for the whole building's walls of this storey. Its marks for walls 0 and
    // 5, the first Y1 wall and the X2 wall, are set opposite to what the plan alone would give, so
    // the results show which source was used.
    std::vector<bearing_wall_record> whole(vkcom.w_h[0], vkcom.w_h[0] + members_per_storey);
    whole[0].exterior = 0;
    whole[0].exterior_factor = 0.5f;
    whole[5].exterior = 1;
    whole[5].exterior_factor = 0.8f;
    bearing_wall_record* const whole_before = whole_building_w_h[0];
    whole_building_w_h[0] = whole.data();
    current_zone = 1;
    mark();
    current_zone = 0;
    // Put back before the checks, because the global must not go on pointing into a vector that
    // ends with this test.
    whole_building_w_h[0] = whole_before;
    EXPECT_EQ(outline[0]->exterior, 0);
    EXPECT_FLOAT_EQ(outline[0]->exterior_factor, 0.5f);
    EXPECT_EQ(inner.exterior, 1);
    EXPECT_FLOAT_EQ(inner.exterior_factor, 0.8f);
}

class FloorAreaTest : public WallStepTest {
protected:
    // One storey (or two) over 2.0 m cells.
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {2.0, 2.0}, {2.0, 2.0});
    }

    wall_step_work& sum() { return run_sub_step(sum_floor_areas); }

    // A load polygon of the roof level of storey index s.
    static load_polygon& polygon(int storey, int kind, const std::vector<model_point>& points) {
        // The roof over storey index 0 is level 1, hence the shift by one.
        roof_storey& roof = vkcom.roof_model[storey + 1];
        load_polygon& p = roof.load_polygons[roof.load_polygon_count++];
        set_polygon_vertex_count(p, static_cast<int>(points.size()));
        for (size_t k = 0; k < points.size(); ++k)
            set_polygon_vertex(p, static_cast<int>(k), points[k]);
        set_polygon_load_kind(p, kind);
        return p;
    }
};

TEST_F(FloorAreaTest, FloorPanelsAddToTheLevelAboveAndTheFirstStoreysToTheGround) {
    set_panel(0, 1, 1, 128);
    set_panel(0, 2, 1, 128);
    // The indices here are storey, Y, X, so this is the panel set above at X 2, Y 1.
    vkcom.s_h[0][1][2].DM1 = 1;  // the second cell is a roof
    set_panel(0, 1, 2, 64);
    set_panel(0, 2, 2, 32);
    sum();
    // Each cell is 2.0 × 2.0 = 4. The roof mark takes the second cell out of the level above but
    // not out of the ground, which keeps 8.
    EXPECT_NEAR(work->areas[1][floor_item], 4, 1e-9);
    EXPECT_NEAR(work->areas[0][floor_item], 8, 1e-9);
    EXPECT_NEAR(work->areas[1][other_1_item], 4, 1e-9);
    EXPECT_NEAR(work->areas[1][other_2_item], 4, 1e-9);
}

TEST_F(FloorAreaTest, LoadPolygonsAddTheirPlanOrTrueArea) {
    polygon(0, 1, {{0, 0, 0}, {10000, 0, 0}, {10000, 8000, 0}, {0, 8000, 0}});
    // Kind 2 is measured along the slope: 4000 across and 3000 up make 5000, times 3000 is 15 m²,
    // where the plan would give only 12.
    polygon(0, 2, {{0, 0, 0}, {4000, 0, 3000}, {4000, 3000, 3000}, {0, 3000, 0}});
    // This triangle would add 0.5 m², but its state of 1 keeps it out of the sum. The next polygon
    // has two corners and so no area.
    set_polygon_state(polygon(0, 1, {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}}), 1);
    polygon(0, 1, {{0, 0, 0}, {1000, 0, 0}});
    sum();
    EXPECT_NEAR(work->areas[1][roof_item], 80, 1e-6);
    EXPECT_NEAR(work->areas[1][floor_item], 15, 1e-6);
    EXPECT_NEAR(work->areas[0][floor_item], 15, 1e-6);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{
                  "入力エラー   階[ 1 ]   最上階に床荷重が指定された屋根が入力されている"});
}

TEST_F(FloorAreaTest, AFloorLoadOnALowerRoofIsNoError) {
    // With a second storey, the roof over the first is no longer the top one, so the same kind of
    // load brings no message.
    vkcom.kai = 2;
    polygon(0, 2, {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}});
    sum();
    EXPECT_NEAR(work->areas[1][floor_item], 12, 1e-6);
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
}  // namespace vk_test

// The values the calculation fills in where the user left zero: floor areas from the
// simplified regions, and the check marks of the line members.
#include "calc/wall_quantity/automatic_areas.h"

#include "tests/calc/wind_area_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

class AutomaticAreaTest : public WindAreaTest {
protected:
    // A one-storey building of one span each way, with a region over the whole span.
    static void start_region_box(double span_x, double span_y, int16_t kind) {
        // The floor areas are cleared after the box is built, because zero is what marks a value
        // as left for the calculation to fill.
        start_box(1, {span_x}, {span_y}, {2.9f}, 3.4f);
        vkcom.storey_heights.floor_areas = floor_area_block{};
        add_region(0, kind);
    }

    // Appends to the storey's list and raises its count, so a storey can hold several regions. The
    // first four values are the grid numbers of two opposite corners, the fifth is the kind. The
    // callers rebuild the node index afterwards, before any area is filled.
    static void add_region(int storey, int16_t kind) {
        int& count = vkcom.hcnt[region_kind][storey];
        simplified_region_record& region = vkcom.simplified_regions[storey][count++];
        region = simplified_region_record{};
        const int16_t values[5] = {1, 1, 2, 2, kind};
        std::copy(values, values + 5, region.region_values);
    }
};

// The region covers 2.5 x 4.0 = 10 m2. Kind 0 counts in full, kind 2 by 1.67 and kind 3 by 0.4.
// With one storey, the total in slot 3 equals the storey's own area in slot 0.
TEST_F(AutomaticAreaTest, RegionsFillTheStoreyAndTheTotalWeightedByTheirKind) {
    const struct {
        int16_t kind;
        float area;
    } cases[] = {{0, 10.0f}, {2, 16.7f}, {3, 4.0f}};
    for (const auto& c : cases) {
        start_region_box(2.5, 4.0, c.kind);
        rebuild_node_index();
        fill_floor_areas_from_regions();
        EXPECT_NEAR(floor_area_slot(0), c.area, 1e-4) << c.kind;
        EXPECT_NEAR(floor_area_slot(3), c.area, 1e-4) << c.kind;
    }
}

TEST_F(AutomaticAreaTest, ATypedFloorAreaStaysUntilItIsCleared) {
    start_region_box(9.0, 10.0, 0);
    rebuild_node_index();
    // The region would give 9 x 10 = 90, so 85 can be told apart from a computed value. Only after
    // the slot is set back to zero does the second run fill it.
    floor_area_slot(0) = 85.0f;
    fill_floor_areas_from_regions();
    EXPECT_FLOAT_EQ(floor_area_slot(0), 85.0f);
    floor_area_slot(0) = 0;
    fill_floor_areas_from_regions();
    EXPECT_NEAR(floor_area_slot(0), 90.0, 1e-4);
}

TEST_F(AutomaticAreaTest, APenthouseRegionFillsThePenthouseAreaButNotFromRectangles) {
    start_region_box(3.64, 2.73, 0);
    vkcom.penthouse_flag = 1;
    // The box has one storey, so the penthouse region goes to the storey index above it. Its area
    // belongs in slot 4, which the rectangle run must leave at zero while it fills slot 0 with
    // 3.64 x 2.73 = 9.9372.
    add_region(1, 0);
    rebuild_node_index();
    fill_floor_areas_from_rectangles();
    EXPECT_NEAR(floor_area_slot(0), 9.9372, 1e-4);
    EXPECT_EQ(floor_area_slot(4), 0);
    fill_floor_areas_from_regions();
    EXPECT_NEAR(floor_area_slot(4), 9.9372, 1e-4);
}

// The box is started without the region helper, so no storey has a region and the answer -1
// reports that there was nothing to fill from.
TEST_F(AutomaticAreaTest, RectanglesAnswerMinusOneWithoutRegions) {
    start_box(1, {3.64}, {2.73}, {2.9f}, 3.4f);
    rebuild_node_index();
    EXPECT_EQ(fill_floor_areas_from_rectangles(), -1);
}

// Mark 0 means not yet decided and becomes 1; the marks 1 and 2 are kept. The three kinds of
// member are tested together, each read back in the order in which it was added.
TEST_F(AutomaticAreaTest, OnlyUnmarkedMembersAreMarkedForTheCheck) {
    start_box(1, {3.64, 3.64}, {2.73}, {2.9f}, 3.4f);
    const int16_t marks[3] = {0, 1, 2};
    const int16_t expected[3] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        add_plan_beam(0, 1, i + 1, 2, i + 1).design.report_flag = marks[i];
        add_plan_bearing_wall(0, 1, i + 1, 2, i + 1).design.report_flag = marks[i];
        add_plan_wall(0, 2, i + 1, 3, i + 1).design.report_flag = marks[i];
    }
    set_member_check_marks();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vkcom.g_h[0][i].design.report_flag, expected[i]);
        EXPECT_EQ(vkcom.w_h[0][i].design.report_flag, expected[i]);
        EXPECT_EQ(vkcom.k_h[0][i].design.report_flag, expected[i]);
    }
}

}  // namespace
}  // namespace vk_test

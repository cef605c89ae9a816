// Roof panels, eave areas and roofed areas of the preparation step on small plans.
#include "calc/wall_quantity/prepare_calculation.h"
#include "model/storey_result_fields.h"
#include "tests/calc/plan_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vk_test;

// Runs the preparation step on small plans and reads its results back from the shared model: roof
// markers per cell, eave areas per wall or beam, and the roofed area per storey. Every test builds
// its plan, indexes the nodes and then calls prepare_calculation, because members added after the
// indexing need a new index. The expected roofed area is the roofed panels plus the eave strips,
// with each outer corner rectangle split evenly between the two walls that meet there.
constexpr double area_tolerance = 1e-4;

// Results in kcal are shifted by one: storey 0 is stored in kcal[1].
float roof_area_of_level(int level) {
    return roof_area(vkcom.kcal[level + 1]);
}

// One storey of two cells 3.64 x 2.73 under kind-1 panels; the bottom outline is two walls,
// the top one wall over both spans.
struct two_cell_plan {
    // The pointers lead into the wall table of storey 0, so the tests see what the preparation
    // writes to the walls without looking them up again.
    wall_record* bottom_left;
    wall_record* bottom_right;
    wall_record* top;
    wall_record* left;
    wall_record* right;
};

two_cell_plan build_two_cell_plan(float eave_x, float eave_y) {
    start_plan_model(1, {3.64, 3.64}, {2.73});
    vkcom.storey_heights.eaves_projection_x = eave_x;
    vkcom.storey_heights.eaves_projection_y = eave_y;
    set_panel(0, 1, 1, 128);
    set_panel(0, 2, 1, 128);
    two_cell_plan plan{};
    plan.bottom_left = &add_plan_wall(0, 1, 1, 2, 1);
    plan.bottom_right = &add_plan_wall(0, 2, 1, 3, 1);
    plan.top = &add_plan_wall(0, 1, 2, 3, 2);
    plan.left = &add_plan_wall(0, 1, 1, 1, 2);
    plan.right = &add_plan_wall(0, 3, 1, 3, 2);
    rebuild_node_index();
    return plan;
}

template <typename Member>
void expect_eave(const Member& member, double area, double start, double end) {
    EXPECT_NEAR(member.eave_area, area, area_tolerance);
    EXPECT_NEAR(member.eave_start_correction, start, area_tolerance);
    EXPECT_NEAR(member.eave_end_correction, end, area_tolerance);
}

TEST(PrepareCalculation, RoofsARectangleAndGivesItsOutlineTheEaves) {
    const two_cell_plan plan = build_two_cell_plan(0.5f, 0.45f);
    // Half of the corner rectangle: 0.5 * 0.45 / 2.
    const double u = 0.1125;
    EXPECT_EQ(prepare_calculation(), 0);
    EXPECT_EQ(roof_marker(0, 1, 1), 1);
    EXPECT_EQ(roof_marker(0, 2, 1), 1);
    // The strip is 3.64 * 0.45 = 1.638. The wall gets a corner share at its outer end only,
    // because the bottom edge runs straight on at the middle joint.
    expect_eave(*plan.bottom_left, 1.638 + u, u, 0);
    expect_eave(*plan.bottom_right, 1.638 + u, 0, u);
    // One wall over both spans: 7.28 * 0.45 + 2 * 0.1125 = 3.501, as much as the two bottom walls
    // together.
    expect_eave(*plan.top, 3.501, u, u);
    expect_eave(*plan.left, 1.365 + 2 * u, u, u);
    expect_eave(*plan.right, 1.365 + 2 * u, u, u);
    // The panels widened by the eaves on all sides: (7.28 + 1.0) * (2.73 + 0.9).
    EXPECT_NEAR(roof_area_of_level(0), 30.0564, area_tolerance);
}

TEST(PrepareCalculation, WithoutEavesTheRoofedAreaIsThePanels) {
    const two_cell_plan plan = build_two_cell_plan(0, 0);
    // A leftover value is planted to show that the preparation clears it.
    roof_area_companion(vkcom.kcal[1]) = 5;
    prepare_calculation();
    for (const wall_record* wall :
         {plan.bottom_left, plan.bottom_right, plan.top, plan.left, plan.right})
        expect_eave(*wall, 0, 0, 0);
    EXPECT_NEAR(roof_area_of_level(0), 19.8744, area_tolerance);
    EXPECT_EQ(roof_area_companion(vkcom.kcal[1]), 0);
}

TEST(PrepareCalculation, AnLShapeTakesHalfTheCornerSquareAtItsInnerCorner) {
    start_plan_model(1, {3.0, 3.0}, {3.0, 3.0});
    vkcom.storey_heights.eaves_projection_x = 0.5f;
    vkcom.storey_heights.eaves_projection_y = 0.5f;
    set_panel(0, 1, 1, 128);
    set_panel(0, 2, 1, 128);
    set_panel(0, 1, 2, 129);
    add_plan_wall(0, 1, 1, 3, 1);
    add_plan_wall(0, 3, 1, 3, 2);
    // The reference stays valid while more walls are added, because place_run writes into the
    // table without moving its records.
    const wall_record& inner_x = add_plan_wall(0, 2, 2, 3, 2);
    const wall_record& inner_y = add_plan_wall(0, 2, 2, 2, 3);
    add_plan_wall(0, 1, 3, 2, 3);
    add_plan_wall(0, 1, 1, 1, 3);
    rebuild_node_index();
    prepare_calculation();
    // Both walls start at the inner corner, where the eaves would overlap, so half of 0.5 * 0.5 is
    // taken off. The same 0.125 is added at the outer end, which leaves 3 * 0.5 = 1.5.
    expect_eave(inner_x, 1.5, -0.125, 0.125);
    expect_eave(inner_y, 1.5, -0.125, 0.125);
    double eave_total = 0;
    for (int k = 0; k < vkcom.hcnt[wall_kind][0]; ++k) eave_total += vkcom.k_h[0][k].eave_area;
    // The outline of 24 m times 0.5 gives 12; five outer corners add 0.25 each and the inner one
    // takes 0.25 away. With panels of 27 this makes the 40 below.
    EXPECT_NEAR(eave_total, 13.0, area_tolerance);
    EXPECT_NEAR(roof_area_of_level(0), 40.0, area_tolerance);
}

TEST(PrepareCalculation, AWindowWallCarriesTheEaveItsLintelLiesAlong) {
    const two_cell_plan plan = build_two_cell_plan(0.5f, 0.45f);
    beam_record& lintel = add_plan_beam(0, 2, 1, 3, 1);
    // The plan was indexed before the lintel existed, so the index is built again.
    rebuild_node_index();
    const double u = 0.1125;
    prepare_calculation();
    expect_eave(*plan.bottom_right, 1.638 + u, 0, u);
    EXPECT_NEAR(plan.bottom_right->eave_along, 1.638 + u, area_tolerance);
    expect_eave(lintel, 0, 0, 0);
    // Wall and lintel both record the strip as lying along them, but only the wall holds it as its
    // eave area. The roofed area therefore counts it once and equals that of the plan without a
    // lintel.
    EXPECT_NEAR(lintel.eave_along, 1.638 + u, area_tolerance);
    EXPECT_NEAR(roof_area_of_level(0), 30.0564, area_tolerance);
}

// Storey 1 of three cells 3.64 x 3.64; storey 2 over the first two, so the third is a
// one-storey wing roofed on storey 1.
void build_wing_plan() {
    start_plan_model(2, {3.64, 3.64, 3.64}, {3.64});
    for (int i = 1; i <= 3; ++i) set_panel(0, i, 1, 128);
    add_wall_outline(0, 1, 1, 4, 2);
    set_panel(1, 1, 1, 128);
    set_panel(1, 2, 1, 128);
    add_wall_outline(1, 1, 1, 3, 2);
    rebuild_node_index();
}

// A cell is roofed on the storey where no floor lies above it. There are no eaves, so the areas
// are plain panels: 3.64 * 3.64 = 13.2496 for the wing and twice that above.
TEST(PrepareCalculation, AOneStoreyWingIsRoofedOnTheLowerStorey) {
    build_wing_plan();
    prepare_calculation();
    EXPECT_EQ(roof_marker(0, 1, 1), 0);
    EXPECT_EQ(roof_marker(0, 2, 1), 0);
    EXPECT_EQ(roof_marker(0, 3, 1), 1);
    EXPECT_EQ(roof_marker(1, 1, 1), 1);
    EXPECT_EQ(roof_marker(1, 2, 1), 1);
    EXPECT_NEAR(roof_area_of_level(0), 13.2496, area_tolerance);
    EXPECT_NEAR(roof_area_of_level(1), 26.4992, area_tolerance);
}

TEST(PrepareCalculation, ARoofModelLeavesOnlyTheTopLevelRoofed) {
    build_wing_plan();
    vkcom.roof_model[1].load_polygon_count = 1;
    prepare_calculation();
    EXPECT_EQ(roof_marker(0, 3, 1), 0);
    EXPECT_EQ(roof_marker(1, 1, 1), 1);
    // With its marker gone the wing adds no area, while the top storey keeps the same area as
    // without a roof model.
    EXPECT_EQ(roof_area_of_level(0), 0);
    EXPECT_NEAR(roof_area_of_level(1), 26.4992, area_tolerance);
}

TEST(PrepareCalculation, AZoneKeepsItsRoofMarkers) {
    build_wing_plan();
    // Both planted values differ from the 1 that a run outside a zone writes to these cells, so a
    // rewrite of either would be noticed. The table is indexed by storey, then j, then i.
    vkcom.s_h[0][1][3].DM1 = 7;
    vkcom.s_h[1][1][1].DM1 = 0;
    current_zone = 1;
    prepare_calculation();
    // The zone is global and would carry over into later tests.
    current_zone = 0;
    EXPECT_EQ(roof_marker(0, 3, 1), 7);
    EXPECT_EQ(roof_marker(1, 1, 1), 0);
}

TEST(PrepareCalculation, AFullGridStaysInsideItsTablesAndPrintsNothing) {
    start_plan_model(1, std::vector<double>(max_grid_lines - 1, 1.0),
                     std::vector<double>(max_grid_lines - 1, 1.0));
    for (int j = 1; j < max_grid_lines; ++j)
        for (int i = 1; i < max_grid_lines; ++i) set_panel(0, i, j, 128);
    rebuild_node_index();
    // Capturing starts after the plan is built, so only output of the preparation itself is
    // compared.
    testing::internal::CaptureStdout();
    prepare_calculation();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // 99 by 99 cells of 1 m. The area is read as a float, whose steps near 9801 are about 0.001,
    // so the usual tolerance would be too fine.
    EXPECT_NEAR(roof_area_of_level(0), 9801.0, 1e-2);
}

}  // namespace

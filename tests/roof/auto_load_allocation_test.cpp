// 荷重割自動作成 through its button and conditions dialog: the polygons each member's pieces
// carry, the storeys and options of a run, the full polygon table and the end of a run.
#include "calc/roof_load/roof_file.h"
#include "roof/auto_load_allocation.h"
#include "roof/roof_geometry.h"
#include "roof/roof_members.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/roof/roof_store_test_support.h"

#include <cmath>

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::editor;
using roof::TForm1;

// The title is the key under which a scripted answer is registered, so it must match the dialog's
// own caption exactly.
const char* const conditions_dialog = "荷重割自動作成時の条件設定";
constexpr double plane_width = 3640.0;
constexpr double plane_depth = 2730.0;
// 3640 by 2730 gives 9,937,200 square millimetres, the total the polygons of a run are measured
// against.
constexpr double plane_area = plane_width * plane_depth;

// Copies the vertices into the point list that roof::polygon_areas takes and returns the second of
// its two results. Swapping the two output arguments would compile unnoticed, as both are doubles.
double plan_area(const load_polygon& polygon) {
    std::vector<model_point> points;
    for (int v = 0; v < polygon_vertex_count(polygon); ++v)
        points.push_back(polygon_vertex(polygon, v));
    double true_area = 0.0;
    double area = 0.0;
    roof::polygon_areas(int(points.size()), points.data(), true_area, area);
    return area;
}

class AutoLoadAllocationTest : public RoofClickTest {
protected:
    // The base fixture is set up and the project opened before the plane is added. The plane is
    // level at z 3000 in storey slot 1, so slope plays no part in the expected areas and heights.
    void SetUp() override {
        RoofClickTest::SetUp();
        open_exact();
        add_plane(1, {{0, 0, 3000},
                      {plane_width, 0, 3000},
                      {plane_width, plane_depth, 3000},
                      {0, plane_depth, 3000}});
    }
    // Presses 荷重割自動作成 and answers the dialog, its boxes set by `set` first; the run
    // is to end with the message `closing` when one is given.
    static void run(int answer = platform::modal_ok,
                    std::function<void(roof::TKajyuJ&)> set = nullptr,
                    const char* closing = nullptr) {
        // The answer has to be registered before the click, because the click itself opens the
        // modal dialog and starts the run. The cast holds as long as the form with this title is a
        // TKajyuJ.
        platform::script_modal_form(conditions_dialog, answer, [set](platform::Form& form) {
            if (set) set(static_cast<roof::TKajyuJ&>(form));
        });
        if (closing) platform::script_prompt(PromptKind::confirm_box, closing);
        platform::simulate_click(roof::Form1->Button16);
    }
    // Returns zero-based indices into the storey's polygon table, leaving out entries whose state
    // is not 0. Members refer to polygons by number, which is the index plus one, so the two must
    // be converted before they are compared.
    std::vector<int> live_polygons(int s) {
        std::vector<int> live;
        for (int k = 0; k < slot(s).load_polygon_count; ++k)
            if (polygon_state(slot(s).load_polygons[k]) == 0) live.push_back(k);
        return live;
    }
    // Overlapping polygons count twice here. A total equal to the plane's area therefore speaks
    // against both gaps and overlaps, unless they happen to cancel out.
    double total_area(int s) {
        double total = 0.0;
        for (int k : live_polygons(s)) total += plan_area_of(s, k);
        return total;
    }
    // The search starts from vertex 0, so the polygon must have at least one vertex. The flag
    // picks the largest y when true and the smallest when false.
    double extreme_y(int s, int k, bool highest) {
        const load_polygon& polygon = slot(s).load_polygons[k];
        double found = polygon_vertex(polygon, 0).y;
        for (int v = 1; v < polygon_vertex_count(polygon); ++v)
            found = highest ? std::max(found, polygon_vertex(polygon, v).y)
                            : std::min(found, polygon_vertex(polygon, v).y);
        return found;
    }
    double plan_area_of(int s, int k) { return plan_area(slot(s).load_polygons[k]); }
};

TEST_F(AutoLoadAllocationTest, OneBeamCarriesTheWholePlane) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    run();
    const std::vector<int> live = live_polygons(1);
    ASSERT_EQ(live.size(), 1u);
    const load_polygon& polygon = slot(1).load_polygons[live[0]];
    EXPECT_NEAR(plan_area_of(1, live[0]), plane_area, plane_area * 0.01);
    EXPECT_EQ(polygon_allocated_to(polygon), roof::roof_beam_member);
    // Polygon numbers start at 1, which leaves 0 to mean that the place in the beam's list is
    // empty.
    EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 0), live[0] + 1);
    EXPECT_NEAR(polygon_vertex(polygon, 0).z, 3000, 1e-6);
}

// The beams lie at y 682.5 and 2047.5, so the line midway between them is (682.5 + 2047.5) / 2 =
// 1365, which is also half the plane's depth.
TEST_F(AutoLoadAllocationTest, TwoParallelBeamsShareThePlaneMidway) {
    add_beam(1, {0, 682.5, 3000}, {plane_width, 682.5, 3000});
    add_beam(1, {0, 2047.5, 3000}, {plane_width, 2047.5, 3000});
    run();
    const std::vector<int> live = live_polygons(1);
    ASSERT_EQ(live.size(), 2u);
    // A beam without a polygon yields 0 - 1 = -1. The assertions below stop the test before such a
    // value is used as an index.
    const int lower = beam_allocated_polygon(slot(1).beams[0], 0) - 1;
    const int upper = beam_allocated_polygon(slot(1).beams[1], 0) - 1;
    ASSERT_GE(lower, 0);
    ASSERT_GE(upper, 0);
    EXPECT_NEAR(extreme_y(1, lower, true), 1365.0, 5.0);
    EXPECT_NEAR(extreme_y(1, upper, false), 1365.0, 5.0);
    EXPECT_NEAR(total_area(1), plane_area, plane_area * 0.01);
}

TEST_F(AutoLoadAllocationTest, EveryPieceOfACrossedBeamGetsItsOwnPolygon) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    // The support line starts on the beam at x 1820 and divides it into two pieces. With the
    // support itself that makes three pieces, hence three polygons.
    add_support(1, {1820, 1365, 3000}, {1820, plane_depth, 3000});
    run();
    EXPECT_EQ(live_polygons(1).size(), 3u);
    EXPECT_NE(beam_allocated_polygon(slot(1).beams[0], 0), 0);
    EXPECT_NE(beam_allocated_polygon(slot(1).beams[0], 1), 0);
    EXPECT_NE(support_allocated_polygon(slot(1).support_lines[0], 0), 0);
    EXPECT_NEAR(total_area(1), plane_area, plane_area * 0.01);
}

TEST_F(AutoLoadAllocationTest, AMemberOutsideThePlaneIsNotMarkedAndGetsNothing) {
    roof_beam& outside = add_beam(1, {5000, 1000, 3000}, {6000, 1000, 3000});
    // The mark is set beforehand so that a 0 afterwards shows the run reset it. The beam starts at
    // x 5000, beyond the plane's edge at 3640.
    set_beam_split_mark(outside, 1);
    run();
    EXPECT_TRUE(live_polygons(1).empty());
    EXPECT_EQ(beam_split_mark(outside), 0);
}

TEST_F(AutoLoadAllocationTest, ARunWithoutClearingAddsASecondSet) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    run();
    // With CheckBox4 off the first run's polygon stays, and the same piece receives another one.
    // Its number goes into the beam's second place.
    run(platform::modal_ok, [](roof::TKajyuJ& dialog) { dialog.CheckBox4.set_checked(false); });
    EXPECT_EQ(live_polygons(1).size(), 2u);
    EXPECT_NE(beam_allocated_polygon(slot(1).beams[0], 1), 0);
}

TEST_F(AutoLoadAllocationTest, AllStoreysStopAtTheTopNamedStorey) {
    // The grid project has one storey: slots 0 and 1 are named, slot 2 is not.
    add_polygon(2, square(0, 0, 900));
    add_plane(0,
              {{0, 0, 0}, {plane_width, 0, 0}, {plane_width, plane_depth, 0}, {0, plane_depth, 0}});
    add_beam(0, {0, 1365, 0}, {plane_width, 1365, 0});
    run();
    // The run clears the storeys it handles, so the polygon placed in slot 2 survives because the
    // run never gets there.
    EXPECT_EQ(slot(2).load_polygon_count, 1);
    EXPECT_EQ(polygon_state(slot(2).load_polygons[0]), 0);
    EXPECT_EQ(live_polygons(0).size(), 1u);
}

TEST_F(AutoLoadAllocationTest, TheCurrentStoreyAloneWithoutAllStoreys) {
    // Slot 0 gets a plane and a beam of its own. Without them it would stay empty whatever the
    // checkbox said, and the last expectation would prove nothing.
    add_plane(0,
              {{0, 0, 0}, {plane_width, 0, 0}, {plane_width, plane_depth, 0}, {0, plane_depth, 0}});
    add_beam(0, {0, 1365, 0}, {plane_width, 1365, 0});
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    run(platform::modal_ok, [](roof::TKajyuJ& dialog) { dialog.CheckBox1.set_checked(false); });
    EXPECT_EQ(live_polygons(1).size(), 1u);
    EXPECT_TRUE(live_polygons(0).empty());
}

TEST_F(AutoLoadAllocationTest, AFullTableKeepsWhatFitsAndSaysSoOnce) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    // The two members cross at (1820, 1365) and split each other, giving four pieces that ask for
    // four polygons.
    add_support(1, {1820, 0, 3000}, {1820, plane_depth, 3000});
    // Starting at 498 leaves two free places out of 500, so two of the four polygons fit. Clearing
    // must be off in this run, or the preset count would be lost.
    slot(1).load_polygon_count = 498;
    run(
        platform::modal_ok, [](roof::TKajyuJ& dialog) { dialog.CheckBox4.set_checked(false); },
        "荷重割のデータ数が最大数に達しました");
    EXPECT_EQ(slot(1).load_polygon_count, 500);
    // The last place must hold a real outline of three or more vertices, not just be counted.
    EXPECT_GT(polygon_vertex_count(slot(1).load_polygons[499]), 2);
}

TEST_F(AutoLoadAllocationTest, ACancelledDialogChangesNothing) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    add_polygon(1, square(0, 0, 900));
    // The copy is taken after the beam and polygon are added, so the comparison covers existing
    // loads as well as members.
    const std::vector<roof_storey> before(roof::roof_store, roof::roof_store + 10);
    run(platform::modal_cancel);
    EXPECT_TRUE(same_storeys(before.data(), roof::roof_store, 10));
    EXPECT_FALSE(roof::pressed(roof::Form1->Panel26));
}

TEST_F(AutoLoadAllocationTest, TheEndOfARunShowsTheLoads) {
    TForm1& form = *roof::Form1;
    // Switched off first, so that finding it checked afterwards shows the run turned it on.
    form.CheckBox13.set_checked(false);
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    run();
    EXPECT_FALSE(form.Panel35.visible());
    EXPECT_TRUE(roof::pressed(form.Panel26));
    EXPECT_TRUE(form.CheckBox13.checked());
}

// --- the sample project, through to the main program ---

class SampleAllocationTest : public RoofClickTest {};

TEST_F(SampleAllocationTest, TwoBeamsShareTheSampleRoofAndReachTheMainProgram) {
    // The sample's one plane spans (0, 0)-(7280, 8190) in slot 1.
    TForm1& form = open(copy_sample());
    add_beam(1, {0, 2730, 3200}, {7280, 2730, 3200});
    add_beam(1, {0, 5460, 3200}, {7280, 5460, 3200});
    platform::script_modal_form(conditions_dialog, platform::modal_ok);
    platform::simulate_click(form.Button16);
    ASSERT_EQ(slot(1).load_polygon_count, 2);
    // The beams at 2730 and 5460 meet midway at 4095, half of the roof's depth of 8190, so both
    // carry 7280 x 4095 = 29,811,600 square millimetres.
    constexpr double half = 7280.0 * 4095.0;
    for (int beam = 0; beam < 2; ++beam) {
        // The polygon is looked up through its beam, so the test does not depend on the order in
        // which the run stores polygons.
        const int number = beam_allocated_polygon(slot(1).beams[beam], 0);
        ASSERT_GE(number, 1) << beam;
        EXPECT_NEAR(plan_area(slot(1).load_polygons[number - 1]), half, half * 0.01) << beam;
    }
    form.show();
    // The form is closed before the roof file is loaded. The checks that follow read
    // vkcom.roof_model, filled from the file, and not the editor's own roof_store.
    platform::simulate_close_box(form);
    ASSERT_EQ(load_roof_file(roof::project_name), 0);
    const roof_storey& read = vkcom.roof_model[1];
    ASSERT_EQ(read.load_polygon_count, 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(polygon_allocated_to(read.load_polygons[k]), roof::roof_beam_member) << k;
}

// --- storing a traced outline ---

// n points on a circle of radius r about (x, y).
std::vector<model_point> circle(int n, double x, double y, double r) {
    std::vector<model_point> points;
    for (int k = 0; k < n; ++k) {
        // Dividing by n keeps the last point one step short of the first, so the outline is not
        // closed by a repeated point.
        const double angle = 2.0 * M_PI * k / n;
        points.push_back({x + r * std::cos(angle), y + r * std::sin(angle), 0.0});
    }
    return points;
}

int store(int kind, int member, const std::vector<model_point>& points) {
    // The outline goes to slot 1. The 2 and the 1 after it come back as the stored polygon's load
    // kind and zone.
    return roof::store_traced_load_polygon(1, kind, member, 0, 2, 1, 0, points);
}

struct RefusedOutline {
    const char* name;
    int kind;
    std::vector<model_point> points;
    int result;
};

TEST_F(AutoLoadAllocationTest, OutlinesThatCannotBeStoredAreRefused) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    // The cases break one condition apiece: the square is large enough but has a kind that is not
    // accepted, and the triangle has three points but an area of 99 x 2 / 2 = 99.
    const RefusedOutline cases[] = {
        {"two points", 1, {{0, 0, 0}, {500, 0, 0}}, roof::traced_polygon_too_few_points},
        {"kind 4", 4, square(0, 0, 900), roof::traced_polygon_bad_kind},
        {"99 square millimetres",
         1,
         {{0, 0, 0}, {99, 0, 0}, {0, 2, 0}},
         roof::traced_polygon_too_small},
    };
    for (const RefusedOutline& c : cases) {
        EXPECT_EQ(store(c.kind, 0, c.points), c.result) << c.name;
        // A refusal must leave the table empty, which also lets the next case start from the same
        // state.
        EXPECT_EQ(slot(1).load_polygon_count, 0) << c.name;
    }
    EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 0), 0);
}

TEST_F(AutoLoadAllocationTest, ALongOutlineIsThinnedAndLaidOnThePlane) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    // The circle's points have z 0 and lie wholly within the plane, x 820 to 2820 and y 365 to
    // 2365, so the z of 3000 checked below can only come from the plane.
    ASSERT_EQ(store(1, 0, circle(300, 1820, 1365, 1000)), roof::traced_polygon_stored);
    const load_polygon& polygon = slot(1).load_polygons[0];
    EXPECT_LE(polygon_vertex_count(polygon), 128);
    EXPECT_GE(polygon_vertex_count(polygon), 3);
    for (int v = 0; v < polygon_vertex_count(polygon); ++v)
        EXPECT_NEAR(polygon_vertex(polygon, v).z, 3000, 1e-6) << v;
    // The 2% allowance limits how coarse the thinning may be: a regular polygon of 18 points would
    // already fall just over 2% short of the circle.
    EXPECT_NEAR(plan_area_of(1, 0), M_PI * 1000 * 1000, M_PI * 1000 * 1000 * 0.02);
    EXPECT_EQ(polygon_load_kind(polygon), 2);
    EXPECT_EQ(polygon_zone(polygon), 1);
    EXPECT_EQ(polygon_allocated_to(polygon), roof::roof_beam_member);
    EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 0), 1);
}

TEST_F(AutoLoadAllocationTest, OutlinesBelowThinningSizeKeepTheirPoints) {
    std::vector<model_point> points = circle(127, 0, 0, 1000);
    // The function works on the vector it is given and returns the number of points left, so the
    // result and the vector's size must agree.
    EXPECT_EQ(roof::thin_out_outline(points), 127);
    EXPECT_EQ(points.size(), 127u);
}

TEST_F(AutoLoadAllocationTest, APolygonBeyondTwentyForItsMemberIsStoredWithoutCarrier) {
    roof_beam& beam = add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    // Non-zero numbers from 400 up occupy all the beam's places, so no free one is left for the
    // new polygon.
    for (int k = 0; k < allocated_polygon_slots; ++k) set_beam_allocated_polygon(beam, k, 400 + k);
    ASSERT_EQ(store(1, 0, square(0, 0, 900)), roof::traced_polygon_stored);
    // The outline is still stored, with 0 as its carrier, and the beam's first number must not be
    // overwritten to make room.
    EXPECT_EQ(polygon_allocated_to(slot(1).load_polygons[0]), 0);
    EXPECT_EQ(beam_allocated_polygon(beam, 0), 400);
}

TEST_F(AutoLoadAllocationTest, AFullTableRefusesTheOutline) {
    add_beam(1, {0, 1365, 3000}, {plane_width, 1365, 3000});
    slot(1).load_polygon_count = roof_item_capacity;
    EXPECT_EQ(store(1, 0, square(0, 0, 900)), roof::traced_polygon_table_full);
    // Entry 0 was never filled, so its vertex count of 0 shows that the refused outline was not
    // written over the start of the table.
    EXPECT_EQ(polygon_vertex_count(slot(1).load_polygons[0]), 0);
    EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 0), 0);
}

}  // namespace
}  // namespace vk_test

// The roof program's monitor: a window of its own shown by the 3D panel, and its redraw of
// the wall panels and roof-plane outlines, compared with the monitor's own projection.
#include "app/wireframe.h"
#include "platform/simulate.h"
#include "roof/roof_item_passes.h"
#include "roof/monitor_roof_view.h"
#include "tests/roof/roof_plan_test_support.h"
#include "tests/support/member_placement.h"
#include "tests/support/named_cases.h"
#include "tests/support/case_table.h"

#include <cmath>

namespace vk_test {
namespace {

// Fixture that records what is drawn on the monitor's image and compares it, as pixel paths, with
// the result of project_monitor_points for the same model points. A test attaches the recorder
// itself or through redraw_in_view.
class MonitorRoofViewTest : public RoofPlanTest {
protected:
    // The monitor drawn anew into its recorder in the view of that tab.
    void redraw_in_view(int view) {
        // The recorder is attached before the tab changes, and whatever the change draws is
        // dropped by clear(), so the records hold just the one explicit redraw.
        platform::attach_recorder(Moni->Image1.canvas(), monitor_records);
        Moni->TabControl1.set_tab_index(view);
        Moni->TabControl1Change();
        monitor_records->clear();
        roof::draw_monitor_roof_view();
    }

    // The closed paths drawn in that colour: each a move and its lines, as x, y pairs.
    std::vector<std::vector<int>> paths(roof::plan_colour colour, int width = 2) const {
        std::vector<std::vector<int>> found;
        for (const platform::CanvasRecord& r : monitor_records->records()) {
            // Filters by the pen each record was drawn with, so outlines of another colour or
            // width do not mix in. A move opens a new path and the lines after it are joined to
            // the latest one.
            if (r.pen.colour != rgb(colour) || r.pen.width != width) continue;
            if (r.operation == "move_to") found.push_back(r.arguments);
            if (r.operation == "line_to" && !found.empty())
                found.back().insert(found.back().end(), r.arguments.begin(), r.arguments.end());
        }
        return found;
    }

    // The path the monitor's projection gives the points, back to the first.
    static std::vector<int> projected(const std::vector<model_point>& points) {
        const int n = static_cast<int>(points.size());
        std::vector<double> xs, ys, zs;
        for (const model_point& p : points) {
            xs.push_back(p.x);
            ys.push_back(p.y);
            zs.push_back(p.z);
        }
        // The projection takes the coordinates as three separate arrays and fills columns and rows
        // of the same length.
        std::vector<int> columns(n), rows(n);
        project_monitor_points(n, xs.data(), ys.data(), zs.data(), columns.data(), rows.data());
        std::vector<int> path;
        // Runs one step past the end, and k % n brings back the first point to close the path: a
        // triangle gives 4 pairs, 8 numbers. At least one point is required, since the remainder
        // is taken by n.
        for (int k = 0; k <= n; ++k) {
            path.push_back(columns[k % n]);
            path.push_back(rows[k % n]);
        }
        return path;
    }

    std::shared_ptr<platform::CanvasRecorder> monitor_records =
        std::make_shared<platform::CanvasRecorder>();
};

TEST_F(MonitorRoofViewTest, TheRoofProgramHasItsOwnMonitorWindowWithoutTheList) {
    open_grid();
    ASSERT_NE(Moni, nullptr);
    EXPECT_EQ(Moni->kind(), platform::FormKind::top_level);
    EXPECT_EQ(Moni->caption(), "モニタ");
    std::vector<std::string> tabs;
    for (int k = 0; k < Moni->TabControl1.tab_count(); ++k)
        tabs.push_back(Moni->TabControl1.tab(k));
    EXPECT_EQ(tabs, (std::vector<std::string>{"３次元", "軸図Ｘ", "軸図Ｙ", "伏せ図"}));
    // Tab 0 comes last, so the 3D view is checked after a real change of tab too.
    for (int view : {1, 2, 3, 0}) {
        Moni->TabControl1.set_tab_index(view);
        Moni->TabControl1Change();
        EXPECT_FALSE(Moni->ListBox1.visible()) << view;
        EXPECT_EQ(Moni->ListBox1.item_count(), 0) << view;
    }
}

TEST_F(MonitorRoofViewTest, The3dPanelShowsAndHidesTheMonitorAndItsCloseBoxRaisesThePanel) {
    roof::TForm1& form = open_grid();
    form.show();
    EXPECT_FALSE(Moni->visible());
    // The same panel works as a switch: one click shows the monitor and lowers the panel, the next
    // hides it and raises the panel.
    platform::simulate_click(form.Panel24);
    EXPECT_TRUE(Moni->visible());
    EXPECT_TRUE(Moni->is_active());
    EXPECT_EQ(form.Panel24.bevel_outer(), platform::Bevel::lowered);
    platform::simulate_click(form.Panel24);
    EXPECT_FALSE(Moni->visible());
    EXPECT_EQ(form.Panel24.bevel_outer(), platform::Bevel::raised);

    platform::simulate_click(form.Panel24);
    // Closing by the box must only hide the window. Moni has to stay valid, because the next click
    // on the panel shows it again.
    platform::simulate_close_box(*Moni);
    ASSERT_NE(Moni, nullptr);
    EXPECT_FALSE(Moni->visible());
    EXPECT_EQ(form.Panel24.bevel_outer(), platform::Bevel::raised);
    platform::simulate_click(form.Panel24);
    EXPECT_TRUE(Moni->visible());
}

struct view_case {
    // A view is the index of its tab: 0 the 3D view, 1 the X frame and 3 the plan.
    const char* name;
    int view;
};

class MonitorOutlineTest : public MonitorRoofViewTest,
                           public ::testing::WithParamInterface<view_case> {};

// Planes on two slots at their own heights: a triangle and a selected rectangle, both white.
CASE_TEST(MonitorOutlineTest, EveryPlaneOfEverySlotIsAWhiteClosedOutline) {
    open_grid();
    const std::vector<model_point> triangle{{0, 0, 3000}, {3640, 0, 3000}, {0, 2730, 4000}};
    const std::vector<model_point> rectangle{
        {0, 0, 6000}, {7280, 0, 6000}, {7280, 8190, 6500}, {0, 8190, 6500}};
    add_plane(1, triangle);
    // The rectangle is marked as selected and lies on the second slot, so the test fails if the
    // selection changes the colour or if only one slot is drawn.
    set_plane_mark(add_plane(2, rectangle), 1);
    redraw_in_view(GetParam().view);
    // Comparing the whole list also fixes the order, slot 1 before slot 2, and rules out further
    // white paths of width 2.
    EXPECT_EQ(paths(roof::plan_white),
              (std::vector<std::vector<int>>{projected(triangle), projected(rectangle)}));
    ASSERT_FALSE(monitor_records->records().empty());
    const platform::CanvasRecord& first = monitor_records->records().front();
    // The black fill has to come before the outlines, as it would cover anything drawn earlier.
    EXPECT_EQ(first.operation, "fill_rect");
    EXPECT_EQ(first.brush.colour, rgb(roof::plan_black));
    for (const platform::CanvasRecord& r : monitor_records->records()) {
        if (r.operation == "line_to") {
            // In copy mode a line has the same colour whatever lies under it, so outlines that
            // share an edge do not cancel each other.
            EXPECT_EQ(r.pen.mode, platform::PenMode::copy);
        }
    }
}

CASE_TABLE(Views, MonitorOutlineTest,
           vk_test::case_list(view_case{"three_d", 0}, view_case{"x_frame", 1},
                              view_case{"plan", 3}),
           case_name());

TEST_F(MonitorRoofViewTest, WallsArePanelsDownToTheStoreyBelowInTheColourOfTheirStorey) {
    open_grid([] {
        vkcom.kai = 2;
        vkcom.storey_heights.first_floor_height = 0.5f;
        vkcom.storey_heights.storey_height[0] = 2.9f;
        vkcom.storey_heights.storey_height[1] = 2.8f;
        // One wall of each sort: a bearing wall on storey 1 from grid point (1, 1) to (2, 1), and
        // another wall on storey 2 from (1, 1) to (1, 2). Each also needs its count in hcnt set to
        // 1, whose second index is the storey.
        vkcom.w_h[0][0] = bearing_wall_record{};
        place(vkcom.w_h[0][0], 1, 1, 2, 1);
        vkcom.hcnt[2][0] = 1;
        vkcom.k_h[1][0] = wall_record{};
        place(vkcom.k_h[1][0], 1, 1, 1, 2);
        vkcom.hcnt[3][1] = 1;
    });
    redraw_in_view(monitor_x_frame_view);
    // The storey counts from 1 but the grid indices from 0, and the table is indexed by y before
    // x.
    const auto node = [](int storey, int x, int y) {
        const double* at = vkcom.htbl[storey - 1][y][x].za;
        return model_point{at[0], at[1], at[2]};
    };
    // The height is held in metres as a float and the model is in millimetres, so 0.5 becomes 500;
    // rounding removes the error of heights a float cannot hold exactly.
    const double floor = std::round(vkcom.storey_heights.first_floor_height * 1000.0);
    const model_point a = node(1, 0, 0), b = node(1, 1, 0);
    ASSERT_EQ(b.x, 3640.0);
    // If the two heights were equal the panel would shrink to a line, and its lower edge would
    // prove nothing.
    ASSERT_NE(a.z, floor);
    // Storey 1 has no storey beneath it, so its wall ends at the first floor height. The corners
    // run along the top and back along the bottom, which makes a closed rectangle.
    EXPECT_EQ(paths(roof::plan_gray), std::vector<std::vector<int>>{
                                          projected({a, b, {b.x, b.y, floor}, {a.x, a.y, floor}})});
    const model_point c = node(2, 0, 0), d = node(2, 0, 1);
    ASSERT_NE(c.z, a.z);
    // The wall of storey 2 ends at the nodes of storey 1 and is silver where the one below is
    // gray.
    EXPECT_EQ(paths(roof::plan_silver),
              std::vector<std::vector<int>>{projected({c, d, node(1, 0, 1), node(1, 0, 0)})});
}

TEST_F(MonitorRoofViewTest, WithoutTheMonitorTheOutlineAndThePassesDrawNothingOnIt) {
    open_grid();
    add_plane(1, {{0, 0, 3000}, {3640, 0, 3000}, {0, 2730, 4000}});
    platform::free_form(Moni);
    const model_point point{0, 0, 0};
    // The result 1 reports that there is no monitor to draw on; a drawn outline returns 0.
    EXPECT_EQ(roof::draw_monitor_outline(roof::plan_white, 2, roof::monitor_copy_mode, 1, &point),
              1);
    // Clears the plan's records so that the single lime polyline counted below must come from this
    // pass, which goes on without the monitor.
    recorder->clear();
    EXPECT_EQ(roof::draw_roof_planes(1), 0);
    EXPECT_EQ(polylines(roof::plan_lime, 2).size(), 1u);
}

TEST_F(MonitorRoofViewTest, EachShownItemPassRedrawsTheMonitor) {
    roof::TForm1& form = open_grid();
    add_plane(1, {{0, 0, 3000}, {3640, 0, 3000}, {0, 2730, 4000}});
    platform::attach_recorder(Moni->Image1.canvas(), monitor_records);
    // No call to the monitor's own redraw is made here; the white outline appears as part of the
    // plan's pass.
    EXPECT_EQ(roof::draw_roof_planes(1), 0);
    EXPECT_EQ(paths(roof::plan_white).size(), 1u);
    form.CheckBox9.set_checked(false);
    monitor_records->clear();
    // With planes switched off the pass returns -1 and leaves the monitor untouched, not even
    // filling its background.
    EXPECT_EQ(roof::draw_roof_planes(1), -1);
    EXPECT_TRUE(monitor_records->records().empty());
}

TEST_F(MonitorRoofViewTest, AnOutlineKeepsThePenWidthWhenAskedAndTakesAtMost64Points) {
    open_grid();
    platform::attach_recorder(Moni->Image1.canvas(), monitor_records);
    // A width of 3 differs from the usual 2, so finding the path with width 3 shows that the pen
    // was left as it was.
    Moni->Image1.canvas().pen.width = 3;
    std::vector<model_point> many(70, model_point{1000, 1000, 1000});
    EXPECT_EQ(roof::draw_monitor_outline(roof::plan_red, roof::monitor_kept_width, 1,
                                         int(many.size()), many.data()),
              0);
    const std::vector<std::vector<int>> drawn = paths(roof::plan_red, 3);
    ASSERT_EQ(drawn.size(), 1u);
    // Of the 70 points 64 are used, and the return to the first makes 65 points of two numbers
    // each, 130 in all.
    EXPECT_EQ(drawn[0].size(), 2u * 65u);
    // The mode passed above was 1, which draws with the xor pen instead of copying.
    EXPECT_EQ(monitor_records->records().back().pen.mode, platform::PenMode::xor_pen);
}

}  // namespace
}  // namespace vk_test

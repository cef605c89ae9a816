// The monitor's controls and timer: zoom, per-view scale and pan, the view lists, the
// operating panel, the size of the tab control, and the redraw check.
#include "tests/app/monitor_fixture.h"

#include "app/haichi_undo.h"
#include "platform/simulate.h"
#include "platform/text.h"

#include <algorithm>

namespace vk_test {
namespace {

// Drives the monitor's event handlers, directly or through simulated input, and checks edit texts,
// control visibility, the shared monitor_view and the recorded drawing. The fixture opens a fresh
// monitor over the test building before each test, and loops whose cases need the opening values
// open it again themselves. A test first sets a tab, size or scroll position and then calls the
// matching handler or a timer tick, which does the work. The helper here presses one button
// repeatedly and keeps the zoom text after each press, so a whole sequence is compared at once.
std::vector<std::string> clicks(TMoni& form, void (TMoni::*button)(), int times) {
    std::vector<std::string> texts;
    for (int k = 0; k < times; ++k) {
        (form.*button)();
        texts.push_back(form.Edit1.text());
    }
    return texts;
}

TEST_F(MonitorTest, ZoomStepsByFiveBelowTwentyFiveAndByTwentyFiveAbove) {
    // The scale is 3 divided by the zoom text: 100 gives 0.03 and 75 gives 0.04. Steps are 25 down
    // to 25 and 5 below it, and a press at 5 goes round to 100 instead of reaching zero.
    EXPECT_EQ(clicks(monitor(), &TMoni::Button2Click, 8),
              (std::vector<std::string>{"75", "50", "25", "20", "15", "10", "5", "100"}));
    EXPECT_DOUBLE_EQ(monitor_view.scale[monitor_3d_view], 0.03);
    // Starting at 20 crosses the change of step upwards: 20 + 5 = 25, then 25 + 25 = 50.
    monitor().Edit1.set_text("20");
    EXPECT_EQ(clicks(monitor(), &TMoni::Button3Click, 3),
              (std::vector<std::string>{"25", "50", "75"}));
    EXPECT_DOUBLE_EQ(monitor_view.scale[monitor_3d_view], 0.04);
    monitor().Edit1.set_text("0.5");
    EXPECT_EQ(monitor().Edit1.text(), "100");
    EXPECT_DOUBLE_EQ(monitor_view.scale[monitor_3d_view], 0.03);
}

TEST_F(MonitorTest, EachViewKeepsItsOwnScaleAndPan) {
    monitor().Edit1.set_text("50");  // about the middle of the view: the pan follows
    // Read after the zoom, because zooming rewrites the pan; these texts must return when the 3D
    // view is chosen again.
    const std::string pan_x = monitor().Edit5.text(), pan_y = monitor().Edit6.text();
    EXPECT_NE(pan_x, "100");
    show_view(monitor_x_frame_view);
    EXPECT_EQ(monitor().Edit1.text(), "100");
    EXPECT_EQ(monitor().Edit5.text(), "10");
    // The four presses together take x from 10 to 70 and end with y at 0.
    for (int k = 0; k < 3; ++k) monitor().Button11Click();
    monitor().Button13Click();
    EXPECT_EQ(monitor().Edit5.text(), "70");
    EXPECT_EQ(monitor_view.x_offset[monitor_x_frame_view], 70);
    EXPECT_EQ(monitor_view.y_offset[monitor_x_frame_view], 0);
    // Typing an offset redraws but keeps the view's offset.
    monitor().Edit5.set_text("300");
    EXPECT_EQ(monitor_view.x_offset[monitor_x_frame_view], 70);
    show_view(monitor_3d_view);
    EXPECT_EQ(monitor().Edit1.text(), "50");
    EXPECT_EQ(monitor().Edit5.text(), pan_x);
    EXPECT_EQ(monitor().Edit6.text(), pan_y);
    EXPECT_DOUBLE_EQ(monitor_view.scale[monitor_3d_view], 0.06);
    EXPECT_DOUBLE_EQ(monitor_view.scale[monitor_x_frame_view], 0.03);
    // Coming back shows the stored 70, not the 300 typed before leaving.
    show_view(monitor_x_frame_view);
    EXPECT_EQ(monitor().Edit5.text(), "70");
}

TEST_F(MonitorTest, RotationButtonsStepTheirAnglesByFive) {
    // Each row pairs a button with the edit it changes; the expected values lie 5 either side of
    // the opening angles 15, 0 and 30.
    const struct {
        void (TMoni::*button)();
        platform::Edit TMoni::*edit;
        const char* expected;
    } steps[] = {{&TMoni::Button4Click, &TMoni::Edit2, "10"}, {&TMoni::Button5Click, &TMoni::Edit2, "20"},
                 {&TMoni::Button6Click, &TMoni::Edit3, "-5"}, {&TMoni::Button7Click, &TMoni::Edit3, "5"},
                 {&TMoni::Button8Click, &TMoni::Edit4, "25"}, {&TMoni::Button9Click, &TMoni::Edit4, "35"}};
    for (const auto& step : steps) {
        // A fresh form restores the opening angles. Without it the second row would start from 10
        // and show 15 instead of 20.
        open_monitor();
        (monitor().*step.button)();
        EXPECT_EQ((monitor().*step.edit).text(), step.expected);
    }
    // The form of the last row is still open with 35 in Edit4, the value expected in angles[2].
    monitor().Button1Click();
    EXPECT_DOUBLE_EQ(monitor_view.angles[2], 35.0);
}

TEST_F(MonitorTest, TheFramesAndThePlanOfferTheirLists) {
    show_view(monitor_x_frame_view, 5);
    EXPECT_TRUE(monitor().ListBox1.visible());
    EXPECT_FALSE(monitor().Edit2.visible());
    EXPECT_FALSE(monitor().Button9.visible());
    ASSERT_EQ(monitor().ListBox1.item_count(), 100);
    EXPECT_EQ(monitor().ListBox1.item(1), "Y2");
    EXPECT_EQ(monitor_view.selected_entry, 5);
    show_view(monitor_3d_view);
    EXPECT_FALSE(monitor().ListBox1.visible());
    EXPECT_TRUE(monitor().Edit2.visible());
    // Changes the tab by hand because show_view would also set the list index, hiding whether
    // entry 5 was remembered.
    monitor().TabControl1.set_tab_index(monitor_x_frame_view);
    monitor().TabControl1Change();
    EXPECT_EQ(monitor().ListBox1.item_index(), 5);
    EXPECT_EQ(monitor_view.selected_entry, 5);

    // The plan offers kai plus penthouse_flag storeys, here 2 + 1 = 3 entries.
    vkcom.kai = 2;
    vkcom.penthouse_flag = 1;
    show_view(monitor_plan_view, 0);
    ASSERT_EQ(monitor().ListBox1.item_count(), 3);
    EXPECT_EQ(monitor().ListBox1.item(0), " 1階");
    EXPECT_EQ(monitor().ListBox1.item(2), " 3階");
}

TEST_F(MonitorTest, ThePopupItemTogglesTheOperatingPanel) {
    EXPECT_TRUE(monitor().Panel1.visible());
    // Once through the menu item and once by the handler itself; each reverses the panel, and the
    // caption names what the next choice will do.
    monitor().K1.click();
    EXPECT_FALSE(monitor().Panel1.visible());
    EXPECT_EQ(monitor().K1.caption(), "操作パネルを表示");
    monitor().K1Click();
    EXPECT_TRUE(monitor().Panel1.visible());
    EXPECT_EQ(monitor().K1.caption(), "操作パネルをかくす");
    // Its key works while the menu is closed, with the focus in the monitor (in an edit
    // the same keys select the text).
    monitor().Button2.set_focus();
    EXPECT_TRUE(platform::simulate_shortcut(monitor(), "Ctrl+A"));
    EXPECT_FALSE(monitor().Panel1.visible());
    EXPECT_TRUE(platform::simulate_shortcut(monitor(), "Ctrl+A"));
    EXPECT_TRUE(monitor().Panel1.visible());
}

TEST_F(MonitorTest, EveryViewOpensOnTheBuildingAndZoomKeepsTheMiddle) {
    monitor().centre_views();
    // The middle of the building, and the middle of the image part the scroll box shows.
    const double x = 0.5 * (vkcom.xx[0] + vkcom.xx[vkcom.spnmax[0] - 1]);
    const double y = 0.5 * (vkcom.yy[0] + vkcom.yy[vkcom.spnmax[1] - 1]);
    const double z = 0.5 * (vkcom.zz[0] + vkcom.zz[vkcom.kai]);
    // The view must be set up before projecting, since the projection uses its scale and offsets.
    // The visible part is cut off at the image edge of 800: from 0 with a width of 1000 the middle
    // is 400, not 500. Two pixels are allowed for rounding.
    const auto expect_in_the_middle = [&](const char* when) {
        setup_monitor_view_of(monitor());
        int sx = 0, sy = 0;
        project_monitor_points(1, &x, &y, &z, &sx, &sy);
        const platform::ScrollBox& box = monitor().ScrollBox1;
        const int left = box.horizontal_position(), top = box.vertical_position();
        EXPECT_NEAR(sx, (left + std::min(left + box.visible_width(), 800)) / 2, 2) << when;
        EXPECT_NEAR(sy, (top + std::min(top + box.visible_height(), 800)) / 2, 2) << when;
    };
    for (int view = 0; view < monitor_view_count; ++view) {
        SCOPED_TRACE(view);
        show_view(view);
        expect_in_the_middle("opened");
        monitor().Button2Click();
        expect_in_the_middle("zoomed in");
        // Zooming moves the offset to hold the middle, so the edit must show the new stored value.
        EXPECT_EQ(monitor().Edit5.text(),
                  platform::format_text("%d", monitor_view.x_offset[view]));
    }
}

TEST_F(MonitorTest, TheTabControlKeepsAUsableSize) {
    // The width never goes below 250 nor the height below 200. Above that the form's size counts:
    // 400 wide leaves 368 with the panel hidden, 300 high leaves 252 with it shown.
    const struct {
        const char* name;
        bool panel_shown;
        int width, height;
        int tab_width, tab_height;
    } cases[] = {
        {"short, panel hidden", false, 400, 150, 368, 200},
        {"narrow, panel shown", true, 200, 300, 250, 252},
        {"small both ways", true, 200, 150, 250, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_monitor();
        // The handler toggles, so one call hides the panel only because a fresh monitor opens with
        // it shown.
        if (!c.panel_shown) monitor().K1Click();
        monitor().set_bounds(0, 0, c.width, c.height);
        monitor().FormResize();
        EXPECT_EQ(monitor().TabControl1.width(), c.tab_width);
        EXPECT_EQ(monitor().TabControl1.height(), c.tab_height);
    }
}

TEST_F(MonitorTest, TheTimerRedrawsOnRequestAndAfterScrolling) {
    record_image();
    monitor().Timer1Timer();  // the request made at creation
    EXPECT_FALSE(recorder->records().empty());
    EXPECT_FALSE(monitor().redraw_requested());
    // The first tick used up the request, so a second tick with nothing changed must draw nothing.
    recorder->clear();
    monitor().Timer1Timer();
    EXPECT_TRUE(recorder->records().empty());

    reset_undo_history();
    // Storing an undo step raises the redraw request, which the next tick serves and clears.
    push_undo_snapshot();
    EXPECT_TRUE(monitor().redraw_requested());
    monitor().Timer1Timer();
    EXPECT_FALSE(recorder->records().empty());
    EXPECT_FALSE(monitor().redraw_requested());

    recorder->clear();
    platform::ScrollBox& box = monitor().ScrollBox1;
    // Picks a position different from the present one, as the tick redraws only when the scroll
    // position has moved.
    box.set_vertical_position(box.vertical_position() == 0 ? 100 : 0);
    monitor().Timer1Timer();
    EXPECT_FALSE(recorder->records().empty());
}

TEST_F(MonitorTest, TheTimerRunsFromCreationEveryHalfSecond) {
    EXPECT_TRUE(monitor().Timer1.enabled());
    EXPECT_EQ(monitor().Timer1.interval(), 500);
}

TEST_F(MonitorTest, FreeingTheMonitorLeavesNoRedrawRequestBehind) {
    EXPECT_TRUE(placement_window.request_monitor_redraw);
    platform::free_form(Moni);
    EXPECT_FALSE(placement_window.request_monitor_redraw);
    // With the monitor gone these calls only have to return; they would otherwise reach for its
    // image or its request flag.
    reset_undo_history();
    push_undo_snapshot();
    draw_monitor_member(monitor_column, 0, 0, 0, 0);
    draw_monitor_labels();
}

}  // namespace
}  // namespace vk_test

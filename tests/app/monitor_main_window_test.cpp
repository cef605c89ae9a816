// The monitor in the main program: created at start beside the placement editor, redrawn by
// the refresh of the open windows, and looked at in its four views over the sample.
#include "tests/app/main_window_fixture.h"

#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "app/wireframe.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/simulate.h"

#include <algorithm>

namespace vk_test {
namespace {

using MonitorMainWindowTest = MainWindowTest;

TEST_F(MonitorMainWindowTest, ProgramStartShowsTheMonitorAndTheRefreshRedrawsIt) {
    start();
    ASSERT_NE(Moni, nullptr);
    ASSERT_NE(Haiti, nullptr);
    EXPECT_TRUE(Moni->visible());
    EXPECT_EQ(Moni->caption(), "モニタ");
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(Moni->Image1.canvas(), recorder);
    MainForm->Label1Click();
    ASSERT_FALSE(recorder->records().empty());
    EXPECT_EQ(recorder->records()[0].text_form(), "fill_rect 0 0 800 800");

    platform::free_form(Moni);
    MainForm->Label1Click();
    EXPECT_EQ(Moni, nullptr);
}

TEST_F(MonitorMainWindowTest, ClosingOnlyMinimisesTheMonitor) {
    start();
    MainForm->show();
    ASSERT_NE(Moni, nullptr);
    // The text input stands in front from the start: the monitor is brought up to be closed.
    MainForm->Button19.click();
    platform::simulate_close_box(*Moni);
    ASSERT_NE(Moni, nullptr);
    EXPECT_EQ(Moni->window_state(), platform::WindowState::minimized);
}

// Pixels of a colour on the monitor image.
int pixels_in(TMoni& form, platform::Colour colour) {
    platform::Canvas& canvas = form.Image1.canvas();
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) count += canvas.pixel(x, y) == colour;
    return count;
}

TEST_F(MonitorMainWindowTest, TheSampleSeenInTheFourViews) {
    provide_sample();
    start();
    MainForm->show();
    ASSERT_NE(Moni, nullptr);
    Moni->set_window_state(platform::WindowState::maximized);
    Moni->show();
    const char* names[] = {"3d", "x_frame", "y_frame", "plan"};
    for (int view = 0; view < monitor_view_count; ++view) {
        SCOPED_TRACE(names[view]);
        Moni->TabControl1.set_tab_index(view);
        Moni->TabControl1Change();
        platform::process_messages();
        if (view == monitor_3d_view) {
            // Cyan columns, white bearing-wall frames and grid names on black.
            EXPECT_GT(pixels_in(*Moni, 0xFFFF00), 100);
            EXPECT_GT(pixels_in(*Moni, 0xFFFFFF), 100);
        }
        EXPECT_TRUE(Moni->grab_to_png(earlier_directory + "/monitor_" + names[view] + ".png"));
    }
}

// Whatever size the monitor takes, after the next tick the building's middle stands in the
// middle of the part of the image its scroll box shows, in every view.
TEST_F(MonitorMainWindowTest, EverySizeShowsTheBuildingInTheMiddle) {
    provide_sample();
    start();
    MainForm->set_window_state(platform::WindowState::normal);
    MainForm->set_bounds(0, 0, 1900, 1040);
    MainForm->show();
    ASSERT_NE(Moni, nullptr);
    const double x = 0.5 * (vkcom.xx[0] + vkcom.xx[vkcom.spnmax[0] - 1]);
    const double y = 0.5 * (vkcom.yy[0] + vkcom.yy[vkcom.spnmax[1] - 1]);
    const double z = 0.5 * (vkcom.zz[0] + vkcom.zz[vkcom.kai]);
    const struct {
        const char* name;
        bool maximised;
        int width, height;
    } sizes[] = {{"maximised", true, 0, 0},
                 {"normal", false, 500, 400},
                 {"maximised again", true, 0, 0},
                 {"small", false, 320, 260},
                 {"wide", false, 1200, 500}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        Moni->set_window_state(size.maximised ? platform::WindowState::maximized
                                              : platform::WindowState::normal);
        if (!size.maximised) Moni->set_bounds(10, 10, size.width, size.height);
        Moni->show();
        platform::process_messages();
        Moni->Timer1Timer();
        const platform::ScrollBox& box = Moni->ScrollBox1;
        const int left = box.horizontal_position(), top = box.vertical_position();
        for (int view = 0; view < monitor_view_count; ++view) {
            monitor_view.current_view = view;
            setup_monitor_view_of(*Moni);
            int sx = 0, sy = 0;
            project_monitor_points(1, &x, &y, &z, &sx, &sy);
            EXPECT_NEAR(sx, (left + std::min(left + box.visible_width(), 800)) / 2, 2) << view;
            EXPECT_NEAR(sy, (top + std::min(top + box.visible_height(), 800)) / 2, 2) << view;
        }
        monitor_view.current_view = monitor_3d_view;
    }
}

}  // namespace
}  // namespace vk_test

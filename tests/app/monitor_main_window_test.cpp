// The monitor in the main program: created at start beside the placement editor, redrawn by
// the refresh of the open windows, and looked at in its four views over the sample.
#include "tests/app/main_window_fixture.h"

#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "app/wireframe.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/simulate.h"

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

}  // namespace
}  // namespace vk_test

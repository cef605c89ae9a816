// Every window of the main program, opened as the user opens it on a designer's screen,
// shows each control and caption whole at its own size, on every page. A window joins with
// one line of the table.
#include "app/dxf_import_dialog.h"
#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/monitor_form.h"
#include "app/work_windows.h"
#include "diagnosis/brace_master_form.h"
#include "diagnosis/skeleton_curve_form.h"
#include "diagnosis/wall_board_master_form.h"
#include "input/ai_input_dialog.h"
#include "input/beam_setting_dialog.h"
#include "input/comment_dialog.h"
#include "input/foundation_beam_dialogs.h"
#include "input/zone_dialog.h"
#include "platform/application.h"
#include "results/print_job/page_settings_form.h"
#include "results/print_job/print_job_form.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/whole_layout.h"

#include <functional>

namespace vk_test {
namespace {

// A window and how the user brings it up; the walk shows a dialog without waiting on it.
struct program_window {
    const char* picture;
    std::function<platform::Form*()> open;
};

const program_window main_program_windows[] = {
    {"main_window", [] { return MainForm; }},
    {"placement_editor", [] { return open_placement_kind(0), Haiti; }},
    {"text_input", [] { return open_text_input_page("TabSheet3"), Tinp; }},
    {"monitor", [] { return open_monitor(), Moni; }},
    {"calculation_window", [] { return open_calculation_window(), Keisan; }},
    {"print_job", [] { return open_print_job(), insatu; }},
    {"result_window", [] { return open_result_display(), Dspout; }},
    {"page_settings", [] { return PageSet; }},
    {"beam_setting_dialog", [] { return CHari; }},
    {"foundation_beam_dialog", [] { return KISOG; }},
    {"foundation_beam_conditions", [] { return KISOGJYO; }},
    {"foundation_beam_openings", [] { return jintuko; }},
    {"dxf_import_dialog", [] { return DXFGETD; }},
    {"zone_dialog", [] { return Zone; }},
    {"skeleton_curves", [] { return Kokyo1; }},
    {"wall_board_master", [] { return KabeS; }},
    {"brace_master", [] { return sujikaiS; }},
    {"ai_input_dialog", [] { return Aiinp; }},
    {"comment_dialog", [] { return meinp1; }},
};

class WindowLayoutTest : public MainWindowTest {};

TEST_F(WindowLayoutTest, EveryWindowShowsItsControlsWhole) {
    start();
    // The windows are laid out for a designer's screen of 1280x1024 at least.
    MainForm->set_window_state(platform::WindowState::normal);
    MainForm->set_bounds(0, 0, 1280, 1024);
    for (const program_window& window : main_program_windows) {
        platform::Form* form = window.open();
        ASSERT_NE(form, nullptr) << window.picture;
        expect_whole_layout(*form, window.picture);
    }
}

}  // namespace
}  // namespace vk_test

// A calculation reads the model it started with, whatever windows are open: with the
// program's windows open (the placement editor, the monitor, the text input still showing
// the project of the start) and their timers firing at every pass of the message pump, a
// detailed run of a building gives the results of a run without windows.
#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "app/program_start.h"
#include "calc/calc_sequences.h"
#include "calc/wall_strengths.h"
#include "input/text_input_form.h"
#include "model/case_zone_selection.h"
#include "output/paged_printing.h"
#include "platform/form.h"
#include "platform/simulate.h"
#include "tests/calc/axial_model.h"
#include "tests/support/model_image.h"

namespace vk_test {
namespace {

class RunWithWindowsTest : public AxialTest {
protected:
    void TearDown() override {
        platform::simulate_timers_always_due(false);
        // The program start installs the page set-up dialog; the other tests answer it.
        page_setup_dialog_hook = nullptr;
        restore_wall_strengths();
        select_analysis_case(0);
        AxialTest::TearDown();
    }
};

TEST_F(RunWithWindowsTest, TheDetailedRunGivesTheResultsOfARunWithoutWindows) {
    platform::free_form(Keisan);
    create_main_program_forms();
    ASSERT_NE(Haiti, nullptr);
    ASSERT_NE(Moni, nullptr);
    ASSERT_NE(Tinp, nullptr);
    start_s1();
    finish();
    // The editor's plan scrolled since its last redraw: its next tick redraws it.
    Haiti->ScrollBox1.set_horizontal_position(40);
    const ModelImage before_run = ModelImage::take();
    platform::simulate_timers_always_due(true);
    run_detailed_calculation();
    platform::simulate_timers_always_due(false);
    const ModelImage with_windows = ModelImage::take();

    // The editor, the monitor, the text input and the calculation window go with the frame.
    platform::free_form(MainForm);
    reset_output_context();
    ASSERT_EQ(Keisan, nullptr);
    before_run.put_back();
    run_detailed_calculation();
    EXPECT_EQ(ModelImage::take().bytes_differing_from(with_windows), 0u);
    // The start's dialogs end with the test, so no later test meets them.
    platform::free_all_forms();
}

}  // namespace
}  // namespace vk_test

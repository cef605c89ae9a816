// Every window and dialog of the main program on a laptop's screen: the forms its start
// makes, taken from the live forms, and the windows its buttons open later.
#include "app/work_windows.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/laptop_checks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class MainProgramOnALaptop : public MainWindowTest {};

TEST_F(MainProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    start();
    const std::vector<platform::Form*> forms = forms_made_since(forms_before_start);
    ASSERT_GT(forms.size(), 10u);
    for (platform::Form* form : forms) expect_usable(*form, "main_" + form->name());
    expect_toolkit_dialogs_over_main_window();
    // The windows the main window's buttons open later, as they open.
    for (const auto& open : {open_calculation_window, open_print_job, open_result_display}) {
        open();
        platform::Form* opened = MainForm->active_mdi_child();
        ASSERT_NE(opened, nullptr);
        expect_usable(*opened, "main_opened_" + opened->name());
    }
}

}  // namespace
}  // namespace vk_test

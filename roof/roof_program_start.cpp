/*
 * Registers the calculation reset hooks, then hands the platform a callback that creates the forms
 * and shows the editor window.
 */
#include "roof/roof_program_start.h"

#include "calc/calc_reset_hooks.h"
#include "platform/application.h"
#include "platform/program_run.h"
#include "roof/monitor_roof_view.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_store.h"

namespace roof {

void create_roof_program_forms(const std::vector<std::string>& arguments) {
    // Both resets come before Form1, because creating it opens the project, and a later reset
    // would wipe the roof data just read.
    reset_editor_state();
    reset_roof_data();
    platform::create_form(Form1, arguments);
    platform::create_form(ykeijo);
    platform::create_form(mune);
    create_roof_monitor();
    platform::create_form(kjwari);
    platform::create_form(dchk);
    platform::create_form(KajyuJ);
}

int start_roof_program(int argc, char** argv) {
    // A project read here resets the model; the calculation state goes with it.
    register_calc_reset_hooks();
    // The forms are created inside the callback, so the hooks are in place before any project is
    // opened.
    return platform::run_program(argc, argv, [] {
        create_roof_program_forms(platform::command_line_arguments());
        Form1->show();
    });
}

}  // namespace roof

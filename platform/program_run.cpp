/*
 * Takes a program from start to shutdown: the start folder is captured before create_forms runs,
 * and a failed start returns without calling finish_application.
 */
#include "platform/program_run.h"

#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"

namespace platform {

int run_program(int& argc, char** argv, const std::function<void()>& create_forms) {
    if (!start_application(argc, argv)) return 2;
    capture_start_folder();
    create_forms();
    const int exit_code = main_form() ? run_event_loop() : 1;
    finish_application();
    return exit_code;
}

}  // namespace platform

// The roof program: roof planes, roof framing and load allocation of one project.
#include "platform/application.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (!platform::start_application(argc, argv)) return 2;
    platform::capture_start_folder();
    platform::show_main_window("屋根");
    int exit_code = platform::run_event_loop();
    platform::finish_application();
    return exit_code;
}

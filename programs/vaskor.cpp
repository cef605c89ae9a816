// The main program: building model, placement, calculations, reports and drawings.
#include "platform/application.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (!platform::start_application(argc, argv)) return 2;
    platform::capture_start_folder();
    platform::show_main_window("Tobrin(大) ver4.22");
    int exit_code = platform::run_event_loop();
    platform::finish_application();
    return exit_code;
}

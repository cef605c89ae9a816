// The main program: building model, placement, calculations, reports and drawings.
#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"

namespace {

platform::Form* MainForm = nullptr;

}  // namespace

int main(int argc, char** argv) {
    if (!platform::start_application(argc, argv)) return 2;
    platform::capture_start_folder();
    platform::create_form(MainForm, "MainForm", platform::FormKind::mdi_frame);
    MainForm->set_caption("Tobrin(大) ver4.22");
    MainForm->set_bounds(0, 0, 800, 600);
    MainForm->show();
    int exit_code = platform::run_event_loop();
    platform::finish_application();
    return exit_code;
}

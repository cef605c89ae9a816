// The roof program: roof planes, roof framing and load allocation of one project.
#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"

namespace {

platform::Form* MainForm = nullptr;

}  // namespace

int main(int argc, char** argv) {
    if (!platform::start_application(argc, argv)) return 2;
    platform::capture_start_folder();
    platform::create_form(MainForm, "MainForm", platform::FormKind::top_level);
    MainForm->set_caption("屋根");
    MainForm->set_bounds(0, 0, 800, 600);
    MainForm->show();
    int exit_code = platform::run_event_loop();
    platform::finish_application();
    return exit_code;
}

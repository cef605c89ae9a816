// The overview program: the calculation overview document of one project.
#include "platform/form.h"
#include "platform/program_run.h"

namespace {

platform::Form* MainForm = nullptr;

}  // namespace

int main(int argc, char** argv) {
    return platform::run_program(argc, argv, [] {
        platform::create_form(MainForm, "MainForm", platform::FormKind::top_level);
        MainForm->set_caption("構造計算概要書");
        MainForm->set_bounds(0, 0, 800, 600);
        MainForm->show();
    });
}

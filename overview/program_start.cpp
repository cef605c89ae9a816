#include "overview/program_start.h"

#include "calc/calc_reset_hooks.h"
#include "overview/dizez_doc.h"
#include "overview/main_frame.h"
#include "overview/report_layer.h"
#include "platform/application.h"
#include "platform/program_run.h"

bool create_overview_program_forms(CDizezDoc& document, const std::vector<std::string>& arguments) {
    platform::create_form(MainFrame, document);
    if (!MainFrame->start(arguments)) {
        platform::free_form(MainFrame);
        return false;
    }
    MainFrame->show();
    return true;
}

int start_overview_program(int argc, char** argv) {
    // A project read here resets the model; the calculation state goes with it.
    register_calc_reset_hooks();
    // The one document of the run, reused for every new or opened document.
    static CDizezDoc document;
    // The figure kernel draws the report's plans on the report page.
    static report_figure_output figure_output;
    install_figure_output(&figure_output);
    return platform::run_program(argc, argv, [] {
        create_overview_program_forms(document, platform::command_line_arguments());
    });
}

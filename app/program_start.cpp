#include "app/program_start.h"

#include "app/dxf_import_dialog.h"
#include "app/haichi_form.h"
#include "app/haichi_undo.h"
#include "app/keisan_form.h"
#include "app/main_form.h"
#include "app/monitor_form.h"
#include "app/result_forms_link.h"
#include "app/work_windows.h"
#include "calc/calc_reset_hooks.h"
#include "diagnosis/brace_master_form.h"
#include "diagnosis/skeleton_curve_form.h"
#include "diagnosis/wall_board_master_form.h"
#include "drawings/foundation/foundation_plan_hooks.h"
#include "input/ai_input_dialog.h"
#include "input/beam_setting_dialog.h"
#include "input/building_shape_page.h"
#include "input/calculators/calculator_prints.h"
#include "input/comment_dialog.h"
#include "input/construction_tab.h"
#include "input/foundation_beam_dialogs.h"
#include "input/text_input_form.h"
#include "input/zone_dialog.h"
#include "output/dxf_file.h"
#include "output/output_context.h"
#include "platform/program_run.h"

namespace {

// The text input stands in front on its general items, maximised, from the start on: the
// monitor and the placement editor wait behind it.
void show_general_items_maximised() {
    if (!Tinp) return;
    Tinp->PageControl1.set_active_page(&Tinp->TabSheet3);
    Tinp->set_window_state(platform::WindowState::maximized);
    Tinp->show();
}

}  // namespace

void create_main_program_forms() {
    platform::create_form(MainForm);
    platform::create_form(Keisan);
    platform::create_form(Haiti);
    Haiti->set_window_state(platform::WindowState::maximized);
    Haiti->show();
    create_text_input();
    platform::create_form(CHari);
    platform::create_form(Moni);
    Moni->show();
    Moni->centre_views();
    show_general_items_maximised();
    // Its creation lays out the main window's buttons.
    if (result_forms.create_page_settings) result_forms.create_page_settings();
    platform::create_form(KISOG);
    platform::create_form(KISOGJYO);
    platform::create_form(jintuko);
    platform::create_form(DXFGETD);
    platform::create_form(Zone);
    platform::create_form(Kokyo1);
    platform::create_form(KabeS);
    platform::create_form(sujikaiS);
    platform::create_form(Aiinp);
    platform::create_form(meinp1);
    register_built_work_windows();
    // The working windows and dialogs follow the main window in their fixed order, each
    // where its form exists; the result window is attached when its opener creates it.
    attach_output_forms(MainForm, nullptr);
    remember_settled_project();
}

void register_main_program_hooks() {
    register_calc_reset_hooks();
    register_foundation_plan_hooks();
    register_undo_reset_hook();
    register_shape_values_step();
    register_capacity_table_link();
    calculator_print_dialog = [] { return MainForm && MainForm->PrintDialog1.execute(); };
}

int start_main_program(int argc, char** argv) {
    register_main_program_hooks();
    return platform::run_program(argc, argv, [] {
        set_dxf_sheet_height();
        create_main_program_forms();
        MainForm->show();
    });
}

// "印刷実行": every run first brings the results up to date and rewrites the recovery copy,
// then prints the report of the page showing or writes the ticked drawings as DXF files.
#include "results/print_job/print_job_form.h"

#include "app/main_form.h"
#include "calc/calc_sequences.h"
#include "calc/wall_strengths.h"
#include "model/case_zone_selection.h"
#include "model/project_file.h"
#include "output/output_view_scope.h"
#include "output/paged_printing.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "results/print_job/dxf_export.h"
#include "results/reports/allowable_stress_report.h"
#include "results/reports/wall_quantity_report.h"

namespace {

// The model recalculated silently with case 0, the recovery copy rewritten and the printer
// upright: what every run of the job starts from, whether it prints or exports.
void prepare_output() {
    restore_wall_strengths();
    recalc_for_output();
    select_analysis_case(0);
    write_project_file(start_folder_file("DRAVEL.CRN").c_str());
    platform::printer().set_orientation(platform::Orientation::portrait);
}

}  // namespace

void Tinsatu::Button1Click() {
    // The views, pages and canvas the run sets for its sheets and drawings are put back when
    // it ends: the result pages drawn after it are those drawn before.
    const output_view_scope kept_view;
    prepare_output();
    // The pages and drawings show the walls as the allowable-stress route counts them.
    const wall_strengths_scope allowable_stress_strengths(1);
    if (showing_page() == dxf_drawings) {
        run_dxf_export(*this);
        return;
    }
    if (MainForm == nullptr || !MainForm->PrintDialog1.execute()) return;
    set_caption("印刷  [実　行　中]");
    platform::process_messages();
    int end_result = 0;
    if (showing_page() == allowable_stress_report)
        end_result = print_allowable_stress_report(*this);
    else if (showing_page() == wall_quantity_report)
        end_result = print_wall_quantity_report(*this);
    show_print_ended(end_result);
    set_caption("印刷");
}

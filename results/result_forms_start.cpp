/*
 * Fills result_forms with the two windows and two callbacks. The first looks at Dspout when it is
 * called, not now; the second creates the page settings form before it sets the hook that shows
 * it.
 */
#include "results/result_forms_start.h"

#include "app/result_forms_link.h"
#include "output/paged_printing.h"
#include "results/print_job/page_settings_form.h"
#include "results/print_job/print_job_form.h"
#include "results/result_window/result_window_form.h"

void register_result_forms() {
    result_forms.result_display = work_window_of(Dspout);
    result_forms.print_job = work_window_of(insatu);
    result_forms.show_first_result_page = [] {
        if (Dspout) Dspout->show_whole_building_pages();
    };
    result_forms.create_page_settings = [] {
        platform::create_form(PageSet);
        page_setup_dialog_hook = show_page_settings;
    };
}

// The working windows, their exclusions and their openers.
#include "app/work_windows.h"

#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/main_form.h"
#include "app/monitor_form.h"
#include "app/result_forms_link.h"
#include "calc/calc_sequences.h"
#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/foundation_model_build.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "output/output_context.h"
#include "output/page_windows.h"

#include <cstring>
#include <vector>

namespace {

constexpr int window_count = 6;

work_window_entry entries[window_count];

work_window_entry& entry_of(work_window window) { return entries[static_cast<int>(window)]; }

// The windows that are freed before a window opens.
std::vector<work_window> excluded_by(work_window window) {
    switch (window) {
    case work_window::text_input: return {work_window::placement_editor};
    case work_window::placement_editor: return {work_window::text_input};
    case work_window::monitor:
        return {work_window::print_job, work_window::result_display, work_window::calculation};
    case work_window::calculation: return {work_window::print_job, work_window::result_display};
    case work_window::result_display: return {work_window::print_job, work_window::calculation};
    case work_window::print_job: return {work_window::calculation, work_window::result_display};
    }
    return {};
}

// Frees what may not stay open beside the window and creates it when it is missing.
// Null when nothing may be done now; `created` tells whether the window is new.
platform::Form* prepare(work_window window, bool& created) {
    created = false;
    // A run pumps messages on every log line; a window freed now could be the one whose
    // handler is running.
    if (calculation_in_progress()) return nullptr;
    work_window_entry& entry = entry_of(window);
    if (!entry.create || !entry.form) return nullptr;
    for (work_window other : excluded_by(window)) free_work_window(other);
    if (!entry.form()) {
        entry.create();
        created = true;
    }
    return entry.form();
}

// Every opener shows its window as it first opens: maximised, in front. The frame hands
// its maximised state on to whichever child comes to the front, so a window built at start
// may be standing at its small size since.
void show_maximised(platform::Form& form) {
    form.show();
    form.set_window_state(platform::WindowState::maximized);
    form.bring_to_front();
}

}  // namespace

void register_work_window(work_window window, work_window_entry entry) {
    entry_of(window) = std::move(entry);
}

void register_built_work_windows() {
    for (work_window_entry& entry : entries) entry = {};
    register_work_window(work_window::placement_editor, work_window_of(Haiti));
    register_work_window(work_window::text_input,
                         {[]() -> platform::Form* { return Tinp; }, create_text_input,
                          show_text_input_page});
    register_work_window(work_window::monitor, work_window_of(Moni));
    register_work_window(work_window::calculation, work_window_of(Keisan));
    register_work_window(work_window::print_job, result_forms.print_job);
    register_work_window(work_window::result_display, result_forms.result_display);
}

platform::Form* work_window_form(work_window window) {
    const work_window_entry& entry = entry_of(window);
    return entry.form ? entry.form() : nullptr;
}

void free_work_window(work_window window) {
    platform::Form* form = work_window_form(window);
    if (!form) return;
    if (window == work_window::result_display) detach_result_window(form);
    platform::free_form(form);
}

void open_text_input_page(const std::string& page) {
    bool created = false;
    platform::Form* form = prepare(work_window::text_input, created);
    if (!form) return;
    if (entry_of(work_window::text_input).show_page)
        entry_of(work_window::text_input).show_page(page);
    show_maximised(*form);
}

void open_placement_kind(int tab) {
    bool created = false;
    if (!prepare(work_window::placement_editor, created) || !Haiti) return;
    Haiti->HITabControl1.set_tab_index(tab);
    Haiti->HITabControl1Change();
    show_maximised(*Haiti);
}

void open_monitor() {
    bool created = false;
    if (!prepare(work_window::monitor, created) || !Moni) return;
    show_maximised(*Moni);
    Moni->Edit1Change();
    Moni->bring_to_front();
}

void open_calculation_window() {
    bool created = false;
    if (platform::Form* form = prepare(work_window::calculation, created)) show_maximised(*form);
}

void open_result_display() {
    bool created = false;
    platform::Form* form = prepare(work_window::result_display, created);
    if (!form) return;
    if (created) {
        std::memset(vkcom.calc_once_flags, 0, sizeof vkcom.calc_once_flags);
        attach_output_forms(MainForm, form);
    }
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    build_foundation_model();
    number_foundation_lists();
    show_maximised(*form);
    if (result_forms.show_first_result_page) result_forms.show_first_result_page();
}

void open_print_job() {
    bool created = false;
    if (platform::Form* form = prepare(work_window::print_job, created)) show_maximised(*form);
}

// The working windows of the main program (text input, placement editor, monitor,
// calculation window, result display, print job): how each is reached and created, which
// of them may not be open together, and the openers behind the main window's buttons.
#pragma once

#include "platform/form.h"

#include <functional>
#include <string>

enum class work_window { text_input, placement_editor, monitor, calculation, result_display,
                         print_job };

// How the main window reaches one working window.
struct work_window_entry {
    std::function<platform::Form*()> form;  // the global form object; null while freed
    std::function<void()> create;           // makes the window and sets the form object
    // The text input only: makes the page of that name the active page.
    std::function<void(const std::string&)> show_page;
};

// Replaces how the main window reaches the window; with an entry that has no creator the
// window's openers do nothing.
void register_work_window(work_window window, work_window_entry entry);

template <class FormType>
work_window_entry work_window_of(FormType*& global) {
    return {[&global]() -> platform::Form* { return global; },
            [&global] { platform::create_form(global); }, nullptr};
}

// Registers the program's six working windows with their global form objects and creators:
// text input, placement editor, monitor, calculation, result display, print job. The
// program start calls it.
void register_built_work_windows();

// The window's form, or null while it is not open.
platform::Form* work_window_form(work_window window);
// Frees the window when it is open; the result display first leaves the output context.
void free_work_window(work_window window);

// The openers. Each frees the windows that may not be open beside its window, creates the
// window when it is missing and brings it to the front. While a calculation or output run
// is under way, or when the window's entry has no creator, they free and create nothing.
void open_text_input_page(const std::string& page);
void open_placement_kind(int tab);
void open_monitor();
void open_calculation_window();
void open_result_display();
void open_print_job();

// What the main program reaches of the result forms: the result display and the print job
// as working windows, the result display's first page, and the page settings that stand in
// as the page setup dialog. The result forms fill the members at program start; an entry
// without creator leaves its window's openers idle, an empty member does nothing.
#pragma once

#include "app/work_windows.h"

#include <functional>

struct result_forms_link {
    work_window_entry result_display;
    work_window_entry print_job;
    // Shows the first page of the result display where it is open.
    std::function<void()> show_first_result_page;
    // Creates the page settings and makes them the page setup dialog of the printing.
    std::function<void()> create_page_settings;
};

inline result_forms_link result_forms;

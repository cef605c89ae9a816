// Report lines of the construction pages under test: the lines of the main form's screen
// target, what they hold, their UTF-8 text for golden files, and a printed report begun on
// the printer's canvas.
#pragma once

#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/support/report_lines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {

// A printed document whose first page collects report lines from line `line_count` on.
// The caller answers the page setup and ends the document.
inline void begin_printed_report(int line_count) {
    begin_print_document();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    setup_figure_extent(0);
    set_line_count(line_count);
}

}  // namespace vk_test

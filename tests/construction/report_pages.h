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

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {

using Lines = std::vector<std::string>;

inline bool holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline long count_of(const Lines& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

inline std::string utf8_text(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += platform::cp932_to_utf8(line) + "\n";
    return text;
}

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

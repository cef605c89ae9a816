#include "output/report_line_writer.h"

#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <cstdarg>

namespace {

// Where the collected lines go on the printed page.
constexpr int text_origin_column = 10;
constexpr int text_origin_row = 6;

uint8_t report_output_mode = 0;

void print_collected_lines() {
    print_text_target(text_origin_column, text_origin_row);
}

// A fresh printer page under the full-page view, its first rows kept for the header,
// collecting lines in the main form's hidden rich edit.
void open_next_page() {
    new_page();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    set_line_count(first_body_line);
}

// 0 when the new page's plan figure cannot be set up. The headings that end the page go
// along to the next with what they head.
int break_report_page() {
    const headings_taken_along headings = take_trailing_headings();
    print_collected_lines();
    restore_view();
    open_next_page();
    put_headings_taken_along(headings);
    return setup_figure_extent(0);
}

// Writes the line, as a heading or not, breaking the page first when it is full.
int write_report_line(const std::string& text, bool heading) {
    if (is_page_full(page_body_end) && break_report_page() == 0) return 0;
    return heading ? put_heading_line(text) : put_text_line(text);
}

// By the output mode, as report_line_by_mode says.
int write_by_mode(const std::string& text, bool heading) {
    switch (report_output_mode) {
        case 0:
            return write_report_line(text, heading);
        case 1:
            write_report_line(text, heading);
            return 0;
        default:
            return 0;
    }
}

}  // namespace

int report_line(const std::string& text) {
    return write_report_line(text, false);
}

void report_format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = platform::format_text_v(format, arguments);
    va_end(arguments);
    report_line(line);
}

int report_blank_lines(int16_t n) {
    for (int i = 0; i < n; ++i) {
        if (is_page_full(page_body_end)) return break_report_page() == 0 ? 0 : 1;
        put_text_line("");
    }
    return 0;
}

int report_line_by_mode(const std::string& text) {
    return write_by_mode(text, false);
}

int report_heading_by_mode(const std::string& text) {
    return write_by_mode(text, true);
}

void set_report_output_mode(int m) {
    report_output_mode = static_cast<uint8_t>(m & 0xFF);
}

int report_page_nearly_full(int16_t n) {
    if (is_dxf_output()) return 0;
    return is_page_full(page_body_end - n);
}

int report_keep_lines(int16_t n) {
    if (report_page_nearly_full(n) == 0) return 1;
    return break_report_page();
}

void report_new_page() {
    print_collected_lines();
    open_next_page();
}

// The lines of the foundation pages, through the report output mode.
#include "report/foundation/foundation_lines.h"

#include "output/report_line_writer.h"
#include "platform/text.h"

#include <cstdarg>
#include <string>

// The text is formatted completely before va_end, so nothing reads the argument list afterwards.
void foundation_line(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    report_line_by_mode(platform::format_text_v(format, arguments));
    va_end(arguments);
}

// Differs from foundation_line in the writer alone: report_heading_by_mode receives the text.
void foundation_heading(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    report_heading_by_mode(platform::format_text_v(format, arguments));
    va_end(arguments);
}

void foundation_blank_line() { report_line_by_mode(""); }

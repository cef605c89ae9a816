// Report chapters written one line at a time and printed while they are written: each line
// goes into the text target, and when the printed page holds 88 lines the collected lines
// are printed, the page is broken and a fresh page with a full-page figure view and a fresh
// plan figure is begun. On the result window's images pages never break.
#pragma once

#include "model/field_text.h"

#include <cstdint>
#include <string>

// Writes one line, breaking the page first when it is full. Returns the new line count (0
// while output is suppressed), or 0 when the new page's figure could not be set up; the
// line is then not written.
int report_line(const std::string& text);
// Writes one formatted line as report_line does (numbers in the C locale).
void report_format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes n empty lines. When the page fills before one of them, breaks the page, drops the
// remaining lines and returns 1 (0 when the new page's figure could not be set up).
// Returns 0 when every line was written.
int report_blank_lines(int16_t n);
// By the output mode: 0 as report_line; 1 writes the line and returns 0; any other mode
// writes nothing and returns 0.
int report_line_by_mode(const std::string& text);
// The same for a line that heads the lines after it (put_heading_line): a page break
// before what it heads takes it along to the next page.
int report_heading_by_mode(const std::string& text);
// The low 8 bits of m become the output mode.
void set_report_output_mode(int m);
// 1 when fewer than n lines remain on a printed page; 0 while a DXF file is open.
int report_page_nearly_full(int16_t n);
// Before a caption and the n - 1 lines it heads (a diagram, a label's figures): breaks the
// page when fewer than n lines remain on it, so that they stand on one sheet. Returns 0 when
// the new page's figure could not be set up, else 1.
int report_keep_lines(int16_t n);
// Prints the collected lines and begins a fresh page, keeping the page's figure view and
// figure.
void report_new_page();

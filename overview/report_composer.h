// The composer of the calculation overview report: walks the report's script once per run,
// lays its lines on the report grid of forty lines a page, breaks and numbers the pages,
// and adds the certificate page when it is asked for.
//
// The view runs it once to count the pages and once for every printed page; it depends on
// the document and the script only, so every run breaks the pages alike. The grid helpers
// serve the report's tables as well.
#pragma once

#include "overview/overview_document.h"

#include <string>

// The line (0-39) on the page being composed.
extern int report_line_counter;
// The largest number of continuation lines of any cell of the table row being written.
extern int table_row_extra;

// Runs the whole report for the document; page_count gets the number of pages (the
// certificate page included). Returns 1.
int compose_overview_report(const overview_document& document, int& page_count);
// How many times the report has been composed (for the tests of the print job).
int report_composer_runs();

// A table, figure or certificate routine of the report: draws from report line `line` on
// and returns the next free line, or, for the certificate page, draws the page.
using report_table_routine = int (*)(int line, const overview_document& document);

// Prints the page number of the current page and goes on to the next page.
void new_report_page();
// n ("%d") at column 40 of line 42.
void print_page_number(int n);

// Texts with their line breaks: each CR LF ends a piece (cut at 255 bytes without
// splitting a character) and the rest goes on one line further down at column + indent.
// On the report grid a piece that would stand on line 40 starts a new page at line 0;
// report_line_counter is left at the line of the last piece.
void put_report_line(int column, int line, const std::string& text, int indent);
void put_report_line_offset(int column, int line, double dx, double dy, const std::string& text,
                            int indent);
// On the table grid in the size-8 font; continuation pieces go to the next rows without a
// page check and raise table_row_extra.
void put_table_text(int column, int row, double dx, double dy, const std::string& text, int indent);

// A rule of `length` columns to the right (horizontal) or lines or rows down, its start
// moved by (dx, dy) mm; its far end keeps the start's coordinate across the rule and the
// unshifted grid position along it.
void draw_report_rule(int column, int line, double dx, double dy, int length, bool horizontal);
void draw_table_rule(int column, int row, double dx, double dy, int length, bool horizontal);

// A text at a page position (mm) in the font of the given size.
void put_text_at(double x, double y, int size, const std::string& text);
void put_text_at_int(int x, int y, int size, const std::string& text);
// One straight line between page positions (mm).
void draw_segment_mm(int x1, int y1, int x2, int y2);
void draw_segment_mm_real(double x1, double y1, double x2, double y2);
// A circle round a page position (mm).
void draw_circle_mark(double x, double y, double radius);

// Replaces the first occurrence of `pattern` by `replacement`; 0 when the pattern is empty
// or absent, else 1.
int replace_in_line(std::string& line, const std::string& pattern, const std::string& replacement);
// Report lines to table rows (back 0) and table rows to report lines (back 1).
int to_table_rows(int position, int back);
double round_to_places(double x, int k);
double round_down_to_places(double x, int k);

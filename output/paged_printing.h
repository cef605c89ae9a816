// Printed documents: report lines collected in a text target go onto the printer page one
// character per cell of a fixed grid, under a page header with the version, the project
// name, the date and the page number.
//
// A report with a contents page is printed twice: a counting pass that only numbers the
// pages (nothing reaches the printer) and records where each chapter begins, then the
// printing pass.
#pragma once

#include "output/output_context.h"

#include <functional>
#include <string>
#include <vector>

// Shows the print page set-up while a printed document begins: it stores the first page
// number, the page-number printing and the plan split units in the model and returns true,
// or returns false when the user cancels it (Esc), which cancels the document. With none
// installed the model's values are used as they stand.
extern std::function<bool()> page_setup_dialog_hook;

// The print run shared by every writer of printed chapters: 1 once the run's document has
// been begun; 1 while the current printed page holds output, so that the next chapter
// starts a new page. The caller of a run clears both when it ends the document.
extern int report_document_open;
extern int report_page_pending;

// Starts a printed document with page headers: saves the working directory and the scale,
// selects the printer, starts its job, asks for the page set-up, and numbers pages from
// the model's first page number. A page set-up cancelled drops the job: nothing of the
// document reaches the printer or its file, and an old file stays as it was. While output
// is suppressed only marks a new document. Returns 0.
int begin_print_document();
// A document without page headers or numbers, in the working directory of the last printed
// document; no printer job is started when `no_printer_job` is non-zero. Returns 0.
int begin_plain_document(int no_printer_job);
// Ends the printer job and puts back the scale and the working directory. Returns 1 when
// the printer's document did not reach its PDF file or printer (the old file stays as it
// was), 2 when its page set-up was cancelled, else 0 (also when no printer job was open or
// output is suppressed).
int end_print_document();
// The closing notice of a print, by what end_print_document returned: "印刷終了", or
// "印刷できませんでした" for a document that did not reach its printer or file; none after
// a cancel.
void show_print_ended(int end_result);
// Breaks the page (the printer only outside the counting pass, its next sheet fed when
// something is drawn on it); the next line printed gets a page header. Returns 0.
int new_page();
// Numbers pages afresh for the printing pass that follows a counting pass, without
// touching the printer. Returns the new page number.
int restart_page_numbering();
// Non-zero: no header and no number (cover and contents pages); zero: as the page set-up
// says. Returns 0.
int suppress_page_numbers(int flag);

// Rows of the grid that report lines print on: the printer page divided into 93.
constexpr int report_text_rows = 93;

// Draws one character (one or two bytes, CP932) in cell (col, row) of the text grid.
// Returns the row; 0 while output is suppressed; during the counting pass draws nothing.
int put_cell_char(int col, int row, const std::string& ch);
// One character per cell from (col, row): a double-byte character takes two cells, a
// blank keeps its cell undrawn.
void put_cell_text(int col, int row, const std::string& text);

// Prints every line of the current text target from cell (col, row) of the 126 x 93 grid;
// a line that is only "\f" breaks the page, the lines after it starting at row 6. Returns
// the number of lines (0 while output is suppressed); the line counter becomes the origin
// row at the end plus that number.
int print_text_target(int col, int row);
// The same on the current rich edit, on other grids and font sizes.
int print_richedit_pages_126x83(int col, int row);  // 9 pt
int print_richedit_pages_106x73(int col, int row);  // 11 pt
int print_richedit_pages_126x87(int col, int row);  // 9 pt
// The first row of the 126 x 83 grid whose line would reach below the page's body (the report
// grid's rows up to page_body_end): the lines printed above it keep to the body.
int wide_table_body_end();
// The heading lines (put_heading_line) these printed since the document began, each with
// the sheet it stands on: what the sheet checks read to find a heading parted from what it
// heads.
const std::vector<printed_heading>& printed_heading_lines();
// The device row just below the last line the last of these printed on the page.
int printed_text_bottom();
// print_text_target(6, 4), for callers that pass a figure's placement along.
int print_text_target_default(int, int, int, int, int, int, int);

// Cell width and height of the text grid from the printer page divided into that many
// columns and rows.
void set_text_cell_size(int columns_per_page, int rows_per_page);

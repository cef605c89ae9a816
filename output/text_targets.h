// Text targets: the memo or rich edit that collects report lines, one entry per line, a
// line of only "\f" marking a page break for the paged printing.
#pragma once

#include "output/output_context.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Kind 4 selects a memo, any other kind a rich edit: the control of that name on the
// result window, or with no name (null) the main form's hidden "Memo2" or "RichEdit2".
// Clears the selected target's lines; the line counter is kept. A name the result window
// lacks leaves no target. Returns 0; nothing at all while output is suppressed.
int select_text_target(const char* name, int kind);
// Clears the current target's lines and the line counter, also while output is
// suppressed. Returns 0.
int clear_text_target();
// Selects the default rich edit, emptied, for lines that will be printed from grid row
// `row`: the line counter becomes that row, so that the page breaks of the lines written
// now fall where they print.
void start_text_at_row(int row);
// Appends the CP932 text as one line of the current target and returns the new line
// counter; 0 (nothing appended, nothing counted) while output is suppressed or with no
// target.
int put_text_line(const std::string& text);
// Appends a line that heads the lines after it (a heading, a run's or a panel's heading, a
// label over its figures, a caption), marked so: a page break takes it, with the headings
// and blank lines that follow it, along to the next page with the first line it heads. A
// heading that opens contents entry `contents_entry` records as the entry's page the page
// it is printed on, wherever a break moves it. As put_text_line otherwise.
int put_heading_line(const std::string& text, int contents_entry = no_contents_entry);
// Whether line `index` of `lines`, a text target's lines, was put as a heading line.
bool is_heading_line(const std::vector<std::string>& lines, std::size_t index);
// The contents entry the heading line `index` of `lines` opens; no_contents_entry for any
// other line.
int contents_entry_of_line(const std::vector<std::string>& lines, std::size_t index);

// 1 when the printer's canvas is current and at least n lines are on the page, else 0;
// 0 while output is suppressed.
int is_page_full(int n);
// Reserves rows: the line counter becomes n. Returns n.
int set_line_count(int n);
// The line a printed page's body starts at, below the page header: the line counter of a
// fresh page.
constexpr int first_body_line = 6;
// The line counter of a full printed page: its body holds the lines from first_body_line up
// to the one before this, the last line of the sheet.
constexpr int page_body_end = 88;

// Breaks the lines of the current target, to be printed from grid row `row`, into the sheets'
// bodies: a line that would print below the body's last row goes to the next sheet with the
// lines of its block (those after the last empty line), unless that block began the sheet. The
// line counter becomes the row under the last line.
void break_target_into_sheets(int row);

// Breaks the printed page here: a form-feed line and the line count 6 below the next
// page's header. Heading lines that end the target go along to the next page.
void break_to_fresh_page();

// The heading lines that end the current target, from its first heading on with the
// headings and blank lines after it, while they stand below something else on the page
// and are at most longest_heading_lines: taken out of the target to be put after a page
// break with put_headings_taken_along, so that they stand with the first line they head.
struct line_taken_along {
    std::string text;
    bool heading = false;
    int contents_entry = no_contents_entry;
};
struct headings_taken_along {
    std::vector<line_taken_along> lines;
};
headings_taken_along take_trailing_headings();
// Puts the lines taken back at the end of the current target, the headings marked again.
void put_headings_taken_along(const headings_taken_along& taken);
// Before a block of n lines that must not be split: when the printed page already holds n
// lines, breaks it, taking along the headings since an earlier keep whose block has had no
// table row yet (up to longest_heading_lines: a heading and the case heading under it go
// with their block). True when the page was broken; never on screen. The lines written from here, or from that earlier
// keep, open the next table: break_table_page takes them along to the next page rather
// than leave them alone at the foot of this one.
bool keep_lines_together(int n);
// The same for a block of `block_lines` lines known beforehand: the page is broken also
// where the block would run past the sheet's last line. A block longer than a sheet's body
// starts on a fresh sheet.
bool keep_block_together(int n, int block_lines);
// Before a heading or a caption: the lines written from here go along with what they head
// to the next page, as the lines after keep_lines_together do, without breaking the page
// here. An opening still open before them is left where it stands.
void keep_with_what_follows();

// Before each row of a table that runs down the printed pages: when the page already holds
// `page_lines` lines, breaks it. A table with rows on this page is closed by `close_table`
// and opened again on the next by `reopen_table` (its head written again). Before the first
// row, the table's opening (its headings and head since keep_lines_together, up to
// longest_table_opening lines) moves whole to the next page instead, so that no heading
// stands alone at the foot of a sheet. True when the page was broken; never on screen.
bool break_table_page(int page_lines, const std::function<void()>& close_table,
                      const std::function<void()>& reopen_table);
// The same for a table closed by one bottom rule.
bool break_table_page(int page_lines, const std::string& bottom_rule,
                      const std::function<void()>& reopen_table);
// The most lines of headings and head a table's opening takes along to the next page.
constexpr int longest_table_opening = 30;
// The most lines of headings a block's keep takes along to the next page.
constexpr int longest_heading_lines = 6;

// The frame the report chapters share: the range of analysis cases that chapters repeating
// a block per case print, and the heading that opens each case's block.
#pragma once

// The cases printed: report_case_first up to, not including, report_case_end; (0, 5) at
// start, every case. Set by the print job's choice of loading directions.
extern int report_case_first;
extern int report_case_end;

// Stores the case range. Returns 0.
int set_report_case_range(int first, int end);

// Opens the block of analysis case `analysis_case`: with mode below 2 the case is selected
// first; a form feed when the printed page holds 70 lines; then the case's heading, the
// short one ("<<<  正加力時  >>>") for an odd mode, the full one for an even mode. Returns 0.
int print_loading_case_heading(int analysis_case, int mode);

// A form-feed line and the line count 6 below the next page's header.
void break_text_page();
// Before a block that must not be split: when the printed page holds n lines, a form-feed
// line and the line count 6 below the page header. True when the page was broken.
bool break_page_when_full(int n);

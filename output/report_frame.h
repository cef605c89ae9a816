// The frame the report chapters share: the range of analysis cases that chapters repeating
// a block per case print, the label and heading of each case, and the page breaks that keep
// a block on one printed page (output/text_targets.h); the storey labels come from
// model/storey_ranges.h.
#pragma once

#include "model/storey_ranges.h"
#include "output/text_targets.h"

#include <string>

// The cases printed: report_case_first up to, not including, report_case_end; (0, 5) at
// start, every case. A print of the print job narrows them to its choice of loading
// directions for its own books only (report_case_range_scope).
extern int report_case_first;
extern int report_case_end;

// Stores the case range. Returns 0.
int set_report_case_range(int first, int end);

// For the length of a print: the case range it sets, and the range before it back when it
// ends, so that the result window's panes show the cases they showed before.
class report_case_range_scope {
public:
    report_case_range_scope(int first, int end);
    ~report_case_range_scope();
    report_case_range_scope(const report_case_range_scope&) = delete;
    report_case_range_scope& operator=(const report_case_range_scope&) = delete;

private:
    int kept_first_;
    int kept_end_;
};

// The label of analysis case `analysis_case`, "(正加力時)" for an odd mode, the full
// "(Ｘ方向正加力・Ｙ方向負加力時)" for an even one; with mode below 2 the case is selected
// first. A case outside 0-4 gives "" and selects nothing.
std::string get_loading_case_label(int analysis_case, int mode);

// Opens the block of analysis case `analysis_case`: with mode below 2 the case is selected
// first; a form feed when the printed page holds 70 lines; then the case's heading, the
// short one ("<<<  正加力時  >>>") for an odd mode, the full one for an even mode. Returns 0.
int print_loading_case_heading(int analysis_case, int mode);

/*
 * Holds the case range that the report loops run over, and opens each case's block by selecting
 * the case, breaking a full page and writing the heading.
 */
#include "report/report_frame.h"

#include "model/case_zone_selection.h"
#include "output/text_targets.h"

int report_case_first = 0;
int report_case_end = 5;

namespace {

constexpr int heading_cases = 5;

const char* const short_headings[heading_cases] = {"<<<  加力方向未考慮時  >>>",
                                                   "<<<  正加力時  >>>", "<<<  正加力時  >>>",
                                                   "<<<  負加力時  >>>", "<<<  負加力時  >>>"};
const char* const full_headings[heading_cases] = {
    "<<<  加力方向未考慮時  >>>", "<<<  Ｘ方向正加力・Ｙ方向正加力時  >>>",
    "<<<  Ｘ方向正加力・Ｙ方向負加力時  >>>", "<<<  Ｘ方向負加力・Ｙ方向正加力時  >>>",
    "<<<  Ｘ方向負加力・Ｙ方向負加力時  >>>"};

}  // namespace

int set_report_case_range(int first, int end) {
    report_case_first = first;
    report_case_end = end;
    return 0;
}

int print_loading_case_heading(int analysis_case, int mode) {
    if (mode < 2) select_analysis_case(analysis_case);
    break_page_when_full(70);
    // Only the heading is skipped for a case outside 0 to 4; the selection and the page break
    // above have already taken effect.
    if (analysis_case < 0 || analysis_case >= heading_cases) return 0;
    // Modes 0 and 1 select the case and 2 and 3 do not; 1 and 3 take the short text.
    put_text_line(mode % 2 != 0 ? short_headings[analysis_case] : full_headings[analysis_case]);
    return 0;
}

void break_text_page() {
    put_text_line("\f");
    set_line_count(6);
}

bool break_page_when_full(int n) {
    if (is_page_full(n) == 0) return false;
    break_text_page();
    return true;
}

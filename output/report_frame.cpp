/*
 * Holds the range of analysis cases to print and turns a case number into its Japanese label or
 * heading. With a mode below 2 the case is also selected in the model, and the mode's parity picks
 * the text: mode 1 selects and gives the short form, mode 2 gives the full form without selecting.
 */
#include "output/report_frame.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/text_targets.h"
#include "platform/text.h"

int report_case_first = 0;
int report_case_end = 5;

namespace {

constexpr int labelled_cases = 5;

// The texts of one analysis case: its label and its heading, short and full.
struct case_texts {
    const char* short_label;
    const char* full_label;
    const char* short_heading;
    const char* full_heading;
};

const case_texts cases[labelled_cases] = {
    {"(加力方向未考慮時)", "(加力方向未考慮時)", "<<<  加力方向未考慮時  >>>",
     "<<<  加力方向未考慮時  >>>"},
    {"(正加力時)", "(Ｘ方向正加力・Ｙ方向正加力時)", "<<<  正加力時  >>>",
     "<<<  Ｘ方向正加力・Ｙ方向正加力時  >>>"},
    {"(正加力時)", "(Ｘ方向正加力・Ｙ方向負加力時)", "<<<  正加力時  >>>",
     "<<<  Ｘ方向正加力・Ｙ方向負加力時  >>>"},
    {"(負加力時)", "(Ｘ方向負加力・Ｙ方向正加力時)", "<<<  負加力時  >>>",
     "<<<  Ｘ方向負加力・Ｙ方向正加力時  >>>"},
    {"(負加力時)", "(Ｘ方向負加力・Ｙ方向負加力時)", "<<<  負加力時  >>>",
     "<<<  Ｘ方向負加力・Ｙ方向負加力時  >>>"},
};

bool labelled(int analysis_case) {
    return analysis_case >= 0 && analysis_case < labelled_cases;
}

// Compared with zero, not one, so that a negative odd mode, whose remainder is -1, also counts as
// short.
bool short_form(int mode) {
    return mode % 2 != 0;
}

}  // namespace

int set_report_case_range(int first, int end) {
    report_case_first = first;
    report_case_end = end;
    return 0;
}

// The old range is read in the initialiser list, before the body overwrites it.
report_case_range_scope::report_case_range_scope(int first, int end)
    : kept_first_(report_case_first), kept_end_(report_case_end) {
    set_report_case_range(first, end);
}

report_case_range_scope::~report_case_range_scope() { set_report_case_range(kept_first_, kept_end_); }

std::string get_loading_case_label(int analysis_case, int mode) {
    if (!labelled(analysis_case)) return "";
    if (mode < 2) select_analysis_case(analysis_case);
    const case_texts& texts = cases[analysis_case];
    return short_form(mode) ? texts.short_label : texts.full_label;
}

int print_loading_case_heading(int analysis_case, int mode) {
    if (mode < 2) select_analysis_case(analysis_case);
    // Goes before the heading, so that a page break falls above it.
    keep_lines_together(70);
    // For a case outside 0-4 only the heading is left out; the page break above has been dealt
    // with.
    if (!labelled(analysis_case)) return 0;
    const case_texts& texts = cases[analysis_case];
    put_heading_line(short_form(mode) ? texts.short_heading : texts.full_heading);
    return 0;
}

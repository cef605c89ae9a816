/*
 * Writes the drift table of one storey, X before Y, from the lines that walk_line_drifts hands to
 * a callback. A direction's table opens at its first line, so a direction without lines prints no
 * title, head or rule. The section heading hangs on the X table of the top storey, so that storey
 * has to be printed first for the heading to lead the section.
 */
#include "report/member_design/line_drift_table.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/line_drift.h"
#include "model/case_zone_selection.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/member_design/drift_formula.h"

namespace {

constexpr int contents_entry = 46;
constexpr int table_start_lines = 67;
constexpr int page_lines = 76;
constexpr int direction_end_lines = 80;

const char* const top_rule = " ┌────┬──────┬──────┬──────┬────┐";
const char* const separator_rule = " ├────┼──────┼──────┼──────┼────┤";
const char* const bottom_rule = " └────┴──────┴──────┴──────┴────┘";
const char* const header_lines[2] = {" │  通り  │   Qi/Pi    │    δi     │    γsi    │  判定  │",
                                     " │        │  (地震時)  │    (cm)    │            │        │"};

void print_table_head() {
    put_text_line(top_rule);
    put_text_line(header_lines[0]);
    put_text_line(header_lines[1]);
}

// The section heading above the top storey's X table of each case; the section starts at
// the first case's.
void print_section_heading() {
    put_heading_line("4.2　　通り別 層間変形角の検討",
                     get_analysis_case() == report_case_first ? contents_entry : no_contents_entry);
    print_drift_formula();
}

void print_direction_table(int storey, int d) {
    bool open = false;
    walk_line_drifts(storey, d, [&](const drift_frame& frame, const line_drift& drift) {
        // The opening waits for the first line because the storey height in the title comes with
        // the frame passed to the callback.
        if (!open) {
            keep_lines_together(table_start_lines);
            if (d == 0 && storey == numbered_storey_count()) print_section_heading();
            put_text_line(platform::format_text(" %d階 %s方向 hi=%.2f(m)",
                                                drift_storey_number(storey), d == 0 ? "Ｘ" : "Ｙ",
                                                static_cast<double>(frame.height)));
            print_table_head();
            open = true;
        }
        // The break is tested before the separator is written: a full page is closed with the
        // bottom rule, and the repeated head is then followed by a separator just as the first one
        // is.
        break_table_page(page_lines, bottom_rule, print_table_head);
        put_text_line(separator_rule);
        put_text_line(platform::format_text(
            " │ %-7s│  %8.3f  │  %8.2f  │  %8.2f  │%s│", drift_line_name(d, drift.line).c_str(),
            printed_shear_ratio(drift.ratio), static_cast<double>(drift.drift), drift.verdict.angle,
            drift_verdict_text(drift.verdict, frame.limit).c_str()));
    });
    if (!open) return;
    put_text_line(bottom_rule);
    put_text_line("");
}

}  // namespace

int print_line_drift_table(int storey) {
    print_direction_table(storey, 0);
    // Runs between the two tables whether or not either of them has a line to print.
    keep_lines_together(direction_end_lines);
    print_direction_table(storey, 1);
    return 0;
}

/*
 * Prints the storey drift table or the stiffness-ratio table for each analysis case in the
 * report's range. Both draw an X and a Y part and take their figures from the currently selected
 * case or from angles handed in. heading_pending is shared state: print_storey_drift_table sets
 * it, the first table written clears it, and a direct call to print_stiffness_ratio_table
 * therefore gets no section heading.
 */
#include "report/member_design/storey_drift_tables.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/drift_judgement.h"
#include "model/case_zone_selection.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/member_design/drift_formula.h"

#include <string>

namespace {

constexpr int contents_entry = 47;
constexpr int drift_table_start_lines = 58;

const char* const direction_letters[2] = {"Ｘ", "Ｙ"};

// The section headings that a call writes once, above its first case.
bool heading_pending = false;

void print_drift_row(const storey_drift_row& row, int d) {
    // Eight blanks replace a hidden ratio because "%8.3f" fills eight characters, which keeps the
    // later rules in place.
    const std::string ratio =
        row.ratio_shown ? platform::format_text("%8.3f", printed_shear_ratio(row.ratio[d]))
                        : std::string(8, ' ');
    const drift_verdict verdict = judge_drift_angle(row.angle[d], row.limit);
    put_text_line(platform::format_text(" │  │      │%s│  %s  │  %8.2f  │  %8.2f  │%s│",
                                        direction_letters[d], ratio.c_str(),
                                        static_cast<double>(row.drift[d]), verdict.angle,
                                        drift_verdict_text(verdict, row.limit).c_str()));
}

void print_storey_drift_case(int analysis_case) {
    // Asked for before the pending heading is written, so that the heading moves to the new page
    // together with its table.
    keep_lines_together(drift_table_start_lines);
    if (heading_pending) {
        put_text_line("   層間変形角（令１０９ 条の２ ）");
        print_drift_formula();
        heading_pending = false;
    }
    // This also selects the case, so it has to precede storey_drift_rows below, which takes no
    // case of its own.
    print_loading_case_heading(analysis_case, 0);
    put_text_line(" ┌─┬───┬─┬──────┬──────┬──────┬────┐");
    put_text_line(" │階│ hi   │方│   Qi/Pi    │    δi     │    γsi    │  判定  │");
    put_text_line(" │  │ (m)  │向│  (地震時)  │    (cm)    │            │        │");
    for (const storey_drift_row& row : storey_drift_rows()) {
        put_text_line(" ├─┼───┼─┼──────┼──────┼──────┼────┤");
        print_drift_row(row, 0);
        // The storey number and height sit on the rule between the X and Y rows, so that they
        // appear centred in a cell spanning both.
        put_text_line(platform::format_text(" │ %d│%5.2f ├─┼──────┼──────┼──────┼────┤", row.number,
                                            static_cast<double>(row.height)));
        print_drift_row(row, 1);
    }
    put_text_line(" └─┴───┴─┴──────┴──────┴──────┴────┘");
}

void print_stiffness_direction(const stiffness_direction& direction, int d) {
    put_text_line(" ├──┼─┼─────┼─────┼─────┼─────┼──┼───┤");
    bool first = true;
    for (const stiffness_level& level : direction.levels) {
        const bool passed = stiffness_ratio_holds(level.ratio);
        // Printing has a side effect here: every level of both directions reports its result to
        // the route-2 stiffness flag.
        record_route2_result(route2_stiffness_flag, passed);
        const char* verdict = passed ? "OK" : "NG";
        // Sum and mean belong to the whole direction, so they stand beside the first level and the
        // later rows leave those cells blank.
        if (first) {
            put_text_line(platform::format_text(
                " │ %s │ %d│%9.2f │%9.2f │%9.2f │%9.2f │ %s │%6.2f│", direction_letters[d],
                level.level, printed_drift_angle(level.angle), direction.sum,
                direction.mean, printed_stiffness_ratio(level.ratio), verdict,
                static_cast<double>(level.factor)));
        } else {
            put_text_line(" │    ├─┼─────┼─────┼─────┼─────┼──┼───┤");
            put_text_line(platform::format_text(
                " │    │ %d│%9.2f │          │          │%9.2f │ %s │%6.2f│", level.level,
                printed_drift_angle(level.angle), printed_stiffness_ratio(level.ratio), verdict,
                static_cast<double>(level.factor)));
        }
        first = false;
    }
}

}  // namespace

int print_storey_drift_table(int mode) {
    heading_pending = true;
    for (int c = report_case_first; c < report_case_end; ++c) {
        if (mode == 1) {
            print_storey_drift_case(c);
        } else if (mode == 2) {
            // The case must be selected before current_drift_angles is evaluated. The table's own
            // case heading selects it again, but by then the angles have been taken.
            select_analysis_case(c);
            print_stiffness_ratio_table(current_drift_angles(), c);
        }
    }
    // An empty case range or another mode leaves the heading unwritten; clearing the flag keeps it
    // from turning up in a later direct call for the stiffness table.
    heading_pending = false;
    select_analysis_case(0);
    return 0;
}

int print_stiffness_ratio_table(const storey_drift_angles& angles, int analysis_case) {
    if (heading_pending) {
        put_heading_line("4.3   剛性率                    Ｆｓ : Fes算出用の係数", contents_entry);
        heading_pending = false;
    }
    print_loading_case_heading(analysis_case, 0);
    put_text_line(" ┌──┬─┬─────┬─────┬─────┬─────┬──┬───┐");
    put_text_line(" │方向│階│   γsi   │  Σγsi  │ 平均γs  │ Ｒs≧0.6 │判定│ Ｆs  │");
    for (int d = 0; d < 2; ++d) print_stiffness_direction(stiffness_of(angles, d), d);
    put_text_line(" └──┴─┴─────┴─────┴─────┴─────┴──┴───┘");
    return 0;
}

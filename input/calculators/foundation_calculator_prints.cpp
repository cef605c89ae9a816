// Printing the foundation calculator: the common sheet with the footing sketch, then the
// accepted footing lines or slab panels below it, and the input check with the verdicts.
#include "input/calculators/calculator_frame.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/foundation_calculator.h"
#include "model/building_model.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"

#include <functional>

namespace {

constexpr int foundation_text_column = 10;
constexpr int steps = calculator_entry_count + 1;  // the common sheet, then the entries

// Rows below the sheet of step i, whose entry was accepted as the (ready_count - 1)-th.
int row_advance(int kind, int step, int ready_count) {
    // Step 0 is the common sheet and has no entry, so it must be settled before `step - 1` is used
    // as an index.
    if (step == 0) return kind == strip_footing ? 26 : kind == mat_foundation ? 24 : 0;
    if (calculator_entry_status[step - 1] != 1) return 0;
    if (kind == strip_footing) {
        // `ready_count` already includes this entry, so 2 means the first accepted one. The bound
        // on `step` keeps the look at the following entry inside the status array at the last
        // step.
        if (ready_count == 2 || (step < calculator_entry_count && calculator_entry_status[step] == 1)) return 25;
        // The following entry is known not to be accepted here, so the search starts one beyond
        // it. With no accepted entry left, no room is needed and the advance is 0.
        return any_entry_from(step + 1, accepted_status) ? 30 : 0;
    }
    if (kind == mat_foundation) {
        if (ready_count == 2 || ready_count == 3) return 15;
        return any_entry_from(step, accepted_status) ? 18 : 0;
    }
    return 0;
}

}  // namespace

void print_foundation_calculator_pages() {
    // Must precede the first line written, because it sends the text to the output layer instead
    // of the memo.
    vkcom.calculator_output_to_memo = 0;
    check_foundation_input(99);
    if (vkcom.foundation_input_ok != 1) return;
    open_calculator_print(true);
    const int kind = vkcom.kiso.kiso_type;
    int row = 0;
    int ready_count = 1;
    bool sheet_holds_entries = false;
    for (int step = 0; step < steps; ++step) {
        int origin = row + (step == 0 ? calculator_first_entry_row : calculator_entry_row);
        start_text_at_row(origin);
        if (step == 0)
            for (int blank = 0; blank < 3; ++blank) out_foundation_line("");
        calc_foundation(step - 1);
        if (step == 0) {
            print_richedit_pages_126x83(foundation_text_column, origin);
            draw_foundation_figure();
            restore_view();
            sheet_holds_entries = true;
        } else {
            const bool ready = calculator_entry_status[step - 1] == 1;
            // After a move the row count restarts, so the advance below is measured from the top
            // of the new sheet.
            if (ready && entry_moved_to_next_sheet(origin, sheet_holds_entries)) row = 0;
            print_richedit_pages_126x83(foundation_text_column, origin);
            if (ready) {
                ++ready_count;
                sheet_holds_entries = true;
            }
        }
        row += row_advance(kind, step, ready_count);
        // The last step is left out and a page is begun only when an accepted entry follows, so
        // this branch adds no blank sheet at the end.
        if (step >= 1 && step < calculator_entry_count && is_page_full(61)) {
            if (any_entry_from(step, accepted_status)) new_page();
            row = 0;
            sheet_holds_entries = false;
        }
        report_page_pending = report_document_open = 1;
    }
}

void print_foundation_input_check() {
    if (!start_calculator_print(check_foundation_input, false)) return;
    // A function rather than a value: the flag is read when it is called, not while the arguments
    // are built.
    const std::function<bool()> common_items_given = [] { return vkcom.foundation_input_ok == 1; };
    print_input_check_and_verdicts({check_foundation_input, calc_foundation, out_foundation_line, nullptr},
                                   "基礎　計算チェック", common_items_given);
}

/*
 * Prints calculator results by letting each calculator write its lines into the shared text
 * target, then placing that text and the sketches on pages. A writer first runs the silent check
 * to refresh the statuses, and opens the document only if there is something to print. The flags
 * report_document_open and report_page_pending carry the state between writers, so several can
 * follow one another in one document. The popup menu finds the calculator by the memo it was
 * opened on, runs its writers, closes the document and clears both flags.
 */
#include "input/calculators/calculator_prints.h"

#include "input/calculators/calculator_frame.h"
#include "input/calculators/secondary_members.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>
#include <utility>

std::function<bool()> calculator_print_dialog;

namespace {

constexpr const char* form_caption = "テキスト入力";
constexpr int secondary_member_contents_entry = 37;
// After a printed entry at the top of a sheet, the next one starts at row 39 + 6 = 45, or lower if
// the text above reaches further.
constexpr int secondary_member_row_step = 39;
constexpr int entry_text_column = 10;
// An entry whose lines reach this row is the last on its sheet.
constexpr int row_closing_the_sheet = 60;

bool print_dialog_chosen() {
    // An empty std::function would throw when called, so it is tested first.
    return calculator_print_dialog && calculator_print_dialog();
}

void begin_document_if_needed() {
    if (report_document_open == 0) begin_print_document();
}

// The break is put off until a writer really has something to print, so a finished writer leaves
// no empty page behind it.
void start_new_page_if_pending() {
    if (report_page_pending == 0) return;
    new_page();
    report_page_pending = 0;
}

// The lines above the first entry: the section heading among blank lines, opening its
// contents entry.
void put_entry_pages_heading(const entry_page_layout& layout) {
    const int contents_entry = layout.contents_entry != 0 ? layout.contents_entry : no_contents_entry;
    for (const std::string& line : layout.heading) {
        if (line.empty())
            put_text_line(line);
        else
            put_heading_line(line, contents_entry);
    }
}

// The rows from the first line of the rich-edit target to its last line that is not empty.
int rows_of_text() {
    // Searching from the end makes the distance to rend() the index of the last filled line plus
    // one. With five lines of which the last two are blank, the result is 3; if all are blank it
    // is 0.
    const std::vector<std::string>& lines = richedit_target_lines();
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.find_first_not_of(' ') != std::string::npos;
    });
    return static_cast<int>(lines.rend() - last);
}

}  // namespace

// The text must already be in the target, since its length decides the move. An entry starting at
// row 45 with 20 rows moves when 65 is greater than wide_table_body_end(). On a sheet without
// entries it stays even if too long, because a new page would give it no more room.
bool entry_moved_to_next_sheet(int& row, bool sheet_holds_entries) {
    if (!sheet_holds_entries || row + rows_of_text() <= wide_table_body_end()) return false;
    new_page();
    row = set_line_count(calculator_entry_row);
    return true;
}

void print_listing_sheets() {
    break_target_into_sheets(first_body_line);
    print_text_target(entry_text_column, first_body_line);
    // Marks the sheet as used, so the next writer joins this document on a new page.
    report_document_open = report_page_pending = 1;
}

bool start_calculator_print(const std::function<void(int)>& check, bool page_writer) {
    // The mode is left on the memo by the input page, so it is reset before any line is written
    // for printing.
    vkcom.calculator_output_to_memo = 0;
    check(99);
    if (!any_entry_from(0, page_writer ? accepted_status : in_use_status)) return false;
    open_calculator_print(page_writer);
    return true;
}

// The two orders differ only when a page is pending while no document is open; otherwise at most
// one of the two steps acts.
void open_calculator_print(bool page_writer) {
    if (page_writer) {
        begin_document_if_needed();
        start_new_page_if_pending();
    } else {
        start_new_page_if_pending();
        begin_document_if_needed();
    }
}

void print_entry_pages(const calculator_print_routines& calculator, const entry_page_layout& layout) {
    if (!start_calculator_print(calculator.check, true)) return;
    const auto printable = layout.prints_rejected ? in_use_status : accepted_status;
    // Rows added to the starting row of the next entry; back to 0 on a new sheet.
    int row = 0;
    int place = 0;           // the entries printed on the sheet so far; the next one's sketch place
    int sheet_text_end = 0;  // the row under the last text on the sheet
    for (int j = 0; j < calculator_entry_count; ++j) {
        const bool shown = printable(calculator_entry_status[j]);
        // Entry 0 starts at row 5 and later ones at row + 6, but not above the end of the text
        // already on the sheet. If row is 39 and that text ends at 50, the origin is 50 and not
        // 45.
        int origin = std::max(row + (j == 0 ? calculator_first_entry_row : calculator_entry_row),
                              sheet_text_end);
        start_text_at_row(origin);
        if (j == 0) put_entry_pages_heading(layout);
        // Runs for entries that are not printable too; whatever text they write is printed, but
        // they get no sketch and do not advance `row`.
        calculator.calculate(j);
        // The calculation has filled the target but nothing is on paper yet, so the entry can
        // still change sheets. The call updates `origin` itself; the counters here restart for the
        // new sheet.
        if (shown && entry_moved_to_next_sheet(origin, place > 0)) row = place = 0;
        print_richedit_pages_126x83(entry_text_column, origin);
        if (rows_of_text() > 0) sheet_text_end = origin + rows_of_text();
        set_pen_width(2);
        if (shown) {
            calculator.figure(j, ++place);
            restore_view();
        }
        const bool later = any_entry_from(j + 1, printable);
        if (shown && later) row += layout.row_step;
        // The page is broken here only if a printable entry follows. After the last one the break
        // is left to the pending flag, which avoids an empty closing page.
        if (is_page_full(row_closing_the_sheet)) {
            if (later) new_page();
            row = place = sheet_text_end = 0;
        }
        if (accepted_status(calculator_entry_status[j])) report_page_pending = report_document_open = 1;
    }
}

// The caller must have opened the document through start_calculator_print. The check writes its
// list in mode 0 and the verdicts follow in mode 2, both into one listing, which is printed at the
// end. `with_heading` is asked after the check because its answer may depend on the results.
void print_input_check_and_verdicts(const calculator_print_routines& calculator, const char* verdict_heading,
                                    const std::function<bool()>& with_heading) {
    start_text_at_row(first_body_line);
    calculator.check(-1);
    vkcom.calculator_output_to_memo = 2;
    if (with_heading())
        for (const char* line : {"", verdict_heading, ""}) calculator.line(line);
    for (int i = 0; i < calculator_entry_count; ++i) calculator.calculate(i);
    vkcom.calculator_output_to_memo = 0;
    print_listing_sheets();
}

void print_secondary_member_pages() {
    print_entry_pages({check_secondary_member_input, calc_secondary_member, out_secondary_member_line,
                       draw_secondary_member_figure},
                      {{"", "", "3.4   たる木・母屋他の設計", ""},
                       secondary_member_contents_entry,
                       secondary_member_row_step,
                       false});
}

void print_secondary_member_input_check() {
    if (!start_calculator_print(check_secondary_member_input, false)) return;
    // The silent check at the start only settled whether to print; this second one writes the
    // messages, so the target has to be set up before it.
    start_text_at_row(first_body_line);
    check_secondary_member_input(-1);
    vkcom.calculator_output_to_memo = 2;
    out_secondary_member_line("２次部材　計算チェック");
    out_secondary_member_line("");
    for (int i = 0; i < calculator_entry_count; ++i) calc_secondary_member(i);
    vkcom.calculator_output_to_memo = 0;
    print_listing_sheets();
}

calculator_print_menu::calculator_print_menu(TTinp& form) : form_(form) {
    PopupMenu1.on_popup = [this] { PopupMenu1Popup(); };
    K_print.on_click = [this] { K_printClick(); };
    A_print.on_click = [this] { A_printClick(); };
    check.on_click = [this] { checkClick(); };
}

void calculator_print_menu::add(calculator_print_row row) {
    // The row keeps plain pointers to the memo and tabs, so both must outlive the menu. The memo
    // must not be null.
    platform::set_popup_menu(*row.memo, &PopupMenu1);
    rows_.push_back(std::move(row));
}

// The pointer leads into rows_ and becomes invalid when another row is added.
const calculator_print_row* calculator_print_menu::opened_row() const {
    for (const calculator_print_row& row : rows_)
        if (row.memo == PopupMenu1.popup_component()) return &row;
    return nullptr;
}

void calculator_print_menu::PopupMenu1Popup() {
    const calculator_print_row* row = opened_row();
    if (!row) return;
    K_print.set_visible(row->tabs != nullptr);
    if (row->tabs) {
        // The index is kept for K_printClick, so the entry printed is the one named in the
        // caption. Without a selected tab it is entry 0.
        popup_entry_index = row->tabs->tab_index() < 0 ? 0 : row->tabs->tab_index();
        K_print.set_caption(platform::format_text("NO.%dを印刷", popup_entry_index + 1));
    }
    A_print.set_caption(row->all_caption);
    check.set_caption(row->check_caption);
}

void calculator_print_menu::K_printClick() {
    const calculator_print_row* row = opened_row();
    if (!row || !print_dialog_chosen()) return;
    form_.set_caption("計算結果  [印　刷　中]");
    vkcom.calculator_output_to_memo = 0;
    // The status list may still describe another calculator, so this one's check runs again before
    // the status is read. An entry with input errors gets the same "no data" box as an unused one.
    row->check(99);
    const int entry = popup_entry_index;
    if (calculator_entry_status[entry] == 1) {
        begin_print_document();
        start_text_at_row(calculator_first_entry_row);
        row->line(row->heading);
        row->line("");
        row->calculate(entry);
        print_richedit_pages_126x83(entry_text_column, calculator_first_entry_row);
        set_pen_width(2);
        row->figure(entry);
        restore_view();
        show_print_ended(end_print_document());
    } else {
        show_confirm_box(platform::format_text("NO.%dはデータがありません", entry + 1));
    }
    report_document_open = report_page_pending = 0;
    form_.set_caption(form_caption);
}

// The writer returns nothing; an open document afterwards is the sign that it printed. Clearing
// the flags lets the next run begin a document of its own.
void calculator_print_menu::print_by_writer(const char* caption, const std::function<void()>& writer) {
    if (!print_dialog_chosen()) return;
    form_.set_caption(caption);
    writer();
    if (report_document_open) {
        show_print_ended(end_print_document());
    } else {
        show_confirm_box("印刷できるデータがありません");
    }
    report_document_open = report_page_pending = 0;
    form_.set_caption(form_caption);
}

void calculator_print_menu::A_printClick() {
    if (const calculator_print_row* row = opened_row()) print_by_writer("計算結果  [印　刷　中]", row->print_pages);
}

void calculator_print_menu::checkClick() {
    if (const calculator_print_row* row = opened_row())
        print_by_writer("入力チェック結果  [印　刷　中]", row->print_check);
}

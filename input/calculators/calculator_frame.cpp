/*
 * Gives the member calculators one working page: the constructor lays out the controls and ties
 * their events to the calculator's own routines. A tab change stores the entry being left and
 * loads the one entered. The calculation buttons store the form, turn output to the memo and then
 * run the routines, whose lines come back through write_calculator_line. Two globals link the page
 * to the printers: the status list, which holds the results of the last check, and the output
 * mode, which stays on the memo until other code changes it.
 */
#include "input/calculators/calculator_frame.h"

#include "input/text_input_form.h"
#include "output/signed_zeros.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>
#include <utility>

int calculator_entry_status[calculator_entry_count] = {};
int popup_entry_index = 0;

namespace {

constexpr int panel_width = 176;
constexpr int diagram_side = 160;
constexpr int button_top = 400;

}  // namespace

// Also accepts `first` equal to the entry count and then returns false, so a caller may ask with j
// + 1 after the last entry.
bool any_entry_from(int first, bool (*wanted)(int status)) {
    for (int i = first; i < calculator_entry_count; ++i)
        if (wanted(calculator_entry_status[i])) return true;
    return false;
}

checked_entries::checked_entries(int selector) {
    if (selector == -1 || selector == 99) {
        last = calculator_entry_count - 1;
    } else if (selector >= 0 && selector < calculator_entry_count) {
        // Any other selector keeps the defaults 0 and -1, so a loop from first to last runs zero
        // times.
        first = last = selector;
    }
}

void write_check_listing(const checked_entries& scope, const char* heading,
                         const std::function<void(const std::string&)>& line,
                         const std::function<void(int entry)>& messages, int closing_blanks) {
    line(heading);
    for (int i = scope.first; i <= scope.last; ++i) {
        if (calculator_entry_status[i] == 0) continue;
        line("");
        line(platform::format_text("No.%d", i + 1));
        if (calculator_entry_status[i] == 2) messages(i);
    }
    for (int blank = 0; blank < closing_blanks; ++blank) line("");
}

const char* const input_error_notice = "入力エラーのため計算しません";

std::string input_error_verdict(int entry) { return platform::format_text("No.%d　　入力エラー", entry + 1); }

// In memo mode a null memo drops the line instead of sending it to the text target. Modes 0 and 2
// both end in the text target.
void write_calculator_line(platform::Memo* memo, const std::string& line) {
    if (vkcom.calculator_output_to_memo == 1) {
        if (memo) memo->add_line(without_signed_zeros(line));
        return;
    }
    put_text_line(line);
}

// The handlers capture `this`, so the frame must stay at its address once built. They are attached
// last, so setting up the tabs cannot call the routines.
calculator_frame::calculator_frame(TTinp& owner, platform::TabSheet& sheet, const calculator_control_names& names,
                                   calculator_routines routines)
    : form(owner),
      panel(&sheet, names.panel),
      image(&panel, names.image),
      input_button(&panel, names.input_button, "入力"),
      calculate_button(&panel, names.calculate_button, "計算"),
      calculate_all_button(&panel, names.calculate_all_button ? names.calculate_all_button : "", "ALL計算"),
      tabs(&sheet, names.tabs),
      memo(&sheet, names.memo),
      routines_(std::move(routines)) {
    panel.set_bounds(0, 0, panel_width, 470);
    image.set_bounds(8, 8, diagram_side, diagram_side);
    image.set_picture_size(diagram_side, diagram_side);
    input_button.set_bounds(8, button_top, 50, 25);
    calculate_button.set_bounds(62, button_top, 50, 25);
    calculate_all_button.set_bounds(116, button_top, 56, 25);
    calculate_all_button.set_visible(names.calculate_all_button != nullptr);
    input_button.hide();
    std::vector<std::string> numbers;
    for (int i = 1; i <= calculator_entry_count; ++i) numbers.push_back(std::to_string(i));
    tabs.set_tabs(numbers);
    tabs.set_tab_index(0);
    tabs.set_bounds(panel_width + 4, 0, 430, 470);
    // The sheets are fixed-pitch lines wider than the boxes: the memo takes the whole page
    // beside the panel and grows with it.
    panel.set_align(platform::Align::left);
    memo.set_align(platform::Align::client);
    memo.set_font("ＭＳ ゴシック", 12);
    memo.set_scroll_bars(platform::ScrollBars::both);
    memo.set_word_wrap(false);
    memo.hide();
    tabs.on_changing = [this](bool& allow) {
        // Relies on the tab index still naming the entry being left; on_change below reads the new
        // one.
        store_entry();
        allow = true;
    };
    tabs.on_change = [this] { load_entry(); };
    input_button.on_click = [this] { show_input(); };
    calculate_button.on_click = [this] { calculate_entry(); };
    calculate_all_button.on_click = [this] { calculate_every_entry(); };
}

int calculator_frame::entry() const {
    const int index = tabs.tab_index();
    // With no tab selected the index is negative and entry 0 stands in, so the routines get a
    // valid record number.
    return index >= 0 && index < calculator_entry_count ? index : 0;
}

void calculator_frame::store_entry() { routines_.store_entry(entry()); }

void calculator_frame::load_entry() { routines_.load_entry(entry()); }

// The boxes are stored before anything is calculated, because the routines work from the records.
// The old lines are cleared before the mode turns to the memo.
void calculator_frame::begin_memo_output() {
    if (memo_shown_after_calculation) memo.hide();
    store_entry();
    form.Label82Click();
    memo.clear();
    if (!memo_shown_after_calculation) show_memo();
    input_button.show();
    vkcom.calculator_output_to_memo = 1;
}

void calculator_frame::show_memo() {
    memo.show();
    memo.bring_to_front();
}

void calculator_frame::calculate_entry() {
    begin_memo_output();
    // The check comes first because it sets the statuses for the entry about to be calculated.
    routines_.check(entry());
    routines_.calculate(entry());
    if (memo_shown_after_calculation) show_memo();
}

void calculator_frame::calculate_every_entry() {
    begin_memo_output();
    routines_.calculate_all();
    if (memo_shown_after_calculation) show_memo();
}

void calculator_frame::show_input() {
    memo.hide();
    input_button.hide();
}

void calculator_frame::clear_results() {
    memo.clear();
    // The visible button marks that results cover the boxes; its click runs show_input.
    if (input_button.visible()) input_button.click();
}

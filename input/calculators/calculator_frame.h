// What the member calculators of the text input share: ten entries switched by tabs "1" to
// "10", a panel with the kind's explanatory diagram and the buttons "入力" / "計算" /
// "ALL計算", and a result memo that covers the entry's boxes while it is shown. Each
// calculator page builds one frame with its control names and its routines.
#pragma once

#include "model/building_model.h"
#include "platform/buttons.h"
#include "platform/image.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

#include <functional>
#include <string>

class TTinp;

// The result of the last input check per entry: 0 not in use, 1 accepted, 2 input errors.
// One list serves every calculator; it describes the one whose check ran last.
extern int calculator_entry_status[calculator_entry_count];
// The entry that the popup's single-entry print offers, set when the popup opens.
extern int popup_entry_index;

// Statuses as the printers read them: accepted, or in use (accepted or with input errors).
inline bool accepted_status(int status) { return status == 1; }
inline bool in_use_status(int status) { return status != 0; }
// True when an entry from `first` on has a status that `wanted` holds for.
bool any_entry_from(int first, bool (*wanted)(int status));

// The entries an input check examines: the one entry of a selector 0..9, all ten for -1
// and 99; none (first above last) for any other selector.
struct checked_entries {
    explicit checked_entries(int selector);
    bool none() const { return first > last; }
    int first = 0;
    int last = -1;
};

// The check listing of the entries in scope: `heading`, then for each entry in use an empty
// line and "No.%d", followed by the messages of an entry with input errors; then
// `closing_blanks` empty lines.
void write_check_listing(const checked_entries& scope, const char* heading,
                         const std::function<void(const std::string&)>& line,
                         const std::function<void(int entry)>& messages, int closing_blanks);

// The verdict line of an entry in use whose input check failed: such an entry is neither
// calculated nor judged.
std::string input_error_verdict(int entry);
// The line that stands in place of such an entry's sheet.
extern const char* const input_error_notice;

// A calculator's line: appended to its memo in memo mode (`calculator_output_to_memo` 1,
// and the page is open), else to the output layer's text target.
void write_calculator_line(platform::Memo* memo, const std::string& text);

struct calculator_control_names {
    const char* tabs;
    const char* panel;
    const char* image;
    const char* input_button;
    const char* calculate_button;
    const char* calculate_all_button;  // null: the calculator has none
    const char* memo;
};

struct calculator_routines {
    std::function<void(int entry)> store_entry;  // the boxes into the cleared record
    std::function<void(int entry)> load_entry;   // the record into the boxes
    std::function<void(int selector)> check;
    std::function<void(int entry)> calculate;
    std::function<void()> calculate_all;
};

class calculator_frame {
public:
    calculator_frame(TTinp& form, platform::TabSheet& sheet, const calculator_control_names& names,
                     calculator_routines routines);

    TTinp& form;
    platform::Panel panel;
    platform::Image image;
    platform::Button input_button;
    platform::Button calculate_button;
    platform::Button calculate_all_button;
    // Carries the entry's boxes.
    platform::TabControl tabs;
    platform::Memo memo;
    // The memo stays hidden from the start of "計算" / "ALL計算" until the lines are written.
    bool memo_shown_after_calculation = false;

    // The entry shown, 0..9.
    int entry() const;
    void store_entry();
    void load_entry();
    // "計算": the entry shown is stored with the whole form, checked and calculated into
    // the memo; "ALL計算" likewise for every entry; "入力" uncovers the boxes again.
    void calculate_entry();
    void calculate_every_entry();
    void show_input();
    // The results of another project gone: the memo emptied and, when it was shown, the
    // boxes uncovered as "入力" does.
    void clear_results();
    // The entry shown stored with the whole form, the memo cleared and shown over the
    // boxes with "入力", and the lines sent to it.
    void begin_memo_output();

private:
    void show_memo();

    calculator_routines routines_;
};

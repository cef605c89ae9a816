// Printing the member calculators: the page writers that lay out every ready entry's sheet
// with its sketch, the input-check printers, and the popup menu of the result memos that
// runs them, one entry or all, from the text input. The report body calls the same writers.
#pragma once

#include "platform/menus.h"
#include "platform/pages.h"
#include "platform/text_views.h"

#include <functional>
#include <string>
#include <vector>

class TTinp;

// Shows the main window's print dialog; true when the designer chose to print. The main
// program fills it at start; while it is empty the menu prints nothing.
extern std::function<bool()> calculator_print_dialog;

// What a calculator gives its printers: its input check (99 silent, -1 every entry with its
// list written), the calculation of one entry, its line writer and its sketch (entry, sketch
// number; the number chooses the place on the page).
struct calculator_print_routines {
    std::function<void(int selector)> check;
    std::function<void(int entry)> calculate;
    std::function<void(const std::string&)> line;
    std::function<void(int entry, int sketch)> figure;
};

// How a calculator's entries are laid out on the printed pages.
struct entry_page_layout {
    std::vector<std::string> heading;  // lines before entry 0
    int contents_entry = 0;            // opened by the heading; 0: none
    int row_step = 0;                  // rows between two printed entries
    bool prints_rejected = false;      // entries with input errors are printed too
};

// Rows of the 126 x 83 grid: the first entry of the pages prints from the row under the page
// header, the others one row lower on their sheet, each below the rows the entry before it
// takes.
constexpr int calculator_first_entry_row = 5;
constexpr int calculator_entry_row = 6;

// The common start of every writer: the calculator's silent check, then false when there is
// nothing to print (a page writer needs an accepted entry, a check printer any entry in use);
// else the document is begun and a pending page broken, in the writer's order.
bool start_calculator_print(const std::function<void(int)>& check, bool page_writer);
// The document begun and a pending page broken, in the order of a page writer or of a
// check printer.
void open_calculator_print(bool page_writer);

// The lines just written for an entry, to print from `row` of the 126 x 83 grid, that would
// reach below the body on a sheet that holds entries already: the page is broken and `row`
// becomes the first entry row of the next sheet. True when it did.
bool entry_moved_to_next_sheet(int& row, bool sheet_holds_entries);
// The listing written in the text target printed from the body's first row on as many sheets
// as it fills, the page left used.
void print_listing_sheets();

// The sheets of the printable entries with their sketches, filling each page from the top,
// once any entry is accepted; an entry that would reach below the body starts the next sheet.
void print_entry_pages(const calculator_print_routines& calculator, const entry_page_layout& layout);

// The input check list of every entry in use, then, under `verdict_heading` when
// `with_heading` holds after the check, the verdict of each entry; printed from the body's
// first row on as many sheets as it fills.
void print_input_check_and_verdicts(const calculator_print_routines& calculator, const char* verdict_heading,
                                    const std::function<bool()>& with_heading);

// The pages of every accepted secondary member, two to a page, headed by the chapter
// "3.4"; nothing when no entry is accepted.
void print_secondary_member_pages();
// The input check of the secondary members, then the verdict of each accepted entry.
void print_secondary_member_input_check();

// The foundation calculator's common sheet with its sketch, then every accepted footing line
// or slab panel; nothing while the common items are not given.
void print_foundation_calculator_pages();
// The input check of the foundation calculator, then the verdict of each entry.
void print_foundation_input_check();

// What the popup prints for the memo of one calculator.
struct calculator_print_row {
    platform::Memo* memo = nullptr;
    platform::TabControl* tabs = nullptr;  // null: no single-entry print
    std::string all_caption = "全部印刷";
    std::string check_caption;
    std::string heading;  // of the single-entry print
    std::function<void(int selector)> check;
    std::function<void(int entry)> calculate;
    std::function<void(const std::string&)> line;
    std::function<void(int entry)> figure;  // on its printed page, single-entry placement
    std::function<void()> print_pages;
    std::function<void()> print_check;
};

// The popup menu "PopupMenu1" shared by the calculators' result memos.
class calculator_print_menu {
public:
    explicit calculator_print_menu(TTinp& form);

    void add(calculator_print_row row);

    platform::PopupMenu PopupMenu1;
    platform::MenuItem K_print{&PopupMenu1, "K_print"};
    platform::MenuItem A_print{&PopupMenu1, "A_print"};
    platform::MenuItem check{&PopupMenu1, "check"};

    void PopupMenu1Popup();
    void K_printClick();
    void A_printClick();
    void checkClick();

private:
    const calculator_print_row* opened_row() const;
    void print_by_writer(const char* caption, const std::function<void()>& writer);

    TTinp& form_;
    std::vector<calculator_print_row> rows_;
};

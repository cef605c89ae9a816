// Test support: drives forms and controls as the user would, through the toolkit's own
// mouse, key and close events, so that the events fire in the order a user causes them.
#pragma once

#include "platform/control.h"
#include "platform/form.h"

#include <string>
#include <vector>

namespace platform {

class FileDialog;
class Form;
class MenuItem;
class StringGrid;

// A left click at (x, y) of the control, its centre by default: press (focus moves here,
// the control left fires its exit) and release.
void simulate_click(Control& control, int x = -1, int y = -1);
void simulate_double_click(Control& control, int x = -1, int y = -1);

// A press of the right button also asks for the context menu, as the window system does.
enum class MouseAction { press, move, release };
void simulate_mouse(Control& control, MouseAction action, MouseButton button, ShiftState shift,
                    int x, int y);

// Turns the mouse wheel over the middle of the control by whole notches: positive away
// from the user (up), negative towards the user (down).
void simulate_wheel(Control& control, int notches);

// Types CP932 text into the focused part of the control, character by character.
void simulate_typing(Control& control, const std::string& text);
// Types one character given by its code point (for characters CP932 lacks).
void simulate_typing_character(Control& control, char32_t code_point);

// Presses a key: 13 Enter, 27 Escape, 9 Tab, 8 Backspace, 37..40 the arrow keys,
// 35 End, 36 Home, 46 Delete; with Shift, Ctrl or Alt held as `shift` says.
void simulate_key(Control& control, int key, ShiftState shift = {});

// Presses a key combination such as "Ctrl+N" while the form is the active window, as the
// window system delivers it: the shortcut of the form or of a menu item that answers to
// it runs (two that answer to the same keys both stay idle, as for the user). False when
// no shortcut answers to the keys.
bool simulate_shortcut(Form& form, const std::string& keys);

// Presses the window's close box.
void simulate_close_box(Form& form);

// Moves the mouse onto the control (its hint shows), and off it again.
void simulate_hover(Control& control);
void simulate_mouse_leave(Control& control);

// Right-clicks the control: its popup menu, or its nearest parent's, opens.
void simulate_context_menu(Control& control);

// Chooses a menu item as the user does.
void simulate_menu_choice(MenuItem& item);

// Opens the item's submenu as the user does and returns the captions of the entries it
// shows, top to bottom (separators as "-", those the menu collapses left out); the
// submenu is closed again.
std::vector<std::string> simulate_submenu_entries(MenuItem& item);

// What an open or save dialog shows as it opens, read without waiting for the user: its
// title, the file-type lines, the chosen one and the index it would report (as
// filter_index), the names of the files it lists in its folder under the chosen type
// (folders left out), in byte order, and its type column as its list shows it: "name: type"
// for every entry it lists, folders included, in byte order; its date column, "name: date"
// in byte order; and
// the headings of the columns too narrow for what they show.
struct FileDialogView {
    std::string title;
    std::vector<std::string> file_types;
    std::string chosen_type;
    int chosen_index = 0;
    std::vector<std::string> files;
    std::vector<std::string> type_column;
    std::vector<std::string> date_column;
    std::vector<std::string> cut_columns;
};
FileDialogView simulate_file_dialog_view(const FileDialog& dialog);

// A box of show_confirm_box with that text and caption, as it opens: its width (frame
// included), the width its caption needs in the title bar, and whether its text shows
// whole. The box is closed again.
struct MessageBoxView {
    int width = 0;
    int caption_needs = 0;
    bool text_whole = false;
};
MessageBoxView simulate_message_box_view(const std::string& text, const std::string& caption);

// The toolkit's boxes and dialogs as the programs open them.
enum class ToolkitDialog { error_box, question, print_dialog, printer_setup, open_file };

// Where the toolkit's box or dialog of that kind lies on the screen, frame included, as it
// opens from the active window; it is then closed unanswered.
ScreenArea simulate_toolkit_dialog_frame(ToolkitDialog kind);

// How the user closes a question without pressing one of its buttons.
enum class QuestionClosing { escape_key, close_box };

// The box of ask_yes_no (or of ask_yes_no_cancel when `cancel_shown`) with that text, shown
// and closed as `closing` says: the answer it gives, 1 はい, 0 いいえ or 2 neither; -1 when
// the box stayed open.
int simulate_question_closed(const std::string& text, bool cancel_shown, QuestionClosing closing);

// What the user reads of a grid cell: its text as the column shows it (cut with "…" where
// the column is too narrow), and the text that shows while the mouse rests on the cell
// ("" for none).
struct CellView {
    std::string shown;
    std::string hover;
};
CellView simulate_cell_view(const StringGrid& grid, int column, int row);

// What the file chooser behind the button "…" of the toolkit's print dialog shows as it
// opens for the program's printer, read as simulate_file_dialog_view reads a dialog; the
// chooser and the print dialog are then cancelled.
FileDialogView simulate_print_file_chooser_view();

// Makes every running timer fire at each pass of the message pump, as on a machine too
// slow for their intervals (true), or gives them back their own intervals (false).
void simulate_timers_always_due(bool due);

// Chooses a tab of a page control or tab control as the user does.
void simulate_tab_choice(Control& tabs, int index);

// The texts of the toolkit's print dialog as it opens: the captions of its labels, buttons,
// groups and tabs, hidden ones included, in the order of its widgets; then those of the
// properties its button opens.
std::vector<std::string> simulate_print_dialog_texts();

// The print dialog as the program opens it for its printer, its print button pressed: the
// file it proposes, the questions it asks before it prints (each answered No), and whether
// it closed to print.
struct PrintDialogRun {
    std::string proposed_file;
    std::vector<std::string> questions;
    bool printed = false;
};
PrintDialogRun simulate_print_dialog_run();

// The text the user sees on the control: an edit's or combo box's text, a label's or
// button's caption, a cell of a string grid.
std::string shown_text(const Control& control, int column = 0, int row = 0);

}  // namespace platform

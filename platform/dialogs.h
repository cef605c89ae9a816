// Message boxes of the system.
#pragma once

#include <string>

// Shows an OK box with the caption "確認" and the text; returns 1 when closed, after one
// pass of the message pump.
int show_confirm_box(const std::string& text);

// Asks a Yes/No question under the caption "選択"; 1 for Yes, 0 for No, 2 when the box is
// closed with Esc or its close box, which answer neither: the caller abandons its command
// then. Runs one pass of the message pump.
int ask_yes_no(const std::string& text);

namespace platform {

// Shows an error that escaped an event handler; the program goes on.
void show_error_box(const std::string& text);

// The overview program's warning box and information box, with their caption and an OK
// button.
void show_warning_box(const std::string& text, const std::string& caption);
void show_information_box(const std::string& text, const std::string& caption);

// Asks a Yes/No/Cancel question: 1 for Yes, 0 for No, 2 for Cancel (or Esc or the close box).
int ask_yes_no_cancel(const std::string& text, const std::string& caption);

// The roof program's fatal-error question, with the caption "エラー・・・強制終了しますか？"
// and OK and Cancel buttons: 1 for OK (the caller ends the program), 0 for Cancel.
int ask_fatal_error(const std::string& text);

}  // namespace platform

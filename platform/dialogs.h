// Message boxes of the system.
#pragma once

#include <string>

// Shows an OK box with the caption "確認" and the text; returns 1 when closed, after one
// pass of the message pump.
int show_confirm_box(const std::string& text);

// Asks a Yes/No question under the caption "選択"; 1 for Yes, 0 for No.
int ask_yes_no(const std::string& text);

namespace platform {

// Shows an error that escaped an event handler; the program goes on.
void show_error_box(const std::string& text);

}  // namespace platform

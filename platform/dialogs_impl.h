// Private to platform/*.cpp: the message box as the program shows it.
#pragma once

#include "platform/prompt_script.h"

#include <QMessageBox>

#include <memory>
#include <string>

namespace platform {

// A message box with its icon, text, caption and buttons, as wide as its caption needs.
std::unique_ptr<QMessageBox> make_message_box(QMessageBox::Icon icon, const std::string& text,
                                              const std::string& caption,
                                              QMessageBox::StandardButtons buttons);

// The box of a question with はい and いいえ, and キャンセル when `cancel_shown`. Esc and the
// close box answer neither はい nor いいえ: they close the box as キャンセル, shown or not.
std::unique_ptr<QMessageBox> make_question_box(const std::string& text, const std::string& caption,
                                               bool cancel_shown);
// The answer of a question box once closed: 1 for はい, 0 for いいえ, 2 for neither.
int question_answer(const QMessageBox& box);

// Asks the question (a yes_no or yes_no_cancel prompt under the script): 1 for はい, 0 for
// いいえ, 2 for neither.
int ask_question(PromptKind kind, const std::string& text, const std::string& caption);

}  // namespace platform

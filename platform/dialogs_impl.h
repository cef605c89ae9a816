// Private to platform/*.cpp: the message box as the program shows it.
#pragma once

#include <QMessageBox>

#include <memory>
#include <string>

namespace platform {

// A message box with its icon, text, caption and buttons, as wide as its caption needs.
std::unique_ptr<QMessageBox> make_message_box(QMessageBox::Icon icon, const std::string& text,
                                              const std::string& caption,
                                              QMessageBox::StandardButtons buttons);

}  // namespace platform

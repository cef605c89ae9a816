// Private to platform/*.cpp: conversions between the system's plain values and Qt's.
#pragma once

#include "platform/control.h"

#include <QColor>
#include <QString>
#include <Qt>
#include <string>

namespace platform {

// CP932 bytes to a Qt string, for a widget or a window title.
QString to_qt(const std::string& cp932);

// A Qt string to CP932 bytes; a character CP932 lacks becomes "?".
std::string from_qt(const QString& text);

// True when every character of the text has a CP932 form.
bool fits_cp932(const QString& text);

// Length of the text in CP932 bytes.
int cp932_length(const QString& text);

// The system's 0x00BBGGRR colour and Qt's colour.
QColor to_qcolor(Colour colour);
Colour from_qcolor(const QColor& colour);

// Shift state of a mouse or key event.
ShiftState shift_state(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                       bool double_click = false);

}  // namespace platform

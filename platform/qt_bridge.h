// Private to platform/*.cpp: conversions between the system's plain values and Qt's.
#pragma once

#include "platform/control.h"

#include <QColor>
#include <QString>
#include <QValidator>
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

// Accepts only texts that CP932 can hold and, when `max_bytes` (read at each check) is
// above 0, that many CP932 bytes at most: typing beyond either is refused.
class Cp932Validator : public QValidator {
public:
    Cp932Validator(const int& max_bytes, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    const int& max_bytes_;
};

// The system's 0x00BBGGRR colour and Qt's colour.
QColor to_qcolor(Colour colour);
Colour from_qcolor(const QColor& colour);

// Shift state of a mouse or key event.
ShiftState shift_state(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                       bool double_click = false);

}  // namespace platform

/*
 * Carries text between CP932 and Qt by way of UTF-8, with the validator measuring a text through
 * the same conversion from_qt uses, and repacks colours and key flags for each side.
 */
#include "platform/qt_bridge.h"

#include "platform/text.h"

#include <QByteArray>

namespace platform {

QString to_qt(const std::string& cp932) {
    return QString::fromUtf8(cp932_to_utf8(cp932).c_str());
}

std::string from_qt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8_to_cp932(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool fits_cp932(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    int unconvertible = 0;
    utf8_to_cp932(std::string(utf8.constData(), static_cast<size_t>(utf8.size())),
                  &unconvertible);
    return unconvertible == 0;
}

int cp932_length(const QString& text) { return static_cast<int>(from_qt(text).size()); }

// Only a reference to the limit is kept, so the integer must outlive the validator, and a changed
// limit counts from the next check.
Cp932Validator::Cp932Validator(const int& max_bytes, QObject* parent)
    : QValidator(parent), max_bytes_(max_bytes) {}

QValidator::State Cp932Validator::validate(QString& input, int&) const {
    // This test comes before the length, because from_qt would count a character CP932 lacks as a
    // plain "?".
    if (!fits_cp932(input)) return Invalid;
    if (max_bytes_ > 0 && cp932_length(input) > max_bytes_) return Invalid;
    return Acceptable;
}

// Red sits in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0. Bits above the lowest
// 24 are ignored.
QColor to_qcolor(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour from_qcolor(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

ShiftState shift_state(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                       bool double_click) {
    ShiftState state;
    state.shift = modifiers.testFlag(Qt::ShiftModifier);
    state.ctrl = modifiers.testFlag(Qt::ControlModifier);
    state.alt = modifiers.testFlag(Qt::AltModifier);
    state.left = buttons.testFlag(Qt::LeftButton);
    state.right = buttons.testFlag(Qt::RightButton);
    state.middle = buttons.testFlag(Qt::MiddleButton);
    state.double_click = double_click;
    return state;
}

}  // namespace platform

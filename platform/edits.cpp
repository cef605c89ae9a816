/*
 * Builds the one-line edit, the masked edit and the arrow pair on toolkit widgets. Both edits pass
 * through the MaskTag constructor, which makes the QLineEdit and wires typing to on_change; text
 * set later from code reports through set_text instead. The arrow pair keeps its range and
 * position itself: a click goes through step, which moves the position, clamps it and then fires
 * the event.
 */
#include "platform/edits.h"

#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/qt_bridge.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace platform {
namespace {


QLineEdit* line_edit(const Control& control) { return static_cast<QLineEdit*>(widget_of(control)); }

// The system writes '0' for a required digit and '9' for an optional one; the toolkit
// the other way round.
QString toolkit_mask(const std::string& mask) {
    // Each character is converted once from the source mask, so the swap cannot undo itself:
    // "000-9999" becomes "999-0000".
    QString converted;
    for (char ch : mask) {
        if (ch == '0')
            converted += QLatin1Char('9');
        else if (ch == '9')
            converted += QLatin1Char('0');
        else
            converted += QLatin1Char(ch);
    }
    return converted;
}

}  // namespace

Edit::Edit(Control* parent, const std::string& name, const std::string& text)
    : Edit(parent, name, MaskTag{}) {
    line_edit(*this)->setText(to_qt(text));
}

Edit::Edit(Control* parent, const std::string& name, MaskTag) : Control(parent, name) {
    auto* edit = new QLineEdit;
    edit->setValidator(new Cp932Validator(max_length_, edit));
    attach_widget(*this, edit);
    // textEdited is emitted for the user's edits but not for setText, so the text given at
    // construction fires nothing and set_text has to report its own change.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] {
        if (events_live(*this)) fire(on_change);
    });
}

std::string Edit::text() const { return from_qt(line_edit(*this)->text()); }

void Edit::set_text(const std::string& text) {
    const QString value = to_qt(text);
    QLineEdit* edit = line_edit(*this);
    // Setting the text already shown ends here, so a handler that writes the same text back does
    // not set off another change.
    if (value == edit->text()) return;
    edit->setText(value);
    fire_code_change(*this, on_change);
}

int Edit::max_length() const { return max_length_; }
void Edit::set_max_length(int bytes) { max_length_ = bytes < 0 ? 0 : bytes; }
bool Edit::read_only() const { return line_edit(*this)->isReadOnly(); }
void Edit::set_read_only(bool read_only) { line_edit(*this)->setReadOnly(read_only); }
void Edit::select_all() { line_edit(*this)->selectAll(); }

MaskEdit::MaskEdit(Control* parent, const std::string& name, const std::string& mask,
                   const std::string& text)
    : Edit(parent, name, MaskTag{}) {
    // The mask goes in first, so that the text is fitted to it.
    set_edit_mask(mask);
    line_edit(*this)->setText(to_qt(text));
}

void MaskEdit::set_edit_mask(const std::string& mask) {
    QLineEdit* edit = line_edit(*this);
    // The part after ';' makes the space the blank character, so "000" is set as "999; ". An empty
    // mask passes an empty string, which takes the mask off.
    edit->setInputMask(mask.empty() ? QString() : toolkit_mask(mask) + QStringLiteral("; "));
}

UpDown::UpDown(Control* parent, const std::string& name, ArrowLayout arrows)
    : Control(parent, name) {
    auto* pair = new QWidget;
    auto* layout = new QBoxLayout(
        arrows == ArrowLayout::vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
        pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const bool vertical = arrows == ArrowLayout::vertical;
    auto* first = new QToolButton;
    auto* second = new QToolButton;
    first->setArrowType(vertical ? Qt::UpArrow : Qt::LeftArrow);
    second->setArrowType(vertical ? Qt::DownArrow : Qt::RightArrow);
    for (QToolButton* arrow : {first, second}) {
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
    }
    attach_widget(*this, pair);
    data().click_from_mouse = false;
    const UpDownButton first_is = vertical ? UpDownButton::up : UpDownButton::down;
    const UpDownButton second_is = vertical ? UpDownButton::down : UpDownButton::up;
    QObject::connect(first, &QToolButton::clicked, pair, [this, first_is] { step(first_is); });
    QObject::connect(second, &QToolButton::clicked, pair, [this, second_is] { step(second_is); });
}

int UpDown::min() const { return min_; }
int UpDown::max() const { return max_; }

// A maximum below the minimum is raised to it, so (5, 2) gives 5..5; the clamp in set_position
// relies on that order. The position is then pulled into the new range without firing an event.
void UpDown::set_range(int min, int max) {
    min_ = min;
    max_ = max < min ? min : max;
    set_position(position_);
}

int UpDown::position() const { return position_; }

void UpDown::set_position(int position) {
    position_ = position < min_ ? min_ : position > max_ ? max_ : position;
}

// At a limit the position stays but the event still fires: up at 100 in 0..100 gives 101, clamped
// to 100.
void UpDown::step(UpDownButton button) {
    if (!events_live(*this)) return;
    set_position(position_ + (button == UpDownButton::up ? 1 : -1));
    fire(on_click_button, button);
}

}  // namespace platform

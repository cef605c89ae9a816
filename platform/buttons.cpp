/*
 * Wraps the toolkit's push buttons, tool buttons, check boxes and radio buttons as controls with
 * an on_click event. User clicks arrive through the widgets' signals and are passed on while
 * events_live allows it. Changes made by code set the widget with its signals blocked, then report
 * through fire_code_change, so one change isn't reported twice. The radio classes also hold their
 * own copy of the choice, which has to be kept in step with the widgets.
 */
#include "platform/buttons.h"

#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/qt_bridge.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace platform {
namespace {

// Room beside the items of a radio group, left of the circles and right of the captions.
constexpr int radio_group_margin = 6;

// Holds for controls whose widget is a button; a RadioGroup's widget is a group box and must not
// come here.
QAbstractButton* button_widget(const Control& control) {
    return static_cast<QAbstractButton*>(widget_of(control));
}

QButtonGroup* radio_items(const RadioGroup& group) {
    return widget_of(group)->findChild<QButtonGroup*>();
}

// Sets a check state without the widget's own signals.
void set_check_state(QAbstractButton* button, bool checked) {
    const bool blocked = button->blockSignals(true);
    const bool exclusive = button->autoExclusive();
    // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted for
    // the change and put back afterwards.
    if (!checked) button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
    button->blockSignals(blocked);
}

}  // namespace

Button::Button(Control* parent, const std::string& name, const std::string& caption)
    : Button(parent, name, caption, false) {}

Button::Button(Control* parent, const std::string& name, const std::string& caption, bool flat)
    : Control(parent, name) {
    QAbstractButton* button = nullptr;
    if (flat) {
        auto* tool = new QToolButton;
        tool->setAutoRaise(true);
        button = tool;
    } else {
        button = new QPushButton;
        // Qt makes push buttons in a dialog auto-default, which would let the Enter key press
        // them.
        static_cast<QPushButton*>(button)->setAutoDefault(false);
    }
    button->setText(to_qt(caption));
    attach_widget(*this, button);
    data().click_from_mouse = false;
    // User clicks take the same path as a call of click() from code, so the modal result is
    // handled in one place.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { click(); });
}

std::string Button::caption() const { return from_qt(button_widget(*this)->text()); }
void Button::set_caption(const std::string& caption) { button_widget(*this)->setText(to_qt(caption)); }
int Button::modal_result() const { return modal_result_; }
void Button::set_modal_result(int result) { modal_result_ = result; }

// A modal result of 0 means the button sets none. Otherwise the form gets the result before
// on_click runs, so the handler already finds it set.
void Button::click() {
    if (!events_live(*this)) return;
    if (modal_result_ != 0 && owner_form()) owner_form()->set_modal_result(modal_result_);
    fire(on_click);
}

namespace {

QIcon standard_icon(ButtonGlyph glyph) {
    switch (glyph) {
    case ButtonGlyph::open:
        return QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton);
    case ButtonGlyph::save:
        return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
    case ButtonGlyph::close:
        return QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
    default:
        return QIcon();
    }
}

}  // namespace

SpeedButton::SpeedButton(Control* parent, const std::string& name, const std::string& caption,
                         ButtonGlyph glyph)
    : Button(parent, name, caption, true) {
    // The pictures of a toolbar: 16 pixels square.
    constexpr int glyph_size = 16;
    const QIcon icon = standard_icon(glyph);
    // Without a picture the button stays as the base constructor made it, showing its caption.
    if (icon.isNull()) return;
    // The cast relies on the base constructor having been called with flat = true, which makes a
    // QToolButton.
    auto* tool = static_cast<QToolButton*>(widget_of(*this));
    tool->setIcon(icon);
    tool->setIconSize(QSize(glyph_size, glyph_size));
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tool->setToolTip(to_qt(caption));
}

bool SpeedButton::shows_glyph() const {
    const auto* tool = static_cast<const QToolButton*>(widget_of(*this));
    return !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
}

CheckBox::CheckBox(Control* parent, const std::string& name, const std::string& caption)
    : Control(parent, name) {
    auto* box = new QCheckBox(to_qt(caption));
    attach_widget(*this, box);
    data().click_from_mouse = false;
    // Qt sends clicked after the state has flipped, so the handler reads the new state. setChecked
    // doesn't send it, which leaves code changes to set_checked.
    QObject::connect(box, &QAbstractButton::clicked, box, [this] {
        if (events_live(*this)) fire(on_click);
    });
}

std::string CheckBox::caption() const { return from_qt(button_widget(*this)->text()); }
void CheckBox::set_caption(const std::string& caption) { button_widget(*this)->setText(to_qt(caption)); }
bool CheckBox::checked() const { return button_widget(*this)->isChecked(); }

void CheckBox::set_checked(bool checked) {
    // Setting the state it already has fires nothing.
    if (checked == this->checked()) return;
    set_check_state(button_widget(*this), checked);
    fire_code_change(*this, on_click);
}

RadioButton::RadioButton(Control* parent, const std::string& name, const std::string& caption)
    : Control(parent, name) {
    auto* radio = new QRadioButton(to_qt(caption));
    attach_widget(*this, radio);
    data().click_from_mouse = false;
    // Tracks the state whoever changes it (a sibling being checked clears this one).
    QObject::connect(radio, &QAbstractButton::toggled, radio, [this](bool on) { checked_ = on; });
    // A click on the checked button changes nothing and fires nothing.
    QObject::connect(radio, &QAbstractButton::pressed, radio, [this] {
        // Must be noted at the press: by the time clicked arrives, toggled has already set
        // checked_, and a fresh choice would look like a click on the checked button.
        pressed_while_checked_ = checked_;
    });
    QObject::connect(radio, &QAbstractButton::clicked, radio, [this] {
        if (events_live(*this) && !pressed_while_checked_) fire(on_click);
    });
}

std::string RadioButton::caption() const { return from_qt(button_widget(*this)->text()); }
void RadioButton::set_caption(const std::string& caption) { button_widget(*this)->setText(to_qt(caption)); }
bool RadioButton::checked() const { return checked_; }

void RadioButton::set_checked(bool checked) {
    if (checked == checked_) return;
    QAbstractButton* radio = button_widget(*this);
    const bool blocked = radio->blockSignals(true);
    // Unchecking needs exclusivity off, or Qt would keep the button checked. Checking needs it on,
    // so that Qt clears the sibling that was checked.
    radio->setAutoExclusive(checked);
    radio->setChecked(checked);
    radio->setAutoExclusive(true);
    radio->blockSignals(blocked);
    // The blocked toggled signal would have done this, so it is done by hand.
    checked_ = checked;
    if (checked) {
        // Clears the siblings' own copies without firing their on_click. A control with no parent
        // gets an empty list.
        for (Control* sibling : parent() ? parent()->children() : std::vector<Control*>()) {
            auto* other = dynamic_cast<RadioButton*>(sibling);
            if (other && other != this) other->checked_ = false;
        }
    }
    fire_code_change(*this, on_click);
}

RadioGroup::RadioGroup(Control* parent, const std::string& name, const std::string& caption)
    : Control(parent, name) {
    auto* box = new QGroupBox(to_qt(caption));
    // The items share the box below its caption evenly, as the system's radio groups do:
    // the toolkit's usual margins and row spacing would leave a short group too little
    // height for a radio circle and its caption.
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(radio_group_margin, 0, radio_group_margin, 0);
    layout->setVerticalSpacing(0);
    // As a child of the box it can be found by radio_items and is deleted together with the box.
    auto* group = new QButtonGroup(box);
    attach_widget(*this, box);
    QObject::connect(group, &QButtonGroup::idClicked, box, [this](int id) { user_chose(id); });
}

RadioGroup::~RadioGroup() = default;

std::string RadioGroup::caption() const {
    return from_qt(static_cast<QGroupBox*>(widget_of(*this))->title());
}

void RadioGroup::set_caption(const std::string& caption) {
    static_cast<QGroupBox*>(widget_of(*this))->setTitle(to_qt(caption));
}

void RadioGroup::set_items(const std::vector<std::string>& items) {
    items_ = items;
    // The choice is kept by position, not by text: going from 5 items to 3 keeps index 2 but turns
    // index 4 into -1, without an event. It comes before the layout, which checks the button at
    // item_index_.
    if (item_index_ >= item_count()) item_index_ = -1;
    lay_out_items();
}

void RadioGroup::add_item(const std::string& item) {
    items_.push_back(item);
    lay_out_items();
}

int RadioGroup::item_count() const { return static_cast<int>(items_.size()); }

std::string RadioGroup::item(int index) const {
    return index >= 0 && index < item_count() ? items_[index] : std::string();
}

int RadioGroup::columns() const { return columns_; }

void RadioGroup::set_columns(int columns) {
    // At least 1, because lay_out_items divides by it.
    columns_ = columns < 1 ? 1 : columns;
    lay_out_items();
}

// The state lives in the button alone, and lay_out_items replaces the buttons. Call this after the
// items and columns are set. An index without a button is ignored.
void RadioGroup::set_item_enabled(int index, bool enabled) {
    if (QAbstractButton* button = radio_items(*this)->button(index)) button->setEnabled(enabled);
}

bool RadioGroup::item_enabled(int index) const {
    const QAbstractButton* button = radio_items(*this)->button(index);
    return button && button->isEnabled();
}

int RadioGroup::item_index() const { return item_index_; }

void RadioGroup::set_item_index(int index) {
    // -1 is allowed and clears the choice; an index out of range or already chosen changes nothing
    // and fires nothing.
    if (index < -1 || index >= item_count() || index == item_index_) return;
    QButtonGroup* group = radio_items(*this);
    // An exclusive group won't let its checked button be cleared, which index -1 needs and which
    // also happens when the old button comes before the new one.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        set_check_state(button, group->id(button) == index);
    group->setExclusive(true);
    item_index_ = index;
    fire_code_change(*this, on_click);
}

void RadioGroup::user_chose(int index) {
    if (index == item_index_ || !events_live(*this)) return;
    // Stored before the event, so a handler that asks item_index() gets the new choice.
    item_index_ = index;
    fire(on_click);
}

// Items run down the columns, as many to a column as the count needs.
void RadioGroup::lay_out_items() {
    QButtonGroup* group = radio_items(*this);
    auto* layout = static_cast<QGridLayout*>(widget_of(*this)->layout());
    // buttons() returns a list of its own, so removing from the group doesn't disturb the loop.
    // Deleting a button also takes it out of the layout.
    for (QAbstractButton* button : group->buttons()) {
        group->removeButton(button);
        delete button;
    }
    // Rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 to a column, so item 3 goes to row
    // 0 of column 1. With no items this is 0, but the loop that divides by it doesn't run.
    const int per_column = (item_count() + columns_ - 1) / columns_;
    for (int i = 0; i < item_count(); ++i) {
        auto* button = new QRadioButton(to_qt(items_[i]));
        button->setChecked(i == item_index_);
        // The id is the item's index, which is what idClicked hands to user_chose and what
        // button(index) looks up.
        group->addButton(button, i);
        layout->addWidget(button, i % per_column, i / per_column);
    }
}

}  // namespace platform

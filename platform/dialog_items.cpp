#include "platform/dialog_items.h"

#include "platform/buttons.h"
#include "platform/control_impl.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

namespace platform {

void DialogItems::bind_item(int id, Control& control) { items_.emplace_back(id, &control); }

Control* DialogItems::item(int id) const {
    for (const auto& [item_id, control] : items_)
        if (item_id == id) return control;
    return nullptr;
}

std::string DialogItems::item_text(int id) const {
    Control* control = item(id);
    if (auto* edit = dynamic_cast<Edit*>(control)) return edit->text();
    if (auto* combo = dynamic_cast<ComboBox*>(control)) return combo->text();
    if (auto* label = dynamic_cast<Label*>(control)) return label->caption();
    if (auto* button = dynamic_cast<Button*>(control)) return button->caption();
    if (auto* box = dynamic_cast<CheckBox*>(control)) return box->caption();
    if (auto* radio = dynamic_cast<RadioButton*>(control)) return radio->caption();
    if (auto* group = dynamic_cast<GroupBox*>(control)) return group->caption();
    if (auto* view = dynamic_cast<TextView*>(control)) {
        std::string text;
        for (const std::string& line : view->lines()) text += (text.empty() ? "" : "\r\n") + line;
        return text;
    }
    return std::string();
}

void DialogItems::set_item_text(int id, const std::string& text) {
    Control* control = item(id);
    if (auto* edit = dynamic_cast<Edit*>(control)) edit->set_text(text);
    if (auto* combo = dynamic_cast<ComboBox*>(control)) combo->set_text(text);
    if (auto* label = dynamic_cast<Label*>(control)) label->set_caption(text);
    if (auto* button = dynamic_cast<Button*>(control)) button->set_caption(text);
    if (auto* box = dynamic_cast<CheckBox*>(control)) box->set_caption(text);
    if (auto* radio = dynamic_cast<RadioButton*>(control)) radio->set_caption(text);
    if (auto* group = dynamic_cast<GroupBox*>(control)) group->set_caption(text);
    if (auto* view = dynamic_cast<TextView*>(control)) view->set_lines({text});
}

bool DialogItems::button_checked(int id) const {
    Control* control = item(id);
    if (auto* box = dynamic_cast<CheckBox*>(control)) return box->checked();
    if (auto* radio = dynamic_cast<RadioButton*>(control)) return radio->checked();
    return false;
}

void DialogItems::check_button(int id, bool checked) {
    Control* control = item(id);
    if (auto* box = dynamic_cast<CheckBox*>(control)) box->set_checked(checked);
    if (auto* radio = dynamic_cast<RadioButton*>(control)) radio->set_checked(checked);
}

void DialogItems::check_radio_button(int first, int last, int id) {
    for (int each = first; each <= last; ++each)
        if (each != id) check_button(each, false);
    check_button(id, true);
}

int DialogItems::checked_radio_button(int first, int last) const {
    for (int each = first; each <= last; ++each)
        if (button_checked(each)) return each;
    return 0;
}

DialogPage::DialogPage(Control* parent, const std::string& name) : Control(parent, name) {
    attach_widget(*this, new QWidget);
}

DialogForm::DialogForm(const std::string& name) : Form(name, FormKind::dialog) {}

}  // namespace platform

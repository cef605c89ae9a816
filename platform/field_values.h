// Private to platform/*.cpp: what the user can type or choose in a dialog (its edits, combo
// boxes, check boxes, radio groups and memos), taken as the dialog opens and put back when
// it is closed with Esc, its close box or its cancel button, so that its next opening shows
// what was in force and none of the typing.
#pragma once

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/text_views.h"

#include <string>
#include <vector>

namespace platform {

class FieldValues {
public:
    // The values of every field under `root`, in the order of the controls.
    explicit FieldValues(Control& root);
    // Sets each field back as it was taken, as the program would (its change handlers
    // run, so that what depends on a choice follows it).
    void put_back() const;

private:
    struct Field {
        Control* control;
        std::string text;
        int index;
        std::vector<std::string> lines;
    };
    void take(Control& control);

    std::vector<Field> fields_;
};

inline FieldValues::FieldValues(Control& root) {
    for (Control* child : root.children()) take(*child);
}

inline void FieldValues::take(Control& control) {
    if (const auto* edit = dynamic_cast<const Edit*>(&control)) {
        if (!edit->read_only()) fields_.push_back({&control, edit->text(), 0, {}});
    } else if (const auto* combo = dynamic_cast<const ComboBox*>(&control)) {
        fields_.push_back({&control, combo->text(), combo->item_index(), {}});
    } else if (const auto* box = dynamic_cast<const CheckBox*>(&control)) {
        fields_.push_back({&control, {}, box->checked() ? 1 : 0, {}});
    } else if (const auto* group = dynamic_cast<const RadioGroup*>(&control)) {
        fields_.push_back({&control, {}, group->item_index(), {}});
    } else if (const auto* view = dynamic_cast<const TextView*>(&control)) {
        if (!view->read_only()) fields_.push_back({&control, {}, 0, view->lines()});
    }
    for (Control* child : control.children()) take(*child);
}

inline void FieldValues::put_back() const {
    for (const Field& field : fields_) {
        Control& control = *field.control;
        if (auto* edit = dynamic_cast<Edit*>(&control)) {
            if (edit->text() != field.text) edit->set_text(field.text);
        } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
            if (combo->style() == ComboStyle::drop_down_list) {
                if (combo->item_index() != field.index) combo->set_item_index(field.index);
            } else if (combo->text() != field.text) {
                combo->set_text(field.text);
            }
        } else if (auto* box = dynamic_cast<CheckBox*>(&control)) {
            if (box->checked() != (field.index == 1)) box->set_checked(field.index == 1);
        } else if (auto* group = dynamic_cast<RadioGroup*>(&control)) {
            if (group->item_index() != field.index) group->set_item_index(field.index);
        } else if (auto* view = dynamic_cast<TextView*>(&control)) {
            if (view->lines() != field.lines) view->set_lines(field.lines);
        }
    }
}

}  // namespace platform

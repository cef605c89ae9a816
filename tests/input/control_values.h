// Values the designer enters into the text input's controls and reads back from them, for
// the tables of bound controls: the text of an edit or a free combo box, the index of a
// fixed list, a list box or a radio group, "1" or "0" for a check box or a radio button.
#pragma once

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace vk_test {

inline void enter(platform::Control& control, const std::string& value) {
    if (auto* combo = dynamic_cast<platform::ComboBox*>(&control)) {
        if (combo->style() == platform::ComboStyle::drop_down_list)
            combo->set_item_index(std::atoi(value.c_str()));
        else
            combo->set_text(value);
    } else if (auto* list = dynamic_cast<platform::ListBox*>(&control)) {
        list->set_item_index(std::atoi(value.c_str()));
    } else if (auto* edit = dynamic_cast<platform::Edit*>(&control)) {
        edit->set_text(value);
    } else if (auto* box = dynamic_cast<platform::CheckBox*>(&control)) {
        box->set_checked(value == "1");
    } else if (auto* button = dynamic_cast<platform::RadioButton*>(&control)) {
        button->set_checked(value == "1");
    } else if (auto* group = dynamic_cast<platform::RadioGroup*>(&control)) {
        group->set_item_index(std::atoi(value.c_str()));
    }
}

// What the control shows, in the terms of `enter`.
inline std::string shown(const platform::Control& control) {
    if (auto* combo = dynamic_cast<const platform::ComboBox*>(&control))
        return combo->style() == platform::ComboStyle::drop_down_list ? std::to_string(combo->item_index())
                                                                      : combo->text();
    if (auto* list = dynamic_cast<const platform::ListBox*>(&control)) return std::to_string(list->item_index());
    if (auto* edit = dynamic_cast<const platform::Edit*>(&control)) return edit->text();
    if (auto* box = dynamic_cast<const platform::CheckBox*>(&control)) return box->checked() ? "1" : "0";
    if (auto* button = dynamic_cast<const platform::RadioButton*>(&control))
        return button->checked() ? "1" : "0";
    if (auto* group = dynamic_cast<const platform::RadioGroup*>(&control))
        return std::to_string(group->item_index());
    return "?";
}

// Loads another project (a new one) into the form, then the model as it was again, so that
// the controls show only what the load brings back.
inline void reload_after_another_project(TTinp& form) {
    const std::vector<unsigned char> stored(reinterpret_cast<unsigned char*>(&vkcom),
                                            reinterpret_cast<unsigned char*>(&vkcom) + sizeof vkcom);
    reset_model(false);
    set_new_project_defaults();
    form.Label81Click();
    std::memcpy(&vkcom, stored.data(), sizeof vkcom);
    form.Label81Click();
}

}  // namespace vk_test

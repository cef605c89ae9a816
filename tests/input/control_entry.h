// Entering values into the controls of the text input as the user would, and reading back
// what they show; the round trip of one bound control through a store and a load.
#pragma once

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "model/text_numbers.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/fixed_memory.h"
#include "platform/lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace vk_test {

// What the user enters into a control: the text of an edit or a free combo box, the index
// of a fixed list, a list box or a radio group, "1" or "0" for a check box or a radio button.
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

// Where the model waits while another project is shown: a fixed table like the model, so
// that keeping the model and putting it back copy only the pages that hold something. Each
// keeping overwrites the whole of it.
inline building_model_record& kept_model() {
    static building_model_record& kept = platform::fixed_table<building_model_record>();
    return kept;
}

// Loads another project (a new one) into the form, then the model as it was again, so that
// the controls show only what the load brings back.
inline void reload_after_another_project(TTinp& form) {
    platform::copy_fixed_table(&kept_model(), &vkcom, sizeof vkcom);
    reset_model(false);
    set_new_project_defaults();
    form.Label81Click();
    platform::copy_fixed_table(&vkcom, &kept_model(), sizeof vkcom);
    form.Label81Click();
}

inline std::string text_of(const char* field) { return field; }
inline std::string number_of(float field) { return float_to_text(field); }
inline std::string int_of(int field) { return std::to_string(field); }

// A control, what is entered into it, and the model field with what the store puts there.
struct binding_case {
    const char* name;
    const char* control;
    const char* entered;
    std::function<std::string()> field;
    const char* stored;
};

// Enters the value, stores, checks the field; shows another project and then this one
// again, and checks the control shows the value entered.
inline void check_binding_round_trip(TTinp& form, const binding_case& c) {
    platform::Control* control = form.find_component(c.control);
    ASSERT_NE(control, nullptr);
    enter(*control, c.entered);
    form.Label82Click();
    EXPECT_EQ(c.field(), c.stored);
    reload_after_another_project(form);
    EXPECT_EQ(shown(*control), c.entered);
}

}  // namespace vk_test

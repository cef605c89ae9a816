// The check every dialog with an OK passes in the three programs: typed into in every field
// and on every tab, then closed with Esc or with the close box, it ends as cancelled,
// leaves what the program keeps (its model, its files) as it was and shows at its next
// opening what it showed before the typing.
#pragma once

#include "platform/pages.h"
#include "platform/text_views.h"
#include "tests/support/laptop_checks.h"

#include <functional>
#include <string>
#include <vector>

namespace vk_test {

// What the dialog shows in its fields: each shown edit's text, each combo box's text, each
// check box's and radio group's state and each memo's lines, on the page it opens at.
inline std::vector<std::string> field_texts(platform::Form& dialog) {
    std::vector<std::string> texts;
    for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
        if (edit->visible()) texts.push_back(edit->name() + " " + platform::shown_text(*edit));
    for (platform::ComboBox* combo : controls_of<platform::ComboBox>(dialog))
        if (combo->visible()) texts.push_back(combo->name() + " " + combo->text());
    for (platform::CheckBox* box : controls_of<platform::CheckBox>(dialog))
        texts.push_back(box->name() + (box->checked() ? " on" : " off"));
    for (platform::RadioGroup* group : controls_of<platform::RadioGroup>(dialog))
        texts.push_back(group->name() + " " + std::to_string(group->item_index()));
    for (platform::Memo* memo : controls_of<platform::Memo>(dialog))
        for (const std::string& line : memo->lines()) texts.push_back(memo->name() + " " + line);
    return texts;
}

// Types into every field the dialog shows, on every tab: a digit into each edit, the other
// choice of each check box and radio group, the last item of each combo box, a line into
// each memo.
inline void type_into_every_field(platform::Form& dialog) {
    const std::vector<platform::TabControl*> tabs = controls_of<platform::TabControl>(dialog);
    const int pages = tabs.empty() ? 1 : tabs.front()->tab_count();
    const int first_page = tabs.empty() ? 0 : tabs.front()->tab_index();
    for (int page = 0; page < pages; ++page) {
        if (!tabs.empty()) platform::simulate_tab_choice(*tabs.front(), page);
        for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
            if (edit->visible() && edit->enabled() && !edit->read_only()) platform::simulate_typing(*edit, "7");
        for (platform::ComboBox* combo : controls_of<platform::ComboBox>(dialog))
            if (combo->visible() && combo->enabled() && combo->item_count() > 1)
                combo->set_item_index(combo->item_index() == combo->item_count() - 1 ? 0 : combo->item_count() - 1);
        for (platform::CheckBox* box : controls_of<platform::CheckBox>(dialog))
            if (box->visible() && box->enabled()) platform::simulate_click(*box);
        for (platform::RadioGroup* group : controls_of<platform::RadioGroup>(dialog))
            if (group->visible() && group->enabled() && group->item_count() > 1)
                group->set_item_index(group->item_index() == 1 ? 0 : 1);
        for (platform::Memo* memo : controls_of<platform::Memo>(dialog))
            if (!memo->read_only()) memo->set_lines({"typed"});
    }
    if (!tabs.empty()) platform::simulate_tab_choice(*tabs.front(), first_page);
}

// The dialog, typed into and closed with Esc (or its close box): cancelled, `kept` (what
// the program keeps, as bytes) unchanged, and its next opening shows what it showed before.
inline void expect_closing_without_ok_keeps_nothing(platform::Form& dialog, bool close_box,
                                                    const std::function<std::string()>& kept) {
    SCOPED_TRACE(dialog.name() + (close_box ? " closed with the close box" : " closed with Esc"));
    const std::string before = kept();
    std::vector<std::string> shown_at_first;
    platform::script_modal_form(shown_caption(dialog), key_not_answered,
                                [&shown_at_first, close_box](platform::Form& shown) {
                                    shown_at_first = field_texts(shown);
                                    type_into_every_field(shown);
                                    if (close_box)
                                        platform::simulate_close_box(shown);
                                    else
                                        platform::simulate_key(shown, escape_key);
                                });
    EXPECT_EQ(dialog.show_modal(), platform::modal_cancel);
    EXPECT_TRUE(kept() == before) << "what the program keeps changed";
    std::vector<std::string> shown_again;
    platform::script_modal_form(shown_caption(dialog), platform::modal_cancel,
                                [&shown_again](platform::Form& shown) { shown_again = field_texts(shown); });
    dialog.show_modal();
    EXPECT_EQ(shown_again, shown_at_first);
    EXPECT_TRUE(platform::finish_prompt_script().empty());
}

// The bytes of a value the program keeps, for comparing before and after.
template <class Value>
std::string bytes_of(const Value& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace vk_test

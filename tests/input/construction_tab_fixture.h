// The construction-list tab over a new project made in code with no master files in the
// start folder (so every list is empty), one storey 2.8 m high, shown on its tab.
#pragma once

#include "input/construction_tab.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {

class SpecTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        vkcom.kai = 1;
        vkcom.storey_heights.storey_height[0] = 2.8f;
        open_text_input();
    }

    void TearDown() override {
        platform::free_form(Tinp);
        for (const std::string& problem : platform::finish_prompt_script()) ADD_FAILURE() << problem;
    }

    // The text input, created (which shows and loads it) on the tab "壁床仕様".
    static void open_text_input() {
        create_text_input();
        Tinp->set_bounds(0, 0, 1280, 720);
        Tinp->PageControl1.set_active_page(&Tinp->TabSheet21);
    }

    static TTinp& form() { return *Tinp; }
    static spec_tab_page& page() { return *Tinp->spec_tab; }

    // The designer clicks into the control (leaving the one before) and types the text
    // over what it showed.
    static void type(platform::Control& control, const std::string& text) {
        platform::simulate_click(control);
        if (auto* edit = dynamic_cast<platform::Edit*>(&control)) edit->select_all();
        if (auto* combo = dynamic_cast<platform::ComboBox*>(&control)) combo->set_text("");
        platform::simulate_typing(control, text);
    }

    // The designer clicks line `index` of the list, scrolled to its top (leaving the
    // control before).
    static void click_line(platform::ListBox& list, int index) {
        platform::simulate_click(list, 20, index * list_line_height + list_line_height / 2);
    }
    static constexpr int list_line_height = 14;

    static std::vector<std::string> items_of(const platform::ItemList& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.item_count(); ++i) items.push_back(list.item(i));
        return items;
    }

    TempFolder folder;
    StartFolderScope start_folder{folder.path()};
};

}  // namespace vk_test

// The construction-list tab over a new project made in code with no master files in the
// start folder (so every list is empty), one storey 2.8 m high, shown on its tab.
#pragma once

#include "input/spec_tab.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vk_test {

// A window holding the tab as the text input does.
struct SpecTabHost : platform::Form {
    SpecTabHost() : platform::Form("SpecTabHost") {
        set_client_size(1280, 720);
        PageControl1.set_align(platform::Align::client);
    }
    platform::PageControl PageControl1{this, "PageControl1"};
    platform::TabSheet TabSheet21{&PageControl1, "TabSheet21", "壁床仕様"};
    spec_tab_page page{TabSheet21};
};

class SpecTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        vkcom.kai = 1;
        vkcom.storey_heights.storey_height[0] = 2.8f;
        host = std::make_unique<SpecTabHost>();
        host->show();
        page().show_lists();
    }

    void TearDown() override {
        host.reset();
        for (const std::string& problem : platform::finish_prompt_script()) ADD_FAILURE() << problem;
    }

    spec_tab_page& page() { return host->page; }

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
    std::unique_ptr<SpecTabHost> host;
};

}  // namespace vk_test

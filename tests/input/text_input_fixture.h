// The text input built over a new project made in code, for the tests of its frame and its
// pages. The form is a window of its own here; the main-window tests open it in the frame.
#pragma once

#include "input/general_items_page.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "platform/form.h"
#include "tests/input/control_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        recount_spnmax();
        create_text_input();
    }

    void TearDown() override { platform::free_form(Tinp); }

    TTinp& form() { return *Tinp; }
    general_items_page& page() { return *Tinp->general_items; }
};

// Each expected line stands among `lines` after the one before it; others may come between.
inline void expect_lines_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        EXPECT_NE(at, lines.end()) << line;
        if (at == lines.end()) return;
    }
}

}  // namespace vk_test

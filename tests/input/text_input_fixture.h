// The text input built over a new project made in code, for the tests of its frame and its
// pages. The form is a window of its own here; the main-window tests open it in the frame.
#pragma once

#include "input/general_items_page.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "platform/form.h"

#include <gtest/gtest.h>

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

}  // namespace vk_test

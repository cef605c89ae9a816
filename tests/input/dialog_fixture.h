// A dialog of the text input made over a new project of two X spans and three Y spans,
// shown modally and driven through the prompt script by its caption.
#pragma once

#include "model/building_model.h"
#include "model/new_project.h"
#include "platform/form.h"
#include "platform/prompt_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vk_test {

template <class Dialog, Dialog*& global>
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        building_shape_area& shape = vkcom.building_shape;
        for (int span = 1; span < grid_table_slots; ++span) {
            shape.span_lengths_x[span] = span <= 2 ? 0.91 : 0.0;
            shape.span_lengths_y[span] = span <= 3 ? 0.91 : 0.0;
        }
        recount_spnmax();
        platform::create_form(global);
    }

    void TearDown() override { platform::free_form(global); }

    Dialog& dialog() { return *global; }

    // Shows the dialog, lets `drive` act in it as the user, and ends it with `answer`;
    // returns its modal result.
    int show(const std::string& caption, std::function<void(Dialog&)> drive, int answer = platform::modal_ok) {
        platform::script_modal_form(caption, answer, [drive](platform::Form& form) {
            if (drive) drive(static_cast<Dialog&>(form));
        });
        return global->show_modal();
    }
};

}  // namespace vk_test

// The checks every window and dialog of the three programs passes on a laptop's screen of
// 1366x768: each opens within the screen with its caption whole, and every control it
// shows can be reached, on every page; each dialog answers Enter with its default button
// and Esc by cancelling. Each program is checked in a test program of its own, on the
// screen its folder describes, as each runs in a process of its own.
#pragma once

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/whole_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {

constexpr int escape_key = 27;
constexpr int enter_key = 13;
// The result a scripted dialog closes with when the key under test did not end it.
constexpr int key_not_answered = 99;

inline bool is_dialog(const platform::Form& form) { return form.kind() == platform::FormKind::dialog; }

// The forms made since `first`, in the order they were made.
inline std::vector<platform::Form*> forms_made_since(std::size_t first) {
    std::vector<platform::Form*> forms;
    for (std::size_t i = first; i < platform::live_form_count(); ++i) forms.push_back(platform::live_form(i));
    return forms;
}

inline void collect_controls(platform::Control& root, std::vector<platform::Control*>& found) {
    for (platform::Control* child : root.children()) {
        found.push_back(child);
        collect_controls(*child, found);
    }
}

template <class Kind>
inline std::vector<Kind*> controls_of(platform::Form& form) {
    std::vector<platform::Control*> all;
    collect_controls(form, all);
    std::vector<Kind*> found;
    for (platform::Control* control : all)
        if (auto* kind = dynamic_cast<Kind*>(control)) found.push_back(kind);
    return found;
}

// Where the user presses Enter to end the dialog: its first shown one-line edit, else its
// default button (a memo takes Enter for a new line).
inline platform::Control& enter_target(platform::Form& dialog) {
    for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
        if (edit->visible() && edit->enabled()) return *edit;
    return *dialog.default_button();
}

// The caption the dialog shows once it is shown (its showing may set it).
inline std::string shown_caption(platform::Form& dialog) {
    dialog.set_visible(true);
    platform::process_messages();
    const std::string caption = dialog.caption();
    dialog.set_visible(false);
    return caption;
}

// Shows the dialog modally, presses the key in the control `target` chooses and returns
// the result the dialog closed with.
inline int modal_result_after_key(platform::Form& dialog, int key,
                           const std::function<platform::Control&(platform::Form&)>& target) {
    platform::script_modal_form(shown_caption(dialog), key_not_answered,
                                [key, &target](platform::Form& shown) { platform::simulate_key(target(shown), key); });
    return dialog.show_modal();
}

// Enter presses the dialog's default button (its own work is not the subject here: the
// button only records the press, and ends the dialog with its modal result or with OK);
// Esc cancels.
inline void expect_dialog_keys(platform::Form& dialog) {
    SCOPED_TRACE(dialog.name() + " " + dialog.caption());
    if (!controls_of<platform::Button>(dialog).empty()) {
        platform::Button* button = dialog.default_button();
        ASSERT_NE(button, nullptr) << "a dialog with buttons has a default one";
        const auto own_click = button->on_click;
        const int result = button->modal_result() != platform::modal_none ? button->modal_result() : platform::modal_ok;
        bool pressed = false;
        button->on_click = [&pressed, &dialog, result] {
            pressed = true;
            dialog.set_modal_result(result);
        };
        EXPECT_EQ(modal_result_after_key(dialog, enter_key, enter_target), result);
        EXPECT_TRUE(pressed);
        button->on_click = own_click;
    }
    // Esc wherever the focus is as the dialog opens, a memo included.
    EXPECT_EQ(modal_result_after_key(dialog, escape_key, [](platform::Form& shown) -> platform::Control& { return shown; }),
              platform::modal_cancel);
}

// `picture` names the pictures of the form's views in the test output.
inline void expect_usable(platform::Form& form, const std::string& picture) {
    expect_within_reach(form, "laptop_" + picture);
    if (is_dialog(form)) expect_dialog_keys(form);
}

}  // namespace vk_test

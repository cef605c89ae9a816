// The checks every window and dialog of the three programs passes on a laptop's screen of
// 1366x768: each opens within the screen with its caption whole, and every control it
// shows can be reached, on every page, the frame the window manager draws counted; each
// dialog opens centred on the window it is asked from and answers Enter with its default
// button and Esc by cancelling. Each program is checked in a test program of its own, on the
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

#include <algorithm>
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
// default button (a memo takes Enter for a new line; an edit of a table that takes Enter to
// move on to its next box, its own key reaction, is passed over).
inline platform::Control& enter_target(platform::Form& dialog) {
    for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
        if (edit->visible() && edit->enabled() && !edit->on_key_press) return *edit;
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

// A window opens centred on its owner, frame and all, or as near to that as keeps it whole
// on the work area.
inline void expect_centred_on(const platform::ScreenArea& window, const platform::ScreenArea& owner,
                              const std::string& name) {
    const platform::ScreenArea area = platform::screen_work_area();
    const int left = std::clamp(owner.left + (owner.width - window.width) / 2, area.left,
                                std::max(area.left, area.left + area.width - window.width));
    const int top = std::clamp(owner.top + (owner.height - window.height) / 2, area.top,
                               std::max(area.top, area.top + area.height - window.height));
    EXPECT_NEAR(window.left, left, 1) << name;
    EXPECT_NEAR(window.top, top, 1) << name;
}

// The dialog opens over the program's main window, the window it is asked from.
inline void expect_opens_over_main_window(platform::Form& dialog) {
    platform::Form& owner = *platform::main_form();
    const bool owner_shown = owner.visible();
    owner.show();
    platform::wait_for_window_manager();
    dialog.set_visible(true);
    platform::wait_for_window_manager();
    expect_centred_on(platform::window_frame(dialog), platform::window_frame(owner), dialog.name());
    dialog.set_visible(false);
    if (!owner_shown) owner.hide();
}

// The toolkit's boxes and dialogs (error box, question, print, printer set-up and file
// dialogs) open over the program's main window, the window they are asked from.
inline void expect_toolkit_dialogs_over_main_window() {
    platform::Form& owner = *platform::main_form();
    const bool owner_shown = owner.visible();
    owner.show();
    owner.bring_to_front();
    platform::wait_for_window_manager();
    const struct {
        const char* name;
        platform::ToolkitDialog kind;
    } dialogs[] = {{"error box", platform::ToolkitDialog::error_box},
                   {"question", platform::ToolkitDialog::question},
                   {"print dialog", platform::ToolkitDialog::print_dialog},
                   {"printer set-up", platform::ToolkitDialog::printer_setup},
                   {"file dialog", platform::ToolkitDialog::open_file}};
    for (const auto& dialog : dialogs)
        expect_centred_on(platform::simulate_toolkit_dialog_frame(dialog.kind), platform::window_frame(owner),
                          dialog.name);
    if (!owner_shown) owner.hide();
}

// `picture` names the pictures of the form's views in the test output.
inline void expect_usable(platform::Form& form, const std::string& picture) {
    expect_within_reach(form, "laptop_" + picture);
    if (!is_dialog(form)) return;
    expect_dialog_keys(form);
    expect_opens_over_main_window(form);
}

}  // namespace vk_test

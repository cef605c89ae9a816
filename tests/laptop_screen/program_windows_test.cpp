// Every window and dialog of the three programs on a laptop's screen of 1366x768: each opens
// within the screen with its caption whole, and every control it shows can be reached, on
// every page; each dialog answers Enter with its default button and Esc by cancelling.
// The windows are the forms each program's start makes, taken from the live forms, and the
// ones its commands open later.
#include "app/work_windows.h"
#include "overview/certificate_dialog.h"
#include "overview/free_text_dialog.h"
#include "overview/row_editors.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/simulate.h"
#include "tests/app/main_window_fixture.h"
#include "tests/overview/overview_frame_fixture.h"
#include "tests/roof/roof_editor_test_support.h"
#include "tests/support/whole_layout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

constexpr int escape_key = 27;
constexpr int enter_key = 13;
// The result a scripted dialog closes with when the key under test did not end it.
constexpr int key_not_answered = 99;

bool is_dialog(const platform::Form& form) { return form.kind() == platform::FormKind::dialog; }

// The forms made since `first`, in the order they were made.
std::vector<platform::Form*> forms_made_since(std::size_t first) {
    std::vector<platform::Form*> forms;
    for (std::size_t i = first; i < platform::live_form_count(); ++i) forms.push_back(platform::live_form(i));
    return forms;
}

void collect_controls(platform::Control& root, std::vector<platform::Control*>& found) {
    for (platform::Control* child : root.children()) {
        found.push_back(child);
        collect_controls(*child, found);
    }
}

template <class Kind>
std::vector<Kind*> controls_of(platform::Form& form) {
    std::vector<platform::Control*> all;
    collect_controls(form, all);
    std::vector<Kind*> found;
    for (platform::Control* control : all)
        if (auto* kind = dynamic_cast<Kind*>(control)) found.push_back(kind);
    return found;
}

// Where the user presses Enter to end the dialog: its first shown one-line edit, else its
// default button (a memo takes Enter for a new line).
platform::Control& enter_target(platform::Form& dialog) {
    for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
        if (edit->visible() && edit->enabled()) return *edit;
    return *dialog.default_button();
}

// The caption the dialog shows once it is shown (its showing may set it).
std::string shown_caption(platform::Form& dialog) {
    dialog.set_visible(true);
    platform::process_messages();
    const std::string caption = dialog.caption();
    dialog.set_visible(false);
    return caption;
}

// Shows the dialog modally, presses the key in the control `target` chooses and returns
// the result the dialog closed with.
int modal_result_after_key(platform::Form& dialog, int key,
                           const std::function<platform::Control&(platform::Form&)>& target) {
    platform::script_modal_form(shown_caption(dialog), key_not_answered,
                                [key, &target](platform::Form& shown) { platform::simulate_key(target(shown), key); });
    return dialog.show_modal();
}

// Enter presses the dialog's default button (its own work is not the subject here: the
// button only records the press, and ends the dialog with its modal result or with OK);
// Esc cancels.
void expect_dialog_keys(platform::Form& dialog) {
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
void expect_usable(platform::Form& form, const std::string& picture) {
    expect_within_reach(form, "laptop_" + picture);
    if (is_dialog(form)) expect_dialog_keys(form);
}

class MainProgramOnALaptop : public MainWindowTest {};

TEST_F(MainProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    start();
    const std::vector<platform::Form*> forms = forms_made_since(forms_before_start);
    ASSERT_GT(forms.size(), 10u);
    for (platform::Form* form : forms) expect_usable(*form, "main_" + form->name());
    // The windows the main window's buttons open later, as they open.
    for (const auto& open : {open_calculation_window, open_print_job, open_result_display}) {
        open();
        platform::Form* opened = MainForm->active_mdi_child();
        ASSERT_NE(opened, nullptr);
        expect_usable(*opened, "main_opened_" + opened->name());
    }
}

class RoofProgramOnALaptop : public RoofEditorTest {};

TEST_F(RoofProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    const std::size_t before = platform::live_form_count();
    roof::TForm1& editor = start(copy_sample());
    // The monitor its 3D panel opens.
    editor.Panel24Click();
    const std::vector<platform::Form*> forms = forms_made_since(before);
    ASSERT_GT(forms.size(), 5u);
    for (platform::Form* form : forms) expect_usable(*form, "roof_" + form->name());
}

class OverviewProgramOnALaptop : public OverviewFrameTest {};

TEST_F(OverviewProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    const std::size_t before = platform::live_form_count();
    ASSERT_TRUE(start());
    for (platform::Form* form : forms_made_since(before)) expect_usable(*form, "overview_" + form->name());
    // The dialogs its commands make for one showing.
    const std::vector<std::function<std::unique_ptr<platform::Form>()>> dialogs = {
        [] { return std::make_unique<CAboutDlg>(); },
        [this] { return std::make_unique<CCertificateDlg>(document); },
        [] { return std::make_unique<CFreeTextDlg>(0, "木造軸組工法による２階建て住宅である。"); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<platform::Form> dialog = make();
        expect_usable(*dialog, "overview_" + dialog->name());
    }
    int editor_number = 0;
    for (const row_editor_layout* layout :
         {&rebar_row_editor, &steel_row_editor, &concrete_row_editor, &timber_row_editor, &material_use_row_editor,
          &timber_use_row_editor, &multiplier_row_editor, &joint_hardware_row_editor}) {
        CRowEditorDlg editor(*layout, std::vector<row_value>(layout->fields.size()));
        expect_usable(editor, "overview_CRowEditorDlg" + std::to_string(++editor_number));
    }
}

}  // namespace
}  // namespace vk_test

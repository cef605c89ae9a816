// The keys of a dialog: Enter presses its default button (or the focused button) unless
// the focused control takes Enter itself, Esc presses its cancel button or closes it as the
// close box does; other windows leave both keys to their controls.
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "platform/text_views.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Form;
using platform::FormKind;

constexpr int enter_key = 13;
constexpr int escape_key = 27;
// The result of a showing the key did not end.
constexpr int not_ended = 99;
// Differs from the OK and Cancel results, so a case can tell that the third button ended the
// showing.
constexpr int other_result = platform::modal_retry;

// A dialog with one control for each way of handling the keys. Nothing in it names a default or
// cancel button: OkButton answers Enter and CancelButton answers Esc through their modal results,
// and the cases that set a result to modal_none take that role away.
class KeysForm : public Form {
public:
    // The controls are declared further down but are already constructed when this body runs, so
    // they can be placed here. The caption matters too: the modal script finds the form by it.
    explicit KeysForm(FormKind kind = FormKind::dialog) : Form("KeysForm", kind) {
        set_caption("入力");
        set_bounds(10, 10, 420, 240);
        Edit1.set_bounds(8, 8, 200, 24);
        Memo1.set_bounds(8, 40, 200, 80);
        CheckBox1.set_bounds(8, 128, 200, 24);
        OkButton.set_bounds(220, 8, 80, 28);
        CancelButton.set_bounds(220, 40, 80, 28);
        OtherButton.set_bounds(220, 72, 80, 28);
        OkButton.set_modal_result(platform::modal_ok);
        CancelButton.set_modal_result(platform::modal_cancel);
        OtherButton.set_modal_result(other_result);
        // Counts the closings and leaves the close action as it came.
        on_close = [this](platform::CloseAction&) { ++closes; };
    }
    platform::Edit Edit1{this, "Edit1"};
    platform::Memo Memo1{this, "Memo1"};
    platform::CheckBox CheckBox1{this, "CheckBox1", "確認"};
    platform::Button OkButton{this, "OkButton", "OK"};
    platform::Button CancelButton{this, "CancelButton", "ｷｬﾝｾﾙ"};
    platform::Button OtherButton{this, "OtherButton", "別"};
    int closes = 0;
};

// Each test creates its own form here and frees it at the end, so changes made by one case don't
// reach the next.
KeysForm* Keys = nullptr;

struct KeyCase {
    const char* name;
    int key;
    // The control that has the focus when the key is pressed.
    std::function<platform::Control&(KeysForm&)> focus;
    // Changes to the dialog before it shows.
    std::function<void(KeysForm&)> prepare;
    // Either the modal result of the button that was pressed or not_ended when the dialog stayed
    // open after the key.
    int expected_result;
};

platform::Control& edit(KeysForm& form) { return form.Edit1; }
platform::Control& memo(KeysForm& form) { return form.Memo1; }
platform::Control& check_box(KeysForm& form) { return form.CheckBox1; }
platform::Control& other_button(KeysForm& form) { return form.OtherButton; }
// Stands for "no changes". An empty std::function would throw when called, so cases without
// preparation pass this instead.
void as_built(KeysForm&) {}

class DialogKeys : public ::testing::TestWithParam<KeyCase> {};

// The key press is scripted before show_modal, because that call returns only when the showing is
// over. The script finds the dialog by its caption, focuses the case's control and presses the
// key; if the dialog is still open afterwards, it ends with not_ended. The cast holds because the
// form shown under this caption is the KeysForm created here.
CASE_TEST(DialogKeys, EndTheShowingAsTheUserExpects) {
    const KeyCase& c = GetParam();
    platform::create_form(Keys);
    c.prepare(*Keys);
    platform::script_modal_form("入力", not_ended,
                                [&c](Form& shown) { platform::simulate_key(c.focus(static_cast<KeysForm&>(shown)), c.key); });
    EXPECT_EQ(Keys->show_modal(), c.expected_result);
    platform::free_form(Keys);
}

// The changed cases show what decides the outcome. With OtherButton set as default, Enter gives
// other_result, not modal_ok; with OkButton hidden or its result set to modal_none, Enter ends
// nothing. Esc differs: without a cancel button it still closes the dialog, with modal_cancel.
CASE_TABLE(
    Form, DialogKeys,
    vk_test::case_list(
        KeyCase{"enter_in_an_edit_presses_ok", enter_key, edit, as_built, platform::modal_ok},
        KeyCase{"enter_on_a_check_box_presses_ok", enter_key, check_box, as_built,
                platform::modal_ok},
        KeyCase{"enter_on_a_button_presses_that_button", enter_key, other_button, as_built,
                other_result},
        KeyCase{"enter_in_a_memo_starts_a_new_line", enter_key, memo, as_built, not_ended},
        KeyCase{"enter_presses_the_default_button_set", enter_key, edit,
                [](KeysForm& form) { form.set_default_button(&form.OtherButton); }, other_result},
        KeyCase{"enter_without_a_default_button_does_nothing", enter_key, edit,
                [](KeysForm& form) { form.OkButton.set_modal_result(platform::modal_none); },
                not_ended},
        KeyCase{"enter_leaves_a_hidden_default_button_alone", enter_key, edit,
                [](KeysForm& form) { form.OkButton.hide(); }, not_ended},
        KeyCase{"escape_in_an_edit_cancels", escape_key, edit, as_built, platform::modal_cancel},
        KeyCase{"escape_in_a_memo_cancels", escape_key, memo, as_built, platform::modal_cancel},
        KeyCase{"escape_presses_the_cancel_button_set", escape_key, edit,
                [](KeysForm& form) { form.set_cancel_button(&form.OtherButton); }, other_result},
        KeyCase{"escape_without_a_cancel_button_closes_as_the_close_box", escape_key, edit,
                [](KeysForm& form) { form.CancelButton.set_modal_result(platform::modal_none); },
                platform::modal_cancel}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// A window that is not a dialog leaves Enter and Esc to its controls.
TEST(Form, AWindowThatIsNoDialogIgnoresEnterAndEscape) {
    // The same form is built as a top-level window and shown without a modal loop, so there is no
    // result to read. Clicks on OkButton and closings are counted instead, and both must stay 0
    // after the two keys.
    platform::create_form(Keys, FormKind::top_level);
    int clicks = 0;
    Keys->OkButton.on_click = [&clicks] { ++clicks; };
    Keys->show();
    platform::simulate_key(Keys->Edit1, enter_key);
    platform::simulate_key(Keys->Edit1, escape_key);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Keys->visible());
    EXPECT_EQ(Keys->closes, 0);
    platform::free_form(Keys);
}

}  // namespace

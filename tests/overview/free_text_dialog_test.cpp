// The free-text dialog of the building and loads pages: one caption and one field per
// button, the text cut to its field on OK, nothing changed on Cancel.
#include "tests/overview/overview_view_fixture.h"

#include "overview/free_text_dialog.h"
#include "platform/folders.h"
#include "platform/prompt_script.h"

namespace vk_test {
namespace {

using platform::PromptKind;

// Drives the free-text dialog through the buttons of the building and loads pages and checks what
// reaches the document record. The dialog is modal, so each test first queues a script under the
// dialog's caption and then clicks the button, which opens the dialog and runs the script inside
// the click. The tests cover loading and storing, the cut to the field's size, Cancel, and the
// modified state.
class FreeTextDialogTest : public OverviewViewTest {
protected:
    // Queues the dialog of that caption: the user replaces its text and presses OK.
    void answer_with_text(const std::string& caption, const std::string& text) {
        // The text is captured by copy, because the script runs only at a later click, when this
        // function has already returned.
        platform::script_modal_form(caption, platform::modal_ok, [text](platform::Form& form) {
            auto& dialog = dynamic_cast<CFreeTextDlg&>(form);
            dialog.set_item_text(CFreeTextDlg::text_edit_id, text);
            platform::simulate_click(*dialog.item(platform::modal_ok));
        });
    }
};

// The page is part of the entry because button ids repeat: 1002 is on both pages with different
// texts behind it. The caption is also the key under which the dialog is scripted.
struct FreeTextButton {
    bool on_loads_page;
    int id;
    const char* caption;
    doc_field field;
};

TEST_F(FreeTextDialogTest, EachButtonEditsItsTextUnderItsCaption) {
    const FreeTextButton buttons[] = {
        {false, 1002, "構造上の特徴", doc_field::text_features},
        {false, 1004, "構造計算方針", doc_field::text_policy},
        {true, 1005, "特別な調査又は研究の結果等説明書", doc_field::text_special_study},
        {true, 1002, "", doc_field::text_roofing_study},
    };
    for (const FreeTextButton& button : buttons) {
        SCOPED_TRACE(button.caption);
        // The casts give both branches of the conditional one type, as the two pages are of
        // different classes.
        platform::DialogPage& page = button.on_loads_page ? static_cast<platform::DialogPage&>(loads())
                                                          : static_cast<platform::DialogPage&>(building());
        choose_tab(button.on_loads_page ? 4 : 0);
        document.record().set_text(button.field, "前の文");
        std::string shown;
        // Capturing shown by reference works because the click below runs the script before this
        // pass of the loop ends.
        platform::script_modal_form(button.caption, platform::modal_ok, [&shown](platform::Form& form) {
            auto& dialog = dynamic_cast<CFreeTextDlg&>(form);
            shown = dialog.item_text(CFreeTextDlg::text_edit_id);
            dialog.set_item_text(CFreeTextDlg::text_edit_id, "一行目\r\n二行目");
            platform::simulate_click(*dialog.item(platform::modal_ok));
        });
        platform::simulate_click(*page.item(button.id));
        EXPECT_EQ(shown, "前の文");
        EXPECT_EQ(document.record().text(button.field), "一行目\r\n二行目");
    }
}

// The field keeps 8191 bytes and its closing zero, and never half of a character.
TEST_F(FreeTextDialogTest, ALongTextIsCutToItsFieldOnACharacterBoundary) {
    // In the second case 8190 letters leave one byte free, and a two-byte character does not fit
    // into it, so the whole character is dropped and 8190 bytes stay.
    const struct {
        std::string text;
        std::size_t kept;
    } cases[] = {
        {std::string(9000, 'a'), 8191},
        {std::string(8190, 'a') + "構造" + std::string(800, 'b'), 8190},
    };
    // The last byte of the field, which has to stay zero however long the text was.
    const long field_end = layout_of(doc_field::text_features).offset + 8191;
    for (const auto& each : cases) {
        answer_with_text("構造上の特徴", each.text);
        platform::simulate_click(*building().item(1002));
        EXPECT_EQ(document.record().text(doc_field::text_features), each.text.substr(0, each.kept));
        EXPECT_EQ(document.record().image()[field_end], 0);
    }
}

TEST_F(FreeTextDialogTest, CancelChangesNothing) {
    // Writing to the record directly does not mark the document as modified, so the check at the
    // end sees only what the dialog did.
    document.record().set_text(doc_field::text_policy, "方針");
    platform::script_modal_form("構造計算方針", platform::modal_cancel, [](platform::Form& form) {
        auto& dialog = dynamic_cast<CFreeTextDlg&>(form);
        dialog.set_item_text(CFreeTextDlg::text_edit_id, "別の方針");
        platform::simulate_click(*dialog.item(platform::modal_cancel));
    });
    platform::simulate_click(*building().item(1004));
    EXPECT_EQ(document.record().text(doc_field::text_policy), "方針");
    EXPECT_FALSE(document.modified());
}

TEST_F(FreeTextDialogTest, OkMarksTheDocumentModified) {
    choose_tab(4);
    answer_with_text("", "屋根ふき材の検討");
    platform::simulate_click(*loads().item(1002));
    // The question comes only for a document with unsaved changes, which is how the modified mark
    // is seen here. Answer 0 lets the new document go ahead, so the text is empty afterwards.
    script(PromptKind::yes_no_cancel, "Dizez への変更を保存しますか?", 0);
    EXPECT_TRUE(platform::simulate_shortcut(*MainFrame, "Ctrl+N"));
    EXPECT_EQ(document.record().text(doc_field::text_roofing_study), "");
}

// Checks only that the picture can be written to the current directory; its content is not
// compared. The dialog is shown without a modal loop, so no script is needed.
TEST_F(FreeTextDialogTest, PictureOfTheDialog) {
    CFreeTextDlg dialog(0, "木造軸組工法による２階建て住宅である。\r\n耐力壁は釣り合いよく配置する。");
    dialog.show();
    EXPECT_TRUE(dialog.grab_to_png(platform::current_directory() + "/overview_free_text_dialog.png"));
    dialog.hide();
}

}  // namespace
}  // namespace vk_test

// The page-settings dialog as every printed document shows it: the first page number and
// the split units typed, stored and offered again.
#include "results/print_job/page_settings_form.h"

#include "model/building_model.h"
#include "model/project_file.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "platform/text_views.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

constexpr const char* caption = "印刷ページ指定";

// Texts and not numbers, so a row can type full-width digits, a fraction or letters.
struct shown_texts {
    std::string start_page, split_x, split_y;
};

class PageSettingsTest : public ::testing::Test {
protected:
    PageSettingsTest() : target_(&fixture_.main_form(), "RichEdit9") {
        reset_model(false);
        output_ctx.richedit_target = &target_;
        output_ctx.memo_target_flag = 0;
        target_.set_lines({"A"});
        platform::create_form(PageSet);
        // The hook is what brings the dialog up when a document begins; without it the typed texts
        // would not reach the model.
        page_setup_dialog_hook = show_page_settings;
    }
    ~PageSettingsTest() override {
        // Taken away before the form is freed, so no later document can call for a dialog that is
        // gone.
        page_setup_dialog_hook = nullptr;
        platform::free_form(PageSet);
        reset_model(false);
    }

    // Prints a one-page document, typing the texts into the dialog as it begins; the text
    // of each printed page.
    std::vector<std::string> print_typing(const shown_texts& typed, const char* refusal = nullptr) {
        // Scripted ahead of the print, since the dialog is modal and opens as the document begins.
        // The callback ends it by clicking Button1, so the script itself gives no result.
        platform::script_modal_form(caption, platform::modal_none, [typed](platform::Form& form) {
            auto& dialog = static_cast<TPageSet&>(form);
            dialog.Edit1.set_text(typed.start_page);
            dialog.Edit2.set_text(typed.split_x);
            dialog.Edit3.set_text(typed.split_y);
            platform::simulate_click(dialog.Button1);
        });
        // The refusal comes up while the dialog is being answered, so its reply too must be
        // waiting before the document begins.
        if (refusal) platform::script_prompt(platform::PromptKind::confirm_box, refusal);
        begin_print_document();
        print_text_target(6, 4);
        end_print_document();
        return pdf_page_texts(fixture_.pdf_file());
    }

    // What the dialog shows as it opens again.
    shown_texts next_show() {
        shown_texts shown;
        platform::script_modal_form(caption, platform::modal_ok, [&shown](platform::Form& form) {
            auto& dialog = static_cast<TPageSet&>(form);
            shown = {dialog.Edit1.text(), dialog.Edit2.text(), dialog.Edit3.text()};
        });
        // Runs the callback while the form is open and returns after it, so the local filled
        // through a reference is still alive.
        PageSet->show_modal();
        return shown;
    }

    // Declared before target_, which is built on its main form: members are constructed in this
    // order and destroyed in reverse.
    OutputFixture fixture_;
    platform::RichEdit target_;
};

TEST_F(PageSettingsTest, TheTypedValuesAreStoredUsedAndOfferedAgain) {
    const struct {
        shown_texts typed;
        int start_page, split_x, split_y;
        shown_texts offered;
        const char* refusal;  // the message of a text that is no whole number
    } cases[] = {
        {{"1", "2", "3"}, 1, 2, 3, {"1", "2", "3"}, nullptr},
        {{"1", "-4", "3"}, 1, 0, 3, {"1", "0", "3"}, nullptr},
        {{"５", "０", "０"}, 5, 0, 0, {"5", "0", "0"}, nullptr},
        // A text that is no number keeps the page number in force.
        {{"abc", "0", "0"},
         5,
         0,
         0,
         {"5", "0", "0"},
         "開始ページの数字の入力値[abc]は数値ではありません。数値を入力してください"},
        {{"5", "2.5", "1"},
         5,
         0,
         1,
         {"5", "0", "1"},
         "伏図等の分割単位 X方向の入力値[2.5]は整数ではありません。整数を入力してください"},
        {{"-2", "1", "1"}, -2, 1, 1, {"-2", "1", "1"}, nullptr},
    };
    // The rows share one model and their order matters: the full-width 5 of the third row is the
    // page number that "abc" then leaves in force. A negative split unit is stored as 0 (-4 gives
    // 0), while a negative page number is kept (-2 stays -2).
    for (const auto& c : cases) {
        const std::vector<std::string> pages = print_typing(c.typed, c.refusal);
        EXPECT_EQ(vkcom.start_page_number, c.start_page) << c.typed.start_page;
        EXPECT_EQ(vkcom.plan_split_unit[0], c.split_x) << c.typed.split_x;
        EXPECT_EQ(vkcom.plan_split_unit[1], c.split_y) << c.typed.split_y;
        EXPECT_EQ(vkcom.page_number_print_mode, 0);
        // Stops here when no page came out, as the next check reads pages[0].
        ASSERT_EQ(pages.size(), 1u) << c.typed.start_page;
        EXPECT_TRUE(holds(pages[0], std::to_string(c.start_page) + "頁"))
            << c.typed.start_page << ": " << pages[0];
        const shown_texts offered = next_show();
        EXPECT_EQ(offered.start_page, c.offered.start_page);
        EXPECT_EQ(offered.split_x, c.offered.split_x);
        EXPECT_EQ(offered.split_y, c.offered.split_y);
    }
}

TEST_F(PageSettingsTest, TheSplitUnitsComeBackWithTheProject) {
    // The printed text is not looked at; the call serves to store 2 and 3 in the model.
    print_typing({"1", "2", "3"});
    enter_new_project_shape();
    const std::string path = fixture_.folder.file("SPLIT.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    // Clears the typed units from memory, so the 2 and 3 found below can have come from the file
    // alone.
    reset_model(false);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    EXPECT_EQ(vkcom.plan_split_unit[0], 2);
    EXPECT_EQ(vkcom.plan_split_unit[1], 3);
    const shown_texts offered = next_show();
    EXPECT_EQ(offered.split_x, "2");
    EXPECT_EQ(offered.split_y, "3");
}

}  // namespace
}  // namespace vk_test

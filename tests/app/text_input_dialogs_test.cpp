// The zone, Ai and comment dialogs inside the main program: created at start, opened from
// the text input's buttons, and their values carried by the project file.
#include "tests/app/main_window_fixture.h"

#include "app/monitor_form.h"
#include "input/ai_input_dialog.h"
#include "input/beam_setting_dialog.h"
#include "input/building_shape_page.h"
#include "input/comment_dialog.h"
#include "input/design_policy_page.h"
#include "input/zone_dialog.h"
#include "platform/simulate.h"

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using TextInputDialogs = MainWindowTest;

TEST_F(TextInputDialogs, TheButtonsOpenTheirDialogsAndTheValuesSurviveSaveAndReopen) {
    provide_sample();
    start();
    MainForm->show();
    Moni->Timer1Timer();
    ASSERT_NE(CHari, nullptr);
    ASSERT_NE(Zone, nullptr);
    ASSERT_NE(Aiinp, nullptr);
    ASSERT_NE(meinp1, nullptr);
    ASSERT_NE(Tinp, nullptr);

    design_policy_page& policy = *Tinp->design_policy;
    policy.CheckBox52.set_checked(true);
    // Pictures of the dialogs, kept to look at.
    const std::string pictures = earlier_directory + "/text_input_";
    // Scripted before the click, because the click runs the dialog: the function fills in the
    // fields while the form is open, and modal_ok then closes it.
    platform::script_modal_form("ゾーン解析の指定", platform::modal_ok, [&](platform::Form& form) {
        auto& zone = static_cast<TZone&>(form);
        // The share is typed in percent and kept as a ratio, so 60 becomes 0.6; the height 2.9
        // below is kept as typed.
        zone.Edit1.set_text("60");
        zone.Edit6.set_text("2.9");
        EXPECT_TRUE(form.grab_to_png(pictures + "zone_dialog.png"));
    });
    platform::simulate_click(policy.Button12);
    platform::script_modal_form("Ai直接入力", platform::modal_ok, [&](platform::Form& form) {
        // Field 1 of the dialog is the value found again as `ai_inputs[0][3][0][0]` after
        // reopening.
        static_cast<TAiinp&>(form).edit(1).set_text("1.2");
        EXPECT_TRUE(form.grab_to_png(pictures + "ai_input_dialog.png"));
    });
    platform::simulate_click(Tinp->building_shape->Button18);
    platform::script_modal_form("設計者コメントの入力（設計方針） ----  入力は30行まで有効", platform::modal_ok,
                                [&](platform::Form& form) {
                                    static_cast<Tmeinp1&>(form).Memo1.set_lines({"ゾーン解析による"});
                                    EXPECT_TRUE(form.grab_to_png(pictures + "comment_dialog.png"));
                                });
    platform::simulate_click(policy.Button19);

    MainForm->FileSaveItemClick();
    // Another comment in memory only, dropped when the saved project is opened again.
    std::strcpy(vkcom.design_comment[0], "保存しない");
    // Overwrites the 1.2 from the dialog, so the check after reopening can pass only if the value
    // was read from the file.
    vkcom.ai_inputs[0][3][0][0] = 0.0f;
    // Memory now differs from the saved file, so reopening asks about the changes; 0 answers No
    // and lets them go.
    script(platform::PromptKind::yes_no, unsaved_question, 0);
    MainForm->RecentItemClick(0);
    EXPECT_FLOAT_EQ(vkcom.zone_info.zone_share_ratio, 0.6f);
    EXPECT_FLOAT_EQ(vkcom.zone_info.zone_records[0].zone_heights[0], 2.9f);
    EXPECT_FLOAT_EQ(vkcom.ai_inputs[0][3][0][0], 1.2f);
    EXPECT_STREQ(vkcom.design_comment[0], "ゾーン解析による");
    std::string share, comment;
    // This time the dialog is opened just to read what it shows. The text is copied out while the
    // form is open and compared after both dialogs have closed.
    platform::script_modal_form("ゾーン解析の指定", platform::modal_ok,
                                [&](platform::Form& form) { share = static_cast<TZone&>(form).Edit1.text(); });
    // Goes through `Tinp` again instead of `policy`, which was bound before the project was
    // reopened and would dangle if the page had been created anew.
    platform::simulate_click(Tinp->design_policy->Button12);
    platform::script_modal_form("設計者コメントの入力（設計方針） ----  入力は30行まで有効", platform::modal_ok,
                                [&](platform::Form& form) { comment = static_cast<Tmeinp1&>(form).Memo1.line(0); });
    platform::simulate_click(Tinp->design_policy->Button19);
    // The stored ratio 0.6 has to come back as the percentage that was typed.
    EXPECT_EQ(share, "60");
    EXPECT_EQ(comment, "ゾーン解析による");
}

}  // namespace
}  // namespace vk_test

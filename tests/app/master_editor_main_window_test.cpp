// The wall-board master as a new user meets it: the sample project opened, the capacity tab
// of "壁床仕様", the skeleton-curve input of the first wall-board entry and its
// "マスタから選択", a make-up typed into the master's first row and chosen.
#include "tests/app/main_window_fixture.h"

#include "diagnosis/skeleton_curve_form.h"
#include "diagnosis/wall_board_master_form.h"
#include "input/construction_tab.h"
#include "input/text_input_form.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"

namespace vk_test {
namespace {

using MasterEditorMainWindowTest = MainWindowTest;

// The list rises and falls but is not its own mirror image: entry 5 is 4.2 and entry 6 is 4.4, so
// the later checks of entry 5 also catch a curve stored backwards or shifted by one place.
const char* const curve_texts[12] = {"0", "2", "3", "3.5", "4", "4.2", "4.4", "4.2", "4", "3.5", "3", "2"};

TEST_F(MasterEditorMainWindowTest, AChosenMakeUpReachesTheEntryAndStaysInTheMaster) {
    provide_sample();
    start();
    MainForm->Button48.click();
    ASSERT_NE(Tinp, nullptr);
    spec_tab_page& page = *Tinp->spec_tab;
    platform::simulate_tab_choice(page.PageControl4, page.CapacitySheet.page_index());
    platform::simulate_click(page.ListBox16, 20, 7);
    ASSERT_EQ(page.ListBox16.item_index(), 0);

    // Both modal scripts are set before the click on Button14, because that click does not come
    // back until its dialog has closed. Button3 opens the master from within this dialog, so the
    // cells are compared only after the master's own script has run.
    platform::script_modal_form("標準骨格曲線の入力", platform::modal_none, [this](platform::Form&) {
        platform::simulate_click(Kokyo1->Button3);
        for (int row = 1; row <= 12; ++row) EXPECT_EQ(Kokyo1->HKKStringGrid1.cell(1, row), curve_texts[row - 1]);
        EXPECT_TRUE(Kokyo1->grab_to_png(earlier_directory + "/skeleton_curve_from_master.png"));
        platform::simulate_click(Kokyo1->Button4);
    });
    platform::script_modal_form("壁面材仕様マスタの選択", platform::modal_none, [](platform::Form&) {
        KabeS->StringGrid9.set_cell(1, 2, "検証用合板");
        // Point k goes to column 6 + k, so the twelve values fill columns 6 to 17 and point 5 is
        // the 4.2 read back from column 11 in the second round.
        for (int k = 0; k < 12; ++k) KabeS->StringGrid9.set_cell(6 + k, 2, curve_texts[k]);
        platform::simulate_click(KabeS->Button16);
    });
    platform::simulate_click(page.Button14);
    EXPECT_EQ(page.Edit117.text(), "検証用合板");
    const wall_face_capacity_record& entry = vkcom.spec_tables.wall_board_capacity_specs[0];
    EXPECT_EQ(entry.capacity_reals[5], 4.2f);

    platform::script_modal_form("標準骨格曲線の入力", platform::modal_none, [](platform::Form&) {
        platform::simulate_click(Kokyo1->Button3);
        platform::simulate_click(Kokyo1->Button4);
    });
    // Nothing is typed this time, so the row found here is what the first round left in the
    // master.
    platform::script_modal_form("壁面材仕様マスタの選択", platform::modal_none, [](platform::Form&) {
        EXPECT_EQ(KabeS->StringGrid9.cell(1, 2), "検証用合板");
        EXPECT_EQ(KabeS->StringGrid9.cell(11, 2), "4.2");
        platform::simulate_click(KabeS->Button1);
    });
    platform::simulate_click(page.Button14);
    EXPECT_NE(bytes_of("MENZAI0M.TXT").find("検証用合板"), std::string::npos);
    for (const std::string& problem : platform::finish_prompt_script()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace vk_test

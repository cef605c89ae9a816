// The text input in the main program: created at start, opened on its pages by the main
// window's buttons, stored before every save, change check and calculation, and loaded by
// the refresh after a project was opened.
#include "tests/app/main_window_fixture.h"

#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/monitor_form.h"
#include "calc/calc_steps.h"
#include "input/general_items_page.h"
#include "input/text_input_form.h"
#include "platform/application.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <string>

namespace vk_test {
namespace {

using TextInputMainWindowTest = MainWindowTest;

// Looks the page up on each call, because the text input is freed and created again within some
// tests and a kept reference would dangle. `Tinp` must not be null.
general_items_page& general_page() { return *Tinp->general_items; }

// Compares raw bytes, so the text is found only if the file stores it in the same encoding as the
// literal.
bool file_holds(const std::string& bytes, const std::string& text) {
    return bytes.find(text) != std::string::npos;
}

TEST_F(TextInputMainWindowTest, StartsAfterTheEditorAndComesToTheFrontOnItsFirstPage) {
    start();
    ASSERT_NE(Tinp, nullptr);
    EXPECT_TRUE(Tinp->visible());
    EXPECT_NE(Haiti, nullptr);
    EXPECT_EQ(MainForm->active_mdi_child(), Tinp);
    EXPECT_EQ(Tinp->window_state(), platform::WindowState::maximized);
    EXPECT_EQ(Tinp->PageControl1.active_page(), &Tinp->TabSheet3);
    // The monitor's first tick leaves the page the user turned to.
    Tinp->PageControl1.set_active_page(&Tinp->TabSheet5);
    // Calls the tick directly, so the test does not have to wait for the timer.
    Moni->Timer1Timer();
    EXPECT_EQ(Tinp->PageControl1.active_page(), &Tinp->TabSheet5);
}

struct page_button_case {
    const char* name;
    // A pointer to member, because the table is built before any main window exists; the test
    // applies it to `MainForm` after start().
    platform::Button TMainForm::*button;
    const char* page;
    const char* caption;
};

class TextInputPageButtons : public MainWindowTest,
                             public ::testing::WithParamInterface<page_button_case> {};

CASE_TEST(TextInputPageButtons, FreeTheEditorAndShowTheirPage) {
    start();
    (MainForm->*GetParam().button).click();
    // start() leaves the placement editor open, so the null pointer shows that the click freed it.
    EXPECT_EQ(Haiti, nullptr);
    ASSERT_NE(Tinp, nullptr);
    ASSERT_NE(Tinp->PageControl1.active_page(), nullptr);
    EXPECT_EQ(Tinp->PageControl1.active_page()->name(), GetParam().page);
    EXPECT_EQ(Tinp->PageControl1.active_page()->caption(), GetParam().caption);
    EXPECT_TRUE(Tinp->visible());
}

// The numbers of buttons and tab sheets do not run in step (Button2 opens TabSheet3, Button5 opens
// TabSheet6), so each pair has to be listed. The name and the caption are both checked, which
// catches a right page under a wrong title.
CASE_TABLE(Buttons, TextInputPageButtons,
           vk_test::case_list(
               page_button_case{"GeneralItems", &TMainForm::Button2, "TabSheet3", "一般事項"},
               page_button_case{"BuildingShape", &TMainForm::Button5, "TabSheet6", "一般事項２"},
               page_button_case{"GridLines", &TMainForm::Button4, "TabSheet5", "通り"},
               page_button_case{"Loads", &TMainForm::Button3, "TabSheet4", "荷重"},
               page_button_case{"Timber", &TMainForm::Button8, "TabSheet1", "木材等"},
               page_button_case{"DesignPolicy", &TMainForm::Button9, "TabSheet2", "設計方針"},
               page_button_case{"Materials", &TMainForm::Button7, "TabSheet8", "使用材料"},
               page_button_case{"Conditions", &TMainForm::Button35, "TabSheet7", "算定条件"},
               page_button_case{"Joints", &TMainForm::Button36, "TabSheet14", "接合部・筋かい"},
               page_button_case{"SecondaryMembers", &TMainForm::Button26, "TabSheet9", "２次部材"},
               page_button_case{"Foundations", &TMainForm::Button29, "TabSheet12", "基礎"},
               page_button_case{"GroundBeams", &TMainForm::Button27, "TabSheet10", "地中梁"},
               page_button_case{"Sills", &TMainForm::Button28, "TabSheet11", "土台"},
               page_button_case{"CheckList", &TMainForm::Button47, "TabSheet13", "チェックリスト"},
               page_button_case{"WallAndFloorLists", &TMainForm::Button48, "TabSheet21",
                                "壁床仕様"}),
           case_name());

TEST_F(TextInputMainWindowTest, TypingSurvivesThePlacementEditorAndComesBack) {
    start();
    MainForm->Button2.click();
    general_page().Edit8.set_text("テスト");
    // Opening the placement editor frees the text input, so the typed name must reach `vkcom`
    // before the form goes; the next checks look for exactly that.
    MainForm->Button11.click();
    EXPECT_EQ(Tinp, nullptr);
    ASSERT_NE(Haiti, nullptr);
    EXPECT_STREQ(vkcom.general_items.project_name, "テスト");
    // Opens a different page from the one typed on. The name must still be back on the general
    // items, so the new form has to load more than the page it shows.
    MainForm->Button5.click();
    ASSERT_NE(Tinp, nullptr);
    EXPECT_EQ(general_page().Edit8.text(), "テスト");
}

TEST_F(TextInputMainWindowTest, AModalFormOverItDoesNotReloadOverTyping) {
    start();
    MainForm->show();
    MainForm->Button2.click();
    platform::process_messages();
    general_page().Edit8.set_text("テスト");
    // Any modal form will do here, so an empty dialog takes the place of a real one; its caption
    // is what the scripted answer below refers to.
    platform::Form* stand_in = nullptr;
    platform::create_form(stand_in, "StandIn", platform::FormKind::dialog);
    stand_in->set_caption("ゾーン");
    platform::script_modal_form("ゾーン", platform::modal_ok);
    stand_in->show_modal();
    platform::free_form(stand_in);
    // Lets the events queued by the closing dialog arrive. If the text input reloaded from `vkcom`
    // on coming back to the front, the name typed but not yet stored would be lost here.
    platform::process_messages();
    EXPECT_EQ(general_page().Edit8.text(), "テスト");
}

TEST_F(TextInputMainWindowTest, SaveWritesWhatIsTypedButNotLeft) {
    provide_sample();
    start();
    ASSERT_NE(Tinp, nullptr);
    // Sets the text without moving the focus away, so saving has to fetch it from the field itself
    // instead of relying on an earlier store.
    general_page().Edit8.set_text("テスト");
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(file_holds(bytes_of("SAMPLE1.VKP"), "テスト"));
}

// The torsion choice the load corrects is the only change since the save: the newly
// created text input has loaded it before the comparison, so nothing is asked.
TEST_F(TextInputMainWindowTest, TheChangeCheckOpensTheTextInputAndComparesWhatItLoaded) {
    provide_sample();
    start();
    MainForm->FileSaveItemClick();
    // With the form gone, the change check has to create it again, and that load is what corrects
    // the 3 set below to 1. Comparing before the load would find 3 against the saved value and
    // report a change.
    platform::free_form(Tinp);
    vkcom.torsion_correction = 3;
    MainForm->Label2Click();
    ASSERT_NE(Tinp, nullptr);
    EXPECT_EQ(Tinp->window_state(), platform::WindowState::maximized);
    EXPECT_EQ(vkcom.torsion_correction, 1);
    EXPECT_EQ(main_flags[2], 0);
}

TEST_F(TextInputMainWindowTest, OpeningAProjectLoadsItAndDerivesItsValues) {
    vkcom.general_items.shear_coefficient = 0.2f;
    vkcom.seismic_grade = 0;
    // Deliberately at odds with the coefficient 0.2 above. After the project is opened the value
    // must be 0.2, which shows that it is derived from the other inputs and that the 0.9 written
    // to the file does not survive.
    vkcom.effective_shear_coefficient = 0.9f;
    write_project("P", "物件Ｐ");
    start();
    ASSERT_NE(Tinp, nullptr);
    // The untouched new project of the start asks nothing before the open.
    script(platform::PromptKind::open_file, dialog_filter, 1, file("P.VKP"));
    MainForm->FileOpenItemClick();
    EXPECT_EQ(general_page().Edit8.text(), "物件Ｐ");
    EXPECT_FLOAT_EQ(vkcom.effective_shear_coefficient, 0.2f);
}

TEST_F(TextInputMainWindowTest, TheSimpleCalculationRunsOnWhatIsTyped) {
    start();
    MainForm->Button2.click();
    general_page().RadioGroup2.set_item_index(1);
    // The weight is stored as a whole number of hundredths: 1.25 × 100 = 125.
    general_page().Edit55.set_text("1.25");
    // Stays at -1 if the replaced step is never reached, so the final check also proves that the
    // calculation got that far.
    int weight_during_run = -1;
    // A reference into the shared table of steps, so assigning to it changes what the calculation
    // calls. The copy below keeps the real routine.
    calc_step& step = calc_steps().prepare_calculation;
    const calc_step routine = step;
    // Reads the weight from inside the run, because a look afterwards could not tell whether the
    // typed value was stored before the calculation began or after it.
    step = [&weight_during_run] {
        weight_during_run = vkcom.building_shape.first_storey_weight;
        return 0;
    };
    MainForm->Button20.click();
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button1Click();
    step = routine;
    EXPECT_EQ(weight_during_run, 125);
}

// As a new user would: open the sample, change its name on 一般事項, calculate, save, and
// find the new name in the project reopened.
TEST_F(TextInputMainWindowTest, ANewNameSurvivesCalculationSaveAndReopening) {
    provide_sample();
    start();
    MainForm->show();
    MainForm->Button2.click();
    platform::process_messages();
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_general_items.png"));
    general_page().Edit8.set_text("新しい物件");
    MainForm->Button20.click();
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button1Click();
    // The name was typed and never stored by hand, so finding it in `vkcom` shows that it was
    // taken over on the way to the calculation.
    EXPECT_STREQ(vkcom.general_items.project_name, "新しい物件");
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(file_holds(bytes_of("SAMPLE1.VKP"), "新しい物件"));
    // No answer is scripted for the question about unsaved changes, since right after the save
    // nothing differs. The name is then checked in the model and in the field, which covers both
    // reading the file and refreshing the form.
    MainForm->RecentItemClick(0);
    EXPECT_STREQ(vkcom.general_items.project_name, "新しい物件");
    EXPECT_EQ(general_page().Edit8.text(), "新しい物件");
}

}  // namespace
}  // namespace vk_test

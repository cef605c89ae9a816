// The result window as the designer opens it: the main program on the sample project after
// a detailed calculation, "結果表示" pressed. Opening shows the model as the calculation left
// it; a new top page, a zone choice and leaving the window each recalculate once.
#include "app/haichi_form.h"
#include "app/main_form.h"
#include "app/work_windows.h"
#include "calc/calc_sequences.h"
#include "model/case_zone_selection.h"
#include "platform/application.h"
#include "platform/menus.h"
#include "platform/simulate.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/step_recorder.h"
#include "tests/results/check_page_fixture.h"

#include <algorithm>
#include <memory>

namespace vk_test {
namespace {

class ResultWindowMainWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        provide_sample();
        start();
        MainForm->show();
        open_calculation_window();
        run_detailed_calculation();
        recorder = std::make_unique<StepRecorder>();
    }

    void TearDown() override {
        recorder.reset();
        MainWindowTest::TearDown();
        clear_check_pages();
    }

    // Every silent recalculation for output numbers the section groups once at its end.
    int recalculations() const {
        const std::vector<std::string> numbering = recorder->calls_of("number_section_groups");
        return static_cast<int>(std::count(numbering.begin(), numbering.end(),
                                           "number_section_groups(0)"));
    }

    // The zone the last selection chose.
    std::string last_zone_selected() const {
        const std::vector<std::string> zones = recorder->calls_of("select_zone");
        return zones.empty() ? "" : zones.back();
    }

    // The controls under `control` that carry the window's popup menu.
    static int carrying_the_menu(const platform::Control& control) {
        int count = platform::popup_menu_of(control) == &Dspout->PopupMenu1 ? 1 : 0;
        for (const platform::Control* child : control.children()) count += carrying_the_menu(*child);
        return count;
    }

    std::unique_ptr<StepRecorder> recorder;
};

TEST_F(ResultWindowMainWindowTest, OpensOnTheGeneralItemsWithoutRecalculating) {
    EXPECT_EQ(Dspout, nullptr) << "made when first asked for";
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    EXPECT_EQ(recalculations(), 0);
    EXPECT_EQ(Dspout->caption(), "計算結果");
    EXPECT_EQ(Dspout->window_state(), platform::WindowState::maximized);
    EXPECT_EQ(Dspout->PageControl1.active_page(), &Dspout->TabSheet1);
    EXPECT_EQ(Dspout->RadioGroup36.item_index(), 0);
    EXPECT_EQ(Dspout->RadioGroup36.item(0), "全体");
    EXPECT_FALSE(Dspout->Panel60.visible());
    EXPECT_EQ(Keisan, nullptr) << "the calculation window makes way";
    Dspout->grab_to_png(VK_TEST_OUTPUT_DIR "/result_window.png");

    Dspout->set_window_state(platform::WindowState::normal);
    EXPECT_EQ(Dspout->left(), 45);
    EXPECT_EQ(Dspout->top(), 45);
    EXPECT_EQ(Dspout->width(), 730);
    EXPECT_EQ(Dspout->height(), 588);

    // The popup menu: printing, and the scale hidden until its page asks for it.
    EXPECT_EQ(carrying_the_menu(*Dspout), 47);
    EXPECT_EQ(platform::popup_menu_of(Dspout->RichEdit24), nullptr);
    EXPECT_TRUE(Dspout->Print1.visible());
    EXPECT_FALSE(Dspout->baibai.visible());
    EXPECT_TRUE(Dspout->N11.checked());
}

// The small check figures pass a right click on to their panel, which names the page.
TEST_F(ResultWindowMainWindowTest, CheckFiguresOpenTheMenuOfTheirPanel) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    Dspout->PageControl1.set_active_page(&Dspout->TabSheet4);
    Dspout->PageControl7.set_active_page(&Dspout->TabSheet25);
    platform::simulate_context_menu(Dspout->Image12);
    EXPECT_EQ(Dspout->PopupMenu1.popup_component(), &Dspout->Panel37);
    Dspout->PopupMenu1.close();
    Dspout->PageControl1.set_active_page(&Dspout->TabSheet5);
    Dspout->PageControl6.set_active_page(&Dspout->TabSheet28);
    platform::simulate_context_menu(Dspout->Image11);
    EXPECT_EQ(Dspout->PopupMenu1.popup_component(), &Dspout->Panel36);
    Dspout->PopupMenu1.close();
    EXPECT_EQ(recalculations(), 0) << "pages chosen from code";
}

TEST_F(ResultWindowMainWindowTest, ANewTopPageReturnsToTheWholeBuildingAndRecalculates) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    vkcom.zone_info.zone_analysis_flag = 1;
    {
        const platform::QuietChanges quiet(Dspout->RadioGroup36);
        Dspout->RadioGroup36.set_item_index(2);
    }
    platform::simulate_tab_choice(Dspout->PageControl1, Dspout->TabSheet2.page_index());
    EXPECT_EQ(recalculations(), 1);
    EXPECT_EQ(last_zone_selected(), "select_zone(0)");
    EXPECT_EQ(current_zone, 0);
    EXPECT_EQ(Dspout->RadioGroup36.item_index(), 0);
    EXPECT_TRUE(Dspout->Panel60.visible()) << "the zones of the wall design";

    platform::simulate_tab_choice(Dspout->PageControl1, Dspout->TabSheet3.page_index());
    EXPECT_EQ(recalculations(), 2);
    EXPECT_FALSE(Dspout->Panel60.visible());
}

TEST_F(ResultWindowMainWindowTest, AZoneIsChosenAndTheWholeBuildingComesBackOnLeaving) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    vkcom.zone_info.zone_analysis_flag = 1;
    Dspout->RadioGroup36.set_item_index(1);
    EXPECT_EQ(recalculations(), 1);
    EXPECT_EQ(last_zone_selected(), "select_zone(1)");
    EXPECT_EQ(current_zone, 1);

    ASSERT_NE(Haiti, nullptr);
    Haiti->bring_to_front();
    platform::process_messages();
    EXPECT_EQ(recalculations(), 2);
    EXPECT_EQ(current_zone, 0);
    EXPECT_EQ(Dspout->RadioGroup36.item_index(), 0);
    EXPECT_FALSE(Dspout->Panel60.visible());
}

// Every figure and table page of the sample fills from the last calculation.
TEST_F(ResultWindowMainWindowTest, EveryPageFillsFromTheSample) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    for (void (TDspout::*page)() :
         {&TDspout::Label5Click, &TDspout::Label29Click, &TDspout::Label35Click,
          &TDspout::Label6Click, &TDspout::RadioGroup8Click, &TDspout::Label7Click,
          &TDspout::Label8Click, &TDspout::Label9Click, &TDspout::RadioGroup12Click,
          &TDspout::RadioGroup34Click, &TDspout::RadioGroup26Click, &TDspout::Label13Click,
          &TDspout::RadioGroup35Click, &TDspout::Label22Click, &TDspout::Label32Click,
          &TDspout::Label10Click, &TDspout::Label11Click, &TDspout::Label12Click,
          &TDspout::Label31Click, &TDspout::Label50Click, &TDspout::Label51Click,
          &TDspout::Label52Click, &TDspout::Label36Click, &TDspout::Label37Click})
        (w.*page)();
    const std::vector<const platform::TextView*> filled = {
        &w.RichEdit3, &w.RichEdit23, &w.RichEdit8,  &w.RichEdit14, &w.RichEdit19, &w.RichEdit18,
        &w.RichEdit21, &w.RichEdit10, &w.RichEdit11, &w.RichEdit27, &w.Memo6};
    for (const platform::TextView* pane : filled)
        EXPECT_FALSE(pane->lines().empty()) << pane->name();
    EXPECT_GT(w.TabControl2.tab_count(), 0);
    EXPECT_GT(w.TabControl1.tab_count(), 0);
    EXPECT_EQ(recalculations(), 0);
}

TEST_F(ResultWindowMainWindowTest, WithoutZoneAnalysisTheZoneChoiceRecalculatesNothing) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    Dspout->RadioGroup36.set_item_index(1);
    EXPECT_EQ(recalculations(), 0);
    EXPECT_EQ(current_zone, 0);
}

}  // namespace
}  // namespace vk_test

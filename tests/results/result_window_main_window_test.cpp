// The result window as the designer opens it: the main program on the sample project after
// a detailed calculation, "結果表示" pressed. Opening shows the model as the calculation left
// it; a new top page and leaving the window each recalculate once, a zone choice twice (for
// its pages, and back to the whole building).
#include "app/haichi_form.h"
#include "app/main_form.h"
#include "app/monitor_form.h"
#include "app/work_windows.h"
#include "calc/calc_sequences.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "model/text_numbers.h"
#include "output/text_targets.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/menus.h"
#include "platform/simulate.h"
#include "platform/text.h"
#include "report/column_joint_tables.h"
#include "results/figures/check_switches.h"
#include "results/figures/check_tabs.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/step_recorder.h"
#include "tests/results/check_page_fixture.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <memory>
#include <vector>

namespace vk_test {
namespace {

class ResultWindowMainWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        provide_sample();
        provide_other_sample();
        start();
        MainForm->show();
        // The monitor's first tick, done here, only redraws it.
        Moni->Timer1Timer();
        open_calculation_window();
        run_detailed_calculation();
        recorder = std::make_unique<StepRecorder>();
    }

    // A fixture on another sample puts it in the start folder and lists it first.
    virtual void provide_other_sample() {}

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

// A zone chosen is loaded for the window's pages only: the whole building is back at once,
// recalculated, while the choice stays on the selector until the window is left.
TEST_F(ResultWindowMainWindowTest, AZoneIsChosenForThePagesAndTheWholeBuildingComesBackAtOnce) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    vkcom.zone_info.zone_analysis_flag = 1;
    Dspout->RadioGroup36.set_item_index(1);
    const std::vector<std::string> zones = recorder->calls_of("select_zone");
    ASSERT_FALSE(zones.empty());
    EXPECT_EQ(zones.front(), "select_zone(1)");
    EXPECT_EQ(zones.back(), "select_zone(0)");
    EXPECT_EQ(recalculations(), 2);
    EXPECT_EQ(current_zone, 0);
    EXPECT_EQ(Dspout->RadioGroup36.item_index(), 1);

    ASSERT_NE(Haiti, nullptr);
    Haiti->bring_to_front();
    platform::process_messages();
    EXPECT_EQ(recalculations(), 3);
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


// The text of a pane as one string, for looking for a heading.
std::string text_of(const platform::TextView& pane) {
    std::string text;
    for (const std::string& line : pane.lines()) text += line + "\n";
    return text;
}

// The window opens with the general items written; another top page is written after its
// recalculation, and the page written before keeps its text.
TEST_F(ResultWindowMainWindowTest, OpeningWritesTheGeneralItemsAndANewTopPageItsOwnText) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    EXPECT_EQ(recalculations(), 0);
    EXPECT_NE(text_of(w.RichEdit1).find("1.  一般事項"), std::string::npos) << text_of(w.RichEdit1);
    EXPECT_TRUE(w.RichEdit1.visible()) << "shown again after writing";
    EXPECT_TRUE(w.RichEdit12.lines().empty());
    const std::vector<std::string> general_items = w.RichEdit1.lines();

    platform::simulate_tab_choice(w.PageControl1, w.TabSheet9.page_index());
    EXPECT_EQ(recalculations(), 1);
    const std::string other = text_of(w.RichEdit12);
    const size_t roofing = other.find("屋根葺き材等の検討");
    const size_t eccentricity = other.find("偏心率の計算");
    ASSERT_NE(roofing, std::string::npos) << other;
    ASSERT_NE(eccentricity, std::string::npos) << other;
    EXPECT_LT(roofing, eccentricity);
    EXPECT_LT(eccentricity + std::string("偏心率の計算\n").size(), other.size()) << "with its table";
    EXPECT_EQ(w.RichEdit1.lines(), general_items);
}

// A flagged page is written once between calculations; the diaphragm page on every call.
TEST_F(ResultWindowMainWindowTest, AFlaggedPageIsWrittenOnceAndTheDiaphragmPageEveryTime) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    ASSERT_FALSE(w.RichEdit1.lines().empty());
    w.RichEdit1.clear();
    w.Label4Click();
    EXPECT_TRUE(w.RichEdit1.lines().empty()) << "written again without a calculation";

    w.PageControl1.set_active_page(&w.TabSheet38);
    for (int call = 0; call < 2; ++call) {
        w.RichEdit22.clear();
        w.Label4Click();
        EXPECT_NE(text_of(w.RichEdit22).find("2.6.4 水平構面の負担水平力に対する検定"),
                  std::string::npos)
            << "call " << call;
    }
    EXPECT_TRUE(w.RichEdit1.lines().empty()) << "a page not on screen is left alone";
    EXPECT_EQ(recalculations(), 0);
}

// The frame tabs carry the grid-line names: the X frames stand on the Y grid lines.
TEST_F(ResultWindowMainWindowTest, FrameTabsCarryTheGridLineNamesAndKeepTheirChoice) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    w.TabControl3.set_tab_index(1);
    w.Label4Click();
    ASSERT_EQ(w.TabControl3.tab_count(), vkcom.spnmax[1]);
    ASSERT_EQ(w.TabControl4.tab_count(), vkcom.spnmax[0]);
    for (int k = 0; k < vkcom.spnmax[1]; ++k)
        EXPECT_EQ(w.TabControl3.tab(k), vkcom.building_shape.axis_names_y[k]);
    for (int k = 0; k < vkcom.spnmax[0]; ++k)
        EXPECT_EQ(w.TabControl4.tab(k), vkcom.building_shape.axis_names_x[k]);
    EXPECT_EQ(w.TabControl3.tab_index(), 1);
}

// The holding-strength pages: the joints are designed once more at the ultimate strength and
// the ordinary results come back afterwards.
TEST_F(ResultWindowMainWindowTest, HoldingStrengthPagesDesignTheJointsAtUltimateStrength) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    ASSERT_EQ(get_curve_method_code(), 96);
    w.PageControl1.set_active_page(&w.TabSheet40);
    w.Label4Click();
    for (const platform::TextView* pane : {&w.RichEdit24, &w.RichEdit26, &w.RichEdit28})
        EXPECT_FALSE(pane->lines().empty()) << pane->name();
    EXPECT_NE(text_of(w.RichEdit28).find("接合部の設計（終局耐力）"), std::string::npos);
    EXPECT_EQ(get_wall_ratio_increase_flag(), 0);
    EXPECT_EQ(recalculations(), 2);
}

// The snow section of the general items stands only where snow is considered.
TEST_F(ResultWindowMainWindowTest, TheGeneralItemsShowTheSnowLoadOnlyWhereSnowIsConsidered) {
    struct Case {
        int snow_load;
        int heavy_snow;
        bool shown;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {0, 0, false}};
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    for (const Case& c : cases) {
        vkcom.general_items.snow_load_flag = c.snow_load;
        vkcom.general_items.heavy_snow_flag = c.heavy_snow;
        vkcom.calc_once_flags[0] = 0;
        w.Label4Click();
        const std::string text = text_of(w.RichEdit1);
        EXPECT_EQ(text.find("1.5.3   積雪荷重") != std::string::npos, c.shown)
            << "snow " << c.snow_load << " heavy snow " << c.heavy_snow;
        EXPECT_NE(text.find("1.  一般事項"), std::string::npos);
    }
}

// Without a column-joint method the joint page stays empty and the joints at the ultimate
// strength show only the plan legend after an empty line.
TEST_F(ResultWindowMainWindowTest, WithoutAJointMethodOnlyTheJointLegendIsShown) {
    recorder->answer = [](const std::string& call) -> std::optional<int> {
        if (call.rfind("calc_column_joints", 0) != 0) return std::nullopt;
        vkcom.overall_results.overall_codes[0] = 0;
        return 0;
    };
    vkcom.overall_results.overall_codes[0] = 0;
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    w.RichEdit13.add_line("前の接合部");
    w.PageControl1.set_active_page(&w.TabSheet7);
    w.Label4Click();
    EXPECT_TRUE(w.RichEdit13.lines().empty()) << text_of(w.RichEdit13);

    w.PageControl1.set_active_page(&w.TabSheet40);
    w.Label4Click();
    select_text_target("RichEdit13", 0);
    clear_text_target();
    print_column_joint_plan_legend();
    std::vector<std::string> tail = {""};
    for (const std::string& line : w.RichEdit13.lines()) tail.push_back(line);
    const std::vector<std::string>& joints = w.RichEdit28.lines();
    ASSERT_GT(joints.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), joints.rbegin())) << text_of(w.RichEdit28);
    // Every row of the legend, the shipped joints' long specifications too, is as wide as
    // its box, on screen as on paper.
    const auto head = std::find(joints.begin(), joints.end(), " 柱接合部伏図凡例");
    ASSERT_NE(head, joints.end());
    for (auto row = head + 1; row != joints.end(); ++row)
        EXPECT_EQ(row->size(), joints.back().size()) << platform::cp932_to_utf8(*row);
    EXPECT_EQ(text_of(w.RichEdit28).find("接合部の設計（終局耐力）"), std::string::npos);
    EXPECT_EQ(recalculations(), 2);
}

// The first sample's bearing walls name no make-up, so no load-deformation curve stands for
// them: its judgement says so instead of giving a verdict.
TEST_F(ResultWindowMainWindowTest, TheDiagnosisOfWallsWithoutCurvesGivesNoVerdict) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    w.PageControl1.set_active_page(&w.TabSheet40);
    w.Label4Click();
    const std::vector<std::string> lines = w.RichEdit26.lines();
    const auto judgement = std::find(lines.begin(), lines.end(), "判定");
    ASSERT_NE(judgement, lines.end()) << text_of(w.RichEdit26);
    std::vector<std::string> notes;
    for (auto line = judgement; line != lines.end(); ++line) {
        EXPECT_EQ(line->find("ＯＫ"), std::string::npos) << platform::cp932_to_utf8(*line);
        EXPECT_EQ(line->find("ＮＧ"), std::string::npos) << platform::cp932_to_utf8(*line);
        if (line->rfind("  ※", 0) == 0) notes.push_back(*line);
    }
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "  ※ 1階 Ｘ方向：壁仕様のない耐力壁のため保有水平耐力を評価できません",
                         "  ※ 1階 Ｙ方向：壁仕様のない耐力壁のため保有水平耐力を評価できません"}))
        << text_of(w.RichEdit26);
}

// The diagnosis shows the strength and stiffness tables only where the holding strength is
// found from the load-deformation curves on rigid floors.
TEST_F(ResultWindowMainWindowTest, TheDiagnosisShowsStiffnessTablesOnlyForCurvesOnRigidFloors) {
    struct Case {
        int route;
        int floors;
        bool tables;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {0, 1, false}};
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    w.PageControl1.set_active_page(&w.TabSheet40);
    for (const Case& c : cases) {
        vkcom.diagnosis_state.diagnosis_route = static_cast<int16_t>(c.route);
        vkcom.diagnosis_state.floor_treatment = static_cast<int16_t>(c.floors);
        w.Label4Click();
        const std::string judgement = text_of(w.RichEdit26);
        const std::string context =
            "route " + std::to_string(c.route) + " floors " + std::to_string(c.floors);
        EXPECT_EQ(judgement.find("  耐力と剛性") != std::string::npos, c.tables) << context;
        EXPECT_EQ(judgement.find("　剛性率") != std::string::npos, c.tables) << context;
        for (const platform::TextView* pane : {&w.RichEdit24, &w.RichEdit28})
            EXPECT_FALSE(pane->lines().empty()) << pane->name() << ", " << context;
    }
}

// The output and calculation switches of the check groups are kept in the project file.
TEST_F(ResultWindowMainWindowTest, CheckSwitchesAreKeptInTheProjectFile) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    w.PageControl1.set_active_page(&w.TabSheet4);
    w.Label4Click();
    ASSERT_FALSE(column_check_tabs.empty());
    ASSERT_FALSE(beam_check_tabs.empty());
    platform::simulate_click(w.Button1);
    w.PageControl1.set_active_page(&w.TabSheet5);
    platform::simulate_click(w.Button3);
    std::vector<int> columns;
    std::vector<int> beams;
    for (const column_check_tab& tab : column_check_tabs) columns.push_back(tab.check_index);
    for (const beam_check_tab& tab : beam_check_tabs) beams.push_back(tab.check_index);

    const std::string path = file("SWITCHES.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    for (int n : columns) EXPECT_EQ(column_group_has_output(n, 0), 0) << "column group " << n;
    for (int n : beams) {
        ASSERT_LT(static_cast<size_t>(n), result_lists.beam_check_results.size());
        EXPECT_EQ(result_lists.beam_check_results[static_cast<size_t>(n)].detailed_check(), 1)
            << "beam group " << n;
        EXPECT_EQ(beam_group_has_flag(n, calculation_switch_flag, 0), 0) << "beam group " << n;
    }
}

// The designer turns to every top page in turn: each shows its text after its
// recalculation. Pictures of three pages are kept for looking at.
TEST_F(ResultWindowMainWindowTest, EveryTopPageShowsItsTextWhenTurnedTo) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    // The frames of the wall stresses are figures only.
    struct Page {
        platform::TabSheet& sheet;
        const platform::TextView* pane;
        const char* picture;
    };
    const Page pages[] = {
        {w.TabSheet2, &w.RichEdit4, nullptr},
        {w.TabSheet22, nullptr, "/result_window_wall_stresses.png"},
        {w.TabSheet3, &w.RichEdit8, nullptr},
        {w.TabSheet4, &w.RichEdit19, nullptr},
        {w.TabSheet5, &w.RichEdit18, nullptr},
        {w.TabSheet7, &w.RichEdit13, nullptr},
        {w.TabSheet9, &w.RichEdit12, "/result_window_other_checks.png"},
        {w.TabSheet10, &w.RichEdit9, nullptr},
        {w.TabSheet38, &w.RichEdit22, nullptr},
        {w.TabSheet39, &w.Memo6, nullptr},
        {w.TabSheet40, &w.RichEdit26, "/result_window_holding_strength.png"},
        {w.TabSheet1, &w.RichEdit1, nullptr},
    };
    for (const Page& page : pages) {
        platform::simulate_tab_choice(w.PageControl1, page.sheet.page_index());
        EXPECT_EQ(w.PageControl1.active_page(), &page.sheet);
        if (page.pane) {
            EXPECT_FALSE(page.pane->lines().empty()) << page.pane->name();
            EXPECT_TRUE(page.pane->visible()) << page.pane->name();
        }
        if (page.picture) w.grab_to_png(std::string(VK_TEST_OUTPUT_DIR) + page.picture);
    }
}

// Whether the part of the image its scroll box shows holds some of the figure.
bool shows_figure(const platform::ScrollBox& box, platform::Image& image) {
    const int left = box.horizontal_position(), top = box.vertical_position();
    const int right = std::min(left + box.visible_width(), image.width());
    const int bottom = std::min(top + box.visible_height(), image.height());
    for (int y = top; y < bottom; y += 2)
        for (int x = left; x < right; x += 2)
            if (image.canvas().pixel(x, y) != platform::colour_white) return true;
    return false;
}

// Report panes open on their first line; a figure page opens on its figure, which stands at
// the bottom of its image, and the wheel scrolls it.
TEST_F(ResultWindowMainWindowTest, PanesOpenOnTheirTextAndFiguresOnTheirFigure) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    ASSERT_GT(w.RichEdit1.line_count(), 100);
    EXPECT_EQ(w.RichEdit1.first_shown_line(), 0);
    platform::simulate_tab_choice(w.PageControl1, w.TabSheet2.page_index());
    EXPECT_EQ(w.RichEdit4.first_shown_line(), 0);

    platform::simulate_tab_choice(w.PageControl1, w.TabSheet22.page_index());
    platform::ScrollBox& box = w.ScrollBox1;
    ASSERT_LT(box.visible_height(), w.Image1.height());
    EXPECT_TRUE(shows_figure(box, w.Image1));
    const int opened_at = box.vertical_position();
    platform::simulate_wheel(w.Image1, 2);
    EXPECT_LT(box.vertical_position(), opened_at);
    platform::simulate_wheel(w.Image1, -2);
    EXPECT_EQ(box.vertical_position(), opened_at);
}

// The result window on the two-storey sample.
class ResultWindowTwoStoreysTest : public ResultWindowMainWindowTest {
protected:
    void provide_other_sample() override {
        for (const char* name : {"SAMPLE2.VKP", "SAMPLE2.yne"})
            std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/" + std::string(name),
                                       file(name));
        write_file_bytes(file("VKFNAM.TXT"), file("SAMPLE2") + "\r\n");
    }
};

// The storeys whose tables stand in a pane between the line holding `from` and the line
// holding `to` (to the end without it), as their headings name them: " 2階 Ｘ方向" gives "2",
// " PH階 Ｘ方向" "PH". Only headings holding `mark` count.
std::set<std::string> storeys_listed(const platform::TextView& pane, const std::string& from,
                                     const std::string& to, const std::string& mark) {
    const std::string storey_mark = "階";
    std::set<std::string> storeys;
    bool inside = false;
    for (const std::string& line : pane.lines()) {
        if (!inside) {
            inside = line.find(from) != std::string::npos;
            continue;
        }
        if (!to.empty() && line.find(to) != std::string::npos) break;
        const size_t end = line.find(storey_mark);
        if (line.empty() || line[0] != ' ' || end == std::string::npos || end > 3) continue;
        const std::string storey = line.substr(1, end - 1);
        const bool named = storey == "PH" || (storey.size() == 1 && std::isdigit(
                                                  static_cast<unsigned char>(storey[0])));
        if (named && line.find(mark) != std::string::npos) storeys.insert(storey);
    }
    return storeys;
}

// The storeys each table of the check pages goes over: the timber checks leave a concrete
// first storey out, and a penthouse not counted as a storey has only its torsion checked.
TEST_F(ResultWindowTwoStoreysTest, EachTableGoesOverItsOwnStoreys) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    ASSERT_EQ(vkcom.kai, 2);
    TDspout& w = *Dspout;
    struct Section {
        const char* what;
        const platform::TextView& pane;
        const char* from;
        const char* to;
        const char* mark;
    };
    const Section sections[] = {
        {"line drift", w.RichEdit12, "ルート２の計算他", "偏心率の計算", "hi="},
        {"wind centres", w.RichEdit9, "重心の算定（風圧時）", "ねじれ補正値の計算", ""},
        {"torsion", w.RichEdit9, "ねじれ補正値の計算", "", ""},
        {"weights", w.RichEdit22, "2.6.1 通り別重量の算定", "2.6.3", ""},
        {"capacities", w.RichEdit22, "2.6.3 水平構面の許容せん断耐力", "2.6.4", ""},
        {"diaphragm checks", w.RichEdit22, "2.6.4 水平構面の負担水平力に対する検定", "", ""},
    };
    using storeys = std::set<std::string>;
    struct Building {
        const char* what;
        int kai;
        int penthouse;
        int penthouse_as_fourth;
        int structure_kind;
        storeys listed[std::size(sections)];
    };
    // The sample's second storey stands for the penthouse in the last two buildings.
    const Building buildings[] = {
        {"two timber storeys", 2, 0, 0, 1,
         {{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}}},
        {"concrete first storey", 2, 0, 0, 2,
         {{"2"}, {"1", "2"}, {"2"}, {"1", "2"}, {"1", "2"}, {"2"}}},
        {"penthouse", 1, 1, 0, 1, {{"1"}, {"1"}, {"1", "PH"}, {"1"}, {"1"}, {"1"}}},
        {"penthouse as a storey", 1, 1, 1, 1,
         {{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}}},
    };
    for (const Building& b : buildings) {
        vkcom.kai = b.kai;
        vkcom.penthouse_flag = b.penthouse;
        vkcom.penthouse_as_fourth = b.penthouse_as_fourth;
        vkcom.building_shape.structure_kind = b.structure_kind;
        for (platform::TabSheet* page : {&w.TabSheet9, &w.TabSheet10, &w.TabSheet38}) {
            w.PageControl1.set_active_page(page);
            std::fill(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags), 0);
            w.Label4Click();
        }
        for (size_t k = 0; k < std::size(sections); ++k)
            EXPECT_EQ(storeys_listed(sections[k].pane, sections[k].from, sections[k].to,
                                     sections[k].mark),
                      b.listed[k])
                << sections[k].what << ", " << b.what;
    }
    EXPECT_EQ(recalculations(), 0);
}

// The plywood face's curve per metre, rising to 4.8 kN/m at 1/50 rad.
const float plywood_curve[12] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f,
                                 4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};

// Every bearing wall of the storey index on the make-up, in every analysis case.
void put_walls_on_make_up(int storey, int make_up) {
    for (int c = 0; c < analysis_case_count; ++c)
        for (int i = 0; i < vkcom.hcnt[bearing_wall_kind][storey]; ++i)
            vkcom.case_wall_tables[c][storey][i].wall_spec_no() = static_cast<int16_t>(make_up);
}

// The sample with load-deformation curves: storey 1's walls at 0.75 of storey 2's. With
// storey 2's curves the soft first storey fails in X (Rs 0.53, Fs 1.12); without them its
// stiffness ratio is unknown, and neither storey is judged, nor shows a figure of the empty
// curves, the wall lines standing where they stand.
TEST_F(ResultWindowTwoStoreysTest, AStoreyWithoutCurvesLeavesItsDirectionUnjudged) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    set_board_capacity(2, "構造用合板9mm", 2.5f, 400.0f);
    for (int k = 0; k < 12; ++k) {
        vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals[k] = 1.55f * plywood_curve[k];
        vkcom.spec_tables.wall_board_capacity_specs[1].capacity_reals[k] =
            0.75f * 1.55f * plywood_curve[k];
    }
    set_wall_make_up(11, 2, 0, 0);
    set_wall_make_up(12, 1, 0, 0);
    set_wall_make_up(13, 0, 0, 0);
    put_walls_on_make_up(0, 11);
    const auto shown = [&w](int upper_make_up) {
        put_walls_on_make_up(1, upper_make_up);
        w.PageControl1.set_active_page(&w.TabSheet40);
        w.Label4Click();
        return w.RichEdit26.lines();
    };
    const std::vector<std::string> judged = shown(12);
    EXPECT_TRUE(holds(judged, " │   1階  │        │   0.142│   1.000│   0.528│   1.120│   1.120│"))
        << text_of(w.RichEdit26);
    EXPECT_TRUE(holds(
        judged,
        " │   1階  │        │      77.14 │      73.72 │       0.95 │           ＮＧ           │"))
        << text_of(w.RichEdit26);

    const std::vector<std::string> lines = shown(13);
    for (const char* row :
         {" │   1階  │        │            │      73.72 │            │   評価不能(剛性率不明)   │",
          "  ※ 1階 Ｘ方向：2階の剛性が求まらず剛性率が不明のため保有水平耐力を評価できません",
          "  ※ 2階 Ｘ方向：荷重変形曲線のない壁仕様（No.13）のため各階の剛性率を算定できません",
          "│Y4        │   5.460│        │          │            │X3        │   3.640│        │     "
          "     │            │"})
        EXPECT_TRUE(holds(lines, row)) << row << "\n" << text_of(w.RichEdit26);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("ＯＫ"), std::string::npos) << platform::cp932_to_utf8(line);
        EXPECT_EQ(line.find("999.990"), std::string::npos) << platform::cp932_to_utf8(line);
    }
    // The curve tables: storey 2's figures blank under titles that place the wall line.
    const std::vector<std::string> curves = w.RichEdit24.lines();
    EXPECT_TRUE(holds(curves, " │ 2階 X方向　Y4             5.460m　 │")) << text_of(w.RichEdit24);
    std::string storey;
    int figures_seen = 0;
    for (const std::string& line : curves) {
        if (line.rfind(" │ 1階 ", 0) == 0 || line.rfind(" │ 2階 ", 0) == 0)
            storey = line.substr(4, 1);
        for (const char* label : {"Pmax =", "Pu =", "K = Py/Dy =", "Ds = 1/sqrt(2μ-1) ="}) {
            const size_t at = line.find(label);
            if (at == std::string::npos) continue;
            const bool figure =
                line.find_first_of("0123456789", at + std::strlen(label)) != std::string::npos;
            EXPECT_EQ(figure, storey == "1") << platform::cp932_to_utf8(line);
            figures_seen += figure ? 1 : 0;
        }
    }
    EXPECT_GT(figures_seen, 0);
}

// The wall page shows the walls as the allowable-stress route counts them, the route whose
// verdicts the calculation logs: the same text whatever page, storey or print came before.
TEST_F(ResultWindowTwoStoreysTest, TheWallPageShowsTheSameWallsWhateverCameBefore) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    const auto choose_storey = [&w](const std::string& storey) {
        for (int k = 0; k < w.RadioGroup1.item_count(); ++k)
            if (w.RadioGroup1.item(k) == storey) w.RadioGroup1.set_item_index(k);
    };
    platform::simulate_tab_choice(w.PageControl1, w.TabSheet2.page_index());
    choose_storey("1階");
    const std::vector<std::string> shown = w.RichEdit3.lines();
    const auto shows = [&shown](const std::string& text) {
        return std::any_of(shown.begin(), shown.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // The plywood on Y4 at the multiplier of its make-up, not at the one entered for it.
    EXPECT_TRUE(shows(" 1.31   ×   9.10"));
    EXPECT_FALSE(shows(" 2.50   ×   9.10"));

    for (platform::TabSheet* page : {&w.TabSheet22, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5,
                                     &w.TabSheet7, &w.TabSheet9, &w.TabSheet10, &w.TabSheet38,
                                     &w.TabSheet39, &w.TabSheet40, &w.TabSheet1})
        platform::simulate_tab_choice(w.PageControl1, page->page_index());
    for (void (TDspout::*page)() : {&TDspout::Label29Click, &TDspout::Label6Click, &TDspout::Label32Click})
        (w.*page)();
    choose_storey("2階");
    {
        const PageSetupAnswer page_setup(1, 0);
        script(platform::PromptKind::print_dialog, "印刷", 1, file("sufficiency.pdf"));
        script(platform::PromptKind::confirm_box, "印刷終了");
        w.PopupMenu1.popup_over(w.Image15, 10, 10);
        w.Print1.click();
        w.PopupMenu1.close();
        EXPECT_TRUE(platform::finish_prompt_script().empty());
    }
    choose_storey("1階");
    EXPECT_EQ(w.RichEdit3.lines(), shown) << "the storey chosen again";
    platform::simulate_tab_choice(w.PageControl1, w.TabSheet2.page_index());
    EXPECT_EQ(w.RichEdit3.lines(), shown) << "the page turned to again";
}

// Every figure page of the two-storey sample draws its whole figure inside its image, the
// values of the members on the last grid line (X6) included: the multipliers of the walls on
// X6, the names of the joints there and the stresses of the X6 walls show whole as they do
// on the printed page.
TEST_F(ResultWindowTwoStoreysTest, EveryFigureImageHoldsTheValuesOfItsLastGridLine) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    platform::simulate_tab_choice(w.PageControl1, w.TabSheet2.page_index());
    struct FigurePage {
        void (TDspout::*draw)();
        platform::Image& image;
        const char* last_line_value;  // a text drawn right of the last grid line
    };
    const FigurePage pages[] = {
        {&TDspout::Label5Click, w.Image3, "1.3"},  // 有効壁長: the multipliers of the X6 walls
        {&TDspout::Label32Click, w.Image17, "い1"},  // 金物伏図: the joints on X6
        {&TDspout::Label6Click, w.Image1, "17.052"}, // 耐力壁の応力: the X6 walls' forces
        {&TDspout::Label7Click, w.Image6, nullptr},
        {&TDspout::Label8Click, w.Image7, nullptr},
        {&TDspout::Label9Click, w.Image8, nullptr},
        {&TDspout::Label29Click, w.Image15, nullptr},
        {&TDspout::Label10Click, w.Image4, nullptr},
        {&TDspout::Label11Click, w.Image5, nullptr},
        {&TDspout::Label12Click, w.Image9, nullptr},
        {&TDspout::Label31Click, w.Image16, nullptr},
        {&TDspout::Label13Click, w.Image10, nullptr},
        {&TDspout::Label22Click, w.Image13, nullptr},
    };
    for (const FigurePage& page : pages) {
        const auto recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(page.image.canvas(), recorder);
        (w.*page.draw)();
        platform::attach_recorder(page.image.canvas(), nullptr);
        const std::string image = page.image.name();
        int right_of_last_line = 0;
        int texts = 0;
        for (const platform::CanvasRecord& record : recorder->records()) {
            if (record.operation != "text_out") continue;
            ++texts;
            const int right = record.arguments[0] + page.image.canvas().text_width(record.text);
            EXPECT_LE(right, page.image.width())
                << image << ": " << utf8_text({record.text}) << " at " << record.arguments[0];
            EXPECT_GE(record.arguments[0], 0) << image << ": " << utf8_text({record.text});
            if (page.last_line_value && record.text == page.last_line_value)
                right_of_last_line = std::max(right_of_last_line, right);
        }
        EXPECT_GT(texts, 10) << image;
        // The value reaches past the 998 pixels a plan's image once had.
        if (page.last_line_value) {
            EXPECT_GT(right_of_last_line, 998) << image << ": " << page.last_line_value;
        }
    }
}

// Every figure page opens showing its whole figure where its pane is tall enough for it,
// and the figure's top where it is not. The figures stand on the bottom of their images, so
// a pane shown from the bottom left the far grid line of a plan (Y4 of the two-storey
// sample's bearing-wall plan) above it.
TEST_F(ResultWindowTwoStoreysTest, EveryFigurePageOpensOnItsWholeFigureOrItsTop) {
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    struct FigurePage {
        platform::TabSheet& top;
        platform::PageControl& pages;
        platform::TabSheet& page;
        platform::ScrollBox& box;
        platform::Image& image;
    };
    const FigurePage figure_pages[] = {
        {w.TabSheet2, w.PageControl2, w.TabSheet11, w.ScrollBox3, w.Image3},
        {w.TabSheet2, w.PageControl2, w.TabSheet6, w.ScrollBox15, w.Image15},
        {w.TabSheet2, w.PageControl2, w.TabSheet36, w.ScrollBox19, w.Image19},
        {w.TabSheet22, w.PageControl5, w.TabSheet17, w.ScrollBox1, w.Image1},
        {w.TabSheet22, w.PageControl5, w.TabSheet18, w.ScrollBox2, w.Image2},
        {w.TabSheet3, w.PageControl3, w.TabSheet20, w.ScrollBox6, w.Image6},
        {w.TabSheet3, w.PageControl3, w.TabSheet21, w.ScrollBox7, w.Image7},
        {w.TabSheet3, w.PageControl3, w.TabSheet23, w.ScrollBox8, w.Image8},
        {w.TabSheet4, w.PageControl7, w.TabSheet26, w.ScrollBox14, w.Image14},
        {w.TabSheet5, w.PageControl6, w.TabSheet27, w.ScrollBox10, w.Image10},
        {w.TabSheet5, w.PageControl6, w.TabSheet29, w.ScrollBox13, w.Image13},
        {w.TabSheet7, w.PageControl9, w.TabSheet31, w.ScrollBox17, w.Image17},
        {w.TabSheet10, w.PageControl4, w.TabSheet34, w.ScrollBox4, w.Image4},
        {w.TabSheet10, w.PageControl4, w.TabSheet35, w.ScrollBox5, w.Image5},
        {w.TabSheet10, w.PageControl4, w.TabSheet41, w.ScrollBox9, w.Image9},
        {w.TabSheet10, w.PageControl4, w.TabSheet42, w.ScrollBox16, w.Image16},
        {w.TabSheet39, w.PageControl8, w.TabSheet44, w.ScrollBox27, w.Image27},
        {w.TabSheet40, w.PageControl10, w.TabSheet50, w.ScrollBox18, w.Image18},
    };
    int fitting = 0;
    for (const FigurePage& figure : figure_pages) {
        platform::simulate_tab_choice(w.PageControl1, figure.top.page_index());
        platform::simulate_tab_choice(figure.pages, figure.page.page_index());
        const std::string image = figure.image.name();
        const platform::Bitmap::RowBand rows = figure.image.picture().drawn_rows();
        ASSERT_LT(rows.first, rows.end) << image;
        const int top = figure.box.vertical_position(), visible = figure.box.visible_height();
        EXPECT_GE(rows.first, top) << image;
        if (rows.end - rows.first > visible) {
            EXPECT_LT(rows.first, top + visible) << image;
            continue;
        }
        ++fitting;
        EXPECT_LE(rows.end, top + visible) << image;
    }
    // Both kinds are here: the projected areas fit their pane, the bearing-wall plan does not.
    EXPECT_GT(fitting, 0);
    EXPECT_LT(fitting, static_cast<int>(std::size(figure_pages)));
}

}  // namespace
}  // namespace vk_test

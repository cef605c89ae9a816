// The column and beam check pages of the result window: choosing a storey or level lists
// its checked members as tabs, shows the write-up and the figure of the selected one, and
// sets the switches to those of its check group; choosing another tab follows it.
#include "calc/wall_strengths.h"
#include "model/result_lists.h"
#include "output/output_context.h"
#include "platform/menus.h"
#include "platform/simulate.h"
#include "results/figures/check_switches.h"
#include "tests/results/check_page_fixture.h"
#include "tests/results/result_window_fixture.h"

namespace vk_test {
namespace {

class CheckPagesWindow : public ResultWindowTest {
protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        clear_check_pages();
        check_building(3, 2, 2);
        // The window registers its check-page controls when it is made.
        platform::free_form(Dspout);
        platform::create_form(Dspout);
        attach_output_forms(&output->main_form(), Dspout);
    }

    void TearDown() override {
        hold_check_results(0, 0);
        ResultWindowTest::TearDown();
        clear_check_pages();
    }

    // The window on screen on one top page, which the next rendering fills.
    void show_top_page(platform::TabSheet& page) {
        Dspout->show();
        Dspout->PageControl1.set_active_page(&page);
    }

    // The column and beam check pages rendered as after a calculation.
    void render_check_pages() {
        vkcom.calc_once_flags[4] = vkcom.calc_once_flags[5] = 0;
        Dspout->Label4Click();
    }
};

TEST_F(CheckPagesWindow, AStoreyListsItsColumnsAndFollowsTheChosenOne) {
    add_column(1, 0, 0, 1);
    add_column(1, 2, 1, 2);
    hold_check_results(2, 0);
    ASSERT_EQ(set_column_group_output(1, 1), 1) << "the second group not printed";
    platform::CanvasRecorder& figure = record_image(Dspout->Image12);
    {
        const platform::QuietChanges quiet(Dspout->RadioGroup34);
        Dspout->RadioGroup34.set_item_index(2);
    }
    Dspout->RadioGroup34Click();
    EXPECT_EQ(column_check_storey, 1);
    EXPECT_EQ(tab_captions(Dspout->TabControl2), (std::vector<std::string>{"Y1-X1", "Y2-X3"}));
    EXPECT_EQ(Dspout->TabControl2.tab_index(), 0);
    EXPECT_FALSE(Dspout->RichEdit19.lines().empty());
    EXPECT_FALSE(figure.records().empty());
    EXPECT_EQ(Dspout->RadioGroup21.item_index(), 0) << "する";
    const std::vector<std::string> first_write_up = Dspout->RichEdit19.lines();

    figure.clear();
    platform::simulate_tab_choice(Dspout->TabControl2, 1);
    EXPECT_EQ(column_check_tab_index, 1);
    EXPECT_NE(Dspout->RichEdit19.lines(), first_write_up);
    EXPECT_FALSE(figure.records().empty());
    EXPECT_EQ(Dspout->RadioGroup21.item_index(), 1) << "しない";
}

TEST_F(CheckPagesWindow, ALevelWithoutChoiceListsTheBeamsOfItsUsualLevel) {
    add_beam(0, 1, 1, 3, 1, 1, 1);
    hold_check_results(0, 1);
    ASSERT_EQ(set_beam_group_flag(0, calculation_switch_flag, 1), 1);
    platform::CanvasRecorder& figure = record_image(Dspout->Image11);
    Dspout->RadioGroup35Click();
    EXPECT_EQ(Dspout->RadioGroup35.item_index(), 3) << "２階梁";
    EXPECT_EQ(beam_check_level, 0);
    EXPECT_EQ(tab_captions(Dspout->TabControl1), (std::vector<std::string>{"Y1通りX1-X3"}));
    EXPECT_FALSE(Dspout->RichEdit18.lines().empty());
    EXPECT_FALSE(figure.records().empty());
    EXPECT_EQ(Dspout->RadioGroup16.item_index(), 0) << "する";
    EXPECT_EQ(Dspout->RadioGroup17.item_index(), 1) << "詳細";
}

TEST_F(CheckPagesWindow, AStoreyWithoutCheckedColumnsShowsNothing) {
    hold_check_results(1, 0);
    Dspout->RichEdit19.add_line("前の柱");
    {
        const platform::QuietChanges quiet(Dspout->RadioGroup34);
        Dspout->RadioGroup34.set_item_index(3);
    }
    Dspout->RadioGroup34Click();
    EXPECT_EQ(Dspout->TabControl2.tab_count(), 0);
    EXPECT_TRUE(Dspout->RichEdit19.lines().empty());
}


// Not printing a column group is seen from every member of it, on every storey.
TEST_F(CheckPagesWindow, NotPrintingAColumnGroupReachesItsMembersOnEveryStorey) {
    add_column(1, 0, 0, 1);
    add_column(1, 2, 1, 1);
    add_column(0, 0, 0, 1);
    hold_check_results(1, 0);
    {
        const platform::QuietChanges quiet(Dspout->RadioGroup34);
        Dspout->RadioGroup34.set_item_index(2);
    }
    Dspout->RadioGroup34Click();
    ASSERT_EQ(Dspout->TabControl2.tab_count(), 2);
    Dspout->RadioGroup21.set_item_index(1);
    EXPECT_EQ(column_group_has_output(0, 0), 0) << "no column of the group printed";
    platform::simulate_tab_choice(Dspout->TabControl2, 1);
    EXPECT_EQ(Dspout->RadioGroup21.item_index(), 1) << "しない";
}

// "計算指定" rewrites the write-up at once, "出力指定" leaves it; the buttons for all groups
// change every listed group and nothing while no tab is listed.
TEST_F(CheckPagesWindow, BeamSwitchesChangeTheListedGroupsAndOnlyTheCalculationRewrites) {
    add_beam(0, 1, 1, 3, 1, 1, 1);
    add_beam(0, 1, 2, 3, 2, 2, 1);
    add_beam(1, 1, 1, 3, 1, 3, 1);
    hold_check_results(0, 3);
    {
        const platform::QuietChanges quiet(Dspout->RadioGroup35);
        Dspout->RadioGroup35.set_item_index(3);
    }
    Dspout->RadioGroup35Click();
    ASSERT_EQ(Dspout->TabControl1.tab_count(), 2);

    Dspout->RichEdit18.clear();
    Dspout->RadioGroup16.set_item_index(1);
    EXPECT_TRUE(Dspout->RichEdit18.lines().empty());
    EXPECT_EQ(beam_group_has_flag(0, 0, 0), 0) << "not printed";
    Dspout->RadioGroup17.set_item_index(1);
    EXPECT_FALSE(Dspout->RichEdit18.lines().empty());
    EXPECT_EQ(result_lists.beam_check_results[0].detailed_check(), 1);

    platform::simulate_click(Dspout->Button10);
    platform::simulate_click(Dspout->Button3);
    EXPECT_EQ(Dspout->RadioGroup17.item_index(), 1);
    for (int n : {0, 1}) {
        EXPECT_EQ(result_lists.beam_check_results[n].detailed_check(), 1) << n;
        EXPECT_EQ(beam_group_has_flag(n, 1, 1), 1) << n;
    }
    EXPECT_EQ(result_lists.beam_check_results[2].detailed_check(), 0) << "not listed here";
    EXPECT_EQ(beam_group_has_flag(2, 1, 1), 0);

    // A level without checked beams lists no tab.
    beam_check_tabs.clear();
    beam_check_tab_index = -1;
    platform::simulate_click(Dspout->Button2);
    EXPECT_EQ(Dspout->RadioGroup16.item_index(), 1) << "the switch still moves";
    platform::simulate_click(Dspout->Button9);
    EXPECT_EQ(beam_group_has_flag(0, 0, 0), 0) << "no group listed, no member changed";
}

// A scale choice redraws the figure pages at that scale, its item the only one checked.
TEST_F(CheckPagesWindow, AScaleChoiceRedrawsTheFigurePagesAtItsScale) {
    std::vector<double> scales;
    on_routine = [&scales](const std::string&) { scales.push_back(output_ctx.BAIBAI); };
    platform::simulate_menu_choice(Dspout->N581);
    EXPECT_DOUBLE_EQ(output_ctx.BAIBAI, 0.4);
    for (platform::MenuItem* item : {&Dspout->N11, &Dspout->N871, &Dspout->N681, &Dspout->N481})
        EXPECT_FALSE(item->checked()) << item->name();
    EXPECT_TRUE(Dspout->N581.checked());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "compute_wall_quantities()") << "the wall plan first";
    std::vector<std::string> drawn;
    for (const std::string& call : calls)
        if (call.rfind("draw_", 0) == 0) drawn.push_back(call.substr(0, call.find('(')));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), "draw_hardware_plan");
    EXPECT_EQ(calls.back().rfind("floor_has_foundation_beams", 0), 0u)
        << "the foundation pages last, which draw nothing without foundation beams";
    for (double scale : scales) EXPECT_DOUBLE_EQ(scale, 0.4);
    output_ctx.BAIBAI = 1.0;
}

// The tab rows of the check pages are shown only where both check lists exist and the
// building has timber storeys to list: one storey over a concrete first storey has none.
TEST_F(CheckPagesWindow, CheckTabRowsAreShownForTimberStoreysWithBothResults) {
    struct Case {
        int kai;
        int structure_kind;
        int column_results;
        int beam_results;
        bool shown;
    };
    const Case cases[] = {
        {1, 2, 1, 1, false},  // one storey over a concrete first storey
        {1, 1, 1, 1, true},
        {2, 2, 1, 1, true},
        {3, 3, 1, 1, true},
        {2, 1, 1, 0, false},  // no beam checks
        {2, 1, 0, 1, false},  // no column checks
    };
    show_top_page(Dspout->TabSheet4);
    for (const Case& c : cases) {
        check_building(3, 2, c.kai, c.structure_kind);
        hold_check_results(c.column_results, c.beam_results);
        Dspout->TabControl1.set_visible(!c.shown);
        Dspout->TabControl2.set_visible(!c.shown);
        render_check_pages();
        EXPECT_EQ(Dspout->TabControl1.visible(), c.shown) << "kai " << c.kai << " kind " << c.structure_kind;
        EXPECT_EQ(Dspout->TabControl2.visible(), c.shown) << "kai " << c.kai << " kind " << c.structure_kind;
    }
}

// After a recalculation the check tabs name the members checked now, even when the storey
// and level selectors already stand on the usual storey and level.
TEST_F(CheckPagesWindow, CheckTabsAreRebuiltFromTheLatestResults) {
    add_column(0, 0, 0, 1);
    add_column(0, 2, 1, 2);
    add_beam(0, 1, 1, 3, 1, 1, 1);
    hold_check_results(2, 1);
    show_top_page(Dspout->TabSheet4);
    render_check_pages();
    ASSERT_EQ(Dspout->RadioGroup34.item_index(), 3) << "１階柱";
    ASSERT_EQ(Dspout->RadioGroup35.item_index(), 3) << "２階梁";
    ASSERT_EQ(tab_captions(Dspout->TabControl2), (std::vector<std::string>{"Y1-X1", "Y2-X3"}));
    ASSERT_EQ(Dspout->TabControl1.tab_count(), 1);

    // The recalculation checks one column and one beam more.
    add_column(0, 1, 1, 3);
    add_beam(0, 1, 2, 3, 2, 2, 1);
    hold_check_results(3, 2);
    render_check_pages();
    EXPECT_EQ(tab_captions(Dspout->TabControl2),
              (std::vector<std::string>{"Y1-X1", "Y2-X2", "Y2-X3"}));
    EXPECT_EQ(Dspout->TabControl1.tab_count(), 2);
    EXPECT_EQ(column_check_tabs.size(), 3u);
    EXPECT_EQ(beam_check_tabs.size(), 2u);
}

// While the pages are rendered the figures are drawn upright on their 998-unit images and
// the walls hold the strengths of the allowable-stress route; afterwards both are as before.
TEST_F(CheckPagesWindow, RenderingKeepsTheFlipHeightAndWallStrengthsForItsOwnLength) {
    show_top_page(Dspout->TabSheet39);
    output_ctx.page_flip_height = 500.0;
    std::vector<double> flips;
    std::vector<int> strengths;
    on_routine = [&](const std::string&) {
        flips.push_back(output_ctx.page_flip_height);
        strengths.push_back(wall_strength_mode);
    };
    Dspout->Label4Click();
    ASSERT_FALSE(flips.empty()) << "the foundation lists were written";
    for (double flip : flips) EXPECT_DOUBLE_EQ(flip, 997.0);
    for (int mode : strengths) EXPECT_EQ(mode, 2) << "effective strengths of the detailed route";
    EXPECT_DOUBLE_EQ(output_ctx.page_flip_height, 500.0);
    EXPECT_EQ(wall_strength_mode, 0) << "the entered strengths back";
}

// "縮尺" is offered only over the figures drawn at the chosen scale (the curve graph opens
// no menu at all).
TEST_F(CheckPagesWindow, TheScaleSubmenuIsOfferedOnlyOverScaledFigures) {
    const std::pair<const char*, bool> cases[] = {
        {"Image1", true},     {"Image2", true},   {"Image3", true},   {"Image4", true},
        {"Image5", true},     {"Image6", true},   {"Image7", true},   {"Image8", true},
        {"Image9", true},     {"Image10", true},  {"Image13", true},  {"Image14", true},
        {"Image15", true},    {"Image16", true},  {"Image17", true},  {"Image27", true},
        {"Image28", true},    {"RichEdit1", false}, {"Image19", false},
        {"Image11", false},   {"Image12", false},  {"RichEdit9", false},
    };
    Dspout->show();
    for (const auto& [name, offered] : cases) {
        platform::Control* on = Dspout->find_component(name);
        ASSERT_NE(on, nullptr) << name;
        Dspout->baibai.set_visible(!offered);
        platform::simulate_context_menu(*on);
        EXPECT_EQ(Dspout->baibai.visible(), offered) << name;
        Dspout->PopupMenu1.close();
    }
}

// The wind projected areas are always drawn whole; the chosen scale stays checked for the
// next scale choice.
TEST_F(CheckPagesWindow, TheWindAreaPageDrawsWholeAndKeepsTheChosenScaleItem) {
    platform::simulate_menu_choice(Dspout->N581);
    ASSERT_DOUBLE_EQ(output_ctx.BAIBAI, 0.4);
    Dspout->Label35Click();
    EXPECT_DOUBLE_EQ(output_ctx.BAIBAI, 1.0);
    EXPECT_TRUE(Dspout->N581.checked());
    EXPECT_FALSE(Dspout->N11.checked());
}

}  // namespace
}  // namespace vk_test

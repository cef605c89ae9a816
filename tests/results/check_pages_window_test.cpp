// The column and beam check pages of the result window: choosing a storey or level lists
// its checked members as tabs, shows the write-up and the figure of the selected one, and
// sets the switches to those of its check group; choosing another tab follows it.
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

}  // namespace
}  // namespace vk_test

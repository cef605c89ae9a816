// The construction-list tab as a new user meets it: the sample project opened, the tab
// shown by its button, a board changed and the derived multipliers following at once.
#include "tests/app/main_window_fixture.h"

#include "input/construction_tab.h"
#include "input/text_input_form.h"
#include "platform/simulate.h"

namespace vk_test {
namespace {

using SpecTabMainWindowTest = MainWindowTest;

TEST_F(SpecTabMainWindowTest, TheSampleShowsItsMultipliersAndFollowsABoardChange) {
    provide_sample();
    start();
    MainForm->Button48.click();
    ASSERT_NE(Tinp, nullptr);
    spec_tab_page& page = *Tinp->spec_tab;
    EXPECT_EQ(page.Edit80.text(), "W1");
    EXPECT_EQ(page.Label338.caption(), "0.812305");
    EXPECT_EQ(page.Label341.caption(), "1.31231");

    platform::simulate_tab_choice(page.PageControl4, page.BoardListSheet.page_index());
    platform::simulate_click(page.Edit95);
    page.Edit95.select_all();
    platform::simulate_typing(page.Edit95, "1");
    platform::simulate_click(page.Edit96);
    EXPECT_EQ(vkcom.wall_floor_spec_tables.board_list[0].floats[4], 1.0f);
    EXPECT_NE(page.Label338.caption(), "0.812305");
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/spec_tab_boards.png"));
}

}  // namespace
}  // namespace vk_test

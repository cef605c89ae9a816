// The result panes of the member calculators in the main program: a new or opened project
// leaves none of them with the sheets of the project before, and each pane takes the page
// beside the entry panel, growing with it, for the long lines of the fixed-pitch sheets.
#include "tests/app/calculator_print_fixture.h"

#include "input/calculators/foundation_page.h"
#include "input/calculators/ground_beam_page.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/secondary_members.h"
#include "input/calculators/sill_page.h"
#include "platform/application.h"
#include "tests/support/timber_table.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

struct calculator_pane {
    const char* page;
    const char* picture;
    std::function<calculator_frame&()> frame;
};

const calculator_pane panes[] = {
    {"TabSheet9", "text_input_secondary_member_results.png", []() -> calculator_frame& {
         return Tinp->secondary_member_calculator->frame;
     }},
    {"TabSheet10", "text_input_ground_beam_results.png", []() -> calculator_frame& {
         return Tinp->ground_beam_calculator->frame;
     }},
    {"TabSheet12", "text_input_foundation_results.png", []() -> calculator_frame& {
         return Tinp->foundation_calculator->frame;
     }},
    {"TabSheet11", "text_input_sill_results.png", []() -> calculator_frame& { return Tinp->sill_calculator->frame; }},
};

class CalculatorPaneTest : public CalculatorPrintTestBase {
protected:
    // Every pane showing a line of the project open now, over its boxes.
    static void show_results_everywhere() {
        for (const calculator_pane& pane : panes) {
            calculator_frame& frame = pane.frame();
            frame.begin_memo_output();
            frame.memo.add_line("No.1　　ＯＫ");
            frame.memo.show();
        }
        vkcom.calculator_output_to_memo = 0;
    }

    static void expect_no_results_anywhere() {
        for (const calculator_pane& pane : panes) {
            SCOPED_TRACE(pane.page);
            calculator_frame& frame = pane.frame();
            EXPECT_TRUE(frame.memo.lines().empty());
            EXPECT_FALSE(frame.memo.visible());
            EXPECT_FALSE(frame.input_button.visible());
        }
        EXPECT_TRUE(Tinp->foundation_calculator->Button4.visible());
    }
};

TEST_F(CalculatorPaneTest, ANewOrOpenedProjectLeavesNoPaneWithTheResultsBefore) {
    ASSERT_EQ(write_project_file(file("P.VKP").c_str()), 0);
    // Results on the panes are no change of the project: neither command asks to save.
    show_results_everywhere();
    MainForm->FileNewItemClick();
    expect_no_results_anywhere();
    show_results_everywhere();
    script(platform::PromptKind::open_file, dialog_filter, 1, file("P.VKP"));
    MainForm->FileOpenItemClick();
    expect_no_results_anywhere();
}

// A purlin in a heavy-snow area: its factored allowable stresses make the longest line.
void put_snow_purlin() {
    set_timber_species(0, "すぎ", 800, 66, 700000);
    vkcom.general_items.heavy_snow_flag = -1;
    secondary_member_entry& e = vkcom.secondary_members[0];
    e.sm_kind = purlin_span;
    e.sm_species = 1;
    e.sm_snow_flag = 1;
    const float values[13] = {10.5f, 10.5f, 0, 182, 91, 0, 100, 500, 0, 600, 900, 6, -1};
    std::copy(values, values + 13, e.sm_values);
}

// The pane fills the page beside the panel, as large as the page is; a snow purlin writes
// the longest lines.
TEST_F(CalculatorPaneTest, EachPaneTakesThePageBesideThePanel) {
    put_snow_purlin();
    Tinp->Label81Click();
    for (const calculator_pane& pane : panes) {
        SCOPED_TRACE(pane.page);
        calculator_frame& frame = pane.frame();
        show_text_input_page(pane.page);
        frame.calculate_button.click();
        platform::process_messages();
        EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/" + pane.picture));
        ASSERT_TRUE(frame.memo.visible());
        const platform::Control& page = *frame.memo.parent();
        EXPECT_EQ(frame.memo.left(), frame.panel.width());
        EXPECT_EQ(frame.memo.left() + frame.memo.width(), page.client_width());
        EXPECT_EQ(frame.memo.height(), page.client_height());
    }
}

// The text input opens maximised and each pane takes the page beside the fixed entry panel,
// so on a screen of 1024 x 768, the smallest a designer works at, a pane is as much wider
// than here as that screen is wider than the main window now: enough for the longest lines
// of the sheets (the snow purlin's allowable stresses) to show whole, without scrolling
// sideways.
TEST_F(CalculatorPaneTest, APaneShowsTheLongestLinesWholeOnTheSmallestScreen) {
    put_snow_purlin();
    Tinp->Label81Click();
    calculator_frame& purlin = Tinp->secondary_member_calculator->frame;
    show_text_input_page("TabSheet9");
    purlin.calculate_button.click();
    platform::process_messages();
    ASSERT_TRUE(purlin.memo.visible());
    EXPECT_GE(purlin.memo.longest_line_length(), 84);
    const int smallest_screen_width = 1024;
    EXPECT_LT(purlin.memo.hidden_width(), smallest_screen_width - MainForm->width())
        << purlin.memo.width() << " px wide in a main window " << MainForm->width() << " px wide";
}

}  // namespace
}  // namespace vk_test

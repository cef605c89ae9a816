// Printing the secondary-member calculator from the popup of its result memo: one entry,
// every ready entry, and the input checks, through the main window's print dialog into a
// PDF that is read back.
#include "tests/app/calculator_print_fixture.h"

#include "input/calculators/secondary_member_page.h"
#include "input/calculators/secondary_members.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "tests/support/timber_table.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

// Prints secondary members from the result memo's popup into a PDF and checks the pages read back.
// A test puts entries into vkcom, opens the popup on a tab to select the entry, scripts the print
// dialog and closing message with print_to, and only then clicks a menu item, since the click runs
// the whole print. Where positions on the paper matter, a recorder on the printer supplies them.
// Most tests end by checking that the run left no document open and the caption restored.
class CalculatorPrintTest : public CalculatorPrintTestBase {
protected:
    void SetUp() override {
        CalculatorPrintTestBase::SetUp();
        // Index 0 is timber 1, the species that put_secondary_member gives its entries.
        set_timber_species(0, "すぎ", 800, 66, 700000);
    }

    calculator_frame& frame() { return Tinp->secondary_member_calculator->frame; }

    void open_popup_on_tab(int tab) { open_popup(frame(), tab); }
};

TEST_F(CalculatorPrintTest, ThePopupOffersTheSelectedEntry) {
    show_text_input_page("TabSheet9");
    platform::process_messages();
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_secondary_members.png"));
    // Tabs count from 0 and entries from 1, so tab 4 offers NO.5.
    expect_popup_offers(frame(), 4, "NO.5を印刷", "２次部材チェック印刷");
}

TEST_F(CalculatorPrintTest, OneEntryPrintsItsHeadingSheetAndFigure) {
    put_secondary_member(3);
    // The popup must be opened on the tab of the entry just filled, because K_print prints the
    // entry selected there.
    open_popup_on_tab(3);
    const std::string pdf = print_to("entry.pdf", "印刷終了");
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    menu().K_print.click();
    platform::attach_recorder(platform::printer(), nullptr);
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "3.4.たる木・母屋・根太・他の設計"));
    EXPECT_TRUE(holds(pages[0], "No.4母屋・一般部")) << pages[0] << "\n=====\n" << pages[1];
    EXPECT_TRUE(holds(pages[0], "ω"));  // the figure's load
    expect_run_ended();
}

TEST_F(CalculatorPrintTest, AnEmptyEntryIsNotPrinted) {
    open_popup_on_tab(3);
    // The print dialog is still answered with a file; the message then names the empty entry and
    // no file may appear.
    print_to("empty.pdf", "NO.4はデータがありません");
    menu().K_print.click();
    EXPECT_FALSE(exists("empty.pdf"));
    expect_run_ended();
}

TEST_F(CalculatorPrintTest, ACancelledPrintDialogChangesNothing) {
    put_secondary_member(0);
    open_popup_on_tab(0);
    Tinp->set_caption("テキスト入力");
    // Set to 1 because a finished print leaves 0, so a cancelled one that touched the flag would
    // show.
    vkcom.calculator_output_to_memo = 1;
    // The answer 0 cancels, and no closing message is scripted because none is expected.
    script(PromptKind::print_dialog, "印刷", 0);
    menu().A_print.click();
    EXPECT_EQ(vkcom.calculator_output_to_memo, 1);
    EXPECT_EQ(Tinp->caption(), "テキスト入力");
}

// A purlin's sheet takes more than half the page's body: each prints on a sheet of its own,
// its sketch in the upper half, as the first of a sheet.
TEST_F(CalculatorPrintTest, PurlinsLongerThanHalfTheBodyPrintOneToASheet) {
    // The gap at entries 1 and 2 shows that empty entries take no sheet and that the rest keep
    // their own numbers: No.1, No.4, No.5.
    for (int entry : {0, 3, 4}) put_secondary_member(entry);
    open_popup_on_tab(0);
    const std::string pdf = print_to("all.pdf", "印刷終了");
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    menu().A_print.click();
    platform::attach_recorder(platform::printer(), nullptr);
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(holds(pages[0], "3.4たる木・母屋他の設計"));
    const char* const entries[] = {"No.1", "No.4", "No.5"};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(holds(pages[page], entries[page])) << page;
        // Exactly one heading on each sheet means that no second purlin shares it.
        EXPECT_EQ(occurrences(pages[page], "母屋・一般部"), 1) << page;
    }
    // Collects the vertical position of each sketch's span mark "Ｌ", one for each of the three
    // purlins.
    std::vector<int> span_marks;
    for (const platform::CanvasRecord& r : recorder->records())
        if (r.operation == "text_out" && r.text == "Ｌ") span_marks.push_back(r.arguments[1]);
    ASSERT_EQ(span_marks.size(), 3u);
    for (int y : span_marks) EXPECT_LT(y, platform::printer().page_height() / 2);
    expect_run_ended();
}

// The first ready entry after empty ones prints under the section's heading, not over it.
TEST_F(CalculatorPrintTest, AnEntryAfterEmptyOnesPrintsUnderTheHeading) {
    // Entry 0 stays empty, so the first one to print is No.2.
    put_secondary_member(1);
    open_popup_on_tab(1);
    const std::string pdf = print_to("all.pdf", "印刷終了");
    menu().A_print.click();
    const std::vector<std::vector<std::string>> sheets = pdf_grid_lines(pdf);
    ASSERT_EQ(sheets.size(), 1u);
    // Gives the index of the first row holding the text, or the number of rows when none does. The
    // text is converted first because the rows are compared as UTF-8.
    const auto row_holding = [&sheets](const char* text) {
        const std::string wanted = platform::cp932_to_utf8(text);
        const auto found = std::find_if(
            sheets[0].begin(), sheets[0].end(),
            [&wanted](const std::string& line) { return line.find(wanted) != std::string::npos; });
        return found - sheets[0].begin();
    };
    const auto heading = row_holding("たる木・母屋他の設計");
    const auto entry = row_holding("No.2");
    // Checking the entry alone is enough: a missing heading would give the number of rows and fail
    // the comparison that follows.
    ASSERT_LT(entry, static_cast<std::ptrdiff_t>(sheets[0].size()));
    EXPECT_LT(heading, entry);
    expect_run_ended();
}

TEST_F(CalculatorPrintTest, APrintThatDidNotReachItsFileIsToldSo) {
    put_secondary_member(0);
    open_popup_on_tab(0);
    // Single and full printing must both report the failure, and the first must leave nothing open
    // for the second to stumble on.
    for (platform::MenuItem* item : {&menu().K_print, &menu().A_print}) {
        // The path leads into a folder that does not exist, so the PDF cannot be created.
        print_to("消えたフォルダ/entry.pdf", "印刷できませんでした");
        item->click();
        EXPECT_FALSE(exists("消えたフォルダ/entry.pdf"));
        expect_run_ended();
    }
}

TEST_F(CalculatorPrintTest, NothingReadyPrintsNothing) {
    open_popup_on_tab(0);
    // Printing everything gives a general message here, unlike the single print, which names its
    // empty entry.
    print_to("none.pdf", "印刷できるデータがありません");
    menu().A_print.click();
    EXPECT_FALSE(exists("none.pdf"));
    expect_run_ended();
}

TEST_F(CalculatorPrintTest, TheCheckPrintListsTheInputsThenTheVerdicts) {
    put_secondary_member(0);
    put_secondary_member(1);
    // Changes the width from 10.5 to 25, which the input check refuses, so one entry passes and
    // one is in error.
    vkcom.secondary_members[1].sm_values[sm_width] = 25;
    open_popup_on_tab(0);
    const std::string pdf = print_to("check.pdf", "印刷終了");
    menu().check.click();
    // The listing and the verdicts in their order; the one accepted entry has one verdict.
    const std::string text = all_text(pdf, true);
    EXPECT_TRUE(holds(text, "２次部材入力チェック"));
    EXPECT_TRUE(holds(text, "エラー！材幅の値が不正です"));
    EXPECT_TRUE(holds(text, "計算チェック"));
    EXPECT_EQ(occurrences(text, "ＯＫ"), 1);
    // The entry in error is named so among the verdicts, not judged.
    EXPECT_EQ(occurrences(text, "No.2"), 2);
    // Of the two places where No.2 appears, one is the input listing and this is the other, among
    // the verdicts.
    EXPECT_TRUE(holds(text, "No.2入力エラー"));
    EXPECT_EQ(occurrences(text, "ＮＧ"), 0);
    // A finished check print leaves the flag at 0, whereas a cancelled dialog leaves it as it was.
    EXPECT_EQ(vkcom.calculator_output_to_memo, 0);
    expect_run_ended();
}

}  // namespace
}  // namespace vk_test

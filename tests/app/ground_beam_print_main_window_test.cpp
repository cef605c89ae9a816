// Printing the ground-beam calculator from the popup of its result memo: one entry, every
// ready entry two to a page, and the input check, into a PDF that is read back.
#include "tests/app/calculator_print_fixture.h"

#include "input/calculators/ground_beam_page.h"
#include "input/calculators/ground_beams.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"

#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Prints ground beams from a popup menu and compares the texts of the resulting PDF, and in some
// tests also the canvas calls recorded from the printer. A test fills entries of
// vkcom.ground_beams, opens the popup on a tab, announces the file and the closing message with
// print_to, and then clicks a menu command. The announcement has to precede the click, which runs
// the whole print. Entry and tab indexes count from 0, the printed numbers from 1.
class GroundBeamPrintTest : public CalculatorPrintTestBase {
protected:
    void SetUp() override {
        CalculatorPrintTestBase::SetUp();
        // Grade 1 holds for the tests here unless one sets another grade, as the FC24 test does
        // with 2.
        vkcom.kiso.kiso_concrete_grade = 1;
    }

    calculator_frame& frame() { return Tinp->ground_beam_calculator->frame; }

    void open_popup_on_tab(int tab) { open_popup(frame(), tab); }

    // Runs a popup command, recording the printer, and gives the heights at which the
    // sketches' span marks "Ｌ１" were drawn, in printed order.
    std::vector<int> sketch_heights(platform::MenuItem& command) {
        auto recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(platform::printer(), recorder);
        command.click();
        platform::attach_recorder(platform::printer(), nullptr);
        std::vector<int> heights;
        for (const platform::CanvasRecord& r : recorder->records()) {
            if (r.operation == "new_page") heights.push_back(-1);
            // The second argument of text_out is the height; the first is not needed.
            if (r.operation == "text_out" && r.text == "Ｌ１") heights.push_back(r.arguments[1]);
        }
        return heights;
    }

    // The test for y >= 0 keeps the page marker -1 from passing as a sketch in the upper half.
    bool in_upper_half(int y) const { return y >= 0 && y < platform::printer().page_height() / 2; }
    bool in_lower_half(int y) const { return y >= platform::printer().page_height() / 2; }
};

TEST_F(GroundBeamPrintTest, ThePopupOnTheGroundBeamsOffersTheSelectedEntry) {
    put_ground_beam(0);
    Tinp->Label81Click();
    show_text_input_page("TabSheet10");
    // Lets pending messages run after the page change, before the window is saved as a picture.
    platform::process_messages();
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_ground_beams.png"));
    // Tab 2 stands for the third entry, hence NO.3, even though the entry filled above is the
    // first.
    expect_popup_offers(frame(), 2, "NO.3を印刷", "地中梁チェック印刷");
}

TEST_F(GroundBeamPrintTest, AContinuousBeamOfFC24PrintsTheShortTermShearItDesignsWith) {
    vkcom.kiso.kiso_concrete_grade = 2;
    put_ground_beam(0, continuous_ground_beam);
    // A continuous beam straight from put_ground_beam is rejected for its second span, as other
    // tests here rely on. Giving it a length makes this one printable.
    vkcom.ground_beams[0].gb_values[gb_span2] = 2.73f;
    vkcom.ground_beams[0].gb_results[0] = 15;
    open_popup_on_tab(0);
    const std::string pdf = print_to("fc24.pdf", "印刷終了");
    menu().K_print.click();
    // 15 × 47.25 × 1.095 × 0.1 = 77.61 kN
    const std::string text = all_text(pdf);
    EXPECT_TRUE(holds(text, "sFs=1.09(N/mm2)")) << text;
    EXPECT_TRUE(holds(text, "77.61")) << text;
    // 78.67 would result from a stress of 1.11 in the same product: 15 × 47.25 × 1.11 × 0.1. The
    // sheet has to use the stress it states, 1.095, shown as 1.09.
    EXPECT_FALSE(holds(text, "78.67"));
    expect_run_ended();
}

TEST_F(GroundBeamPrintTest, OneEntryPrintsItsSheetWithTheSketchInTheLowerHalf) {
    put_ground_beam(1);
    open_popup_on_tab(1);
    const std::string pdf = print_to("entry.pdf", "印刷終了");
    const std::vector<int> heights = sketch_heights(menu().K_print);
    // One element also means that no page break was recorded, since that would have added a -1.
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_TRUE(in_lower_half(heights[0])) << heights[0];
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // The reader takes the texts apart by their column.
    EXPECT_TRUE(holds(pages[0], "3.6.4.") && holds(pages[0], "地中梁の設計"));
    EXPECT_TRUE(holds(pages[0], "No.2") && holds(pages[0], "単純梁"));
    expect_run_ended();
}

TEST_F(GroundBeamPrintTest, AllReadyEntriesFillThePagesTwoByTwo) {
    // Entries 0, 2 and 5 are ready. The gap at 1 is filled by a rejected one, so skipping is
    // tested in the middle of the run and not just at its end.
    for (int entry : {0, 2, 5}) put_ground_beam(entry);
    put_ground_beam(1, continuous_ground_beam);  // rejected: not printed
    open_popup_on_tab(0);
    const std::string pdf = print_to("all.pdf", "印刷終了");
    const std::vector<int> heights = sketch_heights(menu().A_print);
    // Upper and lower half of the first page, then the upper half of the next.
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_TRUE(in_upper_half(heights[0]));
    EXPECT_TRUE(in_lower_half(heights[1]));
    // Three sketches and one break: the third ready entry opens the second page.
    EXPECT_EQ(heights[2], -1);
    EXPECT_TRUE(in_upper_half(heights[3]));
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "3.6.4") && holds(pages[0], "地中梁"));
    // No.3 directly follows No.1 on the page, so the rejected No.2 does not use up a half.
    EXPECT_TRUE(holds(pages[0], "No.1") && holds(pages[0], "No.3") && !holds(pages[0], "No.2"));
    EXPECT_EQ(occurrences(pages[0], "単純梁"), 2);
    // The section number is printed on the first page and not repeated.
    EXPECT_TRUE(holds(pages[1], "No.6") && !holds(pages[1], "3.6.4"));
    EXPECT_EQ(occurrences(pages[1], "単純梁"), 1);
    expect_run_ended();
}

// With nothing to print the run closes with its own message and leaves no file behind.
TEST_F(GroundBeamPrintTest, OnlyRejectedEntriesPrintNothing) {
    put_ground_beam(0, continuous_ground_beam);
    open_popup_on_tab(0);
    print_to("none.pdf", "印刷できるデータがありません");
    menu().A_print.click();
    EXPECT_FALSE(exists("none.pdf"));
    expect_run_ended();
}

TEST_F(GroundBeamPrintTest, TheCheckPrintListsTheInputsWithoutVerdicts) {
    put_ground_beam(0);
    // The check also takes entries the calculation rejects: No.4 is listed, and its second span
    // accounts for the single error line.
    put_ground_beam(3, continuous_ground_beam);
    open_popup_on_tab(0);
    const std::string pdf = print_to("check.pdf", "印刷終了");
    menu().check.click();
    const std::string text = all_text(pdf);
    EXPECT_TRUE(holds(text, "地中梁入力チェック"));
    EXPECT_TRUE(holds(text, "No.1") && holds(text, "No.4"));
    EXPECT_EQ(occurrences(text, "エラー!スパンＬ２の値が不正です"), 1);
    // Neither the calculation's heading nor its kind of beam may appear, since this command lists
    // inputs.
    EXPECT_FALSE(holds(text, "計算チェック"));
    EXPECT_FALSE(holds(text, "単純梁"));
    EXPECT_EQ(vkcom.calculator_output_to_memo, 0);
    expect_run_ended();
}

}  // namespace
}  // namespace vk_test

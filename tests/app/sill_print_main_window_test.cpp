// Printing the sill calculator from the popup of its result memo: one entry, every entry
// in use three to a page with their sketches, and the input checks, through the main
// window's print dialog into a PDF that is read back.
#include "tests/app/calculator_print_fixture.h"

#include "input/calculators/sill_page.h"
#include "input/calculators/sills.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "tests/support/timber_table.h"

#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class SillPrintTest : public CalculatorPrintTestBase {
protected:
    void SetUp() override {
        CalculatorPrintTestBase::SetUp();
        set_timber_species(0, "すぎ", 800, 66, 700000);
    }

    calculator_frame& frame() { return Tinp->sill_calculator->frame; }

    // Runs a popup command on the memo with that tab chosen into a PDF, with its closing
    // message; gives the pages as they stand line by line (none when no PDF was written)
    // and keeps the printer's drawing calls in `recorder`.
    std::vector<std::string> print(platform::MenuItem& command, int tab, const std::string& message) {
        open_popup(frame(), tab);
        const std::string pdf = print_to("sills.pdf", message);
        recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(platform::printer(), recorder);
        command.click();
        platform::attach_recorder(platform::printer(), nullptr);
        expect_run_ended();
        return exists("sills.pdf") ? pdf_page_texts(pdf, true) : std::vector<std::string>{};
    }

    std::shared_ptr<platform::CanvasRecorder> recorder;
};

TEST_F(SillPrintTest, ThePopupOfTheSillMemoOffersTheSelectedEntry) {
    put_sill(0);
    Tinp->Label81Click();
    show_text_input_page("TabSheet11");
    platform::process_messages();
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_sills.png"));
    expect_popup_offers(frame(), 6, "NO.7を印刷", "土台チェック印刷");
}

TEST_F(SillPrintTest, OneEntryPrintsItsHeadingSheetAndSketch) {
    put_sill(2);
    const std::vector<std::string> pages = print(menu().K_print, 2, "印刷終了");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "3.6.5.土台の設計"));
    EXPECT_TRUE(holds(pages[0], "No.3一般部"));
    EXPECT_TRUE(holds(pages[0], "VT"));
}

// The device row of every "VT" of the sketches, and the pages begun between them.
std::vector<std::string> sketch_rows(const platform::CanvasRecorder& recorder) {
    std::vector<std::string> rows;
    for (const platform::CanvasRecord& r : recorder.records()) {
        if (r.operation == "new_page") rows.push_back("page");
        if (r.operation == "text_out" && r.text == "VT") rows.push_back(std::to_string(r.arguments.at(1)));
    }
    return rows;
}

TEST_F(SillPrintTest, FourEntriesFillThePageByThirdsThenTheTopOfTheNext) {
    for (int entry = 0; entry < 4; ++entry) put_sill(entry);
    const std::vector<std::string> pages = print(menu().A_print, 0, "印刷終了");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "3.6.5土台"));
    EXPECT_EQ(occurrences(pages[0], "一般部"), 3);
    EXPECT_TRUE(holds(pages[1], "No.4一般部"));
    const std::vector<std::string> rows = sketch_rows(*recorder);
    ASSERT_EQ(rows.size(), 5u);
    const int top = std::stoi(rows[0]), middle = std::stoi(rows[1]), bottom = std::stoi(rows[2]);
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, bottom);
    EXPECT_EQ(rows[3], "page");
    EXPECT_EQ(rows[4], rows[0]);
}

TEST_F(SillPrintTest, AnEntryWithInputErrorsIsPrintedOnceAnotherIsReady) {
    put_sill(0, 0);
    put_sill(1);
    const std::vector<std::string> pages = print(menu().A_print, 0, "印刷終了");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "No.1一般部"));
    EXPECT_EQ(occurrences(pages[0], "入力エラーのため計算しません"), 1);
    EXPECT_TRUE(holds(pages[0], "No.2一般部"));
    EXPECT_EQ(occurrences(pages[0], "(sfs)"), 1);
}

TEST_F(SillPrintTest, EntriesThatAllHaveInputErrorsPrintNoPagesButTheirCheck) {
    put_sill(0, 0);
    put_sill(4, 0);
    EXPECT_TRUE(print(menu().A_print, 0, "印刷できるデータがありません").empty());
    EXPECT_TRUE(print(menu().K_print, 4, "NO.5はデータがありません").empty());
    const std::vector<std::string> pages = print(menu().check, 0, "印刷終了");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "土台入力チェック"));
    EXPECT_EQ(occurrences(pages[0], "アンカーボルト間距離Ｌ２の値が不正です"), 2);
    // Neither is judged.
    EXPECT_TRUE(holds(pages[0], "土台計算チェック"));
    EXPECT_EQ(occurrences(pages[0], "入力エラー"), 2);
    EXPECT_EQ(occurrences(pages[0], "ＮＧ！！"), 0);
    EXPECT_EQ(occurrences(pages[0], "ＯＫ"), 0);
}

}  // namespace
}  // namespace vk_test

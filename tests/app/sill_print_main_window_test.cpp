// Printing the sill calculator from the popup of its result memo: one entry, every entry
// in use three to a page with their sketches, and the input checks, through the main
// window's print dialog into a PDF that is read back.
#include "tests/app/main_window_fixture.h"

#include "input/calculators/calculator_frame.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/sill_page.h"
#include "input/calculators/sills.h"
#include "output/paged_printing.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "tests/support/print_readback.h"

#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

class SillPrintTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        float* stresses = vkcom.wood_stresses.wood_stress_table[0];
        stresses[2] = 800;
        stresses[3] = 66;
        stresses[8] = 0;  // short-term stresses 1.818 times the long-term ones
        stresses[9] = 0;
    }

    calculator_print_menu& menu() { return *Tinp->calculator_prints; }
    calculator_frame& frame() { return Tinp->sill_calculator->frame; }

    // A general-run sill that passes; `l2` 0 makes it an entry with an input error.
    static void put_sill(int entry, float l2 = 80) {
        sill_entry& e = vkcom.sills[entry];
        e.sill_part = sill_general;
        e.sill_species = 1;
        const float values[sill_value_count] = {10, 10.5f, 10.5f, 20, l2};
        std::copy(values, values + sill_value_count, e.sill_values);
    }

    void open_popup_on_tab(int tab) {
        frame().tabs.set_tab_index(tab);
        menu().PopupMenu1.popup_over(frame().memo, 0, 0);
        menu().PopupMenu1.close();
    }

    // Runs a popup command into the PDF with its closing message; the printer's drawing
    // calls are recorded meanwhile.
    std::vector<std::string> print(platform::MenuItem& command, const std::string& message,
                                   platform::CanvasRecorder* recorder = nullptr) {
        const std::string pdf = file("sills.pdf");
        script(PromptKind::print_dialog, "印刷", 1, pdf);
        script(PromptKind::confirm_box, message);
        std::shared_ptr<platform::CanvasRecorder> attached(recorder, [](platform::CanvasRecorder*) {});
        if (recorder) platform::attach_recorder(platform::printer(), attached);
        command.click();
        if (recorder) platform::attach_recorder(platform::printer(), nullptr);
        EXPECT_EQ(report_document_open, 0);
        EXPECT_EQ(report_page_pending, 0);
        EXPECT_EQ(Tinp->caption(), "テキスト入力");
        return exists("sills.pdf") ? pdf_page_texts(pdf, true) : std::vector<std::string>{};
    }
};

TEST_F(SillPrintTest, ThePopupOfTheSillMemoOffersTheSelectedEntry) {
    open_popup_on_tab(6);
    EXPECT_EQ(popup_entry_index, 6);
    EXPECT_TRUE(menu().K_print.visible());
    EXPECT_EQ(menu().K_print.caption(), "NO.7を印刷");
    EXPECT_EQ(menu().A_print.caption(), "全部印刷");
    EXPECT_EQ(menu().check.caption(), "土台チェック印刷");
}

TEST_F(SillPrintTest, OneEntryPrintsItsHeadingSheetAndSketch) {
    put_sill(2);
    open_popup_on_tab(2);
    platform::CanvasRecorder recorder;
    const std::vector<std::string> pages = print(menu().K_print, "印刷終了", &recorder);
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
    open_popup_on_tab(0);
    platform::CanvasRecorder recorder;
    const std::vector<std::string> pages = print(menu().A_print, "印刷終了", &recorder);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "3.6.5土台"));
    EXPECT_EQ(occurrences(pages[0], "一般部"), 3);
    EXPECT_TRUE(holds(pages[1], "No.4一般部"));
    const std::vector<std::string> rows = sketch_rows(recorder);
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
    open_popup_on_tab(0);
    const std::vector<std::string> pages = print(menu().A_print, "印刷終了");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "No.1一般部"));
    EXPECT_TRUE(holds(pages[0], "No.2一般部"));
}

TEST_F(SillPrintTest, EntriesThatAllHaveInputErrorsPrintNoPagesButTheirCheck) {
    put_sill(0, 0);
    put_sill(4, 0);
    open_popup_on_tab(0);
    EXPECT_TRUE(print(menu().A_print, "印刷できるデータがありません").empty());
    open_popup_on_tab(4);
    EXPECT_TRUE(print(menu().K_print, "NO.5はデータがありません").empty());
    open_popup_on_tab(0);
    const std::vector<std::string> pages = print(menu().check, "印刷終了");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "土台入力チェック"));
    EXPECT_EQ(occurrences(pages[0], "アンカーボルト間距離Ｌ２の値が不正です"), 2);
    // Both are still judged: Q = VT fails in shear.
    EXPECT_TRUE(holds(pages[0], "土台計算チェック"));
    EXPECT_EQ(occurrences(pages[0], "ＮＧ！！"), 2);
}

}  // namespace
}  // namespace vk_test

// Printing the foundation calculator from the popup of its result memo: the common sheet
// with its sketch and the accepted footing lines or slab panels, and the input check with
// the verdicts, through the main window's print dialog into a PDF that is read back.
#include "tests/app/calculator_print_fixture.h"

#include "input/calculators/foundation_calculator.h"
#include "input/calculators/foundation_page.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "tests/input/foundation_examples.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class FoundationPrintTest : public CalculatorPrintTestBase {
protected:
    void SetUp() override {
        CalculatorPrintTestBase::SetUp();
        put_foundation_basis();
        put_strip_values();
        put_mat_values();
    }

    // The popup over the memo, on the page loaded from the model.
    void open_foundation_popup() {
        Tinp->Label81Click();
        open_popup(Tinp->foundation_calculator->frame, 0);
    }

    // Prints with the popup command into the PDF and reads its pages back.
    std::vector<std::string> print(platform::MenuItem& command, const std::string& name) {
        const std::string pdf = print_to(name, "印刷終了");
        command.click();
        expect_run_ended();
        return pdf_page_texts(pdf);
    }
};

// The device rows on which "No." begins, in the order printed.
std::vector<int> entry_heading_rows(const platform::CanvasRecorder& recorder) {
    std::vector<int> rows;
    const auto& records = recorder.records();
    const auto drawn = [&](std::size_t i, const char* text) {
        return records[i].operation == "text_out" && records[i].text == text;
    };
    for (std::size_t i = 0; i + 2 < records.size(); ++i)
        if (drawn(i, "N") && drawn(i + 1, "o") && drawn(i + 2, ".")) rows.push_back(records[i].arguments[1]);
    return rows;
}

// True when the printer drew the text in one call.
bool drawn_text(const platform::CanvasRecorder& recorder, const std::string& text) {
    const auto& records = recorder.records();
    return std::any_of(records.begin(), records.end(), [&](const platform::CanvasRecord& record) {
        return record.operation == "text_out" && record.text == text;
    });
}

TEST_F(FoundationPrintTest, ThePopupOffersThePrintAndTheCheckOnly) {
    show_text_input_page("TabSheet12");
    platform::process_messages();
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_foundation.png"));
    open_foundation_popup();
    EXPECT_FALSE(menu().K_print.visible());
    EXPECT_EQ(menu().A_print.caption(), "印刷");
    EXPECT_EQ(menu().check.caption(), "基礎チェック印刷");
}

TEST_F(FoundationPrintTest, TheCommonItemsAlonePrintTheCommonSheetAndItsSketch) {
    open_foundation_popup();
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    const std::vector<std::string> pages = print(menu().A_print, "common.pdf");
    platform::attach_recorder(platform::printer(), nullptr);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "3.6.2有効地耐力"));
    EXPECT_TRUE(holds(pages[0], "3.6.3基礎幅(B)の検討"));
    EXPECT_TRUE(holds(pages[0], "=52.5→60(cm)"));
    EXPECT_FALSE(holds(pages[0], "通り名称"));
    // The sketch: the stem b, the projection l and the slab d, which no line holds.
    for (const char* label : {"ｂ", "ｌ", "ｄ"}) EXPECT_TRUE(drawn_text(*recorder, label)) << label;
}

TEST_F(FoundationPrintTest, FourReadyPanelsFollowTheCommonSheetAndBreakThePage) {
    vkcom.kiso.kiso_type = mat_foundation;
    for (int i = 0; i < 4; ++i) {
        vkcom.kiso.mat_panels[i][0] = 3.64f;
        vkcom.kiso.mat_panels[i][1] = 4.55f;
    }
    open_foundation_popup();
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    const std::vector<std::string> pages = print(menu().A_print, "mat.pdf");
    platform::attach_recorder(platform::printer(), nullptr);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "3.6.2地耐力の検討"));
    EXPECT_TRUE(holds(pages[0], "No.1") && holds(pages[0], "No.3") && !holds(pages[0], "No.4"));
    EXPECT_TRUE(holds(pages[1], "No.4"));
    // Panels 1 to 3 at rows 24 + 7, 39 + 7 and 54 + 7; panel 4 at row 7 of the next page.
    const std::vector<int> rows = entry_heading_rows(*recorder);
    ASSERT_EQ(rows.size(), 4u);
    const int step = rows[1] - rows[0];
    EXPECT_GT(step, 0);
    EXPECT_EQ(rows[2] - rows[1], step);
    EXPECT_NEAR((rows[0] - rows[3]) * 15.0 / step, 24.0, 0.2);
}

TEST_F(FoundationPrintTest, TheCheckPrintListsTheInputsThenTheVerdicts) {
    vkcom.kiso.footing_loads[0] = 50;
    vkcom.kiso.footing_lengths[0] = 5;
    vkcom.kiso.footing_loads[1] = 2000;
    vkcom.kiso.footing_lengths[1] = 5;
    open_foundation_popup();
    const std::vector<std::string> pages = print(menu().check, "check.pdf");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "基礎入力チェック"));
    // The text reader may set the lines' texts apart where they share a row.
    EXPECT_TRUE(holds(pages[0], "合計軸力の値が不正です"));
    EXPECT_TRUE(holds(pages[0], "計算チェック"));
    EXPECT_TRUE(holds(pages[0], "No.1ＯＫ"));
    // Line 2's load is out of bounds: it is not judged.
    EXPECT_TRUE(holds(pages[0], "No.2入力エラー"));
    EXPECT_FALSE(holds(pages[0], "No.2ＮＧ！！"));
    EXPECT_EQ(vkcom.calculator_output_to_memo, 0);
}

TEST_F(FoundationPrintTest, ACoverThatLeavesNoSlabPrintsNothing) {
    vkcom.kiso.strip_values[strip_cover] = 15;
    vkcom.kiso.footing_loads[0] = 50;
    vkcom.kiso.footing_lengths[0] = 5;
    open_foundation_popup();
    for (platform::MenuItem* command : {&menu().A_print, &menu().check}) {
        print_to("none.pdf", "印刷できるデータがありません");
        command->click();
    }
    EXPECT_FALSE(exists("none.pdf"));
}

}  // namespace
}  // namespace vk_test

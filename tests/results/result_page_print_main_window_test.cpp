// "印刷" of the result window's popup menu in the started main program on the calculated
// sample: the print dialog, the caption while the page prints, the page set-up, the closing
// notice, and the pages read back from the PDF.
#include "app/main_form.h"
#include "app/monitor_form.h"
#include "app/work_windows.h"
#include "calc/calc_sequences.h"
#include "model/building_model.h"
#include "output/paged_printing.h"
#include "platform/menus.h"
#include "platform/printer.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/results/check_page_fixture.h"
#include "tests/support/print_readback.h"

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

class ResultPagePrintMainWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        provide_sample();
        start();
        MainForm->show();
        // The monitor's first tick, done here, only redraws it.
        Moni->Timer1Timer();
        open_calculation_window();
        run_detailed_calculation();
        platform::simulate_click(MainForm->Button21);
        platform::finish_prompt_script();
    }

    void TearDown() override {
        platform::printer().set_orientation(platform::Orientation::portrait);
        MainWindowTest::TearDown();
        clear_check_pages();
    }

    // Opens the popup menu over the pane and chooses "印刷", the print dialog answered with
    // `answer` and the PDF's path, the closing notice expected as `notice` (null: none).
    // The caption while the page set-up shows; empty when it did not show.
    std::string print_from(platform::Control& pane, int answer, const std::string& pdf,
                           const char* notice) {
        const auto program_page_setup = page_setup_dialog_hook;
        std::string caption_while_printing;
        {
            // Pages numbered from 1 with their header.
            const PageSetupAnswer page_setup(1, 0);
            const auto answer_page_setup = page_setup_dialog_hook;
            page_setup_dialog_hook = [&] {
                caption_while_printing = Dspout->caption();
                return answer_page_setup();
            };
            script(PromptKind::print_dialog, "印刷", answer, pdf);
            if (notice != nullptr) script(PromptKind::confirm_box, notice);
            Dspout->PopupMenu1.popup_over(pane, 10, 10);
            Dspout->Print1.click();
            Dspout->PopupMenu1.close();
            EXPECT_TRUE(platform::finish_prompt_script().empty()) << "every prompt as scripted, no other";
            EXPECT_EQ(page_setup.times_shown, caption_while_printing.empty() ? 0 : 1);
        }
        page_setup_dialog_hook = program_page_setup;
        return caption_while_printing;
    }

    // The text of the page after its header: the version and project name ("物件[SAMPLE1]"),
    // and the date and page number when the reading puts them there rather than last.
    static std::string below_header(const std::string& page) {
        const std::size_t project = page.find("物件[");
        const std::size_t end = project == std::string::npos ? project : page.find(']', project);
        if (end == std::string::npos) return page;
        const std::string rest = page.substr(end + 1);
        std::smatch date;
        if (std::regex_search(rest, date, std::regex("^[0-9]{4}/[0-9]{1,2}/[0-9]{1,2}[0-9]{1,2}:[0-9]{2}([0-9]+頁)?")))
            return rest.substr(static_cast<std::size_t>(date.length(0)));
        return rest;
    }
};

TEST_F(ResultPagePrintMainWindowTest, ThePrintOfAPageIsADocumentOfItsOwn) {
    ASSERT_NE(Dspout, nullptr);
    const struct {
        const char* name;
        platform::Control* pane;
        int print_dialog;  // 0 cancelled, 1 confirmed
        bool pdf_folder_missing;
        bool concrete_first_storey;
        const char* notice;
        int page_count;                        // -1: as the tables run
        std::vector<std::string> page_starts;  // texts that begin a page, in order
    } cases[] = {
        {"print dialog cancelled", &Dspout->RichEdit1, 0, false, false, nullptr, -1, {}},
        // Four pages of the chapter, and the joint classes, which the hardware table always
        // puts on a page of their own.
        {"general items", &Dspout->RichEdit1, 1, false, false, "印刷終了", 5,
         {"1.一般事項", "木材許容応力度表", "接合部の仕様", "1.5仮定荷重", "1.5.2設計荷重"}},
        {"horizontal diaphragms", &Dspout->RichEdit22, 1, false, false, "印刷終了", -1,
         {"2.6水平構面の負担せん断力に対する検討", "2.6.3水平構面の許容せん断耐力",
          "2.6.4水平構面の負担水平力に対する検定"}},
        {"first storey of concrete", &Dspout->Image3, 1, false, true, "印刷終了", -1, {}},
        {"no folder for the PDF", &Dspout->RichEdit1, 1, true, false, "印刷できませんでした", -1,
         {}},
    };
    Dspout->RadioGroup1.set_item_index(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vkcom.building_shape.structure_kind = c.concrete_first_storey ? 2 : 1;
        const std::string pdf = c.pdf_folder_missing ? file("missing") + "/page.pdf"
                                                     : file(std::string(c.name) + ".pdf");
        platform::printer().set_orientation(platform::Orientation::landscape);

        const std::string caption_while_printing = print_from(*c.pane, c.print_dialog, pdf, c.notice);

        EXPECT_EQ(Dspout->caption(), "計算結果");
        EXPECT_EQ(platform::printer().orientation(), platform::Orientation::portrait);
        EXPECT_EQ(caption_while_printing, c.print_dialog == 1 ? "計算結果  [印刷 実行中]" : "");
        const std::vector<std::string> pages = pdf_page_texts(pdf);
        if (c.print_dialog == 0 || c.pdf_folder_missing) {
            EXPECT_FALSE(std::filesystem::exists(pdf));
            continue;
        }
        if (c.concrete_first_storey) {
            EXPECT_LE(pages.size(), 1u);
            for (const std::string& page : pages) EXPECT_EQ(below_header(page), "");
            continue;
        }
        if (c.page_count > 0) {
            EXPECT_EQ(pages.size(), static_cast<std::size_t>(c.page_count));
        }
        // Each part from the top of a page of its own, in order.
        std::size_t next = 0;
        for (const std::string& start : c.page_starts) {
            while (next < pages.size() && below_header(pages[next]).rfind(start, 0) != 0) ++next;
            EXPECT_LT(next, pages.size()) << start << " at the top of a later page";
            ++next;
        }
    }
    vkcom.building_shape.structure_kind = 1;
}

// As a designer first prints a page: the plan of the effective wall lengths of the first
// storey, chosen on screen, opened with a right click and printed to a PDF.
TEST_F(ResultPagePrintMainWindowTest, TheFirstStoreyPlanOfTheSamplePrintsOnOnePage) {
    ASSERT_NE(Dspout, nullptr);
    Dspout->PageControl1.set_active_page(&Dspout->TabSheet2);
    Dspout->PageControl2.set_active_page(&Dspout->TabSheet11);
    Dspout->RadioGroup1.set_item_index(3);
    Dspout->Label5Click();
    platform::simulate_context_menu(Dspout->Image3);
    ASSERT_EQ(Dspout->PopupMenu1.popup_component(), &Dspout->Image3);
    Dspout->PopupMenu1.close();

    const std::string pdf = file("plan.pdf");
    print_from(Dspout->Image3, 1, pdf, "印刷終了");

    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定"));
    EXPECT_TRUE(holds(pages[0], "1階"));
    EXPECT_TRUE(holds(pages[0], "1頁")) << "the page header with its number";
    EXPECT_TRUE(holds(pages[0], "│通り│αili│Ｌｄ(Σαili)│")) << "the table under the plan";
    EXPECT_TRUE(pdf_page_to_png(pdf, 1, VK_TEST_OUTPUT_DIR "/result_page_print_plan.png"));
}

}  // namespace
}  // namespace vk_test

// Printing and previewing the overview report from the frame: the pages stored first,
// counted once, then each printed or shown page composed once.
#include "tests/overview/overview_frame_fixture.h"

#include "overview/report_composer.h"
#include "overview/report_printing.h"
#include "platform/print_preview.h"
#include "platform/simulate.h"
#include "tests/support/print_readback.h"

#include <filesystem>

namespace vk_test {
namespace {

using platform::PromptKind;

class ReportPrinting : public OverviewFrameTest {};

bool holds(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

TEST_F(ReportPrinting, PrintFromTheMenuWritesTheReportPageByPage) {
    ASSERT_TRUE(start());
    int stored = 0;
    document.on_store_pages = [&stored] { ++stored; };
    const std::string pdf = file("概要書.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    platform::simulate_menu_choice(MainFrame->PrintItem);
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(document.modified());
    const std::vector<std::string> pages = pdf_page_texts(pdf, true);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_TRUE(holds(pages[0], "構造計算概要書"));
    EXPECT_TRUE(holds(pages[0], "§１建築物の概要"));
    EXPECT_TRUE(holds(pages[0], "【１．建築物の名称】（参照頁）"));
    EXPECT_TRUE(holds(pages[4], "§９屋根ふき材等の検討（参照頁）"));
    EXPECT_FALSE(holds(pages[3], "§９屋根ふき材等の検討"));
}

TEST_F(ReportPrinting, AReportThatCannotBeWrittenIsWarnedAbout) {
    ASSERT_TRUE(start());
    const std::string pdf = file("no such folder/概要書.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    script(PromptKind::warning_box, "印刷できませんでした");
    platform::simulate_menu_choice(MainFrame->PrintItem);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/no such folder"));
}

TEST_F(ReportPrinting, PreviewComposesEachShownPageOnce) {
    ASSERT_TRUE(start());
    const int runs = report_composer_runs();
    int page_count = 0;
    preview_overview_report(document, MainFrame->document_title(), [&page_count](platform::PrintPreview& preview) {
        page_count = preview.page_count();
        preview.show();
        preview.show_page(2);
        preview.close();
    });
    EXPECT_EQ(page_count, 5);
    EXPECT_EQ(report_composer_runs() - runs, 3);
}

}  // namespace
}  // namespace vk_test

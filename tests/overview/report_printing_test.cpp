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

// Prints and previews the report through the main frame and checks the result as the texts of the
// PDF pages, or as the number of composer runs. A test starts the frame, changes the record and
// reloads the pages if it needs other contents, queues the answers to the coming prompts, and then
// chooses the print item. With the starting document the report has five pages. Tables and the
// certificate are switched on by option fields of the record.
class ReportPrinting : public OverviewFrameTest {};

TEST_F(ReportPrinting, PrintFromTheMenuWritesTheReportPageByPage) {
    ASSERT_TRUE(start());
    int stored = 0;
    document.on_store_pages = [&stored] { ++stored; };
    const std::string pdf = file("概要書.pdf");
    // The answer to the print dialog is queued before the menu choice, because that choice opens
    // the dialog and has finished printing when the next line runs.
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
    // The fourth page is searched for the shorter heading, without its closing words, so §９
    // starting there in either form would be noticed.
    EXPECT_FALSE(holds(pages[3], "§９屋根ふき材等の検討"));
}

// Two rows in every list of materials and allowable stresses.
void fill_every_list(overview_document& d) {
    using F = doc_field;
    for (int row = 0; row < 2; ++row) {
        for (int category = 0; category < 4; ++category) d.set_text(F::material_quality, "品質", row, category);
        d.set_text(F::timber_material, "製材", row);
        d.set_text(F::concrete_stress_kind, "Fc=21", row);
        d.set_real(F::concrete_stress_long, 7.0, row, 0);
        d.set_text(F::rebar_stress_kind, "SD295A", row);
        d.set_integer(F::rebar_stress_long, 195, row, 0);
        d.set_text(F::timber_stress_material, "スギ", row);
        d.set_real(F::timber_stress_reference, 17.7, row, 0);
        d.set_text(F::steel_stress_kind, "SS400", row);
        d.set_integer(F::steel_stress_long, 156, row, 0);
        d.set_text(F::multiplier_frame_type, "筋かい", row);
        d.set_text(F::joint_hardware_name, "ホールダウン金物", row);
    }
    // Rows are listed only up to the stored count. Slots 0 to 3 are the material categories, 4 the
    // multipliers, 5 the joint hardware and 8 the timber; the four stress lists have count fields
    // of their own.
    for (int slot : {0, 1, 2, 3, 4, 5, 8}) d.set_integer(F::row_counts, 2, slot);
    for (F count : {F::concrete_stress_count, F::rebar_stress_count, F::timber_stress_count, F::steel_stress_count})
        d.set_integer(count, 2);
}

TEST_F(ReportPrinting, EveryTableAndTheCertificateReachThePrintedReport) {
    ASSERT_TRUE(start());
    fill_every_list(document.record());
    document.record().set_integer(doc_field::out_certificate, 1);
    // Printing first stores the pages into the document, so they must already hold the new values
    // or the record would be overwritten with the old ones.
    MainFrame->View.load_pages_from_document();
    const std::string pdf = file("概要書.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    platform::simulate_menu_choice(MainFrame->PrintItem);
    const std::vector<std::string> pages = pdf_page_texts(pdf, true);
    ASSERT_GE(pages.size(), 6u);
    std::string report;
    // The last page is kept apart, since the certificate must stand there and nowhere else.
    // Comparing page + 1 avoids the unsigned wrap that size() − 1 has at zero.
    for (std::size_t page = 0; page + 1 < pages.size(); ++page) report += pages[page];
    for (const char* title : {"(1)木材以外の場合", "(2)木材の場合", "(1)コンクリートの許容応力度", "(2)鉄筋の許容応力度",
                              "(3)木材・木質材料の許容応力度", "(4)鋼材の許容応力度",
                              "○水平力に対する検定に使用する水平力抵抗要素の倍率",
                              "○接合部検定に使用する接合部金物等の短期許容耐力"})
        EXPECT_TRUE(holds(report, title)) << title;
    EXPECT_TRUE(holds(pages.back(), "構造計算によって建築物の安全性を確かめた旨の証明書"));
    EXPECT_FALSE(holds(report, "構造計算によって建築物の安全性を確かめた旨の証明書"));
}

TEST_F(ReportPrinting, WithoutATransferTheResultTablesArePrintedAsEmptyFrames) {
    ASSERT_TRUE(start());
    using F = doc_field;
    // Nothing has been transferred, so each option set here must give a frame with headings
    // instead of leaving its table out. The headings checked below are one from each of the five
    // tables.
    for (F option : {F::out_seismic, F::out_sharing, F::out_wall_quantity, F::out_drift, F::out_eccentricity_table})
        document.record().set_integer(option, 1);
    MainFrame->View.load_pages_from_document();
    const std::string pdf = file("概要書.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    platform::simulate_menu_choice(MainFrame->PrintItem);
    std::string report;
    for (const std::string& page : pdf_page_texts(pdf, true)) report += page;
    for (const char* heading : {"Ｗi(kN)", "許容せん断耐力", "存在壁量(m)", "剛性率", "偏心率"})
        EXPECT_TRUE(holds(report, heading)) << heading;
}

TEST_F(ReportPrinting, AReportThatCannotBeWrittenIsWarnedAbout) {
    ASSERT_TRUE(start());
    const std::string pdf = file("no such folder/概要書.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    // Answered after the print dialog: the failure shows only once a file name has been given. The
    // attempt must not create the missing folder either.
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
    // One run counts the pages, one draws page 1 and one draws page 2. The difference is taken
    // because the composer may have run before this test.
    EXPECT_EQ(report_composer_runs() - runs, 3);
}

}  // namespace
}  // namespace vk_test

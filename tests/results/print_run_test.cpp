// "印刷実行" in the started main program: the recovery copy rewritten on every click, the
// printer upright, the print dialog, the caption while the report prints and the closing
// notice; the report printed as a designer first prints one from the sample project, and
// the sample exported as DXF drawings.
#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/main_form.h"
#include "app/monitor_form.h"
#include "calc/roof_load/roof_file.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "output/page_header.h"
#include "output/paged_printing.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/printer.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "platform/text.h"
#include "platform/text_views.h"
#include "report/title_contents.h"
#include "results/print_job/page_settings_form.h"
#include "results/print_job/print_job_boxes.h"
#include "results/print_job/print_job_form.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/results/check_page_fixture.h"
#include "tests/results/printed_report_pages.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"
#include "tests/support/sample_building.h"
#include "tests/support/shared_work_shards.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/wide_building.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

// A printed book the tests read, kept for the rest of the process: its PDF, the layout and
// the lines of its sheets read back once, and the texts drawn on each page (drawn_page_texts)
// where the book was recorded.
struct kept_book {
    std::string pdf;
    std::vector<PdfSheetLayout> sheets;
    std::vector<std::vector<std::string>> lines;
    std::vector<std::vector<std::string>> grid_lines;  // pdf_grid_lines, UTF-8
    std::vector<std::vector<std::string>> drawn_texts;
    std::vector<printed_heading> headings;  // printed_heading_lines
};

// What keeps the sheets of a kept book from being handed in (faults_of_sheets) and the texts
// of its sheets that draw lines struck by a line or printed over another
// (struck_figure_values), read once for the process.
struct handed_in_faults {
    std::vector<std::string> sheets;
    figure_sheet_faults figures;
};

const handed_in_faults& handed_in_faults_of(const kept_book& book) {
    static std::map<std::string, handed_in_faults> read;
    auto found = read.find(book.pdf);
    if (found == read.end()) {
        const std::vector<std::vector<PdfLineSegment>> strokes = pdf_line_segments(book.pdf);
        found = read.emplace(book.pdf, handed_in_faults{faults_of_sheets(book.pdf, book.sheets,
                                                                         book.lines, strokes),
                                                        struck_figure_values(book.sheets, strokes)})
                    .first;
    }
    return found->second;
}

// The texts the recorder saw drawn on each page of a book: those of the page's grid rows
// first, then every text the page draws, its figures' among them.
std::vector<std::vector<std::string>> drawn_page_texts(const platform::CanvasRecorder& recorder) {
    std::vector<std::vector<std::string>> pages;
    for (const printed_page& rows : printed_pages(recorder)) {
        pages.emplace_back();
        for (const auto& [row, text] : rows) pages.back().push_back(text);
    }
    std::size_t page = 0;
    for (const platform::CanvasRecord& record : recorder.records()) {
        if (record.operation == "new_page") ++page;
        if (record.operation == "text_out" && page < pages.size()) pages[page].push_back(record.text);
    }
    return pages;
}

// The tests that read one kept book run in one shard of the executable, which prints the
// book once for them all; these and the longest tests are dealt out first, by their seconds
// under the sanitizers, so that each shard gets its share of them.
[[maybe_unused]] const bool costly_works_dealt =
    deal_as_one("the wide building's book", 95,
                {"PrintRunTest.TheWideBuildingsWholeBookPrintsInsideTheMarginWithItsFiguresClear",
                 "Books/BookSheetsTest.*/WideThreeStoreyBuilding"}) &&
    deal_as_one("the second sample's whole book", 45,
                {"PrintRunTest.TheSecondSampleBookPrintsEverySheetWholeWithItsHeader",
                 "PrintRunTest.TheSecondSampleFiguresPrintEveryValueClearOfLinesAndOtherValues",
                 "SecondSampleBookTest.ANumberThatRoundsToZeroPrintsWithoutASign", "Books/BookSheetsTest.*/SecondSample"}) &&
    deal_as_one("the book of the second sample on a mat", 45,
                {"Books/BuiltBookTest.*/SecondSampleOnAMat", "Books/BookSheetsTest.*/SecondSampleOnAMat"}) &&
    deal_as_one("the book of the second sample with line loads", 37,
                {"Books/BuiltBookTest.*/SecondSampleWithLineLoads", "Books/BookSheetsTest.*/SecondSampleWithLineLoads"}) &&
    deal_as_one("the first sample's whole book", 7, {"Books/BookSheetsTest.*/FirstSample"}) &&
    deal_as_one("the book of the second sample in zones", 20, {"Books/BookSheetsTest.*/SecondSampleInZones"}) &&
    deal_as_one("the second sample's wall-quantity book", 11,
                {"Samples/WallQuantityBookTest.*/SAMPLE2", "Books/BookSheetsTest.*/SecondSampleWalls"}) &&
    deal_as_one("the first sample's wall-quantity book", 6,
                {"Samples/WallQuantityBookTest.*/SAMPLE1", "Books/BookSheetsTest.*/FirstSampleWalls"}) &&
    deal_as_one("the carried state in zones", 93, {"Buildings/CarriedStateTest.*/SAMPLE2_in_zones"}) &&
    deal_as_one("the carried state", 70, {"Buildings/CarriedStateTest.*/SAMPLE2"}) &&
    deal_as_one("the boxes of the allowable-stress book's right column", 75, {"EveryBoxAndBook/PrintedSectionsTest.*/1"}) &&
    deal_as_one("the boxes of the allowable-stress book's left column", 64, {"EveryBoxAndBook/PrintedSectionsTest.*/0"}) &&
    deal_as_one("the boxes of the wall-quantity book's right column", 24, {"EveryBoxAndBook/PrintedSectionsTest.*/4"}) &&
    deal_as_one("the whole allowable-stress book between calculations", 20, {"EveryBoxAndBook/PrintedSectionsTest.*/2"}) &&
    deal_as_one("the whole book on a first storey of concrete", 20, {"EveryBoxAndBook/PrintedSectionsTest.*/6"}) &&
    deal_as_one("the boxes of the left column on zones", 100, {"EveryBoxAndBook/PrintedSectionsTest.*/7"}) &&
    deal_as_one("the boxes of the right column on zones", 110, {"EveryBoxAndBook/PrintedSectionsTest.*/8"}) &&
    deal_as_one("the boxes of the left column on zones under a penthouse", 100,
                {"EveryBoxAndBook/PrintedSectionsTest.*/11"}) &&
    deal_as_one("the boxes of the right column on zones under a penthouse", 110,
                {"EveryBoxAndBook/PrintedSectionsTest.*/12"}) &&
    deal_as_one("the wall and member pages of three books", 58,
                {"PrintRunTest.TheWallAndMemberPagesDoNotDependOnWhatElseIsTicked"}) &&
    deal_as_one("the walls after the whole book", 30,
                {"PrintRunTest.TheWallsAreSavedAsEnteredAfterARunThePagesAndTheWholeBook"}) &&
    deal_as_one("the drawings after each result page", 28,
                {"PrintRunTest.TheDrawingsExportedAfterEachResultPageAreThoseExportedWithoutIt"}) &&
    deal_as_one("the second sample's book with the route-2 table", 20,
                {"PrintRunTest.TheSecondSampleBookHoldsNoFailingVerdict"});

// How the zones of a split building count their storeys: each its own, or both leaving
// them to the building (the zone dialog's storeys left unchosen).
enum class zone_storeys { own, left_to_the_building };
void split_project_into_zones(const std::string& path, zone_storeys storeys = zone_storeys::own,
                              bool penthouse = false);

class PrintRunTest : public MainWindowTest {
protected:
    // The program started and settled, as the designer finds it.
    void start_program() {
        start();
        MainForm->show();
        // The monitor's first tick, done here, only redraws it.
        Moni->Timer1Timer();
    }

    void open_print_job() {
        start_program();
        platform::simulate_click(MainForm->Button31);
        ASSERT_NE(insatu, nullptr);
        platform::finish_prompt_script();
    }

    void TearDown() override {
        platform::printer().set_orientation(platform::Orientation::portrait);
        // The report's check write-ups leave the check pages in report mode for the result
        // window to take back; no result window follows here.
        clear_check_pages();
        MainWindowTest::TearDown();
    }

    void show_page(int page) {
        platform::TabSheet* sheets[] = {&insatu->TabSheet1, &insatu->TabSheet2, &insatu->TabSheet3};
        insatu->PageControl1.set_active_page(sheets[page]);
    }

    // The sample project `sample` opened at the start and calculated in detail; false when
    // the calculation window did not open.
    bool calculate_sample(const std::string& sample) {
        provide_sample(sample);
        return calculate_listed_project();
    }

    // The project listed first opened at the start and calculated in detail; false when the
    // calculation window did not open.
    bool calculate_listed_project() {
        start_program();
        platform::simulate_click(MainForm->Button20);
        if (Keisan == nullptr) return false;
        Keisan->Button2Click();
        return true;
    }

    // Every box of the print job and the holding-strength section, which the samples' route
    // leaves off: the whole book.
    static void tick_the_whole_book() {
        platform::simulate_click(insatu->Button3);
        platform::simulate_click(*insatu->check_box(150));
    }

    // The sample project calculated in detail and its allowable-stress report printed to a
    // PDF with the boxes `tick_boxes` ticks, pages numbered from 3 so that the cover and the
    // contents count as the first two; the PDF's path, empty when the print job did not open.
    std::string print_sample_report(const std::function<void()>& tick_boxes,
                                    const std::string& sample = "SAMPLE1") {
        if (!calculate_sample(sample)) return "";
        return print_report(tick_boxes, "sample.pdf");
    }

    // A building of the test builders put on a new project and saved with its roof as the
    // project `name`, listed first, so that the program opens it at its start.
    void provide_built_project(const std::string& name, const std::function<void()>& build) {
        build();
        save_roof_file(file(name));
        write_project(name, name.c_str());
        write_file_bytes(file("VKFNAM.TXT"), file(name) + "\r\n");
    }

    // The allowable-stress report of the open project (or the report of the print job's page
    // `page`) printed to the PDF `pdf_name` after `tick_boxes` has set the boxes, as
    // print_sample_report prints it; the PDF's path, empty when the print job did not open.
    std::string print_report(const std::function<void()>& tick_boxes, const std::string& pdf_name,
                             int page = 0) {
        platform::simulate_click(MainForm->Button31);
        if (insatu == nullptr) return "";
        show_page(page);
        tick_boxes();
        platform::finish_prompt_script();
        const std::string pdf = file(pdf_name);
        script(PromptKind::print_dialog, "印刷", 1, pdf);
        platform::script_modal_form("印刷ページ指定", platform::modal_none, [](platform::Form& form) {
            auto& settings = static_cast<TPageSet&>(form);
            settings.Edit1.set_text("3");
            platform::simulate_click(settings.Button1);
        });
        script(PromptKind::confirm_box, "印刷終了");
        platform::simulate_click(insatu->Button1);
        EXPECT_TRUE(platform::finish_prompt_script().empty());
        return pdf;
    }

    std::map<std::string, std::string> export_every_drawing(const std::string& folder);

    // The book `name` as `print` prints it (starting the program and returning the PDF's
    // path, empty when the print job did not open): printed by the first test of the process
    // that asks for it, its PDF kept in the process's own folder for the tests after it, with
    // the texts drawn on its pages when `record_texts`.
    const kept_book& book_printed_once(const std::string& name, const std::function<std::string()>& print,
                                       bool record_texts = false) {
        static TempFolder kept_folder;
        static std::map<std::string, kept_book> books;
        const auto found = books.find(name);
        if (found != books.end()) return found->second;
        kept_book book;
        // One date and time in every header, so that the lines after it keep their columns.
        header_date_time_hook = [] { return std::string("2001/2/3 4:05"); };
        const auto recorder = std::make_shared<platform::CanvasRecorder>();
        if (record_texts) platform::attach_recorder(platform::printer(), recorder);
        const std::string printed = print();
        book.headings = printed_heading_lines();
        header_date_time_hook = nullptr;
        if (record_texts) platform::attach_recorder(platform::printer(), nullptr);
        if (!printed.empty()) {
            book.pdf = kept_folder.file(name + ".pdf");
            std::filesystem::copy_file(platform::native_path(printed), platform::native_path(book.pdf));
            book.sheets = pdf_sheet_layouts(book.pdf);
            book.lines = pdf_page_lines(book.pdf);
            book.grid_lines = pdf_grid_lines(book.pdf);
            book.drawn_texts = drawn_page_texts(*recorder);
        }
        return books.emplace(name, std::move(book)).first->second;
    }

    // The second sample's whole allowable-stress book, every box ticked, with the texts drawn
    // on its pages; `printed_now` learns whether this test printed it, its print job still
    // open.
    const kept_book& second_sample_book(bool* printed_now = nullptr) {
        return book_printed_once(
            "SAMPLE2",
            [this, printed_now] {
                if (printed_now != nullptr) *printed_now = true;
                return print_sample_report(tick_the_whole_book, "SAMPLE2");
            },
            true);
    }

    // The sample's wall-quantity book, every box of its page ticked.
    const kept_book& wall_quantity_book(const std::string& sample) {
        return book_printed_once(sample + " walls", [this, sample] {
            if (!calculate_sample(sample)) return std::string();
            return print_report([] { platform::simulate_click(insatu->Button3); }, "walls.pdf", 1);
        });
    }

    // The whole allowable-stress book of a building of the test builders, the load plans
    // ("全項目ON" leaves them as they are) ticked as well.
    const kept_book& built_book_printed(const std::string& name, void (*build)()) {
        return book_printed_once(name, [this, name, build] {
            provide_built_project(name, build);
            if (!calculate_listed_project()) return std::string();
            return print_report(
                [] {
                    tick_the_whole_book();
                    for (int box : {121, 122, 159}) platform::simulate_click(*insatu->check_box(box));
                },
                "built.pdf");
        });
    }

    // The first sample's whole allowable-stress book, 全項目ON.
    const kept_book& first_sample_book() {
        return book_printed_once("SAMPLE1", [this] {
            return print_sample_report([] { platform::simulate_click(insatu->Button3); });
        });
    }

    // The second sample split into two zones (split_project_into_zones), its whole
    // allowable-stress book, 全項目ON, printed after a book of the zones' wind sufficiency
    // (2.5.2, which 全項目ON leaves out).
    const kept_book& zoned_book() {
        return book_printed_once("ZONES", [this] {
            provide_sample("SAMPLE2");
            split_project_into_zones(file("SAMPLE2.VKP"));
            if (!calculate_listed_project()) return std::string();
            print_report(
                [] {
                    for (int box : {148, 45}) platform::simulate_click(*insatu->check_box(box));
                },
                "zones_wind.pdf");
            return print_report(
                [] {
                    platform::simulate_click(insatu->Button4);
                    platform::simulate_click(insatu->Button3);
                },
                "zones.pdf");
        });
    }

    // The wide three-storey building's whole book, every box ticked.
    const kept_book& wide_building_book() {
        return book_printed_once("WIDE", [this] {
            provide_built_project("WIDE", add_wide_building);
            if (!calculate_listed_project()) return std::string();
            return print_report(tick_the_whole_book, "wide.pdf");
        });
    }
};

TEST_F(PrintRunTest, EveryRunRecalculatesRewritesTheRecoveryCopyAndClosesWithANotice) {
    open_print_job();
    int page_settings_shown = 0;
    std::string caption_while_printing;
    page_setup_dialog_hook = [&] {
        ++page_settings_shown;
        caption_while_printing = insatu->caption();
        return true;
    };
    const std::string missing_folder_pdf = file("missing") + "/report.pdf";
    const struct {
        const char* name;
        int page;
        std::vector<int> boxes;
        bool landscape;
        int print_dialog;  // -1 not shown, 0 cancelled, 1 confirmed
        bool pdf_folder_missing;
        const char* notice;  // null: none
        int pdf_pages;       // -1: no PDF
    } cases[] = {
        {"print dialog cancelled", 0, {6}, false, 0, false, nullptr, -1},
        {"only the cover", 0, {6}, false, 1, false, "印刷終了", 1},
        {"only the wall-quantity report's cover", 1, {56}, false, 1, false, "印刷終了", 1},
        {"nothing ticked", 0, {}, false, 1, false, "印刷終了", -1},
        {"drawings page, save dialog cancelled", 2, {}, true, -1, false, nullptr, -1},
        {"no folder for the PDF", 0, {6}, false, 1, true, "印刷できませんでした", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int page : {0, 1}) {
            show_page(page);
            insatu->Button4Click();
        }
        for (int box : c.boxes) insatu->check_box(box)->set_checked(true);
        show_page(c.page);
        platform::printer().set_orientation(c.landscape ? platform::Orientation::landscape
                                                        : platform::Orientation::portrait);
        std::filesystem::remove(file("DRAVEL.CRN"));
        const std::string pdf = c.pdf_folder_missing ? missing_folder_pdf : file(std::string(c.name) + ".pdf");
        if (c.print_dialog >= 0) script(PromptKind::print_dialog, "印刷", c.print_dialog, pdf);
        if (c.page == 2) script(PromptKind::save_file, "DXFﾌｧｲﾙ|*.DXF", 0);
        if (c.notice != nullptr) script(PromptKind::confirm_box, c.notice);
        page_settings_shown = 0;
        caption_while_printing.clear();

        platform::simulate_click(insatu->Button1);

        EXPECT_TRUE(platform::finish_prompt_script().empty()) << "every prompt as scripted, no other";
        EXPECT_TRUE(exists("DRAVEL.CRN"));
        EXPECT_EQ(insatu->caption(), "印刷");
        EXPECT_EQ(platform::printer().orientation(), platform::Orientation::portrait);
        EXPECT_EQ(page_settings_shown, c.pdf_pages > 0 || c.pdf_folder_missing ? 1 : 0);
        if (page_settings_shown > 0) {
            EXPECT_EQ(caption_while_printing, "印刷  [実　行　中]");
        }
        if (c.pdf_pages < 0)
            EXPECT_FALSE(std::filesystem::exists(pdf));
        else
            EXPECT_EQ(pdf_page_texts(pdf).size(), static_cast<std::size_t>(c.pdf_pages));
    }
}

struct page_setup_closing {
    const char* name;
    bool escape;  // else the close box
};

class PageSetupClosed : public PrintRunTest,
                        public ::testing::WithParamInterface<page_setup_closing> {};

// Closing 印刷ページ指定 without 印刷開始 cancels the run: the file chosen in the print dialog
// keeps its bytes, the start page typed is not kept, and no closing notice comes.
CASE_TEST(PageSetupClosed, CancelsTheRun) {
    open_print_job();
    page_setup_dialog_hook = show_page_settings;
    show_page(0);
    insatu->check_box(6)->set_checked(true);
    const std::string pdf = file("kept.pdf");
    write_file_bytes(pdf, "an earlier book");
    const int start_page = vkcom.start_page_number;
    const bool escape = GetParam().escape;
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    platform::script_modal_form("印刷ページ指定", platform::modal_none,
                                [escape, start_page](platform::Form& form) {
                                    auto& settings = static_cast<TPageSet&>(form);
                                    settings.Edit1.set_text(std::to_string(start_page + 6));
                                    if (escape)
                                        platform::simulate_key(settings.Edit1, 27);
                                    else
                                        platform::simulate_close_box(settings);
                                });
    platform::simulate_click(insatu->Button1);
    EXPECT_TRUE(platform::finish_prompt_script().empty()) << "no notice, nothing else asked";
    EXPECT_TRUE(read_file_bytes(pdf) == "an earlier book") << "the file chosen keeps its bytes";
    EXPECT_EQ(vkcom.start_page_number, start_page);
    EXPECT_EQ(insatu->caption(), "印刷");
}

CASE_TABLE(Keys, PageSetupClosed,
           vk_test::case_list(page_setup_closing{"escape", true},
                              page_setup_closing{"close_box", false}),
           [](const auto& info) { return std::string(info.param.name); });

// The page number the contents give for an entry: the digits between its rule and the next
// entry (the page's text runs on without blanks or line ends); -1 without the entry.
int contents_number(const std::string& contents, const std::string& entry, const std::string& next) {
    std::size_t at = contents.find(entry);
    if (at == std::string::npos) return -1;
    at += entry.size();
    const std::string rule = "─";
    while (contents.compare(at, rule.size(), rule) == 0) at += rule.size();
    const std::size_t end = contents.find(next, at);
    if (end == std::string::npos) return -1;
    return std::atoi(contents.substr(at, end - at).c_str());
}

TEST_F(PrintRunTest, TheSampleProjectPrintsItsCoverContentsAndGeneralChapter) {
    const std::string pdf = print_sample_report([] {
        for (int box : {6, 7, 8, 9, 106, 107, 108, 109, 10, 11, 121, 122, 159, 12, 123, 38})
            platform::simulate_click(*insatu->check_box(box));
    });
    ASSERT_FALSE(pdf.empty());

    const std::vector<std::string> pages = pdf_page_texts(pdf, true);
    ASSERT_GE(pages.size(), 10u);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pdf_page_to_png(pdf, page, VK_TEST_OUTPUT_DIR "/sample_report_page_" + std::to_string(page) + ".png"));
    EXPECT_TRUE(holds(pages[0], "木造構造計算書"));
    EXPECT_TRUE(holds(pages[1], "目次"));
    const struct {
        const char* entry;
        const char* next_entry;
        const char* heading;
    } sections[] = {
        {"1.2設計方針", "1.3仕様規定", "1.2設計方針"},
        {"1.4使用材料及び許容応力度", "1.5仮定荷重", "使用材料および許容応力度"},
        {"1.6略伏図", "1.7軸組図", "略伏図"},
        {"1.7軸組図", "２．耐力壁の設計", "1.7軸組図"},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.entry);
        const int shown = contents_number(pages[1], s.entry, s.next_entry);
        ASSERT_GE(shown, 3);
        ASSERT_LE(shown, static_cast<int>(pages.size()));
        EXPECT_TRUE(holds(pages[shown - 1], s.heading));
        if (shown > 3) {
            EXPECT_FALSE(holds(pages[shown - 2], s.heading)) << "the heading's first page";
        }
    }
}

// The sample project's whole report, every box of the page ticked and the holding-strength
// section, which its route leaves off, with them: each sheet of the PDF carries its own page
// number (no blank sheet between), each section's contents number is the page its heading
// is printed on, and a section the sample has nothing for has no number and no heading.
TEST_F(PrintRunTest, TheSampleProjectPrintsItsWholeReportWhereItsContentsSay) {
    const std::string pdf = print_sample_report(tick_the_whole_book);
    ASSERT_FALSE(pdf.empty());

    const std::vector<std::string> pages = pdf_page_texts(pdf, true);
    ASSERT_GE(pages.size(), 10u);
    for (std::size_t sheet = 3; sheet <= pages.size(); ++sheet)
        EXPECT_TRUE(holds(pages[sheet - 1], std::to_string(sheet) + "頁")) << "sheet " << sheet;
    const struct {
        const char* entry;
        const char* next_entry;
        const char* heading;
        const char* picture;  // the page kept as a picture in the build folder, or null
    } sections[] = {
        {"２．耐力壁の設計", "2.1耐力壁の配置", "2.耐力壁の設計", "sample_report_wall_chapter.png"},
        {"2.1耐力壁の配置と有効壁長Ｌｄ及びＰｉの算定", "2.2令第４６条", "2.1耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定", nullptr},
        {"2.2.1地震力に対する必要壁長の表", "2.2.2", "2.2.1地震力に対する必要壁長の表", nullptr},
        {"2.3.1地震力の算定", "2.3.2", "2.3.1地震力の算定", nullptr},
        {"2.4２次設計", "2.4.1", "2.4２次設計", nullptr},
        {"2.4.3偏心率の計算", "2.4.4ねじれ", "2.4.3偏心率の計算", nullptr},
        {"2.4.4ねじれ補正値と鉛直構面の検討", "2.4.5", "2.4.4ねじれ補正値と鉛直構面の検討", nullptr},
        {"2.4.5鉛直構面の短期荷重時断面応力図", "2.4.6", "2.4.5鉛直構面の短期荷重時断面応力図", nullptr},
        {"2.4.6鉛直構面の短期荷重時断面検定比図", "2.5壁量", "2.4.6鉛直構面の短期荷重時断面検定比図", nullptr},
        {"2.5.1地震力による存在壁量と充足率", "2.5.2", "2.5.1存在壁量と壁量充足率（地震力による）", nullptr},
        {"2.6.2床倍率伏図", "2.6.3", "2.6.2床倍率伏図", nullptr},
        {"2.6.4水平構面の負担水平力に対する検定", "2.7", "2.6.4水平構面の負担水平力に対する検定", nullptr},
        {"2.7荷重変形曲線による保有水平耐力の検討", "３．各部の設計", "2.7荷重変形曲線による保有水平耐力の検討", nullptr},
        {"３．各部の設計", "3.1軸力", "3.各部の設計", "sample_report_member_chapter.png"},
        {"3.1軸力", "3.1.1", "3.1軸力", nullptr},
        {"3.1.1水平力による耐力壁の応力", "3.1.2", "3.1.1耐力壁の許容耐力・軸力", nullptr},
        {"3.1.2柱の軸力", "3.1.3", "3.1.2柱の軸力", nullptr},
        {"3.1.3長期鉛直軸力伏図", "3.1.4", "3.1.3長期鉛直軸力伏図", nullptr},
        {"3.1.4水平力による軸力・引抜き伏図", "3.2柱の設計", "3.1.4水平力による軸力・引抜き伏図", nullptr},
        {"3.2柱の設計", "3.3梁", "3.2柱の設計", nullptr},
        {"3.3梁・桁・胴差の設計", "3.4たる木", "3.3梁・桁・胴差の設計", nullptr},
        {"3.5接合部の設計", "3.6基礎", "3.5接合部の設計", nullptr},
        {"3.6基礎の設計", "3.7屋根", "3.6基礎の設計", nullptr},
        {"４．ルート２の計算他", "4.1ルート２", "４．ルート２の計算他", "sample_report_route2_chapter.png"},
        {"4.2層間変形角", "4.3剛性率", "4.2通り別層間変形角の検討", nullptr},
        {"4.3剛性率", "4.4転倒", "4.3剛性率", nullptr},
        {"4.4転倒の検討", "4.5壁", "4.4転倒の検討", nullptr},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.entry);
        const int shown = contents_number(pages[1], s.entry, s.next_entry);
        ASSERT_GE(shown, 3);
        ASSERT_LE(shown, static_cast<int>(pages.size()));
        EXPECT_TRUE(holds(pages[shown - 1], s.heading));
        EXPECT_FALSE(holds(pages[shown - 2], s.heading)) << "the heading's first page";
        if (s.picture != nullptr) {
            EXPECT_TRUE(pdf_page_to_png(pdf, shown, VK_TEST_OUTPUT_DIR "/" + std::string(s.picture)));
        }
    }
    // Secondary members, roofing without an uplift to check and the route-2 table: nothing
    // in the sample to print.
    const struct {
        const char* entry;
        const char* next_entry;
        const char* heading;
    } sections_left_out[] = {
        {"3.4たる木・母屋他の設計", "3.5接合部", "たる木・母屋他の設計"},
        {"3.7屋根葺き材等の検討", "４．ルート２", "3.7屋根葺き材等の検討"},
        {"4.1ルート２判定表", "4.2層間", "ルート２判定"},
    };
    for (const auto& s : sections_left_out) {
        SCOPED_TRACE(s.entry);
        EXPECT_EQ(contents_number(pages[1], s.entry, s.next_entry), 0);
        for (std::size_t sheet = 3; sheet <= pages.size(); ++sheet)
            EXPECT_FALSE(holds(pages[sheet - 1], s.heading)) << "sheet " << sheet;
    }
}

// Every box of the page "確認申請用（許容）" and the holding-strength section ticked, but the
// plans and elevations (figures only) and the boxes `left_out`.
std::function<void()> every_box_but(std::vector<int> left_out) {
    for (int plans : {12, 38, 121, 122, 159}) left_out.push_back(plans);
    return [left_out] {
        platform::simulate_click(insatu->Button3);
        insatu->check_box(150)->set_checked(true);
        for (int box : left_out) insatu->check_box(box)->set_checked(false);
    };
}

// The printed text from the heading `from` up to the heading `to`, both after the contents,
// without the header's date and time and without the page numbers.
std::string section_text(const std::vector<std::string>& pages, const std::string& from, const std::string& to) {
    std::string text;
    bool after_contents = false;
    for (const std::string& page : pages) {
        if (after_contents) text += page;
        after_contents = after_contents || holds(page, "目次");
    }
    const std::size_t start = text.find(from);
    const std::size_t end = text.find(to, start);
    if (start == std::string::npos || end == std::string::npos) return "";
    static const std::regex stamps("[0-9]{4}/[0-9]{1,2}/[0-9]{1,2}[0-9]{1,2}:[0-9]{2}|[0-9]+頁");
    return std::regex_replace(text.substr(start, end - start), stamps, "");
}

// A print and a detailed calculation leave the same results, whichever ran last: the
// project saved after the one is byte for byte the project saved after the other.
TEST_F(PrintRunTest, TheProjectSavedAfterAPrintIsTheOneSavedAfterACalculation) {
    ASSERT_TRUE(calculate_sample("SAMPLE2"));
    ASSERT_FALSE(print_report([] { insatu->check_box(6)->set_checked(true); }, "sample2.pdf").empty());
    MainForm->FileSaveItemClick();
    const std::string printed = bytes_of("SAMPLE2.VKP");
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(bytes_of("SAMPLE2.VKP") == printed) << "the saved results changed with the calculation";
}

// The second sample printed, saved and calculated again: the project saved, and a book of
// the print job printed to a throwaway PDF.
class PrintedProjectTest : public PrintRunTest {
protected:
    // The project calculated in detail and saved; the contents' page numbers it holds are
    // put back so in every later save, whatever the cover's counting stored since.
    std::string calculate_and_save() {
        calculate();
        std::copy_n(vkcom.overall_results.chapter_first_page(), std::size(calculated_pages), calculated_pages);
        return saved_project();
    }

    static void calculate() {
        platform::simulate_click(MainForm->Button20);
        ASSERT_NE(Keisan, nullptr);
        Keisan->Button2Click();
    }

    // The lines the last calculation wrote into its log, its warnings and verdicts among them.
    static std::vector<std::string> calculation_log() {
        return Keisan ? Keisan->RichEdit1.lines() : std::vector<std::string>{};
    }

    std::string saved_project() {
        std::copy(std::begin(calculated_pages), std::end(calculated_pages),
                  vkcom.overall_results.chapter_first_page());
        MainForm->FileSaveItemClick();
        return bytes_of(project + ".VKP");
    }

    // The open project's book of the page printed with the boxes `tick` ticks, the page
    // settings left as they are.
    void print_book(int page, const std::function<void()>& tick, const std::string& name) {
        platform::simulate_click(MainForm->Button31);
        ASSERT_NE(insatu, nullptr);
        show_page(page);
        platform::simulate_click(insatu->Button4);
        tick();
        script(PromptKind::print_dialog, "印刷", 1, file("box.pdf"));
        script(PromptKind::confirm_box, "印刷終了");
        const auto page_settings = page_setup_dialog_hook;
        page_setup_dialog_hook = nullptr;
        platform::simulate_click(insatu->Button1);
        page_setup_dialog_hook = page_settings;
        const std::vector<std::string> problems = platform::finish_prompt_script();
        EXPECT_TRUE(problems.empty()) << name << ": " << platform::cp932_to_utf8(problems.empty() ? "" : problems.front());
    }

    // Ticks box `number` as the designer does.
    void tick_box(int number) {
        // Ticking the diaphragm omission tells first that a building on diagonal grid lines
        // cannot print it.
        if (number == 160) script(PromptKind::confirm_box, "斜め通りを使用した物件は出力できませんのでご注意ください");
        platform::simulate_click(*insatu->check_box(number));
    }

    int16_t calculated_pages[54]{};
    std::string project = "SAMPLE2";  // the open project's file name, without its extension
};

// The building of a row of the next test: the second sample as it is, standing on a first
// storey of concrete, or split into zones that leave their storeys to the building, with or
// without a penthouse.
enum class printed_building {
    second_sample,
    concrete_first_storey,
    zones,
    zones_under_a_penthouse
};

// The boxes one table row of the next test prints: each box of a column of a print-job page
// alone, or every box of the page at once, on one of the buildings above.
struct printed_boxes {
    const char* name;
    int page;
    int column;  // -1: the whole book
    printed_building building;
};

class PrintedSectionsTest : public PrintedProjectTest, public ::testing::WithParamInterface<printed_boxes> {};

// What the calculation leaves in the model beside what the project file saves: the storey
// and grid-line results of every loading case and the bearing walls of every case's table,
// byte for byte.
std::string kept_results() {
    std::string bytes(reinterpret_cast<const char*>(&vkcom.storey_result_blocks[0][0]),
                      sizeof vkcom.storey_result_blocks);
    for (bearing_wall_record* const* case_walls : vkcom.case_wall_tables)
        for (int storey = 0; storey < storey_slot_count; ++storey)
            bytes.append(reinterpret_cast<const char*>(case_walls[storey]),
                         vkcom.hcnt[bearing_wall_kind][storey] * sizeof(bearing_wall_record));
    return bytes;
}

// Nothing a print changes for its own pages survives it: the project saved after printing
// any box alone, or the whole book, and again after a detailed calculation that follows, is
// byte for byte the one saved after the calculation alone, and the results the model keeps
// beside it are those the calculation left.
CASE_TEST(PrintedSectionsTest, LeaveTheProjectAsTheDetailedCalculationSavesIt) {
    const printed_boxes& boxes = GetParam();
    if (boxes.building == printed_building::concrete_first_storey) {
        project = "CONCRETE";
        provide_built_project(project, [] {
            add_second_sample_building();
            vkcom.building_shape.structure_kind = 2;
        });
    } else {
        provide_sample(project);
    }
    if (boxes.building == printed_building::zones ||
        boxes.building == printed_building::zones_under_a_penthouse)
        split_project_into_zones(file("SAMPLE2.VKP"), zone_storeys::left_to_the_building,
                                 boxes.building == printed_building::zones_under_a_penthouse);
    start_program();
    const std::string calculated = calculate_and_save();
    const std::vector<std::string> calculated_log = calculation_log();
    const std::string results = kept_results();
    std::vector<std::pair<std::string, std::function<void()>>> runs;
    if (boxes.column < 0) {
        runs.emplace_back(boxes.name, [&boxes] {
            platform::simulate_click(insatu->Button3);
            if (boxes.page == allowable_stress_report) platform::simulate_click(*insatu->check_box(150));
        });
    }
    for (const print_job_box& box : print_job_boxes())
        if (box.page == boxes.page && box.column == boxes.column)
            runs.emplace_back(std::to_string(box.number) + " " + platform::cp932_to_utf8(box.caption),
                              [this, &box] { tick_box(box.number); });
    for (const auto& [name, tick] : runs) {
        print_book(boxes.page, tick, name);
        EXPECT_TRUE(kept_results() == results) << "results kept after printing " << name;
        EXPECT_TRUE(saved_project() == calculated) << "saved after printing " << name;
        calculate();
        EXPECT_TRUE(calculation_log() == calculated_log)
            << "the calculation after printing " << name;
        EXPECT_TRUE(saved_project() == calculated) << "saved after printing " << name << " and calculating";
    }
}

// The stiffness-ratio section, which leaves the last loading case loaded, printed on the
// project as opened changes nothing the detailed calculation after it counts: its results
// are those of the calculation run again (storey 1 in X: Ld 28.32 m and Pi 55.51 kN on the
// multipliers of the allowable-stress route, not 39.13 m and 76.69 kN on those entered).
TEST_F(PrintedProjectTest, TheCalculationAfterPrintingTheOpenedProjectIsTheOneRunAgain) {
    provide_sample("SAMPLE2");
    start_program();
    print_book(allowable_stress_report, [this] { tick_box(99); }, "4.3");
    const std::string after_print = calculate_and_save();
    EXPECT_TRUE(calculate_and_save() == after_print);
}

// A result-window page drawn straight from its selector, chosen on the first or the last
// loading case where it offers one.
struct selector_click {
    const char* page;
    void (*click)(TDspout& window, bool last_case);
};

template <platform::Label TDspout::*label>
void click_label(TDspout& window, bool) {
    platform::simulate_click(window.*label);
}

template <platform::RadioGroup TDspout::*cases, platform::Label TDspout::*label>
void click_on_last_case(TDspout& window, bool last_case) {
    platform::RadioGroup& group = window.*cases;
    {
        const platform::QuietChanges quiet(group);
        group.set_item_index(last_case ? group.item_count() - 1 : 0);
    }
    platform::simulate_click(window.*label);
}

const selector_click selector_clicks[] = {
    {"Label5", click_label<&TDspout::Label5>},
    {"Label29", click_label<&TDspout::Label29>},
    {"Label35", click_label<&TDspout::Label35>},
    {"Label6", [](TDspout& window, bool last_case) {
         platform::simulate_click(last_case ? window.RadioButton5 : window.RadioButton3);
     }},
    {"RadioGroup8", [](TDspout& window, bool) { platform::simulate_click(window.RadioGroup8); }},
    {"Label7", click_label<&TDspout::Label7>},
    {"Label8", click_on_last_case<&TDspout::RadioGroup31, &TDspout::Label8>},
    {"Label9", click_on_last_case<&TDspout::RadioGroup32, &TDspout::Label9>},
    {"RadioGroup12", [](TDspout& window, bool) { platform::simulate_click(window.RadioGroup12); }},
    {"RadioGroup34", [](TDspout& window, bool) { platform::simulate_click(window.RadioGroup34); }},
    {"RadioGroup26", [](TDspout& window, bool) { platform::simulate_click(window.RadioGroup26); }},
    {"Label13", click_label<&TDspout::Label13>},
    {"RadioGroup35", [](TDspout& window, bool) { platform::simulate_click(window.RadioGroup35); }},
    {"Label22", click_label<&TDspout::Label22>},
    {"Label32", click_label<&TDspout::Label32>},
    {"Label10", click_label<&TDspout::Label10>},
    {"Label11", click_on_last_case<&TDspout::RadioGroup33, &TDspout::Label11>},
    {"Label12", click_label<&TDspout::Label12>},
    {"Label31", click_label<&TDspout::Label31>},
    {"Label50", click_label<&TDspout::Label50>},
    {"Label51", click_label<&TDspout::Label51>},
    {"Label52", click_label<&TDspout::Label52>},
    {"Label36", click_label<&TDspout::Label36>},
    {"Label37", click_label<&TDspout::Label37>},
};

// A result page drawn from its selector leaves the whole building and the first loading
// case loaded and the project as the detailed calculation saved it, and the calculation
// after every one of them saves it the same again.
TEST_F(PrintedProjectTest, TheResultPagesDrawnFromTheirSelectorsLeaveTheProjectAsCalculated) {
    provide_sample("SAMPLE2");
    start_program();
    const std::string calculated = calculate_and_save();
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    for (const selector_click& selector : selector_clicks) {
        selector.click(*Dspout, true);
        EXPECT_EQ(get_analysis_case(), 0) << selector.page;
        EXPECT_EQ(current_zone, 0) << selector.page;
        EXPECT_TRUE(saved_project() == calculated) << "saved after " << selector.page;
    }
    calculate();
    EXPECT_TRUE(saved_project() == calculated) << "saved after the pages and a calculation";
}

// SAMPLE2 split at X grid line 3 into a one-storey zone and a two-storey zone, or into two
// zones of the building's two storeys left to it, in the project file at `path`; with
// `penthouse` the building has a penthouse of 2.4 m and 6 m2, which neither zone has of its own.
void split_project_into_zones(const std::string& path, zone_storeys storeys, bool penthouse) {
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    zone_info_area& zones = vkcom.zone_info;
    zones.zone_analysis_flag = 1;
    zones.zone_direction = 0;
    zones.zone_boundary_line = 3;
    zones.zone_share_ratio = 0.5f;
    for (int z = 0; z < 2; ++z) {
        zone_record& zone = zones.zone_records[z];
        const int count = storeys == zone_storeys::own ? z + 1 : vkcom.kai;
        zone.zone_kai = storeys == zone_storeys::own ? count : 0;
        for (int k = 0; k < 3; ++k) zone.zone_heights[k] = vkcom.storey_heights.storey_height[k];
        zone.zone_heights[4] = 2.9f * static_cast<float>(count);  // eaves
        zone.zone_heights[5] = zone.zone_heights[4] + 1;          // maximum height
        for (auto& direction : zone.zone_wind_areas)
            for (float& part : direction) part = 5;
        for (int k = 0; k < count; ++k) zone.zone_storey_areas[k] = 25;
    }
    if (penthouse) {
        vkcom.penthouse_flag = 1;
        vkcom.storey_heights.penthouse_storey_height = 2.4f;
        vkcom.storey_heights.floor_areas.penthouse_floor_area = 6.0f;
    }
    ASSERT_EQ(write_project_file(path.c_str()), 0);
}

// A cheap fingerprint of what the calculation leaves in the model: the storey results of
// every loading case, the whole building's bearing walls of every case, the floor areas and
// the zone and the case loaded.
std::size_t model_fingerprint() {
    const auto bytes_of_value = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::string bytes = bytes_of_value(vkcom.storey_result_blocks) +
                        bytes_of_value(vkcom.storey_heights.floor_areas);
    for (const storey_member_tables<bearing_wall_record>& case_walls : case_bearing_wall_tables)
        for (int storey = 0; storey < storey_slot_count; ++storey)
            for (int i = 0; i < std::clamp(vkcom.hcnt[bearing_wall_kind][storey], 0, members_per_storey); ++i)
                bytes += bytes_of_value(case_walls[storey][i]);
    bytes += std::to_string(current_zone) + " " + std::to_string(get_analysis_case());
    return std::hash<std::string>{}(bytes);
}

// 結果表示 pressed again while the result window shows a zone: the selector goes back to
// 全体 and the wall design shows the whole building, the selector and the pages agreeing.
TEST_F(PrintedProjectTest, ResultDisplayAgainShowsTheWholeBuildingAndSaysSo) {
    provide_sample("SAMPLE2");
    split_project_into_zones(file("SAMPLE2.VKP"));
    start_program();
    calculate();
    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    platform::simulate_tab_choice(Dspout->PageControl1, Dspout->TabSheet2.page_index());
    const auto wall_design = [] { return Dspout->RichEdit4.lines(); };
    const std::vector<std::string> whole_building = wall_design();
    Dspout->RadioGroup36.set_item_index(2);
    ASSERT_NE(wall_design(), whole_building) << "zone 2 shows its own walls";
    platform::simulate_click(MainForm->Button21);
    EXPECT_EQ(Dspout->RadioGroup36.item_index(), 0);
    EXPECT_EQ(wall_design(), whole_building);
    EXPECT_EQ(current_zone, 0);
}

// The building of one row of the next test.
struct carried_state_building {
    const char* name;
    bool zones;
};

class CarriedStateTest : public PrintedProjectTest, public ::testing::WithParamInterface<carried_state_building> {
protected:
    // The result window opened afresh: the text of every pane and the picture of every
    // figure after each top page is shown, and again after every selector is drawn on its
    // first loading case and on its last.
    std::map<std::string, std::string> shown_result_pages() {
        std::map<std::string, std::string> shown;
        platform::simulate_click(MainForm->Button21);
        EXPECT_NE(Dspout, nullptr);
        if (Dspout == nullptr) return shown;
        TDspout& window = *Dspout;
        for (int page = 0; page < window.PageControl1.page_count(); ++page)
            platform::simulate_tab_choice(window.PageControl1, page);
        take_result_window(window, "pages ", shown);
        for (bool last_case : {false, true}) {
            for (const selector_click& selector : selector_clicks) selector.click(window, last_case);
            take_result_window(window, last_case ? "last case " : "first case ", shown);
        }
        return shown;
    }

    void take_result_window(TDspout& window, const std::string& tag, std::map<std::string, std::string>& shown) {
        const std::string picture = file("pane.png");
        for (int n = 1; n <= 60; ++n) {
            for (const char* kind : {"RichEdit", "Memo", "Image"}) {
                const std::string name = kind + std::to_string(n);
                platform::Control* control = window.find_component(name);
                if (auto* pane = dynamic_cast<platform::TextView*>(control)) {
                    std::string text;
                    for (const std::string& line : pane->lines()) text += line + "\n";
                    shown[tag + name] = text;
                } else if (auto* image = dynamic_cast<platform::Image*>(control)) {
                    shown[tag + name] = image->save_png(picture) ? bytes_of("pane.png") : "";
                }
            }
        }
    }

    // The wall-quantity book printed whole: its text without the date and time of the
    // headers.
    std::string next_book() {
        print_book(wall_quantity_report, [] { platform::simulate_click(insatu->Button3); }, "the next book");
        static const std::regex stamps("[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} *[0-9]{1,2}:[0-9]{2}");
        std::string text;
        for (const std::string& page : pdf_page_texts(file("box.pdf"))) text += page;
        return std::regex_replace(text, stamps, "");
    }

    // The result window on the bearing-wall design with zone `zone` chosen.
    static void choose_zone(int zone) {
        platform::simulate_click(MainForm->Button21);
        ASSERT_NE(Dspout, nullptr);
        platform::simulate_tab_choice(Dspout->PageControl1, Dspout->TabSheet2.page_index());
        Dspout->RadioGroup36.set_item_index(zone);
    }
};

// Nothing shown, chosen, printed or exported carries over to what comes after it: after
// each step of the table the model holds what a fresh detailed calculation left in it, and
// after them all the result window shows, the next book prints, the drawings export and the
// project saves as after the fresh calculation.
CASE_TEST(CarriedStateTest, NothingShownChosenPrintedOrExportedChangesWhatComesAfter) {
    provide_sample("SAMPLE2");
    if (GetParam().zones) split_project_into_zones(file("SAMPLE2.VKP"));
    start_program();
    const std::string calculated = calculate_and_save();
    const std::vector<std::string> calculated_log = calculation_log();
    const std::size_t fingerprint = model_fingerprint();
    const std::map<std::string, std::string> pages = shown_result_pages();
    calculate();
    const std::map<std::string, std::string> drawings = export_every_drawing("fresh");
    calculate();
    const std::string book = next_book();
    calculate();
    ASSERT_EQ(model_fingerprint(), fingerprint) << "the calculation run again";

    const auto print = [this](int page, std::function<void()> tick) {
        return [this, page, tick] { print_book(page, tick, "a book"); };
    };
    std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the result pages", [this] { shown_result_pages(); }},
        {"a figure scale chosen",
         [] {
             platform::simulate_click(MainForm->Button21);
             platform::simulate_tab_choice(Dspout->PageControl1, Dspout->TabSheet3.page_index());
             click_on_last_case<&TDspout::RadioGroup31, &TDspout::Label8>(*Dspout, true);
             platform::simulate_menu_choice(Dspout->N481);
             platform::simulate_menu_choice(Dspout->N11);
         }},
        {"a result page printed",
         [this] {
             platform::simulate_click(MainForm->Button21);
             platform::simulate_tab_choice(Dspout->PageControl1, Dspout->TabSheet2.page_index());
             script(PromptKind::print_dialog, "印刷", 1, file("page.pdf"));
             script(PromptKind::confirm_box, "印刷終了");
             const auto page_settings = page_setup_dialog_hook;
             page_setup_dialog_hook = nullptr;
             Dspout->PopupMenu1.popup_over(Dspout->Image3, 10, 10);
             Dspout->Print1.click();
             Dspout->PopupMenu1.close();
             page_setup_dialog_hook = page_settings;
             const std::vector<std::string> problems = platform::finish_prompt_script();
             EXPECT_TRUE(problems.empty()) << platform::cp932_to_utf8(problems.empty() ? "" : problems.front());
         }},
    };
    // Each way out of the result window with a zone chosen; the costly ones for zone 1 only.
    const struct {
        const char* name;
        std::function<void()> leave;
        bool both_zones;
    } ways_out[] = {
        {"the print job opened", [] { platform::simulate_click(MainForm->Button31); }, true},
        {"the calculation window opened", [] { platform::simulate_click(MainForm->Button20); }, true},
        {"the placement editor in front",
         [] {
             Haiti->bring_to_front();
             platform::process_messages();
         },
         true},
        {"saved", [&] { EXPECT_TRUE(saved_project() == calculated) << "saved with a zone chosen"; }, true},
        {"calculated",
         [&] {
             calculate();
             EXPECT_EQ(calculation_log(), calculated_log);
         },
         false},
        {"the drawings exported",
         [&] { EXPECT_TRUE(export_every_drawing("zone") == drawings) << "exported with a zone chosen"; }, false},
    };
    for (int zone : {1, 2})
        for (const auto& way_out : ways_out)
            if (GetParam().zones && (zone == 1 || way_out.both_zones))
                steps.emplace_back("zone " + std::to_string(zone) + ", then " + way_out.name,
                                   [zone, leave = way_out.leave] {
                                       choose_zone(zone);
                                       leave();
                                   });
    const std::vector<std::pair<std::string, std::function<void()>>> prints = {
        {"only 加力方向未考慮時のみ chosen",
         [] {
             platform::simulate_click(MainForm->Button31);
             insatu->RadioGroup2.set_item_index(1);
         }},
        {"the drawings exported", [&] { export_every_drawing("again"); }},
        {"the allowable-stress book whole", print(allowable_stress_report, [] {
             platform::simulate_click(insatu->Button3);
             platform::simulate_click(*insatu->check_box(150));
         })},
        {"2.7 alone", print(allowable_stress_report, [this] { tick_box(150); })},
        {"the wall-quantity book whole",
         print(wall_quantity_report, [] { platform::simulate_click(insatu->Button3); })},
    };
    steps.insert(steps.end(), prints.begin(), prints.end());
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(platform::cp932_to_utf8(name));
        step();
        if (model_fingerprint() == fingerprint) continue;
        ADD_FAILURE() << "the model is not the one the calculation left";
        // The next row starts from the whole building calculated again.
        if (current_zone != 0) select_zone(0);
        calculate();
    }

    const std::map<std::string, std::string> shown = shown_result_pages();
    for (const auto& [name, content] : pages) {
        const auto found = shown.find(name);
        EXPECT_TRUE(found != shown.end() && found->second == content) << name;
    }
    const std::map<std::string, std::string> exported = export_every_drawing("after");
    EXPECT_EQ(exported.size(), drawings.size());
    for (const auto& [name, bytes] : drawings) {
        const auto found = exported.find(name);
        EXPECT_TRUE(found != exported.end() && found->second == bytes) << platform::cp932_to_utf8(name);
    }
    EXPECT_TRUE(next_book() == book) << "the next book";
    EXPECT_TRUE(saved_project() == calculated) << "saved";
}

CASE_TABLE(Buildings, CarriedStateTest,
           vk_test::case_list(carried_state_building{"SAMPLE2", false},
                              carried_state_building{"SAMPLE2_in_zones", true}),
           [](const ::testing::TestParamInfo<carried_state_building>& info) {
               return info.param.name;
           });

// The total floor area left at 0 for the calculation to fill in is saved as the detailed
// calculation works it out, whether the wall-quantity book was printed before it or not: the
// project opened from the File menu, calculated and saved, is saved the same after a print
// (but for the contents' page numbers that the book's cover stores).
TEST_F(PrintedProjectTest, TheTotalFloorAreaIsSavedAsCalculatedWhateverWasPrintedBefore) {
    provide_sample("SAMPLE2");
    const std::string entered = bytes_of("SAMPLE2.VKP");
    start_program();
    const auto open_entered_project = [&] {
        write_file_bytes(file("SAMPLE2.VKP"), entered);
        script(PromptKind::open_file, dialog_filter, 1, file("SAMPLE2.VKP"));
        MainForm->FileOpenItemClick();
        EXPECT_TRUE(platform::finish_prompt_script().empty());
    };
    open_entered_project();
    const std::string calculated = calculate_and_save();
    const std::size_t kar = calculated.find("*_KAR_");
    ASSERT_NE(kar, std::string::npos);
    // The building use and the column-flag lines of both storeys and the empty third.
    EXPECT_EQ(calculated.substr(calculated.find("\r\n\r\n", kar) + 4, 7), "99.372 ");
    open_entered_project();
    print_book(wall_quantity_report, [] { platform::simulate_click(insatu->Button3); }, "wall-quantity book");
    calculate();
    EXPECT_TRUE(saved_project() == calculated);
}

CASE_TABLE(EveryBoxAndBook, PrintedSectionsTest,
           vk_test::case_list(
               printed_boxes{"allowable_stress_left", allowable_stress_report, 0,
                             printed_building::second_sample},
               printed_boxes{"allowable_stress_right", allowable_stress_report, 1,
                             printed_building::second_sample},
               printed_boxes{"allowable_stress_book", allowable_stress_report, -1,
                             printed_building::second_sample},
               printed_boxes{"wall_quantity_left", wall_quantity_report, 0,
                             printed_building::second_sample},
               printed_boxes{"wall_quantity_right", wall_quantity_report, 1,
                             printed_building::second_sample},
               printed_boxes{"wall_quantity_book", wall_quantity_report, -1,
                             printed_building::second_sample},
               printed_boxes{"concrete_first_storey_book", allowable_stress_report, -1,
                             printed_building::concrete_first_storey},
               printed_boxes{"zones_allowable_stress_left", allowable_stress_report, 0,
                             printed_building::zones},
               printed_boxes{"zones_allowable_stress_right", allowable_stress_report, 1,
                             printed_building::zones},
               printed_boxes{"zones_allowable_stress_book", allowable_stress_report, -1,
                             printed_building::zones},
               printed_boxes{"zones_wall_quantity_book", wall_quantity_report, -1,
                             printed_building::zones},
               printed_boxes{"penthouse_zones_allowable_stress_left", allowable_stress_report, 0,
                             printed_building::zones_under_a_penthouse},
               printed_boxes{"penthouse_zones_allowable_stress_right", allowable_stress_report, 1,
                             printed_building::zones_under_a_penthouse},
               printed_boxes{"penthouse_zones_allowable_stress_book", allowable_stress_report, -1,
                             printed_building::zones_under_a_penthouse},
               printed_boxes{"penthouse_zones_wall_quantity_book", wall_quantity_report, -1,
                             printed_building::zones_under_a_penthouse}));

// The bearing walls of a saved project, storey by storey: the lines from the first wall
// section up to the section that follows the last.
std::string bearing_wall_sections(const std::string& project) {
    const std::size_t start = project.find("*_TW1_");
    const std::size_t end = project.find("*_WW1_", start);
    return start == std::string::npos || end == std::string::npos ? "" : project.substr(start, end - start);
}

// Neither the calculation, nor the pages of the result window, nor the printed book change
// the walls the designer entered: the project saved after each holds them as saved on
// opening.
TEST_F(PrintRunTest, TheWallsAreSavedAsEnteredAfterARunThePagesAndTheWholeBook) {
    provide_sample("SAMPLE2");
    start_program();
    MainForm->FileSaveItemClick();
    const std::string opened = bearing_wall_sections(bytes_of("SAMPLE2.VKP"));
    ASSERT_FALSE(opened.empty());
    const auto expect_walls_as_entered = [&](const char* after) {
        MainForm->FileSaveItemClick();
        EXPECT_TRUE(bearing_wall_sections(bytes_of("SAMPLE2.VKP")) == opened) << "saved after " << after;
    };
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    expect_walls_as_entered("the detailed calculation");

    platform::simulate_click(MainForm->Button21);
    ASSERT_NE(Dspout, nullptr);
    TDspout& w = *Dspout;
    for (int page = 0; page < w.PageControl1.page_count(); ++page)
        platform::simulate_tab_choice(w.PageControl1, page);
    expect_walls_as_entered("every result page");

    ASSERT_FALSE(print_report(
                     [] {
                         platform::simulate_click(insatu->Button3);
                         insatu->check_box(150)->set_checked(true);
                     },
                     "whole_book.pdf")
                     .empty());
    expect_walls_as_entered("the whole book");
}

// The wall layout, the centre of rigidity and the member chapter print from the walls the
// report's route counts, whether the cover (whose counting pass runs every section once
// before) and the holding-strength section (which recalculates at the ultimate strength)
// are printed or not.
TEST_F(PrintRunTest, TheWallAndMemberPagesDoNotDependOnWhatElseIsTicked) {
    ASSERT_TRUE(calculate_sample("SAMPLE2"));
    const struct {
        const char* name;
        const char* from;
        const char* to;
    } sections[] = {
        {"2.1", "2.1耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定", "2.2令46条に定める壁量の算定"},
        {"2.4.2", "2.4.2剛心の計算", "2.4.3偏心率の計算"},
        {"3", "3.各部の設計", "４．ルート２の計算他"},
    };
    const auto printed = [&](const std::vector<std::string>& pages) {
        std::vector<std::string> texts;
        for (const auto& section : sections) texts.push_back(section_text(pages, section.from, section.to));
        return texts;
    };
    const std::vector<std::string> every_box =
        printed(pdf_page_texts(print_report(every_box_but({}), "every_box.pdf"), true));
    for (std::size_t k = 0; k < std::size(sections); ++k) EXPECT_FALSE(every_box[k].empty()) << sections[k].name;
    // The plywood on Y4 at the multiplier of its make-up, as the calculation counted it.
    EXPECT_TRUE(holds(every_box[0], "1.31×9.10"));
    EXPECT_FALSE(holds(every_box[0], "2.50×9.10"));
    const struct {
        const char* name;
        int left_out;
    } books[] = {{"without the cover", 6}, {"without the holding strength", 150}};
    for (const auto& book : books) {
        const std::vector<std::string> texts =
            printed(pdf_page_texts(print_report(every_box_but({book.left_out}), std::string(book.name) + ".pdf"), true));
        for (std::size_t k = 0; k < std::size(sections); ++k)
            EXPECT_TRUE(texts[k] == every_box[k]) << sections[k].name << ", " << book.name;
    }
}

// The two-storey sample's book printed with the boxes `tick_boxes` ticks: every text drawn
// on its pages, page by page, the texts of the page's grid rows first and then the figures'.
class SecondSampleBookTest : public PrintRunTest {
protected:
    void SetUp() override {
        PrintRunTest::SetUp();
        platform::attach_recorder(platform::printer(), recorder);
    }
    void TearDown() override {
        platform::attach_recorder(platform::printer(), nullptr);
        PrintRunTest::TearDown();
    }

    std::vector<std::vector<std::string>> print_book(const std::function<void()>& tick_boxes) {
        if (print_sample_report(tick_boxes, "SAMPLE2").empty()) return {};
        return drawn_page_texts(*recorder);
    }

    std::shared_ptr<platform::CanvasRecorder> recorder = std::make_shared<platform::CanvasRecorder>();
};

TEST_F(SecondSampleBookTest, ANumberThatRoundsToZeroPrintsWithoutASign) {
    const std::vector<std::vector<std::string>>& pages = second_sample_book().drawn_texts;
    ASSERT_GT(pages.size(), 50u);
    const std::regex signed_zero("(^|[^0-9])-0\\.0+($|[^0-9])");
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (const std::string& text : pages[page])
            EXPECT_FALSE(std::regex_search(text, signed_zero)) << "page " << page + 1 << ": " << utf8_text({text});
}

// A number as the report prints it, whatever the locale's decimal point.
double printed_number(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return value;
}

// Each storey's plan of long-term axial forces closes with the total of the forces drawn
// at its columns.
// The centroid figure of 2.4.1 marks the centres of gravity and rigidity of the first
// loading case, as the 2.4.2 page of that case and the DXF drawing of the figure do, also
// when a 2.3 table printed before it went through every case.
TEST_F(SecondSampleBookTest, TheCentroidFigureMarksTheFirstCasesCentresAfterTheForceTables) {
    const std::vector<std::vector<std::string>> pages = print_book([] {
        for (int box : {20, 1, 32}) platform::simulate_click(*insatu->check_box(box));
    });
    const std::regex centre("\\(-?[0-9]+\\.[0-9]{2},-?[0-9]+\\.[0-9]{2}\\)");
    const auto centres_in = [&centre](const std::string& text, std::vector<std::string>& labels) {
        for (auto found = std::sregex_iterator(text.begin(), text.end(), centre); found != std::sregex_iterator(); ++found)
            labels.push_back(found->str());
    };
    // The first `count` labels from the sheet of the heading on: those of the first case.
    const auto centres_from = [&](const std::string& heading, std::size_t count) {
        std::vector<std::string> labels;
        const auto first = std::find_if(pages.begin(), pages.end(), [&](const std::vector<std::string>& page) {
            return std::any_of(page.begin(), page.end(), [&](const std::string& text) { return holds(text, heading); });
        });
        for (auto page = first; page != pages.end(); ++page)
            for (const std::string& text : *page) centres_in(text, labels);
        labels.resize(std::min(labels.size(), count));
        std::sort(labels.begin(), labels.end());
        return labels;
    };
    // A centre of gravity and one of rigidity on each storey.
    const std::vector<std::string> centroid_figure = centres_from("2.4.1   重心の計算", 4);
    ASSERT_EQ(centroid_figure.size(), 4u);
    EXPECT_EQ(centroid_figure, centres_from("2.4.2   剛心の計算", 4));
    std::vector<std::string> drawn;
    for (const auto& [name, bytes] : export_every_drawing("drawings"))
        if (holds(name, "重心の計算(地震時)")) centres_in(bytes, drawn);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(centroid_figure, drawn);
}

TEST_F(SecondSampleBookTest, TheLongTermAxialTotalIsTheSumOfItsPlan) {
    const std::vector<std::vector<std::string>> pages = print_book([] {
        platform::simulate_click(*insatu->check_box(39));  // with the boxes of its chapter
    });
    const std::regex total_line("鉛直軸力合計 ([0-9.]+)\\(kN\\)");
    const std::regex column_force("^ *(-?[0-9]+\\.[0-9]{3})$");
    int plans = 0;
    for (const std::vector<std::string>& page : pages) {
        std::optional<double> total;
        double sum = 0.0;
        for (const std::string& text : page) {
            std::smatch found;
            if (std::regex_search(text, found, total_line)) total = printed_number(found[1]);
            if (std::regex_search(text, found, column_force)) sum += printed_number(found[1]);
        }
        if (!total) continue;
        ++plans;
        EXPECT_GT(*total, 100.0) << "kN of a storey's columns";
        EXPECT_NEAR(*total, sum, 0.01) << "plan " << plans;
    }
    EXPECT_EQ(plans, 2) << "a plan for each storey";
}

// Each fault found on the printed sheets, the first twenty spelled out.
void expect_no_faults(const std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
    EXPECT_EQ(faults.size(), 0u);
}

// A figure of the README: the number its pattern (ASCII, words apart by any white space,
// the number in a group) finds; -1 when the README does not say it.
int readme_figure(const std::string& pattern) {
    static const std::string readme = read_file_bytes(VK_TEST_SOURCE_DIR "/../README.md");
    std::smatch found;
    return std::regex_search(readme, found, std::regex(pattern)) ? std::stoi(found[1]) : -1;
}

// The second sample's whole book, every box of the report ticked, as a designer hands it in:
// every sheet prints whole on an office printer, carries its header and number and holds
// more than them; the column-joint legend shows each joint's pull-out capacity. The book
// has the sheets the README's first session gives, 全項目ON's book and those of section 2.7,
// and the DXF export of the same run writes the files it gives.
TEST_F(PrintRunTest, TheSecondSampleBookPrintsEverySheetWholeWithItsHeader) {
    bool printed_now = false;
    const kept_book& book = second_sample_book(&printed_now);
    const std::string& pdf = book.pdf;
    ASSERT_FALSE(pdf.empty());

    const std::vector<PdfSheetLayout>& sheets = book.sheets;
    ASSERT_GE(sheets.size(), 100u);
    expect_no_faults(handed_in_faults_of(book).sheets);

    const std::vector<std::string> texts = pdf_page_texts(pdf);
    // After the cover and the contents.
    auto first_sheet_holding = [&texts](const char* text) {
        return std::find_if(texts.begin() + 2, texts.end(),
                            [text](const std::string& sheet) { return holds(sheet, text); });
    };
    const auto legend = first_sheet_holding("柱接合部伏図凡例");
    ASSERT_NE(legend, texts.end());
    for (const char* capacity : {"柱頭・柱脚", "3.40", "5.10", "25.00"})
        EXPECT_TRUE(holds(*legend, capacity)) << capacity;

    // 全項目ON leaves 2.7 out on the sample's route: its book is this one without the sheets
    // from 2.7's heading to chapter 3's.
    const long section_27_sheets = first_sheet_holding("各部の設計") -
                                   first_sheet_holding("荷重変形曲線による保有水平耐力の検討");
    EXPECT_EQ(section_27_sheets, readme_figure("2\\.7\\s+ticked\\s+as\\s+well\\s+adds\\s+(\\d+)\\s+sheets"));
    EXPECT_EQ(static_cast<long>(texts.size()) - section_27_sheets,
              readme_figure("SAMPLE2's\\s+book\\s+is\\s+(\\d+)\\s+A4\\s+sheets"));

    // A plan, an elevation and a load-deformation graph kept as pictures to look at.
    const struct {
        const char* text;
        const char* picture;
    } pictured[] = {{"床倍率伏図", "book_plan.png"},
                    {"軸組図", "book_elevation.png"},
                    {"荷重-変形関係曲線", "book_graph.png"}};
    for (const auto& p : pictured) {
        const auto sheet = first_sheet_holding(p.text);
        ASSERT_NE(sheet, texts.end()) << p.text;
        EXPECT_TRUE(pdf_page_to_png(pdf, static_cast<int>(sheet - texts.begin()) + 1,
                                    VK_TEST_OUTPUT_DIR "/" + std::string(p.picture)));
    }

    // The book printed by an earlier test: the sample calculated and its print job opened.
    if (!printed_now) {
        ASSERT_TRUE(calculate_sample("SAMPLE2"));
        platform::simulate_click(MainForm->Button31);
        ASSERT_NE(insatu, nullptr);
    }
    show_page(dxf_drawings);
    platform::simulate_click(insatu->Button3);
    std::filesystem::create_directory(platform::native_path(file("drawings")));
    script(PromptKind::save_file, "DXFﾌｧｲﾙ|*.DXF", 1, file("drawings/SAMPLE2.DXF"));
    script(PromptKind::confirm_box, "ＤＸＦ出力終了");
    platform::simulate_click(insatu->Button1);
    EXPECT_TRUE(platform::finish_prompt_script().empty());
    const auto written = std::filesystem::directory_iterator(platform::native_path(file("drawings")));
    EXPECT_EQ(std::distance(begin(written), end(written)), readme_figure("SAMPLE2\\s+(\\d+)\\s+files"));
    EXPECT_TRUE(platform::file_exists(file("drawings/SAMPLE2 金物伏図凡例.DXF")));
}

// The second sample's whole book, every box ticked: on every sheet that draws lines each
// text stands clear of the lines and of the other texts, and the book reaches each of the
// member figures.
TEST_F(PrintRunTest, TheSecondSampleFiguresPrintEveryValueClearOfLinesAndOtherValues) {
    const kept_book& book = second_sample_book();
    ASSERT_FALSE(book.pdf.empty());
    ASSERT_GE(book.sheets.size(), 100u);

    const figure_sheet_faults& found = handed_in_faults_of(book).figures;
    expect_no_faults(found.struck);
    for (const figure_section& section : figure_sections_printed_clear)
        EXPECT_GT(found.sheets_checked.count(section.heading), 0u) << platform::cp932_to_utf8(section.heading);
}

// The printed book checked as the designer hands it in, at least `least` sheets: each fault
// that keeps a sheet from printing whole with its header and content, and each text of a
// sheet that draws lines struck by a line or printed over another; its sheets that draw
// lines counted by the section they show.
std::map<std::string, int> expect_book_handed_in(const kept_book& book, std::size_t least) {
    EXPECT_GE(book.sheets.size(), least);
    const handed_in_faults& found = handed_in_faults_of(book);
    expect_no_faults(found.sheets);
    expect_no_faults(found.figures.struck);
    return found.figures.sheets_checked;
}

// Whether a sheet of the book prints the word.
bool prints_word(const kept_book& book, const std::string& word) {
    for (const PdfSheetLayout& sheet : book.sheets)
        for (const PdfTextBox& box : sheet.words)
            if (box.text == word) return true;
    return false;
}

// The wide three-storey building's whole book, every box ticked, as the second sample's is
// handed in: every sheet prints whole with its header, nothing is drawn within 5 mm of an
// edge, and every sheet that draws lines prints its texts clear of them and of each other.
TEST_F(PrintRunTest, TheWideBuildingsWholeBookPrintsInsideTheMarginWithItsFiguresClear) {
    const kept_book& book = wide_building_book();
    ASSERT_FALSE(book.pdf.empty());
    const std::map<std::string, int> sections = expect_book_handed_in(book, 100);
    // The building stands on no foundation beams: its book prints no foundation design, no
    // foundation plans, no reaction figures and no beam designs.
    const std::vector<std::string> without_figures{"基礎の設計", "基礎反力図"};
    for (const figure_section& section : figure_sections_printed_clear)
        if (std::find(without_figures.begin(), without_figures.end(), section.heading) ==
            without_figures.end()) {
            EXPECT_GT(sections.count(section.heading), 0u) << platform::cp932_to_utf8(section.heading);
        }
}

// A building of the test builders whose whole book is printed as the second sample's is
// handed in: the section headings of its own figures the book must reach, and texts only
// those figures print.
struct built_book {
    const char* name;
    void (*build)();
    std::vector<std::string> sections;
    std::vector<std::string> words;
};

const built_book built_books[] = {
    // The mat's section labels, and the beam-end joints at the floor beams' ends.
    {"SecondSampleOnAMat",
     add_second_sample_on_a_mat,
     {"基礎の設計", "基礎反力図", "接合部伏図"},
     {"T:1", "BH1,1", "BH2,1"}},
    {"SecondSampleWithLineLoads",
     add_second_sample_with_line_loads,
     {"仮定荷重"},
     {"線荷重伏図", "線荷重リスト"}},
};

class BuiltBookTest : public PrintRunTest, public ::testing::WithParamInterface<built_book> {};

// Every box ticked, the load plans too: every sheet prints whole with its header, and every
// sheet that draws lines prints its texts clear of them and of each other.
CASE_TEST(BuiltBookTest, EverySheetPrintsWholeWithItsFiguresClear) {
    const built_book& built = GetParam();
    const kept_book& book = built_book_printed(built.name, built.build);
    ASSERT_FALSE(book.pdf.empty());
    const std::map<std::string, int> sections = expect_book_handed_in(book, 100);
    for (const std::string& section : built.sections)
        EXPECT_GT(sections.count(section), 0u) << platform::cp932_to_utf8(section);
    for (const std::string& word : built.words)
        EXPECT_TRUE(prints_word(book, word)) << platform::cp932_to_utf8(word);
}

CASE_TABLE(Books, BuiltBookTest, built_books,
           [](const ::testing::TestParamInfo<built_book>& info) { return info.param.name; });

class WallQuantityBookTest : public PrintRunTest,
                             public ::testing::WithParamInterface<const char*> {};

// The wall-quantity report of the sample, every box of its page ticked: every sheet prints
// whole with its header, and the figures print their texts clear of their lines and of each
// other, the centroid plans of 2.4.1 among them.
CASE_TEST(WallQuantityBookTest, EverySheetPrintsWholeWithItsFiguresClear) {
    const kept_book& book = wall_quantity_book(GetParam());
    ASSERT_FALSE(book.pdf.empty());
    const std::map<std::string, int> sections = expect_book_handed_in(book, 10);
    for (const char* section :
         {"図心の計算", "剛心の計算", "耐力壁の配置と有効壁長", "存在壁量と壁量充足率"})
        EXPECT_GT(sections.count(section), 0u) << platform::cp932_to_utf8(section);
}

CASE_TABLE(Samples, WallQuantityBookTest, vk_test::case_list("SAMPLE1", "SAMPLE2"),
           [](const ::testing::TestParamInfo<const char*>& info) {
               return std::string(info.param);
           });

// Boxes of the wall-quantity page ticked alone.
struct wall_quantity_boxes {
    const char* name;
    std::vector<int> boxes;
};

class WallQuantityBoxesTest : public PrintRunTest, public ::testing::WithParamInterface<wall_quantity_boxes> {};

// The second sample's wall-quantity book with the building outline and the joints part of the
// calculation method, the sections between left out, with or without the cover, the contents
// and the chapter's box: the method text under the outline runs on to the next sheets, and
// table 3 of the joint classes stands whole on one of them, its last row and its bottom rule
// inside the sheet.
CASE_TEST(WallQuantityBoxesTest, PrintTheJointTablesWholeOnTheirSheets) {
    ASSERT_TRUE(calculate_sample("SAMPLE2"));
    const std::vector<int>& boxes = GetParam().boxes;
    const std::string pdf = print_report(
        [&boxes] {
            platform::simulate_click(insatu->Button4);
            for (int box : boxes) platform::simulate_click(*insatu->check_box(box));
        },
        "walls.pdf", 1);
    const std::vector<PdfSheetLayout> sheets = pdf_sheet_layouts(pdf);
    ASSERT_FALSE(sheets.empty());
    constexpr double margin = 5.0 * 72.0 / 25.4;
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (const PdfTextBox& line : sheets[i].lines)
            EXPECT_LE(line.bottom, sheets[i].height - margin) << "sheet " << i + 1 << ": " << platform::cp932_to_utf8(line.text);
    const std::vector<std::string> texts = pdf_page_texts(pdf);
    const auto table = std::find_if(texts.begin(), texts.end(),
                                    [](const std::string& text) { return holds(text, "表３接合部の仕様"); });
    ASSERT_NE(table, texts.end());
    EXPECT_TRUE(holds(*table, "│5.6超│(－)│Nx5.3│││└─────┴────┴─────┴─────────────────┴─────────────┘"))
        << platform::cp932_to_utf8(*table);
}

CASE_TABLE(Boxes, WallQuantityBoxesTest,
           vk_test::case_list(wall_quantity_boxes{"OutlineAndJoints", {59, 94}},
                              wall_quantity_boxes{"ContentsOutlineAndJoints", {57, 59, 94}},
                              wall_quantity_boxes{"ChapterOutlineAndJoints", {58, 59, 94}},
                              wall_quantity_boxes{"CoverContentsChapterOutlineAndJoints", {56, 57, 58, 59, 94}}),
           case_name{});

// The books the tests print, of both print jobs.
enum class printed_book_kind {
    second_sample,
    first_sample,
    first_sample_walls,
    second_sample_walls,
    mat,
    line_loads,
    zones,
    wide
};

struct book_case {
    const char* name;
    printed_book_kind kind;
};

const book_case book_cases[] = {
    {"SecondSample", printed_book_kind::second_sample},
    {"FirstSample", printed_book_kind::first_sample},
    {"FirstSampleWalls", printed_book_kind::first_sample_walls},
    {"SecondSampleWalls", printed_book_kind::second_sample_walls},
    {"SecondSampleOnAMat", printed_book_kind::mat},
    {"SecondSampleWithLineLoads", printed_book_kind::line_loads},
    {"SecondSampleInZones", printed_book_kind::zones},
    {"WideThreeStoreyBuilding", printed_book_kind::wide},
};

class BookSheetsTest : public PrintRunTest, public ::testing::WithParamInterface<book_case> {
protected:
    const kept_book& book() {
        switch (GetParam().kind) {
            case printed_book_kind::second_sample: return second_sample_book();
            case printed_book_kind::first_sample: return first_sample_book();
            case printed_book_kind::first_sample_walls: return wall_quantity_book("SAMPLE1");
            case printed_book_kind::second_sample_walls: return wall_quantity_book("SAMPLE2");
            case printed_book_kind::mat: return built_book_printed("SecondSampleOnAMat", add_second_sample_on_a_mat);
            case printed_book_kind::line_loads:
                return built_book_printed("SecondSampleWithLineLoads", add_second_sample_with_line_loads);
            case printed_book_kind::zones: return zoned_book();
            case printed_book_kind::wide: break;
        }
        return wide_building_book();
    }

    // The contents the book prints, in their order.
    std::vector<contents_table> contents_tables() const {
        switch (GetParam().kind) {
            case printed_book_kind::first_sample_walls:
            case printed_book_kind::second_sample_walls: return {{wall_quantity_contents_lines(), false}};
            case printed_book_kind::zones: return {{main_contents_lines(), false}, {zone_contents_lines(), true}};
            default: return {{main_contents_lines(), false}};
        }
    }
};

// Each book reads on from sheet to sheet: no heading, case heading, caption or table head
// stands at the foot of a sheet with what it heads on the next, and no sheet holds a heading
// alone, a check's title over nothing among them.
CASE_TEST(BookSheetsTest, KeepEachHeadingOnTheSheetOfWhatItHeads) {
    const kept_book& printed = book();
    ASSERT_FALSE(printed.pdf.empty());
    ASSERT_GT(printed.sheets.size(), 2u);
    expect_no_faults(headings_parted_from_their_body(printed.lines, printed.headings));
    expect_no_faults(sheets_holding_a_lone_heading(printed.lines));
}

// Each book can be handed in: every sheet prints whole inside its margins with its header and
// more than it, and on every sheet that draws lines each text stands clear of the lines and of
// the other texts, a plan's legend as much as a value in the plan.
CASE_TEST(BookSheetsTest, PrintEverySheetWholeWithItsTextsClear) {
    const kept_book& printed = book();
    ASSERT_FALSE(printed.pdf.empty());
    expect_book_handed_in(printed, 10);
}

// Every section and case heading of each book is marked where it is written, so that the
// check above sees it and a page break takes it along with what it heads.
CASE_TEST(BookSheetsTest, MarkEverySectionHeadingWhereItIsWritten) {
    const kept_book& printed = book();
    ASSERT_FALSE(printed.pdf.empty());
    expect_no_faults(unmarked_section_headings(printed.lines, printed.headings));
}

// Every entry of each book's contents gives the page its heading is printed on in this book,
// and none an entry whose heading the book does not print: the zones book, printed after a
// book of its zones' wind sufficiency, prints that section nowhere.
CASE_TEST(BookSheetsTest, ListEachContentsEntryAtThePageOfItsHeading) {
    const kept_book& printed = book();
    ASSERT_FALSE(printed.pdf.empty());
    expect_no_faults(contents_pages_apart_from_their_headings(printed.lines, printed.headings, contents_tables()));
}

// The text of a printed book as its fixture keeps it: each sheet under a line "=== sheet N",
// its lines as they stand in the text grid (pdf_grid_lines), every character as printed.
std::string kept_text(const kept_book& book) {
    std::string text;
    for (std::size_t sheet = 0; sheet < book.sheets.size() && sheet < book.grid_lines.size(); ++sheet) {
        text += "=== sheet " + std::to_string(sheet + 1) + "\n";
        for (const std::string& line : book.grid_lines[sheet]) text += line + "\n";
    }
    return text;
}

// The first lines where the printed text departs from the kept one, each with the sheet it
// stands on: the kept line after "-", the printed one after "+".
std::string first_differences(const std::string& kept, const std::string& printed) {
    constexpr int shown = 12;
    std::istringstream kept_lines(kept), printed_lines(printed);
    std::string kept_line, printed_line, sheet, differences;
    int differing = 0;
    for (int number = 1; differing < shown; ++number) {
        const bool more_kept = static_cast<bool>(std::getline(kept_lines, kept_line));
        const bool more_printed = static_cast<bool>(std::getline(printed_lines, printed_line));
        if (!more_kept && !more_printed) break;
        if (!more_kept) kept_line = "(end of the kept text)";
        if (!more_printed) printed_line = "(end of the printed text)";
        if (printed_line.rfind("=== sheet ", 0) == 0) sheet = printed_line.substr(4);
        if (kept_line == printed_line) continue;
        ++differing;
        differences += "line " + std::to_string(number) + " (" + sheet + "):\n- " + kept_line + "\n+ " +
                       printed_line + "\n";
    }
    return differences;
}

// Each book prints line for line the text kept for it in tests/fixtures/books: a printed
// line that moves shows in the fixture's diff, in the commit of the code that moved it.
// VK_BLESS=1 writes the printed texts as the new fixtures.
CASE_TEST(BookSheetsTest, PrintTheTextKeptForThem) {
    const kept_book& printed = book();
    ASSERT_FALSE(printed.pdf.empty());
    const std::string path = fixture_path("books/" + std::string(GetParam().name) + ".txt");
    const std::string kept = read_file_bytes(path);
    const std::string text = kept_text(printed);
    EXPECT_TRUE(matches_golden(path, text))
        << first_differences(kept, text) << "the printed text is left in " << path << ".out";
}

CASE_TABLE(Books, BookSheetsTest, book_cases, [](const ::testing::TestParamInfo<book_case>& info) {
    return std::string(info.param.name);
});

// The drawings "全項目ON" ticks, for the one-storey sample on strip footings with grid lines
// X1-X3 and Y1-Y4, sorted.
std::vector<std::string> sample_drawing_names() {
    std::vector<std::string> names;
    for (const char* drawing :
         {"基礎伏図 1階", "Ｘ方向見付面積図", "Ｙ方向見付面積図",
          "鉛直構面の短期荷重時断面応力図 1階(屋根)", "鉛直構面の短期荷重時断面検定比図 1階(屋根)",
          "屋根伏図 1階(屋根)", "基礎形状", "基礎反力図", "基礎梁負担荷重図(床荷重等)",
          "基礎梁負担荷重図(詳細)", "金物伏図 1階", "金物伏図凡例", "重心の計算(地震時) 1階", "床荷重伏図 1階(屋根)",
          "床倍率伏図 1階(屋根)", "人通口", "存在壁量と壁量充足率（地震力による） 1階",
          "柱断面伏図(柱グルーピング結果) 1階", "柱追加・壁荷重伏図 1階", "柱梁表 1階", "長期鉛直軸力伏図 1階",
          "配筋リスト", "伏図 1階(屋根)", "梁・桁・胴差算定伏図 小屋梁", "梁・桁・胴差断面伏図(梁グルーピング) 小屋梁",
          "梁追加荷重伏図 1階(屋根)"})
        names.push_back(std::string("sample ") + drawing + ".DXF");
    for (const char* drawing : {"剛心の計算", "水平力による引抜き伏図", "水平力による軸力伏図(許容耐力)",
                                "耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定"})
        for (const char* loading : {"(加力方向未考慮時)", "(Ｘ方向正加力・Ｙ方向正加力時)", "(Ｘ方向正加力・Ｙ方向負加力時)",
                                    "(Ｘ方向負加力・Ｙ方向正加力時)", "(Ｘ方向負加力・Ｙ方向負加力時)"})
            names.push_back(std::string("sample ") + drawing + " " + loading + " 1階.DXF");
    for (const char* line : {"X1", "X2", "X3", "Y1", "Y2", "Y3", "Y4"}) {
        names.push_back(std::string("sample 軸組図 ") + line + "通り.DXF");
        for (const char* loading : {"(加力方向未考慮時)", "(正加力時)", "(負加力時)"})
            names.push_back(std::string("sample 応力図 ") + loading + " " + line + "通り.DXF");
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PrintRunTest, TheSampleProjectExportsEveryDrawingAsReadableDxfFiles) {
    provide_sample();
    start_program();
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    platform::simulate_click(MainForm->Button31);
    ASSERT_NE(insatu, nullptr);
    platform::finish_prompt_script();
    show_page(2);
    platform::simulate_click(insatu->Button3);
    std::filesystem::create_directory(file("drawings"));
    script(PromptKind::save_file, "DXFﾌｧｲﾙ|*.DXF", 1, file("drawings/sample.DXF"));
    // The sample's anchor-bolt table holds nothing: it gives no file, and the box names it.
    script(PromptKind::confirm_box,
           "ＤＸＦ出力終了\n\n内容のない次の図面は出力しませんでした\nsample アンカーボルトせん断算定 1階.DXF");

    platform::simulate_click(insatu->Button1);

    EXPECT_TRUE(platform::finish_prompt_script().empty());
    EXPECT_EQ(insatu->caption(), "印刷");
    std::vector<std::string> names;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(platform::native_path(file("drawings")))) {
        names.push_back(platform::utf8_to_cp932(entry.path().filename().string()));
        paths.push_back(entry.path().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, sample_drawing_names());

    // The bearing-wall plan carries its two tables of effective wall lengths side by side,
    // the second 6000 to the right of the first.
    const DxfReadback walls = read_back_dxf(
        file("drawings/sample 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (加力方向未考慮時) 1階.DXF"));
    std::vector<long> table_columns;
    std::vector<std::string> titles;
    for (const std::string& line : walls.lines) {
        // TEXT <layer> <height> <x> <y> <rotation> <text>
        const std::vector<std::string> f = fields(line);
        if (f.size() < 7 || f[0] != "TEXT") continue;
        if (f[1] == "凡例・表") table_columns.push_back(std::lround(number(f[3])));
        if (f[1] == "図面名") titles.push_back(line.substr(line.find(f[6], f[0].size() + f[1].size() + 1)));
    }
    EXPECT_EQ(titles, std::vector<std::string>{
                          "1階 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (加力方向未考慮時)"});
    ASSERT_FALSE(table_columns.empty());
    const long left = *std::min_element(table_columns.begin(), table_columns.end());
    EXPECT_EQ(std::count(table_columns.begin(), table_columns.end(), left + 6000),
              std::count(table_columns.begin(), table_columns.end(), left));

    const DxfReadback read = run_ezdxf_script("results/dxf_files_read.py", paths);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.lines, std::vector<std::string>{"READ " + std::to_string(paths.size())});
}

// Every drawing of the calculated second sample exported with every box of the DXF page
// ticked into the folder `folder`: the files' names and bytes.
std::map<std::string, std::string> PrintRunTest::export_every_drawing(const std::string& folder) {
    platform::simulate_click(MainForm->Button31);
    show_page(dxf_drawings);
    platform::simulate_click(insatu->Button3);
    std::filesystem::create_directory(file(folder));
    script(PromptKind::save_file, "DXFﾌｧｲﾙ|*.DXF", 1, file(folder + "/sample.DXF"));
    script(PromptKind::confirm_box, "ＤＸＦ出力終了");
    platform::simulate_click(insatu->Button1);
    const std::vector<std::string> problems = platform::finish_prompt_script();
    EXPECT_TRUE(problems.empty()) << platform::cp932_to_utf8(problems.empty() ? "" : problems.front());
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(platform::native_path(file(folder))))
        files[platform::utf8_to_cp932(entry.path().filename().string())] = read_file_bytes(entry.path().string());
    return files;
}

// A result page shown leaves nothing behind for the DXF export: the drawings exported after
// each top page of the result window are byte for byte those exported before any.
TEST_F(PrintRunTest, TheDrawingsExportedAfterEachResultPageAreThoseExportedWithoutIt) {
    ASSERT_TRUE(calculate_sample("SAMPLE2"));
    const std::map<std::string, std::string> before = export_every_drawing("before");
    ASSERT_TRUE(before.count("sample 金物伏図凡例.DXF"));
    const std::string& legend = before.at("sample 金物伏図凡例.DXF");
    EXPECT_EQ(legend.find("柱接合部伏図凡例"), legend.rfind("柱接合部伏図凡例")) << "the joint legend's title once";
    // The print job takes the place of the result window: the window opens afresh for each page.
    for (int page = 0;; ++page) {
        platform::simulate_click(MainForm->Button21);
        ASSERT_NE(Dspout, nullptr);
        platform::PageControl& pages = Dspout->PageControl1;
        if (page == pages.page_count()) break;
        platform::simulate_tab_choice(pages, page);
        const std::string caption = platform::cp932_to_utf8(pages.page(page)->caption());
        const std::map<std::string, std::string> after = export_every_drawing("after_page_" + std::to_string(page));
        for (const auto& [name, bytes] : before) {
            const auto found = after.find(name);
            EXPECT_TRUE(found != after.end() && found->second == bytes)
                << platform::cp932_to_utf8(name) << " after the page " << caption;
        }
        EXPECT_EQ(after.size(), before.size()) << caption;
    }
}

// A pattern written here, in the UTF-8 the printed lines are read in.
std::regex utf8_pattern(const char* pattern) { return std::regex(platform::cp932_to_utf8(pattern)); }

// The lines of a printed book that hold a failing verdict, UTF-8: "NG" or "ＮＧ" wherever they
// stand; a "×" as the judgement closing a table row (the route-2 table, the uplift table; a
// "×" inside a row only marks a column that is no corner); a ratio above 1.00 on the ratio
// plans of the vertical frames, which print no judgement beside their ratios.
// `plan_ratios_read` learns how many ratios those plans print.
std::vector<std::string> lines_with_failing_verdicts(const std::vector<std::vector<std::string>>& pages,
                                                     int& plan_ratios_read) {
    static const std::regex no_good = utf8_pattern("(^|[^A-Za-z])NG([^A-Za-z]|$)|ＮＧ");
    static const std::regex crossed_judgement = utf8_pattern("│ *× *│ *$");
    static const std::regex numbered_heading("^ *[0-9]+(\\.[0-9]+)+ +([^ 0-9].*)$");
    static const std::regex ratio("^[0-9]+\\.[0-9]+$");
    static const std::string ratio_plans = platform::cp932_to_utf8("断面検定比図");
    std::vector<std::string> found;
    std::string heading;
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (const std::string& line : pages[page]) {
            const std::string text = platform::cp932_to_utf8(line);
            std::smatch numbered;
            if (std::regex_match(text, numbered, numbered_heading)) heading = numbered[2];
            bool fails = std::regex_search(text, no_good) || std::regex_search(text, crossed_judgement);
            if (holds(heading, ratio_plans))
                for (const std::string& word : fields(text)) {
                    if (!std::regex_match(word, ratio)) continue;
                    ++plan_ratios_read;
                    fails = fails || printed_number(word) > 1.0;
                }
            if (fails) found.push_back("sheet " + std::to_string(page + 1) + ": " + text);
        }
    return found;
}

// The page's text with its blanks taken out, the PDF reader's spacing with them.
std::string without_blanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The second sample with dummy beams on X3 and every beam but those on X1 carrying the first
// floor by division: X3-X4/Y1-Y4 (1.82 m x 5.46 m, 9.9372 m2) is closed by dividing beams, the
// dummies passing their tiles on, and its first floor at 1.79 kN/m2 (17.79 kN) reaches the
// beams on Y1, Y4 and X4; X1-X3/Y1-Y4 (3.64 m x 5.46 m, 19.8744 m2) reaches none, and the
// warning log, the foundation chapter and the first-floor figure name it.
TEST_F(PrintRunTest, TheSecondSampleNamesTheSectionItsDividingBeamsLeaveUndivided) {
    provide_sample("SAMPLE2");
    start_program();
    for (int number = 1; number <= vkcom.hcnt[foundation_beam_kind][0]; ++number) {
        foundation_beam_record& beam = vkcom.foundation_beam_layout[number - 1];
        const bool along_y = beam.start_x == beam.end_x;
        if (along_y && beam.start_x == 3) beam.dummy() = 1;
        beam.divide_first_floor() = along_y && beam.start_x == 1 ? 0 : 1;
    }
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    const std::string warning =
        "基礎梁配置警告： 1階床を荷重割できない区画　階[1] X[X1～X3] Y[Y1～Y4] 面積 19.87(m2) "
        "荷重 35.58(kN)";
    const std::vector<std::string> warnings = Keisan->RichEdit2.lines();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), warning), 1);

    const std::string pdf = print_report(
        [] {
            for (const print_job_box& box : print_job_boxes())
                if (box.page == allowable_stress_report) insatu->check_box(box.number)->set_checked(false);
            for (int box : {5, 29, 112}) insatu->check_box(box)->set_checked(true);
        },
        "divided.pdf");
    ASSERT_FALSE(pdf.empty());
    std::string text;
    for (const std::string& page : pdf_page_texts(pdf, true)) text += without_blanks(page);
    EXPECT_EQ(occurrences(text, "鉛直荷重合計410.0(kN)"), 2) << "below the detail and the reactions";
    EXPECT_TRUE(holds(text, "※1階床を荷重割できない区画"));
    EXPECT_TRUE(holds(text, "階[1]X[X1～X3]Y[Y1～Y4]面積19.87(m2)荷重35.58(kN)"));
    EXPECT_EQ(occurrences(text, "※荷重割不可"), 1) << "the mark in the figure";
}

// The two-storey sample as shipped passes every check of its allowable-stress book: every
// box of the report ticked, the route-2 table its route leaves off included, the book prints
// no failing verdict, and the route-2 table passes the drift, the stiffness ratio and the
// eccentricity. Left off: the short diaphragm calculation, which stands in for the full one,
// and the contents option. (The holding-strength section judges nothing for the sample:
// finding no curves for its walls, it prints "評価不能(曲線なし)" and says why, which is no
// failing verdict.)
TEST_F(PrintRunTest, TheSecondSampleBookHoldsNoFailingVerdict) {
    constexpr int short_diaphragm_calculation = 160;
    constexpr int contents_option = 161;
    const std::string pdf = print_sample_report(
        [] {
            for (const print_job_box& box : print_job_boxes())
                if (box.page == allowable_stress_report && box.number != short_diaphragm_calculation &&
                    box.number != contents_option)
                    insatu->check_box(box.number)->set_checked(true);
        },
        "SAMPLE2");
    ASSERT_FALSE(pdf.empty());
    const std::vector<std::vector<std::string>> pages = pdf_page_lines(pdf);
    ASSERT_GE(pages.size(), 200u);

    int plan_ratios_read = 0;
    const std::vector<std::string> verdicts = lines_with_failing_verdicts(pages, plan_ratios_read);
    for (std::size_t i = 0; i < verdicts.size() && i < 20; ++i) ADD_FAILURE() << verdicts[i];
    EXPECT_EQ(verdicts.size(), 0u);
    EXPECT_GT(plan_ratios_read, 0) << "the ratio plans of the vertical frames";

    const std::regex route2_row = utf8_pattern("│ *(層間変形角|剛性率|偏心率)の確認 *│ *(\\S+) *│");
    std::map<std::string, std::string> route2_judgements;
    for (const std::vector<std::string>& page : pages)
        for (const std::string& line : page) {
            const std::string text = platform::cp932_to_utf8(line);
            std::smatch row;
            if (std::regex_search(text, row, route2_row)) route2_judgements[row[1]] = row[2];
        }
    const auto utf8 = [](const char* text) { return platform::cp932_to_utf8(text); };
    EXPECT_EQ(route2_judgements, (std::map<std::string, std::string>{{utf8("層間変形角"), utf8("○")},
                                                                      {utf8("剛性率"), utf8("○")},
                                                                      {utf8("偏心率"), utf8("○")}}));
}

}  // namespace
}  // namespace vk_test

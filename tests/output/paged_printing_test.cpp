// Printed documents: text targets on the cell grids, page headers, page breaks, the
// counting pass and the contents page numbers, checked on the recorded printer calls and
// on the text of the PDF.
#include "output/contents_pages.h"
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"

#include "model/building_model.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/text_views.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Header cells: the page in 106 x 73 cells of 46 x 96 pixels; the header on row 3.
constexpr int header_cell_width = 46;
// Row 3 of cells 96 pixels high. The header keeps this row even when the body is printed on cells
// of another size.
constexpr int header_row_y = 288;

// A printed report with its own printer recorder, a rich edit as the text target and the
// project "テスト物件".
class PagedPrinting : public ::testing::Test {
protected:
    // target_ is built on the form of fixture_, and output_ctx then points at target_, which is
    // how the print calls find their text. The reset comes before the name, since the name is
    // stored in the model.
    PagedPrinting() : target_(&fixture_.main_form(), "RichEdit9") {
        reset_model(false);
        set_project_name("テスト物件");
        output_ctx.richedit_target = &target_;
        // 0 selects the rich edit; the memo test sets 1.
        output_ctx.memo_target_flag = 0;
    }
    ~PagedPrinting() override {
        // Hook and model are shared by all tests of the program, so both are cleared to keep a
        // dialog answer or a recorded chapter page from reaching the next one.
        page_setup_dialog_hook = nullptr;
        reset_model(false);
    }

    void set_project_name(const std::string& name) {
        // strncpy fills the rest of the field with zeros, so a shorter name leaves nothing of the
        // one before. At most size - 1 bytes are written and the last byte is not touched, so it
        // has to be zero already.
        std::strncpy(vkcom.general_items.project_name, name.c_str(),
                     sizeof vkcom.general_items.project_name - 1);
    }
    void set_lines(const Lines& lines) { target_.set_lines(lines); }

    // The header row of the printer page as printed, rebuilt from its cells.
    std::string header_row() {
        // Reads one character per 46 pixel cell from x 0. Cells with nothing drawn come back as
        // blanks, so the row can be compared with expected_header as a whole.
        return vk_test::rebuilt_cell_row(fixture_.printer_recorder(), header_row_y, 0,
                                         header_cell_width);
    }
    // Texts are left out, which leaves the document and page operations and anything else that was
    // drawn.
    std::vector<std::string> printer_steps() {
        Lines steps;
        for (const platform::CanvasRecord& record : fixture_.printer_recorder().records())
            if (record.operation != "text_out") steps.push_back(record.operation);
        return steps;
    }
    // The texts drawn, as "x y text".
    Lines texts_at_row(int y) {
        // sizeof counts the closing zero, so it is 9: the eight letters of the operation and the
        // blank after them. "text_out 234 450 A" becomes "234 450 A".
        Lines texts;
        for (const platform::CanvasRecord& record : fixture_.printer_recorder().records())
            if (record.operation == "text_out" && record.arguments.at(1) == y)
                texts.push_back(record.text_form().substr(sizeof "text_out"));
        return texts;
    }

    // Has to stay declared before target_: members are built in this order and target_ needs the
    // form, and they are destroyed in reverse.
    vk_test::OutputFixture fixture_;
    platform::RichEdit target_;
};

std::string expected_header(const std::string& bracketed_name, const std::string& date,
                            const std::string& page) {
    // size() counts bytes, and a double-byte character is two of them. "[ テスト物件 ]" has 14 and gets
    // 24 blanks, while 19 times 建 in brackets makes 42 and gets none, which moves the date and the
    // page to the right.
    std::string name = bracketed_name;
    if (name.size() < 38) name.resize(38, ' ');
    return std::string(8, ' ') + "Tobrin4.22 物件" + name + " " + date + " " + page;
}

TEST_F(PagedPrinting, PageBreakLineGivesTwoPagesWithHeaders) {
    vk_test::PageSetupAnswer answer(1, 0);
    set_lines({"XYZ", "\f", "ABC"});
    begin_print_document();
    EXPECT_EQ(answer.times_shown, 1);
    // The page break counts as a line, so the three entries of the target give 3.
    EXPECT_EQ(print_text_target(6, 4), 3);
    // The row under "ABC", which the second sheet prints on its row 6.
    EXPECT_EQ(output_ctx.line_counter, 7);
    // Cells are 39 x 75 pixels here: column 6 starts at 6 x 39 = 234 and row 6 at 6 x 75 = 450.
    EXPECT_EQ(texts_at_row(450), (Lines{"234 450 A", "273 450 B", "312 450 C"}));
    std::string date = output_ctx.header_date_text;
    EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}/\d{1,2}/\d{1,2} \d{1,2}:\d\d)")))
        << date;
    end_print_document();

    // The first page comes with begin_document, so two sheets take a single new_page.
    EXPECT_EQ(printer_steps(), (Lines{"begin_document", "new_page", "end_document"}));
    std::vector<std::string> pages = vk_test::pdf_page_texts(fixture_.pdf_file());
    ASSERT_EQ(pages.size(), 2u);
    // Blank cells are not drawn, so the text of the page holds the header without its blanks.
    EXPECT_NE(pages[0].find("Tobrin4.22物件[テスト物件]"), std::string::npos) << pages[0];
    // Three bytes: the digit and the two of 頁.
    EXPECT_EQ(pages[0].substr(pages[0].size() - 3), "1頁");
    EXPECT_NE(pages[1].find("2頁"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("ABC"), std::string::npos) << pages[1];
}

// Page breaks as the report writers give them: a break straight after another, before
// anything was drawn or at the end, or after blank lines only, feeds no blank sheet; a page
// that holds only a figure is kept with its header and number.
TEST_F(PagedPrinting, OnlyPagesWithSomethingDrawnBecomeSheets) {
    struct sheet {
        std::string text;    // the letter printed on it
        std::string number;  // the page number closing its header; "" for a sheet without
                             // header, which then holds only its letter
    };
    const struct {
        const char* name;
        int page_number_mode;
        // A letter: a line of it printed; ' ': a blank line printed; '|': a break; '/': a
        // line of a figure drawn.
        const char* steps;
        std::vector<sheet> sheets;
    } cases[] = {
        {"break after a break", 0, "A||B", {{"A", "1頁"}, {"B", "2頁"}}},
        {"break before anything drawn", 0, "|A", {{"A", "1頁"}}},
        {"break at the end", 0, "A|", {{"A", "1頁"}}},
        {"page of a figure only", 0, "A|/|B", {{"A", "1頁"}, {"", "2頁"}, {"B", "3頁"}}},
        {"page of blank lines only", 0, "A| |B", {{"A", "1頁"}, {"B", "2頁"}}},
        {"break after a break, pages not numbered", 1, "A||B", {{"A", ""}, {"B", ""}}},
    };
    // Numbers count sheets and not breaks: in "A| |B" the blank page is dropped and B gets 2頁,
    // while the figure in "A|/|B" makes a sheet of its own and B gets 3頁.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh answer: start page 1 and the case's own mode, where 1 prints no
        // header.
        vk_test::PageSetupAnswer answer(1, c.page_number_mode);
        begin_print_document();
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == '|') {
                new_page();
            } else if (*step == '/') {
                draw_line(100, 100, 300, 300);
            } else {
                // The letter replaces the lines of the target, so what an earlier step printed is
                // not printed again. The origin is the same for each letter; the breaks alone
                // separate the pages.
                set_lines({std::string(1, *step)});
                print_text_target(6, 4);
            }
        }
        // The PDF is read next, so a document that did not end well stops the test here.
        ASSERT_EQ(end_print_document(), 0);
        const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture_.pdf_file());
        ASSERT_EQ(pages.size(), c.sheets.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const sheet& wanted = c.sheets[i];
            const std::string& page = pages[i];
            if (wanted.number.empty()) {
                if (!wanted.text.empty()) {
                    EXPECT_EQ(page, wanted.text);
                }
                continue;
            }
            // Start and end are compared separately, because the project name and the date of the
            // run stand between them.
            EXPECT_EQ(page.substr(0, wanted.text.size()), wanted.text) << page;
            // For a page shorter than the number the subtraction below would wrap around and
            // substr would throw.
            ASSERT_GE(page.size(), wanted.number.size());
            EXPECT_EQ(page.substr(page.size() - wanted.number.size()), wanted.number) << page;
        }
    }
}

// The body goes to row 10 of the 106 x 73 grid, y 960, at 11 points, so the font size tells header
// and body apart. Blanks must not be among the drawn texts, although the rebuilt row shows them.
TEST_F(PagedPrinting, HeaderLineOnItsOwnGridAtNinePoints) {
    vk_test::PageSetupAnswer answer(1, 0);
    set_lines({"A"});
    begin_print_document();
    print_richedit_pages_106x73(0, 10);
    std::string date = output_ctx.header_date_text;
    EXPECT_EQ(header_row(), expected_header("[ テスト物件 ]", date, "   1頁"));
    for (const platform::CanvasRecord& record : fixture_.printer_recorder().records()) {
        if (record.operation != "text_out") continue;
        EXPECT_NE(record.text, " ");
        EXPECT_EQ(record.font_points, record.arguments[1] == header_row_y ? 9 : 11)
            << record.text_form();
    }
}

TEST_F(PagedPrinting, EveryPageShowsTheDateOfTheFirstHeader) {
    vk_test::PageSetupAnswer answer(1, 0);
    set_lines({"A", "\f", "B"});
    begin_print_document();
    print_text_target(6, 4);
    std::string date = output_ctx.header_date_text;
    // A header that made the date anew would overwrite this mark. The next print breaks to a third
    // page first, so another header is printed before the check.
    output_ctx.header_date_text = "changed";
    set_lines({"\f", "C"});
    print_text_target(6, 4);
    EXPECT_EQ(output_ctx.header_date_text, "changed");
    // Headers went out on pages 1 to 3; page_number holds the number the next header will get.
    EXPECT_EQ(output_ctx.page_number, 4);
}

// start_page, zone and project_name are set before printing; the other strings are the parts
// expected in the header row.
struct HeaderCase {
    const char* name;
    int start_page;
    int zone;
    std::string project_name;
    std::string bracketed_name;
    std::string page;
    std::string zone_tail;  // the zone's name on the header's row, after the page number
};

// PagedPrinting is already a gtest Test, so WithParamInterface adds just the parameter;
// TestWithParam would bring in a second Test base.
class PageHeaders : public PagedPrinting, public ::testing::WithParamInterface<HeaderCase> {};

CASE_TEST(PageHeaders, ShowNameNumberAndZone) {
    const HeaderCase& c = GetParam();
    vk_test::PageSetupAnswer answer(c.start_page, 0);
    set_project_name(c.project_name);
    // Set before anything is printed, since the header is drawn along with the first line and
    // takes the zone's name from here.
    current_zone = c.zone;
    set_lines({"A"});
    begin_print_document();
    print_text_target(6, 4);
    EXPECT_EQ(header_row(),
              expected_header(c.bracketed_name, output_ctx.header_date_text, c.page) + c.zone_tail);
    // Nothing on the row below the header, where the body's first line stands.
    EXPECT_TRUE(texts_at_row(384).empty());
    EXPECT_EQ(output_ctx.page_number, c.start_page + 1);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The name is cut at 38 bytes and not inside a character: 40 double-byte characters keep 19, while
// "A" and 18 of them take 37 bytes and one more would end at 39. The page number is right-aligned
// in four cells before 頁.
CASE_TABLE(Cases, PageHeaders,
           vk_test::case_list(
               HeaderCase{"zone_1",
                          1,
                          1,
                          "テスト物件",
                          "[ テスト物件 ]",
                          "   1頁",
                          "      ゾーン１"},
               HeaderCase{"zone_2",
                          1,
                          2,
                          "テスト物件",
                          "[ テスト物件 ]",
                          "   1頁",
                          "      ゾーン２"},
               HeaderCase{"start_page_5", 5, 0, "テスト物件", "[ テスト物件 ]", "   5頁", ""},
               HeaderCase{"forty_double_byte_characters_cut_to_19",
                          1,
                          0,
                          repeated("建", 40),
                          "[ " + repeated("建", 19) + " ]",
                          "   1頁",
                          ""},
               HeaderCase{"name_cut_before_a_straddling_character",
                          1,
                          0,
                          "A" + repeated("建", 20),
                          "[ A" + repeated("建", 18) + " ]",
                          "   1頁",
                          ""}),
           [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// After lines that broke the page the counter is the row under the last line on the sheet
// it was printed on, however many lines the sheets before held: what is written next
// breaks the page where that sheet is full, not where the lines before the break would
// have filled it.
TEST_F(PagedPrinting, LinesThatBreakThePageLeaveTheCounterAtTheRowUnderTheirLast) {
    vk_test::PageSetupAnswer answer(1, 0);
    Lines lines(60, "A");
    lines.push_back("\f");
    lines.push_back("B");
    lines.push_back("C");
    set_lines(lines);
    begin_print_document();
    // 60 lines, the page break, B and C.
    EXPECT_EQ(print_text_target(6, 4), 63);
    // B stands on row 6 of its sheet and C on row 7, so the counter is 8; counting on from row 4
    // through all 63 lines would give 67.
    EXPECT_EQ(output_ctx.line_counter, 8);
    end_print_document();
}

// With no line to print, not even the header is drawn, but the counter is still set to the origin
// row 4.
TEST_F(PagedPrinting, EmptyTargetPrintsNothingAndCountsTheOriginRow) {
    vk_test::PageSetupAnswer answer(1, 0);
    begin_print_document();
    EXPECT_EQ(print_text_target(6, 4), 0);
    EXPECT_EQ(output_ctx.line_counter, 4);
    EXPECT_TRUE(texts_at_row(header_row_y).empty());
}

// print takes the left column and the top row and returns the number of lines; the cell sizes are
// in pixels.
struct GridCase {
    const char* name;
    int (*print)(int, int);
    int cell_width;
    int cell_height;
    int font_points;
};

class PrintGrids : public PagedPrinting, public ::testing::WithParamInterface<GridCase> {};

// Mode 1 keeps the header out, so each recorded text belongs to the body and has the font size of
// the grid. From column 2 and row 3 on 39 x 75 cells, A is at 78, 225, B one cell further at 117,
// and C one row down at 300.
CASE_TEST(PrintGrids, PlaceCharactersOnTheirCells) {
    vk_test::PageSetupAnswer answer(1, 1);
    set_lines({"AB", "C"});
    begin_print_document();
    EXPECT_EQ(GetParam().print(2, 3), 2);
    auto at = [](int x, int y, const char* text) {
        return std::to_string(x) + " " + std::to_string(y) + " " + text;
    };
    int w = GetParam().cell_width;
    int h = GetParam().cell_height;
    EXPECT_EQ(texts_at_row(3 * h), (Lines{at(2 * w, 3 * h, "A"), at(3 * w, 3 * h, "B")}));
    EXPECT_EQ(texts_at_row(4 * h), (Lines{at(2 * w, 4 * h, "C")}));
    for (const platform::CanvasRecord& record : fixture_.printer_recorder().records()) {
        if (record.operation == "text_out") {
            EXPECT_EQ(record.font_points, GetParam().font_points);
        }
    }
}

// The grids divide nearly the same area: 126 x 39 = 4914 and 106 x 46 = 4876 pixels across, 93 x
// 75 = 6975 and 73 x 96 = 7008 down. A changed cell size has to keep to it.
CASE_TABLE(Cases, PrintGrids,
           vk_test::case_list(GridCase{"report_126x93", print_text_target, 39, 75, 9},
                              GridCase{"wide_126x83", print_richedit_pages_126x83, 39, 84, 9},
                              GridCase{"large_type_106x73", print_richedit_pages_106x73, 46, 96,
                                       11},
                              GridCase{"tall_126x87", print_richedit_pages_126x87, 39, 80, 9}),
           [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// print_text_target follows the flag and prints M from the memo, while print_richedit_pages_126x87
// still takes R from the rich edit, on row 10 at 10 x 80 = 800.
TEST_F(PagedPrinting, MemoTargetIsPrintedWhenTheMemoFlagIsSet) {
    vk_test::PageSetupAnswer answer(1, 1);
    platform::Memo memo(&fixture_.main_form(), "Memo9");
    memo.set_lines({"M"});
    output_ctx.memo_target = &memo;
    output_ctx.memo_target_flag = 1;
    set_lines({"R"});
    begin_print_document();
    print_text_target(0, 0);
    print_richedit_pages_126x87(0, 10);
    EXPECT_EQ(texts_at_row(0), (Lines{"0 0 M"}));
    EXPECT_EQ(texts_at_row(800), (Lines{"0 800 R"}));
}

TEST_F(PagedPrinting, ModeOneHasNoHeaderAndRecordsNoPage) {
    vk_test::PageSetupAnswer answer(1, 1);
    set_lines({"A"});
    begin_print_document();
    set_counting_pass(1);
    // A leftover value, to show that the entry is really written: without page numbers the
    // recorded page is 0.
    vkcom.overall_results.chapter_first_page()[3] = 9;
    EXPECT_EQ(record_contents_page(3), 0);
    EXPECT_EQ(vkcom.overall_results.chapter_first_page()[3], 0);
    set_counting_pass(0);
    print_text_target(6, 4);
    EXPECT_TRUE(texts_at_row(header_row_y).empty());
    // No header was printed, so the number has not moved on from the start page.
    EXPECT_EQ(output_ctx.page_number, 1);
}

// The counting pass runs the same print calls as the printing pass to learn the chapter pages, and
// the printing pass then gives those pages back.
TEST_F(PagedPrinting, CountingPassRecordsChapterPagesWithoutOutput) {
    vk_test::PageSetupAnswer answer(1, 0);
    int16_t* first_page = vkcom.overall_results.chapter_first_page();
    begin_print_document();
    // Drops what the begin recorded, so the check for no records covers the counting pass alone.
    fixture_.printer_recorder().clear();
    set_counting_pass(1);
    EXPECT_EQ(record_contents_page(0), 1);  // at the start: header pending
    set_lines({"chapter 0"});
    print_text_target(6, 4);
    new_page();
    EXPECT_EQ(record_contents_page(1), 2);  // right after a page break
    print_text_target(6, 4);
    // page_number alone does not tell the page: while the header is pending it is the number of
    // the current page, and once the header is done it is already that of the next. Both moments
    // have to give 2.
    EXPECT_EQ(record_contents_page(2), 2);  // after that page's first line
    // The row comes back although nothing is drawn; with suppressed output the result is 0.
    EXPECT_EQ(put_cell_char(3, 7, "X"), 7);
    EXPECT_TRUE(fixture_.printer_recorder().records().empty());

    // Numbering returns to the start page of the dialog, so the printing pass begins at 1 again.
    EXPECT_EQ(restart_page_numbering(), 1);
    set_counting_pass(0);
    // Nothing has been printed since the restart, yet entries 1 and 2 give page 2: these are the
    // stored pages and not the current one.
    EXPECT_EQ(record_contents_page(0), 1);
    EXPECT_EQ(record_contents_page(1), 2);
    EXPECT_EQ(record_contents_page(2), 2);
    EXPECT_EQ((std::vector<int>{first_page[0], first_page[1], first_page[2]}),
              (std::vector<int>{1, 2, 2}));
}

struct ZoneEntryCase {
    const char* name;
    int counting_pass;
};

class ZoneContents : public PagedPrinting, public ::testing::WithParamInterface<ZoneEntryCase> {};

// In a zone the current page goes into that zone's row and the result is 0, in both passes. The
// same entry in the row of zone 1 stays 0, so the zones do not overwrite each other.
CASE_TEST(ZoneContents, StoreTheCurrentPageInTheZoneRow) {
    std::memset(zone_contents_page_numbers, 0, sizeof zone_contents_page_numbers);
    output_ctx.page_number = 12;
    set_counting_pass(GetParam().counting_pass);
    set_output_zone(2);
    EXPECT_EQ(record_contents_page(5), 0);
    EXPECT_EQ(zone_contents_page_numbers[2][5], 12);
    EXPECT_EQ(zone_contents_page_numbers[1][5], 0);
    set_output_zone(1);
    // Indexes beyond either end of the row are turned away with 0.
    EXPECT_EQ(record_contents_page(64), 0);
    EXPECT_EQ(record_contents_page(-1), 0);
    set_output_zone(0);
    // A write for entry 54 would change this value, so the 1.5 read back shows that the table of
    // the whole building is bounded too.
    vkcom.overall_results.overall_values[0] = 1.5f;  // what follows the chapter pages
    EXPECT_EQ(record_contents_page(54), 0);
    EXPECT_EQ(vkcom.overall_results.overall_values[0], 1.5f);
}

CASE_TABLE(Cases, ZoneContents,
           vk_test::case_list(ZoneEntryCase{"printing_pass", 0}, ZoneEntryCase{"counting_pass", 1}),
           [](const ::testing::TestParamInfo<ZoneEntryCase>& info) { return info.param.name; });

// A heading of contents entry 11 as a writer writes it under a text already printed on page
// 1: the entry's page is the page the heading is printed on, in the counting pass of the
// whole building and in either zone.
struct PrintedHeadingCase {
    const char* name;
    int zone;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*write)();
    int page;
};

class ContentsHeading : public PagedPrinting, public ::testing::WithParamInterface<PrintedHeadingCase> {};

// Writing the heading just puts text into the target. Its page is checked after print_text_target,
// once the breaks in the text have taken effect.
CASE_TEST(ContentsHeading, GivesItsEntryThePageItIsPrintedOn) {
    const PrintedHeadingCase& c = GetParam();
    vk_test::PageSetupAnswer answer(1, 0);
    // Clears what other cases recorded; otherwise a heading that records nothing could pass on a
    // leftover page.
    std::memset(zone_contents_page_numbers, 0, sizeof zone_contents_page_numbers);
    begin_print_document();
    set_counting_pass(1);
    set_output_zone(c.zone);
    set_lines({"first"});
    print_text_target(10, 6);
    // The first text is already printed; left in the target, it would go out again ahead of the
    // heading.
    clear_text_target();
    set_line_count(20);
    c.write();
    print_text_target(10, 7);
    // Zone 0 stands for the whole building, whose pages are kept in the model; zones 1 and 2 each
    // have a row in the shared array.
    const int recorded =
        c.zone == 0 ? vkcom.overall_results.chapter_first_page()[11] : zone_contents_page_numbers[c.zone][11];
    EXPECT_EQ(recorded, c.page);
    // The zone is global and would otherwise stay set for the tests that follow.
    set_output_zone(0);
}

void write_heading_and_row() {
    put_heading_line("2.2.2 heading", 11);
    put_text_line("row");
}

// The cases differ in where the break stands. Before the heading it moves everything after it to
// page 2; right under the heading it takes the heading along, so the entry must not keep page 1.
CASE_TABLE(Cases, ContentsHeading,
           vk_test::case_list(
               PrintedHeadingCase{"on_the_page_in_progress", 0, write_heading_and_row, 1},
               PrintedHeadingCase{"on_the_page_in_progress_in_a_zone", 2, write_heading_and_row, 1},
               // A page break written into the text before it.
               PrintedHeadingCase{"after_a_page_break_in_its_text", 0,
                                  [] {
                                      put_text_line("text");
                                      put_text_line("\f");
                                      write_heading_and_row();
                                  },
                                  2},
               // The page broken under it: it goes along with what it heads.
               PrintedHeadingCase{"taken_along_by_a_break_under_it", 1,
                                  [] {
                                      put_text_line("text");
                                      put_heading_line("2.2.2 heading", 11);
                                      // The heading is written but not yet printed at this point,
                                      // so it can still move to the next page with its row.
                                      break_to_fresh_page();
                                      put_text_line("row");
                                  },
                                  2}),
           [](const ::testing::TestParamInfo<PrintedHeadingCase>& info) { return info.param.name; });

// With output suppressed the print calls return 0 although the target holds a line, no dialog is
// shown and the line counter stays at 0.
TEST_F(PagedPrinting, SuppressedOutputOnlyMarksANewDocument) {
    vk_test::PageSetupAnswer answer(1, 0);
    set_lines({"A"});
    set_output_suppressed(1);
    // Cleared first, so the 1 found afterwards has to come from begin_print_document.
    output_ctx.new_document_flag = 0;
    begin_print_document();
    EXPECT_EQ(output_ctx.new_document_flag, 1);
    EXPECT_EQ(answer.times_shown, 0);
    EXPECT_EQ(print_text_target(6, 4), 0);
    new_page();
    end_print_document();
    EXPECT_EQ(put_cell_char(1, 2, "X"), 0);
    EXPECT_TRUE(fixture_.printer_recorder().records().empty());
    EXPECT_EQ(output_ctx.line_counter, 0);
}

// The dialog would offer start page 7 and page_number holds 9; the 1 found afterwards shows that a
// plain document uses neither. With the argument 1 no printer job is opened, so no begin_document
// is recorded.
TEST_F(PagedPrinting, PlainDocumentHasNoHeaderAndMayHaveNoJob) {
    vk_test::PageSetupAnswer answer(7, 0);
    output_ctx.page_number = 9;
    set_lines({"A"});
    begin_plain_document(1);
    print_text_target(0, 0);
    EXPECT_EQ(answer.times_shown, 0);
    EXPECT_EQ(output_ctx.page_number, 1);
    EXPECT_EQ(printer_steps(), Lines{});
    EXPECT_TRUE(texts_at_row(header_row_y).empty());
}

// The begin notes the working directory and sets BAIBAI to 1 for the length of the document; the
// end restores both.
TEST_F(PagedPrinting, EndGoesBackToTheWorkingDirectoryOfTheBegin) {
    vk_test::PageSetupAnswer answer(1, 0);
    std::filesystem::path before = std::filesystem::current_path();
    vk_test::TempFolder elsewhere;
    output_ctx.BAIBAI = 2.5;
    begin_print_document();
    EXPECT_EQ(output_ctx.BAIBAI, 1.0);
    std::filesystem::current_path(platform::native_path(elsewhere.path()));
    end_print_document();
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_EQ(output_ctx.BAIBAI, 2.5);

    // begin_plain_document goes back as well, to the directory that the begin_print_document above
    // noted.
    std::filesystem::current_path(platform::native_path(elsewhere.path()));
    begin_plain_document(1);
    EXPECT_EQ(std::filesystem::current_path(), before);
    // The working directory belongs to the whole process, so it is put back even when the check
    // above has failed.
    std::filesystem::current_path(before);
}

// How a printed document ends: a failure only when an open document did not reach its
// PDF file.
struct DocumentEndCase {
    const char* name;
    const char* pdf_name;  // in the test's folder; null: a plain document with no printer job
    int expected;
};

class DocumentEnds : public PagedPrinting,
                     public ::testing::WithParamInterface<DocumentEndCase> {};

CASE_TEST(DocumentEnds, ReportWhetherThePagesReachedTheFile) {
    const DocumentEndCase& c = GetParam();
    vk_test::PageSetupAnswer answer(1, 0);
    set_lines({"A"});
    // A null name must not be made into a string, so the plain case keeps an empty path, which is
    // not used further on.
    const std::string pdf = c.pdf_name ? fixture_.folder.file(c.pdf_name) : std::string();
    if (c.pdf_name) {
        platform::printer().set_pdf_file(pdf);
        begin_print_document();
    } else {
        begin_plain_document(1);
    }
    print_text_target(6, 4);
    EXPECT_EQ(end_print_document(), c.expected);
    // The job is closed even when the file could not be written, so it does not stay open for the
    // next document.
    EXPECT_FALSE(platform::printer().printing());
    if (c.pdf_name) {
        // The file exists exactly when the end reported 0, so a failed print leaves none behind.
        EXPECT_EQ(platform::file_exists(pdf), c.expected == 0);
    }
}

// A missing folder is not created but reported as 1. Without a printer job there is no file that
// could fail, so the result is 0.
CASE_TABLE(Cases, DocumentEnds,
           vk_test::case_list(DocumentEndCase{"pdf_written", "print.pdf", 0},
                              DocumentEndCase{"pdf_folder_missing", "消えたフォルダ/print.pdf", 1},
                              DocumentEndCase{"no_printer_job", nullptr, 0}),
           [](const ::testing::TestParamInfo<DocumentEndCase>& info) { return info.param.name; });

// No earlier begin has noted a directory here, so there is none to go back to; the test above
// covers the case where there is one.
TEST_F(PagedPrinting, PlainDocumentWithNothingSavedStaysInTheWorkingDirectory) {
    std::filesystem::path before = std::filesystem::current_path();
    begin_plain_document(1);
    EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace

// The cover and the three contents tables: the cover's title by the storeys and its
// drawing calls, every contents entry's layout and page number, the zone part's switch to
// zone 2, and the cover and first contents page printed to PDF to look at.
#include "report/title_contents.h"

#include "model/building_model.h"
#include "model/new_project.h"
#include "output/contents_pages.h"
#include "output/device_mapping.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/canvas_recorder.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Appended piece by piece because the rule character takes more than one byte and cannot be given
// to the fill constructor of std::string. A count of 0 or less gives an empty string.
std::string rule(int characters) {
    std::string line;
    for (int i = 0; i < characters; ++i) line += "─";
    return line;
}

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string title_blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

class TitleAndContents : public ::testing::Test {
protected:
    // The model is reset before the new-project defaults go in, since the other order would lose
    // them. The zone page numbers are a separate global array, cleared here and again in TearDown
    // so that no test sees the pages of another.
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        std::memset(zone_contents_page_numbers, 0, sizeof zone_contents_page_numbers);
    }
    void TearDown() override {
        std::memset(zone_contents_page_numbers, 0, sizeof zone_contents_page_numbers);
    }

    // Kind 0 prints the main contents and kind 1 those of the wall quantity report. With
    // omit_empty set, an entry without a page becomes an empty line and does not disappear, so
    // line indexes hold in both modes.
    static Lines printed(int (*print)(int, int), int kind, int omit_empty) {
        select_text_target(nullptr, 1);
        print(kind, omit_empty);
        return current_text_target_lines();
    }
    static Lines printed_zone(int omit_empty) {
        select_text_target(nullptr, 1);
        print_zone_table_of_contents(omit_empty);
        return current_text_target_lines();
    }
    // Page numbers are held in 16 bits, so the value must fit. An entry with nothing recorded
    // prints without a number.
    static void record_page(int index, int page) {
        vkcom.overall_results.chapter_first_page()[index] = static_cast<int16_t>(page);
    }

    OutputFixture output;
};

struct title_case {
    std::string name;
    int storeys;
    int concrete_storeys;
    int penthouse_as_fourth;
    std::string title;
};

// Concrete storeys count towards the title from three timber storeys on: one storey over two of
// concrete is still 平屋建て and two over one ２階建て, but 3 + 1 + 1 for the penthouse storey gives 5階建て.
// The digit is full-width in the two-storey title and half-width in the higher ones.
const title_case title_cases[] = {
    {"OneStoreyOverConcrete", 1, 2, 0, "　平屋建て木造構造計算書"},
    {"TwoStoreysOverConcrete", 2, 1, 0, "　２階建て木造構造計算書"},
    {"ThreeStoreys", 3, 0, 0, "　3階建て木造構造計算書"},
    {"ThreeStoreysOverConcreteWithPenthouseStorey", 3, 1, 1, "　5階建て木造構造計算書"},
};

class CoverTitles : public TitleAndContents, public ::testing::WithParamInterface<title_case> {};

CASE_TEST(CoverTitles, TitleByTheStoreys) {
    const title_case& c = GetParam();
    vkcom.kai = c.storeys;
    vkcom.zone_info.storey_number_offset = c.concrete_storeys;
    // One case value sets both penthouse flags, so the penthouse exists exactly when it counts as
    // a storey.
    vkcom.penthouse_flag = c.penthouse_as_fourth;
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    EXPECT_EQ(title_page_title(), c.title);
}

CASE_TABLE(Cover, CoverTitles, title_cases, case_name());

// The field is zeroed first and at most size - 1 bytes are copied, so the last byte stays zero and
// longer text is cut. The size must be that of the array itself and at least 1.
void enter_text(char* field, std::size_t size, const char* text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

// A two-storey project without owner and structural designer.
TEST_F(TitleAndContents, CoverDrawsTitleProjectLinesVersionAndFrame) {
    vkcom.kai = 2;
    general_items_area& items = vkcom.general_items;
    enter_text(items.project_name, sizeof items.project_name, "テスト邸");
    enter_text(items.building_site, sizeof items.building_site, "東京都");
    enter_text(items.building_owner, sizeof items.building_owner, "");
    enter_text(items.designer_name, sizeof items.designer_name, "設計室");
    enter_text(items.structural_designer_name, sizeof items.structural_designer_name, "");
    PageSetupAnswer answer{1, 0};
    begin_print_document();
    // Whatever beginning the document has drawn is dropped, so the records below are those of the
    // cover.
    output.printer_recorder().clear();
    // The cover carries no page header, as the reports print it.
    suppress_page_numbers(1);
    EXPECT_EQ(print_title_page(), 0);
    suppress_page_numbers(0);

    // The expected positions go through the cover's own view and the same mapping as the drawing,
    // so the view has to be set before the scale is read and the points are converted. No pixel
    // numbers need to be written down.
    set_title_page_view();
    const double scale = output_ctx.BAIBAI;
    auto at = [](double x, double y) {
        const device_position p = flipped_position(x, y);
        return std::to_string(device_pixel(p.x)) + " " + std::to_string(device_pixel(p.y));
    };
    std::vector<std::string> texts;
    // These point into the recorder's list, so they are used before anything more is drawn or
    // cleared.
    std::vector<const platform::CanvasRecord*> text_records;
    std::vector<std::string> frame;
    for (const platform::CanvasRecord& record : output.printer_recorder().records()) {
        if (record.operation == "text_out") {
            texts.push_back(record.text_form());
            text_records.push_back(&record);
        } else if (record.operation == "move_to" || record.operation == "line_to") {
            frame.push_back(record.text_form());
        }
    }
    // The two empty names are treated differently: the owner's line is printed with its label and
    // no name, while the structural designer has no line at all. That leaves four project lines,
    // 40 units apart from 400 down to 280.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"text_out " + at(140, 1200) + " 　２階建て木造構造計算書",
                                        "text_out " + at(150, 400) + " 物件名称  :  テスト邸",
                                        "text_out " + at(150, 360) + " 建築場所  :  東京都",
                                        "text_out " + at(150, 320) + " 建 築 主  :  ",
                                        "text_out " + at(150, 280) + " 設 計 者  :  設計室",
                                        "text_out " + at(94, 160) + " Tobrin4.22"}));
    ASSERT_EQ(text_records.size(), 6u);
    EXPECT_EQ(text_records[0]->font.face, "IPAMincho");
    // The height is compared without its sign, as a font height may be negative; the tolerance of
    // 1 takes up rounding to whole pixels.
    EXPECT_NEAR(std::abs(text_records[0]->font.height), 40 * scale, 1.0);
    EXPECT_NEAR(std::abs(text_records[1]->font.height), 20 * scale, 1.0);
    EXPECT_EQ(text_records[5]->font.face, "IPAGothic");
    EXPECT_NEAR(std::abs(text_records[5]->font.height), 18 * scale, 1.0);
    // The frame round the project lines, with a pen 3 units wide.
    for (const std::string& corner : {at(100, 170), at(800, 170), at(800, 450), at(100, 450)})
        EXPECT_TRUE(std::any_of(frame.begin(), frame.end(), [&](const std::string& call) {
            // A corner counts when a move or a line ends there, so neither the starting corner nor
            // the direction of drawing is fixed.
            return call.find(corner) != std::string::npos;
        })) << corner;
    const auto& records = output.printer_recorder().records();
    // Searched from the end: the last line drawn on the cover is taken as one of the frame's, and
    // its record carries the pen in use.
    const auto last_line = std::find_if(records.rbegin(), records.rend(),
                                        [](const auto& r) { return r.operation == "line_to"; });
    ASSERT_NE(last_line, records.rend());
    EXPECT_NEAR(last_line->pen.width, 3 * scale, 1.0);

    // The document is ended before its PDF is read back.
    end_print_document();
    EXPECT_TRUE(
        pdf_page_to_png(output.pdf_file(), 1, std::string(VK_TEST_OUTPUT_DIR) + "/title_page.png"));
}

TEST_F(TitleAndContents, EveryTableHasItsLinesAndEveryEntryIs101Bytes) {
    const struct {
        Lines lines;
        std::size_t count;
    } tables[] = {{main_contents_lines(), 90},
                  {wall_quantity_contents_lines(), 52},
                  {zone_contents_lines(), 62}};
    for (const auto& table : tables) {
        EXPECT_EQ(table.lines.size(), table.count);
        // Lines of up to 30 bytes are headings, zone titles or blanks and have no fixed length;
        // the longer ones are the entries.
        for (const std::string& line : table.lines)
            if (line.size() > 30) {
                EXPECT_EQ(line.size(), 101u) << utf8_text({line});
            }
    }
    EXPECT_EQ(printed(print_table_of_contents, 0, 0).size(), 90u);
    // No page is recorded in this test, so leaving out empty entries affects as many lines as it
    // can, and the counts still stay at 52 and 62.
    EXPECT_EQ(printed(print_table_of_contents, 1, 1).size(), 52u);
    EXPECT_EQ(printed_zone(1).size(), 62u);
}

// The section numbers the main contents give, in order: a number stands for one heading,
// so none is given twice, and the subsections of 3.1 are all listed.
TEST_F(TitleAndContents, EveryNumberOfTheMainContentsNamesOneSection) {
    std::vector<std::string> numbers;
    // Taken by value, because the indent is erased from the line below.
    for (std::string line : main_contents_lines()) {
        if (line.size() <= 30) continue;
        const std::string wide_blank = "　";
        if (line.compare(0, wide_blank.size(), wide_blank) == 0) line.erase(0, wide_blank.size());
        // On a line of blanks nothing is found and the whole line is erased; line[0] is then the
        // terminating zero, which the digit test below skips.
        line.erase(0, line.find_first_not_of(' '));
        if (line[0] < '0' || line[0] > '9') continue;  // a chapter or the building weight
        // The number runs to the first blank: "  1.2  設計方針" gives "1.2".
        numbers.push_back(line.substr(0, line.find(' ')));
    }
    for (const std::string& number : numbers)
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), number), 1) << number;
    const auto axial = std::find(numbers.begin(), numbers.end(), "3.1.2");
    ASSERT_NE(axial, numbers.end());
    // Three neighbours are compared at once, so a missing subsection and a wrong order both show.
    EXPECT_EQ(std::vector<std::string>(axial, axial + 3), (std::vector<std::string>{"3.1.2", "3.1.3", "3.1.4"}));
}

struct entry_case {
    std::string name;
    int report_kind;
    int page_mode;
    int omit_empty;
    // Index from 0 into the printed lines, blank lines included.
    std::size_t line;
    std::string printed;
};

// Blanks and rule fill each entry to the same width. With a full-width character as two columns,
// this one is 12 + 3 + 84 = 99 and the building weight 4 + 14 + 3 + 78 = 99. The page follows as
// one blank and four right-aligned places.
const std::string general_items_text = "１．一般事項" + title_blanks(3) + rule(42);
const std::string weight_text = title_blanks(4) + "建物重量の算定" + title_blanks(3) + rule(39);

// Chapter 0 starts on page 3, the building weight (14) on page 12, nothing else recorded.
const entry_case entry_cases[] = {
    {"ChapterWithItsPage", 0, 0, 0, 4, general_items_text + " " + "   3"},
    {"SubsectionWithItsPage", 0, 0, 0, 31, weight_text + " " + "  12"},
    {"WithoutPageNumbers", 0, 2, 0, 4, general_items_text},
    {"SectionWithoutPage", 0, 0, 0, 8, "  1.2  設計方針" + title_blanks(2) + rule(41)},
    {"SectionWithoutPageLeftOut", 0, 0, 1, 8, ""},
    {"PageKeptWhenLeavingOut", 0, 0, 1, 4, general_items_text + " " + "   3"},
    {"WallQuantityReport", 1, 0, 0, 4, general_items_text + " " + "   3"},
    {"SectionWithFullWidthIndent", 0, 0, 0, 36,
     "　2.4  ２次設計" + title_blanks(2) + rule(41)},
};

class ContentsEntries : public TitleAndContents,
                        public ::testing::WithParamInterface<entry_case> {};

CASE_TEST(ContentsEntries, TextRuleAndPage) {
    const entry_case& c = GetParam();
    record_page(0, 3);
    record_page(14, 12);
    // Mode 2 drops the numbers although pages are recorded; the entry then ends with its rule.
    vkcom.page_number_print_mode = c.page_mode;
    const Lines lines = printed(print_table_of_contents, c.report_kind, c.omit_empty);
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[c.line], c.printed) << utf8_text({lines[c.line]});
}

CASE_TABLE(Contents, ContentsEntries, entry_cases, case_name());

TEST_F(TitleAndContents, ZonePartTakesZoneTwoNumbersFromLine34) {
    // The first index is the zone, 1 or 2, and the second the entry. The settings line takes its
    // page from zone 1, so the 29 entered for zone 2 must not appear there.
    zone_contents_page_numbers[1][0] = 11;  // the zone settings
    zone_contents_page_numbers[2][0] = 29;
    zone_contents_page_numbers[1][7] = 12;
    zone_contents_page_numbers[1][8] = 13;
    zone_contents_page_numbers[2][7] = 30;
    zone_contents_page_numbers[2][8] = 31;
    const Lines lines = printed_zone(0);
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[1], " 目  次   ゾーン");
    EXPECT_EQ(lines[3], "ゾーン解析の指定" + title_blanks(3) + rule(40) + " " + "  11");
    EXPECT_EQ(lines[5], "ゾーン １");
    const std::string wall_design = "２．耐力壁の設計" + title_blanks(3) + rule(40) + " ";
    EXPECT_EQ(lines[6], wall_design + "  12");
    EXPECT_EQ(lines[34], "ゾーン ２");
    EXPECT_EQ(lines[35], wall_design + "  30");
    EXPECT_EQ(lines[37].substr(lines[37].size() - 5), "   31");
    // Entries without a page in either zone are left out when asked.
    const Lines omitted = printed_zone(1);
    EXPECT_EQ(omitted[10], "");
    EXPECT_EQ(omitted[8], lines[8]);
    EXPECT_EQ(omitted[3], lines[3]);
}

// The zone settings give the page they were printed on, none when they were not, whatever
// page the zone's chapter heading has.
TEST_F(TitleAndContents, ZoneSettingsWithoutZoneOnePageLeftOut) {
    // Only the chapter page of zone 1 is set. A settings line that borrowed it would print 12 here
    // instead of being empty or ending with its rule.
    zone_contents_page_numbers[1][7] = 12;
    EXPECT_EQ(printed_zone(1)[3], "");
    EXPECT_EQ(printed_zone(0)[3], "ゾーン解析の指定" + title_blanks(3) + rule(40));
}

TEST_F(TitleAndContents, FirstContentsPagePrinted) {
    record_page(0, 3);
    record_page(7, 5);
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_table_of_contents(0, 0);
    print_text_target(10, 4);  // from row 4, as the report prints it: the last entry on row 92
    end_print_document();
    // One string per PDF page; the entries looked for must all be on the first.
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(holds(pages[0], "１．一般事項"));
    EXPECT_TRUE(holds(pages[0], "２．耐力壁の設計"));
    EXPECT_TRUE(holds(pages[0], "4.5壁・柱の直下率"));
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/contents_page.png"));
}

}  // namespace
}  // namespace vk_test

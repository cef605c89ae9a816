// The checklist pages: the framed lines with the designer's ticks and notes, the fill of
// every column to the 110-byte line, notes longer than their field, and page 1 on paper.
#include "report/prescriptive_checklist.h"

#include "model/building_model.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Takes a string because the characters repeated here occupy several bytes, which the fill
// constructor of std::string cannot repeat. A count of zero gives an empty text.
std::string times(const char* piece, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += piece;
    return text;
}
std::string checklist_blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string wide_blanks(int n) { return times("　", n); }
// Strokes and wide blanks take two bytes each in CP932, checklist blanks one. The top rule of page
// 0 thus has 1 + 33 + 1 + 19 + 1 = 55 characters, or 110 bytes.
std::string strokes(int n) { return times("─", n); }

// A shorter text is padded with zeros, which also wipes a longer note set before. The last byte of
// the field is not written, so a text that fills the field ends at whatever byte already stands
// there.
void set_note(int k, const std::string& text) {
    std::strncpy(vkcom.checklist_notes[k], text.c_str(), sizeof vkcom.checklist_notes[k] - 1);
}

// The target is selected anew for each page, so the lines returned belong to this page alone.
// OtherPagesWriteNothing depends on that when it expects no lines.
Lines page_lines(int page) {
    select_text_target(nullptr, 1);
    print_spec_checklist_page(page);
    return current_text_target_lines();
}

// The position in the result is the page number, which the comparisons by page and the golden
// files rely on.
std::vector<Lines> all_pages() {
    std::vector<Lines> pages;
    for (int page = 0; page < 4; ++page) pages.push_back(page_lines(page));
    return pages;
}

// Ticks and notes live in the global vkcom, so the model is reset on both sides of a test;
// otherwise one test's marks would appear on another's pages.
class Checklist : public ::testing::Test {
protected:
    void SetUp() override { reset_model(false); }
    void TearDown() override { reset_model(false); }

    OutputFixture output;
};

struct line_case {
    const char* name;
    int page;
    // Enters the ticks or notes of the case; it runs after the reset in SetUp and before the page
    // is printed.
    std::function<void()> fill;
    std::string line;
};

const std::string item_5_label = "│" + wide_blanks(7) + " (2.4.3)│□その他の方法〔";
// Here 82 bytes stand before the field and 16 after it, leaving 12 for the note. It is aligned
// right, so "150" comes after 9 blanks.
const std::string item_4_head = "│(4)基礎形式の選定 " + wide_blanks(2) +
                                "│地盤の長期許容応力度(地盤改良の場合は改良後の値)：qa＝〔";

const line_case line_cases[] = {
    {"PageZeroTitle", 0, [] {}, "3章3節の仕様規定チェックリスト"},
    {"PageZeroTopRuleSpansThreeColumns", 0, [] {},
     "┌" + strokes(33) + "┬" + strokes(19) + "┐"},
    {"PageZeroHeadings", 0, [] {},
     "│基準法施行令3章3節の木造の仕様規定" + wide_blanks(16) + "│ただし書き等の適用の有無" +
         wide_blanks(7) + "│"},
    {"ArticleNameFromTheLeft", 0, [] {},
     "│木材" + wide_blanks(6) + "│　　│□節、腐れ、繊維の傾斜、丸身等による耐　　│" +
         wide_blanks(19) + "│"},
    {"ArticleNumberAtTheRight", 0, [] {},
     "│" + wide_blanks(5) + "令41条│　　│　力上の欠点がないものとする。" + wide_blanks(6) + "│" +
         wide_blanks(19) + "│"},
    {"RuleLeavingArticleAndExceptionOpen", 0, [] {},
     "│" + wide_blanks(8) + "├──┼" + strokes(21) + "┤" + wide_blanks(19) + "│"},
    {"OddItemNameGetsAHalfWidthBlank", 1, [] {},
     "│(1)令46条の壁量計算 　│□小屋裏、天井裏に当該階床面積の1/8を超える物置等があることに"
     "より、平成12建告 　　│"},
    {"TickedItem", 1, [] { vkcom.checklist_marks[33] = 1; },
     "│(1)令46条の壁量計算 　│■小屋裏、天井裏に当該階床面積の1/8を超える物置等があることに"
     "より、平成12建告 　　│"},
    {"EvenReferenceAtTheRight", 1, [] {},
     "│" + wide_blanks(2) + "(2.3.1および2.3.2)│　1351号に基づく床面積の割増を行う" +
         wide_blanks(24) + "│"},
    {"EmptyNoteIsBlanksOfItsWidth", 1, [] {}, item_5_label + checklist_blanks(60) + "〕　　│"},
    {"NoteWrittenLeftInItsField", 1, [] { set_note(0, "金物工法"); },
     item_5_label + "金物工法" + checklist_blanks(52) + "〕　　│"},
    {"LongNotePushesTheFrameRight", 1, [] { set_note(0, std::string(70, 'x')); },
     item_5_label + std::string(70, 'x') + "〕　　│"},
    {"NoteIsNeverAFormat", 1, [] { set_note(0, "%s%d%n"); },
     item_5_label + "%s%d%n" + checklist_blanks(54) + "〕　　│"},
    {"ReferenceOnTheRuleOpeningTheSubjects", 1, [] {},
     "│" + wide_blanks(7) + " (2.4.9)├" + strokes(8) + "┼" + strokes(32) + "┤"},
    {"BottomRuleUnderTheSubjects", 1, [] {},
     "└" + strokes(11) + "┴" + strokes(8) + "┴" + strokes(32) + "┘"},
    {"EmptyRightAlignedNote", 3, [] {},
     item_4_head + checklist_blanks(12) + "〕kN/㎡ " + wide_blanks(3) + "│"},
    {"NoteWrittenRightInItsField", 3, [] { set_note(10, "150"); },
     item_4_head + checklist_blanks(9) + "150〕kN/㎡ " + wide_blanks(3) + "│"},
};

class ChecklistLines : public Checklist, public ::testing::WithParamInterface<line_case> {};

CASE_TEST(ChecklistLines, StandOnTheirPage) {
    GetParam().fill();
    const Lines lines = page_lines(GetParam().page);
    // The line has to match in full, blanks and frame included, but may stand anywhere on the
    // page. Both texts are turned into UTF-8 for the failure message only.
    EXPECT_TRUE(holds(lines, GetParam().line))
        << platform::cp932_to_utf8(GetParam().line) << "\nin\n" << utf8_text(lines);
}

CASE_TABLE(Pages, ChecklistLines, line_cases, case_name());

std::string golden_text(const std::vector<Lines>& pages) {
    std::string text;
    for (const Lines& page : pages) text += utf8_text(page) + "\n";
    return text;
}

void expect_framed_lines_of_110_bytes(const std::vector<Lines>& pages) {
    for (const Lines& page : pages) {
        // Without this a page holding nothing but a title would pass, as the loop below would
        // check no line. A failure leaves this helper only, and the calling test goes on to its
        // golden file.
        ASSERT_GT(page.size(), 1u);
        for (std::size_t i = 1; i < page.size(); ++i)
            EXPECT_EQ(page[i].size(), 110u) << platform::cp932_to_utf8(page[i]);
    }
}

TEST_F(Checklist, EmptyPagesAsKept) {
    const std::vector<Lines> pages = all_pages();
    expect_framed_lines_of_110_bytes(pages);
    EXPECT_TRUE(matches_golden(VK_TEST_SOURCE_DIR "/report/checklist_pages_empty.txt",
                               golden_text(pages)));
}

TEST_F(Checklist, EveryTickAndNoteInItsPlace) {
    for (int& mark : vkcom.checklist_marks) mark = 1;
    // Each note carries its own number, so a note printed in the wrong field shows up in the
    // golden file. At most three bytes long, they fit their fields and keep the frame at 110
    // bytes.
    for (int k = 0; k < 61; ++k) set_note(k, "n" + std::to_string(k));
    const std::vector<Lines> pages = all_pages();
    expect_framed_lines_of_110_bytes(pages);
    EXPECT_TRUE(matches_golden(VK_TEST_SOURCE_DIR "/report/checklist_pages_ticked.txt",
                               golden_text(pages)));
}

TEST_F(Checklist, TheFirstTickChangesOnlyTheFirstBox) {
    const std::vector<Lines> empty = all_pages();
    vkcom.checklist_marks[0] = 1;
    const std::vector<Lines> ticked = all_pages();
    int changed = 0;
    for (std::size_t page = 0; page < 4; ++page) {
        // Stops the test on differing line counts, since the loop below reads both pages by the
        // same index.
        ASSERT_EQ(ticked[page].size(), empty[page].size());
        for (std::size_t i = 0; i < empty[page].size(); ++i) {
            if (ticked[page][i] == empty[page][i]) continue;
            ++changed;
            EXPECT_EQ(page, 0u);
            EXPECT_NE(ticked[page][i].find("■節、腐れ"), std::string::npos);
        }
    }
    // Counted over all four pages, so a tick that changed a second line anywhere would fail, as
    // would a tick that changed nothing.
    EXPECT_EQ(changed, 1);
}

// These ticks and notes have a place in the stored arrays but no cell on pages 0 to 3, so all four
// pages must equal the empty ones line for line.
TEST_F(Checklist, ItemsOnNoPageAreNeverPrinted) {
    const std::vector<Lines> empty = all_pages();
    for (int mark : {58, 63, 158, 255}) vkcom.checklist_marks[mark] = 1;
    for (int note : {33, 60}) set_note(note, "n");
    EXPECT_EQ(all_pages(), empty);
}

TEST_F(Checklist, PercentSignsOfTheTextsStand) {
    const Lines page = page_lines(0);
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const std::string& line) {
        // The percent sign would be lost or altered if the text were used as a printf format.
        return line.find("含水率20%以下の製材") != std::string::npos;
    }));
}

TEST_F(Checklist, OtherPagesWriteNothing) {
    for (int page : {-1, 4}) EXPECT_EQ(page_lines(page), Lines{}) << page;
}

// Numbers 0 to 255 address ticks and 1000 + k addresses note k, up to 1060. Outside these ranges
// the tests expect an empty box for -1, 256 and 999, and an empty text for 1061.
TEST_F(Checklist, CellsOutsideTheStoredTicksAndNotes) {
    vkcom.checklist_marks[255] = 1;
    EXPECT_EQ(get_checklist_text(255), "■");
    EXPECT_EQ(get_checklist_text(-1), "□");
    EXPECT_EQ(get_checklist_text(256), "□");
    EXPECT_EQ(get_checklist_text(999), "□");
    EXPECT_EQ(get_checklist_text(1061), "");
    // Fills all 128 bytes and leaves no terminating zero, so the text can come out right only if
    // reading stops at the field's size.
    std::memset(vkcom.checklist_notes[60], 'x', sizeof vkcom.checklist_notes[60]);
    EXPECT_EQ(get_checklist_text(1060), std::string(128, 'x'));
}

TEST_F(Checklist, PageOnePrinted) {
    // The answer has to exist before the document is begun. The page is then written to the text
    // target, printed from there, and the PDF is read only once the document has ended.
    PageSetupAnswer answer(1, 0);
    vkcom.checklist_marks[33] = 1;
    begin_print_document();
    select_text_target(nullptr, 1);
    print_spec_checklist_page(1);
    print_text_target(10, 6);
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "水平力に対する構造計算と令46条関連計算チェックリスト"));
    // Exactly one filled box: the tick set above is printed and no other item on the page appears
    // ticked.
    EXPECT_EQ(occurrences(pages[0], "■"), 1);
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1, VK_TEST_OUTPUT_DIR "/checklist_page_1.png"));
}

}  // namespace
}  // namespace vk_test

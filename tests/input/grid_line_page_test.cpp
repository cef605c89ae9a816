// The page "通り": the fill rules of its two buttons, the grid bound to the grid-line names
// and spans, and the recount of the building's grid.
#include "input/grid_line_page.h"
#include "platform/prompt_script.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

// The fill rules are tried first without the page: fill_grid_names and spacing_fill_lines turn box
// texts into a half-open range of zero-based line indices, and the case tables check that range
// and, for names, some of the results. The tests on GridLinePageTest then drive the page through
// the form. A button writes only to the cells of StringGrid1, Label82Click stores the cells in
// vkcom, and Label81Click writes vkcom back to the cells. A message that a click raises has to be
// scripted before that click.
struct name_fill_case {
    const char* name;
    const char* first_line;
    const char* last_line;
    grid_name_pattern pattern;
    const char* prefix;
    const char* start;
    // The range is zero-based and half-open: boxes "5" and "7" give 4 and 7, so indices 4, 5 and 6
    // are named.
    int first, end;
    // Only chosen lines are listed, by their index in the whole grid and not by their place in the
    // result.
    std::vector<std::pair<int, std::string>> names;  // line index, name
};

class GridNameFill : public ::testing::TestWithParam<name_fill_case> {};

CASE_TEST(GridNameFill, NamesTheLinesInOrder) {
    const name_fill_case& c = GetParam();
    const grid_name_fill fill = fill_grid_names(c.first_line, c.last_line, c.pattern, c.prefix, c.start);
    EXPECT_EQ(fill.lines.first, c.first);
    EXPECT_EQ(fill.lines.end, c.end);
    // The size is asserted, not just expected, because the loop below indexes the names; a shorter
    // result must end the test here. An empty range such as 24 to 24 needs no names at all.
    ASSERT_EQ(fill.names.size(), static_cast<std::size_t>(c.end - c.first));
    // For the range from 4 to 7, the entry for index 6 is looked up at names[6 - 4], the third
    // name.
    for (const auto& [line, name] : c.names) EXPECT_EQ(fill.names[static_cast<std::size_t>(line - c.first)], name) << line;
}

// A first line of 0 names the whole grid, 0 to 100, whatever the last line says; a last line of
// 500 ends at 100; a start after the end or below 0 names nothing. The iroha order runs through 46
// characters and then starts again with a number behind each: from い, index 45 is ん, 46 is い1, 92
// is い2 and 99 is ち2. A later start shortens only the first round: from す, index 1 is ん and 2 is
// already い1. Letters and digits take the next character code instead, so 9 is followed by a
// colon.
CASE_TABLE(
    Patterns, GridNameFill,
    vk_test::case_list(
        name_fill_case{"Defaults",
                       "1",
                       "19",
                       grid_name_pattern::number,
                       "",
                       "1",
                       0,
                       19,
                       {{0, "1"}, {9, "10"}, {18, "19"}}},
        name_fill_case{"NumbersWithPrefixFromLine5",
                       "5",
                       "7",
                       grid_name_pattern::number,
                       "Y",
                       "10",
                       4,
                       7,
                       {{4, "Y10"}, {6, "Y12"}}},
        name_fill_case{"IrohaFromLine0",
                       "0",
                       "3",
                       grid_name_pattern::iroha,
                       "",
                       "い",
                       0,
                       100,
                       {{0, "い"},
                        {1, "ろ"},
                        {2, "は"},
                        {45, "ん"},
                        {46, "い1"},
                        {91, "ん1"},
                        {92, "い2"},
                        {99, "ち2"}}},
        name_fill_case{"IrohaWithPrefixAfterTheTable",
                       "0",
                       "0",
                       grid_name_pattern::iroha,
                       "P",
                       "す",
                       0,
                       100,
                       {{0, "Pす"}, {1, "Pん"}, {2, "Pい1"}, {47, "Pん1"}, {48, "Pい2"}}},
        name_fill_case{"HalfWidthIrohaAfterTheTable",
                       "1",
                       "48",
                       grid_name_pattern::iroha,
                       "",
                       "ﾝ",
                       0,
                       48,
                       {{0, "ﾝ"}, {1, "ｲ1"}, {47, "ｲ2"}}},
        name_fill_case{"GojuonAfterTheTable",
                       "1",
                       "3",
                       grid_name_pattern::next_character,
                       "X",
                       "ん",
                       0,
                       3,
                       {{0, "Xん"}, {1, "Xあ1"}, {2, "Xい1"}}},
        name_fill_case{"KatakanaStartContinuesInHiragana",
                       "1",
                       "3",
                       grid_name_pattern::iroha,
                       "",
                       "ロ",
                       0,
                       3,
                       {{0, "ろ"}, {1, "は"}, {2, "に"}}},
        name_fill_case{"HalfWidthIroha",
                       "1",
                       "3",
                       grid_name_pattern::iroha,
                       "",
                       "ﾆ",
                       0,
                       3,
                       {{0, "ﾆ"}, {1, "ﾎ"}, {2, "ﾍ"}}},
        name_fill_case{"IrohaWithoutKanaStartRepeats",
                       "1",
                       "2",
                       grid_name_pattern::iroha,
                       "X",
                       "A",
                       0,
                       2,
                       {{0, "XA"}, {1, "XA"}}},
        name_fill_case{"NextCharacterLetters",
                       "1",
                       "3",
                       grid_name_pattern::next_character,
                       "X",
                       "A",
                       0,
                       3,
                       {{0, "XA"}, {1, "XB"}, {2, "XC"}}},
        name_fill_case{"NextCharacterDigitsRunPastNine",
                       "1",
                       "10",
                       grid_name_pattern::next_character,
                       "X",
                       "1",
                       0,
                       10,
                       {{0, "X1"}, {8, "X9"}, {9, "X:"}}},
        name_fill_case{"NextCharacterKanaFollowsTheGojuon",
                       "1",
                       "3",
                       grid_name_pattern::next_character,
                       "",
                       "カ",
                       0,
                       3,
                       {{0, "か"}, {1, "き"}, {2, "く"}}},
        name_fill_case{"LastBeyondTheGrid",
                       "99",
                       "500",
                       grid_name_pattern::number,
                       "",
                       "1",
                       98,
                       100,
                       {{99, "2"}}},
        name_fill_case{"StartAfterEnd", "25", "20", grid_name_pattern::number, "", "1", 24, 24, {}},
        name_fill_case{"NegativeStart", "-1", "19", grid_name_pattern::number, "", "1", 0, 0, {}}),
    case_name());

struct spacing_fill_case {
    const char* name;
    const char* first_line;
    const char* last_line;
    // Zero-based and half-open as for the names, but the end is 99 at most where the names reach
    // 100.
    int first, end;
};

class GridSpacingFill : public ::testing::TestWithParam<spacing_fill_case> {};

CASE_TEST(GridSpacingFill, ReachesAtMostLine99) {
    const spacing_fill_case& c = GetParam();
    const grid_fill_lines lines = spacing_fill_lines(c.first_line, c.last_line);
    EXPECT_EQ(lines.first, c.first);
    EXPECT_EQ(lines.end, c.end);
}

CASE_TABLE(Ranges, GridSpacingFill,
           vk_test::case_list(spacing_fill_case{"Defaults", "1", "19", 0, 19},
                              spacing_fill_case{"StartZero", "0", "5", 0, 99},
                              spacing_fill_case{"StartNoNumber", "x", "5", 0, 99},
                              spacing_fill_case{"LastBeyondTheGrid", "90", "100", 89, 99},
                              spacing_fill_case{"StartAfterEnd", "25", "20", 24, 24},
                              spacing_fill_case{"NegativeStart", "-1", "19", 0, 0}),
           case_name());

// In the grid, columns 1 and 2 hold the names and spans of X, columns 3 and 4 those of Y.
class GridLinePageTest : public TextInputTest {
protected:
    grid_line_page& grid_page() { return *form().grid_lines; }
    platform::StringGrid& grid() { return grid_page().StringGrid1; }
    // The row of grid line `line` (1-based).
    static int row(int line) { return line + 1; }
    // Despite its plural name, columns is the index of a single column. Rows after the given
    // number of lines keep their text, and a count of 0 writes nothing.
    void set_spacings(int columns, int lines, const char* spacing) {
        for (int line = 1; line <= lines; ++line) grid().set_cell(columns, row(line), spacing);
    }
};

struct spnmax_case {
    const char* name;
    int spaced_lines;  // lines from line 1 with a spacing of 910, the rest 0
    // One more than the spaced lines, as four spans lie between five lines, but no more than 100.
    int grid_lines;
};

class GridLineCount : public GridLinePageTest, public ::testing::WithParamInterface<spnmax_case> {};

CASE_TEST(GridLineCount, EndsAtTheFirstSpacingOfZero) {
    // Both directions are cleared to 0 first, so that a span the project already holds cannot
    // carry the grid on past the lines spaced below. The order matters: the spacings have to
    // overwrite the zeros.
    set_spacings(2, grid_line_capacity, "0");
    set_spacings(4, grid_line_capacity, "0");
    set_spacings(2, GetParam().spaced_lines, "910");
    set_spacings(4, GetParam().spaced_lines, "910");
    form().Label82Click();
    EXPECT_EQ(vkcom.spnmax[0], GetParam().grid_lines);
    EXPECT_EQ(vkcom.spnmax[1], GetParam().grid_lines);
}

CASE_TABLE(Spacings, GridLineCount,
           vk_test::case_list(spnmax_case{"FourSpans", 4, 5}, spnmax_case{"AllSpaced", 100, 100},
                              spnmax_case{"FirstLineZero", 0, 1}),
           case_name());

TEST_F(GridLinePageTest, SpacingsAreShownInMillimetresAndHeldInMetres) {
    grid().set_cell(2, row(3), "910");
    grid().set_cell(4, row(1), "1820.5");
    grid_page().ComboBox15.set_text("455");
    form().Label82Click();
    EXPECT_NEAR(vkcom.building_shape.span_lengths_x[3], 0.91, 1e-12);
    EXPECT_NEAR(vkcom.building_shape.span_lengths_y[1], 1.8205, 1e-12);
    EXPECT_FLOAT_EQ(vkcom.building_shape.grid_init_spacing, 0.455f);
    // The texts are blanked before the page is shown again, so the values expected below can only
    // come from the stored metres.
    grid().set_cell(2, row(3), "");
    grid_page().ComboBox15.set_text("");
    form().Label81Click();
    EXPECT_EQ(grid().cell(2, row(3)), "910");
    EXPECT_EQ(grid().cell(4, row(1)), "1820.5");
    EXPECT_EQ(grid_page().ComboBox15.text(), "455");
}

// A name field has 8 bytes with its terminator. That leaves room for seven letters, or for three
// kana of two bytes each: a fourth would need bytes 7 and 8, and half a character must not be
// stored.
TEST_F(GridLinePageTest, NamesAreCutToTheirFieldAtACharacter) {
    grid().set_cell(1, row(1), "ABCDEFGHIJ");
    grid().set_cell(3, row(100), "いろはに");
    form().Label82Click();
    EXPECT_STREQ(vkcom.building_shape.axis_names_x[0], "ABCDEFG");
    EXPECT_STREQ(vkcom.building_shape.axis_names_y[99], "いろは");
    form().Label81Click();
    EXPECT_EQ(grid().cell(3, row(100)), "いろは");
}

TEST_F(GridLinePageTest, TheNameFillWithItsDefaultsNamesLines1To19BothWays) {
    grid().set_cell(1, row(20), "keep");
    grid_page().Button1.click();
    for (int line = 1; line <= 19; ++line) {
        EXPECT_EQ(grid().cell(1, row(line)), std::to_string(line));
        EXPECT_EQ(grid().cell(3, row(line)), std::to_string(line));
    }
    EXPECT_EQ(grid().cell(1, row(20)), "keep");
}

// The start of numbered names is read as every box reads a number: full-width digits count
// from the number meant; a text that is no whole number is refused naming the box, and no
// name is written.
TEST_F(GridLinePageTest, TheStartOfNumberedNamesIsTheNumberMeantOrRefused) {
    // A row has either a first name or a message: nullptr in one goes with a text in the other. A
    // negative start is a whole number too and is accepted.
    const struct {
        const char* typed;
        const char* first_name;  // nullptr: refused
        const char* message;
    } cases[] = {
        {"１０", "10", nullptr},
        {"－２", "-2", nullptr},
        {"A", nullptr, "開始文字の入力値[A]は数値ではありません。数値を入力してください"},
        {"1.5", nullptr, "開始文字の入力値[1.5]は整数ではありません。整数を入力してください"},
        {"3000000000", nullptr,
         "開始文字の入力値[3000000000]は範囲外です。-2147483648～2147483647の範囲で入力してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Written afresh for each case, so that a name left by an accepted case cannot pass for a
        // refused one.
        grid().set_cell(1, row(1), "keep");
        grid_page().Edit69.set_text(c.typed);
        if (c.message) platform::script_prompt(platform::PromptKind::confirm_box, c.message);
        grid_page().Button1.click();
        EXPECT_EQ(grid().cell(1, row(1)), c.first_name ? c.first_name : "keep");
    }
}

TEST_F(GridLinePageTest, TheSpacingFillFromLine0LeavesLine100) {
    grid().set_cell(2, row(100), "777");
    grid().set_cell(4, row(5), "300");
    grid_page().Edit66.set_text("0");
    grid_page().ComboBox15.set_text("455");
    // With item 1 only the spans of X are filled, so the 300 in column 4 stays.
    grid_page().RadioGroup12.set_item_index(1);
    grid_page().Button2.click();
    EXPECT_EQ(grid().cell(2, row(1)), "455");
    EXPECT_EQ(grid().cell(2, row(99)), "455");
    EXPECT_EQ(grid().cell(2, row(100)), "777");
    EXPECT_EQ(grid().cell(4, row(5)), "300");
}

TEST_F(GridLinePageTest, TheFillsChangeOnlyTheGridUntilTheStore) {
    const double span = vkcom.building_shape.span_lengths_x[1];
    grid_page().ComboBox15.set_text("1000");
    grid_page().Button2.click();
    EXPECT_EQ(vkcom.building_shape.span_lengths_x[1], span);
    form().Label82Click();
    EXPECT_NEAR(vkcom.building_shape.span_lengths_x[1], 1.0, 1e-12);
}

// A spacing no building can have, typed for the fill or for the store: one message each
// time, no cell filled and nothing stored.
TEST_F(GridLinePageTest, ASpacingNoBuildingCanHaveFillsAndStoresNothing) {
    const float held = vkcom.building_shape.grid_init_spacing;
    const std::string shown = grid_page().ComboBox15.text();
    // One value just above the upper limit, one positive but below 1 mm, and one negative.
    for (const char* spacing : {"100000.1", "0.5", "-910"}) {
        SCOPED_TRACE(spacing);
        // All 200 span cells of both directions are kept, so that a fill which stops halfway would
        // be noticed too.
        std::vector<std::string> cells;
        for (int line = 1; line <= 100; ++line)
            for (int column : {2, 4}) cells.push_back(grid().cell(column, row(line)));
        const std::string refusal =
            std::string("通り間隔 (mm)の入力値[") + spacing + "]は範囲外です。1～100000の範囲で入力してください";
        grid_page().ComboBox15.set_text(spacing);
        platform::script_prompt(platform::PromptKind::confirm_box, refusal);
        grid_page().Button2.click();
        std::vector<std::string> after;
        for (int line = 1; line <= 100; ++line)
            for (int column : {2, 4}) after.push_back(grid().cell(column, row(line)));
        EXPECT_EQ(after, cells);
        EXPECT_EQ(grid_page().ComboBox15.text(), shown);
        // The refused fill has put the earlier text back into the box, so the bad spacing must be
        // typed and its message scripted again for the store.
        grid_page().ComboBox15.set_text(spacing);
        platform::script_prompt(platform::PromptKind::confirm_box, refusal);
        form().Label82Click();
        EXPECT_EQ(vkcom.building_shape.grid_init_spacing, held);
        EXPECT_EQ(grid_page().ComboBox15.text(), shown);
    }
}

}  // namespace
}  // namespace vk_test

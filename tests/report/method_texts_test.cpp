// The fixed texts of the wall-quantity report: their lines as composed, the blocks of the
// wall-quantity check, every box's columns, and the page broken before a block that no
// longer fits the printed page.
#include "report/method_texts.h"

#include "model/building_model.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/box_columns.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using writer = int (*)();

// Fixture shared by the tests of the fixed texts. Both parameterized suites below derive from it,
// so every case starts from a reset model and its own OutputFixture.
class MethodTexts : public ::testing::Test {
protected:
    void SetUp() override { reset_model(false); }

    // Selects the text target anew before each writer, so the returned lines are those of that
    // writer alone; the block indices checked below count from its first line. The writer's int
    // result is dropped.
    static Lines printed(writer print) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(MethodTexts, AllSixAsComposed) {
    Lines lines;
    // The order of the writers is part of the expectation: their lines are joined into one text
    // and compared with a single golden file.
    for (writer print : {print_wall_quantity_method_text, print_balance_check_method_text,
                         print_joint_method_intro_text, print_wall_quantity_check_text,
                         print_eccentricity_method_text, print_joint_n_value_method_text}) {
        const Lines text = printed(print);
        lines.insert(lines.end(), text.begin(), text.end());
    }
    EXPECT_TRUE(matches_golden(fixture_path("report/method_texts.txt"), utf8_text(lines)));
    EXPECT_EQ(count_of(lines, "\f"), 0);
}

TEST_F(MethodTexts, WallQuantityCheckInItsFourBlocks) {
    const Lines lines = printed(print_wall_quantity_check_text);
    // The sum spells out the block lengths: 16, 22, 13 and 13 lines put the block starts at
    // indices 0, 16, 38 and 51. A line added to one block shifts every later index.
    ASSERT_EQ(lines.size(), 16u + 22u + 13u + 13u);
    EXPECT_EQ(lines[0].rfind(" ◎壁量の確認", 0), 0u);
    EXPECT_EQ(lines[16], "  表１ 軸組の倍率（壁倍率）");
    EXPECT_EQ(lines[38], "  表２ 床面積に乗ずる数値（必要壁量計算のα）");
    EXPECT_EQ(lines[51], " ◎壁量充足率及び壁量充足率比の確認");
}

TEST_F(MethodTexts, EveryBoxKeepsItsColumns) {
    Lines lines = printed(print_wall_quantity_check_text);
    const Lines joints = printed(print_joint_n_value_method_text);
    lines.insert(lines.end(), joints.begin(), joints.end());
    const std::vector<Lines> boxes = boxes_of(lines);
    // The count is asserted first because the loop over the boxes would pass without checking
    // anything if none were found.
    ASSERT_EQ(boxes.size(), 6u);
    for (const Lines& box : boxes) expect_aligned(box);
}

struct break_case {
    std::string name;
    writer print;
    // The line count set before the writer runs, as if the page were already filled that far.
    int lines_on_page;
    std::size_t break_at;  // the form feed's line
};

// In each difference the first number is the count reached at the block that must break, the rest
// the lines written before it. For FloorFactorTable, 70 - 16 - 22 = 32 is the start; 38 lines
// later the count is 70 and the form feed stands at index 38.
const break_case break_cases[] = {
    {"WallQuantityFirstBlock", print_wall_quantity_check_text, 70, 0},
    {"WallMultiplierTable", print_wall_quantity_check_text, 65 - 16, 16},
    {"FloorFactorTable", print_wall_quantity_check_text, 70 - 16 - 22, 38},
    {"CentreOfRigidity", print_eccentricity_method_text, 76 - 7, 7},
    {"JointClassTable", print_joint_n_value_method_text, 64 - 23, 23},
};

class MethodPageBreaks : public MethodTexts, public ::testing::WithParamInterface<break_case> {};

CASE_TEST(MethodPageBreaks, ABlockThatNoLongerFitsStartsAPrintedPage) {
    const break_case& c = GetParam();
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    set_line_count(c.lines_on_page);
    c.print();
    const Lines lines = current_text_target_lines();
    end_print_document();
    // Exactly one break is required, since the search below finds only the first and would not
    // notice a second.
    ASSERT_EQ(count_of(lines, "\f"), 1);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "\f") - lines.begin(),
              static_cast<long>(c.break_at));
}

CASE_TABLE(Method, MethodPageBreaks, break_cases, case_name());

struct blocks_case {
    std::string name;
    writer print;
};

const blocks_case block_texts[] = {
    {"WallQuantityCheck", print_wall_quantity_check_text},
    {"EccentricityMethod", print_eccentricity_method_text},
    {"JointNValueMethod", print_joint_n_value_method_text},
};

class MethodTextOnSheets : public MethodTexts, public ::testing::WithParamInterface<blocks_case> {};

// The text written from every line a printed sheet's body holds: no line stands below the
// sheet's last line, a page break parts no box, the text is whole, and from the top of a
// sheet that holds it all it is not broken.
CASE_TEST(MethodTextOnSheets, StandsOnTheSheetFromEveryStartingLine) {
    const writer print = GetParam().print;
    // Taken before the printed report begins, as the unpaged reference for every starting line.
    const Lines whole = printed(print);
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    for (int start = first_body_line; start < page_body_end; ++start) {
        select_text_target(nullptr, 1);
        set_line_count(start);
        print();
        const Lines lines = current_text_target_lines();
        Lines unbroken;
        // Follows the line on the sheet independently of the writer: it begins at the set count,
        // returns to first_body_line at a form feed and advances by one per text line.
        int line = start;
        bool in_box = false;
        for (const std::string& text : lines) {
            if (text == "\f") {
                EXPECT_FALSE(in_box) << "from line " << start;
                line = first_body_line;
                continue;
            }
            EXPECT_LT(line, page_body_end) << "from line " << start << ": " << platform::cp932_to_utf8(text);
            ++line;
            // The line with the closing corner already counts as outside, so a break directly
            // after a box is accepted, while one after its top rule or a row is not.
            in_box = (in_box || holds(text, "┌")) && !holds(text, "└");
            unbroken.push_back(text);
        }
        EXPECT_EQ(unbroken, whole) << "from line " << start;
        // A text of N lines from first_body_line ends at first_body_line + N - 1, which must stay
        // below page_body_end; a longer text has to break, so it is exempt.
        if (start == first_body_line && static_cast<int>(whole.size()) <= page_body_end - first_body_line) {
            EXPECT_EQ(count_of(lines, "\f"), 0);
        }
    }
    end_print_document();
}

CASE_TABLE(Method, MethodTextOnSheets, block_texts, case_name());

}  // namespace
}  // namespace vk_test

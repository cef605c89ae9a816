// The report table of the diaphragm-omission check on a storey of two X wall lines under
// one floor-multiplier region, and its page rule.
#include "report/construction/diaphragm_omission_table.h"

#include "construction/diaphragm_omission.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/report_line_writer.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/construction/diaphragm_variations.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

// The row of a wall line. The rules that follow its own cells run into the cells of the span
// below, so line rows and span rows interlock and must be compared whole.
const char* const x1_row =
    "│X1      │ 3.640│　－　│　－　│－├───┼───┼─────┼──┼───┼───┼───┼───┤";
const char* const y_span_line =
    "├────┼───┼───┼───┼─┤ 7.280│ 3.640│  3.92  OK│ 1.0│ 16.07│  OK　│  3.15│  OK　│";
const char* const closing_rule =
    "└────┴───┴───┴───┴─┴───┴───┴─────┴──┴───┴───┴───┴───┘";

// Asks for an equal line anywhere in the output. Tests that care about the position index the
// lines themselves.
bool holds_line(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The table of the check on the main form's screen target.
Lines report_table() {
    select_text_target(nullptr, 1);
    // The check is worked out at the moment of printing, so a change to the model has to be made
    // before this function is called.
    print_diaphragm_omission_table(diaphragm_omission_of());
    return current_text_target_lines();
}

TEST(DiaphragmOmissionTable, WholeTableOfTheFixture) {
    OutputFixture fixture;
    start_diaphragm_building();
    const Lines lines = report_table();
    std::string text;
    for (const std::string& line : lines) text += platform::cp932_to_utf8(line) + "\n";
    EXPECT_TRUE(matches_golden(fixture_path("construction/diaphragm_omission.txt"), text));
    ASSERT_GE(lines.size(), 22u);
    // The first direction's block starts at index 11 after an empty line. Its heading takes the
    // lines up to index 19, and the rows of line Y1 and of the first span follow.
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "1階　Ｘ方向");
    EXPECT_EQ(lines[20], y1_row);
    EXPECT_EQ(lines[21], x_span_line);
    EXPECT_TRUE(holds_line(lines, x1_row));
    EXPECT_TRUE(holds_line(lines, y_span_line));
    EXPECT_EQ(lines.back(), closing_rule);
}

class DiaphragmOmissionTable : public ::testing::TestWithParam<VariationCase> {};

CASE_TEST(DiaphragmOmissionTable, WritesTheTable) {
    const VariationCase& c = GetParam();
    OutputFixture fixture;
    start_diaphragm_building();
    if (c.change) c.change();
    const Lines lines = report_table();
    // A case without expected lines demands that nothing at all is written; the loop below would
    // pass on any output.
    if (c.table_lines.empty()) {
        EXPECT_EQ(lines, Lines{});
    }
    for (const std::string& line : c.table_lines)
        EXPECT_TRUE(holds_line(lines, line)) << platform::cp932_to_utf8(line);
}

CASE_TABLE(Cases, DiaphragmOmissionTable, diaphragm_variations, case_name());

// A printed report in which the table begins at line 62 of a page.
TEST(DiaphragmOmissionPages, RowThatNoLongerFitsClosesThePageAndRepeatsTheHeading) {
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    PageSetupAnswer answer(1, 0);
    start_diaphragm_building();
    // The document is begun before the target, canvas and page view are set up. The line count
    // comes last, so that the table starts at 62 whatever these steps did to it.
    begin_print_document();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    setup_figure_extent(0);
    set_line_count(62);
    print_diaphragm_omission_table(diaphragm_omission_of());
    // The recorder must show exactly one page change: the table needs two pages from this start.
    const Lines calls = fixture.printer_calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "new_page"), 1);
    // Joins the texts sent to the printer in drawing order. At this point it ends with page 1,
    // because the lines of page 2 are still held in the text target.
    std::string printed;
    for (const platform::CanvasRecord& record : fixture.printer_recorder().records())
        if (record.operation == "text_out") printed += record.text;
    // The printer takes the texts without their blanks.
    std::string page_end = std::string(x_span_line) + closing_rule;
    // Removes single-byte blanks only. A CP932 character never has that value as its second byte,
    // so double-byte characters stay whole.
    page_end.erase(std::remove(page_end.begin(), page_end.end(), ' '), page_end.end());
    // The min keeps the start position from going below zero when less was printed than expected;
    // the comparison then fails normally.
    EXPECT_EQ(printed.substr(printed.size() - std::min(printed.size(), page_end.size())), page_end);
    const Lines page_2 = current_text_target_lines();
    ASSERT_GE(page_2.size(), 21u);
    EXPECT_EQ(page_2[0], " 水平構面構造計算省略条件");
    EXPECT_EQ(page_2[11], "1階　Ｘ方向");
    // The first ten bytes are the box character, two bytes, and the eight-byte name cell. Y2
    // stands at index 20, where Y1 stood on page 1, so the full heading has been repeated.
    EXPECT_EQ(page_2[20].substr(0, 10), "│Y2      ");
    end_print_document();
}

}  // namespace
}  // namespace vk_test

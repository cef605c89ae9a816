// Report lines written into a printed document under the 88-line page rule: results, the
// line counter, the page events on the printer, and the pages of the printed PDF.
#include "output/report_line_writer.h"

#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include "tests/support/case_table.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A chapter begun in a printed document on a small building.
class ReportWriter : public ::testing::Test {
protected:
    // The building comes before the document because a page break needs a plan grid: without one
    // the line that caused the break is dropped, as BreakWithoutAGridDropsTheLine shows.
    ReportWriter() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 600)) {
        vk_test::figure_building b;
        b.spans_x.assign(3, 0.91);
        b.spans_y.assign(2, 0.91);
        vk_test::build_figure_building(b);
        vk_test::begin_printed_report();
    }
    // Runs while fixture_ and answer_ still exist, so the document ends with its printer in place.
    // The output mode is shared state that the OutputMode tests change, hence the return to 0.
    ~ReportWriter() override {
        if (document_open_) end_print_document();
        set_report_output_mode(0);
    }

    // For tests that read the finished PDF. Clearing the flag keeps the destructor from ending the
    // document a second time.
    void end_document() {
        end_print_document();
        document_open_ = false;
    }

    // Counts breaks, not pages: a document still on its first page gives 0.
    int pages_broken() const {
        Lines calls = fixture_.printer_calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "new_page"));
    }
    // Texts drawn on the printer so far.
    std::string printed_text() {
        // Texts are joined in drawing order with nothing between them, so the lines FIRST and LAST
        // read FIRSTLAST. Lines still waiting in the text target aren't included; they are drawn
        // when their page is printed.
        std::string text;
        for (const platform::CanvasRecord& record : fixture_.printer_recorder().records())
            if (record.operation == "text_out") text += record.text;
        return text;
    }

    vk_test::OutputFixture fixture_;
    vk_test::PageSetupAnswer answer_{1, 0};
    bool document_open_ = true;
};

TEST_F(ReportWriter, EightyEighthLineFillsThePageAndTheNextBreaksIt) {
    report_line("FIRST");
    // Moves the count to the foot of the page without writing the lines between, so the target
    // still holds FIRST alone.
    output_ctx.line_counter = 87;
    EXPECT_EQ(report_line("LAST"), 88);
    EXPECT_EQ(pages_broken(), 0);
    // The count is 88, so the page is printed first; the new one starts at 6 and this line makes
    // 7.
    EXPECT_EQ(report_line("NEXT"), 7);
    EXPECT_EQ(pages_broken(), 1);
    EXPECT_NE(printed_text().find("FIRSTLAST"), std::string::npos) << printed_text();
    EXPECT_EQ(current_text_target_lines(), (Lines{"NEXT"}));
}

// A run's heading and its label at the foot of a full page go along to the next page with
// the first line they head, still headings there; a blank line above them stays.
TEST_F(ReportWriter, HeadingsAtTheFootGoAlongWithTheFirstLineTheyHead) {
    report_line("FIRST");
    output_ctx.line_counter = 85;
    report_line("");
    report_heading_by_mode("RUN");
    report_line("");
    report_heading_by_mode("LABEL");
    // The new page starts at 6 and takes RUN, the blank line, LABEL and BODY, which makes 10.
    EXPECT_EQ(report_line("BODY"), 10);
    EXPECT_EQ(pages_broken(), 1);
    // RUN must be missing from the printed first page: the heading is moved, not copied.
    EXPECT_EQ(printed_text().find("RUN"), std::string::npos) << printed_text();
    EXPECT_EQ(current_text_target_lines(), (Lines{"RUN", "", "LABEL", "BODY"}));
    EXPECT_TRUE(is_heading_line(current_text_target_lines(), 0));
    EXPECT_FALSE(is_heading_line(current_text_target_lines(), 1));
    EXPECT_TRUE(is_heading_line(current_text_target_lines(), 2));
    // Prints the second page, since headings are listed with the sheet they were printed on.
    report_new_page();
    const std::vector<printed_heading>& printed = printed_heading_lines();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].sheet, 2);
    EXPECT_EQ(printed[0].text, "RUN");
}

TEST_F(ReportWriter, NeverBreaksOnAnImageOfTheResultWindow) {
    select_canvas("Image13");
    output_ctx.line_counter = 300;
    EXPECT_EQ(report_line("A"), 301);
    // The result tells whether a page was broken, not the count: 0 here, although the count goes
    // from 301 to 303.
    EXPECT_EQ(report_blank_lines(2), 0);
    EXPECT_EQ(output_ctx.line_counter, 303);
    EXPECT_EQ(pages_broken(), 0);
}

TEST_F(ReportWriter, BlankLinesStopAtTheBreakAndTheRestAreDropped) {
    report_line("FIRST");
    output_ctx.line_counter = 87;
    EXPECT_EQ(report_blank_lines(3), 1);
    EXPECT_EQ(pages_broken(), 1);
    EXPECT_EQ(output_ctx.line_counter, 6);
    EXPECT_TRUE(current_text_target_lines().empty());
    EXPECT_EQ(report_blank_lines(3), 0);
    EXPECT_EQ(output_ctx.line_counter, 9);
}

TEST_F(ReportWriter, BreakWithoutAGridDropsTheLine) {
    // Slot 1 holds the first X span, and a zero there ends the list at once, leaving no X spans.
    vkcom.building_shape.span_lengths_x[1] = 0.0;
    report_line("FIRST");
    output_ctx.line_counter = 88;
    // The page is still broken, but the line reaches neither page and the result is 0 instead of a
    // count.
    EXPECT_EQ(report_line("LOST"), 0);
    EXPECT_EQ(pages_broken(), 1);
    EXPECT_TRUE(current_text_target_lines().empty());
    output_ctx.line_counter = 88;
    EXPECT_EQ(report_blank_lines(1), 0);
}

struct NearlyFullCase {
    int line_counter;
    bool dxf_open;
    int result;
};

class PageNearlyFull : public ReportWriter, public ::testing::WithParamInterface<NearlyFullCase> {};

CASE_TEST(PageNearlyFull, WhenFewerLinesRemainThanAsked) {
    const NearlyFullCase& c = GetParam();
    if (c.dxf_open) {
        ASSERT_TRUE(output_ctx.dxf_file.open(fixture_.folder.file("sheet.dxf")));
    }
    output_ctx.line_counter = c.line_counter;
    EXPECT_EQ(report_page_nearly_full(10), c.result);
    if (c.dxf_open) output_ctx.dxf_file.close();
}

// Ten lines are asked for. 77 + 10 = 87 stays below 88 and gives 0, while 78 + 10 = 88 already
// counts as nearly full. An open DXF file turns the answer to 0 at the same count.
CASE_TABLE(Cases, PageNearlyFull,
           vk_test::case_list(NearlyFullCase{77, false, 0}, NearlyFullCase{78, false, 1},
                              NearlyFullCase{78, true, 0}));

struct ModeCase {
    int mode;
    int result;  // with six lines on the page
    Lines written;
};

class OutputMode : public ReportWriter, public ::testing::WithParamInterface<ModeCase> {};

CASE_TEST(OutputMode, DecidesWhetherTheLineIsWrittenAndCounted) {
    set_report_output_mode(GetParam().mode);
    EXPECT_EQ(report_line_by_mode("X"), GetParam().result);
    EXPECT_EQ(current_text_target_lines(), GetParam().written);
}

// Mode 0 writes and counts the line, 1 writes it without counting and 2 does neither; an uncounted
// line returns 0. Adding 256 changes nothing: 256 acts as 0 and 257 as 1.
CASE_TABLE(Cases, OutputMode,
           vk_test::case_list(ModeCase{0, 7, {"X"}}, ModeCase{1, 0, {"X"}}, ModeCase{2, 0, {}},
                              ModeCase{256, 7, {"X"}}, ModeCase{257, 0, {"X"}}));

TEST_F(ReportWriter, NewPageKeepsTheFigure) {
    report_line("A");
    // 0.25 has an exact binary form, so the plain comparison after the break holds.
    figure_scale = 0.25f;
    report_new_page();
    EXPECT_EQ(pages_broken(), 1);
    EXPECT_EQ(output_ctx.line_counter, 6);
    EXPECT_EQ(figure_scale, 0.25f);
    EXPECT_NE(printed_text().find("A"), std::string::npos);
}

TEST_F(ReportWriter, TwoHundredLinesFillThreePrintedPages) {
    for (int i = 1; i <= 200; ++i) report_line(platform::format_text("L%03d", i));
    // The last 36 lines don't fill a page, so no break has printed them; they have to be printed
    // before the document is ended.
    print_text_target(10, 6);
    end_document();

    std::vector<std::string> pages = vk_test::pdf_page_texts(fixture_.pdf_file());
    ASSERT_EQ(pages.size(), 3u);
    // Each page counts from 6 to 88 and so holds 82 lines: 1 to 82, 83 to 164, and the remaining
    // 165 to 200.
    const int first[] = {1, 83, 165}, last[] = {82, 164, 200};
    for (int p = 0; p < 3; ++p) {
        std::string run;
        for (int i = first[p]; i <= last[p]; ++i) run += platform::format_text("L%03d", i);
        EXPECT_NE(pages[p].find(run), std::string::npos) << p << ": " << pages[p];
        EXPECT_EQ(pages[p].find(platform::format_text("L%03d", last[p] + 1)), std::string::npos)
            << p;
        EXPECT_NE(pages[p].find(platform::format_text("%d頁", p + 1)), std::string::npos) << p;
    }
}

}  // namespace

// The rules both printed reports follow: the storey captions of their plans, the storeys a
// loop visits, and the plan sections that print a storey's page windows one to a page or
// two to a page with the storey's table under the last one.
#include "results/reports/report_run.h"

#include "model/building_model.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the report helpers through the global state they read. The caption and level tests set
// fields of vkcom and compare the returned values directly. The section tests print between
// begin_report_block and end_report_document, then read the PDF back page by page. Their callbacks
// note each window they are handed, so the order and page half of the windows can be compared with
// the text that reached the paper. report_document_open and report_page_pending carry state from
// one block to the next, so the fixture zeroes both around each test.
struct storey_set {
    int kai;
    int penthouse;
    int penthouse_as_fourth;
    int concrete_storeys_below;
};

// Writes all four fields on each call, so no row of the caption table depends on the row before
// it.
void set_storeys(const storey_set& s) {
    vkcom.kai = s.kai;
    vkcom.penthouse_flag = s.penthouse;
    vkcom.penthouse_as_fourth = s.penthouse_as_fourth;
    vkcom.zone_info.storey_number_offset = s.concrete_storeys_below;
}

// A plain storey is numbered level + 1 + storeys below: level 0 over two concrete storeys reads 3
// 階, with 4 階床 above it. The top timber storey reads 屋根 instead of a floor number. With a
// penthouse above two storeys, levels 1 and 2 both read 屋根, unless the penthouse counts as a
// storey: then level 2 becomes 3 階 and level 1 gets 3 階床.
TEST(ReportRunCaptions, PlanAndStoreyCaptionsFollowThePenthouseAndTheConcreteStoreys) {
    const struct {
        storey_set storeys;
        int level;
        const char* plan;
        const char* storey;
    } cases[] = {
        {{2, 1, 0, 0}, 2, "  PH 階 ( 屋根 )", "  PH 階"},
        {{2, 1, 0, 0}, 1, "  2 階 ( 屋根 )", "  2 階"},
        {{2, 1, 0, 0}, 0, "  1 階 ( 2 階床 )", "  1 階"},
        {{2, 1, 1, 0}, 2, "  3 階 ( 屋根 )", "  3 階"},
        {{2, 1, 1, 0}, 1, "  2 階 ( 3 階床 )", "  2 階"},
        {{2, 0, 0, 2}, 0, "  3 階 ( 4 階床 )", "  3 階"},
        {{2, 0, 0, 2}, 1, "  4 階 ( 屋根 )", "  4 階"},
        {{1, 0, 0, 0}, 0, "  1 階 ( 屋根 )", "  1 階"},
    };
    for (const auto& c : cases) {
        set_storeys(c.storeys);
        SCOPED_TRACE(testing::Message() << "kai " << c.storeys.kai << " penthouse " << c.storeys.penthouse
                                        << " fourth " << c.storeys.penthouse_as_fourth << " below "
                                        << c.storeys.concrete_storeys_below << " level " << c.level);
        EXPECT_EQ(plan_caption(c.level), c.plan);
        EXPECT_EQ(storey_caption(c.level), c.storey);
    }
}

// Kind 1 runs down to level 0, while kinds 2 and 3 stop at level 1. A top below that last level
// gives an empty list, as with kind 2 and top 0, or kind 1 and top -1.
TEST(ReportRunLevels, StoreyLoopsRunDownAndLeaveOutAFirstStoreyNotOfTimber) {
    const struct {
        int structure_kind;
        int top;
        std::vector<int> levels;
    } cases[] = {
        {1, 2, {2, 1, 0}},
        {2, 2, {2, 1}},
        {3, 1, {1}},
        {2, 0, {}},
        {1, -1, {}},
    };
    for (const auto& c : cases) {
        vkcom.building_shape.structure_kind = c.structure_kind;
        EXPECT_EQ(report_levels_down(c.top), c.levels) << "kind " << c.structure_kind << " top " << c.top;
    }
}

// The two-by-three building (three spans in X, two in Y) split one X span and two Y spans
// to a window: three windows on its one storey.
class ReportPlanSectionTest : public testing::Test {
protected:
    void SetUp() override {
        vk_test::build_two_by_three();
        // Spans per window, X first: three X spans by ones start windows at 0, 1 and 2, and two Y
        // spans by twos leave a single start at 0.
        vkcom.plan_split_unit[0] = 1;
        vkcom.plan_split_unit[1] = 2;
        report_document_open = 0;
        report_page_pending = 0;
    }
    void TearDown() override {
        // The flags are globals that outlive the fixture, so a test stopped by a failed assertion
        // must not hand an open document to the next one.
        report_document_open = 0;
        report_page_pending = 0;
    }

    // Level, X start and Y start make the name, so 窓0-2-0 is the window of level 0 from X index 2.
    // The same text is printed and noted, which lets a page be matched to its drawing call.
    std::string window_name(const plan_window& w) const {
        return "窓" + std::to_string(w.level) + "-" + std::to_string(w.x) + "-" + std::to_string(w.y);
    }

    vk_test::OutputFixture fixture;
    std::vector<std::string> drawn;
};

TEST_F(ReportPlanSectionTest, FullPagePlansPrintEveryWindowOnAPageOfItsOwn) {
    begin_report_block();
    print_full_page_plans({0}, {[&](const plan_window& w) { put_text_line(window_name(w)); },
                                [&](const plan_window& w) { drawn.push_back(window_name(w)); }});
    // The break after the last window is left pending instead of being made at once. A following
    // block would make it, while ending the document here adds no blank fourth page.
    EXPECT_EQ(report_page_pending, 1);
    ASSERT_EQ(end_report_document(), 0);

    EXPECT_EQ(drawn, (std::vector<std::string>{"窓0-0-0", "窓0-1-0", "窓0-2-0"}));
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    // Must stop the test on a mismatch, because the loop below indexes three pages.
    ASSERT_EQ(pages.size(), 3u);
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(vk_test::holds(pages[page], drawn[page])) << "page " << page + 1;
    EXPECT_EQ(report_document_open, 0);
    EXPECT_EQ(report_page_pending, 0);
}

// Window 0 takes the upper half of page 1, window 1 the lower half, and window 2 the upper half of
// page 2. The lower half of page 2 is then free for the table, so write_table receives false.
TEST_F(ReportPlanSectionTest, HalfPagePlansPairWindowsAndPutTheTableUnderTheLastOne) {
    std::vector<bool> table_on_new_page;
    half_page_plan_section section;
    section.write_lines = [&](const plan_window& w) { put_text_line(window_name(w)); };
    // Runs for both halves, unlike the printed lines, which show up only for upper-half windows.
    section.draw = [&](const plan_window& w) { drawn.push_back(window_name(w) + (w.upper_half ? "上" : "下")); };
    section.write_table = [&](int level, bool upper_half) {
        table_on_new_page.push_back(upper_half);
        put_text_line("表" + std::to_string(level));
    };
    begin_report_block();
    print_half_page_plans({0}, section);
    ASSERT_EQ(end_report_document(), 0);

    EXPECT_EQ(drawn, (std::vector<std::string>{"窓0-0-0上", "窓0-1-0下", "窓0-2-0上"}));
    EXPECT_EQ(table_on_new_page, std::vector<bool>{false});
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(vk_test::holds(pages[0], "窓0-0-0"));
    EXPECT_FALSE(vk_test::holds(pages[0], "窓0-1-0")) << "a lower half carries no caption";
    EXPECT_TRUE(vk_test::holds(pages[1], "窓0-2-0"));
    EXPECT_TRUE(vk_test::holds(pages[1], "表0"));
}

// Two windows fill both halves of page 1, so no room is left under the last one. The table gets
// upper_half true and lands on page 2.
TEST_F(ReportPlanSectionTest, AnEvenCountOfWindowsPutsTheTableOnANewPage) {
    vkcom.plan_split_unit[0] = 2;  // windows from X index 0 and 2
    std::vector<bool> table_on_new_page;
    half_page_plan_section section;
    section.write_lines = [&](const plan_window& w) { put_text_line(window_name(w)); };
    section.draw = [](const plan_window&) {};
    section.write_table = [&](int level, bool upper_half) {
        table_on_new_page.push_back(upper_half);
        put_text_line("表" + std::to_string(level));
    };
    begin_report_block();
    print_half_page_plans({0}, section);
    ASSERT_EQ(end_report_document(), 0);

    EXPECT_EQ(table_on_new_page, std::vector<bool>{true});
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(vk_test::holds(pages[0], "表0"));
    EXPECT_TRUE(vk_test::holds(pages[1], "表0"));
}

// Two blocks in a row share page 1 because no break is waiting between them. Once the flag is
// raised, the third block makes the break and clears it, giving two pages in one document.
TEST_F(ReportPlanSectionTest, ABlockBeginsTheDocumentOnceAndBreaksOnlyAPendingPage) {
    begin_report_block();
    EXPECT_EQ(report_document_open, 1);
    print_text_at(10, 6, [] { put_text_line("一頁目"); });
    begin_report_block();  // nothing pending: same page
    print_text_at(10, 20, [] { put_text_line("同じ頁"); });
    // Raised by hand, in place of a plan section that would leave its last page waiting.
    report_page_pending = 1;
    begin_report_block();
    EXPECT_EQ(report_page_pending, 0);
    print_text_at(10, 6, [] { put_text_line("二頁目"); });
    ASSERT_EQ(end_report_document(), 0);

    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(vk_test::holds(pages[0], "一頁目"));
    EXPECT_TRUE(vk_test::holds(pages[0], "同じ頁"));
    EXPECT_TRUE(vk_test::holds(pages[1], "二頁目"));
    // Ending again with nothing open returns 0 as well, so a second call is not an error.
    EXPECT_EQ(end_report_document(), 0) << "no document left to end";
}

// The frames of both directions two to a page: three windows along each of the three Y
// lines, then one along each of the four X lines, each figure captioned with its line.
TEST_F(ReportPlanSectionTest, ElevationsPairTheFramesOfBothDirectionsAndCaptionEachOne) {
    // The captions checked below contain line names such as Y1 and X4, so the lines are named
    // before printing.
    vk_test::name_grid_lines();
    std::vector<std::string> windows;
    begin_report_block();
    print_elevations({[](const elevation_window& w) {
                          // The flag is set for the very first window only and not again when the
                          // direction changes, which is why the heading is expected on page 1
                          // alone.
                          if (w.first_of_section) put_text_line("見出し");
                      },
                      [&](const elevation_window& w) {
                          // Direction, line and start, then the half: 1-0-0下 is the first X line
                          // in the lower half of a page.
                          windows.push_back(std::to_string(w.direction) + "-" + std::to_string(w.line) + "-" +
                                            std::to_string(w.start) + (w.upper_half ? "上" : "下"));
                      },
                      nullptr});
    ASSERT_EQ(end_report_document(), 0);

    // Three lines of three windows and four lines of one make 13. The halves alternate straight
    // through, without restarting at a new line or direction, so 1-0-0 falls under 0-2-2 on page
    // 5.
    const std::vector<std::string> expected = {"0-0-0上", "0-0-1下", "0-0-2上", "0-1-0下", "0-1-1上",
                                               "0-1-2下", "0-2-0上", "0-2-1下", "0-2-2上", "1-0-0下",
                                               "1-1-0上", "1-2-0下", "1-3-0上"};
    EXPECT_EQ(windows, expected);
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    // Thirteen windows at two to a page fill six pages and the upper half of a seventh.
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_TRUE(vk_test::holds(pages[0], "見出し"));
    // Page 1 holds starts 0 and 1 of the same line, so its caption appears twice; here the lower
    // half is captioned too.
    EXPECT_EQ(vk_test::occurrences(pages[0], "Ｘ方向Y1通り"), 2);
    EXPECT_TRUE(vk_test::holds(pages[4], "Ｘ方向Y3通り"));
    EXPECT_TRUE(vk_test::holds(pages[4], "Ｙ方向X1通り"));
    EXPECT_TRUE(vk_test::holds(pages[6], "Ｙ方向X4通り"));
    for (std::size_t p = 1; p < pages.size(); ++p) EXPECT_FALSE(vk_test::holds(pages[p], "見出し"));
}

}  // namespace

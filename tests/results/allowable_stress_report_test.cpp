// The allowable-stress report as the print-job window prints it: the cover once, the contents
// with the pages the counting pass found, and the general chapter laid out on its pages.
#include "results/reports/allowable_stress_report.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "platform/canvas_recorder.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "report/title_contents.h"
#include "results/print_job/print_job_form.h"
#include "tests/results/printed_report_pages.h"
#include "tests/support/case_table.h"
#include "tests/support/foundation_builder.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

using vk_test::printed_page;
using place = vk_test::printed_place;

class AllowableStressReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The model is built before the form is created, and the tests that rebuild inside a loop
        // keep the same order.
        build({1, 0, 0, 0});
        platform::create_form(insatu);
    }
    // Some tests also call this between their cases. Freeing the form drops its ticked boxes, and
    // the case range and the two report flags are globals that would otherwise carry over. Such a
    // call must be followed by a new create_form, because the framework runs TearDown once more at
    // the end.
    void TearDown() override {
        platform::free_form(insatu);
        set_report_case_range(0, 5);
        report_document_open = 0;
        report_page_pending = 0;
    }

    struct storeys {
        int kai;
        int penthouse;
        int penthouse_as_fourth;
        // Goes into the storey number offset: with 2 here, a two-storey building has its storeys
        // captioned 3 and 4.
        int concrete_below;
    };
    // A new project cut down to two spans of 3 m each way.
    void build(const storeys& s) {
        // The whole model is reset, so anything a test adds, such as a foundation beam or another
        // structure kind, has to come after build.
        reset_model(false);
        set_new_project_defaults();
        building_shape_area& shape = vkcom.building_shape;
        // The defaults may hold more spans than the two wanted, so all are cleared before spans 1
        // and 2 are set. Index 0 stays 0.
        for (double& span : shape.span_lengths_x) span = 0.0;
        for (double& span : shape.span_lengths_y) span = 0.0;
        for (int k : {1, 2}) shape.span_lengths_x[k] = shape.span_lengths_y[k] = 3.0;
        // Both calls follow the writing of the spans, so that what they renew fits the two 3 m
        // spans and not the default ones.
        recount_spnmax();
        update_node_coordinates();
        vkcom.kai = s.kai;
        vkcom.penthouse_flag = s.penthouse;
        vkcom.penthouse_as_fourth = s.penthouse_as_fourth;
        vkcom.zone_info.storey_number_offset = s.concrete_below;
        vkcom.zone_info.zone_analysis_flag = 0;
    }

    void tick(std::initializer_list<int> boxes) {
        // Boxes ticked earlier stay ticked, so several calls add up: the contents test ticks the
        // cover first and the chapters after it.
        for (int number : boxes) insatu->check_box(number)->set_checked(true);
    }

    int print() { return print_allowable_stress_report(*insatu); }

    // The printed pages rebuilt from the printer's text cells.
    std::vector<printed_page> printed_pages() { return vk_test::printed_pages(output.printer_recorder()); }

    // The first place from page `first_page` on.
    place first_place_of(const std::string& text, int first_page = 1) {
        const std::vector<printed_page> pages = printed_pages();
        // Pages count from 1 for the caller and from 0 in the vector. A first_page beyond the last
        // page finds nothing.
        for (std::size_t p = first_page - 1; p < pages.size(); ++p)
            for (const auto& [row, line] : pages[p])
                if (line.find(text) != std::string::npos) return {static_cast<int>(p) + 1, row};
        // The tests read page 0 of this empty place as "not found", which no real page can be
        // mistaken for.
        return {};
    }

    int times_printed(const std::string& text) {
        // Each row is searched by itself, so a text that runs over two rows is not counted.
        int times = 0;
        for (const printed_page& page : printed_pages())
            for (const auto& [row, line] : page) times += vk_test::occurrences(line, text);
        return times;
    }

    vk_test::OutputFixture output;
    // The cover and the contents are the first two pages.
    vk_test::PageSetupAnswer page_setup{3, 0};
};

// The page the contents line holding the entry ends with; -1 without that line.
int stress_contents_number(const printed_page& contents, const std::string& entry) {
    for (const auto& [row, line] : contents) {
        if (line.find(entry) == std::string::npos) continue;
        std::size_t end = line.find_last_not_of(' ');
        // The number is read backwards from the last character that is not a blank: for a line
        // ending in "12  " the start moves back from the 2 to the 1, giving 12. The cast matters
        // because bytes of Japanese text can be negative as char, which isdigit does not accept.
        std::size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) --start;
        return std::atoi(line.substr(start, end + 1 - start).c_str());
    }
    return -1;
}

// With or without the cover, the contents give the pages of the book they head: the page
// set-up numbers the first page after the front matter as its sheet.
struct contents_case {
    std::string name;
    bool cover;
    int first_page_number;
    std::size_t contents_sheet;  // from 0
};

// With the cover, the contents are sheet index 1 and the chapter begins on page 3. Without it they
// move to index 0 and the chapter to page 2.
const contents_case contents_cases[] = {
    {"WithTheCover", true, 3, 1},
    {"WithoutTheCover", false, 2, 0},
};

class AllowableStressContents : public AllowableStressReportTest,
                                public ::testing::WithParamInterface<contents_case> {};

CASE_TEST(AllowableStressContents, TheContentsGiveThePagesTheGeneralChapterIsPrintedOn) {
    const contents_case& c = GetParam();
    // This number must be the sheet on which the chapter really begins, because the numbers in the
    // contents are compared below with sheets counted in the printer's record.
    const vk_test::PageSetupAnswer numbering{c.first_page_number, 0};
    if (c.cover) tick({6});
    tick({7, 8, 9, 106, 107, 108, 109, 10, 11, 121, 12, 38});
    ASSERT_EQ(print(), 0);
    EXPECT_EQ(report_document_open, 0);
    EXPECT_EQ(report_page_pending, 0);

    const Lines pages = vk_test::pdf_page_texts(output.pdf_file());
    ASSERT_GE(pages.size(), 10u);
    const std::string title = title_page_title().substr(2);  // without its leading blank
    EXPECT_EQ(vk_test::holds(pages[0], title), c.cover) << "the cover comes first";
    int covers = 0;
    for (const std::string& page : pages) covers += vk_test::occurrences(page, title);
    EXPECT_EQ(covers, c.cover ? 1 : 0) << "the counting pass prints no cover";

    // The cover is looked for in the PDF and the headings in the printer's record, so both must
    // hold the same number of pages for their positions to agree.
    ASSERT_EQ(printed_pages().size(), pages.size());
    const printed_page contents = printed_pages()[c.contents_sheet];
    EXPECT_NE(first_place_of(" 目  次").page, 0);
    // The contents and the chapter word or space most titles differently, such as 建物概要等 against
    // 建物概要, so each section needs both texts.
    const struct {
        const char* entry;
        const char* heading;
    } sections[] = {
        {"１．一般事項", "1.  一般事項"},
        {"1.1  建物概要等", "1.1   建物概要"},
        {"1.2  設計方針", "1.2   設計方針"},
        {"1.3  仕様規定と構造計算の検討必要項目チェックリスト", "1.3  仕様規定と構造計算の検討必要項目チェックリスト"},
        {"1.4  使用材料及び許容応力度", "1.4   使用材料および許容応力度"},
        {"1.5  仮定荷重", "1.5   仮定荷重"},
        {"1.6  略伏図", "1.6   略伏図"},
        {"1.7  軸組図", "1.7   軸組図"},
    };
    // One is added to count from 1 and one more to pass the contents: index 1 gives page 3.
    // Section 1.3 has the same text in both places, so a search from page 1 could find the
    // contents entry instead of the heading.
    const int first_sheet = static_cast<int>(c.contents_sheet) + 2;
    int previous = first_sheet;
    for (const auto& s : sections) {
        SCOPED_TRACE(s.entry);
        const int printed = first_place_of(s.heading, first_sheet).page;
        // A missing entry gives -1 and a missing heading 0, so the two cannot match by both being
        // absent.
        EXPECT_EQ(stress_contents_number(contents, s.entry), printed);
        // Equal pages are allowed because several sections can share a page, as 1. and 1.1 do.
        EXPECT_GE(printed, previous) << "the chapter keeps its order";
        previous = printed;
    }
}

CASE_TABLE(Report, AllowableStressContents, contents_cases, vk_test::case_name());

// The cell where each listed heading or table starts, pages counted from the first one's.
TEST_F(AllowableStressReportTest, TheGeneralChapterLaysItsTextsOnTheirRows) {
    // The page is relative to that of the case's first text, while the row is the actual row on
    // the page.
    struct expected_text {
        const char* text;
        int page;
        int row;
    };
    // Section 1.2 starts at row 44 when it follows 1.1 on the same page, but at row 6 when it is
    // printed without it.
    const struct {
        std::vector<int> boxes;
        std::vector<expected_text> texts;
    } cases[] = {
        {{8, 9}, {{"1.  一般事項", 0, 6}, {"1.1   建物概要", 0, 7}, {"1.2   設計方針", 0, 44}}},
        {{9}, {{"1.2   設計方針", 0, 6}}},
        {{9, 10}, {{"1.2   設計方針", 0, 6}, {"1.4   使用材料および許容応力度", 1, 6}}},
        {{10},
         {{"1.4   使用材料および許容応力度", 0, 6},
          {" 木材  許容応力度表", 0, 9},
          // The tables one under the other: the concrete's under the timber's six grades.
          {" コンクリートの許容応力度", 0, 23},
          {" 木造住宅用接合金物", 0, 44}}},
        {{11},
         {{"1.5   仮定荷重", 0, 6},
          {"1.5.2   設計荷重", 1, 6},
          {"1.5.3   積雪荷重", 2, 6},
          {"1.5.4   速度圧", 2, 24},
          {"1.5.5   地震力", 2, 45}}},
        {{107, 109}, {{"1.3  仕様規定と構造計算の検討必要項目チェックリスト", 0, 5}}},
    };
    for (const auto& c : cases) {
        TearDown();
        // Without this the searches, which start at page 1, would find the pages of the case
        // before.
        output.printer_recorder().clear();
        build({1, 0, 0, 0});
        platform::create_form(insatu);
        for (int box : c.boxes) insatu->check_box(box)->set_checked(true);
        SCOPED_TRACE(testing::Message() << "first box " << c.boxes.front());
        ASSERT_EQ(print(), 0);
        const place first = first_place_of(c.texts.front().text);
        // Page 0 would make the differences below meaningless, so the case stops if its first text
        // was not printed.
        ASSERT_GT(first.page, 0) << c.texts.front().text;
        for (const expected_text& t : c.texts) {
            const place found = first_place_of(t.text);
            EXPECT_EQ(found.page - first.page, t.page) << t.text;
            EXPECT_EQ(found.row, t.row) << t.text;
        }
    }
}

// Headings that stand once above a run of pages: the checklist's above its first ticked
// part, "1.5   仮定荷重" above the first load plan of each pass.
TEST_F(AllowableStressReportTest, ASharedHeadingStandsOnceAboveTheFirstOfItsPages) {
    // The two load plan cases tick 121 and 122 in opposite orders and expect the same result: the
    // order of ticking does not matter, nor does the cover from box 6.
    const struct {
        std::vector<int> boxes;
        const char* heading;
        const char* first_page_text;
        const char* later_page_text;
    } cases[] = {
        {{106, 108}, "1.3  仕様規定と構造計算の検討必要項目チェックリスト", "仕様規定チェックリスト", "鉛直荷重と局部荷重"},
        {{6, 121, 122}, "1.5   仮定荷重", "  柱追加・壁荷重伏図", "  梁追加荷重伏図"},
        {{122, 121}, "1.5   仮定荷重", "  柱追加・壁荷重伏図", "  梁追加荷重伏図"},
    };
    for (const auto& c : cases) {
        TearDown();
        output.printer_recorder().clear();
        build({1, 0, 0, 0});
        platform::create_form(insatu);
        for (int box : c.boxes) insatu->check_box(box)->set_checked(true);
        SCOPED_TRACE(c.heading);
        ASSERT_EQ(print(), 0);
        EXPECT_EQ(times_printed(c.heading), 1);
        const place heading = first_place_of(c.heading);
        EXPECT_EQ(heading.page, first_place_of(c.first_page_text).page);
        // A later text that was never printed gives page 0 and fails here as well.
        EXPECT_LT(heading.page, first_place_of(c.later_page_text).page);
    }
}

// The outline framing plans caption each storey's plan by the storey numbering rules; the
// foundation outline numbers the timber storeys from 1 whatever stands below them.
TEST_F(AllowableStressReportTest, OutlinePlansCaptionTheStoreysFromTheTopDown) {
    // Captions are listed in the order of their pages. A penthouse counted as a storey turns PH
    // into 3, and the plan below it then becomes the floor of 3 instead of a roof. With an offset
    // of 2 the plans read 4 and 3, yet the foundation outline still says 1.
    const struct {
        storeys building;
        Lines captions;
    } cases[] = {
        {{2, 1, 0, 0}, {"  PH 階 ( 屋根 )", "  2 階 ( 屋根 )", "  1 階 ( 2 階床 )"}},
        {{2, 1, 1, 0}, {"  3 階 ( 屋根 )", "  2 階 ( 3 階床 )", "  1 階 ( 2 階床 )"}},
        {{2, 0, 0, 2}, {"  4 階 ( 屋根 )", "  3 階 ( 4 階床 )", "  1 階 ( 基礎 )"}},
    };
    for (const auto& c : cases) {
        TearDown();
        output.printer_recorder().clear();
        build(c.building);
        // The beam is placed after build, whose reset comes first and so cannot remove it.
        vk_test::place_foundation_beam(0, {1, 1, 3, 1});
        platform::create_form(insatu);
        tick({12});
        SCOPED_TRACE(c.captions.front());
        ASSERT_EQ(print(), 0);
        int page = 0;
        for (const std::string& caption : c.captions) {
            const place found = first_place_of(caption);
            // Each caption must stand on a later page than the one before. Starting from 0 also
            // makes a missing caption fail, since its page is 0.
            EXPECT_GT(found.page, page) << caption;
            page = found.page;
        }
    }
}

TEST_F(AllowableStressReportTest, AFirstStoreyNotOfTimberLeavesASingleStoreyWithoutPlans) {
    vkcom.building_shape.structure_kind = 2;
    // Box 8 gives the report one page of its own, so a document exists and the single page shows
    // that box 12 added none.
    tick({8, 12});
    ASSERT_EQ(print(), 0);
    const Lines pages = vk_test::pdf_page_texts(output.pdf_file());
    ASSERT_EQ(pages.size(), 1u) << "the outline alone";
    EXPECT_FALSE(vk_test::holds(pages[0], "略伏図"));
}

TEST_F(AllowableStressReportTest, NothingTickedBeginsNoDocument) {
    // The result is 0 here as it is after a real print, so the page set-up count and the empty
    // record are what show that no document was begun.
    EXPECT_EQ(print(), 0);
    EXPECT_EQ(page_setup.times_shown, 0);
    EXPECT_TRUE(output.nothing_recorded());
}

}  // namespace

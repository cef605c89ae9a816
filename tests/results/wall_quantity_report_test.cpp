// The wall-quantity report as the print job's page "確認申請用" prints it: where the ticked
// sections stand on the printed pages, the contents numbers against the pages the headings
// are printed on, the penthouse that is not a storey, and what a run leaves behind.
#include "results/reports/wall_quantity_report.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "tests/results/print_job_fixture.h"
#include "tests/results/printed_rows.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Boxes of the page "確認申請用".
constexpr int quantity_cover = 56, quantity_contents = 57, outline = 59, policy = 87, method = 88, outline_plans = 63,
              quantity_wall_layout = 66, seismic_table = 68, wind_table = 69, ratio_table = 70, quantity_sufficiency_seismic = 77,
              centroid = 72, quantity_rigidity_centre = 73, joint_plans = 61, quantity_joint_design = 62;


// A new project on a small grid, two spans each way, with the storeys asked for.
void shape_quantity_building(int storeys, int penthouse) {
    building_shape_area& shape = vkcom.building_shape;
    for (int slot = 1; slot <= 19; ++slot) {
        shape.span_lengths_x[slot] = slot <= 2 ? 3.64 : 0.0;
        shape.span_lengths_y[slot] = slot <= 2 ? 2.73 : 0.0;
    }
    vkcom.kai = storeys;
    vkcom.penthouse_flag = penthouse;
    vkcom.penthouse_as_fourth = 0;
    for (int s = 0; s < storeys; ++s) vkcom.storey_heights.storey_height[s] = 2.9f;
    vkcom.storey_heights.penthouse_storey_height = penthouse != 0 ? 2.0f : 0.0f;
    recount_spnmax();
    update_node_coordinates();
}

class WallQuantityReportTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        shape_quantity_building(2, 0);
        report_document_open = 0;
        report_page_pending = 0;
    }

    void tick(const std::vector<int>& boxes) {
        for (int number : boxes) platform::simulate_click(box(number));
    }

    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};


const layout_case quantity_layout_cases[] = {
    {"OutlinePolicyAndMethodStackOnOnePage",
     {outline, policy, method},
     {{"1.  一般事項", 1, 6}, {"1.2 設計方針", 1, 44}, {"1.3 計算方法", 1, 61}}},
    {"PolicyAndMethodAloneFromTheTop", {policy, method}, {{"1.2 設計方針", 1, 6}, {"1.3 計算方法", 1, 23}}},
    {"PolicyAfterTheContentsStartsTheNextPage",
     {quantity_cover, quantity_contents, policy, method},
     {{" 目  次", 2, 6}, {"1.2 設計方針", 3, 6}, {"1.3 計算方法", 3, 23}}},
    {"WindAndRatioTablesShareAPage",
     {wind_table, ratio_table},
     {{"2.2.2   風圧力に対する", 1, 6}, {"2.2.3   Ｌｄ", 1, 31}}},
    {"SufficiencyAfterTheWindTableStartsANewPage",
     {seismic_table, wind_table, quantity_sufficiency_seismic},
     {{"2.2   令46条", 1, 6}, {"2.2.2   風圧力に対する", 1, 20}, {"2.3   壁量充足率の検討", 2, 6}}},
    {"RigidityCentreAloneFollowsTheSecondaryDesignLegend",
     {quantity_rigidity_centre},
     {{"2.4   二次設計", 1, 6, wide_rows}, {"2.4.2   剛心の計算", 2, 6}}},
};

class WallQuantityLayout : public WallQuantityReportTest,
                           public ::testing::WithParamInterface<layout_case> {};

CASE_TEST(WallQuantityLayout, HeadingsStandOnTheirPagesAndRows) {
    const layout_case& c = GetParam();
    tick(c.boxes);
    ASSERT_EQ(print_wall_quantity_report(form()), 0);

    const std::vector<printed_row> rows = printed_rows(output.printer_recorder());
    for (const heading_place& heading : c.headings) {
        const std::optional<printed_row> found = first_row_holding(rows, heading.text);
        ASSERT_TRUE(found.has_value()) << heading.text;
        EXPECT_EQ(found->page, heading.page) << heading.text;
        EXPECT_EQ(found->y, heading.row * (platform::printer().page_height() / heading.grid_rows))
            << heading.text;
    }
}

CASE_TABLE(Report, WallQuantityLayout, quantity_layout_cases, case_name());

// A contents entry and the heading its chapter is printed under.
struct contents_link {
    std::string entry;
    std::string heading;
};

struct quantity_contents_case {
    std::string name;
    std::vector<int> boxes;
    std::vector<contents_link> links;
    // Spans of a page window each way on a grid of 12 by 6 spans; 0: the small grid whole.
    int plan_split = 0;
    // How the column-end joints were designed: 0 not, 1 by the pull-out forces.
    int joint_method = 0;
    // The sheet of the contents: after the cover, or first without it.
    int contents_page = 2;
};

const quantity_contents_case quantity_contents_cases[] = {
    {"PolicyAndMethodAfterTheContents",
     {quantity_cover, quantity_contents, policy, method},
     {{"1.2  設計方針", "1.2 設計方針"}, {"1.3  計算方法", "1.3 計算方法"}}},
    {"ChaptersAcrossPlanSections",
     {quantity_cover, quantity_contents, outline, policy, outline_plans, quantity_wall_layout, wind_table, quantity_sufficiency_seismic,
      centroid, quantity_rigidity_centre},
     {{"１．一般事項", "1.  一般事項"},
      {"1.2  設計方針", "1.2 設計方針"},
      {"1.5  略伏図", "1.5   略伏図"},
      {"２．耐力壁の設計", "2.  耐力壁の設計"},
      {"2.2.2  風圧力に対する", "2.2.2   風圧力に対する"},
      {"2.3.1  地震力による", "2.3.1   存在壁量"},
      {"2.4.1  図心の計算", "2.4.1   図心の計算"},
      {"2.4.2  剛心の計算", "2.4.2   剛心の計算"}}},
    {"JointsChapterWithoutLegendOnTheJointPlans",
     {quantity_cover, quantity_contents, joint_plans},
     {{"３．各部の設計", "3.  各部の設計"}, {"3.1  接合部伏図", "3.1   接合部伏図"}}},
    {"PlansSplitOverPagesFromTheirFirstPage",
     {quantity_cover, quantity_contents, outline_plans, quantity_rigidity_centre, joint_plans},
     {{"1.5  略伏図", "1.5   略伏図"}, {"2.4.2  剛心の計算", "2.4.2   剛心の計算"}, {"3.1  接合部伏図", "3.1   接合部伏図"}},
     3},
    {"JointsByThePullOutForces",
     {quantity_cover, quantity_contents, quantity_joint_design},
     {{"3.2  接合部の設計", "3.2  柱頭・柱脚接合部の計算"}},
     0,
     1},
    {"ContentsWithoutTheCover",
     {quantity_contents, outline, policy, quantity_wall_layout, joint_plans},
     {{"１．一般事項", "1.  一般事項"},
      {"1.2  設計方針", "1.2 設計方針"},
      {"２．耐力壁の設計", "2.  耐力壁の設計"},
      {"3.1  接合部伏図", "3.1   接合部伏図"}},
     0,
     0,
     1},
};

class WallQuantityContents : public WallQuantityReportTest,
                             public ::testing::WithParamInterface<quantity_contents_case> {};

CASE_TEST(WallQuantityContents, NumbersAreThePagesTheHeadingsArePrintedOn) {
    const quantity_contents_case& c = GetParam();
    if (c.plan_split > 0) {
        building_shape_area& shape = vkcom.building_shape;
        for (int slot = 1; slot <= 19; ++slot) {
            shape.span_lengths_x[slot] = slot <= 12 ? 1.82 : 0.0;
            shape.span_lengths_y[slot] = slot <= 6 ? 1.82 : 0.0;
        }
        recount_spnmax();
        update_node_coordinates();
    }
    PageSetupAnswer split_answer{1, 0, c.plan_split, c.plan_split};
    vkcom.overall_results.overall_codes[0] = static_cast<int16_t>(c.joint_method);
    tick(c.boxes);
    ASSERT_EQ(print_wall_quantity_report(form()), 0);

    const std::vector<printed_row> rows = printed_rows(output.printer_recorder());
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file(), true);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(printed_page_number(pages[0]), -1) << "the cover or the contents carries no number";
    EXPECT_EQ(holds(pages[0], "木造構造計算書"), c.contents_page == 2) << "the cover comes first";
    for (std::size_t page = 1; page < pages.size(); ++page)
        EXPECT_FALSE(holds(pages[page], "木造構造計算書")) << "the cover is printed once";
    for (const contents_link& link : c.links) {
        const std::optional<printed_row> heading = first_row_holding(rows, link.heading);
        ASSERT_TRUE(heading.has_value()) << link.heading;
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [&](const printed_row& row) { return holds(row.text, link.heading); }),
                  1)
            << link.heading << " once, above the section's first page";
        const int shown = contents_number(rows, c.contents_page, link.entry);
        EXPECT_GT(shown, 0) << link.entry;
        EXPECT_EQ(shown, printed_page_number(pages[static_cast<std::size_t>(heading->page - 1)]))
            << link.entry;
    }
}

CASE_TABLE(Report, WallQuantityContents, quantity_contents_cases, case_name());

// Page numbers the project file brought along: a run with the contents counts the entries
// of both reports' chapters afresh, with or without the cover, and keeps the three after
// them.
struct stored_numbers_case {
    std::string name;
    std::vector<int> boxes;
    int contents_page;
    int joint_plans_shown;  // -1: the entry shows no number
    int last_counted_entry_after;
};

const stored_numbers_case stored_numbers_cases[] = {
    {"CoverCountsAfresh", {quantity_cover, quantity_contents}, 2, -1, 0},
    {"ContentsAloneCountAfresh", {quantity_contents}, 1, -1, 0},
};

class WallQuantityStoredNumbers : public WallQuantityReportTest,
                                  public ::testing::WithParamInterface<stored_numbers_case> {};

CASE_TEST(WallQuantityStoredNumbers, ContentsShowCountedOrStoredPages) {
    const stored_numbers_case& c = GetParam();
    int16_t* stored = vkcom.overall_results.chapter_first_page();
    for (int entry = 0; entry < 54; ++entry) stored[entry] = 7;
    tick(c.boxes);
    ASSERT_EQ(print_wall_quantity_report(form()), 0);

    const std::vector<printed_row> rows = printed_rows(output.printer_recorder());
    EXPECT_EQ(contents_number(rows, c.contents_page, "3.1  接合部伏図"), c.joint_plans_shown);
    EXPECT_EQ(stored[50], c.last_counted_entry_after);
    for (int entry = 51; entry < 54; ++entry) EXPECT_EQ(stored[entry], 7) << "entry " << entry;
}

CASE_TABLE(Report, WallQuantityStoredNumbers, stored_numbers_cases, case_name());

// A penthouse on top of two storeys, not counted as a storey: the outline and joint plans
// show it, the bearing-wall design, made for the storeys, does not.
TEST_F(WallQuantityReportTest, PenthouseThatIsNotAStoreyOnlyInTheOutlineAndJointPlans) {
    shape_quantity_building(2, 1);
    tick({outline_plans, quantity_wall_layout, quantity_sufficiency_seismic, centroid, quantity_rigidity_centre, joint_plans});
    ASSERT_EQ(print_wall_quantity_report(form()), 0);

    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file(), true);
    int penthouse_pages = 0;
    bool outline_caption = false;
    bool joint_caption = false;
    for (const std::string& page : pages) {
        if (!holds(page, "PH階")) continue;
        ++penthouse_pages;
        outline_caption = outline_caption || holds(page, "PH階(屋根)特記なき梁は");
        joint_caption = joint_caption || holds(page, "PH階(○は通し柱を示す)");
    }
    EXPECT_TRUE(outline_caption);
    EXPECT_TRUE(joint_caption);
    const auto printed_anywhere = [&](const std::string& wanted) {
        for (const std::string& page : pages)
            if (holds(page, wanted)) return true;
        return false;
    };
    EXPECT_TRUE(printed_anywhere("2階(屋根)")) << "the top storey carries the roof";
    EXPECT_TRUE(printed_anywhere("1階(2階床)"));
    EXPECT_EQ(penthouse_pages, 2) << "no bearing-wall page names the penthouse";
}

// Two storeys without foundation beams or roof input: the outline plans are one page a
// storey, the section heading over the top storey's, and no foundation or roof page.
TEST_F(WallQuantityReportTest, OutlinePlansTakeAPageAStoreyAndNothingForMissingFoundationsOrRoofs) {
    tick({outline_plans});
    ASSERT_EQ(print_wall_quantity_report(form()), 0);

    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file(), true);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "1.5略伏図"));
    EXPECT_TRUE(holds(pages[0], "2階(屋根)"));
    EXPECT_FALSE(holds(pages[1], "1.5略伏図"));
    EXPECT_TRUE(holds(pages[1], "1階(2階床)"));
}

// What a run returns and leaves behind: the document's fate, analysis case 0 and the case
// range of case 0 only, and no document left open.
struct run_end_case {
    std::string name;
    std::vector<int> boxes;
    const char* pdf_name;
    int returned;
    bool pdf_written;
};

const run_end_case run_end_cases[] = {
    {"NothingTickedBeginsNoDocument", {}, "print.pdf", 0, false},
    {"CoverPrinted", {quantity_cover}, "print.pdf", 0, true},
    {"PdfFolderMissing", {quantity_cover, policy}, "消えたフォルダ/print.pdf", 1, false},
};

class WallQuantityRunEnd : public WallQuantityReportTest,
                           public ::testing::WithParamInterface<run_end_case> {};

CASE_TEST(WallQuantityRunEnd, ReturnsWhetherThePagesReachedTheFileAndLeavesCaseZero) {
    const run_end_case& c = GetParam();
    const std::string pdf = output.folder.file(c.pdf_name);
    platform::printer().set_pdf_file(pdf);
    set_report_case_range(0, 5);
    select_analysis_case(3);
    tick(c.boxes);

    EXPECT_EQ(print_wall_quantity_report(form()), c.returned);
    EXPECT_EQ(platform::file_exists(pdf), c.pdf_written);
    EXPECT_EQ(answer.times_shown, c.boxes.empty() ? 0 : 1);
    EXPECT_EQ(get_analysis_case(), 0);
    // The book's own range of cases ends with it.
    EXPECT_EQ(report_case_first, 0);
    EXPECT_EQ(report_case_end, 5);
    EXPECT_EQ(report_document_open, 0);
    EXPECT_EQ(report_page_pending, 0);
}

CASE_TABLE(Report, WallQuantityRunEnd, run_end_cases, case_name());

}  // namespace
}  // namespace vk_test

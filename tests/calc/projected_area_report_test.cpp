// The projected-area tables of one direction as report lines: the sections with their
// formulas, the storey sums (twice with the surcharge), long formulas wrapped, and the
// areas the wall-quantity check uses.
#include "calc/wall_quantity/area_sections.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "report/projected_area_report.h"

#include "tests/calc/wall_step_model.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

class ProjectedAreaReportTest : public WallStepTest {
protected:
    // One timber storey, X sections cleared, set 0 of X: upper storey area 12.4, roof 6.4.
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {8.0}, {2.0});
        // The sections live in shared data outside the fixture, so any left there would print as
        // extra rows and lengthen the storey formulas.
        for (auto& direction : projected_area_sections().bands)
            for (auto& band : direction) band.clear();
        // The indices are set, direction and part; part 0 prints in the 1階上 row and part 9 in the
        // 屋根 row.
        vkcom.wind_areas[0][0][0] = 12.4f;
        vkcom.wind_areas[0][0][9] = 6.4f;
    }

    // Band 0 ends up in the formula of the 1階上 row and band 1 in that of the roof. Corners are in
    // millimetres. std::copy checks no bounds, so the corners and the number must fit the members
    // of area_section.
    static void add_section(int band, std::initializer_list<model_point> corners,
                            const std::string& number) {
        area_section section;
        section.shape = 1;
        section.vertex_count = static_cast<short>(corners.size());
        std::copy(corners.begin(), corners.end(), section.corners);
        std::copy(number.begin(), number.end(), section.number);
        projected_area_sections().bands[0][band].push_back(section);
    }

    // The fixture's rectangle and two triangles.
    static void add_three_sections() {
        // The rectangle is 8.000 × (2.900 − 1.350) = 12.4 m² and each triangle 4.000 × 1.600 ÷ 2 =
        // 3.2 m², so the bands sum to the 12.4 and 6.4 that SetUp enters as areas.
        add_section(0, {{0, 1350, 0}, {8000, 1350, 0}, {8000, 2900, 0}, {0, 2900, 0}}, "1");
        add_section(1, {{0, 2900, 0}, {4000, 2900, 0}, {4000, 4500, 0}}, "2");
        add_section(1, {{4000, 2900, 0}, {8000, 2900, 0}, {4000, 4500, 0}}, "3");
    }

    Lines print_x() {
        // The text target has to be selected before printing, because the lines are read back from
        // the current one.
        select_text_target(nullptr, 1);
        print_projected_area_table(0);
        Lines lines = current_text_target_lines();
        // Blank lines are dropped, so the tests do not depend on the vertical spacing between
        // tables.
        lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
        return lines;
    }

    OutputFixture output;
};

// The borders double as markers: finding or counting storey_top tells whether and how often the
// storey table was printed.
const std::string section_top =
    " ┌──────────┬─────────────────────┬──────────┐";
const std::string section_bottom =
    " └──────────┴─────────────────────┴──────────┘";
const std::string storey_top =
    " ┌────┬───────────────────────────┬──────────┬──────────┐";
const std::string storey_bottom =
    " └────┴───────────────────────────┴──────────┴──────────┘";
const std::string used_top = " ┌────┬──────────┬──────────┐";

TEST_F(ProjectedAreaReportTest, ThreeTablesOfADirection) {
    add_three_sections();
    const Lines lines = print_x();
    // The running total goes from the roof down: 6.4 first, then 6.4 + 12.4 = 18.8.
    const Lines expected = {
        "■Ｘ方向",
        section_top,
        " │　　　　区画　　　　│　　　　　　　　　計算式　　　　　　　　　│　　  面積（㎡）　　│",
        " ├──────────┼─────────────────────┼──────────┤",
        " │　1               　│　8.000×1.550       　　　　　　　　　 　│          12.40000  │",
        " │　2               　│　4.000×1.600÷2    　　　　　　　　　 　│           3.20000  │",
        " │　3               　│　4.000×1.600÷2    　　　　　　　　　 　│           3.20000  │",
        section_bottom,
        storey_top,
        " │　 階 　│　　　　　　　　　　　計算式　　　　　　　　　　　　　│　各階見付面積（㎡）│"
        "　累加見付面積（㎡）│",
        " ├────┼───────────────────────────┼──────────┼──────────┤",
        " │ 屋根　 │2+3" + std::string(51, ' ') + "│             6.40000│             6.40000│",
        " │ 1階上  │1" + std::string(53, ' ') + "│            12.40000│            18.80000│",
        storey_bottom,
        "  計算に用いる見付面積",
        used_top,
        " │　 階 　│　各階見付面積（㎡）│　累加見付面積（㎡）│",
        " ├────┼──────────┼──────────┤",
        " │ 屋根   │             6.40000│             6.40000│",
        " │ 1階上  │            12.40000│            18.80000│",
        " └────┴──────────┴──────────┘",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ProjectedAreaReportTest, SurchargePrintsTheStoreyTableAgainWithFivePercentMore) {
    add_three_sections();
    vkcom.projected_area_surcharge = 1;
    const Lines lines = print_x();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), storey_top), 2);
    const std::string note =
        "　※木造軸組工法住宅の許容応力度設計(2008年版)P.45解説(1)より壁芯を用いた際に5%割増した"
        "見付面積";
    // The note must stand directly above the second storey table, hence the look at the very next
    // line.
    const auto at_note = std::find(lines.begin(), lines.end(), note);
    ASSERT_NE(at_note, lines.end());
    EXPECT_EQ(*(at_note + 1), storey_top);
    // With 5 % more, 6.4 becomes 6.72 and 12.4 becomes 13.02, which add up to 19.74.
    EXPECT_TRUE(holds(lines, " │ 屋根　 │2+3" + std::string(51, ' ') +
                                 "│             6.72000│             6.72000│"));
    EXPECT_TRUE(holds(lines, " │ 1階上  │1" + std::string(53, ' ') +
                                 "│            13.02000│            19.74000│"));
}

TEST_F(ProjectedAreaReportTest, LongFormulaWrapsAtFiftyFourCharacters) {
    for (int i = 1; i <= 30; ++i)
        add_section(0, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, std::to_string(i));
    const Lines lines = print_x();
    // The numbers 1 to 21 take 33 digits and 20 plus signs, 53 characters; "+22" would make it 56,
    // over the 54 of the column.
    std::string first = "1";
    for (int i = 2; i <= 21; ++i) first += "+" + std::to_string(i);
    ASSERT_EQ(first.size(), 53u);
    // rfind with position 0 tests only the start of the line, so the area cells after the formula
    // do not matter here.
    const auto row = std::find_if(lines.begin(), lines.end(), [&first](const std::string& line) {
        return line.rfind(" │ 1階上  │" + first + " │", 0) == 0;
    });
    ASSERT_NE(row, lines.end());
    // The continuation row starts with the plus sign and leaves the storey and area cells blank;
    // its 27 characters are padded with 27 spaces to 54.
    EXPECT_EQ(*(row + 1), " │　　　　│+22+23+24+25+26+27+28+29+30" + std::string(27, ' ') +
                              "│                    │                    │");
}

TEST_F(ProjectedAreaReportTest, WithoutSectionsOnlyTheAreasUsedShowTypedValues) {
    const Lines lines = print_x();
    EXPECT_FALSE(holds(lines, "■Ｘ方向"));
    EXPECT_FALSE(holds(lines, storey_top));
    EXPECT_EQ(lines.front(), "  計算に用いる見付面積");
    EXPECT_TRUE(holds(lines, " │ 1階上  │            12.40000│            18.80000│"));
}

TEST_F(ProjectedAreaReportTest, PageBreakRepeatsTheTitleAndTheHeader) {
    // 120 section rows are more than one page holds, which forces the break inside the section
    // table.
    for (int i = 1; i <= 120; ++i)
        add_section(0, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, std::to_string(i));
    // The document must be ended before the PDF is read back below.
    begin_printed_report();
    print_projected_area_table(0);
    print_text_target(10, 6);
    end_print_document();

    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_GE(pages.size(), 2u);
    for (const std::string& page : {pages[0], pages[1]}) {
        EXPECT_NE(page.find("■Ｘ方向"), std::string::npos);
        EXPECT_NE(page.find("区画"), std::string::npos);
    }
    // The last section number has to reach the second page, so the break loses no rows at the end.
    EXPECT_NE(pages[1].find("120"), std::string::npos);
}

}  // namespace
}  // namespace vk_test

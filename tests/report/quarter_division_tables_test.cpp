// The quarter-division tables of a one-storey building of 10 m by 4 m under a heavy roof
// (0.15 m/m2 against earthquake): each end quarter holds 10 m2 of floor, so it requires
// 1.50 m of walls. The walls of a quarter by multiplier, the ratio stored, the balance
// judgements, the wind requirement, a page break on the printer and an open DXF file.
#include "report/quarter_division_tables.h"

#include "model/storey_result_fields.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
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

const std::string lower_first_line =
    " │下側1/4 │    1.50 = 10.000 × 0.150  │  1.00  ×   0.91   │   0.91  (   0.91)│          │";
const std::string lower_last_line =
    " │        │                            │  2.50  ×   3.64   │   9.10  (  10.01)│    6.67  │";
const std::string empty_upper_line =
    " │上側1/4 │         1.50     　　      │                    │   0.00  (   0.00)│    0.00  │";

// A bearing wall along X between grid lines x1 and x2 (from 1) on Y1 (y 1) or Y2 (y 2).
struct wall_along_x {
    int x1, x2, y;
    float multiplier;
};

class QuarterDivisionTables : public WallStepTest {
protected:
    // The storey over X spans (m) and one Y span of 4 m, closed round, with the walls.
    static void build(const std::vector<double>& spans_x, const std::vector<wall_along_x>& walls) {
        start_walls(1, spans_x, {4.0});
        wall_round(0, static_cast<int>(spans_x.size()) + 1, 2);
        for (const wall_along_x& w : walls) bearing_wall(0, w.x1, w.y, w.x2, w.y, w.multiplier);
        vkcom.storey_heights.heavy_roof_flag = 1;
        vkcom.storey_heights.floor_areas.storey_area[0] = 40;
        art46_ratio(vkcom.kcal[0]) = 0.15f;
        finish();
    }

    static Lines printed(int requirement, int full_page = 1) {
        select_text_target(nullptr, 1);
        print_quarter_division_table(full_page, 1, requirement);
        return current_text_target_lines();
    }

    static std::string balance_line(const Lines& lines, int direction) {
        int seen = 0;
        for (const std::string& line : lines)
            if (line.rfind("         壁量充足率比", 0) == 0 && seen++ == direction) return line;
        return "";
    }

    OutputFixture output;
};

TEST_F(QuarterDivisionTables, WallsOfTheLowerQuarterByMultiplier) {
    build({0.91, 3.64, 5.45}, {{1, 2, 1, 1.0f}, {2, 3, 1, 2.5f}});
    const Lines lines = printed(0);
    EXPECT_TRUE(
        matches_golden(fixture_path("report/quarter_division_table.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1],
              " 1階 Ｘ方向（─ - ─）   ()内の数値は1/4内の累計値    単位壁長  "
              "0.150（ｍ／㎡）");
    EXPECT_EQ(lines[5], lower_first_line);
    EXPECT_EQ(lines[6], lower_last_line);
    EXPECT_EQ(lines[8], empty_upper_line);
    EXPECT_NEAR(ratio_earthquake(vkcom.kcal[0], 0, 0), 10.01 / 1.5, 1e-4);
    EXPECT_EQ(ratio_earthquake(vkcom.kcal[0], 0, 3), 0.0f);
    EXPECT_EQ(balance_line(lines, 0),
              "         壁量充足率比      0.00 ／ 6.67 ＝ 0.00   ＜ 0.5  ＮＧ");
    EXPECT_EQ(lines.back(), " ");
}

TEST_F(QuarterDivisionTables, MultiplierAboveFiveCountsAsFive) {
    build({0.91, 3.64, 5.45}, {{1, 2, 1, 6.0f}});
    const Lines lines = printed(0);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[5],
              " │下側1/4 │    1.50 = 10.000 × 0.150  │  5.00  ×   0.91   │   4.55  (   "
              "4.55)│    3.03  │");
}

// Walls of 1.5 m in each end quarter along X; a quarter's ratio is its multiplier.
struct balance_case {
    std::string name;
    float lower, upper;  // multipliers, 0 for no wall
    std::string line;
};

const balance_case balance_cases[] = {
    {"BothSufficient", 1.2f, 3.0f,
     "         壁量充足率比      1.20 ／ 3.00 ＝ 0.40   ＜ 0.5  ＯＫ （上、下充足率≧1.0のため）"},
    {"LowerShort", 0.9f, 2.0f, "         壁量充足率比      0.90 ／ 2.00 ＝ 0.45   ＜ 0.5  ＮＧ"},
    {"LowerEmpty", 0.0f, 1.5f, "         壁量充足率比      1.50 ／ 0.00 ＝ 0.00   ＜ 0.5  ＮＧ"},
    {"Balanced", 0.9f, 1.5f, "         壁量充足率比      0.90 ／ 1.50 ＝ 0.60   ≧ 0.5  ＯＫ"},
};

class BalanceRatio : public QuarterDivisionTables,
                     public ::testing::WithParamInterface<balance_case> {};

CASE_TEST(BalanceRatio, SmallerQuotientAndItsJudgement) {
    const balance_case& c = GetParam();
    std::vector<wall_along_x> walls = {{2, 3, 2, c.upper}};
    if (c.lower > 0) walls.push_back({2, 3, 1, c.lower});
    build({1.0, 1.5, 7.5}, walls);
    EXPECT_EQ(balance_line(printed(0), 0), c.line);
}

CASE_TABLE(XDirection, BalanceRatio, balance_cases, case_name());

// Against wind 10 m2 of projected area over 40 m2 of floor at 0.5 m/m2 require 0.125 m per
// m2 of floor, 1.00 m in a quarter of a plan 8 m wide.
TEST_F(QuarterDivisionTables, WindRequirement) {
    build({1.0, 1.5, 1.25, 4.25}, {{1, 2, 1, 1.2f}, {3, 4, 2, 2.0f}});
    vkcom.general_items.wind_wall_length_per_area = 0.5f;
    vkcom.same_wind_areas_flag = 0;
    for (int d = 0; d < 2; ++d) vkcom.wind_areas[1][d][0] = 10;
    const Lines lines = printed(1);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1],
              " 1階 Ｘ方向（─ - ─）   ()内の数値は1/4内の累計値    単位壁長  "
              "0.125（ｍ／㎡）");
    EXPECT_EQ(lines[5],
              " │下側1/4 │     1.00 = 8.000 × 0.125  │  1.20  ×   1.00   │   1.20  (   "
              "1.20)│    1.20  │");
    EXPECT_NEAR(ratio_wind(vkcom.kcal[0], 0, 0), 1.2, 1e-4);
    EXPECT_EQ(balance_line(lines, 0),
              "         壁量充足率比      1.20 ／ 2.50 ＝ 0.48   ＜ 0.5  ＯＫ "
              "（上、下充足率≧1.0のため）");
    EXPECT_EQ(balance_line(lines, 1),
              "         壁量充足率比      0.00 ／ 0.00 ＝ 0.00   ＜ 0.5  ＮＧ");
}

// Both quarters sufficient waives the balance; a ratio of exactly 1.00 counts as
// sufficient.
struct quarter_judgement_case {
    std::string name;
    float lower, upper;
    int direction;
    std::string line;
};

const quarter_judgement_case quarter_judgement_cases[] = {
    {"ExactlyOneIsSufficient", 1.0f, 2.5f, 0,
     "         壁量充足率比      1.00 ／ 2.50 ＝ 0.40   ＜ 0.5  ＯＫ （上、下充足率≧1.0のため）"},
    {"JustBelowOneIsNot", 0.9999f, 2.5f, 0,
     "         壁量充足率比      1.00 ／ 2.50 ＝ 0.40   ＜ 0.5  ＮＧ"},
    {"LeftAndRightInY", 2.5f, 1.0f, 1,
     "         壁量充足率比      1.00 ／ 2.50 ＝ 0.40   ＜ 0.5  ＯＫ （左、右充足率≧1.0のため）"},
    {"BalancedInY", 2.0f, 1.5f, 1,
     "         壁量充足率比      1.50 ／ 2.00 ＝ 0.75   ≧ 0.5  ＯＫ （左、右充足率≧1.0のため）"},
    {"HalfIsEnough", 0.5f, 1.0f, 0,
     "         壁量充足率比      0.50 ／ 1.00 ＝ 0.50   ≧ 0.5  ＯＫ"},
};

class BalanceJudgement : public ::testing::TestWithParam<quarter_judgement_case> {};

CASE_TEST(BalanceJudgement, LineOfTheEndQuarterRatios) {
    const quarter_judgement_case& c = GetParam();
    EXPECT_EQ(quarter_balance_line(c.lower, c.upper, c.direction), c.line);
}

CASE_TABLE(EndQuarters, BalanceJudgement, quarter_judgement_cases, case_name());

// On the printer under a figure (from line 48), 28 multipliers in the lower quarter fill the
// page: the upper quarter follows on a fresh page under the heading and the column head of
// the continuation.
TEST_F(QuarterDivisionTables, FullPrintedPageAfterTheLowerQuarter) {
    std::vector<double> spans(27, 0.35);
    spans.push_back(0.55);
    std::vector<wall_along_x> walls;
    for (int k = 0; k < 28; ++k) walls.push_back({k + 1, k + 2, 1, 1.0f + 0.1f * k});
    build(spans, walls);
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_quarter_division_table(0, 1, 0);
    const Lines lines = current_text_target_lines();
    end_print_document();
    const auto page_break = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(page_break, lines.end());
    ASSERT_EQ(page_break - lines.begin(), 34);
    EXPECT_EQ(count_of(lines, "\f"), 1);
    EXPECT_EQ(*(page_break - 1), " └────┴──────────────┴──────────┴─────────┴─────┘");
    EXPECT_EQ(*(page_break + 1), lines[1]);
    EXPECT_EQ(
        *(page_break + 3),
        " │        │ 必要壁量（ｍ）     　　    │        αili       │     Σαili      │壁量充足率│");
    EXPECT_EQ(*(page_break + 5), empty_upper_line);
}

TEST_F(QuarterDivisionTables, IntoAnOpenDxfFileOnLayerFourWithoutPageHandling) {
    build({0.91, 3.64, 5.45}, {{1, 2, 1, 1.0f}, {2, 3, 1, 2.5f}});
    int layer = -1, counter_before = -1, counter_after = -1;
    Lines lines;
    drawn_in_dxf(output, [&] {
        select_text_target(nullptr, 1);
        output_ctx.line_counter = 79;
        counter_before = output_ctx.line_counter;
        print_quarter_division_table(1, 1, 0);
        counter_after = output_ctx.line_counter;
        layer = output_ctx.dxf_layer_index;
        lines = current_text_target_lines();
    });
    EXPECT_EQ(layer, 4);
    EXPECT_EQ(counter_after - counter_before, static_cast<int>(lines.size()));
    EXPECT_FALSE(holds(lines, "\f"));
    EXPECT_TRUE(holds(lines, lower_last_line));
}

}  // namespace
}  // namespace vk_test

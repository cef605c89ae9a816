// Section 4.5: how much of each upper storey's wall length and how many of its columns
// stand on walls and columns of the storey below, and on every storey down to the first.
#include "report/direct_below_ratio.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/output_context.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/plan_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

const Lines head = {"4.5   直下率", " ┌─────┬─────────┬─────────┐",
                    " │          │     壁直下率     │     柱直下率     │",
                    " ├─────┼─────────┼─────────┤"};
const std::string bottom_rule = " └─────┴─────────┴─────────┘";
const std::string row_2_over_1 = " │  2→ 1階 │  60.0 ％   ＯＫ  │  50.0 ％   ＯＫ  │";

void add_column(int storey, int x, int y) {
    column_record& column = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey]++];
    column = column_record{};
    column.grid_x = static_cast<int16_t>(x);
    column.grid_y = static_cast<int16_t>(y);
}

void add_columns(int storey, const std::vector<std::pair<int, int>>& nodes) {
    for (const auto& node : nodes) add_column(storey, node.first, node.second);
}

// The upper storey of the two: a bearing wall on Y1 from X1 to X4 and a wall on X1 from Y1
// to Y3 (10 m of wall), with a column at each corner.
void place_upper_storey(int storey, bool with_columns = true) {
    add_plan_bearing_wall(storey, 1, 1, 4, 1);
    add_plan_wall(storey, 1, 1, 1, 3);
    if (with_columns) add_columns(storey, {{1, 1}, {4, 1}, {1, 3}, {4, 3}});
}

// Two storeys over three X spans and two Y spans of 2.0 m. Storey 1 has a bearing wall on
// Y1 from X1 to X3 and a wall on X1 from Y1 to Y2 (6 m under the 10 m of storey 2), and
// columns at X1/Y1 and X4/Y3 (two under the four of storey 2).
class DirectBelow : public ::testing::Test {
protected:
    void SetUp() override {
        start_plan_model(2, {2.0, 2.0, 2.0}, {2.0, 2.0});
        vkcom.penthouse_as_fourth = 0;
        vkcom.zone_info.storey_number_offset = 0;
        add_plan_bearing_wall(0, 1, 1, 3, 1);
        add_plan_wall(0, 1, 1, 1, 2);
        add_columns(0, {{1, 1}, {4, 3}});
        select_text_target(nullptr, 1);
    }

    // Three storeys, the third as the second, and a penthouse counted as the fourth
    // storey with a bearing wall on Y1 from X3 to X4 and a column at X4/Y1, standing on the
    // third storey but not on the first.
    static void three_storeys_and_a_numbered_penthouse() {
        vkcom.kai = 3;
        vkcom.penthouse_flag = 1;
        vkcom.penthouse_as_fourth = 1;
        place_upper_storey(1);
        place_upper_storey(2);
        add_plan_bearing_wall(3, 3, 1, 4, 1);
        add_column(3, 4, 1);
    }

    static Lines printed() {
        rebuild_node_index();
        clear_text_target();
        print_direct_below_ratio();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(DirectBelow, TwoStoreys) {
    place_upper_storey(1);
    Lines expected = head;
    expected.push_back(row_2_over_1);
    expected.push_back(bottom_rule);
    const Lines lines = printed();
    EXPECT_EQ(lines, expected);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 55u) << i;
}

TEST_F(DirectBelow, StoreyNumbersAboveAConcreteStorey) {
    place_upper_storey(1);
    vkcom.zone_info.storey_number_offset = 1;
    const Lines lines = printed();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].substr(0, 15), " │  3→ 2階 │");
}

// An upper storey without columns has no column ratio: nothing is divided by zero.
TEST_F(DirectBelow, UpperStoreyWithoutColumns) {
    place_upper_storey(1, false);
    const Lines lines = printed();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], " │  2→ 1階 │  60.0 ％   ＯＫ  │     - ％         │");
}

TEST_F(DirectBelow, ThreeStoreysAndANumberedPenthouseAsGolden) {
    three_storeys_and_a_numbered_penthouse();
    EXPECT_TRUE(
        matches_golden(fixture_path("report/direct_below_ratio.txt"), utf8_text(printed())));
}

struct rows_case {
    std::string name;
    int kai;
    int penthouse_as_fourth;
    Lines labels;  // the start of each row
};

const rows_case rows_cases[] = {
    {"TwoStoreysWithANumberedPenthouse", 2, 1, {" │  2→ 1階 │"}},
    {"ThreeStoreys", 3, 0, {" │  2→ 1階 │", " │  3→ 2階 │", " │  3→ 1階 │"}},
    {"ThreeStoreysWithANumberedPenthouse",
     3,
     1,
     {" │  2→ 1階 │", " │  3→ 2階 │", " │  4→ 3階 │", " │  4→ 1階 │"}},
};

class DirectBelowRows : public DirectBelow, public ::testing::WithParamInterface<rows_case> {};

CASE_TEST(DirectBelowRows, OneRowPerPairAndTheTopOverTheFirst) {
    const rows_case& c = GetParam();
    vkcom.kai = c.kai;
    vkcom.penthouse_flag = c.penthouse_as_fourth;
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    for (int storey = 1; storey < c.kai + c.penthouse_as_fourth; ++storey)
        place_upper_storey(storey);
    const Lines lines = printed();
    ASSERT_EQ(lines.size(), head.size() + c.labels.size() + 1);
    for (size_t i = 0; i < c.labels.size(); ++i)
        EXPECT_EQ(lines[head.size() + i].substr(0, 15), c.labels[i]);
}

CASE_TABLE(Storeys, DirectBelowRows, rows_cases, case_name());

TEST_F(DirectBelow, OneStoreyGetsNoSectionAndNoPage) {
    vkcom.kai = 1;
    output_ctx.page_number = 9;
    set_counting_pass(1);
    const Lines lines = printed();
    set_counting_pass(0);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(vkcom.overall_results.chapter_first_page()[49], 0);
}

TEST_F(DirectBelow, SectionHeadingOpensItsContentsEntry) {
    place_upper_storey(1);
    printed();
    EXPECT_EQ(contents_entry_opened_by("4.5   直下率"), 49);
}

struct judgement_case {
    std::string name;
    float percent;
    std::string wall;
    std::string column;
};

const judgement_case judgement_cases[] = {
    {"Sixty", 60.0f, " ＯＫ ", " ＯＫ "}, {"JustBelowSixty", 59.9f, "要注意", " ＯＫ "},
    {"Fifty", 50.0f, "要注意", " ＯＫ "}, {"JustBelowFifty", 49.9f, "要改善", "要注意"},
    {"Forty", 40.0f, "要改善", "要注意"}, {"JustBelowForty", 39.9f, "要改善", "要改善"},
};

class DirectBelowJudgements : public ::testing::TestWithParam<judgement_case> {};

CASE_TEST(DirectBelowJudgements, WallsFromSixtyAndFiftyColumnsFromFiftyAndForty) {
    const judgement_case& c = GetParam();
    EXPECT_EQ(wall_ratio_judgement(c.percent), c.wall);
    EXPECT_EQ(column_ratio_judgement(c.percent), c.column);
}

CASE_TABLE(Ratios, DirectBelowJudgements, judgement_cases, case_name());

}  // namespace
}  // namespace vk_test

// The effective wall length tables of a one-storey building: walls of a grid line grouped
// by multiplier with running values, the totals with the reduced strength, an inclined wall
// counted across, a page break inside a line on the printer, and the unpaged variant.
#include "report/effective_wall_tables.h"

#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vk_test {
namespace {

const std::string first_row =
    " │ Y1     │  1.00   ×   0.91  │    0.91 (   0.91)│      1784 (     1784)│";
const std::string second_row =
    " │        │  2.00   ×   2.73  │    5.46 (   6.37)│     10702 (    12485)│";
const std::string total_row =
    " │   計   │                    │    6.37 (   5.61)│     12485 (    11000)│";
const std::string box_top = " ┌────┬──────────┬─────────┬───────────┐";
const std::string box_head =
    " │  通り  │       αili        │  Ｌｄ (Σαili)  │  Ｐi (αili ×1960)  │";
const std::string separator = " ├────┼──────────┼─────────┼───────────┤";
const std::string box_bottom = " └────┴──────────┴─────────┴───────────┘";

class EffectiveWallTables : public WallStepTest {
protected:
    // Along Y1 walls x2.0 of 1.82 m and 0.91 m and a wall x1.0 of 0.91 m; the bearing-wall
    // step found walls on Y1 with a reduced strength of 11000 N.
    void SetUp() override {
        WallStepTest::SetUp();
        vkcom.wall_capacity_per_multiplier = 1960;
    }

    static void three_walls_on_y1(float reduced = 11000) {
        start_walls(1, {1.82, 0.91, 0.91}, {3.64});
        bearing_wall(0, 1, 1, 2, 1, 2.0f);
        bearing_wall(0, 2, 1, 3, 1, 1.0f);
        bearing_wall(0, 3, 1, 4, 1, 2.0f);
        finish();
        walls_found(0, 0, reduced);
    }

    static void walls_found(int d, int line, float reduced) {
        line_wall_flag(vkcom.kcal[0], d, line) = 1;
        line_strength(vkcom.kcal[0], d, line) = reduced;
    }

    static Lines printed() {
        select_text_target(nullptr, 1);
        print_effective_wall_length_table(1, 1);
        return current_text_target_lines();
    }

    static Lines unpaged(int direction) {
        select_text_target(nullptr, 1);
        write_effective_wall_length_table_unpaged(direction, 1);
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(EffectiveWallTables, WallsOfALineGroupedByMultiplier) {
    three_walls_on_y1();
    ASSERT_EQ(collect_line_wall_groups(0, 0, 0), 2);
    const Lines lines = printed();
    EXPECT_TRUE(matches_golden(fixture_path("report/effective_wall_table.txt"), utf8_text(lines)));
    const Lines expected = {
        "",
        "  1階 Ｘ方向   ()内の数値は通り内の累計値、計の()内の数値は剛性低減を考慮時の数値",
        box_top,
        box_head,
        separator,
        first_row,
        second_row,
        separator,
        total_row,
        box_bottom,
        ""};
    EXPECT_EQ(lines, expected);
}

TEST_F(EffectiveWallTables, MultiplierIsNotCapped) {
    start_walls(1, {0.91}, {3.64});
    bearing_wall(0, 1, 1, 2, 1, 7.0f);
    finish();
    walls_found(0, 0, 12000);
    const Lines lines = printed();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[5],
              " │ Y1     │  7.00   ×   0.91  │    6.37 (   6.37)│     12485 (    12485)│");
}

// A wall along X1 whose top node is moved 2 m in X stands at 45°: the X table counts it on
// X1 with half its length, under the title of the lines across.
TEST_F(EffectiveWallTables, InclinedWallCountsAcrossWithItsProjection) {
    start_walls(1, {3.0}, {2.0});
    bearing_wall(0, 1, 1, 1, 2, 1.0f);
    move_node(1, 2, 2000, 0);
    finish();
    walls_found(1, 0, 2000);
    line_cross_strength(vkcom.kcal[0], 1, 0) = 2500;
    ASSERT_EQ(collect_cross_wall_groups(0, 0, 0), 1);
    EXPECT_NEAR(cross_wall_groups[0].length, std::sqrt(8.0) / 2, 1e-4);
    const Lines lines = printed();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "  1階 Ｘ方向          ()内の数値は通り内の累計値");
    EXPECT_EQ(lines[5],
              " │ X1     │  1.00   ×   1.41  │    1.41 (   1.41)│      2772 (     2772)│");
    EXPECT_TRUE(
        holds(lines, " │   計   │                    │    1.41 (   1.28)│      2772 (     2500)│"));
}

struct total_case {
    std::string name;
    bool paged;
    std::string total;
};

// A reduced total above the plain one: the report shows the plain one, a drawing the sum.
TEST_F(EffectiveWallTables, ReducedTotalCappedOnlyInTheReport) {
    three_walls_on_y1(13000);
    const total_case cases[] = {
        {"paged", true,
         " │   計   │                    │    6.37 (   6.37)│     12485 (    12485)│"},
        {"unpaged", false,
         " │   計   │                    │    6.37 (   6.63)│     12485 (    13000)│"},
    };
    for (const total_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(holds(c.paged ? printed() : unpaged(0), c.total));
    }
    EXPECT_TRUE(unpaged(1).empty());
}

// On the printer under the plan (from line 48), 32 multipliers on Y1: the page closes after
// the row on line 83, and the line goes on under a fresh box head, named again.
TEST_F(EffectiveWallTables, PageBreakInsideALineNamesItAgain) {
    std::vector<double> spans(32, 0.3);
    start_walls(1, spans, {3.64});
    for (int k = 0; k < 32; ++k) bearing_wall(0, k + 1, 1, k + 2, 1, 1.0f + 0.1f * k);
    finish();
    walls_found(0, 0, 1000);
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_effective_wall_length_table(0, 1);
    const Lines lines = current_text_target_lines();
    end_print_document();
    const auto page_break = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(page_break, lines.end());
    EXPECT_EQ(page_break - lines.begin(), 36);
    const Lines after = {box_top, box_head, separator};
    EXPECT_EQ(*(page_break - 1), box_bottom);
    EXPECT_EQ(Lines(page_break + 1, page_break + 4), after);
    EXPECT_EQ((page_break + 4)->rfind(" │ Y1     │", 0), 0u);
    EXPECT_EQ(count_of(lines, "\f"), 1);
}

}  // namespace
}  // namespace vk_test

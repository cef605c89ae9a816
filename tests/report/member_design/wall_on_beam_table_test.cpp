// The table of bearing walls standing on beams: X spans of 1.82 m; on storey 2 a wall of
// multiplier 2.0 over X1-X2 on Y1, above the storey-1 beam X1-X3 that has columns at X1
// and X3 only, 24 cm deep, E 7000 N/mm2 in its check record.
#include "report/member_design/wall_on_beam_table.h"

#include "calc/wall_quantity/walls_on_beams.h"
#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vk_test {
namespace {

const std::string wall_row =
    " │  2 │ Y1     │ X1   - X2    │  2.000 │  2.000 │  240.0 │ 3640.0 │  7.000 │  0.437 │";
const std::string top_rule = " ┌──┬────┬───────┬────┬────┬────┬────┬────┬────┐";
const std::string beam_header =
    " │ 階 │ 通  り │   位   置    │ 壁倍率 │   A2   │   d    │   L    │   E    │   Ck   │";
const std::string beam_separator = " ├──┼────┼───────┼────┼────┼────┼────┼────┼────┤";
const std::string beam_bottom_rule = " └──┴────┴───────┴────┴────┴────┴────┴────┴────┘";
const std::string y_wall_row =
    " │  2 │ X3     │ Y1   - Y2    │  1.000 │  0.000 │    0.0 │    0.0 │  0.000 │  0.750 │";

class WallOnBeamTable : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(2, {1.82, 1.82}, {1.82});
        bearing_wall(1, 1, 1, 2, 1, 2.0f);
        beam_record& beam = add_plan_beam(0, 1, 1, 3, 1);
        column(0, 1, 1);
        column(0, 3, 1);
        result_lists.beam_check_results.assign(1, beam_check_record{});
        result_lists.beam_check_results[0].depth() = 24;
        result_lists.beam_check_results[0].young_modulus() = 7000;
        vkcom.beam_check_count = 1;
        beam.design.section_check_number = 1;
        finish();
        select_analysis_case(0);
        reduce_walls_on_beams();
        set_report_case_range(0, 1);
    }

    void TearDown() override {
        set_report_case_range(0, 5);
        select_analysis_case(0);
        WallStepTest::TearDown();
    }

    static Lines printed() {
        select_text_target(nullptr, 1);
        print_wall_stiffness_reduction_table();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(WallOnBeamTable, TheReducedWallOfTheCase) {
    const Lines lines = printed();
    EXPECT_TRUE(matches_golden(fixture_path("calc/wall_on_beam_table.txt"), utf8_text(lines)));
    EXPECT_TRUE(holds(lines, wall_row));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], beam_bottom_rule);
    EXPECT_EQ(lines.back(), " ");
}

// The least reduction listed, compared as the single real it is stored as.
TEST_F(WallOnBeamTable, ASmallReductionIsListedFromOneHundredThousandth) {
    bearing_wall_record& wall = vkcom.w_h[1][0];
    wall.beam_reduction = 0.000009f;
    EXPECT_FALSE(holds(printed(), top_rule));
    wall.beam_reduction = 0.00001f;
    EXPECT_TRUE(holds(printed(),
                      " │  2 │ Y1     │ X1   - X2    │  2.000 │  2.000 │  240.0 │ "
                      "3640.0 │  7.000 │  1.000 │"));
}

TEST_F(WallOnBeamTable, ACaseWithoutReducedWallsExplainsOnly) {
    vkcom.w_h[1][0].beam_reduction = 0;
    const Lines lines = printed();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], "　梁上に載る耐力壁の剛性低減係数の算出");
    EXPECT_EQ(lines.back(), "　4.7：[kN/mm]");
}

// Every case of the range under its heading; the last stays selected.
TEST_F(WallOnBeamTable, EveryCaseOfTheRange) {
    set_report_case_range(0, 2);
    const Lines lines = printed();
    EXPECT_TRUE(holds(lines, "<<<  Ｘ方向正加力・Ｙ方向正加力時  >>>"));
    EXPECT_EQ(count_of(lines, "　4.7：[kN/mm]"), 2);
    EXPECT_EQ(get_analysis_case(), 1);
}

// An unnumbered penthouse comes first, labelled PH; a Y wall follows the X walls of its
// storey, named by its X line and its Y ends.
TEST_F(WallOnBeamTable, PenthouseFirstAndYWallsAfterXWalls) {
    vkcom.penthouse_flag = 1;
    bearing_wall(2, 2, 1, 3, 1, 1.5f);
    bearing_wall(1, 3, 1, 3, 2, 1.0f);
    finish();
    vkcom.w_h[2][0].beam_reduction = 0.5f;
    vkcom.w_h[1][1].beam_reduction = 0.25f;
    const Lines lines = printed();
    const auto penthouse = std::find(
        lines.begin(), lines.end(),
        " │ PH │ Y1     │ X2   - X3    │  1.500 │  0.000 │    0.0 │    0.0 │  0.000 │  0.500 │");
    const auto storey_2 = std::find(lines.begin(), lines.end(), wall_row);
    const auto y_wall = std::find(lines.begin(), lines.end(), y_wall_row);
    ASSERT_NE(penthouse, lines.end());
    ASSERT_NE(storey_2, lines.end());
    ASSERT_NE(y_wall, lines.end());
    EXPECT_LT(penthouse, storey_2);
    EXPECT_LT(storey_2, y_wall);
}

// On the printer a row that finds 72 lines on the page closes the table and opens it on
// the next page.
TEST_F(WallOnBeamTable, APageBreakBetweenRows) {
    PageSetupAnswer answer{1, 0};
    bearing_wall(1, 3, 1, 3, 2, 1.0f);
    finish();
    vkcom.w_h[1][1].beam_reduction = 0.25f;
    begin_printed_report();
    // Heading, explanation, table head and the first row end on line 72.
    set_line_count(57);
    print_wall_stiffness_reduction_table();
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    EXPECT_EQ(lines.front(), "<<<  加力方向未考慮時  >>>");
    EXPECT_EQ(Lines(form_feed - 2, form_feed), (Lines{wall_row, beam_bottom_rule}));
    ASSERT_GE(lines.end() - form_feed, 5);
    EXPECT_EQ(Lines(form_feed + 1, form_feed + 5),
              (Lines{top_rule, beam_header, beam_separator, y_wall_row}));
    end_print_document();
}

}  // namespace
}  // namespace vk_test

// The bearing walls' allowable strength against the storey shears of a one-storey building
// whose results are entered through the named fields: the log lines of the two checks, the
// judgement at the edge of 1.0, and tables 2.3.2 and 2.3.3 per case of the report range.
#include "report/strength_checks.h"

#include "app/keisan_form.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// The X row of table 2.3.3. Its last ratio column takes the larger of the seismic and wind ratios,
// here 1.105 over 0.812, and that one gives the NG.
const std::string strength_x_line =
    " │  │Ｘ│  19.60 │  15.93 │   0.812  │  21.66 │   1.105  │   1.105  │NG│";
// The storey number stands in the rule between the X and Y rows, so finding this line means storey
// 1 has a row pair; the penthouse test looks for its absence.
const std::string strength_label_line = " │ 1├─┼────┼────┼─────┼────┼─────┼─────┼─┤";
const std::string wind_x_storey_line =
    " │Ｘ│ 1├───┼────┼──┼───┼───┤  21.66 │   21.66│   19.60│   1.105  │NG│";
const std::string wind_failure =
    "計算エラー   階[ 1] [ X方向] 風圧力に対する許容耐力の検定で NG があります。";

// Storey 1 of every analysis case: ΣPi 19.60 / 15.68 kN, ΣeQi / ΣPi 0.8125 / 0.5,
// ΣwQi = wQi 21.66 / 3.92 kN, ΣwQi / ΣPi 1.105 / 0.25; at level 1 ΣeQi 15.93 / 7.84 kN and
// the wind pressure of the upper part, at level 0 that of the lower part.
void enter_storey_results(storey_result_record* storeys) {
    // Index 0 is X and 1 is Y. The values make X fail for wind alone (21.66 / 19.60 = 1.105) while
    // Y passes both checks. The ratios are entered beside the forces and not derived from them, so
    // a changed force needs its ratio changed by hand.
    const float strength[2] = {19.60f, 15.68f};
    const float seismic_ratio[2] = {0.8125f, 0.5f};
    const float wind_force[2] = {21.66f, 3.92f};
    const float wind_ratio[2] = {1.105f, 0.25f};
    const float seismic[2] = {15.93f, 7.84f};
    for (int d = 0; d < 2; ++d) {
        // Both storeys[0] and storeys[1] are written, so the pointer passed in needs one more
        // record above the storey meant.
        storey_result_record& own = storeys[0];
        existing_strength(own, d) = strength[d];
        seismic_shear_ratio(own, d) = seismic_ratio[d];
        storey_wind_force(own, d) = wind_force[d];
        wind_shear(own, d) = wind_force[d];
        wind_shear_ratio(own, d) = wind_ratio[d];
        // Part 0 is the upper part and part 1 the lower. Their forces 15.9 + 5.76 give the 21.66
        // of X; Y gets the same parts although its storey force is 3.92, as the tests expect the
        // entered values back and no sum.
        wind_part_areas(own, d)[0] = 12.5f;
        wind_part_areas(own, d)[1] = 4.25f;
        wind_part_forces(own, d)[0] = 15.9f;
        wind_part_forces(own, d)[1] = 5.76f;
        qi(storeys[1], d) = seismic[d];
        wind_centre_height(storeys[1], d) = 4.35f;
        // The fraction is there to be lost: the wind table shows 1063.7 as 1063.
        wind_pressure_q(storeys[1], d) = 1063.7f;
        force_coefficient(storeys[1], d) = 1.2f;
        wind_centre_height(storeys[0], d) = 1.45f;
        wind_pressure_q(storeys[0], d) = 1063.7f;
        force_coefficient(storeys[0], d) = 1.2f;
    }
}

class StrengthChecks : public WallStepTest {
protected:
    // The same results go into the block of each analysis case, so a table looks alike whichever
    // case is selected. The end of the range is exclusive: (0, 1) prints case 0 alone, which is
    // why the tests can count on one table and fixed line numbers.
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {3.64}, {3.64});
        finish();
        for (auto& storeys : vkcom.storey_result_blocks) enter_storey_results(storeys);
        set_report_case_range(0, 1);
        select_analysis_case(0);
    }
    // Range and selected case outlive a test, and printing a range leaves its last case selected,
    // so both are put back before the base class cleans up.
    void TearDown() override {
        set_report_case_range(0, 5);
        select_analysis_case(0);
        WallStepTest::TearDown();
    }

    // The log is emptied first, so the lines returned come from this one check. The check's own
    // return value is not looked at.
    static Lines warnings_after(int (*check)()) {
        clear_warnings();
        check();
        return Keisan->RichEdit2.lines();
    }

    static Lines printed(int (*print)(int), int with_heading = 1) {
        select_text_target(nullptr, 1);
        print(with_heading);
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(StrengthChecks, WindShortfallIsLoggedAndTheSeismicCheckPasses) {
    // Y with 0.25 adds no line of its own, so the log holds the X failure and nothing else.
    EXPECT_EQ(warnings_after(check_wind_allowable_strength), Lines{wind_failure});
    EXPECT_EQ(warnings_after(check_seismic_allowable_strength), Lines{});
}

TEST_F(StrengthChecks, StrengthTableOfTheStorey) {
    const Lines lines = printed(print_wall_strength_table);
    // The table is compared with the golden file and again with the lines written out below, so a
    // change of layout has to be made in both.
    EXPECT_TRUE(matches_golden(fixture_path("report/wall_strength_table.txt"), utf8_text(lines)));
    const Lines expected = {
        "2.3.3   耐力壁の耐力算定",
        "<<<  加力方向未考慮時  >>>",
        " ┌─┬─┬────┬────┬─────┬────┬─────┬─────┬─┐",
        " │階│方│  ΣPi  │ ΣeQi  │ΣeQi/ΣPi│ ΣwQi  │ΣwQi/ΣPi│ΣQi/ΣPi │判│",
        " │  │向│        │  (kN)  │          │  (kN)  │          │          │定│",
        " ├─┼─┼────┼────┼─────┼────┼─────┼─────┼─┤",
        strength_x_line,
        strength_label_line,
        " │  │Ｙ│  15.68 │   7.84 │   0.500  │   3.92 │   0.250  │   0.500  │OK│",
        " └─┴─┴────┴────┴─────┴────┴─────┴─────┴─┘"};
    EXPECT_EQ(lines, expected);
}

TEST_F(StrengthChecks, WindForceTableOfTheStorey) {
    const Lines lines = printed(print_wind_force_table);
    EXPECT_TRUE(matches_golden(fixture_path("report/wind_force_table.txt"), utf8_text(lines)));
    // Each direction takes three lines, X 6 to 8 and Y 10 to 12: the upper part, the storey's
    // totals with the judgement, the lower part. The count is asserted first because the fixed
    // indexes below rely on it.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "2.3.2   風圧力の算定");
    EXPECT_EQ(lines[3],
              " │方│階│  Ｈ’│0.6EV0^2│ΣC │  Aw  │  wQ  │   wQi  │  ΣwQi │  ΣPi  │ΣwQi/ΣPi│判│");
    EXPECT_EQ(
        lines[6],
        " │  │  │ 4.35 │   1063 │1.20│ 12.50│ 15.90│        │        │        │          │  │");
    EXPECT_EQ(lines[7], wind_x_storey_line);
    EXPECT_EQ(
        lines[8],
        " │  │  │ 1.45 │   1063 │1.20│  4.25│  5.76│        │        │        │          │  │");
    EXPECT_EQ(lines[9], " ├─┼─┼───┼────┼──┼───┼───┼────┼────┼────┼─────┼─┤");
    EXPECT_EQ(lines[11], " │Ｙ│ 1├───┼────┼──┼───┼───┤   3.92 │    3.92│   15.68│   0.250  │OK│");
    EXPECT_EQ(lines[13], " └─┴─┴───┴────┴──┴───┴───┴────┴────┴────┴─────┴─┘");
}

TEST_F(StrengthChecks, FormerPressureFormulaAndNoHeadingOnTheResultWindow) {
    // With the flag at 0 the height and pressure columns are headed ｈ and 60√h in place of Ｈ’ and
    // 0.6EV0^2.
    vkcom.revised_wind_flag = 0;
    const Lines lines = printed(print_wind_force_table, 0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "<<<  加力方向未考慮時  >>>");
    EXPECT_EQ(lines[2],
              " │方│階│  ｈ  │ 60√h  │ΣC │  Aw  │  wQ  │   wQi  │  ΣwQi │  ΣPi  │ΣwQi/ΣPi│判│");
}

struct strength_judgement_case {
    std::string name;
    // Replaces the wind ratio of X; the seismic ratio stays at 0.8125, which is why the last
    // column reads 0.812 when this one is 0.25.
    float ratio;
    bool fails;
    std::string printed;  // the X line of table 2.3.3 from the wind ratio on
};

// Ratios are cut, not rounded: 0.9999 prints 0.999 and passes, where rounding would show 1.000. A
// ratio of 1.0 already fails. Cutting cannot turn a judgement, since 1.0 itself has no digits
// beyond the third decimal.
const strength_judgement_case strength_judgement_cases[] = {
    {"JustBelowOne", 0.9999f, false, "   0.999  │   0.999  │OK│"},
    {"JustAboveOne", 1.0004f, true, "   1.000  │   1.000  │NG│"},
    {"ExactlyOne", 1.0f, true, "   1.000  │   1.000  │NG│"},
    {"WellBelow", 0.25f, false, "   0.250  │   0.812  │OK│"},
};

class StrengthJudgements : public StrengthChecks,
                           public ::testing::WithParamInterface<strength_judgement_case> {};

CASE_TEST(StrengthJudgements, CutToThreeDecimalsThenAgainstOne) {
    const strength_judgement_case& c = GetParam();
    EXPECT_EQ(strength_ratio_fails(c.ratio), c.fails);
    // Force and strength keep their 21.66 and 19.60, so the cases that pass show that the
    // judgement reads the stored ratio and does not divide again.
    wind_shear_ratio(vkcom.kcal[0], 0) = c.ratio;
    EXPECT_EQ(warnings_after(check_wind_allowable_strength).size(), c.fails ? 1u : 0u);
    const Lines lines = printed(print_wall_strength_table, 0);
    ASSERT_GE(lines.size(), 6u);
    // Compared from the end of the line, which leaves the strength, force and seismic columns out
    // of the case.
    EXPECT_EQ(lines[5].substr(lines[5].size() - c.printed.size()), c.printed);
}

CASE_TABLE(Storey, StrengthJudgements, strength_judgement_cases, case_name());

TEST_F(StrengthChecks, EveryCaseOfTheRangeGetsItsTableAndTheLastStaysSelected) {
    set_report_case_range(0, 5);
    // Case 2 is selected to show that the selection has no effect on the cases printed: the loop
    // runs over 0 to 4 and ends on 4.
    select_analysis_case(2);
    for (int (*print)(int) : {print_wall_strength_table, print_wind_force_table}) {
        const Lines lines = printed(print, 0);
        // The two tables have different top borders, so the sum counts the tables of whichever
        // function is being run, one for each of the five cases.
        EXPECT_EQ(count_of(lines, " ┌─┬─┬────┬────┬─────┬────┬─────┬─────┬─┐") +
                      count_of(lines, " ┌─┬─┬───┬────┬──┬───┬───┬────┬────┬────┬─────┬─┐"),
                  5);
        EXPECT_TRUE(holds(lines, "<<<  加力方向未考慮時  >>>"));
        EXPECT_TRUE(holds(lines, "<<<  Ｘ方向負加力・Ｙ方向負加力時  >>>"));
        EXPECT_EQ(get_analysis_case(), 4);
    }
}

// Storey 1 of concrete under two timber storeys and a penthouse: the first storey drops
// out, the penthouse is "PH" in the tables and counted by number in the log.
TEST_F(StrengthChecks, PenthouseAndTheConcreteFirstStorey) {
    vkcom.kai = 2;
    vkcom.penthouse_flag = 1;
    vkcom.building_shape.structure_kind = 2;
    for (auto& storeys : vkcom.storey_result_blocks) {
        // storeys + 1 is storey 2 and storeys + 2 the penthouse, logged as 3. The second call also
        // rewrites the lower-part values of record 2 that the first call had set as an upper part,
        // 4.35 becoming 1.45. Record 0 keeps the failing 1.105 from SetUp, so its absence from the
        // log shows that the concrete storey is skipped.
        enter_storey_results(storeys + 1);
        enter_storey_results(storeys + 2);
    }
    EXPECT_EQ(
        warnings_after(check_wind_allowable_strength),
        (Lines{"計算エラー   階[ 3] [ X方向] 風圧力に対する許容耐力の検定で NG があります。",
               "計算エラー   階[ 2] [ X方向] 風圧力に対する許容耐力の検定で NG があります。"}));
    const Lines strength = printed(print_wall_strength_table, 0);
    EXPECT_TRUE(holds(strength, " │PH├─┼────┼────┼─────┼────┼─────┼─────┼─┤"));
    EXPECT_TRUE(holds(strength, " │ 2├─┼────┼────┼─────┼────┼─────┼─────┼─┤"));
    EXPECT_FALSE(holds(strength, strength_label_line));
    const Lines wind = printed(print_wind_force_table, 0);
    EXPECT_TRUE(
        holds(wind, " │Ｘ│PH├───┼────┼──┼───┼───┤  21.66 │   21.66│   19.60│   1.105  │NG│"));
    EXPECT_TRUE(
        holds(wind, " │  │ 2├───┼────┼──┼───┼───┤  21.66 │   21.66│   19.60│   1.105  │NG│"));
    // One separator between the two storeys of each direction, none below storey 2.
    EXPECT_EQ(count_of(wind, " │  ├─┼───┼────┼──┼───┼───┼────┼────┼────┼─────┼─┤"), 2);
}

// On the printer a full page is broken before each case's table.
TEST_F(StrengthChecks, AFullPrintedPageBreaksBeforeTheTable) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // The count is set by hand instead of printing that many lines. Both tables go to the same
    // text target, and each has to put one form feed ahead of itself, which makes two, the first
    // being the target's first line.
    set_line_count(56);
    print_wind_force_table(0);
    set_line_count(70);
    print_wall_strength_table(0);
    const Lines lines = current_text_target_lines();
    EXPECT_EQ(count_of(lines, "\f"), 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "\f");
    end_print_document();
}

}  // namespace
}  // namespace vk_test

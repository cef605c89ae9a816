// The seismic force table of a one-storey building whose results are entered through the
// named fields: the values once on the storey line when both shears are equal, per
// direction when they differ, the penthouse note, the route-2 brace table and the zone
// comparison over results that a stand-in bearing-wall step leaves per zone.
#include "report/seismic_force_table.h"

#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/step_recorder.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace vk_test {
namespace {

// With equal shears the X and Y lines carry only strength, ratio and judgement; the shared values
// stand on the storey line between them. The stored ratio 0.3827 appears as 0.382, so the digits
// are cut, not rounded.
const std::string equal_x_line =
    " │  │        │        │        │        │        │          │Ｘ│   19.60│    0.306 │ OK │";
const std::string equal_storey_line =
    " │ 1│   30.00│   30.00│  1.000 │  1.000 │  0.200 │     6.00 ├─┼────┼─────┼──┤";
// The bracketed figure is C'i, which enter_storey stores in ki. It stands one line below Ci in the
// same column.
const std::string equal_y_line =
    " │  │        │        │        │        │( 0.200)│          │Ｙ│   15.68│    0.382 │ OK │";
const std::string penthouse_note =
    "  ※PH階については、PH震度＝1.0Zを用いて計算、便宜上Ci欄にその数値を表記";

// Storey s with its level s + 1: Wi = ΣWi 30 kN, αi = Ai 1.0, Ci = C'i 0.2, ΣeQi 6 kN both
// ways; ΣPi 19.60 / 15.68 kN and ΣeQi / ΣPi 0.3061 / 0.3827.
void enter_storey(storey_result_record* storeys, int s) {
    const float strength[2] = {19.60f, 15.68f};
    const float ratio[2] = {0.3061f, 0.3827f};
    // Weights, coefficients and shears of storey s are kept in record s + 1, but its strength and
    // ratio in record s. Writing both groups to one record would move half of the values to a
    // neighbouring storey.
    storey_result_record& level = storeys[s + 1];
    for (int d = 0; d < 2; ++d) {
        weight_a(level, d) = 30.0f;
        cumulative_weight_a(level, d) = 30.0f;
        alpha_i(level, d) = 1.0f;
        ai(level, d) = 1.0f;
        ci(level, d) = 0.2f;
        qi(level, d) = 6.0f;
        ki(level, d) = 0.2f;
        existing_strength(storeys[s], d) = strength[d];
        // The ratio is entered rather than calculated, so it must be kept in step with the shear
        // and strength by hand: 6 / 19.60 = 0.3061 and 6 / 15.68 = 0.3827.
        seismic_shear_ratio(storeys[s], d) = ratio[d];
    }
}

class SeismicForceTable : public WallStepTest {
protected:
    // The results are entered after the model is finished, so they are what the table finds. Every
    // result block gets the same values, and which analysis case is read therefore makes no
    // difference.
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {3.64}, {3.64});
        finish();
        for (auto& storeys : vkcom.storey_result_blocks) enter_storey(storeys, 0);
        set_report_case_range(0, 1);
        select_analysis_case(0);
    }
    // Case range, zone and analysis case are global selections. They are put back before the base
    // class tears down, as the zone tests leave a zone selected.
    void TearDown() override {
        set_report_case_range(0, 5);
        select_zone(0);
        select_analysis_case(0);
        WallStepTest::TearDown();
    }

    // The two overloads are told apart by the print function handed in: the force table takes a
    // heading flag, the zone comparison takes nothing. The printer's return value is ignored.
    static Lines printed(int (*print)(int), int with_heading) {
        select_text_target(nullptr, 1);
        print(with_heading);
        return current_text_target_lines();
    }
    static Lines printed(int (*print)()) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(SeismicForceTable, EqualShearsStandOnceOnTheStoreyLine) {
    const Lines lines = printed(print_seismic_force_table, 1);
    EXPECT_TRUE(matches_golden(fixture_path("report/seismic_force_table.txt"), utf8_text(lines)));
    // Nine lines with the heading. Without it the first line is missing, so the other tests count
    // 8 lines and find the X line at index 4.
    const Lines expected = {
        "2.3.1   地震力の算定                Ｃi下の()内の数値は各階のＣ'i",
        "<<<  加力方向未考慮時  >>>",
        " ┌─┬────┬────┬────┬────┬────┬─────┬──────┬─────┬──┐",
        " │階│ Wi(kN) │ΣWi(kN)│  αi   │  Ａi   │  Ｃi   │ ΣeQi(kN)│  ΣPi(kN)  │ΣeQi/ΣPi│判定│",
        " ├─┼────┼────┼────┼────┼────┼─────┼─┬────┼─────┼──┤",
        equal_x_line,
        equal_storey_line,
        equal_y_line,
        " └─┴────┴────┴────┴────┴────┴─────┴─┴────┴─────┴──┘"};
    EXPECT_EQ(lines, expected);
}

TEST_F(SeismicForceTable, DifferentShearsStandPerDirection) {
    storey_result_record& level = vkcom.kcal[1];
    // Only direction Y is changed, and consistently: 7.5 kN over 30 kN gives 0.25. The difference
    // moves the values from the shared storey line to the lines of X and Y.
    qi(level, 1) = 7.5f;
    ci(level, 1) = 0.25f;
    ki(level, 1) = 0.25f;
    // The table shows this stored ratio, not 7.5 / 15.68 = 0.478. It prints as 1.000 and is still
    // NG, so the judgement is made on the full value, not on the printed digits.
    seismic_shear_ratio(vkcom.kcal[0], 1) = 1.0004f;
    const Lines lines = printed(print_seismic_force_table, 0);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4],
              " │  │   30.00│   30.00│  1.000 │  1.000 │  0.200 │     6.00 │Ｘ│   "
              "19.60│    0.306 │ OK │");
    // The middle line now carries the two bracketed C'i values side by side, X first and then Y.
    EXPECT_EQ(lines[5],
              " │ 1│        │        │        │        │( 0.200)│( 0.250)  "
              "├─┼────┼─────┼──┤");
    EXPECT_EQ(lines[6],
              " │  │   30.00│   30.00│  1.000 │  1.000 │  0.250 │     7.50 │Ｙ│   "
              "15.68│    1.000 │ NG │");
}

// Two timber storeys under a penthouse: the note and "PH" unless the penthouse is numbered
// as the fourth storey.
TEST_F(SeismicForceTable, PenthouseNoteAndLabel) {
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    // Adds storeys 1 to 3 to storey 0 from SetUp. Successive calls write to the same record but to
    // different fields of it, so none undoes the one before.
    for (auto& storeys : vkcom.storey_result_blocks)
        for (int s = 1; s <= 3; ++s) enter_storey(storeys, s);
    const std::string ph_line =
        " │PH│   30.00│   30.00│  1.000 │  1.000 │  0.200 │     6.00 ├─┼────┼─────┼──┤";
    Lines lines = printed(print_seismic_force_table, 0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], penthouse_note);
    EXPECT_TRUE(holds(lines, ph_line));
    EXPECT_TRUE(holds(lines, equal_storey_line));

    // The results stay as they are; this flag alone removes the note and turns the label PH into
    // 4.
    vkcom.penthouse_as_fourth = 1;
    lines = printed(print_seismic_force_table, 0);
    EXPECT_FALSE(holds(lines, penthouse_note));
    EXPECT_FALSE(holds(lines, ph_line));
    EXPECT_TRUE(holds(lines,
                      " │ 4│   30.00│   30.00│  1.000 │  1.000 │  0.200 │     6.00 "
                      "├─┼────┼─────┼──┤"));
}

struct brace_case {
    std::string name;
    float braces_x, braces_y;
    float strength_x;
    std::string x_line, y_line;
};

// The expected factors follow 1 + 0.7 × share, with 1.5 as the upper limit. A share of 7.84 /
// 19.60 = 0.4 gives 1.28, 0.8 would give 1.56 and is held at 1.5, and 14.00 / 19.60 = 5/7 reaches
// 1.5 exactly. Zero strength gives share 0 and factor 1.0 in place of a division by zero.
const brace_case brace_cases[] = {
    {"FortyAndEightyPercent", 7.84f, 12.544f, 19.60f,
     " │  │Ｘ│         7.84 │        19.60 │     0.4000 │     1.2800 │",
     " │  │Ｙ│        12.54 │        15.68 │     0.8000 │     1.5000 │"},
    {"FiveSeventhsReachesTheCap", 14.0f, 0.0f, 19.60f,
     " │  │Ｘ│        14.00 │        19.60 │     0.7143 │     1.5000 │",
     " │  │Ｙ│         0.00 │        15.68 │     0.0000 │     1.0000 │"},
    {"NoStrengthNoShare", 3.0f, 0.0f, 0.0f,
     " │  │Ｘ│         3.00 │         0.00 │     0.0000 │     1.0000 │",
     " │  │Ｙ│         0.00 │        15.68 │     0.0000 │     1.0000 │"},
};

class BraceIncrease : public SeismicForceTable, public ::testing::WithParamInterface<brace_case> {};

CASE_TEST(BraceIncrease, ShareOfTheStrengthAndItsFactorUnderRouteTwo) {
    const brace_case& c = GetParam();
    // Routes are stored from zero, so 1 stands for route 2 and brings out the brace table.
    vkcom.design_route = 1;
    brace_strength(vkcom.kcal[0], 0) = c.braces_x;
    brace_strength(vkcom.kcal[0], 1) = c.braces_y;
    // Replaces the strength that SetUp entered for X; Y keeps its 15.68 kN.
    existing_strength(vkcom.kcal[0], 0) = c.strength_x;
    const Lines lines = printed(print_seismic_force_table, 0);
    const Lines expected = {
        "ルート２　筋かいの負担水平力による応力割り増し",
        "※　上で求めた地震力は以下で算出した割り増し率で、割り増しをおこなっている",
        " ┌───┬───────┬───────┬──────┬──────┐",
        " │階    │筋交い耐力(kN)│    ΣPi(kN)  │筋交い耐力比│割り増し係数│",
        " ├─┬─┼───────┼───────┼──────┼──────┤",
        c.x_line,
        " │ 1├─┼───────┼───────┼──────┼──────┤",
        c.y_line,
        " └─┴─┴───────┴───────┴──────┴──────┘"};
    // The force table without heading takes the first 8 lines and the brace table the rest. The
    // length must be certain before the slice below, which would otherwise start past the end of a
    // short output.
    ASSERT_EQ(lines.size(), 8u + expected.size());
    EXPECT_EQ(Lines(lines.begin() + 8, lines.end()), expected);
}

CASE_TABLE(Storey, BraceIncrease, brace_cases, case_name());

TEST_F(SeismicForceTable, RouteOneHasNoBraceTable) {
    vkcom.design_route = 0;
    EXPECT_EQ(printed(print_seismic_force_table, 0).size(), 8u);
}

// Zone analysis split at X grid line 2; a stand-in bearing-wall step leaves each zone's
// check ratios of storey 1 in every analysis case.
class ZoneComparison : public SeismicForceTable {
protected:
    void SetUp() override {
        SeismicForceTable::SetUp();
        start_walls(1, {3.64, 3.64}, {3.64});
        finish();
        zone_info_area& zone = vkcom.zone_info;
        zone.zone_analysis_flag = 1;
        zone.zone_direction = 0;
        zone.zone_boundary_line = 2;
        zone.zone_share_ratio = 0.5f;
        for (zone_record& record : zone.zone_records) {
            record.zone_kai = 1;
            record.zone_heights[0] = 2.9f;
            record.zone_heights[4] = 2.9f;
        }
        for (auto& storeys : vkcom.storey_result_blocks) enter_storey(storeys, 0);
    }

    // Ratios X of zone 1 and zone 2; Y is 0.5 in both.
    void stand_in_ratios(float zone_1, float zone_2) {
        // The ratios are captured by value because the function is called during printing, after
        // stand_in_ratios has returned.
        recorder.answer = [zone_1, zone_2](const std::string& call) -> std::optional<int> {
            // The recorded call is recognised by its beginning, whatever follows the name. Other
            // steps answer 0 and leave the results alone.
            if (call.rfind("calc_bearing_walls", 0) != 0) return 0;
            for (auto& storeys : vkcom.storey_result_blocks) {
                // The zone is read at the moment of the call, so each recalculation leaves the
                // ratio of the zone then selected. With neither zone selected it leaves 0.9, a
                // value that none of the expected lines contains.
                seismic_shear_ratio(storeys[0], 0) = current_zone == 1   ? zone_1
                                                     : current_zone == 2 ? zone_2
                                                                         : 0.9f;
                seismic_shear_ratio(storeys[0], 1) = 0.5f;
            }
            return 0;
        };
    }

    StepRecorder recorder;
};

struct zone_case {
    std::string name;
    float zone_1, zone_2;
    std::string x_line;
};

const zone_case zone_cases[] = {
    {"ThreeQuartersAgree", 0.600f, 0.800f,
     " │  │Ｘ│    0.600 │    0.800 │    0.750 │     OK     │"},
    {"JustBelowThreeQuarters", 0.600f, 0.8015f,
     " │  │Ｘ│    0.600 │    0.801 │    0.748 │     NG     │"},
    {"ZeroComparesAsATenThousandth", 0.0f, 0.0001f,
     " │  │Ｘ│    0.000 │    0.000 │    1.000 │     OK     │"},
};

class ZoneRatios : public ZoneComparison, public ::testing::WithParamInterface<zone_case> {};

CASE_TEST(ZoneRatios, SmallerOverLargerAgainstThreeQuarters) {
    const zone_case& c = GetParam();
    stand_in_ratios(c.zone_1, c.zone_2);
    // With zone 2 selected the force table is followed by the comparison, which needs the ratios
    // of both zones.
    select_zone(2);
    const Lines lines = printed(print_seismic_force_table, 1);
    EXPECT_TRUE(holds(lines, "２つのゾーンの地震力に対する検定比の値が同程度であるかの確認"));
    EXPECT_TRUE(holds(lines, c.x_line));
    EXPECT_TRUE(holds(lines, " │  │Ｙ│    0.500 │    0.500 │    1.000 │     OK     │"));
    // The comparison also has to obtain zone 1's ratios, yet the caller's zone must still be
    // selected afterwards.
    EXPECT_EQ(current_zone, 2);
}

CASE_TABLE(Storey, ZoneRatios, zone_cases, case_name());

TEST_F(ZoneComparison, FirstZoneWithHeadingPointsToTheSecond) {
    stand_in_ratios(0.6f, 0.8f);
    select_zone(1);
    const Lines lines = printed(print_seismic_force_table, 1);
    EXPECT_EQ(lines.back(),
              "２つのゾーンの地震力に対する検定比の値が同程度であるかの確認は、ゾーン２に出力");
    // Zone 1 prints only the pointer to zone 2, so nothing may be recalculated for it. The
    // recorder would list any bearing-wall step that had run.
    EXPECT_TRUE(recorder.calls_of("calc_bearing_walls").empty());
}

TEST_F(ZoneComparison, ComparisonLeavesTheRememberedZoneRecalculated) {
    stand_in_ratios(0.6f, 0.8f);
    select_zone(1);
    const Lines lines = printed(print_zone_seismic_comparison);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "");
    EXPECT_TRUE(holds(lines, " │ 1├─┼─────┼─────┼─────┼──────┤"));
    EXPECT_EQ(current_zone, 1);
    // Checks the stored results and not just the selected zone: had zone 2 been calculated last,
    // 0.8 would stand here while zone 1 was selected.
    EXPECT_FLOAT_EQ(seismic_shear_ratio(vkcom.kcal[0], 0), 0.6f);
}

}  // namespace
}  // namespace vk_test

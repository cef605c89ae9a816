// The storey drift of every storey and the stiffness ratio: the tables of two timber
// storeys, the rows of a first storey not of timber and of a concrete storey below, the
// headings written once per call, and the stiffness judgement at its edge.
#include "report/member_design/storey_drift_tables.h"

#include "app/keisan_form.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/calc/drift_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

const char* const full_case_headings[5] = {
    "<<<  加力方向未考慮時  >>>", "<<<  Ｘ方向正加力・Ｙ方向正加力時  >>>",
    "<<<  Ｘ方向正加力・Ｙ方向負加力時  >>>", "<<<  Ｘ方向負加力・Ｙ方向正加力時  >>>",
    "<<<  Ｘ方向負加力・Ｙ方向負加力時  >>>"};

// Two timber storeys whose storey shear ratios give X 218.18 and 260.86, Y 141.17 and
// 400.00 from the bottom.
class StoreyDrift : public DriftTest {
protected:
    void SetUp() override {
        DriftTest::SetUp();
        vkcom.kai = 2;
        in_every_case([] {
            seismic_shear_ratio(vkcom.kcal[0], 0) = 0.55f;
            seismic_shear_ratio(vkcom.kcal[1], 0) = 0.46f;
            seismic_shear_ratio(vkcom.kcal[0], 1) = 0.85f;
            seismic_shear_ratio(vkcom.kcal[1], 1) = 0.3f;
        });
    }

    // The table of mode 1 or 2 for the cases from `first` up to, not including, `end`.
    static Lines table_of(int mode, int first, int end) {
        set_report_case_range(first, end);
        select_text_target(nullptr, 1);
        print_storey_drift_table(mode);
        return current_text_target_lines();
    }

    static Lines stiffness_table_of(const storey_drift_angles& angles) {
        select_text_target(nullptr, 1);
        print_stiffness_ratio_table(angles, 0);
        return current_text_target_lines();
    }
};

TEST_F(StoreyDrift, DriftTableOfTwoStoreys) {
    const Lines lines = table_of(1, 0, 1);
    EXPECT_TRUE(matches_golden(fixture_path("calc/storey_drift_table.txt"), utf8_text(lines)));
    for (const char* line : {" │  │      │Ｘ│     0.460  │      1.15  │    260.86  │≧150 OK│",
                             " │ 2│ 3.00 ├─┼──────┼──────┼──────┼────┤",
                             " │  │      │Ｙ│     0.300  │      0.75  │    400.00  │≧150 OK│",
                             " │  │      │Ｘ│     0.550  │      1.38  │    218.18  │≧150 OK│",
                             " │ 1│ 3.00 ├─┼──────┼──────┼──────┼────┤",
                             " │  │      │Ｙ│     0.850  │      2.12  │    141.17  │＜150 NG│"})
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line) << "\n"
                                        << utf8_text(lines);
}

struct drift_row_case {
    std::string name;
    std::function<void()> change;
    Lines rows;
};

const drift_row_case drift_row_cases[] = {
    // Storey 1 takes its drifts from the first-storey data, without Qi / Pi.
    {"ConcreteFirstStorey",
     [] {
         vkcom.building_shape.structure_kind = 2;
         vkcom.design_policy.first_storey_structural_height = 3.0f;
         vkcom.design_policy.seismic_displacement_x = 0.015f;
     },
     {" │  │      │Ｘ│            │      1.50  │    200.00  │≧200 OK│",
      " │ 1│ 3.00 ├─┼──────┼──────┼──────┼────┤",
      " │  │      │Ｙ│            │      0.00  │      0.00  │＜200 NG│"}},
    // Qi / Pi 50.436 / 55.511 and its drift angle print cut, as the wall-line table prints
    // them.
    {"RatioAndAngleCut",
     [] { in_every_case([] { seismic_shear_ratio(vkcom.kcal[0], 0) = 50.436f / 55.511f; }); },
     {" │  │      │Ｘ│     0.908  │      2.27  │    132.07  │＜150 NG│"}},
    // A concrete storey below is numbered 1; the timber storeys above become 2 and 3.
    {"ConcreteStoreyBelow",
     [] {
         vkcom.zone_info.storey_number_offset = 1;
         vkcom.zone_info.rc_storey_data[0][0] = 3.0f;
         vkcom.zone_info.rc_storey_data[0][2] = 1.5f;
     },
     {" │ 3│ 3.00 ├─┼──────┼──────┼──────┼────┤",
      " │  │      │Ｘ│     0.550  │      1.38  │    218.18  │≧150 OK│",
      " │ 2│ 3.00 ├─┼──────┼──────┼──────┼────┤",
      " │  │      │Ｘ│            │      1.50  │    200.00  │≧200 OK│",
      " │ 1│ 3.00 ├─┼──────┼──────┼──────┼────┤"}},
};

class StoreyDriftRows : public StoreyDrift, public ::testing::WithParamInterface<drift_row_case> {};

CASE_TEST(StoreyDriftRows, RowsOfTheStoreys) {
    GetParam().change();
    const Lines lines = table_of(1, 0, 1);
    for (const std::string& line : GetParam().rows)
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line) << "\n"
                                        << utf8_text(lines);
}

CASE_TABLE(Storeys, StoreyDriftRows, drift_row_cases, case_name());

// Over the whole case range the section heading stands once, each case heading once, and
// the first case is current afterwards.
TEST_F(StoreyDrift, EveryCaseOfTheRangeUnderOneHeading) {
    select_analysis_case(3);
    const Lines lines = table_of(1, 0, 5);
    EXPECT_EQ(count_of(lines, "   層間変形角（令１０９ 条の２ ）"), 1);
    EXPECT_EQ(count_of(lines, "    δi  = (hi / 120 ) × ( Qi / Pi )"), 1);
    for (const char* heading : full_case_headings)
        EXPECT_EQ(count_of(lines, heading), 1) << heading;
    EXPECT_EQ(get_analysis_case(), 0);
}

TEST_F(StoreyDrift, StiffnessTableOfTwoStoreys) {
    const Lines lines = table_of(2, 1, 3);
    EXPECT_TRUE(matches_golden(fixture_path("calc/stiffness_ratio_table.txt"), utf8_text(lines)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "4.3   剛性率                    Ｆｓ : Fes算出用の係数");
    EXPECT_EQ(count_of(lines, lines[0]), 1);
    EXPECT_EQ(count_of(lines, full_case_headings[1]), 1);
    EXPECT_EQ(count_of(lines, full_case_headings[2]), 1);
    // γsi as the drift table prints it, cut to 2 decimals.
    for (const char* line : {" │ Ｘ │ 2│   260.86 │   479.05 │   239.53 │     1.08 │ OK │  1.00│",
                             " │    │ 1│   218.18 │          │          │     0.91 │ OK │  1.00│",
                             " │ Ｙ │ 2│   400.00 │   541.18 │   270.59 │     1.47 │ OK │  1.00│",
                             " │    │ 1│   141.17 │          │          │     0.52 │ NG │  1.13│"})
        EXPECT_EQ(count_of(lines, line), 2) << platform::cp932_to_utf8(line) << "\n"
                                            << utf8_text(lines);
    EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], 2);
    EXPECT_EQ(get_analysis_case(), 0);
}

TEST_F(StoreyDrift, StiffnessHeadingOpensItsContentsEntry) {
    table_of(2, 0, 1);
    EXPECT_EQ(contents_entry_opened_by("4.3   剛性率                    Ｆｓ : Fes算出用の係数"), 47);
}

// The column heading names the rule the table applies, in the width of its column.
TEST_F(StoreyDrift, StiffnessHeadingNamesTheRuleApplied) {
    const Lines lines = stiffness_table_of(storey_drift_angles{});
    const std::string heading = " │方向│階│   γsi   │  Σγsi  │ 平均γs  │ Ｒs≧0.6 │判定│ Ｆs  │";
    ASSERT_TRUE(holds(lines, heading)) << utf8_text(lines);
    EXPECT_EQ(heading.size(), lines[1].size()) << "as wide as the top rule";
}

// A ratio of exactly 0.6 meets the law: the table, its flag, the silent judgement and Fs
// all pass it. A ratio a hair below fails, and shows cut below the limit, never as 0.60.
TEST_F(StoreyDrift, RatioAtTheLimit) {
    const struct {
        const char* name;
        float upper_angle;
        const char* row;
        int flag;
    } cases[] = {
        {"exactly 0.6", 350.0f,
         " │    │ 1│   150.00 │          │          │     0.60 │ OK │  1.00│", 1},
        {"0.59986", 350.12f, " │    │ 1│   150.00 │          │          │     0.59 │ NG │  1.00│",
         2},
    };
    for (const auto& c : cases) {
        reset_route2_flags();
        storey_drift_angles angles;
        for (int d = 0; d < 2; ++d) {
            angles.angle[1][d] = 150.0f;
            angles.angle[2][d] = c.upper_angle;
        }
        const Lines lines = stiffness_table_of(angles);
        EXPECT_TRUE(holds(lines, c.row)) << c.name << "\n" << utf8_text(lines);
        EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], c.flag) << c.name;
        reset_route2_flags();
        judge_stiffness_ratio(angles);
        EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], c.flag) << c.name;
    }
}

// A ratio that is 0.6 on paper meets the law whatever the number of storeys: storey 1's
// γs of 200 under 350 and 450 gives 3 × 200 / 1000, and 150 under 350 gives 2 × 150 / 500.
TEST_F(StoreyDrift, RatioAtTheLimitForAnyNumberOfStoreys) {
    const struct {
        int storeys;
        std::vector<float> angles;  // from storey 1 up
    } cases[] = {{2, {150.0f, 350.0f}}, {3, {200.0f, 350.0f, 450.0f}}};
    for (const auto& c : cases) {
        vkcom.kai = c.storeys;
        storey_drift_angles angles;
        for (int level = 1; level <= c.storeys; ++level)
            for (int d = 0; d < 2; ++d) angles.angle[level][d] = c.angles[level - 1];
        reset_route2_flags();
        const Lines lines = stiffness_table_of(angles);
        const std::string row = platform::format_text(
            " │    │ 1│%9.2f │          │          │     0.60 │ OK │  1.00│",
            static_cast<double>(c.angles[0]));
        EXPECT_EQ(count_of(lines, row), 2) << c.storeys << "\n" << utf8_text(lines);
        EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], 1) << c.storeys;
        reset_route2_flags();
        judge_stiffness_ratio(angles);
        EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], 1) << c.storeys;
    }
}

// The lines of the warning log when the tables of the current case print NG.
Lines failures_logged() {
    Keisan->RichEdit2.clear();
    log_storey_drift_failures();
    return Keisan->RichEdit2.lines();
}

// Every NG the drift and stiffness tables print is a line of the warning log, with the
// table's figures, and nothing else is: storey 1 X at 1/117.92 against the entered 1/120,
// and storey 1 Y with Rs 0.52.
TEST_F(StoreyDrift, EveryFailureTheTablesPrintIsLogged) {
    vkcom.design_policy.secondary_design_flag = 1;
    vkcom.design_policy.allowable_drift_first = 120.0f;
    vkcom.design_policy.allowable_drift_upper = 120.0f;
    seismic_shear_ratio(vkcom.kcal[0], 0) = 1.0176f;
    Lines tables = table_of(1, 0, 1);
    const Lines stiffness = table_of(2, 0, 1);
    tables.insert(tables.end(), stiffness.begin(), stiffness.end());
    EXPECT_TRUE(holds(tables, " │  │      │Ｘ│     1.017  │      2.54  │    117.92  │＜120 NG│"))
        << utf8_text(tables);
    EXPECT_TRUE(holds(tables, " │    │ 1│   141.17 │          │          │     0.52 │ NG │  1.13│"))
        << utf8_text(tables);
    int printed_failures = 0;
    for (const std::string& line : tables)
        if (line.find(" NG") != std::string::npos) ++printed_failures;
    EXPECT_EQ(printed_failures, 2);
    EXPECT_EQ(failures_logged(),
              (Lines{"計算エラー   階[ 1] [ X方向] 層間変形角の計算で NG があります。[120][117.92]",
                     "ワーニング   階[ 1 ]   ( Ｙ方向 ）   剛性率が小さすぎます。   Ｒｓ[ 0.52 ]   "
                     "＜   0.60"}));

    // Within every limit: nothing to log.
    seismic_shear_ratio(vkcom.kcal[0], 0) = 0.55f;
    seismic_shear_ratio(vkcom.kcal[0], 1) = 0.4f;
    EXPECT_TRUE(failures_logged().empty());
}

// The concrete storey's angle counts in the sum, but the mean divides by the timber
// storeys alone.
TEST_F(StoreyDrift, ConcreteStoreyInTheMean) {
    vkcom.zone_info.storey_number_offset = 1;
    storey_drift_angles angles;
    for (int d = 0; d < 2; ++d) {
        angles.angle[1][d] = 200.0f;
        angles.angle[2][d] = 240.0f;
        angles.angle[3][d] = 240.0f;
    }
    const Lines lines = stiffness_table_of(angles);
    EXPECT_TRUE(holds(lines, " │ Ｘ │ 3│   240.00 │   680.00 │   340.00 │     0.70 │ OK │  1.00│"))
        << utf8_text(lines);
    EXPECT_TRUE(holds(lines, " │    │ 1│   200.00 │          │          │     0.58 │ NG │  1.02│"));
    EXPECT_EQ(count_of(lines, "4.3   剛性率                    Ｆｓ : Fes算出用の係数"), 0);
}

// The silent twin judges the current case and returns to case 0.
TEST_F(StoreyDrift, SilentDriftJudgesTheStiffness) {
    select_analysis_case(2);
    calc_storey_drift(2);
    EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], 2);
    EXPECT_EQ(get_analysis_case(), 0);
    reset_route2_flags();
    calc_storey_drift(1);
    EXPECT_EQ(route2_judgement_flags[route2_stiffness_flag], 0);
}

}  // namespace
}  // namespace vk_test

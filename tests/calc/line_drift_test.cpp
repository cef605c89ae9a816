// The storey drift of every wall line: the limit a storey is judged against, the judgement
// of a drift angle, the rows and warning lines of the fixture under the settings, the
// table with its section heading, and the step in the detailed run.
#include "calc/member_design/line_drift.h"
#include "report/member_design/line_drift_table.h"

#include "app/keisan_form.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/calc/drift_model.h"
#include "tests/calc/step_recorder.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// A setting of the design policy and the limit expected from it, as the divisor of the drift angle
// (150 stands for 1/150).
struct limit_case {
    std::string name;
    int structure_kind;
    // Any value other than zero is meant as on; the table tries both 1 and -1.
    int secondary_design;
    // Selects rc_drift_limit(), which takes no storey, so the storey index of such a row is not
    // used.
    bool rc_storey;
    int storey;  // timber storey index
    float limit;
};

// Upper storeys 1/120 and the first storey 1/200, so that every limit tells its source.
const limit_case limit_cases[] = {
    {"TimberFirstStorey", 1, 0, false, 0, 150.0f},
    {"TimberUpperStorey", 1, 0, false, 1, 150.0f},
    {"SecondDesignFirstStorey", 1, 1, false, 0, 200.0f},
    {"SecondDesignUpperStorey", 1, -1, false, 2, 120.0f},
    {"ConcreteFirstStoreyBase", 2, 0, false, 0, 200.0f},
    {"ConcreteFirstStoreyUpper", 2, 0, false, 1, 120.0f},
    {"SteelFirstStoreyUpper", 3, 0, false, 3, 120.0f},
    {"ConcreteStoreyBelow", 1, 0, true, 0, 200.0f},
};

class DriftLimit : public DriftTest, public ::testing::WithParamInterface<limit_case> {};

// A timber building without secondary design gets 150 whatever the two policy values are. With
// secondary design, or with structure kind 2 or 3, storey index 0 takes the first-storey value and
// higher ones the upper value.
CASE_TEST(DriftLimit, LimitOfTheStorey) {
    const limit_case& c = GetParam();
    vkcom.building_shape.structure_kind = c.structure_kind;
    vkcom.design_policy.secondary_design_flag = c.secondary_design;
    vkcom.design_policy.allowable_drift_upper = 120.0f;
    vkcom.design_policy.allowable_drift_first = 200.0f;
    EXPECT_EQ(c.rc_storey ? rc_drift_limit() : drift_limit(c.storey), c.limit);
}

CASE_TABLE(Storeys, DriftLimit, limit_cases, case_name());

// Cutting 150.004 gives 150.00, which still meets the limit. 149.999 becomes 149.99 and fails,
// where rounding would have lifted it to 150.00 and let it pass.
TEST(DriftJudgement, TheAngleIsCutToTwoDecimals) {
    const drift_verdict edge = judge_drift_angle(150.004, 150.0f);
    EXPECT_TRUE(edge.passed);
    EXPECT_EQ(edge.angle, 150.0);
    EXPECT_EQ(drift_verdict_text(edge, 150.0f), "≧150 OK");
    const drift_verdict below = judge_drift_angle(149.999, 150.0f);
    EXPECT_FALSE(below.passed);
    EXPECT_EQ(drift_verdict_text(below, 150.0f), "＜150 NG");
}

using Lines = std::vector<std::string>;

// With hi = 300 cm and Qi/Pi = 0.7, the drift is 300 / 120 × 0.7 = 1.75 cm and the inverse angle
// 300 / 1.75 = 171.428, printed cut as 171.42.
const std::string y1_row = " │ Y1     │     0.700  │      1.75  │    171.42  │≧150 OK│";
const std::string y3_row = " │ Y3     │     0.700  │      1.75  │    171.42  │≧150 OK│";

// Builds an expected log line along X. The number is the storey as printed, which can differ from
// the storey checked, and the tail holds the limit and the angle in brackets.
std::string drift_warning(int number, const char* line, const char* tail) {
    return platform::format_text(
        "計算エラー   階[ %d] [ X方向] [ %s通り] 通り別層間変形角の計算で NG があります。%s",
        number, line, tail);
}

struct line_case {
    std::string name;
    // Changes the fixture before the check; an empty function leaves it as it stands.
    std::function<void()> change;
    int storey;  // from 1
    // Rows that must be found in the table, which may hold others, whereas the warnings below are
    // compared as the complete log.
    Lines rows;
    Lines warnings;
};

// Moves the first storey from the limit 150 to 200, so the fixture's 171.42 turns from OK to NG
// and the lines are logged.
void second_design() {
    vkcom.design_policy.secondary_design_flag = -1;
}

const line_case line_cases[] = {
    {"WithoutSecondDesign", {}, 1, {y1_row, y3_row}, {}},
    {"SecondDesign",
     second_design,
     1,
     {" │ Y1     │     0.700  │      1.75  │    171.42  │＜200 NG│",
      " │ Y3     │     0.700  │      1.75  │    171.42  │＜200 NG│"},
     {drift_warning(1, "Y1", "[200][171.42]"), drift_warning(1, "Y3", "[200][171.42]")}},
    {"DivisorStoredAsZero",
     [] { vkcom.design_policy.stiffness_drift_angle = 0.0f; },
     1,
     {y1_row, y3_row},
     {}},
    // Y3 on the far side from the centre of rigidity takes αe 2.0667.
    {"TorsionCorrection",
     [] { vkcom.torsion_correction = 1; },
     1,
     {y1_row, " │ Y3     │     1.446  │      3.62  │     82.94  │＜150 NG│"},
     {drift_warning(1, "Y3", "[150][82.94]")}},
    // The fixture's lines (α 10 and 2) with a wall capacity of 1300 N per multiplier.
    {"TorsionCorrectionWithAnotherWallCapacity",
     [] {
         // The capacity and the line strengths change together, so strength over capacity is still
         // 10 and 2 and the rows must equal those of the case before.
         vkcom.torsion_correction = 1;
         vkcom.wall_capacity_per_multiplier = 1300.0f;
         in_every_case([] {
             line_strength(wall_line_storey(), 0, 0) = 10 * 1300.0f;
             line_strength(wall_line_storey(), 0, 2) = 2 * 1300.0f;
         });
     },
     1,
     {y1_row, " │ Y3     │     1.446  │      3.62  │     82.94  │＜150 NG│"},
     {drift_warning(1, "Y3", "[150][82.94]")}},
    {"ConcreteFirstStorey",
     [] {
         // The first-storey limit of 250 would fail 171.42, so the OK rows show that the second
         // storey is judged by the upper limit.
         vkcom.building_shape.structure_kind = 2;
         vkcom.design_policy.allowable_drift_first = 250.0f;
     },
     2,
     {y1_row, y3_row},
     {}},
    {"StoreyNumberOffset",
     [] {
         // The offset changes the printed number to 2 in the heading and the log, while the storey
         // is still judged by the first-storey limit of 200.
         second_design();
         vkcom.zone_info.storey_number_offset = 1;
     },
     1,
     {" 2階 Ｘ方向 hi=3.00(m)", " │ Y1     │     0.700  │      1.75  │    171.42  │＜200 NG│"},
     {drift_warning(2, "Y1", "[200][171.42]"), drift_warning(2, "Y3", "[200][171.42]")}},
    // Qi / Pi 50.436 / 55.511 = 0.90858 prints cut, as the storey tables print it, and so
    // does the drift angle 132.075.
    {"RatioAndAngleCutAsEveryTableCutsThem",
     [] { in_every_case([] { enter_storey_forces(0, 50.436f, 55.511f); }); },
     1,
     {" │ Y1     │     0.908  │      2.27  │    132.07  │＜150 NG│",
      " │ Y3     │     0.908  │      2.27  │    132.07  │＜150 NG│"},
     {drift_warning(1, "Y1", "[150][132.07]"), drift_warning(1, "Y3", "[150][132.07]")}},
    // A storey without allowable strength has no drift: its lines fail with γ 0, in the
    // table as in the log.
    {"StoreyWithoutStrength",
     [] {
         // With secondary design on, the second storey takes the upper limit, set to 150 here;
         // kcal[1] is that storey.
         second_design();
         vkcom.design_policy.stiffness_drift_angle = 150.0f;
         vkcom.design_policy.allowable_drift_upper = 150.0f;
         in_every_case([] { existing_strength(vkcom.kcal[1], 0) = 0.0f; });
     },
     2,
     {" │ Y1     │     0.000  │      0.00  │      0.00  │＜150 NG│",
      " │ Y3     │     0.000  │      0.00  │      0.00  │＜150 NG│"},
     {drift_warning(2, "Y1", "[150][0.00]"), drift_warning(2, "Y3", "[150][0.00]")}},
    {"LineWithoutStrength",
     [] {
         // With 150 as the divisor Y1 drifts 300 / 150 × 0.7 = 1.40 cm, giving 214.28. Y3 has no
         // strength and fails with zeros instead of dividing by it.
         vkcom.design_policy.stiffness_drift_angle = 150.0f;
         line_strength(wall_line_storey(), 0, 2) = 0.0f;
     },
     1,
     {" │ Y1     │     0.700  │      1.40  │    214.28  │≧150 OK│",
      " │ Y3     │     0.000  │      0.00  │      0.00  │＜150 NG│"},
     {drift_warning(1, "Y3", "[150][0.00]")}},
};

// Obtains the log and the printed table of a storey separately, so that a test can hold the two
// against each other for the same settings.
class LineDrift : public DriftTest, public ::testing::WithParamInterface<line_case> {
protected:
    // The log is emptied first, so the lines returned belong to this check alone. The second
    // argument 1 turns logging on.
    static Lines warnings_of(int storey) {
        clear_warnings();
        check_line_storey_drift(storey, 1);
        return Keisan->RichEdit2.lines();
    }

    // A text target has to be selected before printing, because the lines are read back from the
    // current target.
    static Lines table_of(int storey) {
        select_text_target(nullptr, 1);
        print_line_drift_table(storey);
        return current_text_target_lines();
    }
};

CASE_TEST(LineDrift, RowsAndWarningsOfTheStorey) {
    const line_case& c = GetParam();
    // The second storey is added before the change, as some changes write to its results and some
    // cases check it.
    add_second_storey();
    if (c.change) c.change();
    EXPECT_EQ(warnings_of(c.storey), c.warnings);
    // The flag is 1 when the lines pass and 2 when one fails, so it must agree with whether
    // anything was logged.
    EXPECT_EQ(route2_judgement_flags[route2_drift_flag], c.warnings.empty() ? 1 : 2);
    const Lines table = table_of(c.storey);
    for (const std::string& row : c.rows)
        EXPECT_TRUE(holds(table, row)) << platform::cp932_to_utf8(row) << "\n" << utf8_text(table);
    // Without logging the check writes nothing and judges alike.
    reset_route2_flags();
    clear_warnings();
    // The flags were reset just above, so the verdict compared below must come from this silent
    // run and not from the logged one.
    check_line_storey_drift(c.storey, 0);
    EXPECT_TRUE(Keisan->RichEdit2.lines().empty());
    EXPECT_EQ(route2_judgement_flags[route2_drift_flag], c.warnings.empty() ? 1 : 2);
}

CASE_TABLE(Settings, LineDrift, line_cases, case_name());

// The fixture has one storey, which is therefore the top one and prints the section heading. The
// golden file covers the whole table, and the literal lines pin the heading and formulas in the
// test itself.
TEST_F(LineDrift, TheTopStoreyOpensTheSection) {
    const Lines lines = table_of(1);
    EXPECT_TRUE(matches_golden(fixture_path("calc/line_drift_table.txt"), utf8_text(lines)));
    const Lines head = {"4.2　　通り別 層間変形角の検討",
                        "    δi  = (hi / 120 ) × ( Qi / Pi )",
                        "    γsi = hi /δi",
                        "        γsi : 層間変形角の逆数",
                        "        hi   : 構造階高",
                        "        δi  : 変位",
                        "        Ｑi  : 当該階（又は壁）に作用する水平力 (kN)",
                        "        Ｐi  : 当該階の耐力壁の許容耐力 (kN)",
                        " 1階 Ｘ方向 hi=3.00(m)"};
    // Guards the iterator range below, which would run past the end of a shorter table.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + head.size()), head);
    // Nothing stands along Y.
    EXPECT_EQ(count_of(lines, " 1階 Ｙ方向 hi=3.00(m)"), 0);
}

// Once a second storey stands above, the first prints its own storey line without the section
// heading, which moves to the second and appears there once.
TEST_F(LineDrift, OnlyTheTopStoreyOpensTheSection) {
    add_second_storey();
    const Lines lower = table_of(1);
    EXPECT_EQ(count_of(lower, "4.2　　通り別 層間変形角の検討"), 0);
    EXPECT_TRUE(holds(lower, " 1階 Ｘ方向 hi=3.00(m)"));
    EXPECT_EQ(count_of(table_of(2), "4.2　　通り別 層間変形角の検討"), 1);
}

TEST_F(LineDrift, TheSectionHeadingOpensItsContentsEntry) {
    table_of(1);
    EXPECT_EQ(contents_entry_opened_by("4.2　　通り別 層間変形角の検討"), 46);
}

class PrintedLineDrift : public DriftTest {
protected:
    PageSetupAnswer answer{1, 0};
};

// With the page full before Y3, the table closes, the page breaks and the table opens again
// with its head.
TEST_F(PrintedLineDrift, ThePageBreaksInsideTheTable) {
    begin_printed_report();
    // The heading and the table head take 12 lines and Y1 two more: 77 lines before Y3.
    set_line_count(63);
    print_line_drift_table(1);
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    // The iterator arithmetic below needs a form feed that was really found, so the test stops
    // here without one.
    ASSERT_NE(form_feed, lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    // The last three lines before the break are the separator, the Y1 row and the bottom border,
    // which shows that the table was closed on the old page.
    EXPECT_EQ(Lines(form_feed - 3, form_feed), (Lines{" ├────┼──────┼──────┼──────┼────┤", y1_row,
                                                      " └────┴──────┴──────┴──────┴────┘"}));
    // The new page starts with the table head and goes on with Y3; neither the section heading nor
    // the Y1 row is repeated.
    EXPECT_EQ(Lines(form_feed + 1, lines.end()),
              (Lines{" ┌────┬──────┬──────┬──────┬────┐",
                     " │  通り  │   Qi/Pi    │    δi     │    γsi    │  判定  │",
                     " │        │  (地震時)  │    (cm)    │            │        │",
                     " ├────┼──────┼──────┼──────┼────┤", y3_row,
                     " └────┴──────┴──────┴──────┴────┘", ""}));
    // Ends the document that begin_printed_report opened at the start of the test.
    end_print_document();
}

// With the secondary design on, every case of the detailed run logs both lines of the
// storey under its heading.
TEST_F(LineDrift, ADetailedRunChecksTheStoreyInEveryCase) {
    // Lines that pass are not logged, so the limit of 200 is needed to make both lines leave a
    // trace in each case.
    second_design();
    StepRecorder recorder;
    // Restricts the run to the case and zone selection and the step under test, so that warnings
    // of other steps do not enter the log compared below.
    recorder.run_only({"select_", "set_output_zone", "check_line_storey_drift"});
    vkcom.effective_shear_coefficient = 0.2f;
    vkcom.effective_velocity_pressure_reduction = 100.0f;
    Keisan->Button2Click();
    // The fixture's single storey is checked once for each of the five cases.
    EXPECT_EQ(recorder.calls_of("check_line_storey_drift").size(), 5u);
    Lines expected;
    // A heading and two warnings make three lines a case, in the order of the headings, so a check
    // run under the wrong case heading or twice would show.
    for (const std::string& heading : analysis_case_headings)
        expected.insert(expected.end(), {heading, drift_warning(1, "Y1", "[200][171.42]"),
                                         drift_warning(1, "Y3", "[200][171.42]")});
    EXPECT_EQ(Keisan->RichEdit2.lines(), expected);
    // The run changes the selected case, which is shared state, so case 0 is selected again at the
    // end.
    select_analysis_case(0);
}

}  // namespace
}  // namespace vk_test

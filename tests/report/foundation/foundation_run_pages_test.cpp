// The pages of the foundation-beam design: golden line lists per kind of run as the result
// display shows them, the values the checks print, incomplete condition sets and the ratio
// rule for allowable values of 0; the display of cases 1 and 4; a printed run whose text and
// figures reach the page with the captions of its span figures clear of its texts wherever
// on the page it starts.
#include "report/foundation/foundation_run_pages.h"

#include "drawings/foundation/beam_diagrams.h"
#include "model/case_zone_selection.h"
#include "output/figure_page.h"
#include "output/paged_printing.h"
#include "output/report_line_writer.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_run_building.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vk_test {
namespace {

// The lines the run writes in the result display (type 1) into the main form's memo.
Lines displayed_run_lines(OutputFixture& output, const foundation_run& run, int* result = nullptr) {
    // The target is chosen before the mode is switched and the run written. The mode returns to 0
    // before the lines are read, so a later printed test does not inherit the display mode.
    select_text_target(nullptr, 4);
    set_report_output_mode(1);
    const int written = write_foundation_beam_run(run);
    if (result != nullptr) *result = written;
    set_report_output_mode(0);
    return output.target_lines("Memo2");
}

// Lines holding the text somewhere.
int lines_with(const Lines& lines, const std::string& text) {
    // Counts lines, not occurrences: a line holding the text twice counts once. A result of 0 is
    // how the tests state that a block is absent.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

class RunCheckTest : public ::testing::Test {
protected:
    // Each test starts from run R freshly built and then alters it, so a test's own changes belong
    // after this point.
    void SetUp() override { build_run_r(); }
    Lines lines(const foundation_run& run, int* result = nullptr) {
        return displayed_run_lines(output, run, result);
    }
    OutputFixture output;
};

struct RunKind {
    const char* name;
    std::function<void()> make;
    // Total load on the run, from which the load per metre follows: 72.0 over the 4.00 m run gives
    // w = 18.00, and 60.0 gives 15.00, which is the 25.00 x 0.60 of the eccentric footing.
    double load_sum;
    // Whole lines, spaces included, looked for without regard to their order; the golden file
    // covers order and everything between them.
    std::vector<std::string> expected_lines;
    // Fragments rather than whole lines: each one must be missing from every line the run writes.
    std::vector<std::string> missing_texts;
};

class RunKinds : public RunCheckTest, public ::testing::WithParamInterface<RunKind> {};

CASE_TEST(RunKinds, WriteTheirGoldenLines) {
    const RunKind& kind = GetParam();
    // Runs after SetUp, so a row describes only its difference from run R; the empty lambda of the
    // first row takes the run as built.
    kind.make();
    const Lines written = lines(run_r(1, kind.load_sum));
    // Failures here name the single line that is missing, which the comparison of the whole text
    // further down does not single out.
    for (const std::string& line : kind.expected_lines) EXPECT_TRUE(holds(written, line)) << line;
    for (const std::string& text : kind.missing_texts) EXPECT_EQ(lines_with(written, text), 0) << text;
    // The row's name is also part of the golden file's name, so renaming a row means renaming its
    // file.
    EXPECT_TRUE(matches_golden(fixture_path("foundation/run_" + std::string(kind.name) + ".txt"),
                               utf8_text(written)));
}

CASE_TABLE(
    Cases, RunKinds,
    vk_test::case_list(
        RunKind{
            "vertical_only",
            [] {},
            72.0,
            {"　●Y1通り（X1～X3）", "　　《　長　期　》",
             "　　　　SD295A  D13@200、at＝127×1(m)／0.20(m)＝635.00(mm2)",
             "　　　　底盤片持部分長さ t＝(B－b)／2＝150(mm)、応力中心距離 j＝(d－70)×7/8＝70(mm)",
             "　　　　許容モーメント：lMa＝at・lFt・j＝8.67(kN･m/m)",
             "　　　　底盤の最大モーメント：lM＝wt^2／2＝0.45(kN･m/m)",
             "　　　　コンクリート：Fc＝21(N/mm2)、lFs＝0.70(N/mm2)",
             "　　　　　　　　応力中心距離 j＝(d－dt)×7/8＝551(mm)",
             "　　　　長期許容モーメント：lMa上＝at・本数上・lFt・j＝127×2×195×551＝27.30(kN･m)",
             "　　　　　　　　　　　　　：lMa下＝lMa上",
             "　　　　　lM上／lMa上＝36.00／27.30＝1.32 ＞ 1.0　　NG",
             "　　　　　lM下／lMa下＝24.00／27.30＝0.88 ≦ 1.0　　OK",
             "　　　　長期許容せん断耐力：lQa＝b・j・lFs＝150×551×0.70＝57.88(kN)",
             "　　　　　lQ／lQa＝36.00／57.88＝0.62 ≦ 1.0　　OK"},
            {"《　短　期　》", "偏心布基礎", "直交基礎梁", "人通口"}},
        RunKind{"mixed",
                make_mixed_run,
                72.0,
                {"　　　　等分布荷重：w＝40.00×0.45(m)＝18.00(kN/m)、長さ l＝2.00(m)（X1～X2）",
                 "　　　　　lM上／lMa上＝9.00／27.30＝0.33 ≦ 1.0　　OK",
                 "　　　　　lM下／lMa下＝6.00／27.30＝0.22 ≦ 1.0　　OK",
                 "　　　　　lQ＝wl／2.0＝18.00",
                 "　　《　短　期　》",
                 "　　　　　端部：wl~2／12＝18.00×2.00~2／12＝6.00",
                 "　　　　　中央：wl~2／8 ＝18.00×2.00~2／8 ＝9.00",
                 "　　　　　X1：0.00",
                 "　　　　　X2：5.00",
                 "　　　　　X3：-5.00",
                 "　　　　　8.00／4.00＝2.00",
                 "　　　　　X1～X2：-2.00",
                 "　　　　　X2～X3：3.00",
                 "　　　　　X2：-4.00",
                 "　　　　　sMa上＝at・本数上・sFt・j＝127×2×295×551＝41.31(kN･m)",
                 "　　　　　sMa下＝sMa上",
                 "　　　　　sM下＝sMmax＋lM＝4.00＋6.00＝10.00(kN･m)",
                 "　　　　短期許容せん断耐力：sQa＝b・j・sFs＝150×551×1.05＝86.82(kN)",
                 "　　　　短期最大せん断力　：sQ＝3.00＋18.00＝21.00(kN)",
                 "　　　　検定比：71.3／(150×200)＝0.24％ ≧ 0.2％  　OK"},
                {}},
        RunKind{"walled",
                make_walled_run,
                72.0,
                {"　　《　短　期　》", "　　　　　sM下＝0.00(kN･m)",
                 "　　　　短期最大せん断力　：sQ＝3.00(kN)"},
                {"《　長　期　》", "長期許容", "sMmax＋lM", "鉛直荷重時"}},
        RunKind{"l_footing",
                make_l_footing,
                60.0,
                {"　　　・偏心布基礎のねじりモーメントに対する検討",
                 "　　　　偏心距離 e＝(B－b)／2＝225(mm)",
                 "　　　　　Me＝1／2・бe・B・e・L＝1／2×25.00×0.60×225×4.00＝6.75(kN･m)",
                 "　　　　　lMea＝1.15／3・b~2・D・lFs＝1.15／3×150~2×0.70×0.70＝4.23(kN･m)",
                 "　　　　長期せん断力 "
                 "lQ＝30.00(kN)、長期許容せん断耐力：lQa＝b・j・lFs＝150×551×0.70＝57.88(kN)",
                 "　　　　　(Me／lMea)~2＋(lQ／lQa)~2＝(6.75／4.23)~2＋(30.00／57.88)~2＝2.82 ＞ "
                 "1.0　　NG"},
                {}},
        RunKind{"crossing",
                [] { make_crossing_l_run(); },
                72.0,
                {"　　　・ねじりモーメントによる直交基礎梁の主筋の検定",
                 "　　　　　Me右＝0.00(kN･m)", "　　　　　Me左＝2.70(kN･m) …… X1通り(Y1～Y2)",
                 "　　　　　上端筋の長期許容曲げモーメント＝27.30(kN･m)",
                 "　　　　　Me右＋Me左＝0.00＋2.70＝2.70 ≦ 27.30　　OK"},
                {"偏心布基礎のねじりモーメントに対する検討"}},
        RunKind{"opening",
                [] { make_opening(); },
                72.0,
                {"　　　・人通口下主筋",
                 "　　　　基礎梁せい：d＝900(mm)、人通口高さ：d'＝400(mm)"
                 "、人通口下梁せい：dg＝d－d'＝500(mm)",
                 "　　　　人通口主筋重心位置：dt＝60(mm)",
                 "　　　　応力中心距離：j＝(dg－dt)×7/8＝385(mm)",
                 "　　　　　lMa上＝at上・lFt・j＝254×195×385＝19.07(kN･m)"},
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunCheckTest, ASegmentBoundedByColumnForcesAtBothEndsTakesTheFixedCentreMoment) {
    // Three spans make the run 6.00 m long, so the load sum of 108.0 below keeps w at 18.00.
    build_run_r(3);
    add_bearing_wall(1, 1, 2, 1, 2.0f);
    // The forces stand at X2 and X3, the two ends of the segment checked below.
    add_column_forces(1, {{2, 1, -10.0f, 8.0f}, {3, 1, 10.0f, 8.0f}});
    const Lines written = lines(run_r(1, 108.0, 3));
    EXPECT_TRUE(holds(written, "　　　　鉛直荷重時モーメント(kN･m)（X2～X3）"));
    // Held at both ends, the segment takes wl^2 / 24 = 18.00 x 4.00 / 24 = 3.00 at its centre; the
    // ordinary wl^2 / 8 would give 9.00.
    EXPECT_TRUE(holds(written, "　　　　　中央：wl~2／24＝18.00×2.00~2／24＝3.00"));
}

TEST_F(RunCheckTest, AWallBeyondTheRunEndHandsOverItsMomentAndItsSignedFootForce) {
    // Run R on a grid of three spans; walls over X2-X3 and, beyond the run, X3-X4.
    const struct {
        // Cases 1 and 3 use the same forces and differ in the sign given to the foot force. The
        // expected loads lie 2.00 on either side of the -5.00 that the mixed run shows at X3.
        int analysis_case;
        const char* end_load;
    } cases[] = {{1, "　　　　　X3：-7.00"}, {3, "　　　　　X3：-3.00"}};
    for (const auto& c : cases) {
        build_run_r(3, 2);
        add_bearing_wall(2, 1, 3, 1, 2.0f);
        add_bearing_wall(3, 1, 4, 1, 2.0f);
        add_column_forces(c.analysis_case, {{2, 1, -10.0f, 8.0f}, {3, 1, 10.0f, 8.0f}});
        // Written straight into the wall record after the walls have been added and before the run
        // is written, since the expected end loads depend on it.
        vkcom.w_h[0][1].end_force = 4.0f;
        // The shear expected below works out as follows: the wall's moment is 2.0 x 1.96 x 2.0 x
        // 3.0 / 2 = 11.76, 16.00 - 11.76 = 4.24, half of that is 2.12, and 2.12 / 4.00 m = 0.53.
        const Lines written = lines(run_r(1));
        EXPECT_TRUE(holds(written, c.end_load)) << c.analysis_case;
        // 8 + 8 less the wall's moment 2.0 x 1.96 x 2.0 m x 3.0 m / 2.
        EXPECT_TRUE(holds(written, "　　　　　2.12／4.00＝0.53")) << c.analysis_case;
    }
}

TEST_F(RunCheckTest, CrossingFootingsOfEqualTorsionAtBothEndsShowTheEndPair) {
    make_crossing_l_run();
    // A second crossing beam on X3, from Y1 to Y2, in addition to the one make_crossing_l_run puts
    // on X1.
    foundation_beam_spec at_end{3, 1, 3, 2};
    at_end.footing_width = 60.0f;
    at_end.condition_set = 1;
    // The load is chosen so that the torsion at X3 is also 2.70, the same as at X1. Any other
    // value would break the tie this test is about.
    foundation_beam(place_foundation_beam(0, at_end))->column_load() = 24.0f;
    const Lines written = lines(run_r(1));
    EXPECT_TRUE(holds(written, "　　　　　Me右＝0.00(kN･m)"));
    EXPECT_TRUE(holds(written, "　　　　　Me左＝2.70(kN･m) …… X3通り(Y1～Y2)"));
    // With equal torsions only one pair is shown, and it is the one at the run's end. A change of
    // the comparison between > and >= could move the line to X1.
    EXPECT_EQ(lines_with(written, "X1通り(Y1～Y2)"), 0);
}

// The stresses agree with the smaller of Fc / 30 and 0.49 + Fc / 100: 18 / 30 = 0.60 for the
// lowest grade, both terms 0.70 at 21, and 0.49 + 0.24 = 0.73 at 24.
TEST_F(RunCheckTest, TheConcreteGradeGivesTheLongTermShearStress) {
    const struct {
        int grade;
        const char* concrete_line;
    } grades[] = {{0, "　　　　コンクリート：Fc＝18(N/mm2)、lFs＝0.60(N/mm2)"},
                  {1, "　　　　コンクリート：Fc＝21(N/mm2)、lFs＝0.70(N/mm2)"},
                  {2, "　　　　コンクリート：Fc＝24(N/mm2)、lFs＝0.73(N/mm2)"},
                  {3, "　　　　コンクリート：Fc＝27(N/mm2)、lFs＝0.76(N/mm2)"},
                  {4, "　　　　コンクリート：Fc＝30(N/mm2)、lFs＝0.79(N/mm2)"}};
    for (const auto& g : grades) {
        vkcom.kiso.kiso_concrete_grade = g.grade;
        EXPECT_TRUE(holds(lines(run_r(1)), g.concrete_line)) << g.grade;
    }
}

TEST_F(RunCheckTest, AConcreteGradeBeyondTheTableFailsEveryShearCheck) {
    make_mixed_run();
    // An index past the known grades yields strength 0 and stress 0 rather than a neighbouring
    // grade's values.
    vkcom.kiso.kiso_concrete_grade = 7;
    const Lines written = lines(run_r(1));
    EXPECT_TRUE(holds(written, "　　　　コンクリート：Fc＝0(N/mm2)、lFs＝0.00(N/mm2)"));
    // Division by an allowable value of 0 shows 999.90 and NG, so the page holds a number and the
    // check cannot pass by accident.
    EXPECT_TRUE(holds(written, "　　　　　lQ／lQa＝18.00／0.00＝999.90 ＞ 1.0　　NG"));
    EXPECT_TRUE(holds(written,
                      "　　　　検定比　　　　　　：sQ／sQa＝21.00／0.00＝999.90 ＞ 1.0  　NG"));
}

TEST_F(RunCheckTest, HookedShearBarsCountWithTheirLongTermStress) {
    // This switch brings the shear bars into the long-term capacity; without it the capacity is
    // the concrete's 57.88 alone.
    run_r_set().shear_in_capacity() = 1;
    const struct {
        int grade;
        const char* bar_line;
        const char* capacity_line;
    } grades[] = {
        {3, "　　　　SD295B  D10@200  at＝71.3(mm2)、lFt＝195.00(N/mm2)",
         "　　　　　　　　　　　　　　　 ＝150×551×(0.70＋0.5×195.0×(0.00238－0.002))＝60.92(kN)"},
        {0, "　　　　SR235  D10@200  at＝71.3(mm2)、lFt＝156.67(N/mm2)",
         "　　　　　　　　　　　　　　　 ＝150×551×(0.70＋0.5×156.7×(0.00238－0.002))＝60.32(kN)"}};
    for (const auto& g : grades) {
        run_r_set().shear_bar_grade() = static_cast<int16_t>(g.grade);
        // The bar ratio 71.3 / (150 x 200) = 0.002377 exceeds 0.002 by 0.000377, and only that
        // excess counts: 0.5 x 195.0 x 0.000377 = 0.037, which lifts 0.70 to 0.737 and the
        // capacity to 60.92. The printed 0.00238 is rounded and would give a slightly larger
        // result.
        const Lines written = lines(run_r(1));
        EXPECT_TRUE(holds(written, "　　　・せん断補強筋(135°以上のフック付き)"));
        EXPECT_TRUE(holds(written, g.bar_line)) << g.grade;
        EXPECT_TRUE(holds(written, g.capacity_line)) << g.grade;
    }
}

TEST_F(RunCheckTest, LargeSd345BarsKeepTheirOwnLongTermStress) {
    condition_entry& set = run_r_set();
    set.main_bar_grade() = 2;
    // Sizes are table indices: 5 appears on the page as D25 and 6 as D29.
    set.upper_bar_size() = 5;
    set.lower_bar_size() = 5;
    // One D29 is added above the two D25, so the upper side mixes two long-term stresses and the
    // formula needs a term for each size.
    set.upper_bar_count2() = 1;
    set.upper_bar_size2() = 6;
    const Lines written = lines(run_r(1));
    EXPECT_TRUE(holds(written, "　　　　Ft＝345(N/mm2)、sFt＝345(N/mm2)"));
    EXPECT_TRUE(holds(written, "　　　　lFt(D25)＝215(N/mm2)、lFt(D29)＝195(N/mm2)、sFt＝345(N/mm2)"));
    // 507 x 2 x 215 + 642 x 1 x 195 = 343200, times the unrounded 551.25 gives 189.19. Using one
    // stress for both sizes would change the sum.
    EXPECT_TRUE(holds(written,
                      "　　　　長期許容モーメント：lMa上＝at・本数上・lFt・j＝(507×2×215＋642×1×195)×551＝189.19(kN･m)"));
    EXPECT_TRUE(holds(written, "　　　　上端筋　D25　at＝507(mm2)×2本"));
    EXPECT_TRUE(holds(written, "　　　　　　　　D29　at＝642(mm2)"));
    EXPECT_TRUE(holds(written, "　　　　下端筋　D25　at＝507(mm2)×2本"));
}

TEST_F(RunCheckTest, AnIncompleteConditionSetChecksNothing) {
    const struct {
        const char* name;
        // Decides whether the slab's data are needed: thickness 0 stops a strip footing with -1,
        // while a mat run goes on and returns 1.
        int mat;
        std::function<void()> spoil;
        int result;
    } cases[] = {
        {"slab_thickness_0_strip", 0, [] { run_r_set().slab_thickness() = 0.0f; }, -1},
        {"slab_thickness_0_mat", 1, [] { run_r_set().slab_thickness() = 0.0f; }, 1},
        {"shear_pitch_half_a_millimetre", 0, [] { run_r_set().shear_bar_pitch() = 0.5f; }, -1},
        {"slab_pitch_half_a_millimetre", 0, [] { run_r_set().slab_bar_pitch() = 0.5f; }, -1},
        {"no_dt", 1, [] { run_r_set().bar_centroid_depth() = 0.0f; }, -1},
    };
    for (const auto& c : cases) {
        // Rebuilt in every turn because each row damages the shared condition set, and the damage
        // would otherwise carry over to the next row.
        build_run_r();
        // The mat setting stands in two places, the design policy here and the run's own field
        // below; both are given the same value.
        vkcom.design_policy.mat_foundation_flag = c.mat;
        c.spoil();
        foundation_run run = run_r(1);
        run.mat_foundation = c.mat;
        // Neither of the two expected codes, so a result left unassigned is noticed.
        int result = 0;
        const Lines written = lines(run, &result);
        EXPECT_EQ(result, c.result) << c.name;
        // Ties the code to the page: -1 goes with no lines at all, and 1 with at least one. A
        // half-written page before a refusal would fail here.
        EXPECT_EQ(written.empty(), c.result == -1) << c.name;
    }
}

TEST_F(RunCheckTest, AMatRunPrintsItsLoadPerLengthWithoutTheSlab) {
    vkcom.design_policy.mat_foundation_flag = 1;
    foundation_run run = run_r(1, 40.0);
    run.mat_foundation = 1;
    const Lines written = lines(run);
    // 40.0 / 4.00 m = 10.00, printed directly as a load per length; a strip run prints the product
    // of pressure and footing width instead.
    EXPECT_TRUE(holds(written, "　　　　等分布荷重：w＝10.00(kN/m)、長さ l＝4.00(m)（X1～X3）"));
    EXPECT_EQ(lines_with(written, "底盤補強筋"), 0);
}

TEST_F(RunCheckTest, ANegativeLeverArmFailsEveryCheckWithoutInfinities) {
    make_mixed_run();
    // Puts the bar centroid deeper than the beam itself, so d - dt and with it the lever arm (d -
    // dt) x 7/8 turn negative. A ratio divided by such a capacity would otherwise come out
    // negative and seem to pass.
    run_r_set().bar_centroid_depth() = 80.0f;
    const Lines written = lines(run_r(1));
    // The spaces before NG tell the two groups apart: long-term lines have two full-width spaces,
    // short-term lines two narrow ones and one full-width. Changing that spacing on the page
    // upsets both counts.
    EXPECT_EQ(lines_with(written, "999.90 ＞ 1.0　　NG"), 4);   // slab, lM上, lM下, lQ
    EXPECT_EQ(lines_with(written, "999.90 ＞ 1.0  　NG"), 3);   // sM上, sM下, sQ
    EXPECT_EQ(lines_with(written, "inf"), 0);
    EXPECT_EQ(lines_with(written, "nan"), 0);
}

TEST_F(RunCheckTest, AnOpeningWithoutHeightAndATFootingWriteNoExtraBlock) {
    // Height 0 means that no opening block is due, although the opening itself has been placed.
    make_opening(0.0f);
    // Argument 0 makes the crossing beam's footing a T shape, which gives no torsion to the run.
    make_crossing_l_run(0);
    const Lines written = lines(run_r(1));
    EXPECT_EQ(lines_with(written, "人通口"), 0);
    EXPECT_EQ(lines_with(written, "ねじり"), 0);
}

TEST_F(RunCheckTest, TheLengthSurveyBuildsTheRunWithoutALine) {
    // The same gap makes a strip run of type 1 return -1. Type 4 still returns 1, so the survey
    // does not depend on the slab data being complete.
    run_r_set().slab_thickness() = 0.0f;
    int result = 0;
    EXPECT_TRUE(lines(run_r(4), &result).empty());
    EXPECT_EQ(result, 1);
}

class RunDesignPages : public FoundationCheckTest {};

TEST_F(RunDesignPages, TheDisplayShowsCasesOneAndFourAndLeavesCaseZero) {
    build_run_r();
    // Selects a case that is neither shown nor left behind, so the final 0 must come from the
    // display itself and is not the caller's case restored.
    select_analysis_case(2);
    const CheckLines lines = written([] { write_foundation_beam_design(1); });
    const std::string first = "■基礎梁の検定（Ｘ方向正加力・Ｙ方向正加力時）";
    const std::string fourth = "■基礎梁の検定（Ｘ方向負加力・Ｙ方向負加力時）";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "");
    const int fourth_at = index_of(lines, fourth);
    // Guards the iterator range that follows: with the second heading further down than index 2,
    // the lines between the headings form a valid, non-empty range.
    ASSERT_GT(fourth_at, 2);
    // The run's lines once under each heading.
    const CheckLines under_first(lines.begin() + 2, lines.begin() + fourth_at);
    const CheckLines under_fourth(lines.begin() + fourth_at + 2, lines.end());
    // The run carries no column forces, so the direction of loading changes nothing and the two
    // blocks must match line for line.
    EXPECT_EQ(under_first, under_fourth);
    EXPECT_FALSE(under_first.empty());
    EXPECT_EQ(get_analysis_case(), 0);
}

TEST_F(RunDesignPages, APrintWithoutSpansWritesNothing) {
    start_foundation_building({}, {});
    EXPECT_TRUE(written([] { write_foundation_beam_design(0); }).empty());
}

// A printed report page collecting lines from line 6 on.
class PrintedRunTest : public ::testing::Test {
protected:
    // The body runs once the members exist, so the fixture and the page setup answer are in place
    // when the report begins.
    PrintedRunTest() { begin_printed_report(); }
    ~PrintedRunTest() override { set_report_output_mode(0); }

    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

TEST_F(PrintedRunTest, ARunReachesThePageWithItsFigures) {
    build_run_r();
    add_bearing_wall(2, 1, 3, 1, 2.0f);
    add_column_forces(1, {{2, 1, -10.0f, 8.0f}, {3, 1, 10.0f, 8.0f}});
    // The figure extent and the length scale are set before the run is written, as its figures are
    // drawn in the course of writing it.
    setup_figure_extent(0);
    set_diagram_length_scale(4.0);
    set_report_output_mode(0);
    EXPECT_EQ(write_foundation_beam_run(run_r(0)), 1);
    report_new_page();
    end_print_document();
    // The PDF is read only after the document has been ended.
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_GE(pages.size(), 2u);
    EXPECT_NE(pages[0].find("●Y1通り（X1～X3）"), std::string::npos);
    // The pages are joined because a figure may fall on a later page than the run's heading; only
    // the heading is tied to the first page.
    std::string all;
    for (const std::string& page : pages) all += page;
    EXPECT_NE(all.find("X2～X3：3.00"), std::string::npos);
    EXPECT_NE(all.find("中央モーメント"), std::string::npos);
    const std::vector<std::string> calls = output.printer_calls();
    // Figures leave strokes rather than text, so they are recognised by the number of line_to
    // calls. The count is a threshold, not an exact figure.
    EXPECT_GT(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("line_to", 0) == 0; }),
              100);
}

// Wherever on the page a run's long-term figures fall, their captions stand inside the lines
// the figure reserves: clear of the point names above them and of the formulas written under
// the figure.
TEST_F(PrintedRunTest, TheSpanFigureCaptionsStandClearOfTheTextsOnEveryLineOfThePage) {
    build_run_r();
    set_diagram_length_scale(4.0);
    set_report_output_mode(0);
    // The run begun on every line of a page in turn, each on a page of its own set up as the
    // design of the foundation beams sets up its pages.
    for (int16_t lines_above = 0; lines_above < 83; ++lines_above) {
        setup_figure_extent(0);
        report_blank_lines(lines_above);
        write_foundation_beam_run(run_r(0));
        // Closes the page so that the next run starts from the top again and lines_above alone
        // sets its position.
        report_new_page();
    }
    end_print_document();
    const std::vector<std::string> caption_texts{"中央モーメント", "端部モーメント", "せん断力"};
    const std::vector<PdfSheetLayout> sheets = pdf_sheet_layouts(output.pdf_file());
    int captions = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (const PdfTextBox& caption : sheets[i].words) {
            // Only boxes whose whole text equals a caption are examined; a caption split or joined
            // with other text would be passed over here and be missed in the final count.
            if (std::find(caption_texts.begin(), caption_texts.end(), caption.text) ==
                caption_texts.end())
                continue;
            ++captions;
            // The box itself is excluded by address, not by text, so two captions lying on each
            // other are still caught.
            for (const PdfTextBox& other : sheets[i].words)
                EXPECT_TRUE(&other == &caption || !boxes_overlap(caption, other, 0.5))
                    << "sheet " << i + 1 << ": " << platform::cp932_to_utf8(caption.text)
                    << " over " << platform::cp932_to_utf8(other.text);
        }
    // One span figure set per run gives three captions, 83 x 3 = 249 in all. Without this count
    // the loops would pass on a document in which no caption was found.
    EXPECT_EQ(captions, 83 * 3);
}

}  // namespace
}  // namespace vk_test

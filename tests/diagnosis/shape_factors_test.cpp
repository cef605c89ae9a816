// The closing tables of the diagnosis: Fe, Fs and Fes, the held against the required held
// strength with the designer's entered Ds and Fes, and the scores with their verdicts, fed
// with fixed eccentricity and stiffness ratios, storey curves and seismic forces.

#include "diagnosis/shape_factors.h"

#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "model/building_model.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"
#include "tests/diagnosis/diagnosis_tables.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;


// One storey's inputs per direction X, Y.
struct storey_inputs {
    // Re sets Fe in a straight line between 0.15 (Fe 1.0) and 0.3 (Fe 1.5), and Fe stays level
    // outside that range, as the shape_factor cases show.
    float re[2];
    // Rs is printed in the table but does not itself set Fs: a storey of Rs 0.8 with reduction 1
    // keeps Fs 1.000.
    float rs[2];
    // Fs is the reciprocal of this value, so 0.8 gives 1.25. A reduction of 0 gives Fs 1.0 rather
    // than a division by zero.
    float reduction[2];
    float ds[2];   // of the storey curve
    float pu[2];   // of the storey curve (kN)
    float qud[2];  // kN
};

// A regular storey (Re 0, Rs 1, no reduction) of Ds 0.4, Pu 40 kN and Qud 100 kN.
constexpr storey_inputs regular_storey_ds_04{
    {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.4f, 0.4f}, {40.0f, 40.0f}, {100.0f, 100.0f}};

// Storeys from storey index 0 up, over results an earlier pass left.
void build_storeys(const std::vector<storey_inputs>& storeys, int structure_kind = 1) {
    // The helper has to run before the loop, because the loop replaces part of what it leaves in
    // the results.
    build_storeys_over_earlier_results(static_cast<int>(storeys.size()), structure_kind);
    for (size_t s = 0; s < storeys.size(); ++s)
        for (int d = 0; d < 2; ++d) {
            // These result arrays take the storey index first and the direction second, with index
            // 0 for the storey printed as 1階.
            results().eccentricity_ratio[s][d] = storeys[s].re[d];
            results().stiffness_ratio[s][d] = storeys[s].rs[d];
            results().stiffness_ratio_reduction[s][d] = storeys[s].reduction[d];
            storey_curve_results[s][d].ds = storeys[s].ds[d];
            storey_curve_results[s][d].pu = storeys[s].pu[d];
            // A curve that carries load gives a stiffness.
            storey_curve_results[s][d].k = 100.0f * storeys[s].pu[d];
            // The seismic force is stored the other way round: direction first, then the storey
            // counted from 1, so storey index s goes to element s + 1.
            results().ultimate_seismic_force[d][s + 1] = storeys[s].qud[d];
        }
}

// Storey 1 then storey 2 of the two-storey case; storey 1 Y has Fes 1.2 entered.
const std::vector<storey_inputs> two_storeys = {
    {{0.225f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}, {0.4f, 0.5f}, {74.99f, 82.35f}, {150.0f, 150.0f}},
    {{0.10f, 0.30f}, {1.2f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.25f}, {62.5f, 37.5f}, {100.0f, 100.0f}}};

// Gives the tests one building whose storeys cover a computed Fes (1.25 and 1.5), a Fes of 1.0 and
// an entered Fes. The structure kind is passed on so that the same figures can also be run with a
// concrete first storey.
void build_two_storeys(int structure_kind = 1) {
    build_storeys(two_storeys, structure_kind);
    // In ai_inputs the first index is the zone, the third the direction, and the last is 4 for Ds
    // or 5 for Fes. This entry therefore replaces the computed Fes 1.000 of storey 1 in Y.
    vkcom.ai_inputs[0][0][1][5] = 1.2f;
}


// The printed lines of the three closing tables from one run, kept apart so that a test can look
// at one table while all three have left their values in the results.
struct factor_tables {
    Lines factors, held, judgement;
};

// Prints the tables in the order in which the values depend on each other: Fes goes into the
// required held strength, and that strength goes into the score. Calling them in another order
// would let a table work on values left from before.
factor_tables print_factor_tables() {
    factor_tables tables;
    tables.factors = printed(out_reduction_factors);
    tables.held = printed(out_held_strength);
    tables.judgement = printed(out_judgement);
    return tables;
}

// The output fixture lives as long as the test, so it is in place before a test body prints its
// first table.
class closing : public ::testing::Test {
protected:
    OutputFixture output;
};

// Checks the whole text of the factor table, upper storey first and X before Y. Storey 1 in X has
// Re 0.225, halfway between 0.15 and 0.3, so Fe is 1 + 0.5 x 0.075 / 0.15 = 1.25; with Fs 1.0 the
// product Fes is 1.25.
TEST_F(closing, shape_factor_table_of_two_storeys) {
    build_two_storeys();
    const Lines lines = printed(out_reduction_factors);
    const Lines expected = {
        " ",
        "偏心率と剛性率による形状特性係数Ｆｅｓ",
        " ┌─────────┬────┬────┬────┬────┬────┐",
        " │                  │ 偏心率 │(偏心率)│ 剛性率 │(剛性率)│形状特性│",
        " │                  │   Re   │   Fe   │   Rs   │   Fs   │係数 Fes│",
        " ├────┬────┼────┼────┼────┼────┼────┤",
        " │   2階  │ Ｘ方向 │   0.100│   1.000│   1.200│   1.000│   1.000│",
        " ├────┤        ├────┼────┼────┼────┼────┤",
        " │   1階  │        │   0.225│   1.250│   0.800│   1.000│   1.250│",
        " ├────┼────┼────┼────┼────┼────┼────┤",
        " │   2階  │ Ｙ方向 │   0.300│   1.500│   1.000│   1.000│   1.500│",
        " ├────┤        ├────┼────┼────┼────┼────┤",
        " │   1階  │        │   0.000│   1.000│   1.000│   1.000│   1.000│",
        " └────┴────┴────┴────┴────┴────┴────┘",
        // The held strength takes the Fes entered, not the one computed above.
        "  ※ 1階 Ｙ方向：保有水平耐力の算定には直接入力のＦｅｓ 1.200を用います",
    };
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    // Leaves out the blank line, the title and the closing note, which are not part of the box.
    // The size counts bytes: one leading space and 36 frame characters of two bytes give 73.
    for (size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 73u) << i;
}

// The required held strength is Ds x Fes x Qud. For storey 1 in Y that is 0.5 x 1.2 x 150 = 90 kN
// with the entered Fes; the computed Fes of 1.0 would give 75 kN.
TEST_F(closing, held_strength_takes_the_entered_fes) {
    build_two_storeys();
    const factor_tables tables = print_factor_tables();
    const Lines& lines = tables.held;
    ASSERT_EQ(lines.size(), 1u + 4u + 8u + 1u) << utf8_text(lines);
    EXPECT_EQ(lines[0],
              "保有水平耐力と必要保有水平耐力の算定   ※Ds・Fesの数値前に*がある場合は直接入力値");
    const Lines rows = {lines[6], lines[8], lines[10], lines[12]};
    const Lines expected = {
        " │   2階  │ Ｘ方向 │      62.50 │      0.500 │      1.000 │     100.00 │      50.00 │",
        " │   1階  │        │      74.99 │      0.400 │      1.250 │     150.00 │      75.00 │",
        " │   2階  │ Ｙ方向 │      37.50 │      0.250 │      1.500 │     100.00 │      37.50 │",
        " │   1階  │        │      82.35 │      0.500 │    * 1.200 │     150.00 │      90.00 │",
    };
    EXPECT_EQ(rows, expected) << utf8_text(lines);
    EXPECT_EQ(lines[5], " ├────┬────┼──────┼──────┼──────┼──────┼──────┤");
    EXPECT_EQ(lines[9], " ├────┼────┼──────┼──────┼──────┼──────┼──────┤");
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 93u) << i;
    // The flag is kept per storey and direction: the entry for Y must not mark X, and an entered
    // Fes must not mark Ds.
    EXPECT_EQ(results().fes_input_flag[0][1], 1);
    EXPECT_EQ(results().fes_input_flag[0][0], 0);
    EXPECT_EQ(results().ds_input_flag[0][1], 0);
    // After the run the results hold the entered Fes, not the 1.000 that the factor table shows
    // for this storey.
    EXPECT_FLOAT_EQ(results().shape_factor_fes[0][1], 1.2f);
    EXPECT_FLOAT_EQ(results().required_held_strength[0][1], 90.0f);
    EXPECT_FLOAT_EQ(results().held_strength[0][1], 82.35f);
}

// Scores are cut, not rounded, to two decimals. Storey 1 in X has 74.99 / 75.00 = 0.9998, shown as
// 0.99 and judged ＮＧ, where rounding would show 1.00. Storey 2 in Y reaches exactly 1.00 and is
// ＯＫ, so the limit itself passes.
TEST_F(closing, judgement_scores_each_storey_and_direction) {
    build_two_storeys();
    const Lines lines = print_factor_tables().judgement;
    const Lines expected = {
        "判定",
        " ┌─────────┬──────┬──────┬──────┬─────────────┐",
        " │                  │必要保有水平│保有水平耐力│ 耐力の評点 │                          │",
        " │                  │耐力   Ｑun │ Ｑue(=Pu)  │ Ｑue／Ｑun │          判  定          │",
        " │                  │    (kN)    │    (kN)    │            │                          │",
        " ├────┬────┼──────┼──────┼──────┼─────────────┤",
        " │   2階  │ Ｘ方向 │      50.00 │      62.50 │       1.25 │           ＯＫ           │",
        " ├────┤        ├──────┼──────┼──────┼─────────────┤",
        " │   1階  │        │      75.00 │      74.99 │       0.99 │           ＮＧ           │",
        " ├────┼────┼──────┼──────┼──────┼─────────────┤",
        " │   2階  │ Ｙ方向 │      37.50 │      37.50 │       1.00 │           ＯＫ           │",
        " ├────┤        ├──────┼──────┼──────┼─────────────┤",
        " │   1階  │        │      90.00 │      82.35 │       0.91 │           ＮＧ           │",
        " └────┴────┴──────┴──────┴──────┴─────────────┘",
        " ",
    };
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    // The stored scores are the cut ones too, so 0.99 is expected here and not 0.9998.
    EXPECT_FLOAT_EQ(results().strength_score[1][0], 1.25f);
    EXPECT_FLOAT_EQ(results().strength_score[0][0], 0.99f);
    EXPECT_FLOAT_EQ(results().strength_score[1][1], 1.0f);
    EXPECT_FLOAT_EQ(results().strength_score[0][1], 0.91f);
}

// An entry counts as given when it is clearly different from zero. Values of 0.000005 of either
// sign are taken as no entry: the value of the curve or the computed factor is used, without the
// mark.
TEST_F(closing, entered_ds_is_marked_and_a_near_zero_entry_is_not) {
    build_storeys({regular_storey_ds_04});
    // The entered Ds replaces 0.4 from the curve, so the required strength in X is 0.3 x 1.0 x 100
    // = 30 kN, while Y stays at 0.4 x 1.0 x 100 = 40 kN.
    vkcom.ai_inputs[0][0][0][4] = 0.3f;
    vkcom.ai_inputs[0][0][0][5] = 0.000005f;
    vkcom.ai_inputs[0][0][1][4] = -0.000005f;
    const Lines held = print_factor_tables().held;
    EXPECT_TRUE(holds(
        held,
        " │   1階  │ Ｘ方向 │      40.00 │    * 0.300 │      1.000 │     100.00 │      30.00 │"))
        << utf8_text(held);
    EXPECT_TRUE(holds(
        held,
        " │   1階  │ Ｙ方向 │      40.00 │      0.400 │      1.000 │     100.00 │      40.00 │"));
    EXPECT_EQ(results().ds_input_flag[0][0], 1);
    EXPECT_EQ(results().fes_input_flag[0][0], 0);
    EXPECT_EQ(results().ds_input_flag[0][1], 0);
}

// Two zones hold different Ds entries for the same storey and direction. With zone 2 in force the
// result must be 0.6 x 1.0 x 100 = 60 kN; reading zone 0 would give 30 kN.
TEST_F(closing, take_the_entries_of_the_zone_in_force) {
    build_storeys({regular_storey_ds_04});
    vkcom.ai_inputs[0][0][0][4] = 0.3f;
    vkcom.ai_inputs[2][0][0][4] = 0.6f;
    current_zone = 2;
    print_factor_tables();
    // The zone is a global that outlives the test, and the other tests enter their values under
    // zone 0, so it is put back before the checks.
    current_zone = 0;
    EXPECT_FLOAT_EQ(results().structure_factor_ds[0][0], 0.6f);
    EXPECT_FLOAT_EQ(results().required_held_strength[0][0], 60.0f);
}

// One X-direction input pair, Re and reduction, with the factors expected from it.
struct factor_case {
    const char* name;
    float re;
    float reduction;
    float fe, fs, fes;
};

class shape_factor : public ::testing::TestWithParam<factor_case> {};

// Varies X alone and leaves Y regular. It also holds the table and the single function to the same
// Fe, so that the two cannot drift apart.
CASE_TEST(shape_factor, follows_eccentricity_and_stiffness_ratio) {
    const factor_case& c = GetParam();
    build_storeys(
        {{{c.re, 0.0f}, {1.0f, 1.0f}, {c.reduction, 1.0f}, {0.4f, 0.4f}, {1, 1}, {1, 1}}});
    // The factors are worked out while the table is being put out, so the table function has to
    // run even though its text is not wanted. Output is switched on again straight afterwards,
    // since the switch would otherwise reach later tests.
    set_output_suppressed(1);
    out_reduction_factors();
    set_output_suppressed(0);
    EXPECT_NEAR(results().eccentricity_factor[0][0], c.fe, 1e-6);
    EXPECT_NEAR(results().shape_factor_fs[0][0], c.fs, 1e-6);
    EXPECT_NEAR(results().shape_factor_fes[0][0], c.fes, 1e-6);
    float fe = 0.0f;
    EXPECT_EQ(eccentricity_shape_factor(c.re, fe), 0);
    // Compared exactly, without a tolerance: the stored value has to be the very one the function
    // returns through its second argument.
    EXPECT_EQ(fe, results().eccentricity_factor[0][0]);
}

// The cases sit on the bends of the Fe line (0.15 and 0.3), halfway between them, and far beyond
// the upper one, where Fe stays at 1.5. In the last case both factors act, and Fes is their
// product: 1.25 x 1.25 = 1.5625.
CASE_TABLE(cases, shape_factor,
           vk_test::case_list(factor_case{"re_0", 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                              factor_case{"re_0_15", 0.15f, 1.0f, 1.0f, 1.0f, 1.0f},
                              factor_case{"re_0_225", 0.225f, 1.0f, 1.25f, 1.0f, 1.25f},
                              factor_case{"re_0_3", 0.3f, 1.0f, 1.5f, 1.0f, 1.5f},
                              factor_case{"re_0_45", 0.45f, 1.0f, 1.5f, 1.0f, 1.5f},
                              factor_case{"re_999_99_without_radius", 999.99f, 1.0f, 1.5f, 1.0f,
                                          1.5f},
                              factor_case{"reduction_0_8", 0.0f, 0.8f, 1.0f, 1.25f, 1.25f},
                              factor_case{"reduction_0", 0.0f, 0.0f, 1.0f, 1.0f, 1.0f},
                              factor_case{"both", 0.225f, 0.8f, 1.25f, 1.25f, 1.5625f}),
           case_name{});

// Held and required strength with the score expected from them. The row end is the text of the
// last two cells, score and verdict, with their frame characters.
struct score_case {
    const char* name;
    float qu;
    float qun;
    float score;
    const char* row_end;
};

class score : public ::testing::TestWithParam<score_case> {
protected:
    OutputFixture output;
};

// With Ds 1, Fes 1 the required held strength is Qud.
CASE_TEST(score, is_cut_to_two_decimals_and_judged) {
    const score_case& c = GetParam();
    build_storeys(
        {{{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {c.qu, c.qu}, {c.qun, c.qun}}});
    const Lines lines = print_factor_tables().judgement;
    EXPECT_FLOAT_EQ(results().strength_score[0][0], c.score);
    EXPECT_FLOAT_EQ(results().strength_score[0][1], c.score);
    // The first storey row follows the title, the upper border, three heading lines and a
    // separator, hence index 6. A shorter table makes at() throw instead of reading past the end.
    const std::string& x_row = lines.at(6);
    // Without this the subtraction below could wrap around for a row shorter than the expected
    // end.
    ASSERT_GE(x_row.size(), std::string(c.row_end).size());
    EXPECT_EQ(x_row.substr(x_row.size() - std::string(c.row_end).size()), c.row_end)
        << utf8_text({x_row});
}

// 99.996 and 69.99 against 100 would round up to 1.00 and 0.70, so they show that the score is
// cut. With nothing required the score is 0 and the verdict ＮＧ, not a division by zero.
CASE_TABLE(cases, score,
           vk_test::case_list(score_case{"just_below_one", 99.996f, 100.0f, 0.99f,
                                         "       0.99 │           ＮＧ           │"},
                              score_case{"equal", 100.0f, 100.0f, 1.0f,
                                         "       1.00 │           ＯＫ           │"},
                              score_case{"one_and_a_half", 150.0f, 100.0f, 1.5f,
                                         "       1.50 │           ＯＫ           │"},
                              score_case{"low", 69.99f, 100.0f, 0.69f,
                                         "       0.69 │           ＮＧ           │"},
                              score_case{"nothing_required", 50.0f, 0.0f, 0.0f,
                                         "       0.00 │           ＮＧ           │"}),
           case_name{});

// With structure kind 2 storey 1 drops out of all three tables, yet its Fe and Fes are still
// worked out. Its score is set to 99 in place of the 0.99 that its strengths would give.
TEST_F(closing, concrete_first_storey_has_no_rows_but_its_factors) {
    build_two_storeys(2);
    const factor_tables tables = print_factor_tables();
    for (const Lines* lines : {&tables.factors, &tables.held, &tables.judgement}) {
        // Makes sure a table was printed at all; with no lines the search below would pass without
        // checking anything.
        EXPECT_GT(lines->size(), 5u);
        for (const std::string& line : *lines)
            EXPECT_EQ(line.find("   1階  "), std::string::npos) << utf8_text({line});
    }
    EXPECT_FLOAT_EQ(results().shape_factor_fes[0][0], 1.25f);
    EXPECT_FLOAT_EQ(results().eccentricity_factor[0][0], 1.25f);
    EXPECT_EQ(results().strength_score[0][0], 99.0f);
    EXPECT_TRUE(holds(
        tables.judgement,
        " │   2階  │ Ｙ方向 │      37.50 │      37.50 │       1.00 │           ＯＫ           │"));
}

// The judgement printed on a page of its own; the picture stays in the build folder.
TEST(printed_judgement, starts_a_new_page_when_the_page_is_nearly_full) {
    // Checks the page break before the judgement. The two earlier tables run before the print
    // document begins, because the judgement needs their results but their text does not belong on
    // its page.
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
    build_two_storeys();
    out_reduction_factors();
    out_held_strength();
    begin_printed_report();
    // Pretends that 64 lines are already used, so that the table no longer fits on the page.
    set_line_count(64);
    out_judgement();
    const Lines lines = current_text_target_lines();
    // The form feed and the 15 lines of the two-storey judgement, from its title to the blank line
    // after the box, make up the last 16 lines.
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(count_of(lines, "\f"), 1);
    EXPECT_EQ(lines[lines.size() - 16], "\f");
    EXPECT_EQ(lines[lines.size() - 15], "判定");
    print_text_target(10, 6);
    end_print_document();
    // The lines above the break are blank: no sheet for them, the table on the first.
    EXPECT_EQ(pdf_page_texts(output.pdf_file()).size(), 1u);
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/judgement_table.png"));
}

}  // namespace

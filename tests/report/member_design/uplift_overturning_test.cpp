// The uplift and overturning sections. Uplift: one storey over X1-X3 and Y1-Y2; a column at
// (X1, Y1) with the hardware HD20 of class ち (N value 3.7), judged sound, pulled out
// hardest in case 2, where the node holds VL 10 and X forces -6 and -15 (Vs); cases 1, 3
// and 4 hold Vs -12, -8 and -10. Overturning: two storeys of 3.0 and 2.8 m over a first
// floor of 0.5 m, Σw 200 kN, foundation 50 kN embedded 0.3 m, lengths 8.0 (X) and 6.0 (Y),
// storey shears 40 and 25 kN, wind heights 2.0, 4.9 and 6.5 m, wind forces 6.0 / 7.0 kN
// (storey 1, upper / lower) and 8.0 / 6.0 kN (storey 2), both directions alike.
#include "report/member_design/uplift_overturning.h"

#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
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

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// VT is VL + Vs × β: 10.000 + (-15.000 × 0.8) = -2.000. The four forces after it are the Vs of
// cases 1 to 4, so -15.000 stands twice, as the least Vs and as case 2's own.
const std::string uplift_row_x1 =
    " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│HD20("
    "ち)│○│";

// Counted from 1, as `joint_spec` of a column holds it; the table of joint specs is indexed with
// one less.
constexpr int hd20_entry = 36;

// The text padded with blanks to `width` bytes, as a moment cell shows it.
std::string cell(const std::string& text, size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// Storey, grid and force numbers meet here in two countings: the helpers take grid and force
// numbers from 1 but the storey index from 0.
class UpliftCheck : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_building(1);
    }

    // X1-X3 and Y1-Y2 over the storeys, with the hardware HD20 in the joint table.
    static void start_building(int storeys) {
        // The lists are spans between grid lines: two along X make X1-X3, one along Y makes Y1-Y2.
        start_walls(storeys, {1.82, 1.82}, {1.82});
        column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[hd20_entry - 1];
        // The symbol is cleared first because the copy brings four characters and no terminator.
        std::memset(joint.symbol, 0, sizeof joint.symbol);
        std::memcpy(joint.symbol, "HD20", 4);
        // Class 8 finds its label at index 7 of the joint types, filled below; the row shows it in
        // brackets behind the symbol.
        joint.joint_class = 8;
        joint.multiplier = 3.7f;
        char* label = vkcom.spec_tables.column_joint_types[7].joint_label;
        // The size is taken from the array itself, since `sizeof label` would give the size of a
        // pointer.
        std::memset(label, 0, sizeof vkcom.spec_tables.column_joint_types[7].joint_label);
        std::memcpy(label, "ち", std::strlen("ち"));
    }

    void TearDown() override {
        // A test may stop with another case selected; the next one starts from case 0 again.
        select_analysis_case(0);
        WallStepTest::TearDown();
    }

    // The column at grid numbers (x, y) of storey index s with node-force record
    // `force_no`, its governing case 2 holding the X forces of the fixture, the other cases
    // their Vs.
    static column_record& pulled_column(int x, int y, int force_no, int s = 0) {
        column(s, x, y);
        // The column just added is the last of its storey, at the count less one.
        column_record& c = vkcom.c_h[s][vkcom.hcnt[column_kind][s] - 1];
        c.joint_spec = hd20_entry;
        c.joint.joint_ok = 1;
        c.joint.governing_case = 2;
        finish();
        // Makes room in the node-force blocks before the loop below writes record `force_no` - 1
        // of every case.
        reserve_node_force_records(force_no);
        vkcom.node_force_count = force_no;
        vkcom.htbl[s][y - 1][x - 1].force_no = force_no;
        const float vs[5] = {0, -12, -15, -8, -10};
        for (int c_no = 0; c_no < 5; ++c_no) {
            node_force_record& r = result_lists.node_force_blocks[c_no][force_no - 1];
            r.values[node_force_wall_end_force_2] = vs[c_no];
        }
        node_force_record& governing = result_lists.node_force_blocks[2][force_no - 1];
        // VL and the second X force go into case 2 alone. A row showing VL 10.000 has therefore
        // taken it from the governing case.
        governing.values[node_force_seismic_total] = 10.0f;
        governing.values[node_force_wall_end_force] = -6.0f;
        return c;
    }

    static Lines printed() {
        select_text_target(nullptr, 1);
        print_uplift_check();
        return current_text_target_lines();
    }

    OutputFixture output;
};

// Case 3 is selected beforehand to show that the row follows the column's governing case and not
// the current one, and that printing ends on case 0. The 13 lines are 10 of legend and header, the
// rule and row of X, and the closing line.
TEST_F(UpliftCheck, TheColumnOfTheGoverningCase) {
    pulled_column(1, 1, 1);
    select_analysis_case(3);
    const Lines lines = printed();
    EXPECT_TRUE(matches_golden(fixture_path("calc/uplift_check.txt"), utf8_text(lines)));
    EXPECT_EQ(lines.front(), "   浮上がりの検討");
    EXPECT_TRUE(holds(lines, uplift_row_x1));
    EXPECT_EQ(count_of(lines, uplift_row_x1), 1);
    EXPECT_EQ(lines.size(), 13u) << "no Y row";
    EXPECT_EQ(get_analysis_case(), 0);
}

// `change` receives the column from `pulled_column`; cases that alter the joint table or a force
// record instead ignore it. `row` is the complete line expected.
struct uplift_case {
    std::string name;
    std::function<void(column_record&)> change;
    std::string row;
};

// With β entered as 0.6, VT is 10 - 15 × 0.6 = 1.000. The hardware cell stays 8 bytes wide
// throughout: a spec of 0, -1 or 75 leaves it blank, class 0 drops just the bracketed label, and
// multiplier 6.0 puts ぬ超 in place of it. The last mark follows `joint_ok` alone, so a column
// without hardware still shows ○.
const uplift_case uplift_cases[] = {
    {"EnteredBeta", [](column_record& c) { c.beta_x = 0.6f; },
     " │Y1   X1   │ 1│Ｘ│ 0.6│ -15.000│10.000│   1.000│ -12.000│ -15.000│  -8.000│ -10.000│HD20("
     "ち)│○│"},
    {"AboveTheStrongestClass",
     [](column_record&) { vkcom.spec_tables.column_joint_specs[hd20_entry - 1].multiplier = 6.0f; },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│HD20ぬ"
     "超│○│"},
    {"NoHardwareChosen", [](column_record& c) { c.joint_spec = 0; },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│      "
     "  │○│"},
    {"NoHardwareFound", [](column_record& c) { c.joint_spec = -1; },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│      "
     "  │○│"},
    {"HardwareBeyondTheTable", [](column_record& c) { c.joint_spec = 75; },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│      "
     "  │○│"},
    {"HardwareOfNoClass",
     [](column_record&) { vkcom.spec_tables.column_joint_specs[hd20_entry - 1].joint_class = 0; },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│HD20  "
     "  │○│"},
    {"ALoadingCaseHoldsTheLeastVs",
     [](column_record&) {
         // The governing case stays 2, yet the row takes its Vs from case 1, the least of the
         // four, and VL still from case 2. VT is 10 - 20 × 0.8 = -6.000, which merely happens to
         // equal the X force stored by the fixture.
         result_lists.node_force_blocks[1][0].values[node_force_wall_end_force_2] = -20.0f;
     },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -20.000│10.000│  -6.000│ -20.000│ -15.000│  -8.000│ -10.000│HD20("
     "ち)│○│"},
    {"JointNotSound", [](column_record& c) { c.joint.joint_ok = 0; },
     " │Y1   X1   │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│HD20("
     "ち)│×│"},
};

class UpliftRows : public UpliftCheck, public ::testing::WithParamInterface<uplift_case> {};

CASE_TEST(UpliftRows, TheRowShows) {
    // The change runs on the finished fixture, so it overrides what `pulled_column` has set.
    GetParam().change(pulled_column(1, 1, 1));
    EXPECT_TRUE(holds(printed(), GetParam().row)) << utf8_text(printed());
}

CASE_TABLE(Column, UpliftRows, uplift_cases, case_name());

// The column at X2 stands inside the wall X1-X3 that passes it; β is the one the column
// check takes.
TEST_F(UpliftCheck, InsideAWallLine) {
    // The wall runs from X1 to X3 on Y1, with the column at X2 between its ends. β drops from 0.8
    // to 0.5 and VT becomes 10 - 15 × 0.5 = 2.500.
    bearing_wall(0, 1, 1, 3, 1, 2.0f);
    // Cases 1 to 4 have wall tables of their own, so the wall is copied into each of them.
    for (int c = 1; c < 5; ++c) case_bearing_wall_tables[c][0][0] = vkcom.w_h[0][0];
    pulled_column(2, 1, 1);
    EXPECT_TRUE(holds(printed(),
                      " │Y1   X2   │ 1│Ｘ│ 0.5│ -15.000│10.000│   2.500│ -12.000│ -15.000│  "
                      "-8.000│ -10.000│HD20(ち)│○│"));
}

TEST_F(UpliftCheck, BothDirectionsOfOneNode) {
    pulled_column(1, 1, 1);
    // The value after the X force is the one of Y. Setting it is enough to bring the Y row,
    // although Vs along Y is 0 in every case and VT stays at 10 + 0 × 0.8 = 10.000.
    result_lists.node_force_blocks[2][0].values[node_force_wall_end_force + 1] = -3.0f;
    const Lines lines = printed();
    ASSERT_TRUE(holds(lines, uplift_row_x1));
    EXPECT_TRUE(holds(lines,
                      " │          │  │Ｙ│ 0.8│   0.000│10.000│  10.000│   0.000│   0.000│   "
                      "0.000│   0.000│HD20(ち)│○│"));
}

// The storey above comes first; the node's second storey opens with a rule that leaves the
// position open.
TEST_F(UpliftCheck, TwoStoreysOfOneNode) {
    // Replaces the one-storey building of `SetUp`.
    start_building(2);
    // The lower column is entered first, so the order of the rows cannot come from the order of
    // entry. Both stand on the same node with force records of their own, 1 and 2.
    pulled_column(1, 1, 1, 0);
    pulled_column(1, 1, 2, 1);
    const Lines lines = printed();
    const auto upper = std::find(
        lines.begin(), lines.end(),
        " │Y1   X1   │ 2│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ -10.000│HD20("
        "ち)│○│");
    ASSERT_NE(upper, lines.end());
    // Guards the two lines read after the upper row: the rule between the storeys and the lower
    // row.
    ASSERT_LT(upper + 2, lines.end());
    EXPECT_EQ(*(upper - 1), " ├─────┼─┼─┼──┼────┼───┼────┼────┼────┼────┼────┼────┼─┤");
    EXPECT_EQ(*(upper + 1), " │          ├─┼─┼──┼────┼───┼────┼────┼────┼────┼────┼────┼─┤");
    EXPECT_EQ(*(upper + 2),
              " │          │ 1│Ｘ│ 0.8│ -15.000│10.000│  -2.000│ -12.000│ -15.000│  -8.000│ "
              "-10.000│HD20(ち)│○│");
}

// On the printer a full page closes the table; the next page opens with the header and
// the node's position again, the storey left blank on its second row.
TEST_F(UpliftCheck, APageBreakRepeatsTheHeaderAndThePosition) {
    PageSetupAnswer answer{1, 0};
    pulled_column(1, 1, 1);
    result_lists.node_force_blocks[2][0].values[node_force_wall_end_force + 1] = -3.0f;
    begin_printed_report();
    // 10 lines of legend and header and the X row's 2 reach 80 before the Y row.
    set_line_count(68);
    print_uplift_check();
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    EXPECT_EQ(*(form_feed - 2), uplift_row_x1);
    EXPECT_EQ(*(form_feed - 1), " └─────┴─┴─┴──┴────┴───┴────┴────┴────┴────┴────┴────┴─┘");
    // The repeated top rule, header and rule take five lines after the form feed, which puts the Y
    // row at offset 6.
    ASSERT_GE(lines.end() - form_feed, 7);
    EXPECT_EQ(*(form_feed + 1), " ┌─────┬─┬─┬──┬─────────────┬───────────────────┬────┬─┐");
    EXPECT_EQ(*(form_feed + 6),
              " │Y1   X1   │  │Ｙ│ 0.8│   0.000│10.000│  10.000│   0.000│   0.000│   0.000│   "
              "0.000│HD20(ち)│○│");
    end_print_document();
}

// The snow flag changes the legend: the formula is padded to 60 bytes, and the line on VL states
// that the load leaves snow out.
TEST_F(UpliftCheck, HeavySnowLegend) {
    pulled_column(1, 1, 1);
    vkcom.general_items.heavy_snow_flag = 1;
    const Lines lines = printed();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], cell("    ＶT =ＶＬ +Ｖs × β (kN)", 60));
    EXPECT_EQ(
        lines[5],
        "       ＶL : 耐力壁間の押えに有効な長期軸力の合計 (kN) (地震用荷重で積雪は含まない)");
}

// A node naming a record beyond the blocks writes no row.
TEST_F(UpliftCheck, ARecordBeyondTheBlocks) {
    pulled_column(1, 1, 1);
    // One record was reserved, but the node names the second and the count is raised to agree.
    // Nothing but the size of the blocks can then rule the record out.
    vkcom.htbl[0][0][0].force_no = 2;
    vkcom.node_force_count = 2;
    // The 13 lines of the one-column table less its rule and row.
    EXPECT_EQ(printed().size(), 11u);
    EXPECT_EQ(get_analysis_case(), 0);
}

// The column and its forces are those that give a row in a timber storey; the structure kind alone
// removes it.
TEST_F(UpliftCheck, AConcreteFirstStoreyIsLeftOut) {
    pulled_column(1, 1, 1);
    vkcom.building_shape.structure_kind = 2;
    EXPECT_FALSE(holds(printed(), uplift_row_x1));
}

// Expected figures follow from this building: half of 200 + 50 kN is 125.00, and the ratio is 250
// × L / (2 × moment). Earthquake levers are storey heights plus first floor and embedment, 3.0 +
// 2.8 + 0.5 + 0.3 = 6.60 and 3.80; wind levers add just the embedment to the centre heights, 6.5 +
// 0.3 = 6.80.
class OverturningCheck : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        vkcom.kai = 2;
        vkcom.building_shape.structure_kind = 1;
        select_analysis_case(0);
        storey_heights_area& heights = vkcom.storey_heights;
        heights.storey_height[0] = 3.0f;
        heights.storey_height[1] = 2.8f;
        heights.first_floor_height = 0.5f;
        vkcom.design_policy.overturn_foundation_weight = 50.0f;
        vkcom.design_policy.overturn_embedment = 0.3f;
        vkcom.overturning_lengths[0] = 8.0f;
        vkcom.overturning_lengths[1] = 6.0f;
        cumulative_weight_a(vkcom.kcal[0]) = 200.0f;
        const float wind_heights[3] = {2.0f, 4.9f, 6.5f};
        for (int d = 0; d < 2; ++d) {
            // Storey shears are stored under the storey's own number, the wind forces below under
            // one less. The shears accumulate downwards, so storey 1 itself adds 40 - 25 = 15 kN
            // to the moment.
            qi(vkcom.kcal[1], d) = 40.0f;
            qi(vkcom.kcal[2], d) = 25.0f;
            for (int k = 0; k < 3; ++k) wind_centre_height(vkcom.kcal[k], d) = wind_heights[k];
            // Element 0 is the upper part of the storey and element 1 the lower. The height 4.9
            // serves both the upper part of storey 1 and the lower part of storey 2.
            wind_part_forces(vkcom.kcal[0], d)[0] = 6.0f;
            wind_part_forces(vkcom.kcal[0], d)[1] = 7.0f;
            wind_part_forces(vkcom.kcal[1], d)[0] = 8.0f;
            wind_part_forces(vkcom.kcal[1], d)[1] = 6.0f;
        }
    }

    static Lines printed() {
        select_text_target(nullptr, 1);
        print_overturning_check();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(OverturningCheck, EarthquakeAndWind) {
    const Lines lines = printed();
    EXPECT_TRUE(matches_golden(fixture_path("calc/overturning_check.txt"), utf8_text(lines)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "4.4   転倒の検討");
    // The moment is 165 + 57 = 222, and 250 × 8 / 444 = 4.504 shows as 4.50.
    EXPECT_TRUE(holds(lines, " │Ｘ│ 125.00 │  8.00│25.00×6.60+15.00×3.80= 222.00" +
                                 std::string(33, ' ') + "│    4.50  │OK│"));
    // The four wind terms need two lines: the first ends in a plus sign and carries the ratio, the
    // second carries the sum of 132.90. 250 × 8 / 265.8 gives 7.52.
    EXPECT_TRUE(holds(lines, " │Ｘ│ 125.00 │  8.00│8.00×6.80+6.00×5.20+" + std::string(22, ' ') +
                                 "│    7.52  │OK│"));
    EXPECT_TRUE(holds(lines, " │  │        │      │6.00×5.20+7.00×2.30= 132.90" +
                                 std::string(15, ' ') + "│          │  │"));
    // 250 × 6 / 444 = 3.378 shows as 3.37, so the ratio is cut, not rounded.
    EXPECT_TRUE(holds(lines, " │Ｙ│ 125.00 │  6.00│25.00×6.60+15.00×3.80= 222.00" +
                                 std::string(33, ' ') + "│    3.37  │OK│"));
}

TEST_F(OverturningCheck, TheSectionHeadingOpensItsContentsEntry) {
    // Called for its effect on the contents entries; the lines it returns are not needed.
    printed();
    EXPECT_EQ(contents_entry_opened_by("4.4   転倒の検討"), 48);
}

struct overturning_case {
    std::string name;
    std::function<void()> change;
    Lines held;
};

// A zero moment cannot divide, and the ratio then shows 0.00 with NG. A ratio of 0.999 is cut to
// 0.99, so the figure agrees with its NG. With a concrete first storey the terms of storey 1 drop
// out while levers and weight stay: 250 × 8 / (2 × 165) = 6.06 and 250 × 8 / (2 × 85.6) = 11.68.
const overturning_case overturning_cases[] = {
    {"NoLateralForce",
     [] {
         // Indices 0 to 2 cover both the shears, kept at 1 and 2, and the wind forces, kept at 0
         // and 1.
         for (int k = 0; k < 3; ++k)
             for (int d = 0; d < 2; ++d) {
                 qi(vkcom.kcal[k], d) = 0;
                 wind_part_forces(vkcom.kcal[k], d)[0] = wind_part_forces(vkcom.kcal[k], d)[1] = 0;
             }
     },
     {" │Ｘ│ 125.00 │  8.00│" + cell("0.00×6.60+0.00×3.80= 0.00", 64) + "│    0.00  │NG│",
      " │Ｘ│ 125.00 │  8.00│" + cell("0.00×6.80+0.00×5.20+", 44) + "│    0.00  │NG│"}},
    // 250 × L / (2 × 222) = 0.999 for L = 1.774224.
    {"RatioJustBelowOne",
     [] { vkcom.overturning_lengths[0] = 1.774224f; },
     {" │Ｘ│ 125.00 │  1.77│" + cell("25.00×6.60+15.00×3.80= 222.00", 64) + "│    0.99  │NG│"}},
    {"ConcreteFirstStorey",
     [] { vkcom.building_shape.structure_kind = 2; },
     {" │Ｘ│ 125.00 │  8.00│" + cell("25.00×6.60= 165.00", 64) + "│    6.06  │OK│",
      " │Ｘ│ 125.00 │  8.00│" + cell("8.00×6.80+6.00×5.20= 85.60", 44) + "│   11.68  │OK│"}},
};

class OverturningRows : public OverturningCheck,
                        public ::testing::WithParamInterface<overturning_case> {};

CASE_TEST(OverturningRows, TheRowsShow) {
    GetParam().change();
    const Lines lines = printed();
    for (const std::string& line : GetParam().held) EXPECT_TRUE(holds(lines, line)) << line;
}

CASE_TABLE(Building, OverturningRows, overturning_cases, case_name());

// The section as printed, kept as a picture in the build folder to look at.
TEST_F(OverturningCheck, ThePrintedSection) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_overturning_check();
    print_text_target(10, 6);
    // Ends the document before its PDF is read back below.
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    // The text read from the PDF has no blank after the equals sign, unlike the line in the text
    // target.
    EXPECT_TRUE(vk_test::holds(pages[0], "25.00×6.60+15.00×3.80=222.00"));
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/overturning_check.png"));
}

}  // namespace
}  // namespace vk_test

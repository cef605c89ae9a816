// Anchor bolts of the columns on sills and the bending of the sill: bolt sizes, capacities,
// the three report tables and the bolt marks of the foundation plan.
#include "calc/foundation/anchor_bolts.h"
#include "calc/foundation/sill_anchor_log.h"
#include "calc/foundation/sill_bending.h"

#include "drawings/anchor_bolt_marks.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/text_targets.h"
#include "report/anchor_bolt_tables.h"
#include "report/sill_bending_table.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The joint argument is the 1-based number of an entry in the joint list. 0 stands for a column
// without a joint, -1 for one where no joint could be chosen. The returned reference is to the
// record in the model, so later changes through it act on the building itself.
column_record& column_with_joint(int grid_x, int grid_y, int joint) {
    column_record& column = vk_test::add_column(grid_x, grid_y);
    column.d = 10.5f;
    column.joint_spec = static_cast<int16_t>(joint);
    return column;
}

// Entries are numbered from 1, as in a column's joint_spec, so entry 3 is written to index 2.
// Capacity is in kN and decides the bolt size, so renaming an entry with a new capacity changes
// the bolt of every column that refers to it.
void name_joint(int entry, const char* symbol, float capacity) {
    column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry - 1];
    std::strncpy(joint.symbol, symbol, sizeof joint.symbol);
    joint.capacity = capacity;
}

// Layout F: FB1 along X on Y1 and FB2 on Y2, FB3 along Y on X1, FB4 on X3.
vk_test::layout_f_beams beams;
using vk_test::beam;

// Layout F with a bearing wall on Y1 between X1 and X2; columns X1/Y1 (HD5, 7.5 kN), X2/Y1
// (HD10, 15.0 kN), X3/Y1 (no joint) and X1/Y2 (none could be chosen, none placed); a sill
// of species 1, 10.5 x 10.5 cm, whose short-term compression, bending and partial
// compression are 11, 18 and 6 N/mm2.
void build_anchor_building(bool y1_wall = true) {
    // The layout comes first because the wall and the columns are added to it. The beam handles
    // are kept in the file-wide variable so that the change functions of the case tables, which
    // capture nothing, can reach FB1 and FB3 after the build.
    beams = vk_test::build_layout_f();
    if (y1_wall) {
        bearing_wall_record& wall = vk_test::add_bearing_wall(1, 1, 2, 1, 2.0f);
        vk_test::set_design(wall, {vk_test::add_check_record(10.5f), 0, 10.5f, 0.0f});
    }
    // Only X1/Y1 ends up with an M12 bolt, since 7.5 kN lies below the 10 kN limit and the 15 kN
    // of X2/Y1 above it. The tests that expect a single row or a single warning depend on this.
    column_with_joint(1, 1, 1);
    column_with_joint(2, 1, 3);
    column_with_joint(3, 1, 0);
    column_with_joint(1, 2, -1);
    name_joint(1, "HD5", 7.5f);
    name_joint(3, "HD10", 15.0f);
    // Species 1 reads row 0 of the stress table. Section sizes are in cm, while the table holds a
    // hundred times the N/mm2 value: 1800 is 18 N/mm2. Tests that lower a stress must use the same
    // scale.
    sill_entry& sill = vkcom.sills[0];
    sill.sill_species = 1;
    sill.sill_values[1] = 10.5f;
    sill.sill_values[2] = 10.5f;
    float* stresses = vkcom.wood_stresses.wood_stress_table[0];
    stresses[6] = 1100.0f;
    stresses[8] = 1800.0f;
    stresses[10] = 600.0f;
    vkcom.wall_capacity_per_multiplier = 1960.0f;
    // The index is rebuilt last, once the wall and the columns exist. Lookups by grid position go
    // through the node table, so a member added after this point needs another rebuild.
    rebuild_node_index();
}

// Grid numbers count from 1 and the storey is the lowest one. The node must carry a column: its
// column number also counts from 1, so a node with number 0 would lead to index -1.
column_record& column_at_grid(int grid_x, int grid_y) {
    return vkcom.c_h[0][vkcom.htbl[0][grid_y - 1][grid_x - 1].cc - 1];
}

// Direction 0 holds the wall lines along X, where grid index 0 is Y1; direction 1 holds those
// along Y, where index 0 is X1. The strength goes in as newtons, whereas the capacity and the
// report give kN.
void set_line_strength(int analysis_case, int direction, int grid_index, float newtons) {
    line_strength(vkcom.storey_result_blocks[analysis_case][0], direction, grid_index) = newtons;
}

// --- Bolt sizes ---

struct size_case {
    // The change runs on the finished building just before the lookup, so a case states only how
    // it differs from the standard model. Grid numbers count from 1. A joint or bolt size of 0 is
    // the expected answer for none.
    const char* name;
    std::function<void()> change;
    int grid_x, grid_y;
    int joint;
    int bolt_size;
};

class AnchorBoltSize : public ::testing::TestWithParam<size_case> {};

// The joint number and the bolt size are checked separately because they can part: an entry with
// next to no capacity is still reported as joint 1 but yields bolt size 0.
CASE_TEST(AnchorBoltSize, FromTheJointOfTheColumn) {
    build_anchor_building();
    GetParam().change();
    EXPECT_EQ(column_joint_at_node(0, GetParam().grid_y - 1, GetParam().grid_x - 1),
              GetParam().joint);
    EXPECT_EQ(anchor_bolt_size_at_column(0, GetParam().grid_y - 1, GetParam().grid_x - 1),
              GetParam().bolt_size);
}

// The limit between the sizes is inclusive: 10.0 kN still takes M12 and 10.01 kN takes M16. A
// placed joint counts only while none has been chosen: X3/Y1 has joint_spec 0, so placed entry 3
// with 15 kN gives M16, but X1/Y1 keeps its chosen entry 1 and M12. Both -1 and a number past the
// list, such as 51, come back as joint 0.
CASE_TABLE(Cases, AnchorBoltSize,
           vk_test::case_list(
               size_case{"hd5", [] {}, 1, 1, 1, 12}, size_case{"hd10", [] {}, 2, 1, 3, 16},
               size_case{"no_joint", [] {}, 3, 1, 0, 0},
               size_case{"none_could_be_chosen", [] {}, 1, 2, 0, 0},
               size_case{"no_column", [] {}, 2, 2, 0, 0},
               size_case{"capacity_10_0", [] { name_joint(1, "HD5", 10.0f); }, 1, 1, 1, 12},
               size_case{"capacity_10_01", [] { name_joint(1, "HD5", 10.01f); }, 1, 1, 1, 16},
               size_case{"capacity_below_0_0001", [] { name_joint(1, "HD5", 0.00005f); }, 1, 1, 1,
                         0},
               size_case{"placed_joint_before_any_choice",
                         [] { column_at_grid(3, 1).placed_joint() = 3; }, 3, 1, 3, 16},
               size_case{"chosen_joint_before_placed",
                         [] { column_at_grid(1, 1).placed_joint() = 3; }, 1, 1, 1, 12},
               size_case{"chosen_past_the_list", [] { column_at_grid(1, 1).joint_spec = 51; }, 1, 1,
                         0, 0}),
           [](const auto& info) { return std::string(info.param.name); });

// --- Capacities ---

struct tension_case {
    // The force is in kN and so is the capacity. The result is 0 when the bolt holds the force and
    // -1 when it does not or when no capacity can be found.
    const char* name;
    int bolt_size;
    double force;
    int result;
    double capacity;  // -1: not written
};

class AnchorBoltTension : public ::testing::TestWithParam<tension_case> {};

CASE_TEST(AnchorBoltTension, SteelOrWasherBearing) {
    build_anchor_building();
    double capacity = -1.0;
    EXPECT_EQ(anchor_bolt_allowable_tension(GetParam().bolt_size, GetParam().force, capacity),
              GetParam().result);
    EXPECT_NEAR(capacity, GetParam().capacity, 0.005);
}

// The force takes part in the choice of washer, so the capacity is not fixed by the bolt size. At
// 8 kN the M12 answer is the small washer's 17.496 kN; at 20 kN, more than that washer bears, it
// is the steel's 20.352 kN. A force of 20.36 kN fails but still reports 20.352, whereas an M16
// below 30 kN and an unlisted size fail with 0.0.
CASE_TABLE(
    Cases, AnchorBoltTension,
    vk_test::case_list(
        // 2916 mm2 washer: 6 x 2916 = 17496 N below the steel's 84.8 x 240 = 20352 N.
        tension_case{"m12_8_kn", 12, 8.0, 0, 17.50},
        tension_case{"m12_steel_governs", 12, 20.0, 0, 20.352},
        tension_case{"force_beyond_the_steel", 12, 20.36, -1, 20.352},
        // Exactly 30 kN is shared: the 6400 mm2 washer (38400 N) against 157 x 240 = 37680 N.
        tension_case{"m16_exactly_30_kn", 16, 30.0, 0, 37.68},
        tension_case{"m16_29_9_kn_no_washer", 16, 29.9, -1, 0.0},
        tension_case{"other_size", 20, 1.0, -1, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Species 0 and 13 are both refused before the output is touched, so a caller sees its own
// starting value afterwards. That differs from an unlisted bolt size, which writes 0.0.
TEST(AnchorBoltTension, SillWithoutSpeciesWritesNothing) {
    build_anchor_building();
    for (int species : {0, 13}) {
        vkcom.sills[0].sill_species = species;
        double capacity = -1.0;
        EXPECT_EQ(anchor_bolt_allowable_tension(12, 8.0, capacity), -1) << species;
        EXPECT_EQ(capacity, -1.0) << species;
    }
}

// Force is in kN, stress in N/mm2. A result of -1 can come with a written stress, so result and
// stress have to be read together.
struct bending_case {
    const char* name;
    std::function<void()> change;
    double force;
    int result;
    double stress;  // -1: not written
};

class SillBendingStress : public ::testing::TestWithParam<bending_case> {};

// The bolt is M12 throughout, which fixes the 14 mm taken off the sill width. The start value of
// -1 tells a stress that was not written from one that was.
CASE_TEST(SillBendingStress, UnderTheColumnForce) {
    build_anchor_building();
    GetParam().change();
    double stress = -1.0;
    EXPECT_EQ(sill_bending_stress(12, GetParam().force, stress), GetParam().result);
    EXPECT_NEAR(stress, GetParam().stress, 0.005);
}

// With Z = 167212.5 mm3, 6 kN on the capped lever gives 6000 x 300 / Z = 10.76 N/mm2, below the
// allowable 18. At 12 kN the lever is 2400 / 12 = 200 mm. An allowable of 10 N/mm2 fails but keeps
// the computed stress. A 12 mm wide sill has nothing left beside the 14 mm hole and gets 9999.99,
// while a missing depth or species leaves the output alone.
CASE_TABLE(
    Cases, SillBendingStress,
    vk_test::case_list(
        // Lever 300 mm (2400 / 6 = 400 capped), Z = (105 - 14) x 105² / 6 mm3.
        bending_case{"sill_105_by_105", [] {}, 6.0, 0, 10.76},
        bending_case{"lever_below_300", [] {}, 12.0, 0, 12.0 * 1000 * 200 / 167212.5},
        bending_case{"bending_stress_too_low",
                     [] { vkcom.wood_stresses.wood_stress_table[0][8] = 1000.0f; }, 6.0, -1, 10.76},
        bending_case{"no_wider_than_the_bolt_hole", [] { vkcom.sills[0].sill_values[1] = 1.2f; },
                     6.0, -1, 9999.99},
        bending_case{"no_depth", [] { vkcom.sills[0].sill_values[2] = 0.0f; }, 6.0, -1, -1.0},
        bending_case{"no_species", [] { vkcom.sills[0].sill_species = 0; }, 6.0, -1, -1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest compared strength wins whatever its case number: 20000 N of case 2 beats 12000 N of
// case 0 and comes back as 20.0 kN. The 50000 N of case 5 would show up as 50.0 if that case were
// included.
TEST(LineShearCapacity, LargestStrengthOfTheFiveCases) {
    build_anchor_building();
    set_line_strength(2, 0, 0, 20000.0f);
    set_line_strength(0, 0, 0, 12000.0f);
    set_line_strength(5, 0, 0, 50000.0f);  // not one of the compared cases
    set_line_strength(1, 1, 0, -3000.0f);
    EXPECT_DOUBLE_EQ(line_shear_capacity(0, 0, 0), 20.0);
    EXPECT_DOUBLE_EQ(line_shear_capacity(1, 0, 0), 0.0);
    // The stored strengths are still there, so the 0.0 expected next comes from the missing
    // capacity per multiplier alone.
    vkcom.wall_capacity_per_multiplier = 0.0f;
    EXPECT_DOUBLE_EQ(line_shear_capacity(0, 0, 0), 0.0);
}

// --- Warning log of the detailed run ---

// Every NG of the sill and anchor-bolt tables, and an input that leaves them without a
// capacity, is a line of the warning log.
struct sill_log_case {
    // The warnings are the complete expected log in order. An empty list also means that the run
    // must answer 0, and any line in it means -1.
    const char* name;
    std::function<void()> change;
    Lines warnings;
};

class SillAnchorLog : public vk_test::FoundationCheckTest,
                      public ::testing::WithParamInterface<sill_log_case> {};

// The result starts at 1, which the check never expects, so a run that left it unassigned would
// fail. The call happens inside warned() because the lines are collected around it.
CASE_TEST(SillAnchorLog, EveryNgOfTheTablesIsLogged) {
    build_anchor_building();
    GetParam().change();
    int result = 1;
    EXPECT_EQ(warned([&] { result = log_sill_anchor_checks(0); }), GetParam().warnings);
    EXPECT_EQ(result, GetParam().warnings.empty() ? 0 : -1);
}

// X1/Y1 is the only M12 column, so each failing check logs one line. With partial compression at 1
// N/mm2 the 2916 mm2 washer bears about 2.9 kN against 7.5 kN. With 10 N/mm2 allowable bending,
// the 13.46 N/mm2 under 7.5 kN is too much. A missing species gives one input error for the storey
// and no separate NG lines.
CASE_TABLE(Cases, SillAnchorLog,
           vk_test::case_list(
               sill_log_case{"all_ok", [] {}, {}},
               sill_log_case{
                   "no_species",
                   [] { vkcom.sills[0].sill_species = 0; },
                   {"入力エラー   階[ 1 ]   土台の樹種が指定されていないため、アンカーボルトの"
                    "引張耐力と土台の曲げ応力が検定できません。"}},
               sill_log_case{"bolt_bears_too_little",
                             [] { vkcom.wood_stresses.wood_stress_table[0][10] = 100.0f; },
                             {"ワーニング   階[ 1 ]   [ Y1       ，X1       ] "
                              "のアンカーボルトの引張耐力検定がＮＧです。"}},
               sill_log_case{"sill_bends_too_much",
                             [] { vkcom.wood_stresses.wood_stress_table[0][8] = 1000.0f; },
                             {"ワーニング   階[ 1 ]   [ Y1       ，X1       ] "
                              "の土台の曲げ応力の検定がＮＧです。"}},
               // The only M12 column takes an M16 bolt: no row, nothing to check.
               sill_log_case{"no_bolted_column",
                             [] {
                                 // The species is taken away as well, to show that the input error
                                 // appears only when there is an M12 column to check.
                                 vkcom.sills[0].sill_species = 0;
                                 column_at_grid(1, 1).joint_spec = 3;
                             },
                             {}}),
           [](const auto& info) { return std::string(info.param.name); });

// --- Report tables ---

class AnchorBoltTables : public ::testing::Test {
protected:
    // The fixture member already exists when SetUp runs, so the selected text target belongs to
    // it. Each test starts from the standard building and an empty text and may alter the model
    // before calling a check.
    void SetUp() override {
        build_anchor_building();
        select_text_target(nullptr, 1);
    }
    Lines written() const { return fixture.target_lines("RichEdit2"); }
    vk_test::OutputFixture fixture;
};

// These four lines come again after a page break, without the title above them. With the title
// block of four lines and the separator, the first data row lands at index 9.
const Lines tension_heading{
    "┌───────────┬───────┬────┬────────┬───┐",
    "│ 　　   柱位置  　　　│              │アンカー│　　　　　　　　│　　　│",
    "├─────┬─────┤接合部必要耐力│ ボルト │短期許容引張耐力│ 判定 │",
    "│  Ｙ通り  │  Ｘ通り  │    （kN）    │   径　 │　　 （kN） 　　│　　　│"};
const std::string tension_separator =
    "├─────┼─────┼───────┼────┼────────┼───┤";
const std::string tension_closing =
    "└─────┴─────┴───────┴────┴────────┴───┘";

// Joins the blocks in the given order without adding anything between them, so blank lines and the
// form feed must be spelled out in the blocks.
Lines concat(std::initializer_list<Lines> blocks) {
    Lines all;
    for (const Lines& block : blocks) all.insert(all.end(), block.begin(), block.end());
    return all;
}

// X2/Y1 has a joint too but takes M16, so it gets no row. The 17.50 is the washer's 17.496 kN
// rounded to two decimals.
TEST_F(AnchorBoltTables, TensionRowsOfTheM12Columns) {
    check_anchor_bolt_tension(0);
    EXPECT_EQ(written(),
              concat({{"", "", "アンカーボルトの引張耐力検定", ""},
                      tension_heading,
                      {tension_separator,
                       "│　     Y1 │　     X1 │       7.50   │   M12  │　　   17.50　　│　OK　│",
                       tension_closing}}));
}

// A missing species does not suppress this table: the row stays, with capacity 0.00 and NG. The
// bending and shear checks behave differently and write nothing.
TEST_F(AnchorBoltTables, TensionWithoutSillSpeciesFails) {
    vkcom.sills[0].sill_species = 0;
    check_anchor_bolt_tension(0);
    EXPECT_EQ(written().at(9),
              "│　     Y1 │　     X1 │       7.50   │   M12  │　　    0.00　　│　NG　│");
}

// The Y label is printed only on the first row of a line, so X2 leaves it blank and Y2 names its
// line again. The break closes the table, emits a form feed and repeats the heading but not the
// title.
TEST_F(AnchorBoltTables, TensionRowsOnOneLineAndAcrossAPageBreak) {
    column_at_grid(2, 1).joint_spec = 1;  // X2/Y1 and X1/Y2 become M12 positions
    column_at_grid(1, 2).joint_spec = 1;
    select_canvas(nullptr);
    // The title block, heading, separator and two rows make 4 + 4 + 1 + 2 = 11 lines, which brings
    // the count from 69 to 80, where the page breaks.
    set_line_count(69);  // the X2 row fills the page
    check_anchor_bolt_tension(0);
    EXPECT_EQ(written(),
              concat({{"", "", "アンカーボルトの引張耐力検定", ""},
                      tension_heading,
                      {tension_separator,
                       "│　     Y1 │　     X1 │       7.50   │   M12  │　　   17.50　　│　OK　│",
                       "│　        │　     X2 │       7.50   │   M12  │　　   17.50　　│　OK　│",
                       tension_closing, "\f"},
                      tension_heading,
                      {tension_separator,
                       "│　     Y2 │　     X1 │       7.50   │   M12  │　　   17.50　　│　OK　│",
                       tension_closing}}));
    // The returned count proves that the break restarted it: 6 at the top of the new page, then 4
    // heading lines, 2 for separator and row, 1 closing line and this one make 14.
    EXPECT_EQ(put_text_line("next"), 6 + 4 + 2 + 1 + 1);
}

// Both columns carry 7.5 kN. 2400 / 7.5 = 320 mm is capped at 300, so the stress is 7500 x 300 /
// 167212.5 = 13.46 N/mm2, below 18.
TEST_F(AnchorBoltTables, SillBendingRows) {
    column_at_grid(2, 1).joint_spec = 1;
    EXPECT_EQ(check_sill_bending(0), 0);
    EXPECT_EQ(written(), (Lines{"", "", "土台の曲げ応力の検定", "", "",
                                "・土台の短期許容曲げ応力度＝18.00(N/mm2)",
                                "・土台寸法＝105mm×105mm", "",
                                "┌───────────┬─────┬──┐",
                                "│ 　　   柱位置  　　　│　　　　　│　　│",
                                "├─────┬─────┤曲げ応力度│判定│",
                                "│  Ｙ通り  │  Ｘ通り  │　(N/mm2) │　　│",
                                "├─────┼─────┼─────┼──┤",
                                "│      Y1　│      X1　│    13.46 │ OK │",
                                "│　　　　　│      X2　│    13.46 │ OK │",
                                "└─────┴─────┴─────┴──┘"}));
}

// X2 stays on line Y1 after the break, and its Y label stays blank even though it is now the first
// row of the page. The allowable stress and the sill size are repeated there with the heading.
TEST_F(AnchorBoltTables, SillBendingRowKeepsItsLineAcrossAPageBreak) {
    column_at_grid(2, 1).joint_spec = 1;
    select_canvas(nullptr);
    // Eight lines of title and sill data, four of heading, the separator and the X1 row are 14
    // lines, and 66 + 14 = 80.
    set_line_count(66);  // the X1 row fills the page
    EXPECT_EQ(check_sill_bending(0), 0);
    const Lines lines = written();
    // The size is asserted first because the lines below are read by index. It is made up of 14
    // lines up to the X1 row, the closing line, the form feed and 10 lines on the new page.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[13], "│      Y1　│      X1　│    13.46 │ OK │");
    EXPECT_EQ(lines[14], "└─────┴─────┴─────┴──┘");
    EXPECT_EQ(lines[15], "\f");
    EXPECT_EQ(lines[16], "・土台の短期許容曲げ応力度＝18.00(N/mm2)");
    EXPECT_EQ(lines[22], "│  Ｙ通り  │  Ｘ通り  │　(N/mm2) │　　│");
    EXPECT_EQ(lines[24], "│　　　　　│      X2　│    13.46 │ OK │");
    EXPECT_EQ(lines[25], "└─────┴─────┴─────┴──┘");
}

TEST_F(AnchorBoltTables, SillBendingNeedsSpeciesAndSection) {
    for (const std::function<void()>& change : std::vector<std::function<void()>>{
             [] { vkcom.sills[0].sill_species = 0; },
             [] { vkcom.sills[0].sill_values[1] = 0.0f; },
             [] { vkcom.sills[0].sill_values[2] = 0.0f; }}) {
        // Rebuilding sets species, width and depth again, so in each turn exactly one of them is
        // missing. The text is examined once after the loop and must be empty for all three turns.
        build_anchor_building();
        change();
        EXPECT_EQ(check_sill_bending(0), -1);
    }
    EXPECT_TRUE(written().empty());
}

// The last of these rows also serves as the separator between two wall lines, which is why the
// tests take it with back().
const Lines shear_heading_rows{
    "┌────┬─────────┬───────────────┐",
    "│　　　　│　１階鉛直構面の　│        アンカーボルト        │",
    "│　通り　│短期許容せん断耐力├──┬────┬───────┤",
    "│　　　　│　 　　(kN) 　　　│ 径 │必要本数│ 許容耐力(kN) │",
    "├────┼─────────┼──┼────┼───────┤"};
const std::string shear_closing = "└────┴─────────┴──┴────┴───────┘";
const std::string shear_note =
    " ※アンカーボルト1本あたりの短期許容せん断耐力   M16＝14.26kN、 M12＝8.02kN";

// Each direction has its own table, opened by two blank lines and the direction name. The title of
// the whole check is not part of it, since it appears once.
Lines shear_heading(const char* direction) {
    return concat({{"", "", direction}, shear_heading_rows});
}

// The number of bolts is rounded up: 20.00 / 8.02 = 2.49 needs 3 M12 with 24.06 kN, and 20.00 /
// 14.26 = 1.40 needs 2 M16 with 28.52 kN. Wall lines without strength get no row, and the
// strengths may come from different analysis cases.
TEST_F(AnchorBoltTables, ShearBoltsPerWallLine) {
    set_line_strength(0, 0, 0, 20000.0f);
    set_line_strength(3, 1, 0, 8000.0f);
    EXPECT_EQ(check_anchor_bolt_shear(0), 0);
    EXPECT_EQ(written(),
              concat({{"", "", "アンカーボルトのせん断に対する算定"},
                      shear_heading("Ｘ方向"),
                      {"│      Y1│         20.00    │ 12 │     3  │       24.06  │",
                       "│        │                  │ 16 │     2  │       28.52  │",
                       shear_closing},
                      shear_heading("Ｙ方向"),
                      {"│      X1│          8.00    │ 12 │     1  │        8.02  │",
                       "│        │                  │ 16 │     1  │       14.26  │",
                       shear_closing, "", shear_note}}));
}

// Nothing is set for the Y direction, so neither its table nor the note that follows it appears.
// The separator stands only between wall lines: Y1 is followed by one, Y2 by the closing line.
TEST_F(AnchorBoltTables, ShearSeparatorsAndNoteOnlyAfterY) {
    set_line_strength(0, 0, 0, 20000.0f);
    set_line_strength(0, 0, 1, 9000.0f);
    EXPECT_EQ(check_anchor_bolt_shear(0), 0);
    EXPECT_EQ(written(),
              concat({{"", "", "アンカーボルトのせん断に対する算定"},
                      shear_heading("Ｘ方向"),
                      {"│      Y1│         20.00    │ 12 │     3  │       24.06  │",
                       "│        │                  │ 16 │     2  │       28.52  │",
                       shear_heading_rows.back(),
                       "│      Y2│          9.00    │ 12 │     2  │       16.04  │",
                       "│        │                  │ 16 │     1  │       14.26  │",
                       shear_closing}}));
}

// A break in the X table does print the note at the foot of the full page, although there is no Y
// table. The new page repeats the direction and heading, and its own end has no note.
TEST_F(AnchorBoltTables, ShearPageBreakClosesWithTheNote) {
    set_line_strength(0, 0, 0, 20000.0f);
    set_line_strength(0, 0, 1, 9000.0f);
    select_canvas(nullptr);
    // The title takes 3 lines, the X heading 3 + 5 and the two rows of Y1 another 2, so 67 + 13
    // reaches 80.
    set_line_count(67);  // the Y1 row fills the page
    EXPECT_EQ(check_anchor_bolt_shear(0), 0);
    EXPECT_EQ(written(),
              concat({{"", "", "アンカーボルトのせん断に対する算定"},
                      shear_heading("Ｘ方向"),
                      {"│      Y1│         20.00    │ 12 │     3  │       24.06  │",
                       "│        │                  │ 16 │     2  │       28.52  │",
                       shear_closing, "", shear_note, "\f"},
                      shear_heading("Ｘ方向"),
                      {"│      Y2│          9.00    │ 12 │     2  │       16.04  │",
                       "│        │                  │ 16 │     1  │       14.26  │",
                       shear_closing}}));
}

// A check of a storey where no column, or no wall line, needs it: its heading stands over the
// line that says so, never over nothing.
struct nothing_checked_case {
    // The check is a plain function pointer, so the three checks can share one test. The lines are
    // the whole text, so a table frame left over would fail the case.
    const char* name;
    std::function<void()> change;
    int (*check)(int storey);
    Lines lines;
};

class NothingChecked : public AnchorBoltTables, public ::testing::WithParamInterface<nothing_checked_case> {};

CASE_TEST(NothingChecked, TheHeadingStandsOverTheLineThatSaysSo) {
    // SetUp of the base class has already built the standard building, and the change turns it
    // into one with nothing to check.
    GetParam().change();
    EXPECT_EQ(GetParam().check(0), 0);
    EXPECT_EQ(written(), GetParam().lines);
}

// The only M12 column takes an M16 bolt.
void bolt_every_column_m16() {
    // Joint 3 has 15 kN, above the M12 limit. X2/Y1 already uses it and the other two columns have
    // no joint, so no M12 position is left.
    column_at_grid(1, 1).joint_spec = 3;
}

CASE_TABLE(Cases, NothingChecked,
           vk_test::case_list(
               nothing_checked_case{"tension_without_an_m12_column", bolt_every_column_m16,
                                    [](int storey) {
                                        // The wrapper gives this check the signature of the
                                        // others. Its 0 is fixed, so for this case only the
                                        // written lines say anything.
                                        check_anchor_bolt_tension(storey);
                                        return 0;
                                    },
                                    {"", "", "アンカーボルトの引張耐力検定", "", "　該当する柱なし"}},
               nothing_checked_case{"sill_without_an_m12_column", bolt_every_column_m16, check_sill_bending,
                                    {"", "", "土台の曲げ応力の検定", "", "",
                                     "・土台の短期許容曲げ応力度＝18.00(N/mm2)", "・土台寸法＝105mm×105mm", "",
                                     "　該当する柱なし"}},
               nothing_checked_case{"shear_without_a_line_on_a_sill",
                                    [] {
                                        // Y1 gets a real strength so that its missing row can only
                                        // be due to the beam below it having no sill.
                                        set_line_strength(0, 0, 0, 20000.0f);
                                        beam(beams.fb1).no_sill() = -1;
                                    },
                                    check_anchor_bolt_shear,
                                    {"", "", "アンカーボルトのせん断に対する算定", "", "　該当する通りなし"}}),
           [](const auto& info) { return std::string(info.param.name); });

// Strength is present throughout, so the empty text comes from the refused sill. The check answers
// -1 before writing even its title, unlike a storey with no wall line to check, which gets title
// and line and answers 0.
TEST_F(AnchorBoltTables, NoShearTableBelowTheLeastCompression) {
    set_line_strength(0, 0, 0, 20000.0f);
    vkcom.wood_stresses.wood_stress_table[0][6] = 1000.0f;  // c = 18.18
    EXPECT_EQ(check_anchor_bolt_shear(0), -1);
    // The compression is put back first so that the second refusal rests on the species alone.
    vkcom.wood_stresses.wood_stress_table[0][6] = 1100.0f;
    vkcom.sills[0].sill_species = 0;
    EXPECT_EQ(check_anchor_bolt_shear(0), -1);
    EXPECT_TRUE(written().empty());
}

// --- Plan marks ---

struct mark_case {
    // The expected result is 1 for an M12 mark, 2 for an M16 mark, -1 for a column without a joint
    // and 0 when no sill beam meets the column. Circles are listed in model millimetres and may
    // come in any order.
    const char* name;
    std::function<void()> change;
    bool y1_wall;
    int grid_x, grid_y;
    int result;
    std::vector<std::vector<double>> circles;  // model x, y (mm) and radius
};

class ColumnBaseMarks : public ::testing::TestWithParam<mark_case> {};

// The index is rebuilt after the change because the wall and sills around the node decide where
// the marks go. Comparing the number of circles first makes an extra mark fail too, since the loop
// looks only for the expected ones.
CASE_TEST(ColumnBaseMarks, BoltBesideTheColumn) {
    build_anchor_building(GetParam().y1_wall);
    GetParam().change();
    rebuild_node_index();
    vk_test::OutputFixture fixture;
    int result = 0;
    const vk_test::dxf_readout dxf = vk_test::drawn_in_unit_view(fixture, [&] {
        result = draw_column_base_marks(0, GetParam().grid_x - 1, GetParam().grid_y - 1);
    });
    EXPECT_EQ(result, GetParam().result);
    const vk_test::Lines circles = dxf.of_kind("CIRCLE");
    ASSERT_EQ(circles.size(), GetParam().circles.size());
    for (const std::vector<double>& c : GetParam().circles) {
        // Centres are converted from model to paper coordinates before the search, while the
        // radius is compared as it stands.
        const model_point plan{c[0], c[1], 0.0};
        model_point paper;
        to_paper_points(1, &plan, &paper);
        EXPECT_TRUE(dxf.has("CIRCLE", "アンカーボルト", {paper.x, paper.y + 26500.0, c[2]}))
            << c[0] << " " << c[1] << " " << c[2];
    }
}

// A mark sits 120 mm from the column centre along the sill. At the corner X1/Y1 there is one on
// each sill line. X2 lies at 2000, so its mark is at 1880 on the side of the wall and moves to
// 2120 when the wall is gone. M12 is one circle of radius 30; M16 adds a second of radius 15 at
// the same centre.
CASE_TABLE(
    Cases, ColumnBaseMarks,
    vk_test::case_list(
        mark_case{"m12_at_a_corner", [] {}, true, 1, 1, 1, {{120, 0, 30}, {0, 120, 30}}},
        mark_case{"m16_towards_the_wall", [] {}, true, 2, 1, 2, {{1880, 0, 30}, {1880, 0, 15}}},
        mark_case{"m16_without_the_wall", [] {}, false, 2, 1, 2, {{2120, 0, 30}, {2120, 0, 15}}},
        mark_case{"no_joint", [] {}, true, 3, 1, -1, {}},
        mark_case{
            "no_sill_on_y1", [] { beam(beams.fb1).no_sill() = -1; }, true, 1, 1, 1, {{0, 120, 30}}},
        mark_case{"no_sill_beam",
                  [] {
                      // Both beams that meet at X1/Y1 must lose their sill. With FB1 alone, the
                      // mark along FB3 would remain, as in the case before.
                      beam(beams.fb1).no_sill() = -1;
                      beam(beams.fb3).no_sill() = -1;
                  },
                  true,
                  1,
                  1,
                  0,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

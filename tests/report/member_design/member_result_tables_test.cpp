// The column section, beam check-ratio and column-end joint tables of the report, on small
// storeys (six spans of 2 m, grid lines X1 ... and Y1 ...) with the members' check results
// and joint figures set directly.
#include "report/member_design/member_result_tables.h"

#include "model/result_lists.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/plan_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Builds a small plan in the global vkcom, adds columns and beams whose results are already filled
// in, prints one table to a text target and checks the lines by their position. The helpers that
// add members append to the model and index the nodes again, so start must have run before them,
// and a test that wants a fresh model calls it again. Storeys are counted from 0 when members are
// added but from 1 when the column and beam tables are printed. The head sizes below turn a
// member's place in a table into a line index; a title adds one more line.
const std::string column_bottom =
    " └───┴──┴───────┴───┴───┴───┴───┴──┴────┴────┴───┴─┘";
const std::string beam_bottom =
    " └───┴──────┴─────────┴───┴───┴───┴───┴─┘";
const std::string joint_closing =
    "└─┴────┴────┴────┴─────┴─────┴─────┴────┴────┘";
const std::string joint_storey_two_filler =
    "│２│        │        │        │          │          │          │    (  )│        │";
const std::string joint_storey_one_filler =
    "│１│        │        │        │          │          │          │    (  )│        │";
const std::string joint_second_filler =
    "│階│        │        │        │          │          │          │    (  )│        │";
constexpr size_t column_table_head = 5;  // the snow note, the top border, three heading rows
constexpr size_t beam_table_head = 4;    // the terms line, the top border, two heading rows
constexpr size_t joint_table_head = 13;

class MemberResultTables : public ::testing::Test {
protected:
    void SetUp() override { start(1); }

    // Static and separate from SetUp so that a test can start over with another number of storeys
    // or in each pass of a loop; without that, members would pile up.
    static void start(int storeys) {
        start_plan_model(storeys, std::vector<double>(6, 2.0), std::vector<double>(6, 2.0));
        std::strcpy(vkcom.wood_stresses.wood_kind_names[0], "スギ無等級材");
        // The check results lie outside vkcom and their count inside it, so both are cleared
        // together.
        result_lists.beam_check_results.clear();
        vkcom.beam_check_count = 0;
    }

    // A column at grid numbers (x, y) of the storey index; the node grid is indexed anew.
    static column_record& add_column(int storey, int x, int y) {
        // The old count is the index of the new record, and the same expression raises the count.
        column_record& column = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey]++];
        // Clears the slot, so that a field the test does not set cannot keep an earlier value.
        column = column_record{};
        column.grid_x = static_cast<int16_t>(x);
        column.grid_y = static_cast<int16_t>(y);
        column.d = 10.5f;
        column.k = 1;
        rebuild_node_index();
        return vkcom.c_h[storey][vkcom.hcnt[column_kind][storey] - 1];
    }

    // The column of the section table's case: X1/Y1, group 3, NL 12 340 N, Ns 20 500 N.
    static column_record& checked_column(float windward_ratio) {
        column_record& column = add_column(0, 1, 1);
        column.group_number = 3;
        // Forces are in newtons and print in kilonewtons: 12340 becomes 12.34 and 20500 becomes
        // 20.50.
        column.case_long_snow_axial = 12340;
        column.case_max_short_axial = 20500;
        column.case_long_ratio = 0.999f;
        column.case_short_ratio = 0.5f;
        // The first two moments print on the windward line (風上), the last two on the leeward line
        // (風下), each pair beside its own ratio.
        column.case_wind_moments[0] = 12.5f;
        column.case_wind_moments[1] = 3.25f;
        column.case_wind_moments[2] = 10.0f;
        column.case_wind_moments[3] = 2.5f;
        column.case_wind_ratio = windward_ratio;
        column.case_wind_ratio_leeward = 0.5f;
        return column;
    }

    // A checked beam along X from (1, y) to (2, y) on the storey index with its own check
    // result: 10.5 x 24.0, kind 1, species 1, group `group`.
    static beam_check_record& checked_beam(int storey, int y, int group) {
        beam_record& beam = add_plan_beam(storey, 1, y, 2, y);
        result_lists.beam_check_results.emplace_back();
        // The number is taken after the append and so counts from 1: the first result, at index 0,
        // has number 1.
        beam.design.section_check_number =
            static_cast<int16_t>(result_lists.beam_check_results.size());
        vkcom.beam_check_count = beam.design.section_check_number;
        beam_check_record& record = result_lists.beam_check_results.back();
        record.width() = 10.5f;
        record.depth() = 24.0f;
        record.kind() = 1;
        // Species numbers count from 1, so 1 prints the name that start put at index 0.
        record.grade() = 1;
        record.section_number() = static_cast<int16_t>(group);
        // Index 0 fills the first line of the beam's row and index 1 the second. 0.757 and 0.125
        // have a third decimal to show the cut: they print as 0.75 and 0.12.
        record.ratio_shear(0) = 0.25f;
        record.ratio_bending(0) = 0.757f;
        record.ratio_shear(1) = 0.125f;
        record.ratio_bending(1) = 0.5f;
        rebuild_node_index();
        return record;
    }

    // Joint figures of a column: its largest wall value and corner flags, joint entry 36.
    static column_record& joint_column(int storey, int x, int y, float wall_value,
                                       int16_t lower_flag, int16_t upper_flag) {
        column_record& column = add_column(storey, x, y);
        column.joint.largest_side_multiplier = wall_value;
        column.joint.corner_flags[0] = lower_flag;
        column.joint.corner_flags[1] = upper_flag;
        column.joint.joint_ok = 1;
        // Joint entries are numbered from 1, so entry 36 is the record at index 35, filled below.
        // Columns made here share that one record.
        column.joint_spec = 36;
        column_joint_spec& hold_down = vkcom.spec_tables.column_joint_specs[35];
        std::strcpy(hold_down.symbol, "HD20");
        std::strcpy(hold_down.description, "ホールダウン金物20kN");
        // Class 8 prints as ち, the eighth letter of the iroha order.
        hold_down.joint_class = 8;
        hold_down.multiplier = 3.7f;
        return column;
    }

    // The storey counts from 1 here: the default 1 prints the columns added at index 0.
    static Lines column_table(int storey = 1, bool with_title = false) {
        select_text_target(nullptr, 1);
        print_column_section_table(storey, with_title);
        return current_text_target_lines();
    }
    static Lines beam_table(int storey, bool with_title = true) {
        select_text_target(nullptr, 1);
        print_beam_check_ratio_table(storey, with_title);
        return current_text_target_lines();
    }
    static Lines joint_table() {
        select_text_target(nullptr, 1);
        print_column_joint_table();
        return current_text_target_lines();
    }

    OutputFixture output;
};

// A column takes four lines, a rule and three lines of text, with the symbol and the verdict on
// the middle one. 1C3 is storey 1, group 3. The ratio 0.999 is cut to 0.99 rather than rounded to
// 1.00, so the NG comes from the windward ratio of 1.0.
TEST_F(MemberResultTables, AColumnRowShowsItsForcesInKilonewtonsAndItsCutRatios) {
    checked_column(1.0f);
    const Lines lines = column_table(1, true);
    ASSERT_EQ(lines.size(), 1 + column_table_head + 4 + 1);
    EXPECT_EQ(lines[0], "  1 階");
    EXPECT_EQ(lines[8], " │X1    │1C3 ├───────┤ 12.34│ 20.50│  0.99│  0.50├──┼────┼────┼───┤NG│");
    EXPECT_EQ(lines[7],
              " │Y1    │    │スギ無等級材  │      │      │      │      │風上│   12.50│    3.25│  1.00│  │");
    EXPECT_EQ(lines[9],
              " │      │    │  10.5× 10.5 │      │      │      │      │風下│   10.00│    2.50│  0.50│  │");
    EXPECT_EQ(lines.back(), column_bottom);
    EXPECT_TRUE(matches_golden(fixture_path("calc/column_section_table.txt"), utf8_text(lines)));
}

TEST_F(MemberResultTables, AColumnJudgementFollowsItsRatiosCutToTwoDecimals) {
    struct judgement_case {
        float long_ratio, windward_ratio;
        const char* verdict;
    };
    // A ratio fails from 1.00 on after the cut: 0.999 counts as 0.99 and passes, 1.0 fails whether
    // it is the long-term or the windward one.
    const judgement_case cases[] = {{0.999f, 1.0f, "NG"}, {0.999f, 0.5f, "OK"}, {1.0f, 0.5f, "NG"}};
    for (const judgement_case& c : cases) {
        start(1);
        checked_column(c.windward_ratio).case_long_ratio = c.long_ratio;
        // Without a title the middle line of the first column is two lines below the head.
        const std::string row = column_table()[column_table_head + 2];
        const std::string end = std::string(c.verdict) + "│";
        EXPECT_EQ(row.substr(row.size() - end.size()), end) << c.long_ratio;
    }
}

// A column more slender than 150 fails, as its check logs, however low its ratios: 10.5 cm
// square (i = 3.03 cm) over a buckling length of 4.6 m (λ 151.8), but not over 4.5 m (148.5).
TEST_F(MemberResultTables, AColumnMoreSlenderThanTheLawAllowsFails) {
    const struct {
        float length;
        const char* verdict;
    } cases[] = {{4.6f, "NG"}, {4.5f, "OK"}};
    for (const auto& c : cases) {
        start(1);
        column_record& column = checked_column(0.5f);
        // Replaces the 0.999 of the helper, so that the ratios are all 0.5 and only the
        // slenderness can decide the verdict.
        column.case_long_ratio = 0.5f;
        column.column_length = c.length;
        column.effective_support_grade = 1;
        const std::string row = column_table()[column_table_head + 2];
        const std::string end = std::string(c.verdict) + "│";
        EXPECT_EQ(row.substr(row.size() - end.size()), end) << c.length;
    }
}

TEST_F(MemberResultTables, ARectangularColumnShowsBothSizesAndALongSpeciesNameIsCut) {
    column_record& column = checked_column(0.5f);
    // With this size left at its cleared value, the table prints 10.5 for both sides.
    column.size_y() = 12.0f;
    // 13 single-byte characters, then a double-byte one from byte 14 on, 16 bytes in all.
    std::strcpy(vkcom.wood_stresses.wood_kind_names[0], "ABCDEFGHIJKLM樹N");
    const Lines lines = column_table();
    EXPECT_NE(lines[column_table_head + 3].find("  10.5× 12.0 "), std::string::npos);
    // The cell holds 14 bytes. The double-byte character would take bytes 14 and 15, so it is
    // dropped whole and a blank fills byte 14; a plain cut would leave half a character.
    EXPECT_NE(lines[column_table_head + 1].find("│ABCDEFGHIJKLM │"), std::string::npos);
}

TEST_F(MemberResultTables, APenthouseOfItsOwnIsLabelledP) {
    start(2);
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 0;
    checked_column(0.5f);
    // Index 2 lies above the two storeys and is printed as storey 3. P then takes the place of the
    // storey number in the symbol, and PH in the title.
    column_record& column = add_column(2, 1, 1);
    column.group_number = 1;
    const Lines lines = column_table(3, true);
    EXPECT_EQ(lines[0], "  PH 階");
    EXPECT_NE(lines[column_table_head + 3].find(" │X1    │PC1 ├"), std::string::npos);
}

TEST_F(MemberResultTables, BeamsOfTheTopStoreyAreRoofBeams) {
    // Beams are named after the floor they carry: those at index 0 belong to level 2 (2G2), those
    // at index 2, the top of three storeys, to the roof (RG4).
    start(3);
    checked_beam(2, 1, 4);
    checked_beam(0, 1, 2);
    const Lines top = beam_table(3);
    // A beam takes three lines: a rule and two lines of text.
    ASSERT_EQ(top.size(), 1 + beam_table_head + 3 + 1);
    EXPECT_EQ(top[0], "屋根階");
    EXPECT_EQ(top[6], " │Y1    │X1   - X2   │スギ無等級材      │ 10.50│ 24.00│  0.25│  0.75│OK│");
    EXPECT_EQ(top[7], " │      │  大梁      │RG4               │      │      │  0.12│  0.50│  │");
    const Lines first = beam_table(1);
    EXPECT_EQ(first[0], "２階");
    EXPECT_NE(first[7].find("│2G2               │"), std::string::npos);
    EXPECT_EQ(first.back(), beam_bottom);
    EXPECT_TRUE(matches_golden(fixture_path("calc/beam_check_ratio_table.txt"), utf8_text(first)));
}

TEST_F(MemberResultTables, BeamsWithoutCheckResultOrOfAnUnknownKind) {
    // A kind of 4 leaves the kind cell blank but keeps the symbol, here RG1 because the only
    // storey is also the top one.
    checked_beam(0, 1, 1).kind() = 4;
    checked_beam(0, 2, 0);
    add_plan_beam(0, 1, 3, 2, 3);
    rebuild_node_index();
    const Lines lines = beam_table(1, false);
    // Two beams of three lines each: the third beam has no check result and gets no row.
    ASSERT_EQ(lines.size(), beam_table_head + 6 + 1);
    EXPECT_EQ(lines[6],
              " │      │            │RG1               │      │      │  0.12│  0.50│  │");
    EXPECT_NE(lines[9].find("│  大梁      │                  │"), std::string::npos)
        << "group 0 has no symbol";
}

// On the printer a full page closes the table; the next page names the level with the
// storeys of the concrete part below.
TEST_F(MemberResultTables, ABeamTableGoesOnOnTheNextPrintedPage) {
    PageSetupAnswer answer{1, 0};
    start(3);
    vkcom.zone_info.storey_number_offset = 1;
    checked_beam(0, 1, 1);
    begin_printed_report();
    set_line_count(78);
    print_beam_check_ratio_table(1, true);
    const Lines lines = current_text_target_lines();
    end_print_document();
    // Title and head, closing border and form feed, title and head again, one beam, closing
    // border.
    ASSERT_EQ(lines.size(), 5u + 2u + 5u + 3u + 1u);
    EXPECT_EQ(lines[0], "２階");
    EXPECT_EQ(lines[5], beam_bottom);
    EXPECT_EQ(lines[6], "\f");
    EXPECT_EQ(lines[7], "3階");
    // The symbol counts storey 1, one more for the floor above and the offset of 1, which gives 3.
    EXPECT_NE(lines[14].find("│3G1 "), std::string::npos);
}

TEST_F(MemberResultTables, AColumnTablePrintedOnAPage) {
    PageSetupAnswer answer{1, 0};
    checked_column(1.0f);
    begin_printed_report();
    print_column_section_table(1, true);
    print_text_target(10, 6);
    end_print_document();
    // Only the rendering of page 1 to a PNG is checked here; its content is not compared.
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/column_section_table.png"));
}

TEST_F(MemberResultTables, AOneStoreyJointTableHasItsLowerBlockOnly) {
    joint_column(0, 1, 1, 2.5f, 1, 0);
    joint_column(0, 2, 1, 0.5f, 1, 0);  // neither through nor carrying a wall of 1.0
    // Listed in spite of its wall value of 0.5, because OPT marks it with ○ in the second cell.
    // Its joint number of -1 leaves the joint cell empty, while the verdict still follows
    // joint_ok.
    column_record& through = joint_column(0, 3, 1, 0.5f, 0, 0);
    through.OPT = 1;
    through.joint_spec = -1;
    const Lines lines = joint_table();
    // Two of the three columns are listed. The storey label runs down the block, １ on the first
    // row and 階 on the second.
    ASSERT_EQ(lines.size(), joint_table_head + 1 + 2 + 1);
    EXPECT_EQ(lines[14],
              "│１│        │X1      │Y1      │       2.5│    ○    │          │HD20(ち)│   OK   │");
    EXPECT_EQ(lines[15],
              "│階│   ○   │X3      │Y1      │       0.5│    ×    │          │    (  )│   OK   │");
    EXPECT_EQ(lines.back(), joint_closing);
    EXPECT_TRUE(matches_golden(fixture_path("calc/column_joint_table.txt"), utf8_text(lines)));
}

TEST_F(MemberResultTables, TheUpperStoreyBlockComesFirstAndEmptyBlocksAreFilled) {
    start(2);
    // A wall value of exactly 1.0 is enough to be listed. The row of the upper storey shows the
    // second corner flag, here 1, as ○ and leaves the next cell blank.
    joint_column(1, 1, 1, 1.0f, 0, 1);
    joint_column(0, 2, 2, 1.5f, 1, -1);  // under no upper floor
    const Lines lines = joint_table();
    ASSERT_EQ(lines.size(), joint_table_head + 2 + 1 + 1 + 1 + 1 + 1);
    EXPECT_EQ(lines[14].find("│２│"), 0u);
    EXPECT_NE(lines[14].find("│    ○    │          │"), std::string::npos);
    // With a single column the second row is a filler, since the label 階 needs a row of its own.
    EXPECT_EQ(lines[15], joint_second_filler);
    // The lower storey of two shows both flags, the second one first: -1 prints as － and 1 as ○.
    EXPECT_NE(lines[17].find("│    －    │    ○    │"), std::string::npos);
    EXPECT_EQ(lines[18], joint_second_filler);

    start(1);
    // Without columns the block still has its two label rows, both fillers, between the rule and
    // the closing border.
    const Lines empty_block = joint_table();
    EXPECT_EQ(Lines(empty_block.begin() + 13, empty_block.end()),
              (Lines{"├─┼────┼────┼────┼─────┼─────┼─────┼────┼────┤",
                     joint_storey_one_filler, joint_second_filler, joint_closing}));
}

}  // namespace
}  // namespace vk_test

// The N-value table and the joint-plan legend: the rows of a column with its walls,
// corrections and chosen joint, the layouts with a column above and with an offset upper
// column, the joints that count as none, and the page breaks on the printer.
#include "report/column_joint_tables.h"

#include "model/building_model.h"
#include "model/builtin_joint_tables.h"
#include "model/member_tables.h"
#include "model/project_stream.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/case_table.h"
#include "tests/support/figure_grid.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vk_test {
namespace {

// This rule crosses the storey cell too, so it stands before a storey's first row; between two
// columns of one storey the table draws a rule that leaves the storey cell open. The tests compare
// rows byte by byte, and a box character or other double-width character counts as two bytes,
// which keeps byte offsets and printed columns equal.
const std::string storey_separator = "├─┼───┼───┼─┼──────┼──┼──┼──┼──┼──┼──┼──┼───┼──┼──────┼─┤";
const std::string joint_table_bottom = "└─┴───┴───┴─┴──────┴──┴──┴──┴──┴──┴──┴──┴───┴──┴──────┴─┘";
const std::string legend_bottom = "└────────┴────┴───┴──────────────────────────┴──────┘";
// Filler that pads a legend holding a single joint to three rows. Its byte length is also the
// width that each row of a wrapped specification must have.
const std::string empty_legend_row =
    "│                │        │      │                                                    │       "
    "     │";
// Stands just before the bottom rule even when the legend lists no joint. The * is the plan symbol
// for a column for which no joint can be chosen.
const std::string no_joint_row =
    "│                │*       │      │柱接合部選定不能時の記号                            │       "
    "     │";

// The X row of the column that build() makes. The wall on its right has x6.0 but the cell reads
// 5.0, so the printed multiplier stops at 5.0. The upper correction, Ａ２ and Ｂ２ stay blank because
// no column stands above.
const std::string x2_y1_x_row =
    "│１│X2    │Y1    │Ｘ│2.0  Ⅱ／5.0│ 0.5│    │ 3.0│ 0.5│    │    │ 0.6│  0.90│(は)│  0.90≦1.00│  "
    "│";

// Takes the next free slot of the storey and raises the storey's count, so the first column added
// is slot 0. The storey counts from 0 while the grid lines count from 1. The returned reference
// points into the global table, where the caller fills in the rest; the tests then rebuild the
// node index.
column_record& column_on(int storey, int grid_x, int grid_y) {
    column_record& column = column_tables[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = static_cast<int16_t>(grid_y);
    return column;
}

// Entries count from 1, as a column's joint_spec does, hence the - 1. The N capacity goes into
// `multiplier`, and class 3 prints as は, 6 as へ and 10 as ぬ. Only these three fields are written,
// so a second call on an entry keeps its symbol, text and kN capacity.
column_joint_spec& joint_entry(int entry, int joint_class, float n_capacity) {
    column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry - 1];
    joint.use_flag = 1;
    joint.joint_class = static_cast<int16_t>(joint_class);
    joint.multiplier = n_capacity;
    return joint;
}

// One or two storeys of X1-X4 by Y1-Y3 (2 m spans), the joint classes of a new project,
// and the column at X2/Y1 of the first storey with a wall x2.0 on its left and a braced
// wall x6.0 on its right, its X figures worked out, joint entry 1 of class は (N 1.00).
class ColumnJointTables : public ::testing::Test {
protected:
    // A test that needs an upper storey calls build(2) itself. The row counts it then expects hold
    // only if that second call starts from empty column tables.
    void SetUp() override { build(1); }

    void build(int storeys) {
        build_figure_building(
            {{2.0, 2.0, 2.0}, {2.0, 2.0}, storeys, 0, {3.0f, 3.0f}, 0.0f, 0.0f, {}});
        name_grid_lines();
        copy_builtin_joint_tables();
        add_bearing_wall(1, 1, 2, 1, 2.0f);
        // The wall runs from X2 to X4 over two spans. Factor class 1 with direction kind 2 gives
        // the ／ mark in the row, and kind 3 gives Ｘ.
        bearing_wall_record& braced = add_bearing_wall(2, 1, 4, 1, 6.0f);
        braced.factor_class = 1;
        braced.direction_kind = 2;
        column_record& c = column_on(0, 2, 1);
        c.joint_spec = 1;
        // This flag alone decides the OK or NG cell in the Y row. The comparison of design value
        // and capacity in the X row is worked out apart from it.
        c.joint.joint_ok = 1;
        c.joint.design_n = 0.9f;
        // In the arrays of `joint`, index 0 feeds the X row and index 1 the Y row. Index 1 is left
        // unset here, which is why the Y row prints zeros.
        c.joint.n_correction[0] = 0.5f;
        c.joint.n_a1[0] = 3.0f;
        // The _pct fields hold hundredths: 50 prints as 0.5 under Ｂ１ and 60 as 0.6 under Ｌ.
        c.joint.n_b1_pct[0] = 50;
        c.joint.n_l_pct[0] = 60;
        c.joint.n_value[0] = 0.9f;
        joint_entry(1, 3, 1.0f);
        // Comes after the walls and the column are in place. A test that adds either one later
        // calls it again before printing.
        rebuild_node_index();
    }

    // Slot 0 of the first storey, which build() fills. Columns added later take higher slots, so
    // this keeps naming the X2/Y1 column.
    static column_record& first_column() { return column_tables[0][0]; }

    // Selects the form's text target, runs one table writer and hands back what it wrote. Tests
    // that call it twice index the second result from 0, so each call must start with an empty
    // target. The writer's return value is ignored.
    static Lines printed(int (*print)()) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

// The whole output for one column is 15 lines: five of notes, four of heading, the storey rule, an
// X and a Y row, the bottom rule and two footnotes. The other tests rely on these positions, with
// the X row at index 10 and the Y row at 11.
TEST_F(ColumnJointTables, OneStoreyColumnRows) {
    const Lines lines = printed(print_column_joint_n_value_table);
    const Lines expected = {
        " ",
        "             倍率左（右）：柱の左（右）に取り付く軸組の壁倍率",
        "                       ＼：筋かい左上がり　／：筋かい右上がり　Ｘ：両方向筋かい　Ⅱ：柱",
        "             当該階補正値：Ａ１の値の補正に用いる、左右の軸組みの取り付き形状による補正値",
        "             "
        "上階分補正値：Ａ２の値の補正に用いる、上階の左右の軸組みの取り付き形状による補正値",
        "┌─┬───────┬─┬──────┬──┬──┬──┬──┬──┬──┬──┬───┬──┬──────┬─┐",
        "│階│柱位置        │方│    倍率    │当補│上補│    │    │    │    │    │      │    │        "
        "    │通│",
        "│  ├───┬───┤  │  左     右 │該正│階正│Ａ１│Ｂ１│Ａ２│Ｂ２│ Ｌ │ Ｎ値 │仕様│    判 定   "
        "│し│",
        "│  │Ｘ軸  │Ｙ軸  │向│            │階値│分値│    │    │    │    │    │      │(*1)│         "
        " 　│柱│",
        storey_separator,
        x2_y1_x_row,
        "│階│      │      │Ｙ│0.0  Ⅱ  0.0│ 0.0│    │ 0.0│ 0.0│    │    │ 0.0│  0.00│1.00│      OK  "
        "  │  │",
        joint_table_bottom,
        "1."
        "通し柱に該当する部位（○付きの柱）については２階の出力は柱頭部、１階の出力は柱脚部の接合部"
        "仕様を示す",
        "2.上階に柱が１ｍ以内でずれている場合※印が表示されます。",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ColumnJointTables, LaterColumnsOfTheStoreyAreSeparatedAndUnlabelled) {
    column_record& second = column_on(0, 4, 3);
    // OPT = 1 brings the ○ of a through column at the end of the X row. The column has no joint,
    // so its class cell is blank, its capacity 0.00 and, with joint_ok unset, its verdict NG.
    second.OPT = 1;
    second.joint.n_value[1] = 1.25f;
    rebuild_node_index();
    const Lines lines = printed(print_column_joint_n_value_table);
    // The count adds up as nine lines before the first storey rule, that rule, two rows, the rule
    // between the columns, two more rows and three closing lines.
    ASSERT_EQ(lines.size(), 9u + 1u + 2u + 1u + 2u + 3u);
    EXPECT_EQ(lines[12], "│  ├───┼───┼─┼──────┼──┼──┼──┼──┼──┼──┼──┼───┼──┼──────┼─┤");
    EXPECT_EQ(lines[13],
              "│  │X4    │Y3    │Ｘ│0.0  Ⅱ  0.0│ 0.0│    │ 0.0│ 0.0│    │    │ 0.0│  0.00│    │  "
              "0.00≦0.00│○│");
    EXPECT_EQ(lines[14],
              "│  │      │      │Ｙ│0.0  Ⅱ  0.0│ 0.0│    │ 0.0│ 0.0│    │    │ 0.0│  1.25│0.00│    "
              "  NG    │  │");
}

// One choice of joint and the three cells it must give. The class cell is four bytes wide, so
// blank cells are written as four spaces; the comparison belongs to the X row and the capacity to
// the Y row.
struct joint_case {
    std::string name;
    int entry;        // the column's joint_spec
    int joint_class;  // of entry 1
    float n_capacity;
    std::string class_cell;
    std::string comparison;
    std::string capacity;
};

// The design value is 0.90 throughout. Class 10 prints as (ぬ) up to 5.6 and as ぬ超 at 6.0, and an
// equal capacity still counts as enough. The last five cases count as no joint: the class is blank
// and the capacity 0.00, although entry 1 holds 1.00.
const joint_case joint_cases[] = {
    {"ClassAtTheStrongestLimit", 1, 10, 5.6f, "(ぬ)", "  0.90≦5.60", "5.60"},
    {"AboveTheStrongestClass", 1, 10, 6.0f, "ぬ超", "  0.90≦6.00", "6.00"},
    {"EqualToTheDesignValue", 1, 3, 0.9f, "(は)", "  0.90≦0.90", "0.90"},
    {"BelowTheDesignValue", 1, 3, 0.65f, "(は)", "  0.90＞0.65", "0.65"},
    {"NoJointFound", -1, 3, 1.0f, "    ", "  0.90＞0.00", "0.00"},
    {"NoneChosen", 0, 3, 1.0f, "    ", "  0.90＞0.00", "0.00"},
    {"EntryBeyondTheTable", 61, 3, 1.0f, "    ", "  0.90＞0.00", "0.00"},
    {"ClassBeyondTheClasses", 1, 13, 1.0f, "    ", "  0.90＞0.00", "0.00"},
    {"NoClass", 1, 0, 1.0f, "    ", "  0.90＞0.00", "0.00"},
};

class JointCells : public ColumnJointTables, public ::testing::WithParamInterface<joint_case> {};

CASE_TEST(JointCells, ClassComparisonAndCapacity) {
    const joint_case& c = GetParam();
    first_column().joint_spec = static_cast<int16_t>(c.entry);
    // Entry 1 is filled in each case, also when the column refers to -1, 0 or 61. This shows that
    // the table does not fall back on an existing entry.
    joint_entry(1, c.joint_class, c.n_capacity);
    const Lines lines = printed(print_column_joint_n_value_table);
    ASSERT_GE(lines.size(), 12u);
    const std::string tail = "│" + c.class_cell + "│" + c.comparison + "│  │";
    EXPECT_EQ(lines[10].substr(lines[10].size() - tail.size()), tail);
    // The verdict stays OK even where the X row shows 0.90＞0.65, because it comes from joint_ok,
    // which this test leaves at 1.
    const std::string y_tail = "│" + c.capacity + "│      OK    │  │";
    EXPECT_EQ(lines[11].substr(lines[11].size() - y_tail.size()), y_tail);
}

CASE_TABLE(Joint, JointCells, joint_cases, case_name());

// A wall towards the higher Y line counts as the right side and one towards the lower line as the
// left. The column at Y1 therefore shows 1.5 on its right, and the one at Y3 shows 4.0 on its
// left.
TEST_F(ColumnJointTables, WallsBesideTheColumnInY) {
    add_bearing_wall(2, 1, 2, 2, 1.5f).factor_class = 2;  // braced, direction 0: no mark
    column_on(0, 2, 3);
    bearing_wall_record& cross = add_bearing_wall(2, 2, 2, 3, 4.0f);
    cross.factor_class = 1;
    // Bracing in both directions, printed as Ｘ between the multiplier and the column sign.
    cross.direction_kind = 3;
    rebuild_node_index();
    const Lines lines = printed(print_column_joint_n_value_table);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[11].substr(0, std::string("│階│      │      │Ｙ│0.0  Ⅱ  1.5│").size()),
              "│階│      │      │Ｙ│0.0  Ⅱ  1.5│");
    // Index 14 is the second column's Y row: its rows follow the rule between columns at index 12.
    // Only the start of the row is compared, with the length taken in bytes from the same text.
    EXPECT_EQ(lines[14].substr(0, std::string("│  │      │      │Ｙ│4.0ＸⅡ  0.0│").size()),
              "│  │      │      │Ｙ│4.0ＸⅡ  0.0│");
}

TEST_F(ColumnJointTables, ColumnAboveGivesTheEightValueRowsAndStoreyTwoComesFirst) {
    build(2);
    // The lower row takes its upper figures from this column: correction 1.0, Ａ１ 2.5 as Ａ２, and Ｂ１
    // 80 as 0.8 under Ｂ２. Storey index 1 is the second storey.
    column_record& above = column_on(1, 2, 1);
    above.joint.n_correction[0] = 1.0f;
    above.joint.n_a1[0] = 2.5f;
    above.joint.n_b1_pct[0] = 80;
    above.joint.joint_ok = 1;
    // Ｌ comes from the lower column itself, not from the one above, and 160 prints as 1.6.
    first_column().joint.n_l_pct[0] = 160;
    rebuild_node_index();
    const Lines lines = printed(print_column_joint_n_value_table);
    ASSERT_EQ(lines.size(), 9u + 1u + 2u + 1u + 2u + 3u);
    EXPECT_EQ(lines[9], storey_separator);
    EXPECT_EQ(lines[10].substr(0, std::string("│２│X2    │Y1    │Ｘ│").size()),
              "│２│X2    │Y1    │Ｘ│");
    EXPECT_EQ(lines[12], storey_separator);
    EXPECT_EQ(lines[13],
              "│１│X2    │Y1    │Ｘ│2.0  Ⅱ／5.0│ 0.5│ 1.0│ 3.0│ 0.5│ 2.5│ 0.8│ 1.6│  0.90│(は)│  "
              "0.90≦1.00│  │");
    EXPECT_EQ(lines[14],
              "│階│      │      │Ｙ│0.0  Ⅱ  0.0│ 0.0│ 0.0│ 0.0│ 0.0│ 0.0│ 0.0│ 0.0│  0.00│1.00│    "
              "  OK    │  │");
}

TEST_F(ColumnJointTables, OffsetUpperColumnAtACorner) {
    build(2);
    column_record& c = first_column();
    // With no column directly above, Ａ２ and Ｂ２ of the Y row come from the column's own offset
    // fields. The upper correction stays blank, the X row is unchanged, and the Y row gets the ※
    // mark.
    c.joint.offset_upper[1] = 1;
    c.joint.offset_a2[1] = 2.0f;
    c.joint.offset_b2[1] = 0.8f;
    // The flag at index 0 acts on the Y row here: Ｌ is 1.0 with it and 1.6 without it.
    c.joint.corner_flags[0] = 1;
    rebuild_node_index();
    const Lines lines = printed(print_column_joint_n_value_table);
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[9], storey_separator);
    // A storey without columns still draws its rule, which moves the first storey's rows down to
    // indices 11 and 12.
    EXPECT_EQ(lines[10], storey_separator);  // storey 2 has no column
    EXPECT_EQ(lines[11], x2_y1_x_row);
    EXPECT_EQ(lines[12],
              "│階│      │      │Ｙ│0.0  Ⅱ  0.0│ 0.0│    │ 0.0│ 0.0│ 2.0│ 0.8│ 1.0│  0.00│1.00│    "
              "  OK    │※│");
    c.joint.corner_flags[0] = 0;
    const Lines not_corner = printed(print_column_joint_n_value_table);
    EXPECT_NE(not_corner[12].find("│ 0.8│ 1.6│"), std::string::npos);
}

TEST_F(ColumnJointTables, AFullPrintedPageClosesTheTableAndOpensItAgain) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // The first nine lines bring the count from 67 to 76, and there the storey's first rows no
    // longer fit. The table is closed with its bottom rule and both footnotes before the form
    // feed.
    set_line_count(76 - 9);
    print_column_joint_n_value_table();
    const Lines lines = current_text_target_lines();
    // Read before the document is ended, so that it is the count the table left on its second
    // page.
    const int line_count = output_ctx.line_counter;
    end_print_document();
    ASSERT_EQ(lines.size(), 9u + 3u + 1u + 4u + 1u + 2u + 3u);
    EXPECT_EQ(lines[9], joint_table_bottom);
    EXPECT_EQ(lines[12], "\f");
    EXPECT_EQ(lines[13], "┌─┬───────┬─┬──────┬──┬──┬──┬──┬──┬──┬──┬───┬──┬──────┬─┐");
    // After the break only the four heading lines return, at indices 13 to 16; the five notes
    // above the table do not. The storey rule and the rows follow as on a first page.
    EXPECT_EQ(lines[17], storey_separator);
    EXPECT_EQ(lines[18], x2_y1_x_row);
    // The new page starts at 6; four heading lines, the storey rule, two rows and three closing
    // lines bring it to 16.
    EXPECT_EQ(line_count, 6 + 4 + 1 + 2 + 3);
}

TEST_F(ColumnJointTables, OnScreenTheTableNeverBreaks) {
    // Far beyond the count of 76 at which the printed table breaks. No print document has begun
    // here, so no form feed may appear.
    set_line_count(200);
    EXPECT_EQ(count_of(printed(print_column_joint_n_value_table), "\f"), 0);
}

// Fills a legend row of class へ. The kN capacity printed in the last column is its own field and
// is independent of the N capacity 1.8 set through joint_entry.
column_joint_spec& legend_entry(int entry, const char* symbol, const char* text, float capacity) {
    column_joint_spec& joint = joint_entry(entry, 6, 1.8f);
    store_text(symbol, joint.symbol);
    store_text(text, joint.description);
    joint.capacity = capacity;
    return joint;
}

// Holds the part name, which appears on the first joint row under a heading and is blank on the
// joint rows after it.
const std::string legend_cj1 =
    "│柱頭・柱脚      │CJ1     │へ    │ホールダウン金物10kN                                │   "
    "10.00    │";

TEST_F(ColumnJointTables, LegendOfOneJointKeepsThreeRows) {
    // Takes the joint made by build() out of use, so that entry 5 is the first one listed. Unused
    // entries leave no gap in the legend.
    vkcom.spec_tables.column_joint_specs[0].use_flag = 0;
    legend_entry(5, "CJ1", "ホールダウン金物10kN", 10.0f);
    const Lines expected = {
        " 柱接合部伏図凡例",
        "┌────────┬────┬──────────────────────────────┬──────┐",
        "│     ①部位     │ ②記号 │                    ③仕様                                  "
        "│④引抜耐力kN│",
        "├────────┼────┼───┬──────────────────────────┼──────┤",
        legend_cj1,
        empty_legend_row,
        empty_legend_row,
        no_joint_row,
        legend_bottom,
    };
    EXPECT_EQ(printed(print_column_joint_plan_legend), expected);
}

TEST_F(ColumnJointTables, LegendRowsCountedFromTheHead) {
    vkcom.spec_tables.column_joint_specs[0].use_flag = 0;
    const Lines none = printed(print_column_joint_plan_legend);
    // Four heading lines, the * row and the bottom rule: a legend without joints gets no filler
    // rows.
    ASSERT_EQ(none.size(), 6u);
    EXPECT_EQ(none[4], no_joint_row);
    legend_entry(2, "CJ1", "ホールダウン金物10kN", 10.0f);
    legend_entry(3, "CJ2", "ホールダウン金物10kN", 10.0f);
    legend_entry(4, "CJ3", "ホールダウン金物10kN", 10.0f);
    // Overwrites only the class and the N capacity of CJ3. As 6.5 is above the 5.6 of class ぬ, the
    // class cell reads ぬ超.
    joint_entry(4, 10, 6.5f);  // a hardware of class ぬ stronger than the class
    const Lines three = printed(print_column_joint_plan_legend);
    ASSERT_EQ(three.size(), 4u + 3u + 2u);
    EXPECT_EQ(three[5].substr(0, std::string("│                │CJ2     │へ    │").size()),
              "│                │CJ2     │へ    │");
    EXPECT_EQ(three[6].substr(0, std::string("│                │CJ3     │ぬ超  │").size()),
              "│                │CJ3     │ぬ超  │");
    EXPECT_EQ(three[7], no_joint_row);
}

// A joint text of any length the joint table holds stays inside its box: it runs on
// over further rows of the box, a double-byte character never split, and every row keeps
// the box's width with the capacity on the joint's first row only.
TEST_F(ColumnJointTables, LongSpecificationsWrapInsideTheLegendBox) {
    // The cells before the specification. Its size is the byte offset at which the text must
    // start, and a continuation row begins with exactly these blanks.
    const std::string blank_lead = "│                │        │      │";
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"as wide as the box", std::string(52, 'A'), {std::string(52, 'A')}},
        {"a double-byte character at the box's edge", std::string(51, 'A') + "金物",
         {std::string(51, 'A'), "金物"}},
        {"over three rows",
         "引き寄せ金物を柱に径１２ｍｍボルト５本で緊結し、横架材又は基礎に径１６ｍｍボルトを介して緊結、又はこれと同等の接合方法とす",
         {"引き寄せ金物を柱に径１２ｍｍボルト５本で緊結し、横架", "材又は基礎に径１６ｍｍボルトを介して緊結、又はこれと",
          "同等の接合方法とす"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text must fit the field with its terminator. Otherwise the entry would not hold the
        // whole text and the expected pieces could not be met.
        ASSERT_LE(c.text.size(), sizeof(column_joint_spec::description) - 1);
        vkcom.spec_tables.column_joint_specs[0].use_flag = 0;
        legend_entry(5, "CJ1", c.text.c_str(), 10.0f);
        const Lines lines = printed(print_column_joint_plan_legend);
        ASSERT_GE(lines.size(), 4 + c.pieces.size());
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const std::string& row = lines[4 + i];
            EXPECT_EQ(row.size(), empty_legend_row.size()) << row;
            EXPECT_EQ(row.substr(0, blank_lead.size()) == blank_lead, i > 0) << row;
            EXPECT_EQ(row.find(c.pieces[i]), blank_lead.size()) << row;
            EXPECT_EQ(row.find("10.00") != std::string::npos, i == 0) << row;
        }
    }
}

TEST_F(ColumnJointTables, ABreakInTheLegendRepeatsTheHeadAndThePart) {
    vkcom.spec_tables.column_joint_specs[0].use_flag = 0;
    legend_entry(2, "CJ0", "ホールダウン金物10kN", 10.0f);
    legend_entry(3, "CJ1", "ホールダウン金物10kN", 10.0f);
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Four heading lines and the row of CJ0 raise the count from 75 to 80, so CJ1 no longer fits
    // on the page.
    set_line_count(80 - 5);
    print_column_joint_plan_legend();
    const Lines lines = current_text_target_lines();
    end_print_document();
    ASSERT_EQ(lines.size(), 4u + 1u + 2u + 4u + 1u + 2u + 2u);
    EXPECT_EQ(lines[5], legend_bottom);
    EXPECT_EQ(lines[6], "\f");
    EXPECT_EQ(lines[7], " 柱接合部伏図凡例");
    EXPECT_EQ(lines[11], legend_cj1);
    // Rows are counted afresh under the repeated heading: CJ1 is the only joint there and gets two
    // filler rows, although the legend has two joints in all.
    EXPECT_EQ(lines[12], empty_legend_row);
}

}  // namespace
}  // namespace vk_test

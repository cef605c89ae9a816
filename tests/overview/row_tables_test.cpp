// The report tables whose rows run on over pages: materials, timber materials, timber
// stresses, element multipliers and joint hardware.
#include "tests/overview/report_table_fixture.h"

#include "overview/row_tables.h"
#include "platform/text.h"

namespace vk_test {
namespace {

using F = doc_field;

// Page positions of the table grid.
double table_row_y(int row) { return 260.0 - 4.0 * row; }
// A rule stands 0.3 above the text of its own row, so the rule of row n + 1 closes row n: text row
// 20 is at y 180, the rule under it at 176.3.
double table_rule_y(int row) { return 260.3 - 4.0 * row; }
double table_text_x(int column) { return 20.0 + 1.6 * column; }
// Rules stand half a column, 0.8, left of the text: column 0 has its rule at x 19.2 and its text
// at 20, and column 96 gives the right edge, 172.8.
double table_rule_x(int column) { return 19.2 + 1.6 * column; }

class RowTables : public ReportTableTest {};

TEST_F(RowTables, BoltsAloneAreNamedOnceAndClosedUnderTheirLastRow) {
    overview_document d = new_document();
    // The category index picks both the row count and the column of quality texts. The other
    // categories keep a count of zero and must not show up.
    const int bolts = 3;
    d.set_text(F::material_quality, "M12", 0, bolts);
    d.set_text(F::material_quality, "M16", 1, bolts);
    d.set_integer(F::row_counts, 2, bolts);
    // Line 10: the heading at row 17, the rows at 19 and 20.
    EXPECT_EQ(material_table(10, d), 14);
    EXPECT_TRUE(has_text(" (1)木材以外の場合", 20, 200));
    EXPECT_TRUE(has_text(" ボ  ル  ト", table_text_x(1), table_row_y(19)));
    EXPECT_TRUE(has_text("M16", table_text_x(15), table_row_y(20)));
    // Counting names wherever they stand catches a name repeated on the second row or printed for
    // an empty category, which a check of one position would miss.
    int names = 0;
    for (const PlacedText& text : texts())
        for (const char* name : {"コンクリート", " 鉄      筋", " 鉄      骨", " ボ  ル  ト"}) names += text.text == name;
    EXPECT_EQ(names, 1);
    // Between two rows of one category the rule starts at column 14 and leaves the name cell open.
    // The full-width rule comes after the last row.
    EXPECT_TRUE(has_rule(table_rule_x(14), table_rule_y(20), table_rule_x(96), table_rule_y(20)));
    EXPECT_FALSE(has_rule(table_rule_x(0), table_rule_y(20), table_rule_x(96), table_rule_y(20)));
    EXPECT_TRUE(has_rule(table_rule_x(0), table_rule_y(21), table_rule_x(96), table_rule_y(21)));
}

// The line comes back unchanged, so an empty table takes up no room in the report.
TEST_F(RowTables, EmptyListsDrawNeitherTitleNorHeading) {
    const overview_document d = new_document();
    for (auto table : {material_table, timber_material_table, timber_stress_table, multiplier_table,
                       joint_hardware_table})
        EXPECT_EQ(table(12, d), 12);
    EXPECT_TRUE(recorder->records().empty());
}

TEST_F(RowTables, ALineBreakMakesTheRowTwoRowsHigh) {
    overview_document d = new_document();
    d.set_text(F::timber_material, "構造用\r\n集成材", 0);
    d.set_text(F::timber_material, "製材", 1);
    d.set_integer(F::row_counts, 2, 8);
    timber_material_table(10, d);
    EXPECT_TRUE(has_text("構造用", table_text_x(1), table_row_y(19)));
    EXPECT_TRUE(has_text("集成材", table_text_x(1), table_row_y(20)));
    // The verticals must span both text lines, rows 19 to 21. A row counted as one high would put
    // the next material on top of the second line.
    for (int column : {0, 16, 32, 48, 64, 80, 96})
        EXPECT_TRUE(has_rule(table_rule_x(column), table_rule_y(19), table_rule_x(column), table_rule_y(21))) << column;
    EXPECT_TRUE(has_text("製材", table_text_x(1), table_row_y(21)));
}

TEST_F(RowTables, NinetyTimberStressRowsRunOnUnderTheHeadingAgain) {
    overview_document d = new_document();
    for (int row = 0; row < 90; ++row) {
        d.set_text(F::timber_stress_material, platform::format_text("M%d", row), row);
        d.set_real(F::timber_stress_reference, 21.6, row, 0);
    }
    d.set_integer(F::timber_stress_count, 90);
    // Page 1: rows 22 to 61 hold M0..M39; page 2: the heading at row 0, M40 at row 5.
    print_target_page = 1;
    // The 90 rows split into 40 on page 1 and 50 on page 2. The call goes through both pages
    // whichever one is the target, so the line returned belongs to page 2.
    EXPECT_EQ(timber_stress_table(10, d), 38);
    EXPECT_EQ(report_page_counter, 2);
    EXPECT_TRUE(has_text(" (3)木材・木質材料の許容応力度（集成材、単板積層材等の木質材料を含む。）", 20, 200));
    EXPECT_TRUE(has_text("基準強度(N/mm2)", table_text_x(20), table_row_y(18)));
    EXPECT_TRUE(has_text("M39", table_text_x(0), table_row_y(61)));
    EXPECT_TRUE(has_text("21.60", table_text_x(15), table_row_y(61)));
    // The same table is run again from page 1 with page 2 as the target. The counter has moved on
    // to 2 and must be set back, and the old records must go, or the title of page 1 would spoil
    // the count below.
    recorder->clear();
    report_page_counter = 1;
    print_target_page = 2;
    timber_stress_table(10, d);
    EXPECT_TRUE(has_text("基準強度(N/mm2)", table_text_x(20), table_row_y(1)));
    EXPECT_TRUE(has_rule(table_rule_x(15), table_rule_y(3), table_rule_x(87), table_rule_y(3)));
    EXPECT_TRUE(has_text("M40", table_text_x(0), table_row_y(5)));
    // The 50 remaining rows start at row 5, so the last one stands at 5 + 49 = 54.
    EXPECT_TRUE(has_text("M89", table_text_x(0), table_row_y(54)));
    int titles = 0;
    // Looks for part of the title at any position, since the heading is repeated on the new page
    // but the title is not.
    for (const PlacedText& text : texts()) titles += text.text.find("(3)木材") != std::string::npos;
    EXPECT_EQ(titles, 0);
}

TEST_F(RowTables, MaterialsCloseTheOpenCategoryBeforeAPageBreak) {
    overview_document d = new_document();
    for (int row = 0; row < 16; ++row) d.set_text(F::material_quality, "Fc21", row, 0);
    d.set_integer(F::row_counts, 16, 0);
    d.set_integer(F::row_counts, 1, 1);
    // Line 30: the heading at row 47, twelve rows from 49 to 60 on the first page, four on
    // the next from row 2, the reinforcing bar at row 6.
    material_table(30, d);
    // The last row before the break is 60, so a full-width rule at row 61 closes the category
    // although four of its rows are still to come.
    EXPECT_TRUE(has_rule(table_rule_x(0), table_rule_y(61), table_rule_x(96), table_rule_y(61)));
    recorder->clear();
    report_page_counter = 1;
    print_target_page = 2;
    EXPECT_EQ(material_table(30, d), 5);
    EXPECT_TRUE(has_text("設計基準強度あ", table_text_x(15), table_row_y(0) - 0.4));
    EXPECT_TRUE(has_text("Fc21", table_text_x(15), table_row_y(2)));
    EXPECT_TRUE(has_text(" 鉄      筋", table_text_x(1), table_row_y(6)));
    // The category name is not printed again where its rows go on; the next category still gets
    // its own.
    EXPECT_FALSE(has_text("コンクリート", table_text_x(1), table_row_y(2)));
}

TEST_F(RowTables, OneMultiplierRowStandsBelowTheSixRowHeading) {
    overview_document d = new_document();
    d.set_text(F::multiplier_frame_type, "筋かい", 0);
    d.set_text(F::multiplier_wall_multiplier, "2.0", 0);
    d.set_integer(F::row_counts, 1, 4);
    EXPECT_EQ(multiplier_table(10, d), 16);
    const char* notice[] = {" 令第46条及び", " 昭和56年建設", " 省告示第1100", "号、品確法技術", "基準告示又は大",
                            " 臣認定の番号"};
    for (int row = 0; row < 6; ++row) EXPECT_TRUE(has_text(notice[row], table_text_x(12), table_row_y(17 + row))) << row;
    EXPECT_TRUE(has_text("筋かい", table_text_x(0), table_row_y(23)));
    EXPECT_TRUE(has_text("2.0", table_text_x(61), table_row_y(23)));
    EXPECT_TRUE(has_rule(table_rule_x(0), table_rule_y(24), table_rule_x(96), table_rule_y(24)));
}

TEST_F(RowTables, JointHardwareTextsStandAtTheirColumns) {
    overview_document d = new_document();
    d.set_text(F::joint_hardware_part, "柱脚", 0);
    d.set_text(F::joint_hardware_name, "ホールダウン金物", 0);
    d.set_text(F::joint_hardware_capacity, "25.0", 0);
    d.set_text(F::joint_hardware_remark, "HD-25", 0);
    d.set_integer(F::row_counts, 1, 5);
    joint_hardware_table(10, d);
    // The heading text is set half a row lower than row 17, in the middle of a heading two rows
    // high.
    EXPECT_TRUE(has_text("使用部位", table_text_x(1) + 0.5, table_row_y(17) - 2));
    EXPECT_TRUE(has_text("柱脚", table_text_x(1), table_row_y(19)));
    EXPECT_TRUE(has_text("ホールダウン金物", table_text_x(13), table_row_y(19)));
    EXPECT_TRUE(has_text("25.0", table_text_x(55), table_row_y(19)));
    EXPECT_TRUE(has_text("HD-25", table_text_x(68), table_row_y(19)));
}

// A joint named longer than its column goes on in the next row, clear of the capacity.
TEST_F(RowTables, ALongJointNameGoesOnBelowInsideItsColumn) {
    overview_document d = new_document();
    d.set_text(F::joint_hardware_part, "柱頭柱脚", 0);
    d.set_text(F::joint_hardware_name, "短ほぞ差し、かすがい打ち又はこれらと同等の接合方法", 0);
    d.set_text(F::joint_hardware_capacity, "  3.4", 0);
    d.set_text(F::joint_hardware_part, "柱頭柱脚", 1);
    d.set_text(F::joint_hardware_name, "かど金物", 1);
    d.set_integer(F::row_counts, 2, 5);
    joint_hardware_table(10, d);
    // The first twenty characters stay in row 19 and the other five go to row 20. The capacity
    // keeps to the first row, and the next joint moves down to row 21.
    EXPECT_TRUE(has_text("短ほぞ差し、かすがい打ち又はこれらと同等", table_text_x(13), table_row_y(19)));
    EXPECT_TRUE(has_text("の接合方法", table_text_x(13), table_row_y(20)));
    EXPECT_TRUE(has_text("  3.4", table_text_x(55), table_row_y(19)));
    EXPECT_TRUE(has_text("かど金物", table_text_x(13), table_row_y(21)));
}

}  // namespace
}  // namespace vk_test

// Section 1.4: the material lines, the timber grades' table, the one concrete row of the
// project and the bar grades, the hardware table with its page break, every box's rules
// under the junctions of its closing line, and the page printed once to look at.
#include "report/materials_chapter.h"

#include "model/building_model.h"
#include "model/project_stream.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/support/box_columns.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// The row that give_sugi's stresses must produce. The sixth value, 700000, is printed last as
// 7.00, while the others keep their order and are divided by 100, as 600 becomes 6.00.
const std::string sugi_row =
    " │すぎ            │  6.00│  4.50│  7.50│  0.60│  2.16│ 12.00│  9.00│ 15.00│  1.20│  4.32│  "
    "7.00│";

// The name decides whether a grade is printed, since the table ends at the first grade without
// one. Fill grades from 0 without gaps to have them all considered.
void give_sugi(int grade, const std::string& name) {
    wood_stresses_area& wood = vkcom.wood_stresses;
    store_text(name, wood.wood_kind_names[grade]);
    const float stresses[11] = {600, 450, 750, 60, 216, 700000, 1200, 900, 1500, 120, 432};
    std::copy(std::begin(stresses), std::end(stresses), wood.wood_stress_table[grade]);
}

class Materials : public ::testing::Test {
protected:
    void SetUp() override { reset_model(false); }

    // Drops the return value, so a test that needs it selects the target and calls the print
    // function itself.
    static Lines printed(int (*print)()) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    // Built before SetUp and destroyed after the test body. The printing tests also get the path
    // of their PDF from it.
    OutputFixture output;
};

// Grade 0 has no name, so the list ends before grade 1 is reached. The result is -1 and not even
// the table's heading is written.
TEST_F(Materials, NoNamedTimberGradeWritesNothing) {
    give_sugi(1, "すぎ");
    select_text_target(nullptr, 1);
    EXPECT_EQ(print_timber_allowable_stress_table(), -1);
    EXPECT_TRUE(current_text_target_lines().empty());
}

TEST_F(Materials, TimberRowsInNewtonsPerSquareMillimetre) {
    give_sugi(0, "すぎ");
    give_sugi(1, std::string(20, 'L'));
    give_sugi(3, "ひのき");  // after a grade without a name: not printed
    const Lines lines = printed(print_timber_allowable_stress_table);
    // Seven heading lines, two grades and the closing rule. Grade 2 has no name and ends the list.
    ASSERT_EQ(lines.size(), 7u + 2u + 1u);
    EXPECT_EQ(lines[0], " 木材  許容応力度表");
    EXPECT_EQ(lines[7], sugi_row);
    // A name of 20 bytes is longer than the column's 16 and is printed whole, moving the rest of
    // the row to the right. The 28 bytes compared are 1 + 2 + 20 + 2 + 3.
    EXPECT_EQ(lines[8].substr(0, 28), " │" + std::string(20, 'L') + "│  6");
    EXPECT_EQ(lines[9], " └────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘");
}

// All 16 grades have names, so it is the limit of twelve that ends the table here and not a gap.
TEST_F(Materials, TwelveGradesAtMost) {
    for (int grade = 0; grade < 16; ++grade) give_sugi(grade, "すぎ");
    EXPECT_EQ(count_of(printed(print_timber_allowable_stress_table), sugi_row), 12);
}

struct material_concrete_case {
    std::string name;
    // An index into the grades and not the strength itself: FC24 is 2.
    int grade;
    std::string row;
};

// The cut shows best where the second shear figure is 1.5 times the first: for FC24, 0.73 × 1.5 =
// 1.095 prints as 1.09, where rounding could give 1.10. For FC30, 1.185 prints as 1.18.
const material_concrete_case material_concrete_cases[] = {
    {"FC18", 0,
     " │FC18  │   6.0│  0.60│1.20(0.70)│1.80(0.70)│  12.0│  0.90│1.80(1.08)│2.70(1.40)│        │"},
    {"FC21", 1,
     " │FC21  │   7.0│  0.70│1.40(0.70)│2.10(0.70)│  14.0│  1.05│2.10(1.26)│3.15(1.40)│        │"},
    {"FC24", 2,
     " │FC24  │   8.0│  0.73│1.54(0.70)│2.31(0.70)│  16.0│  1.09│2.31(1.35)│3.46(1.40)│        │"},
    {"FC30", 4,
     " │FC30  │  10.0│  0.79│1.70(0.70)│2.55(0.70)│  20.0│  1.18│2.55(1.35)│3.82(1.40)│        │"},
};

// Materials already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class ConcreteRows : public Materials, public ::testing::WithParamInterface<material_concrete_case> {};

// The stresses the foundation design uses, shear cut to two decimals, plain-bar bond under
// the law's ceiling.
CASE_TEST(ConcreteRows, OneRowOfTheProjectsGrade) {
    vkcom.kiso.kiso_concrete_grade = GetParam().grade;
    const Lines lines = printed(print_concrete_rebar_stress_tables);
    // Eight heading lines, the one concrete row, its closing rule and 11 lines for the bar grades.
    ASSERT_EQ(lines.size(), 8u + 1u + 1u + 11u);
    EXPECT_EQ(lines[8], GetParam().row);
}

CASE_TABLE(Concrete, ConcreteRows, material_concrete_cases, case_name());

// Index 5 is just past FC30 at 4. Only the row is missing: the heading, the closing rule and the
// bar table are still printed, 20 lines instead of 21.
TEST_F(Materials, ConcreteGradeOutsideTheTableGivesNoRow) {
    vkcom.kiso.kiso_concrete_grade = 5;
    EXPECT_EQ(printed(print_concrete_rebar_stress_tables).size(), 8u + 1u + 11u);
}

TEST_F(Materials, ConcreteBarsAndHardwareAsComposed) {
    vkcom.kiso.kiso_concrete_grade = 2;
    Lines lines = printed(print_concrete_rebar_stress_tables);
    const Lines hardware = printed(print_hardware_capacity_table);
    lines.insert(lines.end(), hardware.begin(), hardware.end());
    // The two tables are joined in report order and converted to UTF-8 before the comparison, so
    // the fixture file must be kept in UTF-8.
    EXPECT_TRUE(matches_golden(fixture_path("report/materials_tables.txt"), utf8_text(lines)));
}

TEST_F(Materials, HardwareTableBreaksBeforeTheJointClassesAlsoOnScreen) {
    const Lines lines = printed(print_hardware_capacity_table);
    // The page break counts as a line of its own: 40 lines before it, the break, and 29 after it.
    // No printed report is begun here, so the break does not depend on paper.
    ASSERT_EQ(lines.size(), 69u + 1u);
    EXPECT_EQ(lines[40], "\f");
    EXPECT_EQ(lines[41], " ");
    EXPECT_EQ(lines[42], " 接合部の仕様（告示表３に対応）");
    EXPECT_EQ(count_of(lines, "\f"), 1);
}

TEST_F(Materials, HeadingAndMaterialLinesWithAPageBreak) {
    store_text("構造用製材 JAS", vkcom.zai[0]);
    store_text("構造用合板 JAS", vkcom.zai[1]);
    // The third line is filled but lies beyond material_line_count, so the count and not the text
    // decides where the list ends.
    store_text("not printed", vkcom.zai[2]);
    vkcom.material_line_count = 2;
    EXPECT_EQ(printed(print_materials_heading),
              (Lines{"1.4   使用材料および許容応力度", "構造用製材 JAS", "構造用合板 JAS"}));
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Starts near the foot of the page: from 78 the heading and the first material line still fit,
    // and the break falls before the second. The lines are read before the document is ended.
    set_line_count(78);
    print_materials_heading();
    const Lines lines = current_text_target_lines();
    end_print_document();
    EXPECT_EQ(lines,
              (Lines{"1.4   使用材料および許容応力度", "構造用製材 JAS", "\f", "構造用合板 JAS"}));
}

TEST_F(Materials, EveryBoxKeepsItsColumns) {
    give_sugi(0, "すぎ");
    Lines lines = printed(print_timber_allowable_stress_table);
    for (int (*print)() : {print_concrete_rebar_stress_tables, print_hardware_capacity_table}) {
        const Lines more = printed(print);
        // Each call to printed returns only its own table, so the three are collected here.
        // Together they hold five boxes, and the count guards against a box that boxes_of does not
        // find.
        lines.insert(lines.end(), more.begin(), more.end());
    }
    const std::vector<Lines> boxes = boxes_of(lines);
    ASSERT_EQ(boxes.size(), 5u);
    for (const Lines& box : boxes) expect_aligned(box);
}

TEST_F(Materials, PagePrintedToLookAt) {
    give_sugi(0, "すぎ");
    vkcom.kiso.kiso_concrete_grade = 1;
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_timber_allowable_stress_table();
    print_concrete_rebar_stress_tables();
    print_text_target(10, 6);
    // The PDF is read only after the document has been ended.
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(holds(pages[0], "コンクリートの許容応力度"));
    // The test asserts only that the image could be written; judging how the page looks is left to
    // a person.
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/materials_page.png"));
}

// The allowable-stress tables printed as the report prints them, from row 9 under the
// heading: the hardware table follows the bars' table on the sheet while it fits above the
// body's last row, and moves whole to the next sheet under the twelve timber grades; the joint
// classes begin the sheet after it.
struct stress_tables_case {
    std::string name;
    int timber_grades;
    // Zero-based index of the sheet with the hardware table: 0 when it shares the first sheet with
    // the bar grades, 1 when it moves to the next.
    std::size_t hardware_sheet;
};

class StressTablesOnPaper : public Materials,
                            public ::testing::WithParamInterface<stress_tables_case> {};

CASE_TEST(StressTablesOnPaper, HardwareTableWholeOnOneSheet) {
    const stress_tables_case& c = GetParam();
    for (int grade = 0; grade < c.timber_grades; ++grade) give_sugi(grade, "すぎ");
    vkcom.kiso.kiso_concrete_grade = 1;
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Set after the report has begun and before the first table, since the rows already used
    // decide whether the hardware table still fits.
    start_text_at_row(9);
    print_allowable_stress_tables();
    print_text_target(10, 9);
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    // The joint classes take one sheet after the hardware table, so index 0 means two pages and
    // index 1 means three.
    ASSERT_EQ(pages.size(), c.hardware_sheet + 2);
    EXPECT_TRUE(holds(pages[0], "鉄筋の許容応力度"));
    // Compares two truth values, so it also fails when the hardware title appears on the first
    // sheet although the table should have moved.
    EXPECT_EQ(holds(pages[0], "木造住宅用接合金物"), c.hardware_sheet == 0);
    EXPECT_TRUE(holds(pages[c.hardware_sheet], "木造住宅用接合金物"));
    // Title and HD-N25 must be on the same sheet and HD-N25 absent from the next, which shows that
    // the table was not split or repeated.
    EXPECT_TRUE(holds(pages[c.hardware_sheet], "HD-N25"));
    EXPECT_FALSE(holds(pages[c.hardware_sheet + 1], "HD-N25"));
}

// Each further timber grade moves the later tables down. Six grades still leave room on the first
// sheet, and twelve, the most the timber table prints, do not.
CASE_TABLE(Grades, StressTablesOnPaper,
           vk_test::case_list(stress_tables_case{"OneGrade", 1, 0},
                              stress_tables_case{"SixGrades", 6, 0},
                              stress_tables_case{"TwelveGrades", 12, 1}),
           case_name());

}  // namespace
}  // namespace vk_test

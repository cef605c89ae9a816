/*
 * Draws the report's tables of materials, timber stresses, wall multipliers and joint hardware
 * from constant descriptions, through one drawing routine. Given a report line, it puts the title
 * there, the heading below and then the document's rows, and returns the line at which the table
 * ends. A row's height is known only after its texts are drawn, so its rules follow them, and a
 * new page is begun before a row, not within one. The height passes through the shared
 * table_row_extra, so rows have to be drawn one after another.
 */
#include "overview/row_tables.h"

#include "overview/report_composer.h"
#include "overview/report_table_parts.h"

#include <algorithm>
#include <vector>

namespace {

using F = doc_field;

// A table of a heading over rows as high as their tallest cell. The materials other than
// timber keep one list per category, the category named on its first row only and its
// column left open between the rows of a category.
struct row_table {
    const char* title;
    F count;
    int count_row;  // the first count; a table with categories has one per category
    // The limit for one list; with categories it holds for each of them separately.
    int capacity;
    int heading_rows;
    int width;
    int lowest_start;  // the lowest table row a row may start on
    // Rows in the heading texts and rules count from the top of the heading, so the same data
    // serves the first page and the following ones.
    std::vector<heading_text> heading;
    std::vector<table_rule> heading_rules;
    std::vector<table_rule> heading_verticals;
    // Table columns of the vertical rules, drawn anew for each document row at that row's height.
    std::vector<int> row_verticals;
    // Field, column within the field, table column and printf conversion. category_value in place
    // of a column number marks fields kept per category.
    std::vector<value_cell> cells;
    // In the order of the counts from count_row on; empty for a table with a single list.
    std::vector<const char*> categories;
    bool ends_below_next_row = false;  // the timber stresses leave one row more
};

// Has to match the second vertical of the table with categories: rules between rows of one
// category start here and leave the category column open.
constexpr int category_column_end = 14;

// Run again on each page the table reaches, with `top` 0 there; the title is not repeated.
void draw_heading(const row_table& table, int top) {
    draw_heading_texts(table.heading, top);
    draw_table_rules(table.heading_rules, top, true);
    draw_table_rules(table.heading_verticals, top, false);
}

std::vector<int> row_counts_of(const row_table& table, const overview_document& d) {
    std::vector<int> counts;
    // Without categories there is one list with its count at count_row; with four and a count_row
    // of 0, elements 0 to 3 are read. Clamping keeps the row loops within the capacity.
    const int lists = table.categories.empty() ? 1 : static_cast<int>(table.categories.size());
    for (int list = 0; list < lists; ++list)
        counts.push_back(std::clamp(d.integer(table.count, table.count_row + list), 0, table.capacity));
    return counts;
}

// Draws document row `row` of list `list` from table row `at`; returns its height in rows.
int draw_row(const row_table& table, const overview_document& d, int list, int row, int at, bool last_of_list) {
    // Reset before the row's texts and read after them: an extra of 2 gives a height of 3. Without
    // the reset, the growth of the row before would be added again.
    table_row_extra = 0;
    // Tied to document row 0, so a category that runs on to a new page does not show its name
    // again.
    if (!table.categories.empty() && row == 0) put_table_text(1, at, 0.0, 0.0, table.categories[list], 0);
    draw_value_cells(d, table.cells, row, at, list);
    const int height = 1 + table_row_extra;
    for (int column : table.row_verticals) draw_table_rule(column, at, 0.0, 0.0, height, false);
    // Between rows of one category the rule runs from column 14, 96 - 14 = 82 wide; after its last
    // row it crosses the full width.
    const int rule_start = table.categories.empty() || last_of_list ? 0 : category_column_end;
    draw_table_rule(rule_start, at + height, 0.0, 0.0, table.width - rule_start, true);
    return height;
}

int draw_row_table(const row_table& table, int line, const overview_document& d) {
    const std::vector<int> counts = row_counts_of(table, d);
    int total = 0;
    for (int count : counts) total += count;
    // With no row in any list, not even the title is drawn, and the caller gets its line back
    // unchanged.
    if (total == 0) return line;
    put_report_line(0, line, table.title, 0);
    // From here on positions are table rows, not report lines; the extra row keeps the heading
    // clear of the title.
    const int top = to_table_rows(line, 0) + 1;
    draw_heading(table, top);
    int at = top + table.heading_rows;
    for (int list = 0; list < static_cast<int>(counts.size()); ++list)
        for (int row = 0; row < counts[list]; ++row) {
            // Only the start of a row is tested, as its height is not known yet: with a limit of
            // 60, a row at 60 is still drawn here and may reach lower, while one at 61 goes to a
            // new page.
            if (at > table.lowest_start) {
                // A category column left open is closed at the foot of the page.
                if (!table.categories.empty()) draw_table_rule(0, at, 0.0, 0.0, table.width, true);
                new_report_page();
                draw_heading(table, 0);
                // The new page starts with the heading at row 0, so the rows go on directly
                // beneath it.
                at = table.heading_rows;
            }
            // The last row is judged per list, so each category closes its own column.
            at += draw_row(table, d, list, row, at, row == counts[list] - 1);
        }
    // `at` is the row after the last one drawn. For at = 20 the timber stresses end at table row
    // 21, the other tables at 19; the result is turned back into a report line.
    return to_table_rows(table.ends_below_next_row ? at + 1 : at - 1, 1);
}

// Up to 16 rows for each of the four categories, counted in elements 0 to 3 of row_counts. The
// values start one column right of their vertical rule, 15 after 14 and 31 after 30, so a change
// to one list of columns has to be carried into the others.
const row_table materials{
    " (1)木材以外の場合",
    F::row_counts,
    0,
    16,
    2,
    96,
    60,
    {{"材料", 5, 0, -2}, {"設計基準強度あ", 15, 0, -0.4}, {"るいは品質", 17, 1, 0.4}, {"使用部位", 40, 0, -2},
     {"認定の有無", 62, 0, -2}, {"備考", 82, 0, -2}},
    {{0, 0, 96}, {0, 2, 96}},
    full_height_rules({0, 14, 30, 60, 75, 96}, 2),
    {0, 14, 30, 60, 75, 96},
    {{F::material_quality, category_value, 15, "%s"},
     {F::material_part, category_value, 31, "%s"},
     {F::material_certification, category_value, 61, "%s"},
     {F::material_remark, category_value, 76, "%s"}},
    {"コンクリート", " 鉄      筋", " 鉄      骨", " ボ  ル  ト"}};

// Shares row_counts with the other tables but uses element 8. Without categories, the rule below
// each row crosses the full width.
const row_table timber_materials{
    " (2)木材の場合（集成材、単板積層材等の木質材料を含む。）",
    F::row_counts,
    8,
    256,
    2,
    96,
    60,
    {{"材  料", 4, 0, -2}, {"規  格", 20, 0, -2}, {"等  級", 36, 0, -2}, {"樹  種", 52, 0, -2},
     {"使用部位", 67, 0, -2}, {"備  考", 84, 0, -2}},
    {{0, 0, 96}, {0, 2, 96}},
    full_height_rules({0, 16, 32, 48, 64, 80, 96}, 2),
    {0, 16, 32, 48, 64, 80, 96},
    {{F::timber_material, 0, 1, "%s"},
     {F::timber_standard, 0, 17, "%s"},
     {F::timber_grade, 0, 33, "%s"},
     {F::timber_species, 0, 49, "%s"},
     {F::timber_part, 0, 65, "%s"},
     {F::timber_remark, 0, 81, "%s"}},
    {}};

// Two rows of the heading: the kinds of stress (b) and the second line of a kind (c).
constexpr int kind_row = 3;
// Heading rows count from 0, so kinds take rows 3 and 4, the last two of five; the rule at row 5
// closes the heading.
constexpr int kind_row_below = 4;

// Has a count field of its own. Three groups of four values, reference, long and short, fill
// columns 15 to 39, 39 to 63 and 63 to 87, and the 72-wide rule at kind_row runs beneath the
// headings of all three. The value numbers 0 to 3 follow the order of the kinds in the heading.
// The closing `true` sets ends_below_next_row.
const row_table timber_stresses{
    " (3)木材・木質材料の許容応力度（集成材、単板積層材等の木質材料を含む。）",
    F::timber_stress_count,
    0,
    512,
    5,
    100,
    61,
    {{"材料", 0, 2},
     {"規格・", 6, 2},
     {"樹種等", 6, 3},
     {"基準強度(N/mm2)", 20, 1},
     {"圧縮", 16, kind_row, -2},
     {"曲げ", 22, kind_row, -2},
     {"せん", 28, kind_row},
     {" 断", 28, kind_row_below},
     {"めり", 34, kind_row},
     {"込み", 34, kind_row_below},
     {"長期に生ずる力に対する", 40, 0, -2},
     {"許容応力度(N/mm2)", 40, 1, -2},
     {"圧縮", 40, kind_row, -2},
     {"曲げ", 46, kind_row, -2},
     {"せん", 52, kind_row},
     {" 断", 52, kind_row_below},
     {"めり", 58, kind_row},
     {"込み", 58, kind_row_below},
     {"短期に生ずる力に対する", 64, 0, -2},
     {"許容応力度(N/mm2)", 64, 1, -2},
     {"圧縮", 64, kind_row, -2},
     {"曲げ", 69, kind_row, -2},
     {"せん", 76, kind_row},
     {" 断", 76, kind_row_below},
     {"めり", 82, kind_row},
     {"込み", 82, kind_row_below},
     {"備 考", 90, 2}},
    {{0, 0, 100}, {15, kind_row, 72}, {0, 5, 100}},
    {{0, 0, 5},         {5, 0, 5},          {15, 0, 5},         {21, kind_row, 2}, {27, kind_row, 2},
     {33, kind_row, 2}, {39, 0, 5},         {45, kind_row, 2},  {51, kind_row, 2}, {57, kind_row, 2},
     {63, 0, 5},        {69, kind_row, 2},  {75, kind_row, 2},  {81, kind_row, 2}, {87, 0, 5},
     {100, 0, 5}},
    {0, 5, 15, 21, 27, 33, 39, 45, 51, 57, 63, 69, 75, 81, 87, 100},
    {{F::timber_stress_material, 0, 0, "%s"},      {F::timber_stress_species, 0, 5, "%s"},
     {F::timber_stress_reference, 0, 15, "%5.2f"}, {F::timber_stress_reference, 1, 21, "%5.2f"},
     {F::timber_stress_reference, 2, 27, "%5.2f"}, {F::timber_stress_reference, 3, 33, "%5.2f"},
     {F::timber_stress_long, 0, 39, "%5.2f"},      {F::timber_stress_long, 1, 45, "%5.2f"},
     {F::timber_stress_long, 2, 51, "%5.2f"},      {F::timber_stress_long, 3, 57, "%5.2f"},
     {F::timber_stress_short, 0, 63, "%5.2f"},     {F::timber_stress_short, 1, 69, "%5.2f"},
     {F::timber_stress_short, 2, 75, "%5.2f"},     {F::timber_stress_short, 3, 81, "%5.2f"},
     {F::timber_stress_remark, 0, 88, "%s"}},
    {},
    true};

// Counted in element 4 of row_counts. Both multipliers are printed with "%s", as the texts the
// document holds, so no number format applies to them. The heading is six rows high, one for each
// line of the approval number's caption.
const row_table multipliers{
    " ○水平力に対する検定に使用する水平力抵抗要素の倍率",
    F::row_counts,
    4,
    128,
    6,
    96,
    60,
    {{"軸組の", 2, 2},
     {" 種類", 2, 3},
     {" 令第46条及び", 12, 0},
     {" 昭和56年建設", 12, 1},
     {" 省告示第1100", 12, 2},
     {"号、品確法技術", 12, 3},
     {"基準告示又は大", 12, 4},
     {" 臣認定の番号", 12, 5},
     {"せん断抵抗", 28, 2},
     {"部材の仕様", 28, 3},
     {"接合部の仕様", 43, 2},
     {"令第46", 61, 1},
     {" 条の", 61, 2},
     {"壁倍率", 61, 3},
     {"許容応力度計算で用いる", 69, 1},
     {"      換算壁倍率", 69, 2},
     {"（許容せん断耐力Pa＝換算壁", 69, 3},
     {"倍率×1.96kN／m×壁長 m）", 69, 4}},
    {{0, 0, 96}, {0, 6, 96}},
    full_height_rules({0, 12, 28, 40, 60, 69, 96}, 6),
    {0, 12, 28, 40, 60, 69, 96},
    {{F::multiplier_frame_type, 0, 0, "%s"},
     {F::multiplier_approval_no, 0, 13, "%s"},
     {F::multiplier_resisting_member, 0, 29, "%s"},
     {F::multiplier_joint, 0, 41, "%s"},
     {F::multiplier_wall_multiplier, 0, 61, "%s"},
     {F::multiplier_equivalent_multiplier, 0, 70, "%s"}},
    {}};

// Counted in element 5 of row_counts, the element after that of the multipliers. The 128 limits
// the rows; the strength in kN is the text joint_hardware_capacity, printed as it is stored.
const row_table joint_hardware{
    " ○接合部検定に使用する接合部金物等の短期許容耐力",
    F::row_counts,
    5,
    128,
    2,
    96,
    60,
    {{"使用部位", 1, 0, -2, 0.5}, {"名  称", 23, 0, -2}, {"短期許容", 56, 0, -0.5}, {"耐力(kN)", 56, 1},
     {"備  考", 75, 0, -2}},
    {{0, 0, 96}, {0, 2, 96}},
    full_height_rules({0, 12, 54, 67, 96}, 2),
    {0, 12, 54, 67, 96},
    {{F::joint_hardware_part, 0, 1, "%s"},
     {F::joint_hardware_name, 0, 13, "%s", 41},
     {F::joint_hardware_capacity, 0, 55, "%s"},
     {F::joint_hardware_remark, 0, 68, "%s"}},
    {}};

}  // namespace

int material_table(int line, const overview_document& document) { return draw_row_table(materials, line, document); }

int timber_material_table(int line, const overview_document& document) {
    return draw_row_table(timber_materials, line, document);
}

int timber_stress_table(int line, const overview_document& document) {
    return draw_row_table(timber_stresses, line, document);
}

int multiplier_table(int line, const overview_document& document) {
    return draw_row_table(multipliers, line, document);
}

int joint_hardware_table(int line, const overview_document& document) {
    return draw_row_table(joint_hardware, line, document);
}

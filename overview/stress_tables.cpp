/*
 * Draws ruled stress tables from constant descriptions, each holding a title, heading texts, rules
 * and value cells. One shared routine lays a description out and adds a table row per list row of
 * the document. Positions in a description count from the table's first heading row, so the same
 * data serves wherever the report puts the table. The public functions pair a description with
 * that routine and pass back the next free line.
 */
#include "overview/stress_tables.h"

#include "overview/report_composer.h"
#include "overview/report_table_parts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using F = doc_field;

// The most list rows a table draws: a count of 20 is cut to 16, and a negative one is taken as 0.
constexpr int rows_kept = 16;

// A table of a fixed heading over one table row per list row. Vertical rules run from
// their heading row down to the foot of the last row; a full-width rule lies over the
// first row and under every row.
struct stress_table {
    const char* title;
    F count;
    // Table rows the heading takes up, so the first value row lies this far below the heading's
    // first row.
    int body_row;
    int width;
    std::vector<heading_text> heading;
    std::vector<table_rule> rules;
    std::vector<table_rule> verticals;  // their length is the table's: down to the last row's foot
    std::vector<value_cell> cells;
};

// The title goes to a report line; heading, rules and values go to table rows counted from `a`.
// With a = 10, body_row = 5 and n = 3, the values fall on rows 15 to 17 and the full-width rules
// on 15 to 18.
int draw_stress_table(const stress_table& table, int line, const overview_document& d) {
    const int n = std::clamp(d.integer(table.count), 0, rows_kept);
    // Leaves before the title is put, so an empty list shows no heading either.
    if (n == 0) return line;
    put_report_line(0, line, table.title, 0);
    const int a = to_table_rows(line, 0) + 1;
    draw_heading_texts(table.heading, a);
    draw_table_rules(table.rules, a, true);
    // Taking off a rule's own start row makes them end together: with body_row 5 and n = 3, a rule
    // from row 0 is 8 long and one from row 2 is 6, both ending 8 rows below `a`.
    for (const table_rule& rule : table.verticals)
        draw_table_rule(rule.column, a + rule.row, 0.0, 0.0, table.body_row - rule.row + n, false);
    for (int i = 0; i <= n; ++i) draw_table_rule(0, a + table.body_row + i, 0.0, 0.0, table.width, true);
    for (int i = 0; i < n; ++i) draw_value_cells(d, table.cells, i, a + table.body_row + i);
    return to_table_rows(a + table.body_row + n - 1, 1);
}

// The rule at row 2 runs from column 16 to 16 + 70 = 86 and so leaves the remark heading
// undivided. The long-term bond stress (columns 36 to 56) is split once more at row 3, which is
// why the vertical at 46 starts there.
const stress_table concrete{
    " (1)コンクリートの許容応力度",
    F::concrete_stress_count,
    5,
    96,
    {{"長期に生ずる力に対する許容応力度", 18, 0, -0.4}, {"(N/mm2)", 40, 1, 0.4},
     {"短期に生ずる力に対する許容", 57, 0, -0.4}, {"応力度(N/mm2)", 67, 1, 0.4}, {"種  類", 4, 2},
     {"備  考", 87, 2}, {"付着", 44, 2}, {"圧縮", 19, 3}, {"せん断", 28, 3}, {"上端筋", 38, 3, -2},
     {"その他", 48, 3, -0.4}, {"圧縮", 58, 3}, {"せん断", 68, 3}, {"付着", 79, 3}, {"の鉄筋", 48, 4, 0.4}},
    {{0, 0, 96}, {16, 2, 70}, {36, 3, 20}},
    {{0, 0, 0}, {16, 0, 0}, {26, 2, 0}, {36, 2, 0}, {46, 3, 0}, {56, 0, 0}, {66, 2, 0}, {76, 2, 0}, {86, 0, 0},
     {96, 0, 0}},
    {{F::concrete_stress_kind, 0, 1, "%s"},
     {F::concrete_stress_long, 0, 18, "%5.1f"},
     {F::concrete_stress_long, 1, 28, "%6.2f"},
     {F::concrete_stress_long, 2, 38, "%6.2f"},
     {F::concrete_stress_long, 3, 48, "%6.2f"},
     {F::concrete_stress_short, 0, 58, "%5.1f"},
     {F::concrete_stress_short, 1, 68, "%6.2f"},
     {F::concrete_stress_short, 2, 78, "%6.2f"},
     {F::concrete_stress_remark, 0, 87, "%s"}}};

// Three stresses of 10 columns each fill 16 to 46 and 46 to 76, hence the length 60 of the rule at
// row 2.
const stress_table rebar{
    " (2)鉄筋の許容応力度",
    F::rebar_stress_count,
    3,
    96,
    {{"長期に生ずる力に対する許容", 18, 0, -0.4}, {"応力度(N/mm2)", 28, 1, 0.4},
     {"短期に生ずる力に対する許容", 47, 0, -0.4}, {"応力度(N/mm2)", 57, 1, 0.4}, {"基準強度", 77, 0, -2},
     {"(N/mm2)", 77, 1, -2}, {"種  類", 4, 1}, {"備  考", 87, 1}, {"圧縮", 19, 2}, {"引張り", 28, 2},
     {"せん断", 38, 2}, {"圧縮", 48, 2}, {"引張り", 58, 2}, {"せん断", 68, 2}},
    {{0, 0, 96}, {16, 2, 60}, {36, 3, 20}},
    {{0, 0, 0}, {16, 0, 0}, {26, 2, 0}, {36, 2, 0}, {46, 0, 0}, {56, 2, 0}, {66, 2, 0}, {76, 0, 0}, {86, 0, 0},
     {96, 0, 0}},
    {{F::rebar_stress_kind, 0, 1, "%s"},
     {F::rebar_stress_long, 0, 18, "%5d"},
     {F::rebar_stress_long, 1, 28, "%5d"},
     {F::rebar_stress_long, 2, 38, "%5d"},
     {F::rebar_stress_short, 0, 48, "%5d"},
     {F::rebar_stress_short, 1, 58, "%5d"},
     {F::rebar_stress_short, 2, 68, "%5d"},
     {F::rebar_stress_reference, 0, 78, "%5d"},
     {F::rebar_stress_remark, 0, 87, "%s"}}};

// Four stresses to a group take 7 columns each: 16 to 44 and 44 to 72, so the rule at row 2 is 56
// long.
const stress_table steel{
    " (4)鋼材の許容応力度",
    F::steel_stress_count,
    3,
    96,
    {{"長期に生ずる力に対する許容", 16, 0, -0.4}, {"応力度(N/mm2)", 28, 1, 0.4},
     {"短期に生ずる力に対する許容", 45, 0, -0.4}, {"応力度(N/mm2)", 57, 1, 0.4}, {"基準強度", 73, 0, -2},
     {"(N/mm2)", 73, 1, -2}, {"種  類", 4, 1}, {"備  考", 85, 1}, {"圧縮", 16, 2}, {"引張り", 23, 2},
     {"曲げ", 31, 2}, {"せん断", 37, 2}, {"圧縮", 45, 2}, {"引張り", 52, 2}, {"曲げ", 58, 2}, {"せん断", 65, 2}},
    {{0, 0, 96}, {16, 2, 56}, {36, 3, 20}},
    {{0, 0, 0}, {16, 0, 0}, {23, 2, 0}, {30, 2, 0}, {37, 2, 0}, {44, 0, 0}, {51, 2, 0}, {58, 2, 0}, {65, 2, 0},
     {72, 0, 0}, {82, 0, 0}, {96, 0, 0}},
    {{F::steel_stress_kind, 0, 1, "%s"},
     {F::steel_stress_long, 0, 17, "%5d"},
     {F::steel_stress_long, 1, 23, "%5d"},
     {F::steel_stress_long, 2, 31, "%5d"},
     {F::steel_stress_long, 3, 38, "%5d"},
     {F::steel_stress_short, 0, 45, "%5d"},
     {F::steel_stress_short, 1, 52, "%5d"},
     {F::steel_stress_short, 2, 59, "%5d"},
     {F::steel_stress_short, 3, 66, "%5d"},
     {F::steel_stress_reference, 0, 76, "%5d"},
     {F::steel_stress_remark, 0, 83, "%s"}}};

}  // namespace

int concrete_stress_table(int line, const overview_document& document) {
    return draw_stress_table(concrete, line, document);
}

int rebar_stress_table(int line, const overview_document& document) { return draw_stress_table(rebar, line, document); }

int steel_stress_table(int line, const overview_document& document) { return draw_stress_table(steel, line, document); }

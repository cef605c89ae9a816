/*
 * Draws five result tables with one shared routine, each table being a constant description of its
 * headings, rules, columns and value formats. The start line is converted to a table row and the
 * heading drawn, then either the storey rows of both directions or, when no model was transferred,
 * an empty frame. Filled rows can run over to new pages, where the heading is drawn again. Both
 * paths end by converting the row reached back into a report line, from which the caller goes on.
 */
#include "overview/result_tables.h"

#include "overview/report_composer.h"
#include "overview/report_table_parts.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using F = doc_field;

// How a stored result is shown.
enum class shown {
    as_stored,           // the value itself
    millimetres,         // metres as whole millimetres, rounded
    tenfold_cut_to_2,    // centimetres as millimetres, cut to two places
    whole_part,          // the whole part of the value
    cut_to_3,            // cut to three places
};

// The format has to match `as`: millimetres and whole_part pass an int and need a %d conversion,
// the other choices pass a double and need %f.
struct result_cell {
    F field;
    int column;
    const char* format;
    shown as = shown::as_stored;
    bool blank_when_zero = false;  // 0 stands for a result that was never computed
};

// A whole number of a stored real, kept inside the range a report cell can hold.
int whole_number(double value) {
    // Infinity and NaN print as 0. The clamp comes before the cast because converting a double
    // outside the range of int is undefined.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -999999999.0, 999999999.0));
}

std::string result_text(const result_cell& cell, double value) {
    switch (cell.as) {
    // The added half turns the truncation in whole_number into rounding: 2.85 m becomes 2850.5 and
    // prints as 2850, while 2.8496 m becomes 2850.1 and prints as 2850 too.
    case shown::millimetres: return platform::format_text(cell.format, whole_number(value * 1000.0 + 0.5));
    // A stored 0.3456 cm becomes 3.456 mm and prints as 3.45, never rounded up.
    case shown::tenfold_cut_to_2: return platform::format_text(cell.format, round_down_to_places(value * 10.0, 2));
    case shown::whole_part: return platform::format_text(cell.format, whole_number(value));
    case shown::cut_to_3: return platform::format_text(cell.format, round_down_to_places(value, 3));
    case shown::as_stored: break;
    }
    return platform::format_text(cell.format, value);
}

// A result table: the heading from its first row, the storey rows of X and then of Y below
// it, and the frame of the same columns when nothing was transferred.
struct result_table {
    F storeys;                     // the storey count the rows follow
    int capacity;                  // rows the document holds per direction
    F storey_label;
    bool label_per_direction;      // the label is kept for each direction
    int heading_offset;            // the heading's first row below the converted line
    int heading_rows;              // the rows start this far below the heading's top
    int frame_start;               // the empty frame starts this far below the heading's top
    std::vector<heading_text> heading;
    std::vector<table_rule> heading_rules;
    std::vector<table_rule> heading_verticals;
    std::vector<int> verticals;    // of every row, the right edge last
    std::vector<result_cell> cells;
    int tick_column;               // the left tick of the empty frame's rows
    int break_slack[2];            // rows of X and of Y not counted by the page-break test
};

constexpr int left_edge = 4;
constexpr int lowest_start = 60;   // the lowest table row a row may start on
constexpr int direction_column = 6;
constexpr int storey_column = 10;
constexpr int frame_rows = 20;     // two directions of ten rows in the empty frame
constexpr const char* direction_letters[2] = {"Ｘ", "Ｙ"};

// Relies on `verticals` being non-empty with its rightmost column last; horizontal rules and the
// right-hand ticks take their extent from it.
int right_edge(const result_table& table) { return table.verticals.back(); }

void rule_across(const result_table& table, int row) {
    draw_table_rule(left_edge, row, 0.0, 0.0, right_edge(table) - left_edge, true);
}

void draw_heading(const result_table& table, int top) {
    draw_heading_texts(table.heading, top);
    draw_table_rules(table.heading_rules, top, true);
    draw_table_rules(table.heading_verticals, top, false);
}

// The storeys listed: the document's count less a first storey of another structure.
int listed_rows(const result_table& table, const overview_document& d) {
    // With the flag set, 5 storeys give 4 rows. The clamp turns a count of 0 less one into no
    // rows, and keeps the row index within the rows the document holds.
    const int mixed = d.integer(F::mixed_structure_flag) != 0 ? 1 : 0;
    return std::clamp(d.integer(table.storeys) - mixed, 0, table.capacity);
}

void draw_row(const result_table& table, const overview_document& d, int row, int direction, int at) {
    // Tables that share one label list between the directions read it at index 0 for X and Y
    // alike.
    const std::string label = d.text(table.storey_label, row, table.label_per_direction ? direction : 0);
    put_table_text(storey_column, at, 0.0, 0.0, platform::format_text("%5s", label.c_str()), 0);
    for (const result_cell& cell : table.cells) {
        const double value = d.real(cell.field, row, direction);
        // The raw value is tested before any scaling or cutting, so a ratio of 0.0004 still prints
        // as 0.000 and only an exact 0 is left blank.
        if (cell.blank_when_zero && value == 0.0) continue;
        put_table_text(cell.column, at, 0.0, 0.0, result_text(cell, value), 0);
    }
    // Each row draws its own piece of the vertical rules, one row long, so the columns end
    // correctly wherever a page break falls.
    for (int column : table.verticals) draw_table_rule(column, at, 0.0, 0.0, 1, false);
}

int draw_filled_rows(const result_table& table, const overview_document& d, int top) {
    const int rows = listed_rows(table, d);
    int at = top + table.heading_rows;
    bool rule_just_drawn = false;
    for (int direction = 0; direction < 2; ++direction) {
        bool letter_due = true;
        for (int row = 0; row < rows; ++row) {
            // Rows still to come, this one included; while X is being drawn, all rows of Y count
            // too. With 5 storeys, the fourth X row gives 5 - 3 + 5 = 7.
            const int remaining = rows - row + (direction == 0 ? rows : 0);
            // Past row 60 a break is made only if enough rows remain to be worth a new page. With
            // a slack of 1 for Y, three rows left (3 - 1 = 2) stay on the page and four move to
            // the next.
            if (at > lowest_start && remaining - table.break_slack[direction] > 2) {
                // The rows on the old page are closed with a rule, unless X has just ended here
                // and its closing rule already lies on this row.
                if (!rule_just_drawn) rule_across(table, at);
                new_report_page();
                // The continued table starts at the top of the page, without the table's heading
                // offset, and the direction letter is repeated on its first row so that the page
                // can be read alone.
                draw_heading(table, 0);
                at = table.heading_rows;
                letter_due = true;
            }
            if (letter_due) put_table_text(direction_column, at, 0.0, 0.0, direction_letters[direction], 0);
            letter_due = false;
            draw_row(table, d, row, direction, at);
            ++at;
            // The last row of a direction is closed by a full rule. The flag survives into the
            // first row of Y, where the page-break branch reads it.
            rule_just_drawn = row == rows - 1;
            if (rule_just_drawn) rule_across(table, at);
        }
    }
    // The argument 1 converts from table rows back to report lines, the reverse of the 0 used in
    // draw_result_table.
    return to_table_rows(at, 1);
}

// Ten rows for each direction, the rows marked by short ticks at both sides.
int draw_empty_frame(const result_table& table, int top) {
    // No page break is made in here, so the twenty rows must fit below the heading. The letters go
    // on the fifth row of each direction's ten.
    const int first = top + table.frame_start;
    put_table_text(direction_column, first + 4, 0.0, 0.0, direction_letters[0], 0);
    put_table_text(direction_column, first + 14, 0.0, 0.0, direction_letters[1], 0);
    for (int column : table.verticals) draw_table_rule(column, first, 0.0, 0.0, frame_rows, false);
    rule_across(table, first + frame_rows / 2);
    rule_across(table, first + frame_rows);
    for (int k = 1; k < frame_rows; ++k) {
        // Row 10 already has the full rule that divides X from Y, so it gets no ticks.
        if (k == frame_rows / 2) continue;
        draw_table_rule(table.tick_column, first + k, 0.0, 0.0, 1, true);
        draw_table_rule(right_edge(table) - 1, first + k, 0.0, 0.0, 1, true);
    }
    return to_table_rows(first + frame_rows, 1);
}

int draw_result_table(const result_table& table, int line, const overview_document& d) {
    const int top = to_table_rows(line, 0) + table.heading_offset;
    // The heading is common to both outcomes; only what follows depends on whether results were
    // transferred.
    draw_heading(table, top);
    if (d.integer(F::model_transferred) == 0) return draw_empty_frame(table, top);
    return draw_filled_rows(table, d, top);
}

// Upper limits for the row index of each group of document fields. Raising one is right only if
// the document holds that many rows.
constexpr int seismic_capacity = 188;
constexpr int sharing_capacity = 8;
constexpr int storey_table_capacity = 100;

// The values are printed as stored, zeros included. The last column (備  考) has a heading but no
// cell, so it stays blank. With slacks of 2 and 1, a break past row 60 needs at least five rows
// left in X or four in Y.
const result_table seismic_forces{
    F::storey_count,
    seismic_capacity,
    F::seismic_storey,
    false,
    0,
    2,
    2,
    {{"方向", 5, 0, -2}, {"階", 12, 0, -2}, {"Ｗi(kN)", 19, 0, -2}, {"ΣＷi(kN)", 30, 0, -2}, {"αi", 44, 0, -2},
     {"Ａi", 56, 0, -2}, {"Ｃi", 67, 0, -2}, {"Ｑi(kN)", 77, 0, -2}, {"備  考", 89, 0, -2}},
    {{4, 0, 96}, {4, 2, 96}},
    full_height_rules({4, 10, 16, 28, 40, 52, 64, 75, 86, 100}, 2),
    {4, 10, 16, 28, 40, 52, 64, 75, 86, 100},
    {{F::seismic_wi, 17, "%9.2f"},
     {F::seismic_sum_wi, 29, "%9.2f"},
     {F::seismic_alpha, 42, "%6.3f"},
     {F::seismic_ai, 54, "%6.3f"},
     {F::seismic_ci, 64, "%8.3f"},
     {F::seismic_qi, 75, "%9.2f"}},
    4,
    {2, 1}};

std::vector<table_rule> sharing_verticals() {
    std::vector<table_rule> rules = full_height_rules({4, 10, 16, 52, 70}, 3);
    // This rule starts one row and 2 mm down, level with the horizontal rule from column 16 to 52,
    // and so splits only the lower part of that heading into its two halves.
    rules.push_back({34, 1, 2, -2});
    return rules;
}

// The storey label is read separately for X and Y here. In the rows below the heading, column 34
// is ruled in full like the others, which is why it appears in `verticals` as well.
const result_table force_sharing{
    F::storey_count,
    sharing_capacity,
    F::capacity_storey,
    true,
    0,
    3,
    3,
    {{"方向", 5, 1}, {"階", 12, 1}, {"必要耐力 (kN)", 27, 0, -1}, {"地震力", 21, 2, 1}, {"風圧力", 39, 2, 1},
     {"許容せん断耐力", 53, 1, 2}, {"(kＮ)", 58, 1, -2}},
    {{4, 0, 66}, {16, 1, 36, -2}, {4, 3, 66}},
    sharing_verticals(),
    {4, 10, 16, 34, 52, 70},
    {{F::capacity_seismic_required, 20, "%8.2f"},
     {F::capacity_wind_shear, 38, "%8.2f"},
     {F::capacity_allowable_shear, 56, "%8.2f"}},
    11,
    {2, 1}};

std::vector<table_rule> wall_quantity_verticals() {
    std::vector<table_rule> rules = full_height_rules({4, 10, 16, 34, 52, 82, 100}, 3);
    // Column 67 divides only the space under the heading that spans columns 52 to 82, starting
    // level with the horizontal rule there.
    rules.push_back({67, 1, 2, -2});
    return rules;
}

// Without slack, a page break past row 60 needs at least three rows left, counted over both
// directions while X is drawn.
const result_table wall_quantities{
    F::storey_count,
    storey_table_capacity,
    F::wall_quantity_storey,
    false,
    0,
    3,
    2,
    {{"方向", 5, 1}, {"階", 12, 1}, {"床面積(m2)", 20, 1}, {"見付面積(m2)", 37, 1}, {"必要壁量(m)", 62, 0, -1},
     {"地震力", 57, 2, 1}, {"風圧力", 71, 2, 1}, {"存在壁量(m)", 85, 1}},
    {{4, 0, 96}, {52, 1, 30, -2}, {4, 3, 96}},
    wall_quantity_verticals(),
    {4, 10, 16, 34, 52, 67, 82, 100},
    {{F::wall_quantity_floor_area, 19, "%10.2f"},
     {F::wall_quantity_projected_area, 38, "%10.2f"},
     {F::wall_quantity_required_seismic, 54, "%10.2f"},
     {F::wall_quantity_required_wind, 68, "%10.2f"},
     {F::wall_quantity_existing, 85, "%10.2f"}},
    11,
    {0, 0}};

// Heights and displacements print even when 0, while the angle, the stiffness ratio and Ｆｓ are
// left blank. A stored inverse angle of 350.9 prints as 1/ followed by 350, padded to six places,
// since the fraction is dropped.
const result_table storey_drift{
    F::storey_count,
    storey_table_capacity,
    F::drift_storey,
    false,
    0,
    3,
    3,
    {{"方向", 5, 1},
     {"階", 12, 1},
     {"階高", 19, 1, 2},
     {"(mm)", 19, 1, -2},
     {"最大層間", 27, 1, 2},
     {"変位(mm)", 27, 1, -2},
     {"最大層間", 37, 1, 2},
     {"変形角", 38, 1, -2},
     {"剛性率を計算", 46, 0, -0.4},
     {"する場合の", 46, 1},
     {"層間変位(mm)", 46, 2, 0.4},
     {"剛性率を計算", 59, 0, -0.4},
     {"する場合の", 59, 1},
     {"層間変形角", 59, 2, 0.4},
     {"剛性率", 74, 1},
     {"Ｆｓ", 85, 1}},
    {{4, 0, 88}, {4, 3, 88}},
    full_height_rules({4, 10, 16, 26, 36, 46, 59, 72, 82, 92}, 3),
    {4, 10, 16, 26, 36, 46, 59, 72, 82, 92},
    {{F::drift_storey_height, 19, "%5d", shown::millimetres},
     {F::drift_displacement, 49, "%7.2f", shown::tenfold_cut_to_2},
     {F::drift_inverse_angle, 62, "1/%6d", shown::whole_part, true},
     {F::drift_stiffness_ratio, 73, "%7.3f", shown::cut_to_3, true},
     {F::drift_fs, 82, "%7.3f", shown::cut_to_3, true}},
    11,
    {0, 0}};

// The rows follow storeys_above instead of storey_count, though labels and values come from the
// drift fields. The heading offset of 1 leaves one table row free above the heading.
const result_table eccentricities{
    F::storeys_above,
    storey_table_capacity,
    F::drift_storey,
    false,
    1,
    2,
    2,
    {{"方向", 5, 0, -2}, {"階", 12, 0, -2}, {"重心(m)", 18, 0, -2}, {"剛心(m)", 28, 0, -2}, {"ｒｅ(m)", 37, 0, -2},
     {"ｅ(m)", 48, 0, -2}, {"偏心率", 58, 0, -2}, {"Ｆe", 69, 0, -2}},
    {{4, 0, 72}, {4, 2, 72}},
    full_height_rules({4, 10, 16, 26, 36, 46, 56, 66, 76}, 2),
    {4, 10, 16, 26, 36, 46, 56, 66, 76},
    {{F::drift_centre_of_gravity, 17, "%7.3f"},
     {F::drift_centre_of_rigidity, 27, "%7.3f"},
     {F::drift_elastic_radius, 36, "%7.3f"},
     {F::drift_eccentric_distance, 47, "%7.3f"},
     {F::drift_eccentricity_ratio, 57, "%7.3f"},
     {F::drift_fe, 67, "%7.3f"}},
    11,
    {0, 0}};

}  // namespace

int seismic_force_table(int line, const overview_document& document) {
    return draw_result_table(seismic_forces, line, document);
}

int force_sharing_table(int line, const overview_document& document) {
    return draw_result_table(force_sharing, line, document);
}

int wall_quantity_table(int line, const overview_document& document) {
    return draw_result_table(wall_quantities, line, document);
}

int storey_drift_table(int line, const overview_document& document) {
    return draw_result_table(storey_drift, line, document);
}

bool stiffness_ratios_present(const overview_document& document) {
    // Uses the drift table's own row count, so the answer covers exactly the rows that table
    // prints. One exact 0 in either direction makes it false, and so does a table without rows.
    const int rows = listed_rows(storey_drift, document);
    for (int row = 0; row < rows; ++row)
        for (int direction = 0; direction < 2; ++direction)
            if (document.real(F::drift_stiffness_ratio, row, direction) == 0.0) return false;
    return rows > 0;
}

int eccentricity_table(int line, const overview_document& document) {
    return draw_result_table(eccentricities, line, document);
}

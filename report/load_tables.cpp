/*
 * Prints the dead loads and the design loads from the load kinds in vkcom.kkjv, whose index is the
 * kind number used throughout. For the dead loads, dead_load_rows fixes the order and the labels,
 * and the kinds with a total are written as blocks of items, sum and extra lines. For the design
 * loads, design_columns picks the kinds, and the table is written in blocks of up to three
 * columns. Its rows are data: a table_row holds functions that produce one column's piece, in a
 * normal or a wide form, and write_row joins the pieces into a line.
 */
#include "report/load_tables.h"

#include "calc/load_kind_snow.h"
#include "model/building_model.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"
#include "report/report_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The kind constants are positions in vkcom.kkjv, not mere labels, so changing one makes the
// report read another record.
constexpr int first_floor_kind = 0;  // storeys 1-3: kinds 0, 1, 2
constexpr int roof_kind = 3;
constexpr int ceiling_kind = 4;
constexpr int first_inner_wall_kind = 5;
constexpr int first_outer_wall_kind = 8;
constexpr int first_other_kind = 11;  // その他１-９: kinds 11-19
constexpr int other_kinds = 9;
constexpr int second_other_kind = 12;
constexpr int penthouse_floor_kind = 20;
constexpr int penthouse_inner_wall_kind = 21;
constexpr int penthouse_outer_wall_kind = 22;
constexpr int first_wall_kind = 23;  // 壁１-５: kinds 23-27
constexpr int wall_kinds = 5;
constexpr int items_per_kind = 8;
// An item line puts 15 blanks, 32 bytes of name and 5 blanks before the value. With a name of up
// to 32 bytes the value starts at byte 53, so a cut at 50 removes it and keeps the name.
constexpr int zero_item_line_bytes = 50;
constexpr int dead_load_block_lines = 70;
constexpr std::size_t columns_per_block = 3;

// Uses of kval, sval and kkval.
constexpr int floor_use = 0;
constexpr int frame_use = 1;
constexpr int seismic_use = 2;
constexpr int snow_use = 3;

const char* const full_width_digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Negative loads count too; only totals within 0.0001 of zero are treated as absent.
bool has_load(float value) {
    return value <= -0.0001f || value >= 0.0001f;
}

bool has_penthouse() {
    return vkcom.penthouse_flag != 0;
}

// Loads print as their integer part. Loads beyond two billion come only from a damaged
// file: they stop there.
int whole(float load) {
    constexpr float limit = 2000000000.0f;
    // NaN has to be caught first, because clamp would pass it on and converting it to int is
    // undefined. The limit below lies inside the int range, so the cast after it is defined; it
    // cuts towards zero, 345.9 to 345.
    if (std::isnan(load)) return 0;
    return static_cast<int>(std::clamp(load, -limit, limit));
}

std::string storey_text(int storey) {
    return platform::format_text("%d", report_storey_number(storey));
}

std::string penthouse_text() {
    return vkcom.penthouse_as_fourth != 0 ? platform::format_text("%d", penthouse_storey_number())
                                          : "PH";
}

// ---- dead loads ----

struct load_block_row {
    std::string label;
    int kind;
};

// The penthouse and the timber storeys from the top down, each with its label.
void add_storey_rows(std::vector<load_block_row>& rows, const char* what, int first_kind,
                     int penthouse_kind) {
    const std::string indent = "          ";
    if (has_penthouse()) rows.push_back({indent + penthouse_text() + what, penthouse_kind});
    // Storey 0 is listed whatever kai says; storeys 1 and 2 need a kai of at least 2 and 3. For
    // outer walls with kai 2 this adds kinds 9 and 8, in that order.
    for (int storey = 2; storey >= 0; --storey)
        if (storey == 0 || vkcom.kai >= storey + 1)
            rows.push_back({indent + storey_text(storey) + what, first_kind + storey});
}

// Lists the candidates in printing order, which is not the order of the kind numbers: outer walls
// come before inner ones. Kinds without a load are still in the list and are dropped by
// print_dead_loads.
std::vector<load_block_row> dead_load_rows() {
    std::vector<load_block_row> rows = {{"          屋 根", roof_kind},
                                        {"          天 井", ceiling_kind}};
    add_storey_rows(rows, "階床", first_floor_kind, penthouse_floor_kind);
    add_storey_rows(rows, "階外壁", first_outer_wall_kind, penthouse_outer_wall_kind);
    add_storey_rows(rows, "階内壁", first_inner_wall_kind, penthouse_inner_wall_kind);
    for (int other = 0; other < other_kinds; ++other)
        rows.push_back(
            {std::string("          その他") + full_width_digits[other], first_other_kind + other});
    for (int wall = 0; wall < wall_kinds; ++wall)
        rows.push_back(
            {std::string("  壁 ") + full_width_digits[wall] + "  ", first_wall_kind + wall});
    return rows;
}

// An item line; an item without a load shows its name only, cut on a character boundary.
std::string item_line(const std::string& name, float load) {
    std::string line =
        platform::format_text("               %-32s     %5d", name.c_str(), whole(load));
    // Only an exact zero hides the figure. A load of 0.4 keeps its column and prints as 0.
    if (load == 0.0f) {
        // The added zero byte ends the text inside the string's own length while it is cut in
        // place. The last resize then shortens the string to the cut text, so that no bytes after
        // its end stay in the line.
        line.resize(line.size() + 1);
        cut_sjis_text(line.data(), zero_item_line_bytes);
        line.resize(std::char_traits<char>::length(line.c_str()));
    }
    return line;
}

void write_dead_load_block(const load_block_row& row) {
    const load_kind_record& kind = vkcom.kkjv[row.kind];
    put_text_line(row.label + "    " + field_text(kind.load_name));
    for (int item = 0; item < items_per_kind; ++item) {
        const std::string name = field_text(kind.item_names[item]);
        // An item without a name but with a load is still printed, since the items would otherwise
        // not add up to the sum below. Only entries with neither are skipped.
        if (!name.empty() || kind.item_values[item] != 0.0f)
            put_text_line(item_line(name, kind.item_values[item]));
    }
    put_text_line("               ────────────────────────");
    put_text_line(platform::format_text(
        "               計                                   %5d N/㎡", whole(kind.tval)));
    // Also needed by the ceiling block, whose last line adds the roof's load per horizontal area
    // to the ceiling's own total.
    const load_kind_record& roof = vkcom.kkjv[roof_kind];
    if (row.kind == roof_kind)
        put_text_line(
            platform::format_text("               水平見付け面積当たり                 %5d N/㎡",
                                  whole(roof.sloped_total)));
    // Both loads are cut to integers before adding, so the sum agrees with the printed figures:
    // 250.6 and 400.7 give 250 + 400 = 650, not 651.
    if (row.kind == ceiling_kind)
        put_text_line(
            platform::format_text("               屋根＋天井                           %5d N/㎡",
                                  whole(kind.tval) + whole(roof.sloped_total)));
    keep_lines_together(dead_load_block_lines);
    // The block of kind 12 is the one that gets no blank line after it.
    if (row.kind != second_other_kind) put_text_line("");
}

// ---- design loads ----

struct design_column {
    int kind;
    std::string header;
    // Selects the wide form of the column's pieces, whose middle cell has room for live load and
    // snow side by side.
    bool wide;
};

bool carries_heavy_snow(int kind) {
    if (vkcom.general_items.heavy_snow_flag == 0) return false;
    if (kind == roof_kind) return true;
    // The range test must come before the flag is read: floor kind 0 would otherwise index entry
    // -11. Kind 13 reads flag 2.
    return kind >= first_other_kind && kind < first_other_kind + other_kinds &&
           vkcom.building_shape.outdoor_load_flags[kind - first_other_kind] != 0;
}

// Roof and floors get a column even when their load is zero; only the kinds 11-19 need a total.
// With kai 2, a penthouse, structure_kind 1 and a load on kind 11 the order is 3, 20, 1, 0, 11.
std::vector<design_column> design_columns() {
    std::vector<int> kinds = {roof_kind};
    if (has_penthouse()) kinds.push_back(penthouse_floor_kind);
    if (vkcom.kai >= 3) kinds.push_back(first_floor_kind + 2);
    if (vkcom.kai >= 2) kinds.push_back(first_floor_kind + 1);
    // A structure_kind above 1 leaves out the first floor's column, though its dead-load block can
    // still appear.
    if (vkcom.building_shape.structure_kind <= 1) kinds.push_back(first_floor_kind);
    for (int other = 0; other < other_kinds; ++other)
        if (has_load(vkcom.kkjv[first_other_kind + other].tval))
            kinds.push_back(first_other_kind + other);

    std::vector<design_column> columns;
    for (int kind : kinds) {
        std::string header;
        // The penthouse floor has to be recognised before the last branch: kind 20 would give
        // index 9 there, one past the nine digits.
        if (kind == roof_kind)
            header = "屋    根";
        else if (kind == penthouse_floor_kind)
            header = penthouse_text() + " 階 床";
        else if (kind < roof_kind)
            header = storey_text(kind - first_floor_kind) + " 階 床";
        else
            header = std::string("その他") + full_width_digits[kind - first_other_kind];
        columns.push_back({kind, header, carries_heavy_snow(kind)});
    }
    return columns;
}

// One row of the table: its label, the piece each column writes (normal and wide), and the
// piece between two columns and after the last one.
struct table_row {
    const char* label;
    // Plain function pointers, so the lambdas in the tables cannot capture anything; what a piece
    // needs must come from its column or from vkcom.
    std::string (*normal)(const design_column&);
    std::string (*wide)(const design_column&);
    const char* separator;
    const char* closing;
};

// Takes the column only to be called like the other pieces; the text is the same for whichever
// column asks.
std::string fixed_text(const char* text, const design_column&) {
    return text;
}

// The format must take exactly three integers, in the order of the table's headings: fixed load,
// live load, design load.
std::string use_cells(int use, const design_column& column, const char* format) {
    const load_kind_record& kind = vkcom.kkjv[column.kind];
    return platform::format_text(format, whole(kind.kkval[use]), whole(kind.sval[use]),
                                 whole(kind.kval[use]));
}

std::string seismic_wide_cells(const design_column& column) {
    const load_kind_record& kind = vkcom.kkjv[column.kind];
    // The stored live load already includes the snow share, so the share is taken off before the
    // two are shown apart. A live load of 1000 with a snow share of 400 prints as 600＋ 400, and
    // the parts add up to the whole again.
    const int snow = static_cast<int>(seismic_snow_share(column.kind));
    return platform::format_text(" %5d│%4d＋%4d│ %5d", whole(kind.kkval[seismic_use]),
                                 whole(kind.sval[seismic_use]) - snow, snow,
                                 whole(kind.kval[seismic_use]));
}

// Takes a format with two integers only. The row excludes the fixed load, so its first cell is
// dashes written in the format itself.
std::string snow_cells(const design_column& column, const char* format) {
    const load_kind_record& kind = vkcom.kkjv[column.kind];
    return platform::format_text(format, whole(kind.sval[snow_use]), whole(kind.kval[snow_use]));
}

// The cells are 6, 6 and 6 character cells wide, in the wide form 6, 10 and 6. They match the
// ruled pieces, where one line character takes two cells.
const char* const normal_values = " %5d│ %5d│ %5d";
const char* const wide_values = " %5d│     %5d│ %5d";

const table_row top_row = {
    " ┌───────┬", [](const design_column& c) { return fixed_text("───────────", c); },
    [](const design_column& c) { return fixed_text("─────────────", c); }, "┬", "┐"};
const table_row rule_row = {
    " ├───────┼", [](const design_column& c) { return fixed_text("───┼───┼───", c); },
    [](const design_column& c) { return fixed_text("───┼─────┼───", c); }, "┼", "┤"};

// Copies top_row and rule_row, so both must be defined above. It ends without a rule, which lets
// either the snow rows or the bottom row follow.
const table_row head_rows[] = {
    top_row,
    {" │              │",
     [](const design_column& c) {
         // The title spans the three cells and their two dividers: 6 + 10 + 6 = 22 here and 7 + 10
         // + 9 = 26 in the wide form, equal to the rules above.
         return platform::format_text("      %10s      ", c.header.c_str());
     },
     [](const design_column& c) {
         return platform::format_text("       %10s         ", c.header.c_str());
     },
     "│", "│"},
    {" │              ├", [](const design_column& c) { return fixed_text("───┬───┬───", c); },
     [](const design_column& c) { return fixed_text("───┬─────┬───", c); }, "┼", "┤"},
    {" │              │",
     [](const design_column& c) { return fixed_text("固  定│積  載│設  計", c); },
     [](const design_column& c) { return fixed_text("固  定│  積  載  │設  計", c); }, "│", "│"},
    rule_row,
    {" │床          用│",
     [](const design_column& c) { return use_cells(floor_use, c, normal_values); },
     [](const design_column& c) { return use_cells(floor_use, c, wide_values); }, "│", "│"},
    rule_row,
    {" │柱・梁・基礎用│",
     [](const design_column& c) { return use_cells(frame_use, c, normal_values); },
     [](const design_column& c) { return use_cells(frame_use, c, wide_values); }, "│", "│"},
    rule_row,
    {" │地    震    用│",
     [](const design_column& c) { return use_cells(seismic_use, c, normal_values); },
     seismic_wide_cells, "│", "│"},
};

// Starts with its own rule because the rows before it end open.
const table_row snow_rows[] = {
    rule_row,
    {" │積雪(固定除く)│", [](const design_column& c) { return snow_cells(c, " -----│ %5d│ %5d"); },
     [](const design_column& c) { return snow_cells(c, " -----│     %5d│ %5d"); }, "│", "│"},
};

const table_row bottom_row = {
    " └───────┴", [](const design_column& c) { return fixed_text("───┴───┴───", c); },
    [](const design_column& c) { return fixed_text("───┴─────┴───", c); }, "┴", "┘"};

void write_row(const table_row& row, const design_column* first, std::size_t count) {
    std::string line = row.label;
    for (std::size_t i = 0; i < count; ++i) {
        const design_column& column = first[i];
        line += column.wide ? row.wide(column) : row.normal(column);
        // The last column of a block takes the closing piece, so a block of one or two columns is
        // still closed at its right edge.
        line += i + 1 < count ? row.separator : row.closing;
    }
    put_text_line(line);
}

void write_block(const design_column* first, std::size_t count, bool with_snow) {
    for (const table_row& row : head_rows) write_row(row, first, count);
    if (with_snow)
        for (const table_row& row : snow_rows) write_row(row, first, count);
    write_row(bottom_row, first, count);
}

}  // namespace

int print_dead_loads() {
    put_heading_line("1.5   仮定荷重", 4);
    put_heading_line("1.5.1   固定荷重");
    // The total decides, not the items: a kind whose items cancel out to zero is left out
    // entirely.
    for (const load_block_row& row : dead_load_rows())
        if (has_load(vkcom.kkjv[row.kind].tval)) write_dead_load_block(row);
    return 0;
}

int print_design_loads() {
    put_heading_line("1.5.2   設計荷重" + std::string(68, ' ') + "(N/㎡)");
    const general_items_area& general = vkcom.general_items;
    // Either flag brings in the snow row, while the wide columns depend on the heavy-snow flag
    // alone.
    const bool with_snow = general.heavy_snow_flag != 0 || general.snow_load_flag != 0;
    const std::vector<design_column> columns = design_columns();
    // Five columns give a table of three and one of two. The roof column is present in any case,
    // so at least one table is written.
    for (std::size_t first = 0; first < columns.size(); first += columns_per_block)
        write_block(columns.data() + first, std::min(columns_per_block, columns.size() - first),
                    with_snow);
    return 0;
}

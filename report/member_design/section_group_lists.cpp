/*
 * Prints the section groups in use of a storey in two layouts, both fed by section_groups_in_use.
 * The plain list takes one kind of member and runs down the first column before going on to the
 * next. The ruled table sets columns and beams side by side, row by row, and leaves cells blank
 * where one list is shorter. A second size of zero marks a log in both layouts.
 */
#include "report/member_design/section_group_lists.h"

#include "calc/member_design/section_groups.h"
#include "model/building_model.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// With list_columns this bounds the list at 33 × 3 = 99 groups.
constexpr int groups_per_list_column = 33;
constexpr int list_columns = 3;
constexpr int member_table_rows = 400;

// " 10.5 × 12.0" or " 18.0 φ" for a log.
std::string size_text(const section_group& group) {
    if (group.key2 == 0) return platform::format_text(" %4.1f φ", group.key1);
    return platform::format_text(" %4.1f × %4.1f", group.key1, group.key2);
}

std::string symbol_of(int kind, int group) {
    return platform::format_text(kind == group_kind_columns ? "C%d " : "G%d ", group);
}

// ": 10.5 × 12.0", or ": 18.0 φ" and five blanks for a log.
std::string list_size_text(const section_group& group) {
    // The five blanks make a log as long as a rectangular size: "18.0 φ" plus five and "10.5 ×
    // 12.0" are both 11 characters, so the next list column stays in line.
    if (group.key2 == 0) return platform::format_text(": %4.1f φ     ", group.key1);
    return platform::format_text(": %4.1f × %4.1f", group.key1, group.key2);
}

// One group's symbol and size in the column-and-beam table; both blank past the list's end.
struct table_cell {
    std::string symbol, size;
};

table_cell member_table_cell(const std::vector<section_group>& groups, size_t row, char prefix) {
    if (row >= groups.size()) return {};
    return {platform::format_text("%c%-3d ", prefix, groups[row].old_number),
            size_text(groups[row])};
}

}  // namespace

int print_section_group_list(int storey, int kind) {
    const std::vector<section_group> groups =
        section_groups_in_use(storey, kind);
    // Lines are needed only for the first column, since the others reuse them: 40 groups give 33
    // lines, of which the first 7 carry a second entry.
    const size_t lines = std::min(groups.size(), static_cast<size_t>(groups_per_list_column));
    for (size_t line = 0; line < lines; ++line) {
        const section_group& first = groups[line];
        std::string text = symbol_of(kind, first.old_number);
        // Symbols of one, two and three digits all end up five characters long, as in "C5   ",
        // "C12  " and "C123 ", which lines up the colons that follow.
        if (first.old_number < 100) text += ' ';
        if (first.old_number < 10) text += ' ';
        text += list_size_text(first);
        for (size_t column = 1; column < list_columns; ++column) {
            const size_t k = line + column * groups_per_list_column;
            // The index grows by 33 with each column, so once one lies past the end the later ones
            // do too.
            if (k >= groups.size()) break;
            text += "      " + symbol_of(kind, groups[k].old_number) + list_size_text(groups[k]);
        }
        put_text_line(text);
    }
    return 0;
}

int print_member_list_table(int storey) {
    const std::vector<section_group> columns =
        section_groups_in_use(storey, group_kind_columns);
    const std::vector<section_group> beams =
        section_groups_in_use(storey, group_kind_beams);
    put_text_line("┌───────────────────────────────────┐");
    // The offset changes the printed storey number alone; the groups were looked up with the
    // storey as passed in.
    put_text_line(platform::format_text(
        "│      %1d階   柱・梁 表                                                 │",
        storey + vkcom.zone_info.storey_number_offset));
    put_text_line("├─────────────────┬─────────────────┤");
    put_text_line("│          柱                      │　　　　　梁                      │");
    put_text_line("├─────┬───────────┼─────┬───────────┤");
    // The longer list sets the number of rows, up to the table's limit; member_table_cell fills
    // the shorter side with blanks.
    const size_t rows =
        std::min(std::max(columns.size(), beams.size()), static_cast<size_t>(member_table_rows));
    for (size_t row = 0; row < rows; ++row) {
        if (row > 0) put_text_line("├─────┼───────────┼─────┼───────────┤");
        const table_cell column = member_table_cell(columns, row, 'C');
        const table_cell beam = member_table_cell(beams, row, 'G');
        put_text_line(platform::format_text("│  %-6s  │%-22s│  %-6s  │%-22s│",
                                            column.symbol.c_str(), column.size.c_str(),
                                            beam.symbol.c_str(), beam.size.c_str()));
    }
    put_text_line("└─────┴───────────┴─────┴───────────┘");
    return 0;
}

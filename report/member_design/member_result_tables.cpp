/*
 * Writes three result tables: the column sections of a storey, the beam check ratios of a storey,
 * and the column-end joints of the lowest two storeys. Each walks the node grid in vkcom.htbl,
 * finds the member at a node and formats values stored by earlier checks. The two storey tables
 * take a storey counted from 1 and look it up at storey - 1, while the inner functions for columns
 * and joints work with the index from 0. Before each entry the page is tested, and a full one is
 * closed, broken and headed again.
 */
#include "report/member_design/member_result_tables.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/beam_member.h"
#include "calc/member_design/column_check.h"
#include "calc/member_design/node_members.h"
#include "drawings/sheet_tables.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/frame_drawing.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/derivation_lines.h"

#include <algorithm>
#include <string>

namespace {

constexpr int result_page_lines = 80;
// A second side at or below this counts as not given, and put_column_rows prints the first side
// twice: d = 12 with size_y() = 0 shows as 12.0 by 12.0.
constexpr double square_column_depth = 0.0001;
constexpr int column_species_bytes = 14;
constexpr int beam_species_bytes = 18;
constexpr int species_count = 16;
// The joint table lists a column from this side multiplier upward; a column that runs through the
// storeys is listed whatever its value.
constexpr double listed_wall_value = 1.0;

// Guards the node table: the index must lie within the slots and the storey must have a grid.
// column_at and beam_part_at do not test this themselves, so the print functions ask here before
// they walk a storey.
bool valid_storey(int storey) {
    return storey >= 0 && storey < storey_slot_count && vkcom.htbl[storey] != nullptr;
}

// The node table is indexed by y before x. Callers take null to mean that no column stands at the
// node and skip it.
const column_record* column_at(int storey, int x, int y) {
    return column_standing_at(storey, vkcom.htbl[storey][y][x]);
}

// The name of timber species `species` (from 1) cut to `bytes`, blank for any other number.
std::string species_name(int species, int bytes) {
    if (species < 1 || species > species_count) return "";
    return cut_text(vkcom.wood_stresses.wood_kind_names[species - 1], bytes);
}

// A check ratio as the tables judge it: cut to two decimals.
double cut_ratio(double ratio) { return truncate_decimals(ratio, 2); }

const char* judgement(std::initializer_list<double> ratios) {
    for (double ratio : ratios)
        if (cut_ratio(ratio) >= 1.0) return "NG";
    return "OK";
}

// True for the level that lies penthouse_flag above kai, unless the penthouse is counted as the
// fourth storey. With kai 2 and a flag of 1 this is storey 3, so the argument must be the number
// from 1 and not the index.
bool penthouse_of_its_own(int storey) {
    return vkcom.penthouse_as_fourth == 0 && vkcom.penthouse_flag != 0 &&
           storey == vkcom.kai + vkcom.penthouse_flag;
}

// Goes into storey numbers that are printed, not into table indexes.
int storey_offset() { return vkcom.zone_info.storey_number_offset; }

// The page is full on the printer: the table is closed and its heading begins the next page.
bool break_full_page(const char* closing_line) {
    // Callers ask before they write an entry, so that its lines are not begun on a full page. A
    // true result tells them to repeat their own heading, which differs from table to table.
    if (is_page_full(result_page_lines) == 0) return false;
    put_text_line(closing_line);
    break_to_fresh_page();
    return true;
}

void put_lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) put_text_line(line);
}

// Column sections.

const char* const column_top =
    " ┌───┬──┬───────┬───┬───┬───┬───┬────────────┬───┬─┐";
const char* const column_bottom =
    " └───┴──┴───────┴───┴───┴───┴───┴──┴────┴────┴───┴─┘";
const char* const column_separator =
    " ├───┼──┼───────┼───┼───┼───┼───┼──┼────┼────┼───┼─┤";

void put_column_heading() {
    put_lines({column_top,
               " │      │    │    材  種    │ ＮＬ │ Ｎｓ │ 長期 │ 短期 │      Ｍｗ（kN･cm)      │ 軸力 │判│",
               " │ 位置 │符号├───────┤ (kN) │ (kN) │ 軸力 │ 軸力 ├──┬────┬────┤  ＋  │定│",
               " │      │    │    寸  法    │      │      │  比  │  比  │    │   Ｘ   │   Ｙ   │ 曲げ │  │"});
}

// A column more slender than the law allows fails whatever its stress ratios.
void put_column_rows(const column_record& column, int storey, int x, int y, const std::string& label) {
    const double depth = column.size_y() <= square_column_depth ? column.d : column.size_y();
    // Once slenderness is passed, the long-term, short-term, windward and leeward ratios are
    // judged together, and one of them reaching 1.0 gives NG.
    const char* verdict = column_too_slender(column, storey, x, y)
                              ? "NG"
                              : judgement({column.case_long_ratio, column.case_short_ratio,
                                           column.case_wind_ratio, column.case_wind_ratio_leeward});
    // One column takes three printed lines after the separator: the Y line name, species and
    // windward moments (0 and 1); the X line name, symbol, axial forces and verdict; then the
    // section and the leeward moments (2 and 3).
    put_text_line(column_separator);
    put_text_line(platform::format_text(
        " │%-6s│    │%-14s│      │      │      │      │風上│%8.2f│%8.2f│%6.2f│  │",
        grid_name(1, y).c_str(), species_name(column.k, column_species_bytes).c_str(),
        static_cast<double>(column.case_wind_moments[0]),
        static_cast<double>(column.case_wind_moments[1]), cut_ratio(column.case_wind_ratio)));
    // The factor 0.001 turns the stored axial forces from N into the kN of the heading, so 25300
    // prints as 25.30.
    put_text_line(platform::format_text(
        " │%-6s│%sC%-2d├───────┤%6.2f│%6.2f│%6.2f│%6.2f├──┼────┼────┼───┤%s│",
        grid_name(0, x).c_str(), label.c_str(), column.group_number,
        column.case_long_snow_axial * 0.001, column.case_max_short_axial * 0.001,
        cut_ratio(column.case_long_ratio), cut_ratio(column.case_short_ratio), verdict));
    put_text_line(platform::format_text(
        " │      │    │ %5.1f×%5.1f │      │      │      │      │風下│%8.2f│%8.2f│%6.2f│  │",
        static_cast<double>(column.d), depth, static_cast<double>(column.case_wind_moments[2]),
        static_cast<double>(column.case_wind_moments[3]),
        cut_ratio(column.case_wind_ratio_leeward)));
}

// Beam check ratios.

const char* const beam_top =
    " ┌───┬──────┬─────────┬───┬───┬───┬───┬─┐";
const char* const beam_bottom =
    " └───┴──────┴─────────┴───┴───┴───┴───┴─┘";
const char* const beam_separator =
    " ├───┼──────┼─────────┼───┼───┼───┼───┼─┤";
const char* const beam_terms = "           上段：長期　　　　下段：短期";

// The level the storey's beams carry: on the first page by the storey alone, on later pages
// with the storeys of a concrete part below; the roof and a penthouse by name.
std::string beam_table_title(int storey, bool first_page) {
    // Names for storeys 1 to 4, each the level above the storey. The tests further down run in
    // order and overwrite the name: with kai 2 and no penthouse as fourth storey, storey 2 starts
    // as "３階" and ends as "屋根階".
    static const char* const first_page_titles[4] = {"２階", "３階", "屋根階", "PH 階"};
    std::string title;
    if (!first_page)
        title = platform::format_text("%d階", storey + storey_offset() + 1);
    else if (storey >= 1 && storey <= 4)
        title = first_page_titles[storey - 1];
    if (storey == vkcom.kai + vkcom.penthouse_as_fourth) title = "屋根階";
    if (penthouse_of_its_own(storey)) title = "PH 階";
    // When the penthouse counts as the fourth storey, the level at kai is the floor beneath it and
    // not the roof, so it gets a number: 4 with an offset of 0.
    if (vkcom.penthouse_as_fourth != 0 && vkcom.penthouse_flag != 0 && storey == vkcom.kai)
        title = platform::format_text("%d階", storey_offset() + 4);
    return title;
}

void put_beam_heading(int storey, bool with_title, bool first_page) {
    if (with_title) put_text_line(beam_table_title(storey, first_page));
    put_lines({beam_terms, beam_top,
               " │通り  │  符  号    │   材     種      │ 梁幅 │梁せい│せん断│ 曲げ │判│",
               " │      │  梁種別    │   梁ｸﾞﾙｰﾌﾟ       │ (cm) │ (cm) │検定比│検定比│定│"});
}

// Two codes, 272 and 288, share the name of the cantilever beam. A kind that is not listed gives
// blanks, so the row keeps its columns.
const char* beam_kind_name(int kind) {
    switch (kind) {
    case 1: return "大梁";
    case 2: return "小梁";
    case 8: return "丸太";
    case 272:
    case 288: return "片持梁";
    case 20: return "耐力壁";
    case 30: return "壁";
    default: return "      ";
    }
}

// The group symbol of the storey's beams: "RG" on the roof level, "PG" under a penthouse
// of its own, else the level's number before "G".
std::string beam_group_symbol(int storey, int group) {
    // Group 0 stands for no group and leaves the cell empty. Otherwise, with kai 2, an offset of 0
    // and no penthouse as fourth storey, group 3 reads "2G3" on storey 1 and "RG3" on storey 2.
    if (group == 0) return "";
    const bool penthouse = vkcom.penthouse_flag != 0;
    const int level = storey + storey_offset() + 1;
    if (vkcom.penthouse_as_fourth != 0) {
        // Here the roof lies above the penthouse, so "RG" moves up to the level penthouse_flag
        // above kai, and the level at kai keeps a numbered symbol.
        if (penthouse && storey == vkcom.kai + vkcom.penthouse_flag)
            return platform::format_text("RG%d", group);
        return platform::format_text("%dG%d", level, group);
    }
    if (storey == vkcom.kai) return platform::format_text("RG%d", group);
    if (penthouse && storey == vkcom.kai + vkcom.penthouse_flag)
        return platform::format_text("PG%d", group);
    return platform::format_text("%dG%d", level, group);
}

// The beam part starting at the node in the direction that the table lists: the bearing
// wall, else the wall, else the main beam; its start and end grid numbers along the
// direction and its check-result number. False when none starts there.
struct listed_beam {
    int start = 0, end = 0, check_number = 0;
};

// Works on the bearing-wall, wall and beam tables alike, since their records share the grid and
// design fields read here. `found` is filled inside the callback, so it is meaningful when the
// result is true.
template <typename Record>
bool take_beam_part(Record* table, int count, int number, int d, listed_beam& found) {
    return visit_live_member(table, count, number, [&](const Record& member) {
        found.start = d == 0 ? member.start_x : member.start_y;
        found.end = d == 0 ? member.end_x : member.end_y;
        found.check_number = member.design.section_check_number;
    });
}

bool beam_part_at(int storey, const node_record& node, int d, listed_beam& found) {
    // The order of the || terms is the order of preference: a later table is searched when the
    // earlier ones gave nothing, so a node yields at most one row per direction.
    return take_beam_part(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey], node.tw[d], d,
                          found) ||
           take_beam_part(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], node.ww[d], d,
                          found) ||
           take_beam_part(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey], node.gg[d], d, found);
}

// A grid-line name by its grid number (from 1), blank outside the grid.
std::string grid_name_of_number(int direction, int number) {
    if (number < 1 || number > node_grid_lines(direction)) return "";
    return grid_name(direction, number - 1);
}

// The timber species (the grade of the allowable stresses) and the section group of a check
// result, as its writer keeps them.
int species_of(const beam_check_record& record) { return record.beam_codes[0]; }
int group_of(const beam_check_record& record) { return record.beam_codes[8]; }

// Two printed lines per beam: the upper holds the long-term ratios (index 0), the lower the
// short-term ones (index 1). The verdict stands on the upper line but covers all four, so a
// short-term failure shows there as NG.
void put_beam_rows(int storey, const beam_check_record& record, const std::string& line_name,
                   const std::string& start_name, const std::string& end_name) {
    put_text_line(beam_separator);
    const std::string species = species_name(species_of(record), beam_species_bytes);
    put_text_line(platform::format_text(
        " │%-6s│%-5s- %-5s│%-18s│%6.2f│%6.2f│%6.2f│%6.2f│%s│", line_name.c_str(),
        start_name.c_str(), end_name.c_str(), species.c_str(), static_cast<double>(record.width()),
        static_cast<double>(record.depth()), cut_ratio(record.ratio_shear(0)),
        cut_ratio(record.ratio_bending(0)),
        judgement({record.ratio_shear(0), record.ratio_bending(0), record.ratio_shear(1),
                   record.ratio_bending(1)})));
    const std::string symbol = beam_group_symbol(storey, group_of(record));
    put_text_line(platform::format_text(
        " │      │  %-6s    │%-18s│      │      │%6.2f│%6.2f│  │", beam_kind_name(record.kind()),
        symbol.c_str(), cut_ratio(record.ratio_shear(1)), cut_ratio(record.ratio_bending(1))));
}

// Column-end joints.

const char* const joint_heading[] = {
    "┌─┬────┬─────────┬───────────────────────────┐",
    "│  │        │                  │柱頭・柱脚の接合部                                    │",
    "│階│        │柱座標            ├─────┬───────────┬────┬────┤",
    "│  │   通   │                  │          │出隅の柱か否か        │        │        │",
    "│  │   し   ├────┬────┤最も厳しい├─────┬─────┤接合部の│判定    │",
    "│  │   柱   │        │        │耐力要素の│          │          │仕様    │        │",
    "│  │        │        │        │種類      │階数=1又は│階数=2の  │        │        │",
    "│  │通し柱は│        │        │取付く壁の│階数=2の  │1階の柱   │        │        │",
    "│  │○を付け│        │        │うち数値  │2階の柱   │          │        │        │",
    "│  │る      │        │        │が最大の  │出隅の柱を│出隅の柱を│        │        │",
    "│  │        │        │        │もの      │○、それ以│○、それ以│        │        │",
    "│  │        │        │        │          │外を×    │外を×    │        │        │",
    "│  │        │Ｘ軸    │Ｙ軸    │          │          │          │        │        │",
};
const char* const joint_block_separator =
    "├─┼────┼────┼────┼─────┼─────┼─────┼────┼────┤";
const char* const joint_closing =
    "└─┴────┴────┴────┴─────┴─────┴─────┴────┴────┘";

void put_joint_heading() {
    for (const char* line : joint_heading) put_text_line(line);
}

// A flag of 1 gives the circle and -1 the dash; other values, 0 included, give the cross.
const char* corner_mark(int flag) {
    if (flag == 1) return "○";
    return flag == -1 ? "－" : "×";
}

// The chosen joint of the column, null when it has none among the joint entries.
const column_joint_spec* chosen_joint(const column_record& column) {
    // joint_spec counts from 1, so it is checked against the capacity before 1 is taken off. For a
    // null result the joint table leaves the symbol and the class blank but still prints the
    // column.
    if (column.joint_spec < 1 || column.joint_spec > column_joint_capacity) return nullptr;
    return &vkcom.spec_tables.column_joint_specs[column.joint_spec - 1];
}

// One storey's block: storey 1 (index 0) or 2 (index 1).
void put_joint_block(int storey) {
    const char* const storey_names[2] = {"１", "２"};
    const bool two_storeys = vkcom.kai >= 2;
    put_text_line(joint_block_separator);
    int rows = 0;
    // Spells the storey down the first column: its number in the first row, "階" in the second,
    // blanks after that. It reads `rows` at each call, and since a page break sets that back to 0,
    // the label starts again on the new page.
    auto storey_label = [&]() -> const char* {
        if (rows == 0) return storey_names[storey];
        return rows == 1 ? "階" : "  ";
    };
    for (int y = 0; y < node_grid_lines(1); ++y)
        for (int x = 0; x < node_grid_lines(0); ++x) {
            const column_record* column = column_at(storey, x, y);
            if (column == nullptr) continue;
            // Bit 0 of OPT marks a column that runs through the storeys. It gets the circle in its
            // own column of the table and is exempt from the multiplier test on the next line.
            const bool through = (column->OPT & 1) != 0;
            if (!through && column->joint.largest_side_multiplier < listed_wall_value) continue;
            if (break_full_page(joint_closing)) {
                put_joint_heading();
                put_text_line(joint_block_separator);
                rows = 0;
            }
            const column_joint_spec* joint = chosen_joint(*column);
            const std::string symbol = joint != nullptr ? cut_text(joint->symbol, 8) : "";
            const std::string joint_class =
                joint != nullptr ? column_joint_class_text(*joint) : "";
            // With two or more storeys, flag 1 fills the first corner column in both blocks, and
            // flag 0 fills the second column in the ground storey's block alone. With a single
            // storey, flag 0 goes into the first column and the second stays empty.
            const bool lower_of_two = two_storeys && storey == 0;
            put_text_line(platform::format_text(
                "│%2s│   %2s   │%-8s│%-8s│      %4.1f│    %2s    │    %2s    │%-4s(%2s)│   %2s   │",
                storey_label(), through ? "○" : "", grid_name(0, x).c_str(),
                grid_name(1, y).c_str(),
                static_cast<double>(column->joint.largest_side_multiplier),
                corner_mark(column->joint.corner_flags[two_storeys ? 1 : 0]),
                lower_of_two ? corner_mark(column->joint.corner_flags[0]) : "", symbol.c_str(),
                joint_class.c_str(), column->joint.joint_ok != 0 ? "OK" : "NG"));
            ++rows;
        }
    // A block without a listed column still shows its storey number, in an otherwise empty row.
    if (rows == 0)
        put_text_line(storey == 1
                          ? "│２│        │        │        │          │          │          │    (  )│        │"
                          : "│１│        │        │        │          │          │          │    (  )│        │");
    // With at most one row on the page, the "階" of the second row has not been written yet, so an
    // empty row supplies it. A storey with one listed column therefore takes two lines.
    if (rows <= 1)
        put_text_line("│階│        │        │        │          │          │          │    (  )│        │");
}

}  // namespace

int print_column_section_table(int storey, bool with_title) {
    const int s = storey - 1;
    if (!valid_storey(s)) return 0;
    // This is the part of the column symbol before the C: storey 2 with group 3 reads "2C3", and a
    // penthouse of its own reads "PC3".
    const std::string label = penthouse_of_its_own(storey) ? "P" : std::to_string(storey);
    if (with_title)
        put_text_line(penthouse_of_its_own(storey)
                          ? std::string("  PH 階")
                          : platform::format_text("  %d 階", storey + storey_offset()));
    put_text_line("    （多雪地域の場合　ＮＬ、Ｎｓは雪を含む）");
    put_column_heading();
    for (int y = 0; y < node_grid_lines(1); ++y)
        for (int x = 0; x < node_grid_lines(0); ++x) {
            const column_record* column = column_at(s, x, y);
            if (column == nullptr) continue;
            if (break_full_page(column_bottom)) put_column_heading();
            put_column_rows(*column, s, x, y, label);
        }
    put_text_line(column_bottom);
    return 0;
}

int print_beam_check_ratio_table(int storey, bool with_title) {
    const int s = storey - 1;
    if (!valid_storey(s)) return 0;
    put_beam_heading(storey, with_title, true);
    for (int d = 0; d < 2; ++d) {
        // X members along each Y line, Y members along each X line.
        const int across = 1 - d;
        for (int line = 0; line < node_grid_lines(across); ++line)
            for (int along = 0; along < node_grid_lines(d); ++along) {
                const int x = d == 0 ? along : line, y = d == 0 ? line : along;
                listed_beam found;
                // A member is listed at the node where it starts, so the other nodes it passes add
                // no second row.
                if (!beam_part_at(s, vkcom.htbl[s][y][x], d, found)) continue;
                const beam_check_record* record = find_beam_check_record(found.check_number);
                // A member without a stored check result is left out, so a missing row means that
                // no result was found and not that the member passed.
                if (record == nullptr) continue;
                if (break_full_page(beam_bottom)) put_beam_heading(storey, with_title, false);
                put_beam_rows(storey, *record, grid_name(across, line),
                              grid_name_of_number(d, found.start),
                              grid_name_of_number(d, found.end));
            }
    }
    put_text_line(beam_bottom);
    return 0;
}

int print_column_joint_table() {
    put_joint_heading();
    // The upper storey comes first, and a building of one storey has no such block. Each index is
    // tested beforehand because put_joint_block reads the node grid without a check of its own.
    if (vkcom.kai >= 2 && valid_storey(1)) put_joint_block(1);
    if (valid_storey(0)) put_joint_block(0);
    put_text_line(joint_closing);
    return 0;
}

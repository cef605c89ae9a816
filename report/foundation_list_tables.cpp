/*
 * Prints three foundation lists as boxed tables that may run over several pages. Each public
 * function turns its data into finished row strings and hands them, with a constant boxed_list
 * describing the frame, to print_boxed_list, which alone decides on page breaks. The shape list
 * takes every table entry, while the two bar lists go through used_set_rows, which picks the sets
 * flagged in foundation_work. Those flags and the shape table must be filled before printing. Row
 * formats and frame strings are separate texts that have to agree column by column.
 */
#include "report/foundation_list_tables.h"

#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

// Each text fills 11 columns, counting a full-width character as two, to fit the shape cell of
// shape_row.
constexpr int shape_name_count = 3;
const char* const shape_names[shape_name_count] = {"    ⊥     ", "    L      ", "⊥ 偏心あり"};

// A shape outside 0 to 2 gives an empty text, which the caller's format pads to a blank cell.
const char* shape_name(int shape) {
    return shape >= 0 && shape < shape_name_count ? shape_names[shape] : "";
}

// The frame of one boxed list and the page rule every list follows.
struct boxed_list {
    // Must hold at least the title, since write_heading reads element 0 without a check.
    std::vector<std::string> heading;  // the title, then the box lines above the rows
    std::string continuation_title;
    std::string separator;
    std::string bottom;
    std::string note;  // written after every closing border when not empty
    // shape_list asks for 7: its four heading lines, a first row and the bottom border have to fit
    // on the page.
    int heading_room;  // lines that must remain for the heading
    // A further row costs its separator, itself and the bottom border, three lines. opening_list
    // asks for 4 because its note follows the border.
    int row_room;      // lines that must remain for a row
};

// Only the title changes on a continuation page; the box lines below it are repeated as they are.
void write_heading(const boxed_list& list, bool continuation) {
    report_line_by_mode(continuation ? list.continuation_title : list.heading[0]);
    for (std::size_t k = 1; k < list.heading.size(); ++k) report_line_by_mode(list.heading[k]);
}

void close_list(const boxed_list& list) {
    report_line_by_mode(list.bottom);
    if (!list.note.empty()) report_line_by_mode(list.note);
}

// Writes the rows in the frame: a page that cannot take the next row is closed and the
// heading repeated with the continuation title on the next page.
void print_boxed_list(int mode, const boxed_list& list, const std::vector<std::string>& rows) {
    // The mode is set before the early return, so it changes even when nothing is written.
    set_report_output_mode(mode);
    if (rows.empty() || (mode != 0 && mode != 1)) return;
    if (report_page_nearly_full(static_cast<int16_t>(list.heading_room))) report_new_page();
    write_heading(list, false);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The room is tested before the separator is written, so a page closes with the bottom
        // border directly under its last row.
        if (report_page_nearly_full(static_cast<int16_t>(list.row_room))) {
            close_list(list);
            report_new_page();
            write_heading(list, true);
        } else if (k > 0) {
            // The first row of a page needs no separator, because the heading already ends in a
            // rule.
            report_line_by_mode(list.separator);
        }
        report_line_by_mode(rows[k]);
    }
    close_list(list);
}

// A second bar group, blank when it has no bars.
std::string second_bar_group(int size, int count) {
    // The blanks are as wide as the cells of the other format, four and two columns, so the
    // following cells stay in place. With no bars the size is not looked up at all.
    if (count == 0) return "    │  │";
    return platform::format_text("%4s│%2d│", rebar_size_name(size), count);
}

// The four main-bar groups and the centroid depth, as both bar lists print them.
std::string main_bar_cells(condition_entry& set) {
    // The cells follow the heading: first and second upper group, first and second lower group,
    // then the centroid depth. The first groups are printed even with a count of 0.
    return platform::format_text("%4s│%2d│", rebar_size_name(set.upper_bar_size()),
                                 set.upper_bar_count()) +
           second_bar_group(set.upper_bar_size2(), set.upper_bar_count2()) +
           platform::format_text("%4s│%2d│", rebar_size_name(set.lower_bar_size()),
                                 set.lower_bar_count()) +
           second_bar_group(set.lower_bar_size2(), set.lower_bar_count2()) +
           platform::format_text("%4d│", truncated_mm(set.bar_centroid_depth(), 10.0f));
}

std::string shape_row(int number, const foundation_shape_entry& shape) {
    // The distance is shown for shape 2, the eccentric one; other shapes get five blanks of the
    // same width.
    const std::string eccentric =
        shape.strip_shape == 2 ? platform::format_text("%5d", shape.eccentric_distance) : "     ";
    return platform::format_text(
        "│%2d│    %5d   │　　 %5d 　 │　　  %5d 　　│   %5d  │  %5d │  %11s │   %5s  │", number,
        shape.rising_width, shape.footing_width, shape.rising_height, shape.embedment,
        shape.slab_thickness, shape_name(shape.strip_shape), eccentric.c_str());
}

std::string rebar_row(int number, condition_entry& set) {
    // The shear bar count is stored one below the number of bars, hence the + 1: a stored 0 prints
    // as 1. A non-zero shear_in_capacity() prints 有 in the フック column.
    return platform::format_text("│%2d│%6s│", number, steel_grade_name(set.main_bar_grade())) +
           main_bar_cells(set) +
           platform::format_text("%6s│%4s│%4d│%2d│%2s│%6s│%4s│%4d│",
                                 steel_grade_name(set.shear_bar_grade()),
                                 rebar_size_name(set.shear_bar_size()),
                                 whole(set.shear_bar_pitch()), set.shear_bar_count() + 1,
                                 set.shear_in_capacity() != 0 ? "有" : "無",
                                 steel_grade_name(set.slab_bar_grade()),
                                 rebar_size_name(set.slab_bar_size()),
                                 whole(set.slab_bar_pitch()));
}

std::string opening_row(int number, condition_entry& set) {
    return platform::format_text("│%2d│", number) + main_bar_cells(set);
}

// The members are filled by position in the order of boxed_list: heading, continuation title,
// separator, bottom, note, then the two room counts. Changing a column width means changing the
// box lines here and the format in shape_row together.
const boxed_list shape_list{
    {"■基礎形状　単位(mm)",
     "┌─┬──────┬───────┬────────┬─────┬────┬───────┬─────┐",
     "│№│ 立上がり幅 │ フーチング幅 │ 立ち上がり高さ │根入れ深さ│ 底盤厚 │  布基礎形状  │ 偏心距離 │",
     "├─┼──────┼───────┼────────┼─────┼────┼───────┼─────┤"},
    "■布基礎形状　単位(mm)",
    "├─┼──────┼───────┼────────┼─────┼────┼───────┼─────┤",
    "└─┴──────┴───────┴────────┴─────┴────┴───────┴─────┘",
    "",
    7,
    3};

// Eight heading lines, a row and the bottom border take ten lines, within the heading room of 11.
// The column cuts must match rebar_row and main_bar_cells.
const boxed_list rebar_list{
    {"■基礎配筋リスト　単位(mm)",
     "┌─┬──────────────────────────┬─────────────┬─────────┐",
     "│　│　　　　　　　　　　　主筋　　　　　　　　　　　　　│　  立ち上がり部補強筋  　│　　底盤補強筋　　│",
     "│　├───┬────┬────┬────┬────┬──┼───┬──┬──┬─┬─┼───┬──┬──┤",
     "│№│  　　│上端筋１│上端筋２│下端筋１│下端筋２│重心│　　　│　　│　　│　│フ│　　　│　　│　　│",
     "│　│ 材質 ├──┬─┼──┬─┼──┬─┼──┬─┤位置│ 材質 │ 径 │ ＠ │本│ ｯ│ 材質 │ 径 │ ＠ │",
     "│　│  　　│ 径 │本│ 径 │本│ 径 │本│ 径 │本│ dt │　　　│　　│　　│　│ク│　　　│　　│　　│",
     "├─┼───┼──┼─┼──┼─┼──┼─┼──┼─┼──┼───┼──┼──┼─┼─┼───┼──┼──┤"},
    "■基礎配筋リスト　単位(mm)",
    "├─┼───┼──┼─┼──┼─┼──┼─┼──┼─┼──┼───┼──┼──┼─┼─┼───┼──┼──┤",
    "└─┴───┴──┴─┴──┴─┴──┴─┴──┴─┴──┴───┴──┴──┴─┴─┴───┴──┴──┘",
    "",
    11,
    3};

// This list has no grade column, so the remark that the grade comes from the reinforcement list is
// written below each box and also in the continuation title.
const boxed_list opening_list{
    {"■人通口下配筋リスト　単位(mm)　", "┌─┬──────────────────────┐",
     "│　│　　　　　　　　　主筋　　　　　　　　　　　│", "│　├────┬────┬────┬────┬──┤",
     "│№│上端筋１│上端筋２│下端筋１│下端筋２│重心│", "│　├──┬─┼──┬─┼──┬─┼──┬─┤位置│",
     "│　│ 径 │本│ 径 │本│ 径 │本│ 径 │本│ dt │", "├─┼──┼─┼──┼─┼──┼─┼──┼─┼──┤"},
    "■人通口下配筋リスト　単位(mm)　　　※主筋材質は基礎配筋リストで指定されたものを使用",
    "├─┼──┼─┼──┼─┼──┼─┼──┼─┼──┤",
    "└─┴──┴─┴──┴─┴──┴─┴──┴─┴──┘",
    " ※主筋材質は基礎配筋リストで指定されたものを使用",
    11,
    4};

// Rows of the sets whose used flag is set, numbered by the set.
template <typename RowWriter>
std::vector<std::string> used_set_rows(const int* used, condition_entry* sets,
                                       RowWriter row_of) {
    // Unused sets leave gaps in the numbering and are not closed up: with sets 1 and 3 in use the
    // rows are numbered 1 and 3. Both arrays must hold foundation_condition_set_count elements.
    std::vector<std::string> rows;
    for (int k = 0; k < foundation_condition_set_count; ++k)
        if (used[k] != 0) rows.push_back(row_of(k + 1, sets[k]));
    return rows;
}

}  // namespace

void print_foundation_shape_list(int mode) {
    std::vector<std::string> rows;
    const std::vector<foundation_shape_entry>& table = foundation_work.foundation_shape_table;
    // Here the number is the position in the table plus one, with no used flag to skip an entry.
    for (std::size_t k = 0; k < table.size(); ++k)
        rows.push_back(shape_row(static_cast<int>(k) + 1, table[k]));
    print_boxed_list(mode, shape_list, rows);
}

void print_foundation_rebar_list(int mode) {
    print_boxed_list(mode, rebar_list,
                     used_set_rows(foundation_work.reinforcement_set_used,
                                   vkcom.foundation_beam_conditions, rebar_row));
}

void print_opening_rebar_list(int mode) {
    print_boxed_list(mode, opening_list,
                     used_set_rows(foundation_work.opening_set_used,
                                   vkcom.foundation_beam_openings, opening_row));
}

/*
 * Writes two boxed text tables from figures already stored in the shared building model, which it
 * reads without changing. For the N-value table each storey walks its grid nodes, looks up the
 * column on each, gathers one set of row values per direction and formats them into fixed-width
 * cells. The legend walks the joint table instead and wraps each description over as many rows as
 * it needs. Both count on a table head being out before their first row, and both hand the
 * page-break helper what closes the box and what reopens it.
 */
#include "report/column_joint_tables.h"

#include "drawings/sheet_tables.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"
#include "report/report_text.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int table_page_lines = 76;
constexpr int legend_page_lines = 80;
constexpr int legend_group_rows = 3;
// Cap on a single wall's multiplier in side_of: a wall of 7.0 prints as 5.0, one of 2.5 stays 2.5.
constexpr float largest_counted_multiplier = 5.0f;
// In the offset-column case L is one of these two constants, not the percentage stored on the
// column.
constexpr float corner_offset_l = 1.0f;
constexpr float offset_l = 1.6f;

// The cell widths must agree with the formats in value_cells and write_column, or the borders no
// longer line up. The head ends without a closing rule, so a storey separator has to follow it.
const char* const joint_table_head[] = {
    "┌─┬───────┬─┬──────┬──┬──┬──┬──┬──┬──┬──┬───┬──┬──────┬─┐",
    "│階│柱位置        │方│    倍率    │当補│上補│    │    │    │    │    │      │    │            "
    "│通│",
    "│  ├───┬───┤  │  左     右 │該正│階正│Ａ１│Ｂ１│Ａ２│Ｂ２│ Ｌ │ Ｎ値 │仕様│    判 定   │し│",
    "│  │Ｘ軸  │Ｙ軸  │向│            │階値│分値│    │    │    │    │    │      │(*1)│          "
    "　│柱│",
};
const char* const storey_separator = "├─┼───┼───┼─┼──────┼──┼──┼──┼──┼──┼──┼──┼───┼──┼──────┼─┤";
const char* const column_separator = "│  ├───┼───┼─┼──────┼──┼──┼──┼──┼──┼──┼──┼───┼──┼──────┼─┤";
const char* const table_bottom = "└─┴───┴───┴─┴──────┴──┴──┴──┴──┴──┴──┴──┴───┴──┴──────┴─┘";

const char* const legend_head[] = {
    " 柱接合部伏図凡例",
    "┌────────┬────┬──────────────────────────────┬──────┐",
    "│     ①部位     │ ②記号 │                    ③仕様                                  "
    "│④引抜耐力kN│",
    "├────────┼────┼───┬──────────────────────────┼──────┤",
};
const char* const legend_bottom = "└────────┴────┴───┴──────────────────────────┴──────┘";

// ---- the model as the table reads it ----

const column_record* column_at(int storey, int x, int y) {
    // Column numbers on the node count from 1 and the grid is indexed y before x. Zero, or a
    // number above the storey's count, gives null: no column here.
    const int number = vkcom.htbl[storey][y][x].cc;
    if (number < 1 || number > vkcom.hcnt[column_kind][storey]) return nullptr;
    return &vkcom.c_h[storey][number - 1];
}

const bearing_wall_record* wall_numbered(int storey, int number) {
    // The sign is dropped for the lookup, so -3 and 3 both reach record index 2. Zero gives null,
    // which side_of turns into an empty side.
    number = std::abs(number);
    if (number < 1 || number > vkcom.hcnt[bearing_wall_kind][storey]) return nullptr;
    return &vkcom.w_h[storey][number - 1];
}

// The joint chosen for the column, when it is one of the table's with a class.
const column_joint_spec* chosen_joint(const column_record& column) {
    const int entry = column.joint_spec;
    if (entry < 1 || entry > column_joint_capacity) return nullptr;
    const column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry - 1];
    // An entry without a valid class counts as no joint, so the row shows an empty class and a
    // capacity of 0.00.
    if (joint.joint_class < 1 || joint.joint_class > column_joint_type_count) return nullptr;
    return &joint;
}

// ---- one row ----

struct wall_side {
    // These defaults are what prints where no wall stands: 0.0 and two blanks, as wide as one
    // full-width brace mark.
    float multiplier = 0.0f;
    const char* brace = "  ";
};

// A wall whose factor class is not positive shows no brace, whatever its direction kind says.
const char* brace_mark(const bearing_wall_record& wall) {
    if (wall.factor_class <= 0) return "  ";
    switch (wall.direction_kind) {
        case 1:
            return "＼";
        case 2:
            return "／";
        case 3:
            return "Ｘ";
        default:
            return "  ";
    }
}

wall_side side_of(int storey, int wall_number) {
    wall_side side;
    const bearing_wall_record* wall = wall_numbered(storey, wall_number);
    if (wall == nullptr) return side;
    side.multiplier = std::min(wall->bai, largest_counted_multiplier);
    side.brace = brace_mark(*wall);
    return side;
}

struct joint_row_values {
    wall_side left, right;
    float correction = 0, upper_correction = 0, a1 = 0, b1 = 0, a2 = 0, b2 = 0, l = 0, n = 0;
    bool upper = false;
    bool upper_correction_known = true;
};

// Collects one direction's figures, d being 0 for X and 1 for Y. The column's own values come
// first, then the offset case overwrites what differs, so that block must stay after the ordinary
// reads.
joint_row_values row_values(int storey, int x, int y, int d, const column_record& column) {
    joint_row_values v;
    const column_joint_figures& joint = column.joint;
    // The top storey has nothing above it; the test also keeps storey + 1 within the storeys in
    // use.
    if (storey < vkcom.kai - 1) {
        if (const column_record* above = column_at(storey + 1, x, y)) {
            v.upper = true;
            v.upper_correction = above->joint.n_correction[d];
            v.a2 = above->joint.n_a1[d];
            // B1, B2 and L are stored in percent: 50 becomes 0.5.
            v.b2 = above->joint.n_b1_pct[d] * 0.01f;
        }
    }
    v.correction = joint.n_correction[d];
    v.a1 = joint.n_a1[d];
    v.b1 = joint.n_b1_pct[d] * 0.01f;
    v.l = joint.n_l_pct[d] * 0.01f;
    // The flag is held per direction, so the X row can take the offset figures while the Y row
    // keeps the ordinary ones.
    if (storey == 0 && joint.offset_upper[d] == 1) {
        // The offset upper column's correction is inside its A2: no value of its own.
        v.upper = true;
        v.upper_correction_known = false;
        v.a2 = joint.offset_a2[d];
        v.b2 = joint.offset_b2[d];
        v.l = joint.corner_flags[0] != 0 ? corner_offset_l : offset_l;
    }
    v.n = joint.n_value[d];
    const node_row* grid = vkcom.htbl[storey];
    const int along = d == 0 ? x : y;
    // A node's tw entry is the wall on its right, so the left wall is read from the preceding node
    // along the direction. At index 0 there is no such node and the left side stays empty.
    if (along > 0) v.left = side_of(storey, d == 0 ? grid[y][x - 1].tw[0] : grid[y - 1][x].tw[1]);
    v.right = side_of(storey, grid[y][x].tw[d]);
    return v;
}

// The cells from the multipliers to N: "2.0  Ⅱ／5.0│ 0.5│    │ 3.0│ 0.5│    │    │ 0.6│  0.90".
std::string value_cells(const joint_row_values& v) {
    std::string text = platform::format_text(
        "%3.1f%2s%2s%2s%3.1f│%4.1f│", static_cast<double>(v.left.multiplier), v.left.brace, "Ⅱ",
        v.right.brace, static_cast<double>(v.right.multiplier), static_cast<double>(v.correction));
    // Without an upper column the upper correction, A2 and B2 cells stay blank but keep their
    // width, so L and N remain in their places.
    if (!v.upper)
        return text + platform::format_text("    │%4.1f│%4.1f│    │    │%4.1f│%6.2f",
                                            static_cast<double>(v.a1), static_cast<double>(v.b1),
                                            static_cast<double>(v.l), static_cast<double>(v.n));
    text += v.upper_correction_known
                ? platform::format_text("%4.1f│", static_cast<double>(v.upper_correction))
                : std::string("    │");
    return text + platform::format_text("%4.1f│%4.1f│%4.1f│%4.1f│%4.1f│%6.2f",
                                        static_cast<double>(v.a1), static_cast<double>(v.b1),
                                        static_cast<double>(v.a2), static_cast<double>(v.b2),
                                        static_cast<double>(v.l), static_cast<double>(v.n));
}

// ---- one column ----

struct column_texts {
    std::string class_text;
    // Filled from the joint's multiplier, the figure set against the design N; the legend prints
    // the joint's separate capacity value.
    float capacity = 0.0f;
    const char* offset_mark;
    const char* through_mark;
    const char* judgement;
};

column_texts texts_of(int storey, const column_record& column) {
    column_texts t;
    if (const column_joint_spec* joint = chosen_joint(column)) {
        t.capacity = joint->multiplier;
        const std::string text = column_joint_class_text(*joint);
        // In two-byte characters ぬ超 already fills the four-byte class cell; brackets would make it
        // six and push the border out.
        t.class_text = text == "ぬ超" ? text : "(" + text + ")";
    }
    const bool offset =
        storey == 0 && (column.joint.offset_upper[0] == 1 || column.joint.offset_upper[1] == 1);
    t.offset_mark = offset ? "※" : "  ";
    t.through_mark = (column.OPT & 1) != 0 ? "○" : "  ";
    // Taken from the stored flag, independently of the inequality sign that comparison_text
    // chooses.
    t.judgement = column.joint.joint_ok != 0 ? "OK" : "NG";
    return t;
}

// Equality counts as enough. The sign follows the unrounded values, so 1.204 against 1.20 prints
// as 1.20＞1.20.
std::string comparison_text(float design_n, float capacity) {
    return platform::format_text(capacity >= design_n ? "%6.2f≦%4.2f" : "%6.2f＞%4.2f",
                                 static_cast<double>(design_n), static_cast<double>(capacity));
}

struct storey_page_state {
    int storey;
    bool continued = false;  // a column of the storey stands on this page already
};

// Writes the X row and the Y row of one column. The storey label is split over them, the number
// above 階, and appears just for the first column of the storey on a page; later columns get a
// separator line instead.
void write_column(storey_page_state& page, int x, int y, const column_record& column) {
    const int storey = page.storey;
    if (page.continued) put_text_line(column_separator);
    const column_texts t = texts_of(storey, column);
    const char* x_label = page.continued ? "  " : (storey == 1 ? "２" : "１");
    const char* y_label = page.continued ? "  " : "階";
    page.continued = true;

    const std::string x_name = grid_name(0, x), y_name = grid_name(1, y);
    put_text_line(platform::format_text("│%2s│%-6s│%-6s│%-2s│", x_label, x_name.c_str(),
                                        y_name.c_str(), "Ｘ") +
                  value_cells(row_values(storey, x, y, 0, column)) +
                  platform::format_text("│%-4s│%-12s│%2s│", t.class_text.c_str(),
                                        comparison_text(column.joint.design_n, t.capacity).c_str(),
                                        t.through_mark));
    // Under the class stands the capacity, under the comparison the judgement, and under the
    // through-column mark the offset mark.
    put_text_line(platform::format_text("│%2s│      │      │%-2s│", y_label, "Ｙ") +
                  value_cells(row_values(storey, x, y, 1, column)) +
                  platform::format_text("│%4.2f│      %-2s    │%2s│",
                                        static_cast<double>(t.capacity), t.judgement,
                                        t.offset_mark));
}

void write_table_end() {
    put_text_line(table_bottom);
    put_text_line(
        "1."
        "通し柱に該当する部位（○付きの柱）については２階の出力は柱頭部、１階の出力は柱脚部の接合部"
        "仕様を示す");
    put_text_line("2.上階に柱が１ｍ以内でずれている場合※印が表示されます。");
}

// When the printed page holds its lines: closes the table there and opens it on a new page.
void break_table_page_when_full(storey_page_state& page) {
    break_table_page(table_page_lines, write_table_end, [&page] {
        put_lines(joint_table_head);
        put_text_line(storey_separator);
        // Clearing the flag makes the next column repeat the storey label and skip its separator,
        // since the storey rule has just been drawn.
        page.continued = false;
    });
}

void write_storey(int storey) {
    storey_page_state page{storey};
    // Tested before the storey rule goes out, so that a new storey does not open at the foot of a
    // full page.
    if (is_page_full(table_page_lines) != 0) {
        write_table_end();
        break_to_fresh_page();
        put_lines(joint_table_head);
    }
    put_text_line(storey_separator);
    for (int y = 0; y < vkcom.spnmax[1]; ++y)
        for (int x = 0; x < vkcom.spnmax[0]; ++x) {
            const column_record* column = column_at(storey, x, y);
            if (column == nullptr) continue;
            // The check stands before the column and not between its two rows, and after the skip,
            // so empty nodes cause no page break.
            break_table_page_when_full(page);
            write_column(page, x, y, *column);
        }
}

// ---- legend ----

// Bytes of the legend's joint-text box.
constexpr std::size_t legend_spec_width = 52;

// The text in pieces of at most `width` bytes, none splitting a double-byte character; an
// empty text is one empty piece.
std::vector<std::string> text_pieces(const std::string& text, std::size_t width) {
    // Width must be at least 2: a double-byte character that can never fit would leave start where
    // it is and the outer loop would not end.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    do {
        std::size_t end = start;
        while (end < text.size()) {
            // A lead byte at the very end of the text has no partner and counts as one byte, so
            // substr stays within the text.
            const std::size_t length = is_sjis_lead_byte(text[end]) && end + 1 < text.size() ? 2 : 1;
            // With width 52 and 51 bytes taken, a double-byte character moves to the next piece
            // and this one ends at 51.
            if (end + length - start > width) break;
            end += length;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    } while (start < text.size());
    return pieces;
}

// The rows of one joint: its joint text wrapped inside its box, the part, symbol, class
// and pull-out capacity on the first row; the number of rows. The screen and the printed
// page show these rows.
int put_legend_rows(const char* part, const column_joint_spec& joint) {
    const std::string symbol = field_text(joint.symbol);
    const std::string class_text = column_joint_class_text(joint);
    const std::string capacity = platform::format_text("   %5.2f    ", static_cast<double>(joint.capacity));
    const std::vector<std::string> pieces = text_pieces(field_text(joint.description), legend_spec_width);
    bool first = true;
    for (const std::string& piece : pieces) {
        put_text_line(platform::format_text("│%-16s│%-8s│%-4s  │%-52s│%12s│", first ? part : "",
                                            first ? symbol.c_str() : "", first ? class_text.c_str() : "",
                                            piece.c_str(), first ? capacity.c_str() : ""));
        first = false;
    }
    // The caller adds this to its row count; a description of 60 single-byte characters makes two
    // rows.
    return static_cast<int>(pieces.size());
}

}  // namespace

int print_column_joint_n_value_table() {
    put_text_line(" ");
    put_text_line("             倍率左（右）：柱の左（右）に取り付く軸組の壁倍率");
    put_text_line(
        "                       ＼：筋かい左上がり　／：筋かい右上がり　Ｘ：両方向筋かい　Ⅱ：柱");
    put_text_line(
        "             "
        "当該階補正値：Ａ１の値の補正に用いる、左右の軸組みの取り付き形状による補正値");
    put_text_line(
        "             "
        "上階分補正値：Ａ２の値の補正に用いる、上階の左右の軸組みの取り付き形状による補正値");
    put_lines(joint_table_head);
    // The upper storey is printed first, and a single-storey building goes straight to storey
    // index 0.
    if (vkcom.kai >= 2) write_storey(1);
    write_storey(0);
    write_table_end();
    return 0;
}

int print_column_joint_plan_legend() {
    put_lines(legend_head);
    int rows = 0;
    for (const column_joint_spec& joint : vkcom.spec_tables.column_joint_specs) {
        if (joint.use_flag == 0) continue;
        // Restarting the count with the new head makes the next joint repeat the part name. The
        // check runs before a joint, so its wrapped rows are written without a break between them.
        break_table_page(legend_page_lines, legend_bottom, [&rows] {
            put_lines(legend_head);
            rows = 0;
        });
        // The part name goes on the first joint after a head. The count also drives the filler
        // below: two rows get one blank row, while no joints at all get none.
        rows += put_legend_rows(rows == 0 ? "柱頭・柱脚" : "", joint);
    }
    // The joints written since the head fill at least a group of three rows.
    for (; rows > 0 && rows < legend_group_rows; ++rows)
        put_text_line(
            "│                │        │      │                                                    "
            "│            │");
    put_text_line(
        "│                │*       │      │柱接合部選定不能時の記号                            │   "
        "         │");
    put_text_line(legend_bottom);
    return 0;
}

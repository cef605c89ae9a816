/*
 * Prints, by storey and direction, the table that shows whether the structural calculation of the
 * horizontal diaphragm may be omitted. Figures and verdicts arrive worked out in the result; the
 * code here formats them and decides on headings and page breaks. A wall line takes one row, and
 * the values of a span stand on the ruled line below the wall line where it begins. One
 * table_writer serves the whole result and compares each row with the last, so before_row must run
 * ahead of the row's own lines.
 */
#include "report/construction/diaphragm_omission_table.h"

#include "construction/diaphragm_omission.h"
#include "model/building_model.h"
#include "output/frame_drawing.h"
#include "output/report_line_writer.h"
#include "platform/c_locale.h"
#include "platform/text.h"

#include <cstddef>
#include <string>

namespace {

// A "─" is two bytes wide in CP932, so the runs here fix the field widths of the row formats:
// "────" matches "%-8s" and "───" matches "%6.3f".
const char* const closing_rule =
    "└────┴───┴───┴───┴─┴───┴───┴─────┴──┴───┴───┴───┴───┘";
// This and plain_row_end complete the text of line_row, which stops before the border after its
// mark. This one rules off the span cells at a wall line, the other leaves them blank.
const char* const span_row_end = "├───┼───┼─────┼──┼───┼───┼───┼───┤";
const char* const plain_row_end = "│　　　│　　　│　　　　　│　　│　　　│　　　│　　　│　　　│";
const char* const line_separator =
    "├────┼───┼───┼───┼─┤　　　│　　　│　　　　　│　　│　　　│　　　│　　　│　　　│";

// Lines a table row needs on the page, and a new table with its heading.
constexpr int16_t row_room = 5;
constexpr int16_t table_room = 15;

// The value printed with "%f", cut to `decimals` digits after the point and read back.
double cut_decimals_by_text(int decimals, double value) {
    // Cutting the text avoids binary error: 0.29 becomes "0.290000" and stays 0.29, while 0.29 ×
    // 100 cut to a whole number gives 28. "%f" has already rounded to six decimals, so 1.999 gives
    // 1.99 but 1.9999999 gives 2.
    std::string text = platform::format_text("%f", value);
    const std::string::size_type point = text.find('.');
    if (point != std::string::npos && point + 1 + decimals < text.size())
        text.erase(point + 1 + decimals);
    return platform::c_strtod(text.c_str(), nullptr);
}

void print_diaphragm_omission_conditions() {
    // Pr, ①, ② and ③ are the column titles of the table heading, so both texts must use the same
    // signs.
    for (const char* line :
         {" 水平構面構造計算省略条件", "　・平面形状が整形であり、スキップフロアでない。",
          "　・各階の水平構面⊿Qaが1.96以上である。",
          "　・水平構面の横架材の継手・仕口は、羽子板ボルト又は短冊金物と同等以上（7.5kN以上）の",
          " 　 短期許容引張耐力を有する接合仕様で緊結されていること。", "",
          " Pr：壁線の奥行き×1.96×0.6", " ①：有効耐力壁線判定　ΣPa≧Pr，ΣPa≧7（◎有効 壁線○）",
          " ②：4.1×単位長さあたりの許容せん断耐力／α",
          " ③：1.7ｌα／単位長さあたりの許容せん断耐力"})
        report_line(line);
}

void print_diaphragm_table_heading(int direction, int storey) {
    report_line("");
    // Storeys count from 0: with an offset of 1, storey 0 is printed as 2階.
    const int storey_number = storey + 1 + vkcom.zone_info.storey_number_offset;
    report_line(platform::format_text(direction == 0 ? "%d階　Ｘ方向" : "%d階　Ｙ方向", storey_number));
    // A group title spans its columns and their dividers: the wall line group is 3 + 3 + 3 + 1
    // bars and 3 dividers, 13 in all.
    for (const char* line :
         {"┌────┬─────────────┬────────────────────────────────┐",
          "│　　　　│　　　　　 壁線 　　　　　│　　　　　　　　　　　　　上部水平構面　　　　　　　　　　　　　│",
          "│　　　　├───┬───┬───┬─┼───┬───┬─────┬──┬───┬───┬───┬───┤",
          "│　通り　│　　　│ 許容 │　　　│　│　　　│　　　│単位長さ　│　　│　　　│　　　│　　　│　　　│",
          "│　名称　│奥行き│ 耐力 │　Pr　│①│スパン│奥行き│あたりの　│ α │　②　│ｌ≦②│　③　│ｈ≧③│",
          "│　　　　│（ｍ）│ ΣPa │　　　│　│ｌ(m) │ｈ(m) │許容せん断│ 　 │　　　│の判定│　　　│の判定│",
          "│　　　　│　　　│ (kN) │　　　│　│　　　│　　　│耐力(判定)│　　│　　　│　　　│　　　│　　　│",
          "├────┼───┼───┼───┼─┼───┼───┼─────┼──┼───┼───┼───┼───┤"})
        report_line(line);
}

const char* omission_verdict(bool ok) {
    return ok ? "OK" : "NG";
}

std::string line_row(int direction, const diaphragm_wall_line& w) {
    // Without strength both figures and the mark become dashes, and the judgement is not looked
    // at.
    const bool strong = w.strength > 0.0;
    // "%6.2f" alone would round 6.997 to 7.00, beside a condition that asks for 7 or more; cut
    // first, it prints 6.99.
    const std::string strength =
        strong ? platform::format_text("%6.2f", cut_decimals_by_text(2, w.strength)) : "　－　";
    const std::string required =
        strong ? platform::format_text("%6.2f", cut_decimals_by_text(2, w.required)) : "　－　";
    const char* mark = !strong ? "－" : w.judgement == 3 ? "◎" : "○";
    // The grid name is asked for with the opposite direction, so direction must be 0 or 1.
    return platform::format_text("│%-8s│%6.3f│%6s│%6s│%s", grid_name(1 - direction, w.line).c_str(),
                                 w.depth, strength.c_str(), required.c_str(), mark);
}

std::string span_line(const diaphragm_span& s) {
    // The left half is a plain separator, which puts the span's values between two wall line rows.
    // The verdicts come from the flags in s and are not worked out again from the cut figures.
    return platform::format_text(
        "├────┼───┼───┼───┼─┤%6.3f│%6.3f│%6.2f  %s│ %3.1f│%6.2f│  %s　│%6.2f│  %s　│",
        static_cast<double>(s.span), static_cast<double>(s.depth),
        cut_decimals_by_text(2, s.capacity), omission_verdict(s.capacity_ok),
        static_cast<double>(s.upper_walls_factor), cut_decimals_by_text(2, s.span_limit),
        omission_verdict(s.span_ok), cut_decimals_by_text(2, s.depth_limit), omission_verdict(s.depth_ok));
}

// Where the table stands: which table the last row belonged to.
struct table_writer {
    bool any_row = false;
    int storey = -1;
    int direction = -1;

    // Heading, page breaks and the conditions before a row of the storey and direction.
    void before_row(int row_storey, int row_direction) {
        if (!any_row) {
            print_diaphragm_omission_conditions();
            print_diaphragm_table_heading(row_direction, row_storey);
        } else if (row_storey == storey && row_direction == direction) {
            if (report_page_nearly_full(row_room)) {
                // The open table is closed on the old page, then conditions and heading are
                // repeated so that the new page can be read by itself.
                report_line(closing_rule);
                report_new_page();
                print_diaphragm_omission_conditions();
                print_diaphragm_table_heading(row_direction, row_storey);
            }
        } else {
            // No closing rule is needed here, as write_direction has already closed the previous
            // table. The conditions are repeated only when the page changes.
            if (report_page_nearly_full(table_room)) {
                report_new_page();
                print_diaphragm_omission_conditions();
            }
            print_diaphragm_table_heading(row_direction, row_storey);
        }
        // Set after the comparison, so that the next row is measured against this one.
        any_row = true;
        storey = row_storey;
        direction = row_direction;
    }
};

// The rows of one storey and direction, closed by the bottom rule.
void write_direction(const diaphragm_omission_direction& checked, table_writer& table) {
    for (std::size_t i = 0; i < checked.rows.size(); ++i) {
        const diaphragm_omission_row& row = checked.rows[i];
        table.before_row(checked.storey, checked.direction);
        report_line(line_row(checked.direction, row.wall_line) +
                    (row.on_span ? span_row_end : plain_row_end));
        // The span line doubles as the separator below its row. Otherwise a separator is written,
        // except after the last row, where the closing rule follows.
        if (row.span_begins)
            report_line(span_line(row.span));
        else if (i + 1 != checked.rows.size())
            report_line(line_separator);
    }
    report_line(closing_rule);
}

}  // namespace

void print_diaphragm_omission_table(const diaphragm_omission_result& result) {
    // Shared by all directions, so the conditions are printed before the first row and again only
    // on a new page.
    table_writer table;
    for (const diaphragm_omission_direction& checked : result.directions)
        write_direction(checked, table);
}

#include "construction/diaphragm_omission.h"

#include "construction/diaphragm_spans.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "output/report_line_writer.h"
#include "platform/c_locale.h"
#include "platform/text.h"

#include <string>

namespace {

const char* const closing_rule =
    "└────┴───┴───┴───┴─┴───┴───┴─────┴──┴───┴───┴───┴───┘";
const char* const span_row_end = "├───┼───┼─────┼──┼───┼───┼───┼───┤";
const char* const plain_row_end = "│　　　│　　　│　　　　　│　　│　　　│　　　│　　　│　　　│";
const char* const line_separator =
    "├────┼───┼───┼───┼─┤　　　│　　　│　　　　　│　　│　　　│　　　│　　　│　　　│";

// Lines a table row needs on the page, and a new table with its heading.
constexpr int16_t row_room = 5;
constexpr int16_t table_room = 15;

void print_diaphragm_omission_conditions() {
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
    const int storey_number = storey + 1 + vkcom.zone_info.storey_number_offset;
    report_line(platform::format_text(direction == 0 ? "%d階　Ｘ方向" : "%d階　Ｙ方向", storey_number));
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

const char* verdict(bool ok) {
    return ok ? "OK" : "NG";
}

std::string line_row(int direction, const diaphragm_wall_line& w) {
    const bool strong = w.strength > 0.0;
    const std::string strength =
        strong ? platform::format_text("%6.2f", cut_decimals_by_text(2, w.strength)) : "　－　";
    const std::string required =
        strong ? platform::format_text("%6.2f", cut_decimals_by_text(2, w.required)) : "　－　";
    const char* mark = !strong ? "－" : w.judgement == 3 ? "◎" : "○";
    return platform::format_text("│%-8s│%6.3f│%6s│%6s│%s", grid_name(1 - direction, w.line).c_str(),
                                 w.depth, strength.c_str(), required.c_str(), mark);
}

std::string span_line(const diaphragm_span& s) {
    return platform::format_text(
        "├────┼───┼───┼───┼─┤%6.3f│%6.3f│%6.2f  %s│ %3.1f│%6.2f│  %s　│%6.2f│  %s　│",
        static_cast<double>(s.span), static_cast<double>(s.depth),
        cut_decimals_by_text(2, s.capacity), verdict(s.capacity_ok),
        static_cast<double>(s.upper_walls_factor), cut_decimals_by_text(2, s.span_limit),
        verdict(s.span_ok), cut_decimals_by_text(2, s.depth_limit), verdict(s.depth_ok));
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
                report_line(closing_rule);
                report_new_page();
                print_diaphragm_omission_conditions();
                print_diaphragm_table_heading(row_direction, row_storey);
            }
        } else {
            if (report_page_nearly_full(table_room)) {
                report_new_page();
                print_diaphragm_omission_conditions();
            }
            print_diaphragm_table_heading(row_direction, row_storey);
        }
        any_row = true;
        storey = row_storey;
        direction = row_direction;
    }
};

// Walks the selected lines of one direction: writes the rows in mode 0, and returns false
// when a span fails.
bool walk_direction(int mode, int storey, int direction, const diaphragm_direction& found,
                    table_writer& table) {
    bool passed = true;
    std::size_t current = 0;
    int last_selected = -1;
    for (int i = 0; i < static_cast<int>(found.lines.size()); ++i)
        if (found.lines[i].selected) last_selected = i;
    for (int i = 0; i <= last_selected; ++i) {
        const diaphragm_wall_line& w = found.lines[i];
        if (!w.selected) continue;
        const bool has_span = current < found.spans.size();
        int state = 0;
        if (has_span && w.line == found.spans[current].start_line) {
            state = 1;
        } else if (has_span && w.line == found.spans[current].end_line) {
            state = 2;
            ++current;
            if (current < found.spans.size() && w.line == found.spans[current].start_line) state = 1;
        }
        if (mode == 0) {
            table.before_row(storey, direction);
            report_line(line_row(direction, w) + (state != 0 ? span_row_end : plain_row_end));
        }
        if (state == 1) {
            const diaphragm_span& s = found.spans[current];
            if (!(s.capacity_ok && s.span_ok && s.depth_ok)) passed = false;
            if (mode == 0) report_line(span_line(s));
        } else if (mode == 0 && i != last_selected) {
            report_line(line_separator);
        }
    }
    if (mode == 0 && last_selected >= 0) report_line(closing_rule);
    return passed;
}

}  // namespace

double cut_decimals_by_text(int decimals, double value) {
    std::string text = platform::format_text("%f", value);
    const std::string::size_type point = text.find('.');
    if (point != std::string::npos && point + 1 + decimals < text.size())
        text.erase(point + 1 + decimals);
    return platform::c_strtod(text.c_str(), nullptr);
}

int check_diaphragm_omission(int mode) {
    if (!diaphragm_plan_regular()) {
        if (mode == 1) append_warning_message("ワーニング　この物件は水平構面の計算を省略できません");
        return -1;
    }
    bool passed = true;
    table_writer table;
    for (int storey : load_storey_range()) {
        if (!storey_has_diaphragm(storey)) continue;
        for (int direction = 0; direction < 2; ++direction)
            if (!walk_direction(mode, storey, direction, find_diaphragm_spans(storey, direction), table))
                passed = false;
    }
    if (mode == 1 && !passed) append_warning_message("計算エラー　水平構面計算省略　　NG");
    return 0;
}

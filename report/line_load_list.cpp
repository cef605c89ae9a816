/*
 * Prints the line loads in use as a boxed table that can run over several pages. in_use decides
 * both which rows are listed and what check_line_loads_present answers, so the two cannot
 * disagree. print_line_load_list tracks whether a box is open on the current page, and the header
 * and bottom rule are written according to that.
 */
#include "report/line_load_list.h"

#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/derivation_lines.h"

#include <cmath>

namespace {

constexpr int printed_line_load_text_bytes = 40;
// Rows kept free at the page's foot for the bottom rule.
constexpr int16_t rows_kept_at_foot = 3;

// A line load is in use when one of its loads (columns and beams, seismic, snow) differs
// from 0 by 0.001 N/m or more.
bool in_use(const line_load_record& load) {
    // Absolute values are compared, so a negative load counts as in use too.
    for (int k = 0; k < 3; ++k)
        if (std::fabs(load.floats[k]) >= 0.001f) return true;
    return false;
}

void write_bottom_rule() {
    report_line("└──┴─────┴──────┴──────┴──────┴─────────────────────┘");
}

// texts[1] is the symbol and texts[0] the specification, the reverse of the printed order. Both
// are cut first, since the format widths only pad and a longer text would push the border out.
void write_row(int number, const line_load_record& load) {
    report_line(platform::format_text(
        "│%3d │ %-8s │  %9.3f │  %9.3f │  %9.3f │ %-40s │", number,
        cut_text(load.texts[1], printed_symbol_bytes).c_str(), load.floats[0], load.floats[1],
        load.floats[2], cut_text(load.texts[0], printed_line_load_text_bytes).c_str()));
}

}  // namespace

void print_line_load_list() {
    const line_load_record* loads = vkcom.wall_floor_spec_tables.line_load_list;
    bool table_open = false;
    for (int i = 0; i < spec_list_capacity; ++i) {
        // The page turn closes an open box but writes no new header; that waits until the next
        // used entry.
        if (report_page_nearly_full(rows_kept_at_foot) == 1) {
            if (table_open) write_bottom_rule();
            report_new_page();
            table_open = false;
        }
        if (!in_use(loads[i])) continue;
        if (!table_open) print_line_load_header();
        // The number is the place in the list, so unused entries leave gaps.
        write_row(i + 1, loads[i]);
        table_open = true;
    }
    if (table_open) write_bottom_rule();
}

void print_line_load_header() {
    report_line("┌──┬─────┬──────┬──────┬──────┬─────────────────────┐");
    report_line(
        "│ № │　 符号　 │ 柱梁用荷重 │ 地震用荷重 │  積雪加算  │　　　　　　　　 仕様等 "
        "　　　　　　　　　│");
    report_line(
        "│ 　 │　　　　　│ 　 (N/m)   │ 　 (N/m)　 │  100%(N/m) "
        "│　　　　　　　　　　　　　　　　　　　　　│");
    report_line("├──┼─────┼──────┼──────┼──────┼─────────────────────┤");
}

// Returns 0 when at least one load is in use and -1 when none is.
int check_line_loads_present() {
    for (const line_load_record& load : vkcom.wall_floor_spec_tables.line_load_list)
        if (in_use(load)) return 0;
    return -1;
}

// The anchor-bolt tension and shear tables of a storey standing on sills.
#include "report/anchor_bolt_tables.h"

#include "calc/foundation/anchor_bolts.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <cmath>
#include <string>

namespace {

constexpr int full_page_lines = 80;

// The frame ends without a rule below the titles, because the first row puts tension_separator
// itself. Its column widths are repeated in the separator, the closing line and both row formats,
// so all of them must change together.
const char* const tension_heading[] = {
    "┌───────────┬───────┬────┬────────┬───┐",
    "│ 　　   柱位置  　　　│              │アンカー│　　　　　　　　│　　　│",
    "├─────┬─────┤接合部必要耐力│ ボルト │短期許容引張耐力│ 判定 │",
    "│  Ｙ通り  │  Ｘ通り  │    （kN）    │   径　 │　　 （kN） 　　│　　　│"};
const char* const tension_separator =
    "├─────┼─────┼───────┼────┼────────┼───┤";
const char* const tension_closing =
    "└─────┴─────┴───────┴────┴────────┴───┘";

// Unlike the tension heading this one already ends with a rule, so the first row after it must not
// put a separator.
const char* const shear_heading[] = {
    "┌────┬─────────┬───────────────┐",
    "│　　　　│　１階鉛直構面の　│        アンカーボルト        │",
    "│　通り　│短期許容せん断耐力├──┬────┬───────┤",
    "│　　　　│　 　　(kN) 　　　│ 径 │必要本数│ 許容耐力(kN) │",
    "├────┼─────────┼──┼────┼───────┤"};
const char* const shear_separator = "├────┼─────────┼──┼────┼───────┤";
const char* const shear_closing = "└────┴─────────┴──┴────┴───────┘";

// The count must match the array: 4 lines for the tension heading and 5 for the shear heading.
void put_lines(const char* const* lines, int count) {
    for (int k = 0; k < count; ++k) put_text_line(lines[k]);
}

// --- Tension table ---

void put_tension_row(int y, int x, double capacity, bool new_y_line) {
    double allowable = 0.0;
    // The call fills allowable through its reference and returns 0 when the column passes; other
    // results print as NG.
    const int verdict = anchor_bolt_allowable_tension(12, capacity, allowable);
    const char* judgement = verdict == 0 ? "OK" : "NG";
    const std::string x_name = grid_name(0, x);
    // Further columns on the same Y line leave the Y name blank and have no rule above them, so
    // they read as one group.
    if (!new_y_line) {
        put_text_line(platform::format_text(
            "│　        │　%7s │   %8.2f   │   M%d  │　　%8.2f　　│　%s　│", x_name.c_str(),
            capacity, 12, allowable, judgement));
        return;
    }
    put_text_line(tension_separator);
    put_text_line(platform::format_text(
        "│　%7s │　%7s │   %8.2f   │   M%d  │　　%8.2f　　│　%s　│", grid_name(1, y).c_str(),
        x_name.c_str(), capacity, 12, allowable, judgement));
}

// --- Shear table ---

void put_shear_note(const anchor_bolt_shear& bolt) {
    // Closes the table itself, so a caller must not put shear_closing before it.
    put_text_line(shear_closing);
    put_text_line("");
    put_text_line(platform::format_text(
        " ※アンカーボルト1本あたりの短期許容せん断耐力   M16＝%.2fkN、 M12＝%.2fkN", bolt.m16,
        bolt.m12));
}

// One direction of the shear table; returns the rows written.
int put_shear_direction(int direction, int storey, const anchor_bolt_shear& bolt) {
    // Walls running in X stand on the Y grid lines, so direction 0 walks the Y lines and names
    // them with grid_name(1, line). The loop includes last, since 5 spans have 6 lines, 0 to 5.
    const int last = direction == 0 ? plan_span_count_y : plan_span_count_x;
    int rows = 0;
    // Rows since the heading; a heading repeated after a page break is followed by two
    // rows without a separator.
    int rows_on_page = 0;
    for (int line = 0; line <= last; ++line) {
        if (!line_carries_sill(direction, storey, line)) continue;
        const double strength = line_shear_capacity(direction, storey, line);
        if (strength <= 0.0001) continue;
        // The heading waits for the first line that qualifies; a direction without one prints
        // nothing and returns 0, which the caller uses to skip the closing line.
        if (rows == 0) {
            print_anchor_shear_heading(direction);
        } else if (is_page_full(full_page_lines)) {
            put_shear_note(bolt);
            break_to_fresh_page();
            print_anchor_shear_heading(direction);
            // From -1 the count becomes 0 after this row and 1 after the next, so the third row on
            // the page is the first to get a separator.
            rows_on_page = -1;
        }
        if (rows_on_page > 0) put_text_line(shear_separator);
        // Rounded up to whole bolts: a strength of 20.5 kN with 8 kN per bolt gives 2.56, so 3
        // bolts, and the row shows 24.00 as their capacity. Both bolt strengths must be above 0
        // here.
        const int m12_count = static_cast<int>(std::ceil(strength / bolt.m12));
        const int m16_count = static_cast<int>(std::ceil(strength / bolt.m16));
        put_text_line(platform::format_text("│ %7s│    %10.2f    │ 12 │  %4d  │  %10.2f  │",
                                            grid_name(1 - direction, line).c_str(), strength,
                                            m12_count, m12_count * bolt.m12));
        put_text_line(platform::format_text(
            "│        │                  │ 16 │  %4d  │  %10.2f  │", m16_count,
            m16_count * bolt.m16));
        ++rows;
        ++rows_on_page;
    }
    return rows;
}

}  // namespace

void check_anchor_bolt_tension(int storey) {
    put_text_line("");
    put_text_line("");
    put_text_line("アンカーボルトの引張耐力検定");
    put_text_line("");
    // True while no table is open: at the start, and after a page break until another column
    // arrives.
    bool heading_due = true;
    bool any_row = false;
    int previous_y = -1;
    for_each_m12_sill_column(storey, [&](int y, int x, double capacity) {
        if (heading_due) {
            put_lines(tension_heading, 4);
            heading_due = false;
            // No Y line is -1, so the first row under a repeated heading gets its rule and its Y
            // name again, even when the line continues from the page before.
            previous_y = -1;
        }
        put_tension_row(y, x, capacity, y != previous_y);
        previous_y = y;
        any_row = true;
        // Tested after the row, so the table is closed on the page it filled. The next heading is
        // only marked as due; if this was the last column, no empty table follows.
        if (is_page_full(full_page_lines)) {
            put_text_line(tension_closing);
            break_to_fresh_page();
            heading_due = true;
        }
    });
    // With rows written and a heading still due, the table was already closed at the page break,
    // so a second closing line is left out.
    if (!any_row)
        put_text_line(no_column_checked);
    else if (!heading_due)
        put_text_line(tension_closing);
}

int check_anchor_bolt_shear(int storey) {
    anchor_bolt_shear bolt{};
    // Comes before the first output line, so that a return of -1 leaves no heading behind.
    if (!sill_bolt_shear(bolt)) return -1;
    // Fills the span counts that put_shear_direction reads as its loop limits, so it has to run
    // before both calls.
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    put_text_line("");
    put_text_line("");
    put_text_line("アンカーボルトのせん断に対する算定");
    const int x_rows = put_shear_direction(0, storey, bolt);
    if (x_rows > 0) put_text_line(shear_closing);
    const int y_rows = put_shear_direction(1, storey, bolt);
    if (y_rows > 0) put_shear_note(bolt);
    if (x_rows + y_rows == 0) {
        put_text_line("");
        put_text_line(no_wall_line_checked);
    }
    return 0;
}

void print_anchor_shear_heading(int direction) {
    put_text_line("");
    put_text_line("");
    put_text_line(direction == 0 ? "Ｘ方向" : "Ｙ方向");
    put_lines(shear_heading, 5);
}

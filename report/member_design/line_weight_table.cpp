// The weight table of the wall lines: per wall line the items of its band and of the line
// itself, their unit loads, quantities and weights.
#include "report/member_design/line_weight_table.h"

#include "calc/member_design/line_weights.h"
#include "model/building_model.h"
#include "output/frame_drawing.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>

namespace {

// The weight table of one direction while it is written.
struct weight_table {
    int storey;  // 1-based
    int d;
    // Set by open_line at the first wall line. While it is false nothing has been printed, and
    // write_direction leaves out the total and the bottom rule.
    bool open = false;
};

const char* const table_top = " ┌────┬──────┬────┬──────────┬─────┬─────┐";
const char* const table_separator = " ├────┼──────┼────┼──────────┼─────┼─────┤";
const char* const table_bottom = " └────┴──────┴────┴──────────┴─────┴─────┘";
const char* const table_headers[2] = {
    " │  通り  │  項目　    │単位荷重│  面積または長さ    │   重量   │ 合計重量 │",
    " │        │            │ (N/m2) │  (m x m), (m2)     │  Wi0(kN) │  Wi(kN)  │"};
const char* const direction_letters[2] = {"Ｘ", "Ｙ"};
constexpr int weight_table_start_lines = 64;
constexpr int weight_page_lines = 70;

// Serves the start of the table and each page break, so a continued page names its storey and
// direction again.
void write_table_heading(const weight_table& table) {
    put_text_line(platform::format_text(" %d階 %s方向",
                                        table.storey + vkcom.zone_info.storey_number_offset,
                                        direction_letters[table.d]));
    put_text_line(table_top);
    for (const char* header : table_headers) put_text_line(header);
}

// Called once per wall line and not per row, so a page break is considered between lines and not
// among the rows of one. The separator comes after the break test, which gives a repeated heading
// its own separator too.
void open_line(weight_table& table) {
    if (!table.open) {
        keep_lines_together(weight_table_start_lines);
        put_text_line(" ");
        write_table_heading(table);
        table.open = true;
    }
    break_table_page(weight_page_lines, table_bottom, [&table] { write_table_heading(table); });
    put_text_line(table_separator);
}

// A load item has no quantity to show and leaves the cell blank; this is tested first and wins
// over the wall flag. A wall shows its length by its height, so 3.64 and 2.8 print as 3.64 Ｘ 2.80,
// and other items show an area to three decimals.
std::string quantity_text(const item_factors& factors, double quantity) {
    if (factors.load) return " ";
    if (factors.wall) return platform::format_text("%8.2f  Ｘ%6.2f", quantity, factors.height);
    return platform::format_text("    %10.3f", quantity);
}

// The rows of one pass, the first headed by `name`.
void write_pass(const weight_pass& pass, const std::string& name, bool band) {
    bool first_row = true;
    for (const weight_row& row : pass.rows) {
        const std::string head = first_row ? name : "  ";
        const std::string unit =
            row.factors.load ? " " : platform::format_text("%7.0f", row.factors.unit);
        // The total column is filled on the row that closes a sum and stays empty on the others.
        const std::string total = row.closes ? platform::format_text("%9.3f", row.sum) : "";
        // Both formats take the same arguments in the same order and differ in the first column
        // alone, where the band mark is centred and a line name is left-aligned.
        put_text_line(platform::format_text(band ? " │   %2s   │%-12s│%-8s│%-20s│%9.3f │%-10s│"
                                                 : " │%-8s│%-12s│%-8s│%-20s│%9.3f │%-10s│",
                                            head.c_str(), row.label.c_str(), unit.c_str(),
                                            quantity_text(row.factors, row.quantity).c_str(),
                                            row.weight, total.c_str()));
        first_row = false;
    }
}

void write_direction(int storey, int d) {
    const direction_weights weights = weigh_direction(storey, d);
    weight_table table{storey, d};
    for (const line_weights& line : weights.lines) {
        open_line(table);
        write_pass(line.band, "～", true);
        // Sets the band's sum apart from the line's own rows; a band without a sum runs straight
        // on into them.
        if (line.band.summed) put_text_line(table_separator);
        // A wall line of direction d lies on a grid line of the other direction, so X walls (d =
        // 0) take their name from the Y grid.
        write_pass(line.own, grid_name(1 - d, line.line), false);
    }
    if (!table.open) return;
    put_text_line(table_separator);
    put_text_line(platform::format_text(
        " │   計   │            │        │                    │          │%9.3f │", weights.total));
    put_text_line(table_bottom);
}

}  // namespace

int print_storey_weight_table(int storey, int, int) {
    // Tested before weigh_direction is called, so a storey that is refused is neither weighed nor
    // printed.
    if (!weighed_storey(storey)) return 0;
    for (int d = 0; d < 2; ++d) write_direction(storey, d);
    return 0;
}

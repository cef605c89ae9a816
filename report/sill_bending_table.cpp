/*
 * Writes the sill bending check of one storey as a table with a row per M12 column. The columns
 * are visited twice: first to learn whether there are any, which decides between the table and a
 * single line, then to write the rows. The heading is a function of its own because it is repeated
 * after a page break.
 */
#include "report/sill_bending_table.h"

#include "calc/foundation/anchor_bolts.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/sill_bending.h"
#include "geometry/plane_geometry.h"
#include "output/frame_drawing.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/anchor_bolt_tables.h"

#include <string>

namespace {

constexpr int full_page_lines = 80;

const char* const sill_closing = "└─────┴─────┴─────┴──┘";

void put_sill_values(const sill_section& sill) {
    put_text_line(platform::format_text("・土台の短期許容曲げ応力度＝%.2f(N/mm2)",
                                        sill_short_term_bending()));
    // The factor 10 turns the stored size into millimetres: a width of 12 prints as 120mm.
    put_text_line(platform::format_text("・土台寸法＝%dmm×%dmm", whole(sill.width * 10.0),
                                        whole(sill.depth * 10.0)));
    put_text_line("");
}

void put_sill_heading(const sill_section& sill) {
    put_sill_values(sill);
    for (const char* line : {"┌───────────┬─────┬──┐",
                             "│ 　　   柱位置  　　　│　　　　　│　　│",
                             "├─────┬─────┤曲げ応力度│判定│",
                             "│  Ｙ通り  │  Ｘ通り  │　(N/mm2) │　　│",
                             "├─────┼─────┼─────┼──┤"})
        put_text_line(line);
}

}  // namespace

int check_sill_bending(int storey) {
    const sill_section sill = building_sill();
    // values_differ returning 0 means the size equals 0. This test has to precede the first line
    // written, so that -1 leaves the output untouched.
    if (sill.species == 0 || values_differ(sill.width, 0.0) == 0 ||
        values_differ(sill.depth, 0.0) == 0)
        return -1;
    put_text_line("");
    put_text_line("");
    put_text_line("土台の曲げ応力の検定");
    put_text_line("");
    put_text_line("");
    bool any_column = false;
    for_each_m12_sill_column(storey, [&any_column](int, int, double) { any_column = true; });
    if (!any_column) {
        put_sill_values(sill);
        put_text_line(no_column_checked);
        return 0;
    }
    put_sill_heading(sill);
    int previous_y = -1;
    for_each_m12_sill_column(storey, [&](int y, int x, double capacity) {
        double stress = 0.0;
        // The call also fills stress, which the row prints, so it must come before the formatting;
        // a result of 0 means the check holds.
        const char* judgement = sill_bending_stress(12, capacity, stress) == 0 ? "OK" : "NG";
        break_table_page(full_page_lines, sill_closing, [&sill] { put_sill_heading(sill); });
        const std::string x_name = grid_name(0, x);
        // The Y name is printed only where it changes: columns at (2,0), (2,3), (4,1) show it in
        // the first and third rows.
        if (y == previous_y)
            put_text_line(platform::format_text("│　　　　　│ %7s　│ %8.2f │ %s │", x_name.c_str(),
                                                stress, judgement));
        else
            put_text_line(platform::format_text("│ %7s　│ %7s　│ %8.2f │ %s │",
                                                grid_name(1, y).c_str(), x_name.c_str(), stress,
                                                judgement));
        previous_y = y;
    });
    put_text_line(sill_closing);
    return 0;
}

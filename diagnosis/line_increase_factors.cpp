/*
 * Compares the held strength of each wall line with the allowable strength of its grid line and
 * prints the quotient as an increase factor. One table holds both directions: each direction adds
 * its rows to the table left open by the caller, which closes it after the last. The ruled line
 * above a row depends on what stands above it, so it is chosen row by row and again after a page
 * break.
 */
#include "diagnosis/line_increase_factors.h"

#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/missing_curves.h"
#include "diagnosis/storey_table_rows.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

constexpr int page_check_lines = 64;
constexpr int factor_row_break_lines = 82;

const char* const header[] = {
    " ┌─────────┬────┬──────┬──────┬──────┐",
    " │                  │        │保有する耐力│許容する耐力│  割増係数  │",
    " │                  │ 通り名 │(終局耐力Pu)│(許容耐力Pa)│  (Pu/Pa)   │",
    " │                  │        │    (kN)    │    (kN)    │1.0以下は1.0│",
};
const char* const bottom = " └────┴────┴────┴──────┴──────┴──────┘";
// Opens the column that the header keeps merged with its neighbour, so it fits only directly below
// the header. The Y separator crosses columns already open, and the inner one leaves the direction
// cell unruled so that its label spans the rows.
const char* const x_top_separator = " ├────┬────┼────┼──────┼──────┼──────┤";
const char* const y_top_separator = " ├────┼────┼────┼──────┼──────┼──────┤";
const char* const inner_separator = " ├────┤        ├────┼──────┼──────┼──────┤";

void put_header() {
    for (const char* line : header) put_text_line(line);
}

// The allowable strength of the wall line's grid line in the analysis case in force; 0
// for a line without a grid line.
float allowable_strength(int s, int d, int grid) {
    // Grid numbers count from 1 and the rows from 0, so grid 3 reads row 2; 0 means no grid line.
    if (grid < 1 || grid > result_line_rows) return 0.0f;
    return line_allowable_share(vkcom.kcal[s], d, grid - 1);
}

void put_direction(int d) {
    bool first_row = true;
    for (int s : printed_storeys(curve_storey_levels(), non_timber_first_storey())) {
        const std::vector<curve_result_record>& results = line_curve_results[s][d];
        const std::vector<curve_line>& lines = curve_lines[s][d];
        for (size_t i = 0; i < results.size(); ++i) {
            const float pu = results[i].pu;
            const float pa = allowable_strength(s, d, i < lines.size() ? lines[i].grid_number : 0);
            // Pu 150 over Pa 120 gives 1.25; Pu 90 gives 0.75, raised to 1. Without an allowable
            // strength the factor is 1.
            float factor = pa > 0.0001f ? pu / pa : 1.0f;
            if (factor < 1.0f) factor = 1.0f;
            const char* separator =
                first_row ? (d == 0 ? x_top_separator : y_top_separator) : inner_separator;
            // The callback replaces the separator chosen above, because the row then follows a
            // fresh header, in Y as well as X. Setting first_row again passes the row to
            // direction_label as a first one.
            break_table_page(factor_row_break_lines, bottom, [&] {
                put_header();
                first_row = true;
                separator = x_top_separator;
            });
            put_text_line(separator);
            const std::string name = i < lines.size() ? lines[i].name : std::string();
            // Neither Pu nor the factor where the storey's curve carries nothing.
            const bool shown = !held_strength_unevaluated(s, d);
            put_text_line(platform::format_text(
                " │  %2d階  │ %6s │ %6s │%s│%11.2f │%s│", report_storey_number(s),
                direction_label(d, first_row).c_str(), name.c_str(),
                shown_or_blank(shown, platform::format_text("%11.2f ", pu)).c_str(), pa,
                shown_or_blank(shown, platform::format_text(" %10.3f ", factor)).c_str()));
            first_row = false;
        }
    }
}

}  // namespace

int out_line_increase_factors() {
    keep_lines_together(page_check_lines);
    put_text_line("保有水平耐力と許容耐力の比による通り別割増係数の算定");
    put_header();
    for (int d = 0; d < diagnosis_directions; ++d) put_direction(d);
    put_text_line(bottom);
    return 0;
}

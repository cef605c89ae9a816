/*
 * Decides whether every checked diaphragm passes, and turns the wall lines and spans of each
 * direction into table rows. check_diaphragm_omission runs the whole check and writes at most one
 * warning. An irregular plan ends the check before any span is sought, so its result has no
 * directions.
 */
#include "construction/diaphragm_omission.h"

#include "model/storey_ranges.h"
#include "output/calc_logs.h"

#include <cstddef>
#include <utility>

namespace {

bool holds(const diaphragm_span& s) {
    return s.capacity_ok && s.span_ok && s.depth_ok;
}

}  // namespace

std::vector<diaphragm_omission_row> diaphragm_omission_rows(const diaphragm_direction& found) {
    std::vector<diaphragm_omission_row> rows;
    std::size_t current = 0;
    for (const diaphragm_wall_line& w : found.lines) {
        if (!w.selected) continue;
        diaphragm_omission_row row;
        row.wall_line = w;
        const bool has_span = current < found.spans.size();
        if (has_span && w.line == found.spans[current].start_line) {
            row.span_begins = true;
        } else if (has_span && w.line == found.spans[current].end_line) {
            // Advance before testing for a start, or a line shared by two spans would miss the one
            // it begins.
            ++current;
            row.span_begins =
                current < found.spans.size() && w.line == found.spans[current].start_line;
            row.on_span = true;
        }
        if (row.span_begins) {
            row.on_span = true;
            row.span = found.spans[current];
        }
        // A selected line that the pairing passed over still gets a row, with both flags false.
        rows.push_back(row);
    }
    return rows;
}

diaphragm_omission_result diaphragm_omission_of() {
    diaphragm_omission_result result;
    result.plan_regular = diaphragm_plan_regular();
    if (!result.plan_regular) return result;
    for (int storey : load_storey_range()) {
        if (!storey_has_diaphragm(storey)) continue;
        for (int direction = 0; direction < 2; ++direction) {
            diaphragm_omission_direction checked{
                storey, direction,
                diaphragm_omission_rows(find_diaphragm_spans(storey, direction))};
            if (checked.rows.empty()) continue;
            // Each span is tested once, on the row where it begins. Rows without a span leave the
            // verdict as it is.
            for (const diaphragm_omission_row& row : checked.rows)
                if (row.span_begins && !holds(row.span)) result.omissible = false;
            result.directions.push_back(std::move(checked));
        }
    }
    return result;
}

int check_diaphragm_omission() {
    const diaphragm_omission_result result = diaphragm_omission_of();
    if (!result.plan_regular) {
        append_warning_message("ワーニング　この物件は水平構面の計算を省略できません");
        return -1;
    }
    if (!result.omissible) append_warning_message("計算エラー　水平構面計算省略　　NG");
    return 0;
}

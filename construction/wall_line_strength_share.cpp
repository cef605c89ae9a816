/*
 * Finds what part of a storey's wall strength one line carries, and applies that part to the
 * storey's existing strength. Strengths are first divided by the capacity per multiplier; this
 * cancels in the share but sets the scale of the reported sum and of the zero threshold.
 */
#include "construction/wall_line_strength_share.h"

#include "model/building_model.h"
#include "model/storey_result_fields.h"

#include <algorithm>

namespace {

constexpr double no_strength = 0.000001;

// Storey must stay below the slot count because the record at index `storey`, one above its own,
// is addressed too.
bool in_range(int analysis_case, int direction, int storey, int line) {
    return analysis_case >= 0 && analysis_case < analysis_case_count && direction >= 0 &&
           direction <= 1 && storey >= 1 && storey < storey_result_slots && line >= 0 &&
           line < result_line_rows;
}

double wall_units(float strength) {
    const float unit = vkcom.wall_capacity_per_multiplier;
    return unit == 0.0f ? 0.0 : strength / unit;
}

}  // namespace

wall_line_share share_of_wall_line(int analysis_case, int direction, int storey, int line) {
    wall_line_share result;
    if (!in_range(analysis_case, direction, storey, line)) return result;
    result.slot = &vkcom.storey_result_blocks[analysis_case][storey - 1];
    result.upper = &vkcom.storey_result_blocks[analysis_case][storey];
    // Lines across one direction are counted along the other axis, and the clamp keeps the loop
    // inside the result rows.
    const int lines = std::clamp(vkcom.spnmax[1 - direction], 0, result_line_rows);
    for (int l = 0; l < lines; ++l)
        if (result.slot->line_codes[direction][l][1] != 0)
            result.wall_sum += wall_units(result.slot->spfv[direction][l][12]);
    const double own = wall_units(result.slot->spfv[direction][line][12]);
    // Both tests keep a vanishing sum out of the division; 4 units of 10 give a share of 0.4.
    if (own > no_strength && result.wall_sum > no_strength) result.share = own / result.wall_sum;
    return result;
}

double wall_line_allowable_share(int analysis_case, int direction, int storey, int line) {
    const wall_line_share s = share_of_wall_line(analysis_case, direction, storey, line);
    // Leaving here for a missing slot also keeps an out-of-range storey from indexing kcal below.
    if (s.slot == nullptr || s.share == 0.0) return 0.0;
    return s.share * existing_strength(vkcom.kcal[storey - 1], direction);
}

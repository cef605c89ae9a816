/*
 * Judges the current analysis case against the route-2 limits and collects the outcome in shared
 * flags, which judge_route2 clears before the first judgement. Whether the route is needed at all
 * is a separate question, answered from the building's heights alone.
 */
#include "calc/member_design/route2_judgement.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/drift_judgement.h"
#include "calc/member_design/line_drift.h"
#include "calc/member_design/storey_drift.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"

namespace {

constexpr double route2_eccentricity_limit = 0.15;
// Heights above which the building must be checked by route 2 (m).
constexpr double route1_eaves_height = 9.000001;
constexpr double route1_maximum_height = 13.000001;

float eccentricity_ratio_of(storey_result_record& r, int d) {
    return vkcom.general_items.heavy_snow_flag != 0 ? eccentricity_ratio_snow(r, d)
                                                    : eccentricity_ratio_2(r, d);
}

}  // namespace

// The ratio is cut before the comparison: 0.1499 becomes 0.149 and holds, 0.1504 becomes 0.150 and
// fails.
int judge_eccentricity_route2() {
    for (int s : wall_line_storey_range())
        for (int d = 0; d < 2; ++d)
            record_route2_result(route2_eccentricity_flag,
                                 truncate_decimals(eccentricity_ratio_of(vkcom.kcal[s], d), 3) <
                                     route2_eccentricity_limit);
    return 0;
}

void judge_route2() {
    reset_route2_flags();
    judge_eccentricity_route2();
    for (int s : wall_line_storey_range()) check_line_storey_drift(s + 1, 0);
    // Must stay last: it selects analysis case 0 on its way out, and the judgements above have to
    // read the caller's case.
    calc_storey_drift(2);
}

bool route2_required() {
    const storey_heights_area& heights = vkcom.storey_heights;
    return heights.eaves_height > route1_eaves_height ||
           heights.maximum_height > route1_maximum_height;
}

#include "calc/wall_quantity/eccentricity.h"

#include "calc/calc_logs.h"
#include "calc/decimal_cut.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr double default_drift_limit = 150;  // n of the allowable drift angle 1/n

// Denominator n of the drift angle 1/n of a storey of height `height` (m) whose
// displacement is `displacement` (cm); 0 when it does not move.
double drift_denominator(double height, double displacement, double least_displacement) {
    return displacement > least_displacement ? height * 100 / displacement : 0.0;
}

// Whether storey q (from the bottom) of the timber part keeps its drift under the limit
// in direction d, from its allowable strength Qa (N) and seismic shear Qi (kN).
bool drift_accepted(const wall_step_work& work, int q, int d) {
    const design_policy_area& policy = vkcom.design_policy;
    const bool concrete_first = vkcom.building_shape.structure_kind > 1;
    if (concrete_first && q == 0) {
        const double shift = (d == 0 ? policy.seismic_displacement_x : policy.seismic_displacement_y);
        const double ratio =
            drift_denominator(policy.first_storey_structural_height, shift * 100, 1e-6);
        return ratio >= policy.allowable_drift_first;
    }
    const double height = vkcom.storey_heights.storey_height[q];
    const double strength = d == 0 ? work.px_red[q] : work.py_red[q];
    const double shear = work.qi[q][d];
    const bool resisted = strength > 1e-6;
    const double displacement =
        resisted ? height * 100 * (1.0 / 150) * (shear * 1000 / strength) : 0.0;
    // Walls and no shear: the storey does not move at all.
    if (resisted && displacement <= 1e-7) return true;
    const double ratio = drift_denominator(height, displacement, 1e-7);
    double limit = default_drift_limit;
    if (concrete_first || policy.secondary_design_flag != 0)
        limit = q == 0 ? policy.allowable_drift_first : policy.allowable_drift_upper;
    if (truncate_decimals(ratio, 2) < limit) return false;
    return !(concrete_first && ratio < policy.allowable_drift_upper);
}

}  // namespace

int calc_eccentricity(int) {
    // The storey results keep their values until the eccentricity step is built.
    return 0;
}

int check_storey_drift(wall_step_work& work) {
    const char* const direction_names[2] = {"Ｘ", "Ｙ"};
    const int offset = vkcom.zone_info.storey_number_offset;
    for (int d = 0; d < 2; ++d)
        for (int q = std::min(vkcom.kai, 3) - 1; q >= 0; --q)
            if (!drift_accepted(work, q, d))
                append_warning_message(platform::format_text(
                    "計算エラー   階[ %d ]   %s方向の層間変形角が大きすぎます。", q + offset + 1,
                    direction_names[d]));
    return 0;
}

/*
 * Supplies the limits, heights and storey counts of the drift checks from the building model and
 * judges single drift angles against a limit. Results gather in one process-wide flag array, which
 * reset_route2_flags must clear before a new run, since a failure is never overwritten by a later
 * success. The judgement and the printed angle share one truncation, so a table cannot show a
 * value that contradicts its verdict.
 */
#include "calc/member_design/drift_judgement.h"

#include "calc/decimal_cut.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <algorithm>

int route2_judgement_flags[route2_flag_count];

namespace {

constexpr float default_drift_divisor = 120.0f;
constexpr float least_drift_divisor = 0.0001f;
// Without the second design every storey keeps to the quasi-fireproof limit 1/150.
constexpr float default_drift_limit = 150.0f;
constexpr int max_rc_storeys = 3;
constexpr int penthouse_level = 3;

}  // namespace

void reset_route2_flags() {
    std::fill(route2_judgement_flags, route2_judgement_flags + route2_flag_count, 0);
}

void record_route2_result(int flag, bool passed) {
    int& value = route2_judgement_flags[flag];
    if (!passed)
        value = 2;
    else if (value == 0)
        value = 1;
}

const char* route2_symbol(int value) {
    switch (value) {
        case 1:
            return "○";
        case 2:
            return "×";
        default:
            return "－";
    }
}

float drift_divisor() {
    const float k = vkcom.design_policy.stiffness_drift_angle;
    return k < least_drift_divisor ? default_drift_divisor : k;
}

// The storey count is clamped before the penthouse is added, so the result never exceeds
// storey_slot_count.
int numbered_storey_count() {
    const bool penthouse = vkcom.penthouse_flag != 0 && vkcom.penthouse_as_fourth != 0;
    return std::clamp(vkcom.kai, 0, storey_slot_count - 1) + (penthouse ? 1 : 0);
}

int rc_base_storeys() {
    const int count = vkcom.zone_info.storey_number_offset;
    return count >= 0 && count <= max_rc_storeys ? count : 0;
}

float timber_storey_height(int s) {
    // Tested before the range check, because the fourth level has its own field and only indices 0
    // to 2 reach the height array.
    if (s == penthouse_level) return vkcom.storey_heights.penthouse_storey_height;
    if (s < 0 || s > penthouse_level) return 0.0f;
    return vkcom.storey_heights.storey_height[s];
}

float drift_limit(int s) {
    const design_policy_area& policy = vkcom.design_policy;
    const bool timber_first = vkcom.building_shape.structure_kind <= 1;
    // The fixed limit applies only to structure kinds up to 1; other kinds read the policy's
    // limits even when the secondary design is off.
    if (timber_first && policy.secondary_design_flag == 0) return default_drift_limit;
    return s == 0 ? policy.allowable_drift_first : policy.allowable_drift_upper;
}

float rc_drift_limit() {
    return vkcom.design_policy.allowable_drift_first;
}

double printed_drift_angle(double angle) {
    return truncate_decimals(angle, 2);
}

// Truncation comes before the comparison: 149.998 becomes 149.99 and fails a limit of 150,
// although rounding would have let it pass.
drift_verdict judge_drift_angle(double angle, float limit) {
    const double cut = printed_drift_angle(angle);
    return {cut, cut >= limit};
}

std::string drift_verdict_text(const drift_verdict& verdict, float limit) {
    return platform::format_text("%s%3d %s", verdict.passed ? "≧" : "＜", static_cast<int>(limit),
                                 verdict.passed ? "OK" : "NG");
}

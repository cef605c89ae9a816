/*
 * Builds one row per storey with its height, drifts and drift angles, then compares the angles
 * across the levels for the stiffness ratio. The rows are made afresh from the selected analysis
 * case, so that case must be chosen before the call. storey_drift_rows feeds both the route-2
 * judgement and the warning log, and both use the same test of the ratio. calc_storey_drift
 * changes the selected case; the log function does not select one.
 */
#include "calc/member_design/storey_drift.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/drift_judgement.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "platform/text.h"

namespace {

// This is 1 / 0.6, so that Fs falls to exactly the 1.0 of a passing level as Rs reaches 0.6.
constexpr double fs_slope = 1.6666666666666667;

const char* const direction_letters[2] = {"Ｘ", "Ｙ"};

// Height is in m and drift in cm, hence the 100: 2.8 m with 1.4 cm gives 200, read as 1/200. A
// zero drift gives angle 0 instead of a division by zero, and that 0 then counts as such in the
// stiffness sum.
float angle_of(float height, float drift) {
    return drift == 0.0f ? 0.0f : height * 100.0f / drift;
}

storey_drift_row timber_storey_row(int storey) {
    storey_drift_row row;
    const int s = storey - 1;
    row.number = storey + rc_base_storeys();
    row.level = row.number;
    row.limit = drift_limit(s);
    const design_policy_area& policy = vkcom.design_policy;
    // A first storey not of timber has its displacements entered directly, in m, and they become
    // cm here. ratio_shown stays false because no shear ratio is involved.
    if (vkcom.building_shape.structure_kind > 1 && storey == 1) {
        row.height = policy.first_storey_structural_height;
        row.drift[0] = policy.seismic_displacement_x * 100.0f;
        row.drift[1] = policy.seismic_displacement_y * 100.0f;
    } else {
        row.height = timber_storey_height(s);
        row.ratio_shown = true;
        for (int d = 0; d < 2; ++d) {
            row.ratio[d] = seismic_shear_ratio(vkcom.kcal[s], d);
            // The height cancels out in the angle, which comes to the divisor over the ratio. With
            // a divisor of 120, 3 m and a ratio of 0.8 the drift is 300 / 120 * 0.8 = 2 cm and the
            // angle 300 / 2 = 150.
            row.drift[d] = row.height * 100.0f / drift_divisor() * row.ratio[d];
        }
    }
    for (int d = 0; d < 2; ++d) row.angle[d] = angle_of(row.height, row.drift[d]);
    return row;
}

// Concrete storey r (from 1): height and drifts (cm) as the Ai input holds them.
storey_drift_row rc_storey_row(int r) {
    const float* data = vkcom.zone_info.rc_storey_data[r - 1];
    storey_drift_row row;
    row.number = r;
    row.level = r;
    row.height = data[0];
    row.drift[0] = data[2];
    row.drift[1] = data[3];
    row.limit = rc_drift_limit();
    for (int d = 0; d < 2; ++d) row.angle[d] = angle_of(row.height, row.drift[d]);
    return row;
}

// The level indexes the array directly, so it has to stay within 1 to 7. Levels without a row keep
// angle 0.
storey_drift_angles angles_of(const std::vector<storey_drift_row>& rows) {
    storey_drift_angles angles;
    for (const storey_drift_row& row : rows)
        for (int d = 0; d < 2; ++d) angles.angle[row.level][d] = row.angle[d];
    return angles;
}

}  // namespace

// The storeys of the current analysis case from the top: the timber storeys, then the
// concrete ones.
std::vector<storey_drift_row> storey_drift_rows() {
    std::vector<storey_drift_row> rows;
    for (int storey = numbered_storey_count(); storey >= 1; --storey)
        rows.push_back(timber_storey_row(storey));
    for (int r = rc_base_storeys(); r >= 1; --r) rows.push_back(rc_storey_row(r));
    return rows;
}

stiffness_direction stiffness_of(const storey_drift_angles& angles, int d) {
    stiffness_direction direction;
    const int top = numbered_storey_count() + rc_base_storeys();
    for (int level = 1; level <= top; ++level) direction.sum += angles.angle[level][d];
    // The mean divides by the timber storeys alone, though the sum holds the concrete ones.
    const int storeys = numbered_storey_count();
    direction.mean = storeys == 0 ? 0.0 : direction.sum / storeys;
    for (int level = top; level >= 1; --level) {
        const float angle = angles.angle[level][d];
        // γs × n / Σγs rather than γs / mean: a ratio that is 0.6 on paper is 0.6 exactly.
        const double ratio = direction.mean == 0.0 ? 0.0 : angle * storeys / direction.sum;
        // For two timber storeys with angles 100 and 400, the lower ratio is 100 * 2 / 500 = 0.4
        // and its factor 2 - 0.667, about 1.33. The test uses the cut ratio but the factor the
        // uncut one, so 0.599 fails and gives about 1.002.
        const float factor =
            stiffness_ratio_holds(ratio) ? 1.0f : static_cast<float>(2.0 - fs_slope * ratio);
        direction.levels.push_back({level, angle, ratio, factor});
    }
    return direction;
}

storey_drift_angles current_drift_angles() {
    return angles_of(storey_drift_rows());
}

int calc_storey_drift(int mode) {
    // The angles are taken before case 0 is selected below, so they belong to the caller's case. A
    // caller that goes on working with another case must select it again, whatever the mode.
    const storey_drift_angles angles = current_drift_angles();
    if (mode == 2) judge_stiffness_ratio(angles);
    select_analysis_case(0);
    return 0;
}

int judge_stiffness_ratio(const storey_drift_angles& angles) {
    for (int d = 0; d < 2; ++d)
        for (const stiffness_level& level : stiffness_of(angles, d).levels)
            record_route2_result(route2_stiffness_flag, stiffness_ratio_holds(level.ratio));
    return 0;
}

double printed_stiffness_ratio(double ratio) {
    return truncate_decimals(ratio, 2);
}

// Fs, the route-2 flag and the log all decide through this function, so a change here moves them
// together.
bool stiffness_ratio_holds(double ratio) {
    return printed_stiffness_ratio(ratio) >= least_stiffness_ratio;
}

int log_storey_drift_failures() {
    const std::vector<storey_drift_row> rows = storey_drift_rows();
    for (int d = 0; d < 2; ++d)
        for (const storey_drift_row& row : rows) {
            const drift_verdict verdict = judge_drift_angle(row.angle[d], row.limit);
            if (verdict.passed) continue;
            append_warning_message(platform::format_text(
                "計算エラー   階[ %d] [ %s方向] 層間変形角の計算で NG があります。[%d][%.2f]",
                row.number, d == 0 ? "X" : "Y", static_cast<int>(row.limit), verdict.angle));
        }
    // Reuses the rows judged above, so both groups of warnings rest on the same figures.
    const storey_drift_angles angles = angles_of(rows);
    for (int d = 0; d < 2; ++d)
        for (const stiffness_level& level : stiffness_of(angles, d).levels) {
            if (stiffness_ratio_holds(level.ratio)) continue;
            append_warning_message(platform::format_text(
                "ワーニング   階[ %d ]   ( %s方向 ）   剛性率が小さすぎます。"
                "   Ｒｓ[ %4.2f ]   ＜   %.2f",
                level.level, direction_letters[d], printed_stiffness_ratio(level.ratio),
                least_stiffness_ratio));
        }
    return 0;
}

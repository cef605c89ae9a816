/*
 * Walks the marked wall lines of a storey in one direction, works out each line's drift angle and
 * passes it to a visitor. A frame is loaded first with the height, the limit and the sum of
 * rigidities, because each line's share depends on the whole sum. Each verdict goes into the
 * shared route-2 drift flag before the visitor sees it, so every walk, for whatever purpose,
 * updates that flag.
 */
#include "calc/member_design/line_drift.h"

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

namespace {

constexpr float least_rigidity_sum = 0.000001f;
constexpr float least_share = 0.00001f;
constexpr float least_strength = 0.00001f;

// Expects a fresh frame, since the rigidities are added to whatever sum it holds. Storeys count
// from 1 here but from 0 in the height and limit lookups, hence the subtraction.
bool load_drift_frame(int storey, int d, drift_frame& frame) {
    if (!load_wall_line_frame(storey, d, 0, frame.lines)) return false;
    frame.height = timber_storey_height(storey - 1);
    frame.limit = drift_limit(storey - 1);
    for (int line = 0; line < frame.lines.line_count(); ++line)
        if (frame.lines.marked(line)) frame.sum_rigidity += frame.rigidity(line);
    return true;
}

// A line without share of the rigidity, or a storey without allowable strength, takes no
// drift at all: its angle is 0 and it fails.
line_drift drift_of_line(const drift_frame& frame, int line) {
    const wall_line_frame& f = frame.lines;
    const float share =
        frame.sum_rigidity < least_rigidity_sum ? 0.0f : frame.rigidity(line) / frame.sum_rigidity;
    float ratio = 0.0f;
    if (share >= least_share && f.strength >= least_strength) {
        const float factor = static_cast<float>(
            torsion_factor(f.rigidity, f.gravity, f.distance, f.torsion, f.line_coordinate(line),
                           frame.sum_rigidity, vkcom.torsion_correction, f.ratio)
                .applied);
        const float force = static_cast<float>(f.seismic_shear);
        const float strength = static_cast<float>(f.strength);
        // The share cancels out, leaving factor × force / strength, but it must be non-zero for
        // the division. With 1.1, 40 and 50 the ratio is 0.88; at k = 120 the angle becomes 120 /
        // 0.88 = 136.36, which passes a limit of 120 and fails 150.
        ratio = factor * share * force / (share * strength);
    }
    const float drift = frame.height * 100.0f / drift_divisor() * ratio;
    // Zero drift would divide by zero; the angle 0 stands for it instead.
    const float angle = drift == 0.0f ? 0.0f : frame.height * 100.0f / drift;
    return {line, ratio, drift, angle, judge_drift_angle(angle, frame.limit)};
}

void report_failure(int storey, int d, const drift_frame& frame, const line_drift& drift) {
    append_warning_message(platform::format_text(
        "計算エラー   階[ %d] [ %s方向] [ %s通り] 通り別層間変形角の計算で NG "
        "があります。[%d][%.2f]",
        drift_storey_number(storey), d == 0 ? "X" : "Y", drift_line_name(d, drift.line).c_str(),
        static_cast<int>(frame.limit), drift.verdict.angle));
}

}  // namespace

bool walk_line_drifts(int storey, int d,
                      const std::function<void(const drift_frame&, const line_drift&)>& visit) {
    drift_frame frame;
    if (!load_drift_frame(storey, d, frame)) return false;
    for (int line = 0; line < frame.lines.line_count(); ++line) {
        if (!frame.lines.marked(line)) continue;
        const line_drift drift = drift_of_line(frame, line);
        record_route2_result(route2_drift_flag, drift.verdict.passed);
        visit(frame, drift);
    }
    return true;
}

std::string drift_line_name(int d, int line) {
    return grid_name(1 - d, line);
}

int drift_storey_number(int storey) {
    return storey + rc_base_storeys();
}

// A direction without results is passed over silently and leaves the flag as it was; the return
// value does not tell of it or of any failing line.
int check_line_storey_drift(int storey, int log) {
    for (int d = 0; d < 2; ++d)
        walk_line_drifts(storey, d, [&](const drift_frame& frame, const line_drift& drift) {
            if (log != 0 && !drift.verdict.passed) report_failure(storey, d, frame, drift);
        });
    return 0;
}

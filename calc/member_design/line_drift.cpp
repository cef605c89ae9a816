#include "calc/member_design/line_drift.h"

#include "calc/member_design/drift_judgement.h"
#include "calc/member_design/torsion_correction.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "output/contents_pages.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <functional>
#include <string>

namespace {

constexpr float least_rigidity_sum = 0.000001f;
constexpr float least_share = 0.00001f;
constexpr float least_strength = 0.00001f;

constexpr int contents_entry = 46;
constexpr int table_start_lines = 67;
constexpr int page_lines = 76;
constexpr int direction_end_lines = 80;

const char* const top_rule = " ┌────┬──────┬──────┬──────┬────┐";
const char* const separator_rule = " ├────┼──────┼──────┼──────┼────┤";
const char* const bottom_rule = " └────┴──────┴──────┴──────┴────┘";
const char* const header_lines[2] = {" │  通り  │   Qi/Pi    │    δi     │    γsi    │  判定  │",
                                     " │        │  (地震時)  │    (cm)    │            │        │"};

// One wall line's drift under the storey's seismic shear.
struct line_drift {
    int line;
    float ratio;  // the line's Qi / Pi
    float drift;  // δi (cm)
    float angle;  // γsi
    drift_verdict verdict;
};

// The wall lines of one direction of a storey with what their drift needs.
struct drift_frame {
    wall_line_frame lines;
    float height = 0;        // hi (m)
    float limit = 0;         // limit of γsi
    float sum_rigidity = 0;  // Σr of the wall lines

    float rigidity(int line) const { return static_cast<float>(lines.line_rigidity(line)); }
};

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
        ratio = factor * share * force / (share * strength);
    }
    const float drift = frame.height * 100.0f / drift_divisor() * ratio;
    const float angle = drift == 0.0f ? 0.0f : frame.height * 100.0f / drift;
    return {line, ratio, drift, angle, judge_drift_angle(angle, frame.limit)};
}

// Every wall line of direction d of storey S in index order, judged; false without results.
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

// The lines of loading direction d are the grid lines of the other direction.
std::string line_name(int d, int line) {
    return grid_name(1 - d, line);
}

int storey_number(int storey) {
    return storey + rc_base_storeys();
}

void report_failure(int storey, int d, const drift_frame& frame, const line_drift& drift) {
    append_warning_message(platform::format_text(
        "計算エラー   階[ %d] [ %s方向] [ %s通り] 通り別層間変形角の計算で NG "
        "があります。[%d][%.2f]",
        storey_number(storey), d == 0 ? "X" : "Y", line_name(d, drift.line).c_str(),
        static_cast<int>(frame.limit), drift.verdict.angle));
}

void print_table_head() {
    put_text_line(top_rule);
    put_text_line(header_lines[0]);
    put_text_line(header_lines[1]);
}

// The section heading above the top storey's X table.
void print_section_heading() {
    put_text_line("4.2　　通り別 層間変形角の検討");
    record_contents_page(contents_entry);
    print_drift_formula();
}

void print_direction_table(int storey, int d) {
    bool open = false;
    walk_line_drifts(storey, d, [&](const drift_frame& frame, const line_drift& drift) {
        if (!open) {
            keep_lines_together(table_start_lines);
            if (d == 0 && storey == numbered_storey_count()) print_section_heading();
            put_text_line(platform::format_text(" %d階 %s方向 hi=%.2f(m)", storey_number(storey),
                                                d == 0 ? "Ｘ" : "Ｙ",
                                                static_cast<double>(frame.height)));
            print_table_head();
            open = true;
        }
        if (is_page_full(page_lines)) {
            put_text_line(bottom_rule);
            break_to_fresh_page();
            print_table_head();
        }
        put_text_line(separator_rule);
        put_text_line(platform::format_text(
            " │ %-7s│  %8.3f  │  %8.2f  │  %8.2f  │%s│", line_name(d, drift.line).c_str(),
            static_cast<double>(drift.ratio), static_cast<double>(drift.drift), drift.verdict.angle,
            drift_verdict_text(drift.verdict, frame.limit).c_str()));
    });
    if (!open) return;
    put_text_line(bottom_rule);
    put_text_line("");
}

}  // namespace

int check_line_storey_drift(int storey, int log) {
    for (int d = 0; d < 2; ++d)
        walk_line_drifts(storey, d, [&](const drift_frame& frame, const line_drift& drift) {
            if (log != 0 && !drift.verdict.passed) report_failure(storey, d, frame, drift);
        });
    return 0;
}

int print_line_drift_table(int storey) {
    print_direction_table(storey, 0);
    keep_lines_together(direction_end_lines);
    print_direction_table(storey, 1);
    return 0;
}

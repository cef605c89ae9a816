#include "calc/member_design/storey_drift.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/drift_judgement.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/contents_pages.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

constexpr int contents_entry = 47;
constexpr int drift_table_start_lines = 58;
// Below this stiffness ratio the seismic force is raised by Fs.
constexpr float least_stiffness_ratio = 0.6f;
constexpr double fs_slope = 1.6666666666666667;

const char* const direction_letters[2] = {"Ｘ", "Ｙ"};

// The section headings that a call writes once, above its first case.
bool heading_pending = false;

// One storey of the drift table: the Qi / Pi of each direction where the storey's own
// shear gives it (blank for a first storey not of timber and for concrete storeys).
struct storey_drift_row {
    int number = 0;  // the printed storey number
    int level = 0;   // its level from the bottom
    float height = 0;
    bool ratio_shown = false;
    float ratio[2] = {};
    float drift[2] = {};  // δi (cm)
    float angle[2] = {};  // γsi
    float limit = 0;
};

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
    if (vkcom.building_shape.structure_kind > 1 && storey == 1) {
        row.height = policy.first_storey_structural_height;
        row.drift[0] = policy.seismic_displacement_x * 100.0f;
        row.drift[1] = policy.seismic_displacement_y * 100.0f;
    } else {
        row.height = timber_storey_height(s);
        row.ratio_shown = true;
        for (int d = 0; d < 2; ++d) {
            row.ratio[d] = seismic_shear_ratio(vkcom.kcal[s], d);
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

// The storeys of the current analysis case from the top: the timber storeys, then the
// concrete ones.
std::vector<storey_drift_row> storey_drift_rows() {
    std::vector<storey_drift_row> rows;
    for (int storey = numbered_storey_count(); storey >= 1; --storey)
        rows.push_back(timber_storey_row(storey));
    for (int r = rc_base_storeys(); r >= 1; --r) rows.push_back(rc_storey_row(r));
    return rows;
}

storey_drift_angles angles_of(const std::vector<storey_drift_row>& rows) {
    storey_drift_angles angles;
    for (const storey_drift_row& row : rows)
        for (int d = 0; d < 2; ++d) angles.angle[row.level][d] = row.angle[d];
    return angles;
}

void print_drift_row(const storey_drift_row& row, int d) {
    const std::string ratio =
        row.ratio_shown ? platform::format_text("%8.3f", truncate_decimals(row.ratio[d], 3))
                        : std::string(8, ' ');
    const drift_verdict verdict = judge_drift_angle(row.angle[d], row.limit);
    put_text_line(platform::format_text(" │  │      │%s│  %s  │  %8.2f  │  %8.2f  │%s│",
                                        direction_letters[d], ratio.c_str(),
                                        static_cast<double>(row.drift[d]), verdict.angle,
                                        drift_verdict_text(verdict, row.limit).c_str()));
}

void print_storey_drift_case(int analysis_case) {
    keep_lines_together(drift_table_start_lines);
    if (heading_pending) {
        put_text_line("   層間変形角（令１０９ 条の２ ）");
        print_drift_formula();
        heading_pending = false;
    }
    print_loading_case_heading(analysis_case, 0);
    put_text_line(" ┌─┬───┬─┬──────┬──────┬──────┬────┐");
    put_text_line(" │階│ hi   │方│   Qi/Pi    │    δi     │    γsi    │  判定  │");
    put_text_line(" │  │ (m)  │向│  (地震時)  │    (cm)    │            │        │");
    for (const storey_drift_row& row : storey_drift_rows()) {
        put_text_line(" ├─┼───┼─┼──────┼──────┼──────┼────┤");
        print_drift_row(row, 0);
        put_text_line(platform::format_text(" │ %d│%5.2f ├─┼──────┼──────┼──────┼────┤", row.number,
                                            static_cast<double>(row.height)));
        print_drift_row(row, 1);
    }
    put_text_line(" └─┴───┴─┴──────┴──────┴──────┴────┘");
}

// The stiffness ratio of every level in one direction, from the top.
struct stiffness_level {
    int level;
    float angle;
    float ratio;   // Rs
    float factor;  // Fs
};
struct stiffness_direction {
    float sum = 0;   // Σγs
    float mean = 0;  // mean γs over the timber storeys
    std::vector<stiffness_level> levels;
};

stiffness_direction stiffness_of(const storey_drift_angles& angles, int d) {
    stiffness_direction direction;
    const int top = numbered_storey_count() + rc_base_storeys();
    for (int level = 1; level <= top; ++level) direction.sum += angles.angle[level][d];
    // The mean divides by the timber storeys alone, though the sum holds the concrete ones.
    const int storeys = numbered_storey_count();
    direction.mean = storeys == 0 ? 0.0f : direction.sum / static_cast<float>(storeys);
    for (int level = top; level >= 1; --level) {
        const float angle = angles.angle[level][d];
        const float ratio = direction.mean == 0.0f ? 0.0f : angle / direction.mean;
        const float factor =
            ratio >= least_stiffness_ratio ? 1.0f : static_cast<float>(2.0 - fs_slope * ratio);
        direction.levels.push_back({level, angle, ratio, factor});
    }
    return direction;
}

void print_stiffness_direction(const stiffness_direction& direction, int d) {
    put_text_line(" ├──┼─┼─────┼─────┼─────┼─────┼──┼───┤");
    bool first = true;
    for (const stiffness_level& level : direction.levels) {
        const bool passed = level.ratio > least_stiffness_ratio;
        record_route2_result(route2_stiffness_flag, passed);
        const char* verdict = passed ? "OK" : "NG";
        if (first) {
            put_text_line(platform::format_text(
                " │ %s │ %d│%9.2f │%9.2f │%9.2f │%9.2f │ %s │%6.2f│", direction_letters[d],
                level.level, static_cast<double>(level.angle), static_cast<double>(direction.sum),
                static_cast<double>(direction.mean), static_cast<double>(level.ratio), verdict,
                static_cast<double>(level.factor)));
        } else {
            put_text_line(" │    ├─┼─────┼─────┼─────┼─────┼──┼───┤");
            put_text_line(platform::format_text(
                " │    │ %d│%9.2f │          │          │%9.2f │ %s │%6.2f│", level.level,
                static_cast<double>(level.angle), static_cast<double>(level.ratio), verdict,
                static_cast<double>(level.factor)));
        }
        first = false;
    }
}

// The drift angles of the current analysis case.
storey_drift_angles current_drift_angles() {
    return angles_of(storey_drift_rows());
}

}  // namespace

int print_storey_drift_table(int mode) {
    heading_pending = true;
    for (int c = report_case_first; c < report_case_end; ++c) {
        if (mode == 1) {
            print_storey_drift_case(c);
        } else if (mode == 2) {
            select_analysis_case(c);
            print_stiffness_ratio_table(current_drift_angles(), c);
        }
    }
    heading_pending = false;
    select_analysis_case(0);
    return 0;
}

int calc_storey_drift(int mode) {
    const storey_drift_angles angles = current_drift_angles();
    if (mode == 2) judge_stiffness_ratio(angles);
    select_analysis_case(0);
    return 0;
}

int print_stiffness_ratio_table(const storey_drift_angles& angles, int analysis_case) {
    if (heading_pending) {
        put_text_line("4.3   剛性率                    Ｆｓ : Fes算出用の係数");
        record_contents_page(contents_entry);
        heading_pending = false;
    }
    print_loading_case_heading(analysis_case, 0);
    put_text_line(" ┌──┬─┬─────┬─────┬─────┬─────┬──┬───┐");
    put_text_line(" │方向│階│   γsi   │  Σγsi  │ 平均γs  │ Ｒs ＞0.6│判定│ Ｆs  │");
    for (int d = 0; d < 2; ++d) print_stiffness_direction(stiffness_of(angles, d), d);
    put_text_line(" └──┴─┴─────┴─────┴─────┴─────┴──┴───┘");
    return 0;
}

int judge_stiffness_ratio(const storey_drift_angles& angles) {
    for (int d = 0; d < 2; ++d)
        for (const stiffness_level& level : stiffness_of(angles, d).levels)
            record_route2_result(route2_stiffness_flag, !(level.ratio < least_stiffness_ratio));
    return 0;
}

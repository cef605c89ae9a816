/*
 * Turns the storey curves' strength and stiffness into storey totals, then into drift angle, its
 * inverse, the ratio to the direction's mean and the reduction, and prints both tables. Everything
 * passes through the shared diagnosis_results arrays, so a routine that forms the totals must run
 * before one that computes the ratio. The ratio step may replace the stiffness of storey 0 with
 * that of a concrete or steel first storey, and forming the totals again undoes this. Storey
 * indices start at 0 at the bottom, but seismic forces, kcal and the weight copy start at 1, hence
 * the s + 1 in the code.
 */
#include "diagnosis/storey_stiffness.h"

#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/missing_curves.h"
#include "diagnosis/storey_table_rows.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Used where force / angle would divide by nearly zero. It is finite, so the drift stays
// computable: a force of 500 kN gives about 0.0005 rad and an inverse of about 2000.
constexpr float rigid_first_storey_stiffness = 999999.9f;

diagnosis_result_arrays& stiffness_results() {
    return diagnosis_results;
}

// Adds the wall and column parts, which must be filled beforehand. Storey 0 gets the plain sum
// again, whatever count_non_timber_first_storey wrote there earlier.
void form_storey_totals() {
    for (int s = 0; s < curve_storey_levels(); ++s)
        for (int d = 0; d < diagnosis_directions; ++d) {
            stiffness_results().storey_strength[s][d] = stiffness_results().wall_strength[s][d] + stiffness_results().column_strength[s][d];
            stiffness_results().storey_stiffness[s][d] = stiffness_results().wall_stiffness[s][d] + stiffness_results().column_stiffness[s][d];
            stiffness_results().storey_strength_copy[s][d] = stiffness_results().storey_strength[s][d];
        }
}

// The drift angle (rad) of a first storey of concrete or steel designed by the secondary
// design, from the drift entered under its seismic force; none when the storey does not
// count in the stiffness ratio.
std::optional<double> non_timber_first_storey_angle(int d) {
    const design_policy_area& policy = vkcom.design_policy;
    if (!non_timber_first_storey() || policy.secondary_design_flag == 0) return std::nullopt;
    // The structural height entered for the first storey has priority, and the general storey
    // height is the fallback. With neither there is no angle, and the storey does not count.
    float h = policy.first_storey_structural_height;
    if (h < 0.00001f) h = vkcom.storey_heights.storey_height[0];
    if (h < 0.00001f) return std::nullopt;
    const float drift = d == 0 ? policy.seismic_displacement_x : policy.seismic_displacement_y;
    // h is positive here, so the angle keeps the sign of the drift and stays within a quarter
    // turn. A drift of 20 over a height of 4000 in the same unit gives about 0.005 rad; a drift of
    // 0 gives 0, a value that still counts, unlike nullopt.
    return std::atan2(drift, h);
}

// With a first storey of concrete or steel designed by the secondary design, the first
// storey counts with the stiffness its entered drift under its seismic force gives, as
// rigid without one; returns whether it counts.
bool count_non_timber_first_storey() {
    for (int d = 0; d < diagnosis_directions; ++d) {
        const std::optional<double> angle = non_timber_first_storey_angle(d);
        // Whether an angle exists depends on the policy and the heights, not on the direction.
        // Both directions therefore agree, and this return cannot leave one direction written and
        // the other not.
        if (!angle) return false;
        // Entry 1 of the force array belongs to storey 0. It is replaced together with the
        // stiffness, so that force / stiffness in compute_stiffness_ratio leads back to the
        // entered angle.
        const float force = qi(vkcom.kcal[1], d);
        stiffness_results().storey_seismic_force[d][1] = force;
        // 500 kN at 0.005 rad gives 100000 kN/rad.
        stiffness_results().storey_stiffness[0][d] = std::fabs(*angle) < 0.00001
                                               ? rigid_first_storey_stiffness
                                               : static_cast<float>(force / *angle);
    }
    return true;
}

// Storeys of the stiffness ratio, and the mean rs of each direction.
struct stiffness_ratio_walk {
    std::vector<int> storeys;
    float mean[diagnosis_directions] = {0.0f, 0.0f};
};

// Works in two passes per direction: the first finds every storey's inverse drift and their sum,
// the second divides by the mean, which is known only after the first. The returned storeys and
// means are what put_ratio_box prints.
stiffness_ratio_walk compute_stiffness_ratio() {
    const int n = curve_storey_levels();
    for (int s = 1; s <= n && s <= diagnosis_storeys; ++s)
        stiffness_results().supported_weight_copy[s] = cumulative_weight_a(vkcom.kcal[s]);
    // Must come before the loops below, which read the force and stiffness it writes for storey 0.
    const bool counted = count_non_timber_first_storey();
    stiffness_ratio_walk walk;
    // A concrete or steel first storey that does not count is left out of both the list and the
    // divisor m. With three storeys the list is then 2, 1 and m is 2, so the mean covers just the
    // storeys summed.
    walk.storeys = printed_storeys(n, non_timber_first_storey() && !counted);
    const int m = non_timber_first_storey() && !counted ? n - 1 : n;
    for (int d = 0; d < diagnosis_directions; ++d) {
        float sum = 0.0f;
        for (int s : walk.storeys) {
            const float k = stiffness_results().storey_stiffness[s][d];
            // The thresholds keep both divisions away from zero and give 0 instead. A force of 200
            // kN on 20000 kN/rad gives theta 0.01 and rs 100.
            const float theta = k >= 0.00001f ? stiffness_results().storey_seismic_force[d][s + 1] / k : 0.0f;
            const float rs = theta >= 0.00001f ? 1.0f / theta : 0.0f;
            stiffness_results().drift_angle[s][d] = theta;
            stiffness_results().drift_angle_inverse[s][d] = rs;
            sum += rs;
        }
        // Without every storey's stiffness there is no mean, and no storey has a ratio.
        const bool mean_known = storeys_without_stiffness(d).empty();
        walk.mean[d] = mean_known && m > 0 ? sum / m : 0.0f;
        for (int s : walk.storeys) {
            // Inverses of 100 and 300 have the mean 200 and give the ratios 0.5 and 1.5.
            const float ratio =
                walk.mean[d] >= 0.00001f ? stiffness_results().drift_angle_inverse[s][d] / walk.mean[d] : 0.0f;
            float reduction = 0.0f;
            // The two branches meet at 0.6, where 1 / (2 - 1) is 1. A ratio of 0.5 gives about
            // 0.857 and a ratio of 0 gives 0.5, the lowest value. A reduction of 0 therefore
            // occurs only when the direction has no mean.
            if (mean_known) reduction = ratio < 0.6f ? 1.0f / (2.0f - ratio / 0.6f) : 1.0f;
            stiffness_results().stiffness_ratio[s][d] = ratio;
            stiffness_results().stiffness_ratio_reduction[s][d] = reduction;
            stiffness_results().stiffness_ratio_reduction_copy[s][d] = reduction;
        }
    }
    return walk;
}

void put_stiffness_lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) put_text_line(line);
}

// A storey's row of the stiffness-ratio table; a storey whose curve is missing shows only
// its seismic force, having no stiffness to drift by.
std::string stiffness_ratio_row(int s, int d, const std::string& label) {
    if (held_strength_unevaluated(s, d))
        return platform::format_text(" │  %2d階  │ %6s │%8.2f│        │        │        │        │",
                                     report_storey_number(s), label.c_str(),
                                     stiffness_results().storey_seismic_force[d][s + 1]);
    // The ratio depends on the whole direction, so it can be blank although this storey's own
    // stiffness and drift are printed.
    const std::string ratio =
        shown_or_blank(storeys_without_stiffness(d).empty(),
                       platform::format_text("%8.2f", stiffness_results().stiffness_ratio[s][d]));
    return platform::format_text(
        " │  %2d階  │ %6s │%8.2f│%8.1f│%8.3f│%8.1f│%s│", report_storey_number(s), label.c_str(),
        stiffness_results().storey_seismic_force[d][s + 1], stiffness_results().storey_stiffness[s][d],
        stiffness_results().drift_angle[s][d], stiffness_results().drift_angle_inverse[s][d], ratio.c_str());
}

// A storey's row of the strength and stiffness table; blank for a storey whose curve is
// missing.
std::string strength_stiffness_row(int s, int d, const std::string& label) {
    if (held_strength_unevaluated(s, d))
        return platform::format_text(" │  %2d階  │ %6s │            │            │",
                                     report_storey_number(s), label.c_str());
    return platform::format_text(" │  %2d階  │ %6s │%10.2f  │%10.1f  │", report_storey_number(s),
                                 label.c_str(), stiffness_results().storey_strength[s][d],
                                 stiffness_results().storey_stiffness[s][d]);
}

void put_ratio_box(const stiffness_ratio_walk& walk, int d) {
    put_stiffness_lines({" ┌─────────┬────┬────┬────┬────┬────┐",
               " │                  │地震力　│　剛性　│  層間  │層間変形│ 剛性率 │",
               d == 0 ? " │                  │  ＱE   │        │ 変形角 │角の逆数│  Ｒｓ  │"
                      : " │                  │ ＱE    │        │ 変形角 │角の逆数│  Ｒｓ  │",
               " │                  │  (kN)  │(kN/rad)│  (rad) │  ｒｓ  │        │"});
    put_storey_rows(walk.storeys, d, " ├────┬────┼────┼────┼────┼────┼────┤",
                    " ├────┤        ├────┼────┼────┼────┼────┤",
                    [d](int s, const std::string& label) { return stiffness_ratio_row(s, d, label); });
    // The bottom edge stays open around the fourth figure column, so that the cell with the mean
    // of the inverses hangs directly below that column.
    put_text_line(" └────┴────┴────┴────┴────┼────┼────┘");
    // The notes are fetched before the mean is printed because their presence also decides whether
    // the mean's cell stays blank.
    const std::vector<std::string> notes = stiffness_ratio_notes(d);
    put_text_line("                                             (平均)│" +
                  shown_or_blank(notes.empty(), platform::format_text("%8.1f", walk.mean[d])) +
                  "│");
    put_text_line("                                                   └────┘");
    for (const std::string& note : notes) put_text_line(note);
    if (first_storey_counted_rigid(d)) put_text_line(rigid_first_storey_note(d));
}

}  // namespace

bool non_timber_first_storey_counted() {
    // Direction 0 can stand for both, since the direction only selects the drift and not whether
    // there is an angle.
    return non_timber_first_storey_angle(0).has_value();
}

bool first_storey_counted_rigid(int direction) {
    const std::optional<double> angle = non_timber_first_storey_angle(direction);
    // The limit must equal the one in count_non_timber_first_storey, or the note would disagree
    // with the stiffness used.
    return angle && std::fabs(*angle) < 0.00001;
}

std::string rigid_first_storey_note(int direction) {
    return platform::format_text(
        "  ※%2d階 %s：層間変位の入力がないため剛とみなして剛性率を算定します",
        report_storey_number(0), direction_label(direction, true).c_str());
}

// Column parts are set to zero, so the totals equal the values of the curves. The totals must be
// formed before the rows are put, because the rows read them from the shared arrays.
int out_strength_stiffness_table() {
    for (int s = 0; s < curve_storey_levels(); ++s)
        for (int d = 0; d < diagnosis_directions; ++d) {
            stiffness_results().wall_strength[s][d] = storey_curve_results[s][d].pu;
            stiffness_results().wall_stiffness[s][d] = storey_curve_results[s][d].k;
            stiffness_results().column_strength[s][d] = 0.0f;
            stiffness_results().column_stiffness[s][d] = 0.0f;
        }
    form_storey_totals();
    keep_lines_together(72);
    put_stiffness_lines({"  耐力と剛性", " ┌─────────┬──────┬──────┐",
               " │                  │   耐  力   │   剛  性   │",
               " │                  │　 （kN)    │  (kN/rad)  │"});
    // A concrete or steel first storey is left out here even when it counts in the stiffness
    // ratio, unlike in the table of compute_stiffness_ratio.
    const std::vector<int> storeys = printed_storeys(curve_storey_levels(), non_timber_first_storey());
    // Both directions share one box: the first opens under the heading with a joint that splits
    // the heading cell, the second continues the columns already there.
    for (int d = 0; d < diagnosis_directions; ++d)
        put_storey_rows(storeys, d,
                        d == 0 ? " ├────┬────┼──────┼──────┤" : " ├────┼────┼──────┼──────┤",
                        " ├────┤        ├──────┼──────┤",
                        [d](int s, const std::string& label) {
                            return strength_stiffness_row(s, d, label);
                        });
    put_text_line(" └────┴────┴──────┴──────┘");
    return 0;
}

int out_stiffness_ratio_table() {
    // Both directions are computed before anything is printed, since the rows read the finished
    // ratios from the shared arrays.
    const stiffness_ratio_walk walk = compute_stiffness_ratio();
    keep_lines_together(50);
    put_stiffness_lines({" ", "　剛性率"});
    for (int d = 0; d < diagnosis_directions; ++d) put_ratio_box(walk, d);
    return 0;
}

// Uses the wall and column values already in the arrays and, unlike out_strength_stiffness_table,
// takes nothing from the curves.
int out_rigid_floor_strength_totals() {
    form_storey_totals();
    return 0;
}

int out_rigid_floor_stiffness_ratio() {
    compute_stiffness_ratio();
    return 0;
}

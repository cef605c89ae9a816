/*
 * Shares a storey's horizontal force among its marked wall lines and raises it where the storey is
 * eccentric. Loading a frame gathers one storey and direction from the global model, and the later
 * steps take their centres, forces and rigidity sums from that frame. The seismic and wind
 * corrections write factors and shears back into the storey result, while the check functions
 * return a share and a ratio and store nothing. Stored shares divide by the marked lines alone;
 * the checks and the torsion factor take the sum that includes the inclined walls.
 */
#include "calc/member_design/torsion_correction.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/line_rigidities.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double least_sum = 0.00001;
constexpr double least_torsion = 0.00001;
constexpr double eccentric_ratio = 0.15;

int report_only = 0;

// Every value other than 1 falls back to variant 0.
int variant_of(int variant) {
    return variant == 1 ? 1 : 0;
}

// The line's share of the storey force in the corrections: over the marked lines alone.
double correction_share(const wall_line_frame& frame, int line) {
    // Without rigidity there is nothing to divide by, so each marked line is given the whole
    // storey force.
    if (std::fabs(frame.sum_lines) < least_sum) return 1.0;
    return frame.line_rigidity(line) / frame.sum_lines;
}

// A frame's share of the storey in the check: over Σα with the inclined walls, the whole
// when the storey has no rigidity.
double check_share(const wall_line_frame& frame, double rigidity) {
    return std::fabs(frame.sum_total) < least_sum ? 1.0 : rigidity / frame.sum_total;
}

// The share stands above and below the division, so callers must first rule out a zero share or
// strength. With factor 1.2, force 50 and strength 80 the ratio is 0.75 for any share.
double checked_ratio(double share, double factor, double force, double strength) {
    return factor * share * force / (share * strength);
}

}  // namespace

torsion_factor_values torsion_factor(double K, double G, double e, double J, double L,
                                     double sum_alpha, int mode, double R_e) {
    // A line beyond the centre of rigidity, away from the centre of gravity, is relieved.
    const bool relieved = (G < K && L > K) || (G >= K && L < K);
    // A storey with next to no torsional stiffness keeps 1.0. Otherwise, with K = 4, G = 5, e = 1,
    // J = 100 and a sum of 10, a line at L = 7 gets 1 + 3 * 10 * 1 / 100 = 1.3, and one at L = 1
    // gets 0.7, which is applied as 1.0.
    double formula = 1.0;
    if (J > least_torsion)
        formula = 1.0 + (relieved ? -1.0 : 1.0) * std::fabs(K - L) * sum_alpha * e / J;
    // The cut comes before the comparison: 0.1509 becomes 0.150 and brings no correction, 0.1515
    // becomes 0.151 and does.
    const bool corrected = (mode == 1 || mode == 2) && truncate_decimals(R_e, 3) > eccentric_ratio;
    return {formula, corrected && formula > 1.0 ? formula : 1.0};
}

// The lines lie across the loading direction, hence the count of the other axis; the clamp keeps
// loops inside the result rows.
int wall_line_frame::line_count() const {
    return std::clamp(vkcom.spnmax[1 - direction], 0, result_line_rows);
}

bool wall_line_frame::marked(int line) const {
    return line_wall_flag(*result, direction, line) != 0;
}

double wall_line_frame::line_rigidity(int line) const {
    return wall_rigidity(line_strength(*result, direction, line));
}

// The leading :: is needed because the member hides the free function of the same name.
double wall_line_frame::line_coordinate(int line) const {
    return ::line_coordinate(*result, direction, line);
}

torsion_factor_values wall_line_frame::factor_at(double coordinate) const {
    return torsion_factor(rigidity, gravity, distance, torsion, coordinate, sum_total,
                          vkcom.torsion_correction, ratio);
}

bool load_wall_line_frame(int storey, int d, int variant, wall_line_frame& frame) {
    // The last slot is refused as a storey because the shear below is read from index storey, one
    // past the storey's own record. The caller's frame is left untouched on failure.
    if (storey < 1 || storey >= storey_result_slots || d < 0 || d > 1) return false;
    frame = wall_line_frame{};
    const int s = storey - 1;
    storey_result_record& r = vkcom.kcal[s];
    frame.result = &r;
    frame.storey_index = s;
    frame.direction = d;
    frame.variant = variant_of(variant);
    const bool snow = vkcom.general_items.heavy_snow_flag != 0;
    if (frame.variant == 1) {
        frame.gravity = gravity_centre(r, d);
        frame.rigidity = rigidity_centre(r, d);
        frame.distance = eccentric_distance(r, d);
    } else {
        frame.gravity = snow ? gravity_centre_snow(r, d) : gravity_centre_axial(r, d);
        frame.rigidity = snow ? rigidity_centre_snow(r, d) : rigidity_centre_2(r, d);
        frame.distance = snow ? eccentric_distance_snow(r, d) : eccentric_distance_2(r, d);
    }
    frame.ratio = snow ? eccentricity_ratio_snow(r, d) : eccentricity_ratio_2(r, d);
    frame.torsion = torsional_stiffness_2(r);
    frame.seismic_shear = qi(vkcom.kcal[storey], d);
    frame.wind_force = wind_shear(r, d);
    frame.strength = existing_strength(r, d);
    // Needs result and direction set above, and the sum cleared by the reset, since it only adds.
    for (int line = 0; line < frame.line_count(); ++line)
        if (frame.marked(line)) frame.sum_lines += frame.line_rigidity(line);
    frame.sum_total = frame.sum_lines;
    walk_inclined_walls(s, d, true,
                        [&frame](const inclined_wall& wall) { frame.sum_total += wall.rigidity; });
    return true;
}

frame_check check_line(const wall_line_frame& frame, double rigidity, double factor,
                       double force) {
    const double share = check_share(frame, rigidity);
    if (share < least_sum || frame.strength < least_sum) return {share, 1.0};
    return {share, checked_ratio(share, factor, force, frame.strength)};
}

frame_check check_inclined_wall(const wall_line_frame& frame, double rigidity, double factor,
                                double force) {
    const double share = check_share(frame, rigidity);
    // Tested before the wall's own rigidity, so a storey without rigidity or strength gives 1.0
    // even for a wall that has none itself.
    if (std::fabs(frame.sum_total) < least_sum || frame.strength < least_sum) return {share, 1.0};
    if (rigidity < least_sum) return {share, 0.0};
    return {share, checked_ratio(share, factor, force, frame.strength)};
}

// A ratio of 0.9996 is cut to 0.999 and passes.
bool ratio_fails(double ratio) {
    return truncate_decimals(ratio, 3) >= 1.0;
}

void calc_torsion_correction_seismic(int storey, int variant) {
    const bool keep_shares = get_wall_ratio_increase_flag() != 0 || get_report_only() != 0;
    for (int d = 0; d < 2; ++d) {
        wall_line_frame frame;
        if (!load_wall_line_frame(storey, d, variant, frame)) return;
        for (int line = 0; line < frame.line_count(); ++line) {
            if (!frame.marked(line)) continue;
            const double factor = frame.factor_at(frame.line_coordinate(line)).applied;
            const double share = correction_share(frame, line);
            if (!keep_shares)
                line_allowable_share(*frame.result, d, line) =
                    static_cast<float>(share * frame.strength);
            // Unmarked lines are skipped, so their stored values stay as they were.
            line_torsion_factor(*frame.result, d, line, frame.variant) = static_cast<float>(factor);
            line_seismic_shear(*frame.result, d, line, frame.variant) =
                static_cast<float>(factor * share * frame.seismic_shear);
        }
    }
}

void calc_torsion_correction_wind(int storey, int variant) {
    for (int d = 0; d < 2; ++d) {
        wall_line_frame frame;
        if (!load_wall_line_frame(storey, d, variant, frame)) return;
        for (int line = 0; line < frame.line_count(); ++line) {
            if (!frame.marked(line)) continue;
            line_wind_factor(*frame.result, d, line, frame.variant) = 1.0f;
            line_wind_shear(*frame.result, d, line, frame.variant) =
                static_cast<float>(correction_share(frame, line) * frame.wind_force);
        }
    }
}

// Returns the new flag, so a caller that wants to restore the former one must read it first.
int set_report_only(int flag) {
    report_only = flag;
    return flag;
}

int get_report_only() {
    return report_only;
}

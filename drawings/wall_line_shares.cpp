#include "drawings/wall_line_shares.h"

#include "calc/member_design/torsion_correction.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"

#include <algorithm>

namespace {

constexpr double no_strength = 0.000001;
constexpr double no_share = 0.00001;

struct line_share {
    double share = 0.0;      // D / ΣD
    double wall_sum = 0.0;   // ΣD, in wall-quantity units
    storey_result_record* slot = nullptr;  // storey S of the case
    storey_result_record* upper = nullptr; // slot S, where Qi of storey S lies
};

bool in_range(int analysis_case, int direction, int storey, int line) {
    return analysis_case >= 0 && analysis_case < analysis_case_count && direction >= 0 &&
           direction <= 1 && storey >= 1 && storey < storey_result_slots && line >= 0 &&
           line < result_line_rows;
}

double wall_units(float strength) {
    const float unit = vkcom.wall_capacity_per_multiplier;
    return unit == 0.0f ? 0.0 : strength / unit;
}

// The line's share of the storey's bearing-wall lines; share 0 when the line or the storey
// has no strength.
line_share share_of_line(int analysis_case, int direction, int storey, int line) {
    line_share result;
    if (!in_range(analysis_case, direction, storey, line)) return result;
    result.slot = &vkcom.storey_result_blocks[analysis_case][storey - 1];
    result.upper = &vkcom.storey_result_blocks[analysis_case][storey];
    const int lines = std::clamp(vkcom.spnmax[1 - direction], 0, result_line_rows);
    for (int l = 0; l < lines; ++l)
        if (result.slot->line_codes[direction][l][1] != 0)
            result.wall_sum += wall_units(result.slot->spfv[direction][l][12]);
    const double own = wall_units(result.slot->spfv[direction][line][12]);
    if (own > no_strength && result.wall_sum > no_strength) result.share = own / result.wall_sum;
    return result;
}

// Torsion factor of the line under earthquake, with the plan's own rigidity sum ΣD.
double torsion_factor(const line_share& s, int direction, int line) {
    storey_result_record& r = *s.slot;
    const bool snow = vkcom.general_items.heavy_snow_flag != 0;
    const double g = snow ? gravity_centre_snow(r, direction) : gravity_centre_axial(r, direction);
    const double c = snow ? rigidity_centre_snow(r, direction) : rigidity_centre_2(r, direction);
    const double e = snow ? eccentric_distance_snow(r, direction)
                          : eccentric_distance_2(r, direction);
    const double ratio = snow ? eccentricity_ratio_snow(r, direction)
                              : eccentricity_ratio_2(r, direction);
    return ::torsion_factor(c, g, e, torsional_stiffness_2(r), line_coordinate(r, direction, line),
                            s.wall_sum, vkcom.torsion_correction, ratio)
        .applied;
}

// Force over the line's share of Qa; 1.0 where there is no share to compare with.
double check_ratio(double force, double share, double qa) {
    if (share < no_share || qa < no_share) return 1.0;
    return force / (share * qa);
}

}  // namespace

double wall_line_shear_share(int mode, int analysis_case, int direction, int storey, int line) {
    const line_share s = share_of_line(analysis_case, direction, storey, line);
    if (s.slot == nullptr || s.share == 0.0) return 0.0;
    const double force = torsion_factor(s, direction, line) * s.share * qi(*s.upper);
    switch (mode) {
    case 0: return force;
    case 1: return check_ratio(force, s.share, existing_strength(*s.slot, direction));
    case 2: return s.share * existing_strength(vkcom.kcal[storey - 1], direction);
    default: return 0.0;
    }
}

double wall_line_wind_share(int mode, int analysis_case, int direction, int storey, int line) {
    const line_share s = share_of_line(analysis_case, direction, storey, line);
    if (s.slot == nullptr || s.share == 0.0) return 0.0;
    const double force = s.share * wind_shear(*s.slot, direction);
    switch (mode) {
    case 0: return force;
    case 1: return check_ratio(force, s.share, existing_strength(*s.slot, direction));
    default: return 0.0;
    }
}

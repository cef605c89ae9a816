/*
 * Works out the force one bearing-wall line takes under earthquake or wind and compares it with
 * the line's strength. Both entry points look up the line's share and storey record first, give 0
 * when there is none, then multiply the share by a storey force and let the mode pick the result.
 * The earthquake path also applies a torsion factor, whose centres and eccentricity come from the
 * snow or the ordinary results according to the heavy-snow flag.
 */
#include "drawings/wall_line_shares.h"

#include "calc/member_design/torsion_correction.h"
#include "construction/wall_line_strength_share.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"

namespace {

constexpr double no_share = 0.00001;

// Torsion factor of the line under earthquake, with the plan's own rigidity sum ΣD.
double torsion_factor(const wall_line_share& s, int direction, int line) {
    // The slot is dereferenced unchecked, so the caller must have ruled out a null one.
    storey_result_record& r = *s.slot;
    const bool snow = vkcom.general_items.heavy_snow_flag != 0;
    const double g = snow ? gravity_centre_snow(r, direction) : gravity_centre_axial(r, direction);
    const double c = snow ? rigidity_centre_snow(r, direction) : rigidity_centre_2(r, direction);
    const double e = snow ? eccentric_distance_snow(r, direction)
                          : eccentric_distance_2(r, direction);
    const double ratio = snow ? eccentricity_ratio_snow(r, direction)
                              : eccentricity_ratio_2(r, direction);
    // The leading :: is needed because this function hides the global one of the same name.
    return ::torsion_factor(c, g, e, torsional_stiffness_2(r), line_coordinate(r, direction, line),
                            s.wall_sum, vkcom.torsion_correction, ratio)
        .applied;
}

// Force over the line's share of Qa; 1.0 where there is no share to compare with.
double check_ratio(double force, double share, double qa) {
    // The share cancels out of the ratio: factor 1.2, storey force 50 and Qa 80 give 0.75 for any
    // usable share. The guard keeps near-zero divisors out.
    if (share < no_share || qa < no_share) return 1.0;
    return force / (share * qa);
}

}  // namespace

double wall_line_shear_share(int mode, int analysis_case, int direction, int storey, int line) {
    const wall_line_share s = share_of_wall_line(analysis_case, direction, storey, line);
    if (s.slot == nullptr || s.share == 0.0) return 0.0;
    // The storey force is read from the upper record, but the torsion data and Qa from slot.
    const double force = torsion_factor(s, direction, line) * s.share * qi(*s.upper);
    switch (mode) {
    case 0: return force;
    case 1: return check_ratio(force, s.share, existing_strength(*s.slot, direction));
    case 2: return wall_line_allowable_share(analysis_case, direction, storey, line);
    default: return 0.0;
    }
}

double wall_line_wind_share(int mode, int analysis_case, int direction, int storey, int line) {
    const wall_line_share s = share_of_wall_line(analysis_case, direction, storey, line);
    if (s.slot == nullptr || s.share == 0.0) return 0.0;
    const double force = s.share * wind_shear(*s.slot, direction);
    switch (mode) {
    // Without a torsion factor, mode 1 comes down to wind shear over Qa.
    case 0: return force;
    case 1: return check_ratio(force, s.share, existing_strength(*s.slot, direction));
    default: return 0.0;
    }
}

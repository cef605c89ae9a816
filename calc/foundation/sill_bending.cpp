// The sill's bending next to the anchor bolts.
#include "calc/foundation/sill_bending.h"

#include "calc/foundation/anchor_bolts.h"

#include <algorithm>

namespace {

constexpr double least_sill_size = 0.00001;  // cm
constexpr double longest_lever = 300.0;      // mm
constexpr double lever_moment = 2400.0;      // kN·mm: lever = this / Q
// Shown for a sill with no section left beside the bolt hole.
constexpr double stress_without_section = 9999.99;

}  // namespace

int sill_bending_stress(int bolt_size, double force, double& stress) {
    const sill_section sill = building_sill();
    if (sill.species == 0 || sill.width < least_sill_size || sill.depth < least_sill_size)
        return -1;
    const double lever = std::min(lever_moment / force, longest_lever);
    const double depth = sill.depth * 10.0;
    const double modulus = (sill.width * 10.0 - (bolt_size + 2)) * depth * depth / 6.0;  // mm3
    if (modulus <= 0.0) {
        stress = stress_without_section;
        return -1;
    }
    stress = force * 1000.0 * lever / modulus;
    return sill_short_term_bending() >= stress ? 0 : -1;
}

/*
 * Derives the calculation's values from the entered ones and the performance grades, writing them
 * to separate effective fields, so a repeated run starts from the entered values again and never
 * compounds a factor.
 */
#include "model/effective_general_items.h"

#include "model/building_model.h"

#include <cmath>

namespace {

// The grades are item indexes of their lists: 0 not evaluated, 1 grade 1, 2 grade 2, ...
constexpr float wall_capacity_per_multiplier = 1960.0f;

float raised_at_grade_2(int grade, float factor) { return grade == 2 ? factor : 1.0f; }

// Grades 0 and 1, and any other number, leave the value unraised. An entered 0.2 becomes 0.25 at
// grade 2 and 0.3 at grade 3.
float seismic_grade_factor(int grade) {
    if (grade == 2) return 1.25f;
    if (grade == 3) return 1.5f;
    return 1.0f;
}

}  // namespace

int derive_effective_general_items() {
    building_model_record& m = vkcom;
    const general_items_area& g = m.general_items;
    m.effective_shear_coefficient = g.shear_coefficient * seismic_grade_factor(m.seismic_grade);
    m.effective_velocity_pressure_reduction =
        g.velocity_pressure_reduction * raised_at_grade_2(m.wind_grade, 1.2f);
    m.effective_heavy_snow_unit_weight =
        m.heavy_snow_unit_weight * raised_at_grade_2(m.snow_grade, 1.2f);
    return 0;
}

int settle_wall_capacity_per_multiplier() {
    float& capacity = vkcom.wall_capacity_per_multiplier;
    // NaN and infinity fail this test and stay in the model.
    if (std::isfinite(capacity)) capacity = wall_capacity_per_multiplier;
    return 0;
}

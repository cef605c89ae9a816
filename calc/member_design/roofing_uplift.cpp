/*
 * Works out the wind pressure on the eaves roofing of one direction and sets it against the
 * roofing's allowable uplift. The roof shape decides which directions are checked, but
 * roofing_uplift_of computes whichever direction it is given, so that direction should come from
 * roofing_uplift_directions. Inputs are read from vkcom on each call and nothing is written back
 * to it.
 */
#include "calc/member_design/roofing_uplift.h"

#include "model/building_model.h"
#include "model/field_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int flat_roof = 0;
constexpr int gable_roof = 1;
constexpr int hip_roof = 2;
constexpr int mono_pitch_roof = 3;
constexpr double no_pitch = 0.0001;       // 寸
constexpr double no_uplift = 0.00001;     // N/m2
constexpr double degrees_per_radian = 57.29577951308232;
constexpr int roofing_name_bytes = 127;

// Zb, ZG and α of the velocity pressure; category Ⅳ is computed as Ⅲ.
struct terrain_values {
    double zb, zg, alpha;
};

terrain_values terrain_of_building() {
    if (vkcom.terrain_category == 4) return {5.0, 450.0, 0.2};
    return {vkcom.wind_zb, vkcom.wind_zg, vkcom.wind_alpha};
}

double pitch_of(int direction) {
    const storey_heights_area& heights = vkcom.storey_heights;
    return direction == 0 ? heights.roof_pitch_x : heights.roof_pitch_y;
}

// The pitch is a rise over a run of 10, so a pitch of 4 gives atan(0.4), about 21.8 degrees. A
// flat shape gives 0 even where a pitch is entered.
double roof_angle(int direction) {
    if (vkcom.storey_heights.roof_shape == flat_roof || pitch_of(direction) <= no_pitch) return 0;
    return std::atan2(pitch_of(direction), 10.0) * degrees_per_radian;
}

double allowable_uplift(int direction) {
    const general_items_area& items = vkcom.general_items;
    return direction == 0 ? items.roofing_uplift_x : items.roofing_uplift_y;
}

}  // namespace

bool roofing_uplift_has_allowable(int direction) {
    return allowable_uplift(direction) >= no_uplift;
}

std::string roofing_name_of(int direction) {
    const general_items_area& items = vkcom.general_items;
    return cut_text(direction == 0 ? items.roofing_spec_x : items.roofing_spec_y,
                    roofing_name_bytes);
}

double peak_external_pressure_coefficient(double angle) {
    if (angle <= 10) return -4.3;
    if (angle < 20) return (angle - 10) * 0.1 * -2.2 - 3.2;
    // Climbs from -5.4 at 20 degrees to -3.2 at 30: 21.8 degrees gives 0.396 - 5.4, about -5.0.
    if (angle < 30) return (angle - 20) * 0.1 * 2.2 - 5.4;
    return -3.2;
}

roofing_uplift_figures roofing_uplift_of(int direction) {
    const storey_heights_area& heights = vkcom.storey_heights;
    roofing_uplift_figures figures{};
    figures.angle = roof_angle(direction);
    figures.mean_height = (heights.maximum_height + heights.eaves_height) * 0.5;
    const terrain_values terrain = terrain_of_building();
    // Only the height that enters Er is raised to Zb; figures.mean_height keeps the unraised mean.
    const double height = figures.mean_height <= terrain.zb ? terrain.zb : figures.mean_height;
    figures.er = 1.7 * std::pow(height / terrain.zg, terrain.alpha);
    const double v0 = vkcom.base_wind_speed;
    figures.v0 = v0;
    figures.q = 0.6 * figures.er * figures.er * v0 * v0;
    figures.cpe = peak_external_pressure_coefficient(figures.angle);
    figures.cpi = 0;
    figures.cf = figures.cpe - figures.cpi;
    figures.w = figures.q * figures.cf;
    figures.allowable = allowable_uplift(direction);
    // w is negative for uplift, so its magnitude is compared. In terrain category 4 with a mean
    // height of 5 m, 34 m/s and a pitch of 4, Er is about 0.691, q about 331 and w about -1658, so
    // the roofing must allow at least 1658 N/m2.
    figures.holds = figures.allowable >= std::fabs(figures.w);
    return figures;
}

std::vector<int> roofing_uplift_directions() {
    switch (vkcom.storey_heights.roof_shape) {
    case flat_roof: return {0};
    case gable_roof:
    case mono_pitch_roof:
        for (int direction = 0; direction < 2; ++direction)
            if (pitch_of(direction) > no_pitch) return {direction};
        // With no pitch in either direction the list is empty, which makes roofing_uplift_checked
        // false.
        return {};
    case hip_roof: return {0, 1};
    default: return {};
    }
}

bool roofing_uplift_by_direction() {
    return vkcom.storey_heights.roof_shape == hip_roof;
}

bool roofing_uplift_checked() {
    const std::vector<int> directions = roofing_uplift_directions();
    return std::any_of(directions.begin(), directions.end(),
                       roofing_uplift_has_allowable);
}

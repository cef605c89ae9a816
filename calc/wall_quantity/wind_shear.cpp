// Wind on the building: the heights of the storeys' wind parts, the design velocity
// pressure q and the force coefficient Cf of every level and direction, by the older
// formula a × 60√h or by the 2000 notice q = 0.6 E V0², and from the projected areas the
// wind force and the wind shear of every storey against its allowable strength.
#include "calc/load_transfer/located_message.h"
#include "calc/wall_quantity/storey_forces.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"

#include <algorithm>
#include <cmath>

namespace {

// A height or V0 below this is missing.
constexpr double missing = 0.00000001;

// Slots of the projected areas of the wind-pressure set.
constexpr int area_set = 0;
constexpr int wind_penthouse_upper_slot = 4;
constexpr int lower_slot = 7;  // storeys 2 and 3: slots 7 and 8
constexpr int wind_roof_slot = 9;
constexpr int wind_penthouse_lower_slot = 10;

enum roof_shape { flat_roof = 0, gable_roof = 1, hipped_roof = 2, mono_pitch_roof = 3 };

const storey_heights_area& heights() {
    return vkcom.storey_heights;
}

int timber_storeys() {
    return std::clamp(vkcom.kai, 0, 3);
}

bool penthouse_as_fourth() {
    return vkcom.penthouse_flag != 0 && vkcom.penthouse_as_fourth != 0;
}

// The roof's mean height H (m).
double roof_mean_height() {
    return (double(heights().maximum_height) - heights().eaves_height) / 2 + heights().eaves_height;
}

// Centre heights above ground (m) of the wind parts of storeys 1-3 and of the penthouse.
struct centre_heights {
    double storey[3];
    double penthouse;
};

centre_heights wind_part_centres() {
    const storey_heights_area& h = heights();
    const double floor = h.first_floor_height;
    return {
        {h.storey_height[0] / 2.0 + floor, h.storey_height[1] / 2.0 + h.storey_height[0] + floor,
         h.storey_height[2] / 2.0 + h.storey_height[0] + h.storey_height[1] + floor},
        h.penthouse_storey_height / 2.0 + h.storey_height[0] + h.storey_height[1] +
            h.storey_height[2] + floor};
}

void check_heights() {
    if (heights().maximum_height < missing)
        append_warning_message("入力エラー   最高高さの値が不正です。");
    if (heights().eaves_height < missing)
        append_warning_message("入力エラー   軒高さの値が不正です。");
    const int storeys = timber_storeys() + (penthouse_as_fourth() ? 1 : 0);
    for (int s = 0; s < storeys; ++s) {
        const double height =
            s < 3 ? heights().storey_height[s] : heights().penthouse_storey_height;
        if (height < missing)
            write_located_message(located_at_storey, s, 0, 0, 0, 0, "入力エラー",
                                  "階高の値が不正です。");
    }
}

// The velocity pressure the user entered for level k and direction d (N/m2, 0: none).
double entered_pressure(int level, int d) {
    return level < 4 ? vkcom.direct_velocity_pressures[d * 4 + level]
                     : vkcom.direct_velocity_pressures[8 + d];
}

double pressure_factor() {
    return vkcom.effective_velocity_pressure_reduction;
}

double roof_pitch(int d) {
    return d == 0 ? heights().roof_pitch_x : heights().roof_pitch_y;
}

// Roof pitch angle (degrees) of a rise per 10.
double pitch_angle(double pitch) {
    constexpr double degrees_per_radian = 57.29577951308232;
    return std::atan(0.1 * pitch) * degrees_per_radian;
}

// Gust factor Gf of the terrain category at the building height H.
double gust_factor_at(double height) {
    const int category = vkcom.terrain_category;
    if (category < 1 || category > 4) return 0;
    constexpr double low[4] = {2.0, 2.2, 2.5, 3.1};
    constexpr double high[4] = {1.8, 2.0, 2.1, 2.3};
    constexpr double base[4] = {310, 340, 395, 505};
    constexpr double slope[4] = {1, 1, 2, 4};
    if (height <= 10) return low[category - 1];
    if (height >= 40) return high[category - 1];
    return (base[category - 1] - slope[category - 1] * height) / 150;
}

double gust_height_at(double height) {
    return std::max(double(vkcom.wind_zb), height);
}

// Er = 1.7 (max(Zb, H) / ZG)^α.
double er_at(double height) {
    return 1.7 * std::pow(gust_height_at(height) / vkcom.wind_zg, double(vkcom.wind_alpha));
}

// Windward part Cpe of a sloped roof of the angle (degrees).
double sloped_roof_cpe(double angle) {
    if (angle > 10 && angle < 30) return 0.01 * angle - 0.1;
    if (angle > 30 && angle < 45) return (2 * angle - 30) / 150;
    if (angle > 45 && angle < 90) return angle / 112.5;
    if (angle == 30) return 0.2;
    if (angle == 45) return 0.4;
    if (angle == 90) return 0.8;
    return 0;
}

// The two parts of Cf by the 2000 notice at a level with the height factor kz.
void notice_force_coefficient(wall_step_work& work, int level, int d, bool top, double kz) {
    double windward = 0.8 * kz, other = 0.4;
    const double pitch = roof_pitch(d);
    const int shape = heights().roof_shape;
    if (top && ((shape == gable_roof && pitch > 0) || shape == hipped_roof)) {
        windward = sloped_roof_cpe(pitch_angle(pitch));
        other = 0.5;
    } else if (top && shape == mono_pitch_roof && pitch > 0) {
        other = 0.5;
    } else if (top && shape != flat_roof && shape != gable_roof && shape != mono_pitch_roof) {
        windward = other = 0;
    }
    work.cpe[level][d] = windward;
    work.cpi[level][d] = other;
    work.force_coefficient[level][d] = windward + other;
}

double older_force_coefficient(int d, bool top) {
    if (!top) return 1.2;
    const double pitch = roof_pitch(d);
    const double sloped = 1.3 * std::sin(std::atan(0.1 * pitch));
    switch (heights().roof_shape) {
        case gable_roof:
            return pitch <= 0 ? 1.2 : sloped;
        case hipped_roof:
            return sloped;
        case mono_pitch_roof:
            return pitch <= 0 ? 1.2 : 1.3;
        default:
            return 1.2;
    }
}

// Reference heights of levels 0-4 (m) for the velocity pressure.
void reference_heights(double (&reference)[work_levels], bool notice) {
    const centre_heights centres = wind_part_centres();
    const double roof = roof_mean_height();
    for (int k = 0; k < 3; ++k) reference[k] = centres.storey[k];
    reference[3] = notice && penthouse_as_fourth() ? centres.penthouse : roof;
    reference[4] = roof;
}

// Centre heights of the levels' own wind parts as published, H at the roof.
void set_centre_heights(wall_step_work& work) {
    const centre_heights centres = wind_part_centres();
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 3; ++k) work.wind_centre_height[k][d] = centres.storey[k];
        if (penthouse_as_fourth()) work.wind_centre_height[3][d] = centres.penthouse;
        work.wind_centre_height[timber_storeys() + (penthouse_as_fourth() ? 1 : 0)][d] =
            roof_mean_height();
    }
}

// The areas of the part above storey s and of the storey's own upper part.
void set_part_areas(wall_step_work& work, int storeys) {
    const int top_timber = timber_storeys() - 1;
    const bool penthouse = storeys > timber_storeys();
    for (int d = 0; d < 2; ++d) {
        const float* area = vkcom.wind_areas[area_set][d];
        for (int s = 0; s < storeys; ++s) {
            double above, own;
            if (s > top_timber) {
                above = penthouse_as_fourth() ? area[wind_roof_slot] : 0.0;
                own = area[wind_penthouse_upper_slot];
            } else {
                above = s < top_timber          ? area[lower_slot + s]
                        : !penthouse            ? area[wind_roof_slot]
                        : penthouse_as_fourth() ? area[wind_penthouse_lower_slot]
                                                : area[wind_roof_slot] + area[wind_penthouse_lower_slot];
                own = area[s];
            }
            work.wind_part_areas[d][s][0] = above;
            work.wind_part_areas[d][s][1] = own;
        }
    }
}

void set_storey_forces(wall_step_work& work, int storeys) {
    for (int d = 0; d < 2; ++d)
        for (int s = storeys - 1; s >= 0; --s) {
            double* force = work.wind_part_forces[d][s];
            for (int part = 0; part < 2; ++part) {
                const int level = s + 1 - part;
                force[part] = 0.001 * work.wind_pressure_q[level][d] *
                              work.force_coefficient[level][d] * work.wind_part_areas[d][s][part];
            }
            work.storey_wind_force[d][s] = force[0] + force[1];
            const double above = s == storeys - 1 ? 0.0 : work.wind_shear[d][s + 1];
            work.wind_shear[d][s] = work.storey_wind_force[d][s] + above;
            const double strength = d == 0 ? work.px_red[s] : work.py_red[s];
            if (strength != 0)
                work.wind_shear_ratio[d][s] = work.wind_shear[d][s] / (0.001 * strength);
        }
}

}  // namespace

double older_velocity_pressure(double height) {
    return (0.01 * pressure_factor() * 60 * std::sqrt(height) + 0.9) * 10;
}

void calc_velocity_pressure_old(wall_step_work& work, const double* reference) {
    const int top = calc_storey_count();
    const double a = pressure_factor();
    for (int d = 0; d < 2; ++d)
        for (int k = top; k >= 0; --k) {
            const double entered = entered_pressure(k, d);
            work.wind_pressure_q[k][d] = entered > 0 ? 0.01 * a * entered : older_velocity_pressure(reference[k]);
            work.force_coefficient[k][d] = older_force_coefficient(d, k == top);
        }
}

void calc_velocity_pressure_2000(wall_step_work& work, const double* reference) {
    const int top = calc_storey_count();
    const double roof = roof_mean_height();
    const double gust = gust_factor_at(roof);
    const double er = er_at(roof);
    const double e = er * er * gust;
    const double v0 = vkcom.base_wind_speed;
    const double zb = vkcom.wind_zb;
    const double twice_alpha = 2.0 * vkcom.wind_alpha;
    for (int d = 0; d < 2; ++d)
        for (int k = top; k >= 0; --k) {
            if (v0 < missing)
                write_located_message(located_at_storey, 0, 0, 0, 0, 0, "入力エラー",
                                      "V0の値が不正です。");
            const double entered = entered_pressure(k, d);
            work.wind_pressure_q[k][d] =
                0.01 * pressure_factor() * (entered > 0 ? entered : 0.6 * e * v0 * v0);
            const double kz = roof <= zb           ? 1.0
                              : reference[k] <= zb ? std::pow(zb / roof, twice_alpha)
                                                   : std::pow(reference[k] / roof, twice_alpha);
            notice_force_coefficient(work, k, d, k == top, kz);
            work.gust_height[k][d] = gust_height_at(roof);
            work.gust_factor[k][d] = gust;
            work.e_factor[k][d] = e;
            work.er_factor[k][d] = er;
        }
}

double velocity_pressure(double) {
    const double roof = roof_mean_height();
    const double er = er_at(roof);
    const double v0 = vkcom.base_wind_speed;
    return 0.01 * pressure_factor() * 0.6 * er * er * gust_factor_at(roof) * v0 * v0;
}

int calc_wind_shear(wall_step_work& work) {
    check_heights();
    set_centre_heights(work);
    const bool notice = vkcom.revised_wind_flag != 0;
    double reference[work_levels];
    reference_heights(reference, notice);
    if (notice)
        calc_velocity_pressure_2000(work, reference);
    else
        calc_velocity_pressure_old(work, reference);
    const int storeys = calc_storey_count();
    set_part_areas(work, storeys);
    set_storey_forces(work, storeys);
    return 0;
}

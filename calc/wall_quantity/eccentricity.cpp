/*
 * Measures how far each storey's centre of gravity lies from its centre of rigidity, and
 * separately tests the storey drift. calc_eccentricity runs three stages: gravity centres from the
 * floor regions, rigidity centres from the bearing walls, then distances, radii and ratios. Each
 * stage reads what the one before left in vkcom.kcal, so their order is fixed. Mode 0 redoes the
 * wall quantities first and writes no progress lines or ratio warnings, mode 1 judges the simple
 * ratio and mode 2 the detailed one. Index d is the direction of force, 0 for X and 1 for Y; the
 * centre stored for d is the coordinate across it.
 */
#include "calc/wall_quantity/eccentricity.h"

#include "calc/calc_steps.h"
#include "calc/decimal_cut.h"
#include "calc/member_design/centres.h"
#include "calc/member_design/line_rigidities.h"
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "calc/wall_strengths.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

// Set by calc_eccentricity and read by every later stage: with 2, mode 2 fills the snow centres,
// radii and ratios as well, and with other values they are written as 0.
int snow_case = 0;

namespace {

constexpr double default_drift_limit = 150;  // n of the allowable drift angle 1/n

// Denominator n of the drift angle 1/n of a storey of height `height` (m) whose
// displacement is `displacement` (cm); 0 when it does not move.
double drift_denominator(double height, double displacement, double least_displacement) {
    // Metres become centimetres before the division: a 3 m storey displaced 2 cm gives 300 / 2 =
    // 150, that is 1/150.
    return displacement > least_displacement ? height * 100 / displacement : 0.0;
}

// Whether storey q (from the bottom) of the timber part keeps its drift under the limit
// in direction d, from its allowable strength Qa (N) and seismic shear Qi (kN).
bool drift_accepted(const wall_step_work& work, int q, int d) {
    const design_policy_area& policy = vkcom.design_policy;
    const bool concrete_first = vkcom.building_shape.structure_kind > 1;
    if (concrete_first && q == 0) {
        // A concrete first storey is judged by the displacement entered in the design policy, not
        // by wall strength; the factor 100 below brings it to the centimetres drift_denominator
        // expects.
        const double shift = (d == 0 ? policy.seismic_displacement_x : policy.seismic_displacement_y);
        const double ratio =
            drift_denominator(policy.first_storey_structural_height, shift * 100, 1e-6);
        return ratio >= policy.allowable_drift_first;
    }
    const double height = vkcom.storey_heights.storey_height[q];
    const double strength = d == 0 ? work.px_red[q] : work.py_red[q];
    const double shear = work.qi[q][d];
    // Without strength the displacement stays 0, which avoids dividing by zero; drift_denominator
    // then answers 0, below any positive limit, so a storey without walls is refused.
    const bool resisted = strength > 1e-6;
    // A storey loaded to exactly its allowable strength drifts by 1/150 of its height, and less
    // load gives proportionally less. With 3 m, 60000 N and 30 kN: 300 / 150 * 0.5 = 1 cm, so the
    // ratio is 300.
    const double displacement =
        resisted ? height * 100 * (1.0 / 150) * (shear * 1000 / strength) : 0.0;
    // Walls and no shear: the storey does not move at all.
    if (resisted && displacement <= 1e-7) return true;
    const double ratio = drift_denominator(height, displacement, 1e-7);
    double limit = default_drift_limit;
    // With a concrete first storey, storey 0 has already returned above, so the first-storey limit
    // here serves timber first storeys under secondary design.
    if (concrete_first || policy.secondary_design_flag != 0)
        limit = q == 0 ? policy.allowable_drift_first : policy.allowable_drift_upper;
    if (truncate_decimals(ratio, 2) < limit) return false;
    return !(concrete_first && ratio < policy.allowable_drift_upper);
}

}  // namespace

// Needs the reduced strengths and storey shears of the working record filled in. Failures go to
// the warning log alone: the answer is 0 whatever is found, so a caller cannot branch on it.
int check_storey_drift(wall_step_work& work) {
    const char* const direction_names[2] = {"Ｘ", "Ｙ"};
    const int offset = vkcom.zone_info.storey_number_offset;
    for (int d = 0; d < 2; ++d)
        for (int q = std::min(vkcom.kai, 3) - 1; q >= 0; --q)
            if (!drift_accepted(work, q, d))
                append_warning_message(platform::format_text(
                    "計算エラー   階[ %d ]   %s方向の層間変形角が大きすぎます。", q + offset + 1,
                    direction_names[d]));
    return 0;
}

namespace {

constexpr double least_area = 0.00001;   // m2 of a region or floor that counts
constexpr double least_length = 0.00001;  // m of a wall that counts

bool on(int flag) {
    return flag != 0;
}

bool concrete_first_storey() {
    return vkcom.building_shape.structure_kind > 1;
}

// Storey levels that get centres (the penthouse always) and those that get ratios (the
// penthouse only as a fourth storey).
int centre_levels() {
    return std::min(vkcom.kai + (on(vkcom.penthouse_flag) ? 1 : 0), storey_result_slots);
}
int ratio_levels() {
    const bool fourth = on(vkcom.penthouse_flag) && on(vkcom.penthouse_as_fourth);
    return std::min(vkcom.kai + (fourth ? 1 : 0), storey_result_slots);
}

// The floor area the wall quantities take for storey level s (the penthouse level its own).
float& storey_floor_area(int s) {
    // Returned by reference because calc_gravity_centre writes the area into it when none was
    // entered. The index stops at 2, the last of the three ordinary storeys.
    floor_area_block& areas = vkcom.storey_heights.floor_areas;
    return s == vkcom.kai && on(vkcom.penthouse_flag) ? areas.penthouse_floor_area
                                                      : areas.storey_area[std::min(s, 2)];
}

// x and y count from 1, as the wall records store them, while the table is indexed from 0 with the
// row first. Millimetres become metres.
plane_point node_point(int storey, int x, int y) {
    const node_record& node = vkcom.htbl[storey][y - 1][x - 1];
    return plane_point{node.za[0] * 0.001, node.za[1] * 0.001};
}

// Must hold before node_point is called, which subtracts 1 and indexes the node table unchecked.
bool valid_node(int x, int y) {
    return x >= 1 && y >= 1 && x <= node_grid_size && y <= node_grid_size;
}

// The regions of storey level s: part areas and centroids, the area moments; returns their
// total area (m2).
double region_moments(int s) {
    // The area moments are added to what the record holds, so clear_gravity_values has to run
    // first or a second calculation would count the regions twice.
    storey_result_record& r = vkcom.kcal[s];
    double total = 0;
    for (int y = 0; y < vkcom.spnmax[1]; ++y)
        for (int x = 0; x < vkcom.spnmax[0]; ++x) {
            // Region numbers count from 1; a node whose number falls outside the table carries no
            // region.
            const int k = vkcom.htbl[s][y][x].region_no;
            if (k < 1 || k > regions_per_storey) continue;
            double cx[5], cy[5];
            if (!region_corners(s, vkcom.simplified_regions[s][k - 1], cx, cy)) continue;
            // Corners 0 and 2 are opposite ones: if they share an x or a y, the region is passed
            // over.
            if (cx[2] == cx[0] || cy[2] == cy[0]) continue;
            const double area = polygon_area_xy(4, cx, cy);
            if (area < least_area) continue;
            quad_centroid(cx, cy);
            part_area(r)[k - 1] = static_cast<float>(area);
            // Direction 0 takes the y of the centroid and direction 1 the x, since the lever arm
            // of a force is measured across it. line_rigidity chooses its coordinate the same way,
            // which lets the two centres be subtracted.
            part_centroid(r, 0)[k - 1] = static_cast<float>(cy[4]);
            part_centroid(r, 1)[k - 1] = static_cast<float>(cx[4]);
            area_moment(r, 0) += static_cast<float>(area * cy[4]);
            area_moment(r, 1) += static_cast<float>(area * cx[4]);
            total += area;
        }
    return total;
}

void clear_gravity_values(int s, int mode) {
    storey_result_record& r = vkcom.kcal[s];
    std::fill(part_area(r), part_area(r) + regions_per_storey, 0.0f);
    for (int d = 0; d < 2; ++d) {
        std::fill(part_centroid(r, d), part_centroid(r, d) + regions_per_storey, 0.0f);
        area_moment(r, d) = gravity_centre(r, d) = 0;
        // Modes 0 and 2 leave the axial and snow centres standing; storey_eccentricity reads them
        // in mode 2.
        if (mode == 1) gravity_centre_axial(r, d) = gravity_centre_snow(r, d) = 0;
    }
}

// Line rigidity: Σ bai × (extent along d)² / length over the bearing walls leaving the nodes
// of grid line `line` in direction d, and their mean coordinate across d.
void line_rigidity(int storey, int d, int line, double& rigidity, double& coordinate) {
    rigidity = 0;
    double moment = 0;
    const int count = vkcom.spnmax[d];
    for (int along = 0; along < count; ++along) {
        const int x = d == 0 ? along : line, y = d == 0 ? line : along;
        const int number = vkcom.htbl[storey][y][x].tw[d];
        // Wall numbers count from 1, and a number outside the table means that no wall leaves this
        // node in direction d.
        if (number <= 0 || number > members_per_storey) continue;
        const bearing_wall_record& wall = vkcom.w_h[storey][number - 1];
        if (wall.bai <= 0.00001 || !valid_node(wall.start_x, wall.start_y) ||
            !valid_node(wall.end_x, wall.end_y))
            continue;
        const plane_point a = node_point(storey, wall.start_x, wall.start_y);
        const plane_point b = node_point(storey, wall.end_x, wall.end_y);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length < least_length) continue;
        const double extent = d == 0 ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y);
        const double across = d == 0 ? (a.y + b.y) * 0.5 : (a.x + b.x) * 0.5;
        // A wall along the line counts in full: bai 2 over 2 m gives 2 * 4 / 2 = 4. A slanting one
        // counts less: bai 2 with extent 3 and length 5 gives 2 * 9 / 5 = 3.6.
        const double part = wall.bai * extent * extent / length;
        rigidity += part;
        moment += part * across;
    }
    coordinate = rigidity > 0.0001 ? moment / rigidity : 0.0;
}

void storey_rigidity(int s, int mode) {
    storey_result_record& r = vkcom.kcal[s];
    for (int d = 0; d < 2; ++d) {
        rigidity_moment(r, d) = rigidity_moment_2nd(r, d) = rigidity_centre(r, d) = 0;
        if (mode == 1) rigidity_centre_2(r, d) = rigidity_centre_snow(r, d) = 0;
        rigidity_sums sums;
        // Lines running in direction d are spaced along the other axis, hence the count of 1 - d;
        // the second bound keeps the index within the line rows of the result record.
        for (int line = 0; line < vkcom.spnmax[1 - d] && line < result_line_rows; ++line) {
            line_moment(r, d, line) = line_moment_2nd(r, d, line) = 0;
            double rigidity, coordinate;
            line_rigidity(s, d, line, rigidity, coordinate);
            if (rigidity == 0) continue;
            line_coordinate(r, d, line) = static_cast<float>(coordinate);
            line_moment(r, d, line) = static_cast<float>(rigidity * coordinate);
            line_moment_2nd(r, d, line) = static_cast<float>(rigidity * coordinate * coordinate);
            sums.add(rigidity, coordinate);
        }
        // Inclined walls join the same sums, so this has to come before the totals are stored and
        // the centre is derived from them.
        add_inclined_walls(s, d, false, sums);
        rigidity_moment(r, d) = static_cast<float>(sums.moment);
        rigidity_moment_2nd(r, d) = static_cast<float>(sums.moment_2nd);
        // The divisor is the wall length already published in the record, not a sum made here, so
        // the wall quantities must be up to date. Without walls the centre stays 0.
        const double existing = existing_wall_length(r, d);
        if (existing == 0) continue;
        rigidity_centre(r, d) = static_cast<float>(sums.moment / existing);
        if (mode != 2) continue;
        rigidity_centre_2(r, d) = rigidity_centre(r, d);
        rigidity_centre_snow(r, d) = snow_case == 2 ? rigidity_centre(r, d) : 0.0f;
    }
}

// Jx + Jy from the rigidity second moments and centres of both directions.
double torsional_rigidity(storey_result_record& r, float& (*second_moment)(storey_result_record&, int),
                          float& (*sum)(storey_result_record&, int),
                          float& (*centre)(storey_result_record&, int)) {
    double total = 0;
    for (int d = 0; d < 2; ++d) {
        const double k = centre(r, d);
        // Moves the second moment from the origin to the centre of rigidity. Rigidity 4 at 0 m and
        // 4 at 6 m give 144 about the origin and a centre at 3 m: 144 - 8 * 9 = 72, the same as 2
        // * 4 * 9.
        total += second_moment(r, d) - sum(r, d) * k * k;
    }
    return total;
}

// Divides without a test: callers first make sure that the radius, or the torsional rigidity
// behind it, is not zero.
float ratio_of(double distance, double radius) {
    return static_cast<float>(distance / radius);
}

// Works in passes: clear the old values and take the distances, then the radii, then the ratios,
// and in mode 2 replace the detailed values from the line rigidities. Both directions must finish
// a pass before the next, because the torsional rigidity sums X and Y.
void storey_eccentricity(int s, int mode) {
    storey_result_record& r = vkcom.kcal[s];
    const bool detailed = mode == 2, snow = snow_case == 2;
    for (int d = 0; d < 2; ++d) {
        // A storey that lost its walls keeps no radius or ratio of an earlier run.
        elastic_radius(r, d) = eccentricity_ratio(r, d) = wind_eccentricity_ratio(r, d) = 0;
        if (mode != 0)
            eccentric_distance_2(r, d) = elastic_radius_2(r, d) = eccentricity_ratio_2(r, d) =
                eccentric_distance_snow(r, d) = elastic_radius_snow(r, d) =
                    eccentricity_ratio_snow(r, d) = 0;
        eccentric_distance(r, d) = std::fabs(rigidity_centre(r, d) - gravity_centre(r, d));
        if (detailed) {
            eccentric_distance_2(r, d) =
                std::fabs(rigidity_centre_2(r, d) - gravity_centre_axial(r, d));
            eccentric_distance_snow(r, d) =
                snow ? std::fabs(rigidity_centre_snow(r, d) - gravity_centre_snow(r, d)) : 0.0f;
        }
        // Called once per storey, ahead of the first read of the wind pressure centre; direction 1
        // relies on the same call. It takes the storey counted from 1.
        if (d == 0) calc_wind_pressure_centre(s + 1);
        wind_eccentric_distance(r, d) =
            std::fabs(rigidity_centre_2(r, d) - wind_pressure_centre(r, d));
    }
    const double kr = torsional_rigidity(r, rigidity_moment_2nd, unreduced_wall_length, rigidity_centre);
    torsional_stiffness(r) = static_cast<float>(kr);
    for (int d = 0; d < 2 && kr != 0; ++d) {
        const double existing = existing_wall_length(r, d);
        if (existing == 0) continue;
        // The absolute value keeps the root real if the subtraction in torsional_rigidity ends
        // below zero. A rigidity of 72 over a wall length of 8 gives a radius of 3 m, so a
        // distance of 0.6 m makes a ratio of 0.2.
        const float radius = static_cast<float>(std::sqrt(std::fabs(kr / existing)));
        elastic_radius(r, d) = radius;
        if (detailed) {
            elastic_radius_2(r, d) = radius;
            elastic_radius_snow(r, d) = snow ? radius : 0.0f;
        }
    }
    for (int d = 0; d < 2; ++d) {
        if (elastic_radius(r, d) != 0) {
            eccentricity_ratio(r, d) = ratio_of(eccentric_distance(r, d), elastic_radius(r, d));
            wind_eccentricity_ratio(r, d) =
                ratio_of(wind_eccentric_distance(r, d), elastic_radius(r, d));
        }
        if (detailed && elastic_radius_2(r, d) != 0) {
            eccentricity_ratio_2(r, d) =
                ratio_of(eccentric_distance_2(r, d), elastic_radius_2(r, d));
            eccentricity_ratio_snow(r, d) =
                snow && elastic_radius_snow(r, d) != 0
                    ? ratio_of(eccentric_distance_snow(r, d), elastic_radius_snow(r, d))
                    : 0.0f;
        }
    }
    // The detailed set again, from the line rigidities.
    const double kr2 =
        torsional_rigidity(r, line_rigidity_moment_2nd, existing_wall_length, rigidity_centre_2);
    torsional_stiffness_2(r) = static_cast<float>(kr2);
    // Leaving here keeps the radii and ratios of the first pass. Otherwise the loop below
    // overwrites the detailed, wind and snow values, while elastic_radius and eccentricity_ratio
    // stay as the first pass set them.
    if (kr2 == 0 || !detailed) return;
    for (int d = 0; d < 2; ++d) {
        const double existing = existing_wall_length(r, d);
        if (existing == 0) continue;
        const float radius = static_cast<float>(std::sqrt(std::fabs(kr2 / existing)));
        elastic_radius_2(r, d) = radius;
        elastic_radius_snow(r, d) = snow ? radius : 0.0f;
        eccentricity_ratio_2(r, d) = ratio_of(eccentric_distance_2(r, d), radius);
        wind_eccentricity_ratio(r, d) = ratio_of(wind_eccentric_distance(r, d), radius);
        eccentricity_ratio_snow(r, d) =
            snow ? ratio_of(eccentric_distance_snow(r, d), radius) : 0.0f;
    }
}

void warn_ratio(int s, int d, const char* kind, float ratio, double limit) {
    if (ratio <= limit) return;
    const char* const names[2][2] = {{"Ｘ", "Ｒｅｘ"}, {"Ｙ", "Ｒｅｙ"}};
    append_warning_message(platform::format_text(
        "ワーニング   階[ %d ]   ( %s方向%s ）   偏心率が大きすぎます。   %s[ %5.3f ]   ＞   %.2f",
        s + vkcom.zone_info.storey_number_offset + 1, names[d][0], kind, names[d][1],
        static_cast<double>(ratio), limit));
}

void warn_storey(int s, int mode) {
    if (mode == 0) return;
    storey_result_record& r = vkcom.kcal[s];
    // Any design route other than 0 halves the permitted ratio.
    const double limit = vkcom.design_route != 0 ? 0.15 : 0.3;
    for (int d = 0; d < 2; ++d) {
        if (mode == 1) warn_ratio(s, d, " 簡易", eccentricity_ratio(r, d), limit);
        if (mode == 2) warn_ratio(s, d, "", eccentricity_ratio_2(r, d), limit);
    }
    if (mode == 2 && snow_case == 2)
        for (int d = 0; d < 2; ++d)
            warn_ratio(s, d, " 積雪", eccentricity_ratio_snow(r, d), limit);
}

void log_line(int mode, const char* text) {
    if (mode != 0) append_calc_message(text);
}

}  // namespace

// Expects corners 0 to 3 in order round the figure and writes the centroid into slot 4, which is
// why the arrays hold five.
void quad_centroid(double (&x)[5], double (&y)[5]) {
    plane_point distinct[4];
    int count = 0;
    for (int c = 0; c < 4; ++c) {
        const double dx = x[(c + 1) % 4] - x[c], dy = y[(c + 1) % 4] - y[c];
        // Compares a squared distance, so a corner is dropped when the next one lies closer than
        // about 0.032. A triangle entered with a repeated corner is thus left with three points,
        // whose mean is its exact centroid.
        if (dx * dx + dy * dy >= 0.001) distinct[count++] = plane_point{x[c], y[c]};
    }
    // When all corners coincide nothing was kept; the first one stands for the figure.
    if (count == 0) distinct[count++] = plane_point{x[0], y[0]};
    const auto mean = [](const plane_point* points, int n) {
        plane_point m{0, 0};
        for (int i = 0; i < n; ++i) {
            m.x += points[i].x / n;
            m.y += points[i].y / n;
        }
        return m;
    };
    plane_point centre = mean(distinct, count);
    if (count == 4) {
        // The centroids of the triangles at each corner; the two triangulations by the
        // diagonals meet at the quadrilateral's centroid.
        plane_point corner_centroid[4], off_line[4];
        int off = 0;
        for (int c = 0; c < 4; ++c) {
            const plane_point& before = distinct[(c + 3) % 4];
            const plane_point& after = distinct[(c + 1) % 4];
            const plane_point triangle[3] = {before, distinct[c], after};
            corner_centroid[c] = mean(triangle, 3);
            double distance = 0;
            point_line_distance(before, after, distinct[c], distance);
            // A corner on the line through its neighbours adds no shape. For (0,0), (2,0), (4,0),
            // (0,3) the corner (2,0) drops out, and the mean of the other three is (1.33, 1),
            // where the mean of all four would give (1.5, 0.75).
            if (distance >= 0.0001) off_line[off++] = distinct[c];
        }
        plane_point crossing;
        if (off < 4)
            centre = mean(off_line, off == 2 || off == 3 ? off : 1);
        else if (intersect_segments(corner_centroid[0], corner_centroid[2], corner_centroid[1],
                                    corner_centroid[3], crossing) != 4)
            centre = crossing;
    }
    x[4] = centre.x;
    y[4] = centre.y;
}

// Returns 0 when at least one level has regions, else -1. A level without regions keeps the centre
// 0 that the clearing gave it.
int calc_gravity_centre(int mode) {
    const int levels = centre_levels();
    bool any = false;
    for (int s = 0; s < levels; ++s) {
        clear_gravity_values(s, mode);
        const double total = region_moments(s);
        if (total == 0) {
            // A concrete first storey may go without regions, so it is not reported.
            if (mode == 1 && !(concrete_first_storey() && s == 0))
                append_warning_message(platform::format_text(
                    "入力エラー   階[ %d ]   簡易用図心を配置入力をして下さい。", s + 1));
            continue;
        }
        any = true;
        float& floor = storey_floor_area(s);
        // Only a missing floor area is filled in from the regions; an entered one is kept. The
        // centre is divided by the region total either way, as the moments come from the same
        // regions.
        if (std::fabs(floor) <= 0.00001) floor = static_cast<float>(total);
        storey_result_record& r = vkcom.kcal[s];
        for (int d = 0; d < 2; ++d) gravity_centre(r, d) = static_cast<float>(area_moment(r, d) / total);
    }
    floor_area_block& areas = vkcom.storey_heights.floor_areas;
    // Runs after the loop because the sum needs the storey areas just filled in: 60 and 50 m2 give
    // 110. An entered total is kept.
    if (std::fabs(areas.total_floor_area) <= 0.00001) {
        float sum = 0;
        for (int s = 0; s < levels; ++s) sum += storey_floor_area(s);
        areas.total_floor_area = sum;
    }
    // Storeys are counted from 1 here and taken from the top down; a concrete first storey is left
    // out.
    for (int k = std::min(vkcom.kai, 3); k >= (concrete_first_storey() ? 2 : 1); --k)
        calc_area_centroid(k);
    return any ? 0 : -1;
}

// Returns 0 when any level has wall length in either direction, else -1.
int calc_rigidity(int mode) {
    bool any = false;
    for (int s = 0; s < centre_levels(); ++s) {
        storey_rigidity(s, mode);
        any = any || existing_wall_length(vkcom.kcal[s], 0) != 0 ||
              existing_wall_length(vkcom.kcal[s], 1) != 0;
        // These two count storeys from 1, whereas s counts from 0.
        sum_line_rigidities(s + 1);
        calc_rigidity_centre(s + 1);
    }
    return any ? 0 : -1;
}

// Needs the centres of calc_gravity_centre and calc_rigidity. Ratios over the limit are only
// logged, and the answer is 0 regardless.
int check_eccentricity(int mode) {
    for (int s = 0; s < ratio_levels(); ++s) {
        storey_eccentricity(s, mode);
        warn_storey(s, mode);
    }
    return 0;
}

int calc_eccentricity(int mode) {
    // Modes 1 and 2 skip this and take the wall lengths from the storey results as they stand, so
    // the wall step must have run before them.
    if (mode == 0) {
        calc_bearing_walls();
        calc_steps().check_art46_wall_quantity();
        set_effective_wall_strengths(0);
    }
    if (on(vkcom.general_items.snow_load_flag)) snow_case = 1;
    // Tested last so that heavy snow wins when both flags are set.
    if (on(vkcom.general_items.heavy_snow_flag)) snow_case = 2;
    log_line(mode, "・ 床面積による重心位置の計算");
    calc_gravity_centre(mode);
    log_line(mode, "・ 剛心位置の計算");
    calc_rigidity(mode);
    // The four headings are logged together because check_eccentricity works out all four
    // quantities storey by storey in a single call.
    log_line(mode, "・ 偏心距離の計算");
    log_line(mode, "・ ねじり剛性");
    log_line(mode, "・ 弾力半径");
    log_line(mode, "・ 偏心率");
    check_eccentricity(mode);
    return 0;
}

// Rises in a straight line from 1.0 at a ratio of 0.15 to 1.5 at 0.3, the slope being 0.5 / 0.15;
// a ratio of 0.2 gives 1 + 0.05 * 3.333 = 1.167. Outside that range the factor is held at the
// nearer end.
double eccentricity_factor(float ratio) {
    if (ratio <= 0.15f) return 1.0;
    if (ratio >= 0.3f) return 1.5;
    return 1 + (double(ratio) - 0.15) * 3.3333333333333335;
}

/*
 * Runs the steps of the bearing-wall calculation one after the other on a single shared work
 * record, then copies the results, narrowed to single precision, into the storey result records of
 * the model. Two kinds of index meet in those records: storey values go to the slot of their
 * storey, while level values run from 0 up to and including the storey count, one more than there
 * are storeys. Old results are cleared before the steps run, so a slot the current building does
 * not reach holds zeros instead of values from an earlier run.
 */
#include "calc/wall_quantity/bearing_wall_step.h"

#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_quantity/exterior_walls.h"
#include "calc/wall_quantity/line_wall_quantities.h"
#include "calc/wall_quantity/required_wall_quantities.h"
#include "calc/wall_quantity/storey_forces.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

// Largest difference between the storey heights with the first floor and the eaves
// height that passes (m).
constexpr double height_tolerance = 1.35;

template <typename Value, typename Source>
void copy_values(Value* target, const Source* source, int count) {
    // The cast narrows double to the target's type, so callers choose the precision through the
    // target array.
    for (int k = 0; k < count; ++k) target[k] = static_cast<Value>(source[k]);
}

// Storey values of storey s.
void publish_storey(const wall_step_work& w, int s, storey_result_record& r) {
    // The ratio table is indexed by the storey's position after the zone offset, not by the storey
    // itself: with offset 1, storey 0 takes entry 1, and storey 2 lands on 3, which is outside the
    // table and publishes 0. A negative position publishes 0 as well.
    const int position = std::min(s + vkcom.zone_info.storey_number_offset, 3);
    art46_ratio(r) =
        position >= 0 && position < 3 ? static_cast<float>(w.art46_ratio[position]) : 0.0f;
    required_quake_length(r) = static_cast<float>(w.required_quake_length[s]);
    const double lengths[2] = {w.qx_red[s], w.qy_red[s]};
    const double strengths[2] = {w.px_red[s], w.py_red[s]};
    const double unreduced[2] = {w.qx[s], w.qy[s]};
    const double braces[2] = {w.pbx_red[s], w.pby_red[s]};
    for (int d = 0; d < 2; ++d) {
        existing_wall_length(r, d) = static_cast<float>(lengths[d]);
        // Strengths are published at a thousandth of the work record's value, while the wall
        // lengths beside them keep their scale.
        existing_strength(r, d) = static_cast<float>(0.001 * strengths[d]);
        unreduced_wall_length(r, d) = static_cast<float>(unreduced[d]);
        brace_strength(r, d) = static_cast<float>(0.001 * braces[d]);
        projected_area(r, d) = static_cast<float>(w.projected_area[d][s]);
        copy_values(wind_part_areas(r, d), w.wind_part_areas[d][s], 2);
        copy_values(wind_part_forces(r, d), w.wind_part_forces[d][s], 2);
        storey_wind_force(r, d) = static_cast<float>(w.storey_wind_force[d][s]);
        wind_shear(r, d) = static_cast<float>(w.wind_shear[d][s]);
        wind_shear_ratio(r, d) = static_cast<float>(w.wind_shear_ratio[d][s]);
        // This work array is indexed storey first, unlike the wind arrays above, which take the
        // direction first.
        seismic_shear_ratio(r, d) = static_cast<float>(w.seismic_shear_ratio[s][d]);
    }
    column_weight(r) = static_cast<float>(w.column_weight[s]);
    column_weight_flag(r) = w.column_weight[s] > 0 ? 1 : 0;
}

// Unit load of weight item i as published: the odd items of the roof, floor and other
// panels take the unit load without snow.
double published_unit_load(const wall_step_work& w, int k, int item) {
    // The odd items map without gaps onto entries 0 to 10 of the snow-free table: 1 and 3 give 0
    // and 1, 7 and 9 give 2 and 3, and 15, 17 up to 27 give 4 to 10. Any other item gets -1 and
    // keeps its normal unit load.
    const int without_snow = item == 1 || item == 3                      ? (item - 1) / 2
                             : item == 7 || item == 9                    ? (item - 7) / 2 + 2
                             : item >= 15 && item <= 27 && item % 2 == 1 ? (item - 15) / 2 + 4
                                                                         : -1;
    return without_snow < 0 ? w.unit_loads[k][item] : w.unit_loads_without_snow[k][without_snow];
}

// Splits the work record's single item list over several result arrays: items 0 to 9, then 14 to
// 27 shifted down to start at 0, then the wall classes from item 35 on. The shift applies only to
// the target, so published_unit_load still needs the full item number: n = 1 asks for item 15.
void publish_weight_table(const wall_step_work& w, int k, storey_result_record& r) {
    for (int item = 0; item < 10; ++item) {
        item_areas(r)[item] = static_cast<float>(w.areas[k][item]);
        item_unit_loads(r)[item] = static_cast<float>(published_unit_load(w, k, item));
        item_print_flags(r)[item] = static_cast<int16_t>(w.item_print_flags[k][item]);
    }
    for (int n = 0; n < 14; ++n) {
        other_item_areas(r)[n] = static_cast<float>(w.areas[k][14 + n]);
        other_item_unit_loads(r)[n] = static_cast<float>(published_unit_load(w, k, 14 + n));
        other_item_print_flags(r)[n] = static_cast<int16_t>(w.item_print_flags[k][14 + n]);
    }
    // The wall classes are copied directly, without the snow-free substitution used for the items
    // above.
    copy_values(class_wall_areas(r), w.areas[k] + 35, special_wall_classes);
    copy_values(class_wall_unit_loads(r), w.unit_loads[k] + 35, special_wall_classes);
    copy_values(face_areas(r), w.face_areas[k], wall_face_kinds);
    copy_values(line_load_weight(r), w.line_load_weight[k], 3);
    line_load_weight_flag(r) = static_cast<int16_t>(w.line_load_flag[k]);
    weight_item_count(r) = static_cast<int16_t>(w.weight_item_count[k]);
    level_present(r) = static_cast<int16_t>(w.level_present[k]);
}

// The fields without a direction take the value of direction 0; the loop then publishes both
// directions. Weight C is published from direction 0 only.
void publish_weights(const wall_step_work& w, int k, storey_result_record& r) {
    weight_a(r) = static_cast<float>(w.weight_a[k][0]);
    weight_b(r) = static_cast<float>(w.weight_b[k][0]);
    cumulative_weight_a(r) = static_cast<float>(w.cumulative_weight_a[k][0]);
    cumulative_weight_b(r) = static_cast<float>(w.cumulative_weight_b[k][0]);
    weight_c(r) = static_cast<float>(w.weight_c[k][0]);
    cumulative_weight_c(r) = static_cast<float>(w.cumulative_weight_c[k][0]);
    for (int d = 0; d < 2; ++d) {
        weight_a(r, d) = static_cast<float>(w.weight_a[k][d]);
        weight_b(r, d) = static_cast<float>(w.weight_b[k][d]);
        cumulative_weight_a(r, d) = static_cast<float>(w.cumulative_weight_a[k][d]);
        cumulative_weight_b(r, d) = static_cast<float>(w.cumulative_weight_b[k][d]);
    }
}

// The seismic results of storey q, published at level q + 1.
void publish_seismic(const wall_step_work& w, int q, storey_result_record& r) {
    // The caller passes q = k - 1 together with the record of level k, so storey 0 is found in
    // slot 1.
    alpha_i(r) = static_cast<float>(w.alpha_i[q][0]);
    ai(r) = static_cast<float>(w.ai[q][0]);
    ci(r) = static_cast<float>(w.ci[q][0]);
    qi(r) = static_cast<float>(w.qi[q][0]);
    ki(r) = static_cast<float>(w.ki[q][0]);
    for (int d = 0; d < 2; ++d) {
        alpha_i(r, d) = static_cast<float>(w.alpha_i[q][d]);
        ai(r, d) = static_cast<float>(w.ai[q][d]);
        ci(r, d) = static_cast<float>(w.ci[q][d]);
        qi(r, d) = static_cast<float>(w.qi[q][d]);
        ki(r, d) = static_cast<float>(w.ki[q][d]);
    }
}

// Velocity pressure and force coefficient of level k with the gust values.
void publish_wind(const wall_step_work& w, int k, storey_result_record& r) {
    for (int d = 0; d < 2; ++d) {
        wind_centre_height(r, d) = static_cast<float>(w.wind_centre_height[k][d]);
        wind_pressure_q(r, d) = static_cast<float>(w.wind_pressure_q[k][d]);
        force_coefficient(r, d) = static_cast<float>(w.force_coefficient[k][d]);
        gust_height(r, d) = static_cast<float>(w.gust_height[k][d]);
        gust_factor(r, d) = static_cast<float>(w.gust_factor[k][d]);
        e_factor(r, d) = static_cast<float>(w.e_factor[k][d]);
        er_factor(r, d) = static_cast<float>(w.er_factor[k][d]);
        cpe(r, d) = static_cast<float>(w.cpe[k][d]);
        cpi(r, d) = static_cast<float>(w.cpi[k][d]);
    }
}

void publish_lengths(const wall_step_work& w, int s, storey_result_record& r) {
    exterior_length(r) = static_cast<float>(w.exterior_length[s]);
    interior_length(r) = static_cast<float>(w.interior_length[s]);
    copy_values(class_wall_lengths(r), w.class_wall_lengths[s], special_wall_classes);
}

// Level values of level k; the wall lengths of storey k when there is one, the seismic
// results of storey k - 1 when there is one.
void publish_level(const wall_step_work& w, int k, bool storey_above, bool storey_below,
                   float height_total, storey_result_record& r) {
    publish_wind(w, k, r);
    // The top level has no storey above it, so its wall lengths are not written and stay at the
    // cleared zeros.
    if (storey_above) publish_lengths(w, k, r);
    total_height(r) = height_total;
    publish_weight_table(w, k, r);
    publish_weights(w, k, r);
    // Level 0 must skip this, because k - 1 would index before the start of the arrays.
    if (storey_below) publish_seismic(w, k - 1, r);
}

// Storey heights 1 to the top, the penthouse when it counts as the fourth storey, and the
// first-floor level (m).
float storey_height_total() {
    const storey_heights_area& heights = vkcom.storey_heights;
    float total = heights.first_floor_height;
    // At most three regular storeys are added; the penthouse height joins only when both of its
    // flags are set.
    for (int s = 0; s < std::clamp(vkcom.kai, 0, 3); ++s) total += heights.storey_height[s];
    if (vkcom.penthouse_as_fourth != 0 && vkcom.penthouse_flag != 0)
        total += heights.penthouse_storey_height;
    return total;
}

}  // namespace

int clear_wall_step_results() {
    // Publishing a zeroed record clears exactly the fields publishing writes; which storey
    // of the zeroed record a slot takes makes no difference.
    static const wall_step_work zero{};
    // Covers every slot, not just those of the current building, so a model that has lost a storey
    // keeps no old values above its top.
    for (int slot = 0; slot < storey_result_slots; ++slot) {
        storey_result_record& r = vkcom.kcal[slot];
        publish_storey(zero, 0, r);
        // Level 1 with both flags set makes publish_level write the lengths and the seismic values
        // too, and keeps its k - 1 at a valid index 0.
        publish_level(zero, 1, true, true, 0.0f, r);
        // These entries are zeroed directly in the record, up to the step's own count for each
        // direction.
        for (int d = 0; d < 2; ++d)
            std::fill(r.direction_values[d], r.direction_values[d] + wall_step_direction_values,
                      0.0f);
    }
    return 0;
}

int publish_wall_step_results(const wall_step_work& work) {
    const int storeys = calc_storey_count();
    for (int s = storeys - 1; s >= 0; --s) publish_storey(work, s, vkcom.kcal[s]);
    const float height_total = storey_height_total();
    // Starts at the storey count itself, so a building of two storeys writes slots 2, 1 and 0.
    for (int k = storeys; k >= 0; --k)
        publish_level(work, k, k < storeys, k >= 1, height_total, vkcom.kcal[k]);
    // A difference of exactly the tolerance would pass; a total of 7.0 against eaves of 5.5
    // differs by 1.5 and is reported. This is only a warning: the results are already published
    // and the return value stays 0.
    if (std::fabs(height_total - vkcom.storey_heights.eaves_height) > height_tolerance)
        append_warning_message("入力警告               軒高と合計の高さが合ってません。");
    return 0;
}

int calc_bearing_walls() {
    // The braces zero the record, so a value no step fills is published as 0. It lives on the heap
    // and is released on return; a failed allocation gives null instead of an exception, and -1 is
    // returned before anything is cleared, leaving the previous results in place.
    const std::unique_ptr<wall_step_work> work(new (std::nothrow) wall_step_work{});
    if (!work) return -1;
    clear_wall_step_results();
    mark_exterior_walls(*work);
    sum_floor_areas(*work);
    calc_line_wall_quantities(*work);
    calc_required_wall_quantities(*work);
    calc_storey_weights(*work);
    calc_seismic_shear(*work);
    calc_wind_shear(*work);
    check_storey_drift(*work);
    // Must stay last: publishing copies values, so a change made to the work record afterwards
    // would not reach the model.
    publish_wall_step_results(*work);
    return 0;
}

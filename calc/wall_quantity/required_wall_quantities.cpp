/*
 * Works out, per storey, the wall length demanded by the floor area and the projected area
 * accumulated from the top down, and warns about inputs that are effectively zero. Inputs come
 * from the global building model; results go into the caller's wall_step_work, apart from the
 * floor area, which goes into the storey result record. The ratios per position must be filled
 * first, because the required lengths multiply by them. A missing area only produces a message:
 * the calculation goes on with the value as it stands and still returns 0.
 */
#include "calc/wall_quantity/required_wall_quantities.h"

#include "calc/load_transfer/located_message.h"
#include "calc/wall_quantity/required_wall_quantity.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"

#include <algorithm>
#include <string>

namespace {

constexpr double missing_value = 0.00000001;

// Slots of a wind-area set.
constexpr int upper_part_slot = 0;  // storeys 1-3: slots 0-2
constexpr int penthouse_upper_slot = 4;
constexpr int lower_part_slot = 5;  // storeys 2-3: slots 7-8
constexpr int roof_slot = 9;
constexpr int penthouse_lower_slot = 10;

bool on(int flag) {
    return flag != 0;
}

void art46_ratios(double* ratios) {
    // The offset adds the storeys below the timber part; a sum outside 1 to 3 makes every ratio 0.
    const int storeys = vkcom.kai + vkcom.zone_info.storey_number_offset;
    for (int p = 0; p < work_storeys; ++p) ratios[p] = required_wall_length_per_area(storeys, p);
}

bool is_penthouse(int storey) {
    return on(vkcom.penthouse_flag) && storey == vkcom.kai;
}

void required_lengths(wall_step_work& work) {
    const int offset = vkcom.zone_info.storey_number_offset;
    const bool timber = vkcom.building_shape.structure_kind == 1;
    for (int storey = calc_storey_count() - 1; storey >= 0; --storey) {
        // The skipped storeys keep whatever their required length and floor area held before.
        if (is_penthouse(storey) || storey >= 3) continue;
        const float area = vkcom.storey_heights.floor_areas.storey_area[storey];
        if (timber && area < missing_value)
            write_located_message(located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                                  "床面積の値が不正です。");
        // With kai 2 and offset 1, storey 0 is position 1 of three; at a ratio of 0.34, 100 m2 of
        // floor ask for 34 m.
        const int position = storey + offset;
        const double ratio =
            position >= 0 && position < work_storeys ? work.art46_ratio[position] : 0;
        work.required_quake_length[storey] = area * ratio;
        floor_area(vkcom.kcal[storey]) = area;
    }
}

const char* const direction_names[2] = {"Ｘ方向", "Ｙ方向"};

// The four part checks of one storey (index) of the wind-pressure set: upper parts, then,
// unless `upper_only`, lower parts.
void check_storey_parts(int storey, bool upper_only) {
    const auto& set = vkcom.wind_areas[0];
    for (int d = 0; d < 2; ++d)
        if (set[d][upper_part_slot + storey] < missing_value)
            write_located_message(
                located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                std::string("上部見付面積（") + direction_names[d] + "）の値が不正です。");
    // The lowest storey's lower part never enters the cumulative sum, so it is not checked.
    if (upper_only) return;
    for (int d = 0; d < 2; ++d)
        if (set[d][lower_part_slot + storey + 1] < missing_value)
            write_located_message(
                located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                std::string("下部見付面積（") + direction_names[d] + "）の値が不正です。");
}

void check_projected_areas() {
    for (int d = 0; d < 2; ++d)
        if (vkcom.wind_areas[0][d][roof_slot] < missing_value)
            append_warning_message(std::string("入力エラー             屋根見付面積（") +
                                   direction_names[d] + "）の値が不正です。");
    if (vkcom.kai == 3) check_storey_parts(2, false);
    if (vkcom.kai != 1) check_storey_parts(1, false);
    if (vkcom.building_shape.structure_kind == 1) check_storey_parts(0, true);
}

}  // namespace

int calc_required_wall_quantities(wall_step_work& work) {
    art46_ratios(work.art46_ratio);
    required_lengths(work);
    check_projected_areas();
    cumulative_projected_areas(work.projected_area);
    return 0;
}

// Art. 46 takes its own set unless it shares the wind-pressure set; the wind-pressure set
// keeps the penthouse apart, so then the penthouse's parts join the roof.
void cumulative_projected_areas(double (&areas)[2][work_storeys]) {
    const bool shared = on(vkcom.same_wind_areas_flag);
    // For structure kinds above 1 the sum stops at the second storey, and index 0 keeps its old
    // value.
    const int lowest = vkcom.building_shape.structure_kind > 1 ? 2 : 1;
    const int top = std::min(vkcom.kai, 3);
    for (int d = 0; d < 2; ++d) {
        const float* set = vkcom.wind_areas[shared ? 0 : 1][d];
        double roof = set[roof_slot];
        if (shared && on(vkcom.penthouse_flag))
            roof += set[penthouse_upper_slot] + set[penthouse_lower_slot];
        double running = 0;
        for (int t = top; t >= lowest; --t) {
            running += set[upper_part_slot + t - 1];
            // With three storeys, upper parts of 10, lower parts of 4 and a roof of 6, the sums
            // are 16 for the third storey, 30 for the second and 44 for the first.
            running += t == top ? roof : set[lower_part_slot + t + 1];
            areas[d][t - 1] = running;
        }
    }
}


/*
 * Gives the required wall length per square metre of floor, for a whole storey or for one quarter
 * of its plan. The whole-storey value comes from a fixed table or a snow-depth formula. The
 * quarter value finds which storeys above have floor over that quarter and asks the same function
 * for a building without the empty ones. That needs a classified plan, which requirement_plan
 * builds on first use and keeps, so a caller asking for many quarters should share one plan and
 * leave the members unchanged meanwhile.
 */
#include "calc/wall_quantity/required_wall_quantity.h"

#include "calc/wall_quantity/plan_enclosure.h"
#include "calc/wall_quantity/quarter_division.h"
#include "model/building_model.h"

#include <memory>
#include <new>
#include <utility>

namespace {

constexpr int table_storeys = 3;

// Art. 46 table (m/m2) by number of storeys and position from the bottom.
constexpr float light_roof_lengths[table_storeys][table_storeys] = {
    {0.11f}, {0.29f, 0.15f}, {0.46f, 0.34f, 0.18f}};
constexpr float heavy_roof_lengths[table_storeys][table_storeys] = {
    {0.15f}, {0.33f, 0.21f}, {0.50f, 0.39f, 0.24f}};

// The heavy-snow row for a snow depth of `depth_cm`, computed in cm/m2 and given in m/m2.
void heavy_snow_lengths(int storeys, float depth_cm, float (&row)[table_storeys]) {
    const float d = depth_cm / 100.0f;
    if (storeys == 1) {
        row[0] = 11 + 14 * d;
    } else if (storeys == 2) {
        row[0] = 29 + 14 * d;
        row[1] = 15 + 18 * d;
    } else {
        row[0] = 46 + 14 * d;
        row[1] = 34 + 17 * d;
        // Both branches give 35 at 100 cm, so the value does not jump there; 150 cm gives 45,
        // which becomes 0.45 m/m2.
        row[2] = depth_cm >= 100 ? 35 + 20 * (depth_cm - 100) / 100 : 18 + 17 * d;
    }
    for (float& value : row) value *= 0.01f;
}

constexpr double present_area = 1e-7;  // m2 of floor over the quarter that make a storey present

// Uncounted storeys above storey `storey` from the floor areas over the quarter of the
// storeys above; `uncounted` keeps its value where the areas decide nothing.
void count_uncounted_storeys(int storey, const double (&areas)[table_storeys], int& uncounted) {
    const bool second = areas[1] > present_area, third = areas[2] > present_area;
    if (vkcom.kai == 3 && storey == 1) {
        uncounted = areas[2] <= present_area && second ? 1 : 0;
    } else if (vkcom.kai == 3 && storey == 0) {
        // Floor on the third storey but none on the second matches no branch, so the caller's
        // preset value stands.
        if (second && third) uncounted = 0;
        else if (second && areas[2] < present_area) uncounted = 1;
        else if (areas[1] < present_area && areas[2] < present_area) uncounted = 2;
    } else if (vkcom.kai == 2) {
        uncounted = second ? 0 : 1;
    }
}

}  // namespace

float required_wall_length_per_area(int storeys, int position) {
    if (storeys < 1 || storeys > table_storeys || position < 0 || position >= table_storeys)
        return 0;
    float row[table_storeys] = {};
    if (vkcom.general_items.heavy_snow_flag != 0 && vkcom.no_heavy_snow_for_wall_quantity == 0) {
        heavy_snow_lengths(storeys, vkcom.general_items.max_snow_depth, row);
    } else {
        const bool heavy = vkcom.storey_heights.heavy_roof_flag != 0;
        const float* table_row = (heavy ? heavy_roof_lengths : light_roof_lengths)[storeys - 1];
        for (int p = 0; p < storeys; ++p) row[p] = table_row[p];
    }
    if (vkcom.general_items.soft_ground_flag != 0)
        for (float& value : row) value *= 1.5f;
    // The row is zero beyond the building's storeys, so a position above its top needs no wall
    // length.
    return position < storeys ? row[position] : 0.0f;
}

requirement_plan::requirement_plan() = default;
requirement_plan::requirement_plan(const plan_enclosure_grids& quarter_division_grids)
    : enclosure_source_(&quarter_division_grids) {}
// Defined here because destroying the unique_ptr needs the complete plan_enclosure_grids type,
// which the header only declares.
requirement_plan::~requirement_plan() = default;

plan_enclosure_grids* requirement_plan::grids() {
    if (grids_) return grids_.get();
    std::unique_ptr<plan_enclosure_grids> grids(new (std::nothrow) plan_enclosure_grids(1e-4));
    if (!grids) return nullptr;
    try {
        if (enclosure_source_)
            classify_plan_cells_from(*enclosure_source_, *grids, vkcom.kai);
        else
            classify_plan_cells(*grids, vkcom.kai, false);
        // The side quarter of the storey being checked: its own quarter lines, where the
        // quarter-division check cuts that storey, not those of the whole building.
        top_storey_wall_offsets(*grids, quarter_division_storeys() - 1);
    } catch (const std::bad_alloc&) {
        // The member is still empty at this point, so a later call tries the classification again
        // instead of reading half-filled grids.
        return nullptr;
    }
    grids_ = std::move(grids);
    return grids_.get();
}

// Classifies the plan anew whenever a storey below the top is asked for; loops should use the
// overload that takes a plan.
double required_wall_ratio(int storey, int direction, int quarter, int& uncounted) {
    requirement_plan plan;
    return required_wall_ratio(plan, storey, direction, quarter, uncounted);
}

double required_wall_ratio(requirement_plan& plan, int storey, int direction, int quarter,
                           int& uncounted) {
    if (storey >= table_storeys || quarter < 0 || quarter > 3) return 0;
    const int storeys = vkcom.kai;
    // No storey counted in kai lies above this one, so the answer needs no plan classification.
    if (storey == storeys - 1) {
        uncounted = 0;
        return required_wall_length_per_area(storeys, storey);
    }
    plan_enclosure_grids* grids = plan.grids();
    if (grids == nullptr) return -1;
    double extent[2];
    storey_wall_extent(*grids, storey, quarter_division_storeys(), extent);
    const int axis = 1 - direction;
    const quarter_cuts cuts = cuts_of(grids->origin[storey][axis], extent[axis], grids->tolerance);
    double areas[table_storeys] = {};
    // The checked storey's quarter lines are applied to every storey, so the areas above are
    // measured over the same strip of plan.
    for (int t = 0; t < storeys && t < table_storeys; ++t) {
        double quarters[4] = {};
        split_cells_by_quarter_ranges(*grids, axis, t, cuts, quarters);
        areas[t] = quarters[quarter];
    }
    count_uncounted_storeys(storey, areas, uncounted);
    // For the ground storey of three under a light roof, with no third-storey floor over the
    // quarter, uncounted is 1 and the two-storey row gives 0.29 instead of 0.46.
    return required_wall_length_per_area(storeys - uncounted, storey);
}

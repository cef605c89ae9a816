/*
 * Sums wall multiplier times counted length into one table per direction and storey, fills a
 * second table with the wind requirement from the cumulative projected areas, and logs the storeys
 * where existing over required falls below 1. The check recomputes both tables first, so it works
 * on the current model. The seismic requirement is not computed here but read from the storey
 * results, so the step that publishes it must have run before the check.
 */
#include "calc/wall_quantity/art46_quantities.h"

#include "calc/load_transfer/located_message.h"
#include "calc/member_nodes.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>

float existing_wall_quantity[2][4];
float wind_required_wall_length[2][4];

float wall_length_along(int storey, const bearing_wall_record& wall, int along) {
    const node_record* start = grid_node(storey, wall.start_x - 1, wall.start_y - 1);
    const node_record* end = grid_node(storey, wall.end_x - 1, wall.end_y - 1);
    if (start == nullptr || end == nullptr) return 0;
    const float dx = static_cast<float>(end->za[0]) - static_cast<float>(start->za[0]);
    const float dy = static_cast<float>(end->za[1]) - static_cast<float>(start->za[1]);
    const float length = std::sqrt(dx * dx + dy * dy) * 0.001f;
    float share = std::fabs(along == 0 ? dx : dy) * 0.001f;
    // Projected length squared over length gives L cos²θ: a wall with dx 3000 and dy 4000 has
    // length 5 and counts 9 / 5 = 1.8 along X and 16 / 5 = 3.2 along Y, together 5 again. The
    // guard avoids a division by zero when both ends coincide.
    if (length > 0.00001f) share = share * share / length;
    return share;
}

namespace {

constexpr int quantity_storeys = 4;
constexpr float largest_counted_multiplier = 5.0f;
constexpr int simple_route = 0;

// Σ multiplier × counted length of the walls the storey's node grid registers under
// direction `registered`, measured along direction `along`.
float wall_quantity(int storey, int registered, int along) {
    float sum = 0;
    const int rows = std::min(vkcom.spnmax[1], node_grid_size);
    const int columns = std::min(vkcom.spnmax[0], node_grid_size);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const bearing_wall_record* wall =
                live_bearing_wall(storey, vkcom.htbl[storey][y][x].tw[registered]);
            if (wall == nullptr || wall->bai <= 0.00001f) continue;
            sum += wall_length_along(storey, *wall, along) *
                   std::min(wall->bai, largest_counted_multiplier);
        }
    return sum;
}

int timber_storeys() {
    return std::clamp(vkcom.kai, 0, storey_slot_count - 1);
}

void sum_existing_quantities() {
    for (int s = 0; s < quantity_storeys; ++s)
        for (int d = 0; d < 2; ++d) existing_wall_quantity[d][s] = 0;
    for (int s = 0; s < timber_storeys(); ++s)
        for (int d = 0; d < 2; ++d) {
            // Each pass feeds both directions, so the sums must start at zero and be added to, not
            // assigned: Y gets its share of the X walls before its own walls are summed.
            existing_wall_quantity[d][s] += wall_quantity(s, d, d);
            existing_wall_quantity[1 - d][s] += wall_quantity(s, d, 1 - d);
        }
}

void compute_wind_requirements() {
    const projected_area_sums areas;
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < quantity_storeys; ++s)
            wind_required_wall_length[d][s] = static_cast<float>(
                areas.cumulative(d, s) * vkcom.general_items.wind_wall_length_per_area);
}

// Ld over Ln, or -1 when nothing is required.
float quantity_ratio(float existing, float required) {
    // -1 lies outside the range that log_shortfalls reports, so a missing requirement logs nothing
    // and never divides by zero.
    return required == 0 ? -1.0f : existing / required;
}

void log_shortfalls(int storey) {
    const float seismic = required_quake_length(vkcom.kcal[storey]);
    const struct {
        float ratio;
        const char* text;
    } checks[] = {
        {quantity_ratio(existing_wall_quantity[0][storey], wind_required_wall_length[0][storey]),
         "Ｘ方向の風圧力に対する壁量が不足しています。(令46条)"},
        {quantity_ratio(existing_wall_quantity[1][storey], wind_required_wall_length[1][storey]),
         "Ｙ方向の風圧力に対する壁量が不足しています。(令46条)"},
        {quantity_ratio(existing_wall_quantity[0][storey], seismic),
         "Ｘ方向の地震力に対する壁量が不足しています。(令46条)"},
        {quantity_ratio(existing_wall_quantity[1][storey], seismic),
         "Ｙ方向の地震力に対する壁量が不足しています。(令46条)"},
    };
    // No existing wall against a real requirement gives ratio 0 and is logged; a ratio of exactly
    // 1 passes.
    for (const auto& check : checks)
        if (check.ratio >= 0 && check.ratio < 1)
            write_located_message(located_at_storey, storey, 0, 0, 0, 0, "計算エラー", check.text);
}

}  // namespace

projected_area_sums::projected_area_sums() {
    cumulative_projected_areas(sums);
}

double projected_area_sums::own(int d, int storey) const {
    // Sums of 30 and 12 at storeys 0 and 1 leave 18 for storey 0; the highest slot has nothing
    // above it to subtract.
    const double above = storey + 1 < work_storeys ? sums[d][storey + 1] : 0.0;
    return sums[d][storey] - above;
}

int compute_wall_quantities() {
    {
        // The multipliers must be read while this object lives; the inner block ends it before the
        // wind part runs.
        const wall_strengths_scope simple_strengths(simple_route);
        sum_existing_quantities();
    }
    compute_wind_requirements();
    return 0;
}

int check_art46_wall_quantity() {
    compute_wall_quantities();
    for (int storey : building_storey_range()) log_shortfalls(storey);
    return 0;
}

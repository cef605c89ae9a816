// The seismic storey shear by the Ai distribution: from the storey weights the weight
// share αi, the natural period T, the vibration characteristic Rt, Ai, the shear
// coefficient Ci and the storey shear Qi of every storey and direction.
#include "calc/wall_quantity/storey_forces.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cmath>

namespace {

// Entries of the Ai input form per storey and direction.
constexpr int form_ai = 0;
constexpr int form_weight = 1;
constexpr int form_added_force = 3;

// A form value of 0.0001 or less is not given.
constexpr float form_threshold = 0.0001f;

// Route 2 raises the shear of storeys whose braces carry more than 5/7 of the strength by
// half, of others by 0.7 times the brace share.
constexpr float brace_share_limit = 0.71428573f;

float form_value(int storey, int d, int entry) {
    return vkcom.ai_inputs[current_zone][storey][d][entry];
}

// Building height H (m): the mean of the eaves and the maximum height.
double mean_building_height() {
    const storey_heights_area& heights = vkcom.storey_heights;
    return (double(heights.eaves_height) + heights.maximum_height) * 0.5;
}

// Natural period T (s); 0 for a building without height.
double natural_period(double height) {
    if (vkcom.building_shape.structure_kind != 2) return 0.03 * height;
    if (height <= 0) return 0;
    const storey_heights_area& heights = vkcom.storey_heights;
    const double alpha = (height - heights.storey_height[0] - heights.first_floor_height) / height;
    return (0.02 + 0.01 * alpha) * height;
}

double vibration_characteristic(double period) {
    const double tc = vkcom.general_items.soft_ground_flag != 0 ? 0.8 : 0.6;
    if (period < tc) return 1.0;
    if (static_cast<float>(period) < static_cast<float>(2 * tc)) {
        const double excess = period / tc - 1;
        return 1 - 0.2 * excess * excess;
    }
    return 1.6 * tc / period;
}

// Storey weights wi and their cumulative sums from the top, with the form's overrides.
void sum_storey_weights(wall_step_work& work, int storeys) {
    for (int s = storeys - 1; s >= 0; --s)
        for (int d = 0; d < 2; ++d) {
            double& weight = work.seismic_weight[s][d];
            weight = work.weight_a[s + 1][d];
            if (form_value(s, d, form_weight) > form_threshold)
                weight = work.weight_a[s + 1][d] = form_value(s, d, form_weight);
            const double above = s == storeys - 1 ? 0.0 : work.cumulative_seismic_weight[s + 1][d];
            work.cumulative_seismic_weight[s][d] = weight + above;
        }
}

// Weight of the building per direction, with the storeys below the timber part.
double total_weight(const wall_step_work& work, int d) {
    double total = work.cumulative_seismic_weight[0][d];
    const int below = std::clamp(vkcom.zone_info.storey_number_offset, 0, 3);
    for (int k = 0; k < below; ++k) total += vkcom.zone_info.rc_storey_data[k][1];
    return total;
}

void set_shear_coefficients(wall_step_work& work, int storeys, double period, double rt) {
    const double zone_factor = vkcom.general_items.seismic_zone_factor;
    const double co = vkcom.effective_shear_coefficient;
    const bool penthouse_on_top = vkcom.penthouse_flag != 0 && vkcom.penthouse_as_fourth == 0;
    for (int s = storeys - 1; s >= 0; --s)
        for (int d = 0; d < 2; ++d) {
            const double total = total_weight(work, d);
            if (total <= 0) continue;
            const bool given = form_value(s, d, form_ai) > form_threshold;
            if (penthouse_on_top && s == storeys - 1) {
                work.alpha_i[s][d] = 0;
                work.ai[s][d] = given ? form_value(s, d, form_ai) : 0.0;
                work.ci[s][d] = zone_factor;
                continue;
            }
            const double alpha = work.cumulative_seismic_weight[s][d] / total;
            work.alpha_i[s][d] = alpha;
            if (alpha > 0)
                work.ai[s][d] = 1 + (1 / std::sqrt(alpha) - alpha) * 2 * period / (1 + 3 * period);
            if (given) work.ai[s][d] = form_value(s, d, form_ai);
            work.ci[s][d] = static_cast<float>(zone_factor * rt * work.ai[s][d] * co);
        }
}

void set_storey_shears(wall_step_work& work, int storeys) {
    const bool route_2 = vkcom.design_route == 1;
    for (int s = storeys - 1; s >= 0; --s) {
        const double strengths[2] = {work.px_red[s], work.py_red[s]};
        const double braces[2] = {work.pbx_red[s], work.pby_red[s]};
        for (int d = 0; d < 2; ++d) {
            double& shear = work.qi[s][d];
            shear = work.cumulative_seismic_weight[s][d] * work.ci[s][d] +
                    form_value(s, d, form_added_force);
            if (route_2 && strengths[d] > 0.00001) {
                const double share = braces[d] / strengths[d];
                shear *= share > brace_share_limit ? 1.5 : 1 + 0.7 * share;
            }
            if (strengths[d] > 0) work.seismic_shear_ratio[s][d] = shear / (0.001 * strengths[d]);
            const double weight = work.seismic_weight[s][d];
            work.ki[s][d] = s == storeys - 1  ? work.ci[s][d]
                            : weight > 0.0001 ? (shear - work.qi[s + 1][d]) / weight
                                              : 0.0;
        }
    }
}

}  // namespace

int calc_seismic_shear(wall_step_work& work) {
    const int storeys = calc_storey_count();
    sum_storey_weights(work, storeys);
    const double height = mean_building_height();
    const double period = natural_period(height);
    const double rt = vibration_characteristic(period);
    set_shear_coefficients(work, storeys, period, rt);
    overall_results_area& overall = vkcom.overall_results;
    overall.seismic_rt() = static_cast<float>(rt);
    overall.natural_period() = static_cast<float>(period);
    overall.building_height() = static_cast<float>(height);
    set_storey_shears(work, storeys);
    return 0;
}

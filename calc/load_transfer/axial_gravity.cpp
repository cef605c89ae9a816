// Centres of gravity from the column axial forces.
#include "calc/load_transfer/axial_gravity.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/located_message.h"
#include "calc/load_transfer/nodal_loads.h"
#include "calc/wall_quantity/eccentricity.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"

#include <algorithm>

namespace {

// Rows of spfv: direction 0 holds the Y lines (by y index), direction 1 the X lines.
constexpr int y_lines = 0;
constexpr int x_lines = 1;

bool heavy_snow() {
    return snow_case == 2;
}

// A column node's long-term force N and its weight with snow W, kN.
struct column_weight_pair {
    double n;
    double w;
};

// The forces of the column at the node, or false when it is no calculation node with a
// column.
bool column_weights(const men3d_node* node, column_weight_pair& out) {
    if (node == nullptr || node->IDX == 0 || node->C <= 0) return false;
    const node_force_record* force = node_force_of(*node);
    if (force == nullptr) return false;
    const double n = force->values[node_force_n];
    const double ns = force->values[node_force_ns];
    const double snow_share =
        heavy_snow() ? vkcom.general_items.long_term_snow_reduction * 0.01 : 1.0;
    out = {n, n + ns * snow_share};
    return true;
}

int line_rows(int d) {
    return std::min((d == y_lines ? axial_y_last : axial_x_last) + 1, result_line_rows);
}

struct weighted_sums {
    double n = 0, nx = 0, ny = 0;
    double w = 0, wx = 0, wy = 0;
};

// Sums the storey's column forces and their moments, and the weight moments of each line.
weighted_sums sum_storey(int s, storey_result_record& r) {
    for (int d : {y_lines, x_lines})
        for (int row = 0; row < line_rows(d); ++row) {
            line_weight_moment(r, d, row) = 0;
            line_weight_moment_snow(r, d, row) = 0;
        }
    weighted_sums sums;
    for (int y = 0; y < line_rows(y_lines); ++y)
        for (int x = 0; x < line_rows(x_lines); ++x) {
            const men3d_node* node = men3d_at(s, y, x);
            column_weight_pair weight{};
            if (!column_weights(node, weight)) continue;
            sums.n += weight.n;
            sums.nx += weight.n * node->x;
            sums.ny += weight.n * node->y;
            sums.w += weight.w;
            sums.wx += weight.w * node->x;
            sums.wy += weight.w * node->y;
            line_weight_moment(r, y_lines, y) += static_cast<float>(weight.n * node->y * 0.001);
            line_weight_moment(r, x_lines, x) += static_cast<float>(weight.n * node->x * 0.001);
            line_weight_moment_snow(r, y_lines, y) +=
                static_cast<float>(weight.w * node->y * 0.001);
            line_weight_moment_snow(r, x_lines, x) +=
                static_cast<float>(weight.w * node->x * 0.001);
        }
    return sums;
}

void storey_centre(int s) {
    storey_result_record& r = vkcom.kcal[s];
    const weighted_sums sums = sum_storey(s, r);
    const bool timber_storey = vkcom.building_shape.structure_kind == 1 || s > 0;
    if (sums.n == 0) {
        if (timber_storey && s < vkcom.kai)
            write_located_message(located_at_storey, s, 0, 0, 0, 0, "ワーニング",
                                  "長期軸力がゼロです。");
    } else {
        const float across_x = static_cast<float>(sums.ny / sums.n * 0.001);
        const float across_y = static_cast<float>(sums.nx / sums.n * 0.001);
        gravity_centre_axial(r, 0) = gravity_centre_snow(r, 0) = across_x;
        gravity_centre_axial(r, 1) = gravity_centre_snow(r, 1) = across_y;
    }
    if (!heavy_snow()) return;
    if (sums.w == 0) {
        if (timber_storey)
            write_located_message(located_at_storey, s, 0, 0, 0, 0, "ワーニング",
                                  "積雪軸力がゼロです。");
    } else {
        gravity_centre_snow(r, 0) = static_cast<float>(sums.wy / sums.w * 0.001);
        gravity_centre_snow(r, 1) = static_cast<float>(sums.wx / sums.w * 0.001);
    }
}

// Weight, coordinate and weight with snow of every grid line of direction d of the storey;
// the coordinate is that of the last column met along the line.
void line_weights(int s, int d, storey_result_record& r) {
    const int across = d == y_lines ? x_lines : y_lines;
    for (int row = 0; row < line_rows(d); ++row) {
        double n = 0, w = 0;
        for (int k = 0; k < line_rows(across); ++k) {
            const men3d_node* node = d == y_lines ? men3d_at(s, row, k) : men3d_at(s, k, row);
            column_weight_pair weight{};
            if (!column_weights(node, weight)) continue;
            n += weight.n;
            w += weight.w;
            line_coordinate(r, d, row) =
                static_cast<float>((d == y_lines ? node->y : node->x) * 0.001);
        }
        line_column_weight(r, d, row) = static_cast<float>(n);
        line_column_weight_snow(r, d, row) = heavy_snow() ? static_cast<float>(w) : 0.0f;
    }
}

}  // namespace

int calc_axial_gravity_centres() {
    for (int s = axial_storey_count - 1; s >= 0; --s) storey_centre(s);
    for (int s = axial_storey_count - 1; s >= 0; --s) {
        line_weights(s, x_lines, vkcom.kcal[s]);
        line_weights(s, y_lines, vkcom.kcal[s]);
    }
    return 0;
}

/*
 * Computes the area centroid and the centre of rigidity of a storey and stores them in its result
 * record. For the centroid, the regions are walked from the top storey down and handed to a
 * callback that sums area and moments, and the quotients are then stored. For the rigidity centre,
 * wall lines and inclined walls are summed separately per direction. Storey numbers count from 1
 * in the calls, array indices from 0.
 */
#include "calc/member_design/centres.h"

#include "calc/member_design/line_rigidities.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"

namespace {

// With kai 2 the top index is 1, or 2 when the penthouse counts as a storey.
int top_storey_index() {
    const bool fourth = vkcom.penthouse_flag != 0 && vkcom.penthouse_as_fourth != 0;
    return vkcom.kai - 1 + (fourth ? 1 : 0);
}

// Area (m2) of a simplified region of storey q.
double region_area(int q, const simplified_region_record& region) {
    double x[5], y[5];
    return region_corners(q, region, x, y) ? polygon_area_xy(4, x, y) : 0.0;
}

}  // namespace

bool region_corners(int storey, const simplified_region_record& region, double (&x)[5],
                    double (&y)[5]) {
    const int16_t* v = region.region_values;
    // Two opposite corners span the region: values 1, 1, 4, 3 give nodes (1,1), (4,1), (4,3),
    // (1,3).
    const int xs[4] = {v[0], v[2], v[2], v[0]}, ys[4] = {v[1], v[1], v[3], v[3]};
    for (int c = 0; c < 4; ++c) {
        if (xs[c] < 1 || ys[c] < 1 || xs[c] > node_grid_size || ys[c] > node_grid_size)
            return false;
        const node_record& node = vkcom.htbl[storey][ys[c] - 1][xs[c] - 1];
        x[c] = node.za[0] * 0.001;
        y[c] = node.za[1] * 0.001;
    }
    return true;
}

void walk_centroid_parts(int storey, const std::function<void(const centroid_part&)>& found) {
    const int s = storey - 1, top = top_storey_index();
    if (s < 0 || s >= storey_result_slots || top >= storey_result_slots) return;
    const double roof_weight =
        vkcom.storey_heights.heavy_roof_flag != 0 ? 0.83333333333 : 0.611111111111;
    for (int q = top; q >= s; --q) {
        storey_result_record& r = vkcom.kcal[q];
        for (int y = 0; y < vkcom.spnmax[1]; ++y)
            for (int x = 0; x < vkcom.spnmax[0]; ++x) {
                const int k = vkcom.htbl[q][y][x].region_no;
                if (k < 1 || k > regions_per_storey) continue;
                double a = region_area(q, vkcom.simplified_regions[q][k - 1]);
                // The weight scales the area and, through it, the moments: 36 m2 under a heavy
                // roof counts as 30. The centroid asked for the top storey itself stays
                // unweighted.
                if (q == top && s != top) a *= roof_weight;
                found({q, k, a, part_centroid(r, 1)[k - 1], part_centroid(r, 0)[k - 1]});
            }
    }
}

void store_area_centroid(int storey, const centroid_sums& sums) {
    const int s = storey - 1;
    if (!sums.any || s < 0 || s >= storey_result_slots) return;
    storey_result_record& r = vkcom.kcal[s];
    // Index 0 holds y and index 1 holds x, matching part_centroid. Areas 10 at x = 2 and 30 at x =
    // 4 give 140 / 40 = 3.5.
    gravity_centre(r, 0) = static_cast<float>(sums.area != 0 ? sums.moment_y / sums.area : 0.0);
    gravity_centre(r, 1) = static_cast<float>(sums.area != 0 ? sums.moment_x / sums.area : 0.0);
}

int calc_area_centroid(int storey) {
    centroid_sums sums;
    walk_centroid_parts(storey, [&sums](const centroid_part& part) { sums.add(part); });
    store_area_centroid(storey, sums);
    return 0;
}

int calc_rigidity_centre(int storey) {
    const int s = storey - 1;
    if (s < 0 || s >= storey_result_slots) return 0;
    storey_result_record& r = vkcom.kcal[s];
    // The X loading's centre from the X grid lines' walls along Y (d = 1) first.
    for (int d = 1; d >= 0; --d) {
        rigidity_sums sums;
        add_wall_lines(r, d, line_unreduced_strength, sums);
        add_inclined_walls(s, d, true, sums);
        // Without any contribution the earlier stored value remains.
        if (sums.any) rigidity_centre(r, d) = static_cast<float>(sums.centre());
    }
    return 0;
}

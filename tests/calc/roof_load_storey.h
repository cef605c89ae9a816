// One storey for the roof-load bookings: grid X at 0 and 4000, Y at 0 and 2000 (mm); beam 1
// from X1 to X2 along Y1, bearing wall 1 and wall 1 along Y2; MEN3D allocated, the transfer
// context as every caller sets it and nothing handed out yet.
#pragma once

#include "calc/load_transfer/axial_work.h"
#include "calc/roof_load/member_line_loads.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/support/member_placement.h"

#include <gtest/gtest.h>

namespace vk_test {

constexpr int beam_1 = 100001;
constexpr int bearing_wall_1 = 200001;
constexpr int wall_1 = 300001;

class RoofLoadStorey : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(true);
        vkcom.kai = 1;
        vkcom.building_shape.span_lengths_x[1] = 4.0;
        vkcom.building_shape.span_lengths_y[1] = 2.0;
        recount_spnmax();
        update_node_coordinates();
        place(vkcom.g_h[0][0], 1, 1, 2, 1);
        place(vkcom.w_h[0][0], 1, 2, 2, 2);
        place(vkcom.k_h[0][0], 1, 2, 2, 2);
        vkcom.hcnt[beam_kind][0] = vkcom.hcnt[bearing_wall_kind][0] = vkcom.hcnt[wall_kind][0] = 1;
        ASSERT_EQ(alloc_axial_work_area(), 0);
        set_load_transfer_context(1, 0, 0, 0);
        handed_out_area = 0.0;
    }
    void TearDown() override { free_axial_work_area(); }

    // MEN of the node at grid index (x, y) of the storey.
    static const double* men(int x, int y) { return men3d_at(0, y, x)->MEN; }
    // Every MEN entry of the storey summed.
    static double men_total() {
        double total = 0.0;
        for (const men3d_node& node : MEN3D)
            for (double area : node.MEN) total += area;
        return total;
    }
    // Every roof-load entry of the three members summed.
    static double member_array_total() {
        double total = 0.0;
        for (int k = 1; k <= 11; ++k)
            total += *roof_load_area(vkcom.g_h[0][0], k) + *roof_load_area(vkcom.w_h[0][0], k) +
                     *roof_load_area(vkcom.k_h[0][0], k);
        return total;
    }
};

}  // namespace vk_test

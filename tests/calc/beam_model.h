// The building of the beam-load tests, built in code. B2: two storeys; X1-X2 at 0 and
// 3640 mm, Y1-Y3 at 0, 1820 and 3640 mm; main beams X1-X2 on Y1, Y2 and Y3 of one storey;
// its two cells a floor with joists along Y; floor 1 of 2000 N/m2 for beams and 1200 N/m2
// seismic, no snow; grade 1 of fbL 1000, fsL 70, E 700000 N/cm2 without short-term
// values; kE 0.5, ks and kb 1.0; the beams sized 12 cm wide in grade 1.
#pragma once

#include "calc/member_design/beam_setup.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vk_test {

class BeamModelTest : public WallStepTest {
protected:
    void TearDown() override {
        beam_calc_mode = beam_sizing;
        beam_calc_storey_count = 0;
        WallStepTest::TearDown();
    }

    // B2 on the storey; other spans in X give beams over all of them.
    static void start_b2(int storey = 0, const std::vector<double>& spans_x = {3.64}) {
        start_walls(2, spans_x, {1.82, 1.82});
        const int last_x = static_cast<int>(spans_x.size()) + 1;
        for (int y = 1; y <= 3; ++y) add_plan_beam(storey, 1, y, last_x, y);
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i < last_x; ++i) {
                floor_cell& cell = vkcom.s_h[storey][j][i];
                cell.dt = 129;
                cell.DM1 = 0;
            }
        for (load_kind_record& kind : vkcom.kkjv) std::fill_n(kind.kval, 8, 0.0f);
        vkcom.kkjv[1].kval[1] = 2000;
        vkcom.kkjv[1].kval[2] = 1200;
        use_grade_one();
    }

    // Grade 1 without short-term values, the factors and settings of B2, no snow, no eaves.
    static void use_grade_one() {
        float* grade = vkcom.wood_stresses.wood_stress_table[0];
        std::fill_n(grade, 20, 0.0f);
        grade[2] = 1000;
        grade[3] = 70;
        grade[5] = 700000;
        vkcom.design_policy.young_modulus_reduction = 0.5f;
        vkcom.design_policy.beam_shear_safety = 1.0f;
        vkcom.beam_bending_safety = 1.0f;
        vkcom.design_beam_width = 12;
        vkcom.design_timber_grade = 1;
        vkcom.creep_by_deformation_factor = 0;
        vkcom.deflection_uses_seismic_live_load = 0;
        vkcom.auto_outer_wall_roof_load = 0;
        vkcom.general_items.heavy_snow_flag = 0;
        vkcom.general_items.snow_load_flag = 0;
        vkcom.storey_heights.eaves_projection_x = 0;
        vkcom.storey_heights.eaves_projection_y = 0;
        beam_calc_mode = beam_sizing;
        beam_calc_storey_count = calc_storey_count();
    }

public:
    // The beam that starts on X1 along Y line y (from 1) of the indexed storey.
    static beam_record& beam_on_y(int y, int storey = 0) {
        return vkcom.g_h[storey][vkcom.htbl[storey][y - 1][0].gg[0] - 1];
    }

protected:

    // The member of direction d starting at grid numbers (x, y) set up in the mode, with
    // the node grid indexed and the warning log empty.
    static beam_work_record set_up(int x, int y, int storey, int d, int expected = 0) {
        finish();
        clear_warnings();
        beam_work_record work;
        EXPECT_EQ(set_up_beam_member(x - 1, y - 1, storey, d, work), expected);
        return work;
    }

    static std::vector<beam_load_item> items_tagged(const beam_work_record& work, int tag) {
        std::vector<beam_load_item> found;
        for (const beam_load_item& item : work.items)
            if (item.tag == tag) found.push_back(item);
        return found;
    }

    // Node forces of the nodes at grid numbers, N (and the first class load) in kN, for
    // the current analysis case; call after finish().
    static void give_node_forces(int storey, const std::vector<std::vector<int>>& nodes,
                                 const std::vector<float>& n) {
        ASSERT_EQ(reserve_node_force_records(static_cast<int>(nodes.size())), 0);
        vkcom.node_force_count = static_cast<int>(nodes.size());
        for (size_t k = 0; k < nodes.size(); ++k) {
            node_force_record& force = vkcom.node_force_block[k];
            force = node_force_record{};
            force.values[node_force_n] = n[k];
            force.values[node_force_long_term_index(0)] = n[k];
            vkcom.htbl[storey][nodes[k][1] - 1][nodes[k][0] - 1].force_no =
                static_cast<int32_t>(k + 1);
        }
    }
};

// Loads and moments compare to 1e-6 of their size.
inline void expect_load(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << what;
}

}  // namespace vk_test

// A storey whose X loading is shared by wall lines, with its storey results entered
// through the named fields rather than calculated: grid lines X1-X3 and Y1-Y3 at 0, 4 and
// 8 m; along X the marked lines Y1 (19600 N, α 10) and Y3 (3920 N, α 2) and the unmarked
// Y2. Centre of gravity 4.0, centre of rigidity 16 / 12, eccentric distance 8 / 3, ratio
// 0.2, Jx + Jy 200, ΣPa 23.52 kN, Qi 20 kN, QWi 15 kN, correction with lower bound 1.0.
#pragma once

#include "calc/member_design/torsion_correction.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "tests/calc/plan_model.h"
#include "tests/calc/wall_step_model.h"

#include <cstring>
#include <string>

namespace vk_test {

// The storey's own results in the current analysis case.
inline storey_result_record& wall_line_storey() {
    return vkcom.kcal[0];
}

inline void enter_wall_line(int g, float coordinate, float strength, bool marked) {
    line_coordinate(wall_line_storey(), 0, g) = coordinate;
    line_strength(wall_line_storey(), 0, g) = strength;
    line_wall_flag(wall_line_storey(), 0, g) = marked ? 1 : 0;
}

// The results of the current analysis case.
inline void enter_wall_line_results() {
    storey_result_record& r = wall_line_storey();
    enter_wall_line(0, 0.0f, 19600.0f, true);
    enter_wall_line(1, 4.0f, 0.0f, false);
    enter_wall_line(2, 8.0f, 3920.0f, true);
    gravity_centre_axial(r, 0) = 4.0f;
    rigidity_centre_2(r, 0) = 16.0f / 12.0f;
    eccentric_distance_2(r, 0) = 8.0f / 3.0f;
    eccentricity_ratio_2(r, 0) = 0.2f;
    torsional_stiffness_2(r) = 200.0f;
    existing_strength(r, 0) = 23.52f;
    wind_shear(r, 0) = 15.0f;
    qi(vkcom.kcal[1], 0) = 20.0f;
}

// A Y bearing wall of multiplier 2.0 from (X1, Y1) to (X1, Y2), node (X1, Y2) moved 3 m in
// x, on X1 marked for Y loading: α_w 3.6 along X at y 2.0.
inline void add_inclined_wall() {
    add_plan_bearing_wall(0, 1, 1, 1, 2).bai = 2.0f;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        vkcom.htbl[storey][1][0].node_move_x = 3000.0;
    rebuild_node_index();
    line_wall_flag(wall_line_storey(), 1, 0) = 1;
}

inline void rename_y_line(int g, const char* name) {
    char* slot = vkcom.building_shape.axis_names_y[g];
    std::memset(slot, 0, sizeof vkcom.building_shape.axis_names_y[0]);
    std::memcpy(slot, name, std::strlen(name));
}

class WallLineTest : public WallStepTest {
protected:
    static constexpr int x_loading = 0;
    static constexpr int y1 = 0, y2 = 1, y3 = 2;

    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {4.0, 4.0}, {4.0, 4.0});
        finish();
        vkcom.wall_capacity_per_multiplier = 1960.0f;
        vkcom.torsion_correction = 1;
        const int current = get_analysis_case();
        for (int c = 0; c < 5; ++c) {
            select_analysis_case(c);
            enter_wall_line_results();
        }
        select_analysis_case(current);
    }

    void TearDown() override {
        set_report_only(0);
        set_wall_ratio_increase_flag(0);
        WallStepTest::TearDown();
    }

    static storey_result_record& storey() { return wall_line_storey(); }
    static float factor(int g) { return line_torsion_factor(storey(), x_loading, g, 0); }
    static float shear(int g) { return line_seismic_shear(storey(), x_loading, g, 0); }
    static float wind_factor(int g) { return line_wind_factor(storey(), x_loading, g, 0); }
    static float wind_force(int g) { return line_wind_shear(storey(), x_loading, g, 0); }
    static float allowable_share(int g) { return line_allowable_share(storey(), x_loading, g); }
};

}  // namespace vk_test

// The building of the column-check tests, built in code. C1: one timber storey of 3.0 m
// (first floor 0, eaves 3.5 m, maximum 4.5 m, Zb 5 m, revised wind pressure), X lines
// X1-X4 and Y lines Y1-Y3 at 2.0 m; 10.5 cm square columns of grade 1 (fc 600, ft 450,
// fb 750, fcv 200 N/cm2, short-term values derived) with 3.0 x 3.0 cm tenons on all twelve
// nodes; one bearing wall along each outer line; in every analysis case every node carries
// N 10 kN, seismic X 3, Y 2, wind X 1, Y 1 kN and no snow, under q 500 N/m2 both ways.
#pragma once

#include "calc/member_design/column_check.h"
#include "calc/member_design/column_data.h"
#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vk_test {

// The forces of a node, kN.
struct node_forces {
    float n = 10, seismic_x = 3, seismic_y = 2, wind_x = 1, wind_y = 1, ns = 0;
};

class ColumnModelTest : public WallStepTest {
protected:
    static constexpr int checked_cases = 5;

    static void start_c1() {
        start_walls(1, {2.0, 2.0, 2.0}, {2.0, 2.0});
        storey_heights_area& heights = vkcom.storey_heights;
        heights.storey_height[0] = 3.0f;
        heights.first_floor_height = 0;
        heights.eaves_height = 3.5f;
        heights.maximum_height = 4.5f;
        heights.storey_height_difference = 0;
        vkcom.wind_zb = 5;
        vkcom.wind_alpha = 0.2f;
        vkcom.revised_wind_flag = 1;
        vkcom.general_items.heavy_snow_flag = 0;
        vkcom.general_items.snow_load_flag = 0;
        vkcom.allow_lowest_embedment = 0;
        vkcom.horizontal_check_by_stress = 0;
        vkcom.zone_info.short_term_bearing_check_flag = 0;
        vkcom.overturn_length_x = vkcom.overturn_length_y = 0;
        set_grade(1, 600, 450, 750, 200);
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 4; ++x) {
                column(0, x, y);
                column_record& c = vkcom.c_h[0][vkcom.hcnt[column_kind][0] - 1];
                c.d = 10.5f;
                c.k = 1;
                c.tenon_size[0] = c.tenon_size[1] = 3.0f;
            }
        add_plan_bearing_wall(0, 1, 1, 4, 1);
        add_plan_bearing_wall(0, 1, 3, 4, 3);
        add_plan_bearing_wall(0, 1, 1, 1, 3);
        add_plan_bearing_wall(0, 4, 1, 4, 3);
        ASSERT_EQ(reserve_node_force_records(12), 0);
        vkcom.node_force_count = 12;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 4; ++x) set_forces(x, y, node_forces{});
        for (int analysis_case = 0; analysis_case < checked_cases; ++analysis_case)
            for (int d = 0; d < 2; ++d)
                wind_pressure_q(vkcom.storey_result_blocks[analysis_case][0], d) = 500;
        select_analysis_case(0);
        finish();
    }

    // Takes the column at grid numbers (x, y) of storey 1 off the plan.
    static void remove_column(int x, int y) {
        node_record& node = vkcom.htbl[0][y - 1][x - 1];
        vkcom.c_h[0][node.cc - 1].grid_x = -1;
        node.cc = 0;
    }

    // Long-term compression, tension, bending and bearing of a grade; no short-term values.
    static void set_grade(int grade, float fc, float ft, float fb, float fcv) {
        float* row = vkcom.wood_stresses.wood_stress_table[grade - 1];
        std::fill_n(row, 20, 0.0f);
        row[0] = fc;
        row[1] = ft;
        row[2] = fb;
        row[4] = fcv;
    }

    // The node forces of grid numbers (x, y) of storey 1 in one analysis case, or in all
    // five (case -1).
    static void set_forces(int x, int y, const node_forces& forces, int analysis_case = -1) {
        const int index = (y - 1) * 4 + (x - 1);
        for (int c = 0; c < checked_cases; ++c) {
            if (analysis_case >= 0 && c != analysis_case) continue;
            node_force_record& entry = result_lists.node_force_blocks[c][index];
            entry = node_force_record{};
            entry.storey = 1;
            entry.y_line = static_cast<int16_t>(y);
            entry.x_line = static_cast<int16_t>(x);
            entry.values[node_force_n] = forces.n;
            entry.values[node_force_ns] = forces.ns;
            entry.values[node_force_wall_end_force] = forces.seismic_x;
            entry.values[node_force_wall_end_force + 1] = forces.seismic_y;
            entry.values[node_force_wall_end_force_2] = forces.wind_x;
            entry.values[node_force_wall_end_force_2 + 1] = forces.wind_y;
        }
    }

    static column_record& column_at(int x, int y, int storey = 0) {
        return vkcom.c_h[storey][vkcom.htbl[storey][y - 1][x - 1].cc - 1];
    }

    // The check of the column at grid numbers (x, y) of storey 1 in the case selected, with
    // the node grid indexed and the outside cells marked afresh.
    static column_check_work check_at(int x, int y, int mode = column_design_pass) {
        finish();
        mark_outside_cells();
        column_check_work work{};
        const node_record& node = vkcom.htbl[0][y - 1][x - 1];
        check_column_section(mode, work, 0, x - 1, y - 1, node.cc - 1, node.force_no - 1);
        return work;
    }

    // A located line of the warning log at grid numbers (x, y) of storey 1.
    static std::string located_line(const char* prefix, int x, int y, const std::string& text) {
        return std::string(prefix) + "   階[ 1 ]   [ Y" + std::to_string(y) + "       ，X" +
               std::to_string(x) + "       ] " + text;
    }
};

// Ratios compare to 1e-6 of their size.
inline void expect_ratio(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << what;
}

}  // namespace vk_test

// Buildings of the axial-force tests, built in code on the bearing-wall step's builder.
// S1: one timber storey of 3.0 m on the ground (levels 0 and 3000 mm), X lines X1-X4 at 0,
// 2000, 4000, 6000 mm and Y lines Y1-Y3 at 0, 2000, 4000; columns at all twelve nodes, the
// one at (X4, Y3) with an added load of 5000 N; main beams along X: Y1 X2-X3 and X3-X4, all
// three spans of Y2 and of Y3; an outer bearing wall on Y1 from X1 to X2; every floor cell a
// roof cell of code 129; the outer walls of storey 1 weigh 1 kN/m2; roof loads and snow as
// roof_loads_and_snow says; a beam setting of 1000 N/m sent down on the Y2 beam X1-X2 and
// line-load entry 1 (600, 800, 1000 N/m) on the Y3 beam X1-X2.
// G1: S1 with one outer bearing wall on X1 from Y1 to Y3 instead, under a gable of roof
// block 1 whose ridge runs along Y2 at 4250 mm, eaves at 3000 mm 500 mm outside the grid.
#pragma once

#include "calc/load_transfer/axial_initial.h"
#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/nodal_loads.h"
#include "tests/calc/plan_model.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

namespace vk_test {

class AxialTest : public WallStepTest {
public:
    using WallStepTest::column;
    using WindAreaTest::add_roof_plane;
    using WindAreaTest::warnings;

    void TearDown() override {
        free_axial_work_area();
        WallStepTest::TearDown();
    }

    static void start_frame() {
        start_walls(1, {2.0, 2.0, 2.0}, {2.0, 2.0});
        vkcom.storey_heights.first_floor_height = 0;
        vkcom.storey_heights.storey_height[0] = 3.0f;
        vkcom.building_shape.structure_kind = 1;
        vkcom.kkjv[8].tval = 1000;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 4; ++x) column(0, x, y);
        column_at(4, 3)->additional_load = 5000;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) {
                set_panel(0, i, j, 129);
                vkcom.s_h[0][j][i].DM1 = 1;
            }
    }

    static void start_s1() {
        start_frame();
        add_plan_beam(0, 2, 1, 3, 1);
        add_plan_beam(0, 3, 1, 4, 1);
        for (int y = 2; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) add_plan_beam(0, x, y, x + 1, y);
        add_plan_bearing_wall(0, 1, 1, 2, 1).exterior = 1;
        roof_loads_and_snow();
        beam_setting(1, 2, 2, 2, 1000);
        add_line_load_entry(1, 600, 800, 1000);
        beam_at(1, 3, 2, 3)->line_load_no() = 1;
    }

    // Roof 1000 N/m2 for columns and beams, 600 N/m2 for the floor area check, 500 N/m2 of
    // snow; snow considered at 20 N/m2 per cm.
    static void roof_loads_and_snow() {
        vkcom.kkjv[3].kval[1] = 1000;
        vkcom.kkjv[3].kval[5] = 600;
        vkcom.kkjv[3].kval[3] = 500;
        vkcom.general_items.snow_load_flag = 1;
        vkcom.snow_unit_weight = 20;
    }

    // A beam setting of storey 1 on the beam from (x1, y1) to (x2, y2): an added load of
    // added_w N/m sent down as axial force.
    static void beam_setting(int x1, int y1, int x2, int y2, float added_w) {
        beam_spec_record& setting = beam_spec_table[vkcom.hcnt[beam_spec_kind][0]++];
        setting = beam_spec_record{};
        setting.storey = 1;
        setting.kind_code = main_beam;
        setting.start_x = static_cast<int16_t>(x1);
        setting.start_y = static_cast<int16_t>(y1);
        setting.end_x = static_cast<int16_t>(x2);
        setting.end_y = static_cast<int16_t>(y2);
        setting.added_w = added_w;
        setting.transfer_added_load = 1;
    }

    // Line-load entry `number` (from 1): N/m for columns and beams, seismic, snow.
    static void add_line_load_entry(int number, float columns_and_beams, float seismic,
                                    float snow) {
        float* loads = vkcom.wall_floor_spec_tables.line_load_list[number - 1].floats;
        loads[0] = columns_and_beams;
        loads[1] = seismic;
        loads[2] = snow;
    }

    static void start_g1() {
        start_frame();
        add_plan_bearing_wall(0, 1, 1, 1, 3).exterior = 1;
        add_roof_plane(
            1, {{-500, -500, 3000}, {6500, -500, 3000}, {6500, 2000, 4250}, {-500, 2000, 4250}});
        add_roof_plane(
            1, {{-500, 2000, 4250}, {6500, 2000, 4250}, {6500, 4500, 3000}, {-500, 4500, 3000}});
    }

    static column_record* column_at(int x, int y) {
        for (int i = 0; i < vkcom.hcnt[column_kind][0]; ++i) {
            column_record& c = vkcom.c_h[0][i];
            if (c.grid_x == x && c.grid_y == y) return &c;
        }
        return nullptr;
    }

    static void remove_column(int x, int y) { column_at(x, y)->grid_x = -1; }

    // The beam of storey 1 from (x1, y1) to (x2, y2).
    static beam_record* beam_at(int x1, int y1, int x2, int y2) {
        for (int i = 0; i < vkcom.hcnt[beam_kind][0]; ++i) {
            beam_record& b = vkcom.g_h[0][i];
            if (b.start_x == x1 && b.start_y == y1 && b.end_x == x2 && b.end_y == y2) return &b;
        }
        return nullptr;
    }

    static void set_roof_areas(beam_record& beam, float area, float start, float end) {
        beam.eave_area = area;
        beam.eave_start_correction = start;
        beam.eave_end_correction = end;
    }

    // Indexes the node grid, allocates the work area and runs the initial processing.
    static void prepare() {
        finish();
        clear_warnings();
        ASSERT_EQ(alloc_axial_work_area(), 0);
        ASSERT_EQ(prepare_axial_calculation(), 0);
    }

    // The initial processing, then the member loads gathered and the node forces built.
    static void run_nodal_loads() {
        prepare();
        ASSERT_EQ(collect_member_loads_to_nodes(), 0);
        ASSERT_EQ(build_node_forces(), 0);
    }

    // The node force of grid numbers (x, y) of the storey index, found by its force_no.
    static node_force_record& force_at(int x, int y, int storey = 0) {
        const int number = vkcom.htbl[storey][y - 1][x - 1].force_no;
        EXPECT_GT(number, 0) << "X" << x << " Y" << y << " storey " << storey;
        return vkcom.node_force_block[number - 1];
    }

    static double n_at(int x, int y, int storey = 0) {
        return force_at(x, y, storey).values[node_force_n];
    }

    // MEN3D node of grid numbers (x, y) of the storey index.
    static men3d_node& node(int x, int y, int storey = 0) {
        return *men3d_at(storey, y - 1, x - 1);
    }
};

}  // namespace vk_test

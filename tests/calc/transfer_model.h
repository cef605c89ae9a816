// Buildings of the load-transfer tests, built in code on the axial-force tests' builder.
// Storeys of 3.0 m on the ground (levels 0, 3000, 6000 mm); X and Y lines named X1.., Y1..
// SB: one storey over X1-X3 and Y1-Y3 at 0, 2000, 4000 mm; columns at the four corners;
// main beams along Y on X1 and on X3 from Y1 to Y3; a secondary beam along X on Y2 from X1
// to X3 with line-load entry 2 (1000, 800, 1000 N/m).
// SB2: SB with a second storey that holds only a column at (X2, Y2) with 8000 N.
// TC: two storeys on SB's grid; storey 1 columns (X1, Y1), (X2, Y1), a beam on Y1 X1-X2 and
// a cantilever fixed at its start on Y1 X2-X3; storey 2 a column at (X3, Y1) with 5000 N.
// T2: two storeys, X1-X3 at 0, 2000, 4000 and Y1, Y2 at 0, 4000. Storey 1: columns at all
// nodes but (X2, Y1), the one at (X3, Y1) with 6000 N; beams along X on Y1 X1-X3 (one beam)
// and on Y2 X1-X2, X2-X3; both cells floors of code 129. Storey 2: columns at all six
// nodes, beams along X on Y1 and Y2 span by span, no floor. Floor of storey 1: 2000 N/m2
// for columns and beams, 1200 seismic; roof 1000, 600 and 500 N/m2 of snow.
#pragma once

#include "calc/load_transfer/column_force_transfer.h"
#include "calc/load_transfer/member_end_transfer.h"
#include "tests/calc/axial_model.h"

#include <vector>

namespace vk_test {

class TransferTest : public AxialTest {
public:
    using WallStepTest::move_node;

    static void start_grid(int storeys, const std::vector<double>& spans_x,
                           const std::vector<double>& spans_y) {
        start_walls(storeys, spans_x, spans_y);
        vkcom.storey_heights.first_floor_height = 0;
        for (int s = 0; s < storeys; ++s) vkcom.storey_heights.storey_height[s] = 3.0f;
    }

    static column_record& column_with_load(int storey, int x, int y, float load) {
        column(storey, x, y);
        column_record& added = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey] - 1];
        added.additional_load = load;
        return added;
    }

    static void start_sb(int storeys = 1) {
        start_grid(storeys, {2.0, 2.0}, {2.0, 2.0});
        for (int x : {1, 3})
            for (int y : {1, 3}) column(0, x, y);
        add_plan_beam(0, 1, 1, 1, 3);
        add_plan_beam(0, 3, 1, 3, 3);
        add_plan_beam(0, 1, 2, 3, 2).line_load_no() = 2;
        add_line_load_entry(2, 1000, 800, 1000);
    }

    static void start_sb2() {
        start_sb(2);
        column_with_load(1, 2, 2, 8000);
    }

    static void start_tc() {
        start_grid(2, {2.0, 2.0}, {2.0, 2.0});
        column(0, 1, 1);
        column(0, 2, 1);
        add_plan_beam(0, 1, 1, 2, 1);
        add_plan_beam(0, 2, 1, 3, 1).dt = 273;
        column_with_load(1, 3, 1, 5000);
    }

    static void start_t2() {
        start_grid(2, {2.0, 2.0}, {4.0});
        for (int x = 1; x <= 3; ++x) {
            if (x != 2) column(0, x, 1);
            column(0, x, 2);
            column(1, x, 1);
            column(1, x, 2);
        }
        column_at(3, 1)->additional_load = 6000;
        add_plan_beam(0, 1, 1, 3, 1);
        add_plan_beam(0, 1, 2, 2, 2);
        add_plan_beam(0, 2, 2, 3, 2);
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 2; ++x) add_plan_beam(1, x, y, x + 1, y);
        set_panel(0, 1, 1, 129);
        set_panel(0, 2, 1, 129);
        vkcom.kkjv[1].kval[1] = 2000;
        vkcom.kkjv[1].kval[5] = 1200;
        roof_loads_and_snow();
    }

    // The node loads of T2, with storey 2's roof areas as the roof transfer leaves them.
    static void run_t2_nodal_loads() {
        prepare();
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 3; ++x) node(x, y, 1).MEN[0] = x == 2 ? 4 : 2;
        ASSERT_EQ(collect_member_loads_to_nodes(), 0);
        ASSERT_EQ(build_node_forces(), 0);
    }
};

}  // namespace vk_test

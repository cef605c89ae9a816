// Fixture W of the weights per wall line: a roofed one-storey plan with two wall lines in
// each direction, whose line weights start at a value the weights must leave alone.
#pragma once

#include "calc/member_design/line_weights.h"
#include "model/storey_result_fields.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "report/member_design/line_weight_table.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/report_lines.h"

#include <initializer_list>

namespace vk_test {

class LineWeightTest : public WallStepTest {
protected:
    // Stands in a slot that the weights must leave alone.
    static constexpr float untouched = -7.0f;
    static constexpr int x_dir = 0, y_dir = 1;

    // Fixture W: one storey, X lines at 0, 2000, 4000 mm and Y lines at 0, 3000 mm; both
    // cells roofed (code 128, roof panel); roof 1000 N/m2 at level 1; eaves 0.5 m each way;
    // wall lines Y1, Y2 along X and X1, X3 along Y; no members, no load polygons.
    void SetUp() override {
        WallStepTest::SetUp();
        build(1);
    }

    static void build(int storeys) {
        start_walls(storeys, {2.0, 2.0}, {3.0});
        for (float& h : vkcom.storey_heights.storey_height) h = 3.0f;
        vkcom.storey_heights.eaves_projection_x = 0.5f;
        vkcom.storey_heights.eaves_projection_y = 0.5f;
        for (int i = 1; i <= 2; ++i) roof_cell(0, i, 1);
        item_unit_loads(vkcom.kcal[1])[0] = 1000;
        mark_wall_lines(x_dir, {0, 1});
        mark_wall_lines(y_dir, {0, 2});
        for (int d = 0; d < 2; ++d)
            for (int line = 0; line < 3; ++line) {
                diaphragm_band_weight(vkcom.kcal[0], d, line) = untouched;
                diaphragm_line_weight(vkcom.kcal[0], d, line) = untouched;
            }
    }

    // Cell (i, j), 1-based, as a roof panel of code 128.
    static void roof_cell(int storey, int i, int j) {
        set_panel(storey, i, j, 128);
        vkcom.s_h[storey][j][i].DM1 = 1;
    }

    static void mark_wall_lines(int d, std::initializer_list<int> lines) {
        for (int line : lines) line_wall_flag(vkcom.kcal[0], d, line) = 1;
    }

    static float band(int d, int line) { return diaphragm_band_weight(vkcom.kcal[0], d, line); }
    static float own(int d, int line) { return diaphragm_line_weight(vkcom.kcal[0], d, line); }

    static Lines printed_table() {
        select_text_target(nullptr, 1);
        print_storey_weight_table(1, 0, 0);
        return current_text_target_lines();
    }

    // The weight of Y2's own part along X after the change.
    static float y2_own_after(void (*change)()) {
        change();
        finish();
        calc_line_weights(1);
        return own(x_dir, 1);
    }
};

}  // namespace vk_test

// Joist-less floor panels of the two-way floor tests, built in code: one timber storey over
// the spans, beams by grid numbers (from 1), joist-less cells by the grid numbers of their
// lower-left node, then the node grid indexed and the two-way floor step run.
#pragma once

#include "calc/load_transfer/two_way_panels.h"
#include "calc/load_transfer/two_way_strips.h"
#include "tests/calc/wall_step_model.h"

#include <cstdint>
#include <vector>

namespace vk_test {

class TwoWayFloorTest : public WallStepTest {
protected:
    static void beam(int x1, int y1, int x2, int y2) { add_plan_beam(0, x1, y1, x2, y2); }

    static void joistless_cell(int x, int y, int16_t code, int16_t roof_flag = 0) {
        floor_cell& cell = vkcom.s_h[0][y][x];
        cell.dt = code;
        cell.DM1 = roof_flag;
        cell.joistless_code = 1;
    }

    // A panel over every span of one storey: beams along the top, left and right sides
    // over the whole panel, and along the bottom one beam between each pair of neighbouring
    // grid numbers in `bottom_lines`; cell (1, 1) joist-less floor.
    static void start_panel(const std::vector<double>& spans_x, const std::vector<double>& spans_y,
                            const std::vector<int>& bottom_lines, int16_t code = 128,
                            int16_t roof_flag = 0) {
        start_walls(1, spans_x, spans_y);
        const int right = static_cast<int>(spans_x.size()) + 1;
        const int top = static_cast<int>(spans_y.size()) + 1;
        for (size_t k = 1; k < bottom_lines.size(); ++k)
            beam(bottom_lines[k - 1], 1, bottom_lines[k], 1);
        beam(1, top, right, top);
        beam(1, 1, 1, top);
        beam(right, 1, right, top);
        joistless_cell(1, 1, code, roof_flag);
    }

    static void start_panel(const std::vector<double>& spans_x,
                            const std::vector<double>& spans_y) {
        start_panel(spans_x, spans_y, {1, static_cast<int>(spans_x.size()) + 1});
    }

    static void run_two_way_step() {
        finish();
        process_two_way_floor_loads();
    }

    static int strip_count() { return vkcom.joistless_strip_count[0]; }
    static joistless_strip_record& strip(int k) { return vkcom.joistless_floor_results[0][k]; }

    // The records of the panel side (1-4) in their order; side 0: every record.
    static std::vector<const joistless_strip_record*> strips_of_side(int side) {
        std::vector<const joistless_strip_record*> records;
        for (int k = 0; k < strip_count(); ++k)
            if (side == 0 || strip(k).side == side) records.push_back(&strip(k));
        return records;
    }
};

}  // namespace vk_test

// Buildings of the bearing-wall step's tests, built in code: spans with named grid lines
// (X1, X2, ... and Y1, Y2, ...), bearing walls, main beams and columns by grid numbers
// (from 1), node moves, then the node grid indexed by finish(). The calculation window is
// open, so the step's warning lines can be read.
#pragma once

#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/calc/wind_area_model.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {

class WallStepTest : public WindAreaTest {
protected:
    // A timber building of `storeys` storeys of 2.9 m over the spans (m).
    static void start_walls(int storeys, const std::vector<double>& spans_x,
                            const std::vector<double>& spans_y) {
        start_box(storeys, spans_x, spans_y, {2.9f, 2.9f, 2.9f}, 0);
        name_grid_lines(0, 'X');
        name_grid_lines(1, 'Y');
    }

    static void name_grid_lines(int direction, char letter) {
        building_shape_area& shape = vkcom.building_shape;
        for (int line = 0; line < vkcom.spnmax[direction]; ++line) {
            const std::string name = letter + std::to_string(line + 1);
            char* slot = direction == 0 ? shape.axis_names_x[line] : shape.axis_names_y[line];
            std::memset(slot, 0, sizeof shape.axis_names_x[0]);
            std::memcpy(slot, name.data(), name.size());
        }
    }

    static bearing_wall_record& bearing_wall(int storey, int x1, int y1, int x2, int y2,
                                             float bai) {
        bearing_wall_record& wall = add_plan_bearing_wall(storey, x1, y1, x2, y2);
        wall.bai = bai;
        return wall;
    }

    // A column of the first timber kind, as the placement editor places one.
    static void column(int storey, int x, int y) {
        column_record& c = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey]++];
        c = column_record{};
        c.k = 1;
        c.grid_x = static_cast<int16_t>(x);
        c.grid_y = static_cast<int16_t>(y);
    }

    // Moves node (x, y) of every storey by (dx, dy) mm.
    static void move_node(int x, int y, double dx, double dy) {
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            vkcom.htbl[storey][y - 1][x - 1].node_move_x = dx;
            vkcom.htbl[storey][y - 1][x - 1].node_move_y = dy;
        }
    }

    static void finish() { rebuild_node_index(); }

    static void clear_warnings() { Keisan->RichEdit2.clear(); }

    // Every projected area of both sets entered as `area` (m2).
    static void enter_wind_areas(float area) {
        for (auto& set : vkcom.wind_areas)
            for (auto& direction : set)
                for (float& part : direction) part = area;
    }

    // Runs one sub-step of the bearing-wall step on a fresh working record `work`, with the
    // node grid indexed and the warning log empty.
    wall_step_work& run_sub_step(int (*sub_step)(wall_step_work&)) {
        work = std::make_unique<wall_step_work>();
        finish();
        clear_warnings();
        sub_step(*work);
        return *work;
    }

    std::unique_ptr<wall_step_work> work;
};

}  // namespace vk_test

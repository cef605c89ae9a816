// The building of the elevation tests.
#include "tests/report/elevation_building.h"

#include "calc/zone_snapshots.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "tests/report/plan_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"

#include <cmath>

namespace vk_test {

// The elevation cases later change beam_tables[0][0] and case_bearing_wall_tables[0][0][0], so the
// X1-X3 beam and the X1-X2 wall must stay the first of their kind added to storey 1.
void build_elevation_building(float first_floor_height) {
    build_figure_building(
        {{2.0, 2.0, 2.0}, {2.0, 2.0}, 2, 0, {3.0f, 3.0f}, 0.0f, first_floor_height, {}});
    name_grid_lines();
    bearing_wall_record& wall = add_bearing_wall(1, 1, 2, 1, 2.0f);
    wall.factor_class = 1;
    wall.direction_kind = 3;
    wall.allowable_shear = 3.92f;
    wall.end_force = 2.5f;
    add_wall(3, 1, 4, 1, {});
    add_beam(1, 1, 3, 1, {}).dt = main_beam;
    add_column(1, 1).OPT = 1;
    add_column(3, 1);
    add_beam(2, 1, 2, 3, {}).dt = main_beam;
    // Index 1 is storey 2; the post-increment takes the next free slot and counts it.
    beam_record& cantilever = beam_tables[1][vkcom.hcnt[beam_kind][1]++];
    place(cantilever, 3, 1, 4, 1);
    cantilever.dt = cantilever_from_start;
    reindex_elevation_building();
}

// A member changed later reaches the images only through another call.
void reindex_elevation_building() {
    rebuild_node_index();
    snapshot_zone_models();
}

void x_window_from_second_line() {
    vkcom.plan_split_unit[0] = 2;
    int split_x = 0, split_y = 0;
    setup_page_split(1, split_x, split_y);
    set_page_window_origin(1, 0, 0, 1, 0);
    set_page_window_start({1, 0, 0});
}

// Converts with the page state in force at the call, so the figure must have been begun first.
model_point paper_at(double x, double y) {
    const model_point model{x, y, 0.0};
    model_point paper;
    to_paper_points(1, &model, &paper);
    return paper;
}

// Walks the records in step with paper_lines, which must give one line, in the same order, for
// each line_to directly after a move_to; k is the line reached.
std::vector<pen_line> pen_lines(const platform::CanvasRecorder& recorder) {
    std::vector<pen_line> lines;
    const std::vector<paper_line> drawn = paper_lines(recorder);
    std::size_t k = 0;
    const std::vector<platform::CanvasRecord>& records = recorder.records();
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].operation == "line_to" && records[i - 1].operation == "move_to") {
            // Undoes the page scale: a recorded width of 6 at BAIBAI 2 is pen 3.
            const int pen = static_cast<int>(std::lround(records[i].pen.width / output_ctx.BAIBAI));
            lines.push_back({drawn[k].a, drawn[k].b, pen});
            ++k;
        }
    return lines;
}

}  // namespace vk_test

// The conversion of a floor drawing of many wall lines: walls drawn as two parallel lines
// between the column faces of a 0.91 m grid, in a scrambled order, as a drawing program may
// write them. The argument is the number of lines; the time should grow about in proportion.
#include "app/dxf_convert.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int wall_layer_number = 8;
constexpr double module = 910;
constexpr int grid_lines = 40;

void add_line(double x1, double y1, double x2, double y2) {
    dxf_line_record line{};
    line.layer_number = wall_layer_number;
    line.start_x = x1, line.start_y = y1, line.end_x = x2, line.end_y = y2;
    dxf_line_table.push_back(line);
}

// `lines` / 2 walls, each along X between two neighbouring nodes of a square grid of walls
// as wide as the count needs, its two faces 120 mm apart.
void draw_walls(int lines) {
    start_dxf_run();
    const int walls = lines / 2;
    int per_row = 1;
    while (per_row * per_row < walls) ++per_row;
    for (int k = 0; k < walls; ++k) {
        const double x = (k % per_row) * module, y = (k / per_row) * module;
        add_line(x + 60, y - 60, x + module - 60, y - 60);
        add_line(x + 60, y + 60, x + module - 60, y + 60);
    }
    std::shuffle(dxf_line_table.begin(), dxf_line_table.end(), std::mt19937(65536));
}

void BM_ConvertWallLines(benchmark::State& state) {
    reset_model(true);
    set_new_project_defaults();
    for (int k = 1; k < grid_lines; ++k) {
        vkcom.building_shape.span_lengths_x[k] = module / 1000;
        vkcom.building_shape.span_lengths_y[k] = module / 1000;
    }
    recount_spnmax();
    update_node_coordinates();
    dxf_import_request request{};
    request.kind_mode[dxf_walls] = 1;
    request.kind_layer[dxf_walls] = wall_layer_number;
    for (auto _ : state) {
        state.PauseTiming();
        draw_walls(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(convert_dxf_lines(request));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    end_dxf_run();
}
BENCHMARK(BM_ConvertWallLines)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

}  // namespace

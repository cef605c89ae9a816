// The load-deformation curves of a four-storey building (three storeys and a penthouse used
// as the fourth) with 100 wall lines per storey and direction, each holding a board and a
// brace: merging, grouping, lines and the evaluation of every storey and line curve.
#include "diagnosis/curve_lines.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "model/new_project.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

const float board_curve[12] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f, 4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};
const float brace_curve[12] = {0.0f, 1.6f, 2.6f, 3.2f, 3.8f, 4.0f, 3.9f, 3.4f, 2.8f, 1.6f, 0.8f, 0.2f};

element_record wall_element(int kind, int line, int direction) {
    element_record e{};
    e.spec_number = 1;
    e.element_kind = kind;
    e.line_number = line;
    e.direction_code = direction + 1;
    e.length = 0.91f * (1 + line % 4);
    e.joint_factor = e.deterioration_factor = e.opening_reduction = 1.0f;
    e.lesser_factor = e.factor_product = 1.0f;
    e.effective_length = e.length;
    e.line_coordinate = 0.455f * line;
    return e;
}

void build_four_storeys() {
    reset_model(true);
    set_new_project_defaults();
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 1;
    for (float& h : vkcom.storey_heights.storey_height) h = 2.8f;
    vkcom.storey_heights.penthouse_storey_height = 2.4f;
    std::memcpy(vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals, board_curve,
                sizeof board_curve);
    std::memcpy(vkcom.spec_tables.brace_capacity_specs[0].capacity_reals, brace_curve,
                sizeof brace_curve);
    for (int s = 0; s < 4; ++s)
        for (int d = 0; d < 2; ++d) {
            element_records[s][d].clear();
            for (int line = 1; line <= 100; ++line) {
                element_records[s][d].push_back(wall_element(0, line, d));
                element_records[s][d].push_back(wall_element(1, line, d));
            }
        }
}

void curve_evaluation_bench(benchmark::State& state) {
    build_four_storeys();
    for (auto _ : state) benchmark::DoNotOptimize(run_curve_evaluation(0));
}

}  // namespace

BENCHMARK(curve_evaluation_bench)->Unit(benchmark::kMillisecond);

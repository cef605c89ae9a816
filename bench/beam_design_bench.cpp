// The beam sizing, the beam groups and the verification of every beam on three storeys of
// a 30 x 30-span grid of 0.91 m with a main beam on every edge (1860 beams a storey).
#include "calc/member_design/beam_design.h"
#include "calc/member_design/beam_groups.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/new_project.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int spans = 30;
constexpr int storeys = 3;

// The count before the increment is the new beam's index. The record is cleared first, so fields
// not set here hold their defaults.
void add_beam(int storey, int start_x, int start_y, int end_x, int end_y) {
    beam_record& beam = vkcom.g_h[storey][vkcom.hcnt[beam_kind][storey]++];
    beam = beam_record{};
    beam.start_x = static_cast<int16_t>(start_x);
    beam.start_y = static_cast<int16_t>(start_y);
    beam.end_x = static_cast<int16_t>(end_x);
    beam.end_y = static_cast<int16_t>(end_y);
    beam.dt = 1;
}

void build_grid_of_beams() {
    reset_model(false);
    set_new_project_defaults();
    vkcom.kai = storeys;
    vkcom.penthouse_flag = 0;
    vkcom.building_shape.structure_kind = 1;
    for (int slot = 0; slot < grid_table_slots; ++slot) {
        // Slots 1 to 30 get a length, which makes the grid 30 x 0.91 = 27.3 m each way; slot 0 and
        // those past 30 stay zero.
        const double span = slot >= 1 && slot <= spans ? 0.91 : 0.0;
        vkcom.building_shape.span_lengths_x[slot] = span;
        vkcom.building_shape.span_lengths_y[slot] = span;
    }
    recount_spnmax();
    // Thirty spans need 31 grid lines, so a storey gets 31 x 30 beams along X and as many along Y.
    for (int storey = 0; storey < storeys; ++storey)
        for (int line = 1; line <= spans + 1; ++line)
            for (int span = 1; span <= spans; ++span) {
                add_beam(storey, span, line, span + 1, line);
                add_beam(storey, line, span, line, span + 1);
            }
    rebuild_node_index();
    float* grade = vkcom.wood_stresses.wood_stress_table[0];
    grade[2] = 1000;
    grade[3] = 70;
    grade[5] = 700000;
    vkcom.design_beam_width = 10.5f;
    vkcom.design_timber_grade = 1;
}

// The grid is built once, outside the timed loop, so later passes work on the model the earlier
// ones left. Case 0 is selected again before each later step, so that neither depends on the
// selection the step before it left.
void beam_steps_bench(benchmark::State& state) {
    build_grid_of_beams();
    for (auto _ : state) {
        calc_beam_sections();
        select_analysis_case(0);
        design_beam_groups();
        select_analysis_case(0);
        benchmark::DoNotOptimize(verify_beams(1));
    }
    // The model is global, so it is reset for whichever benchmark runs next in the process.
    reset_model(false);
}
BENCHMARK(beam_steps_bench)->Unit(benchmark::kMillisecond);

}  // namespace

// One snapshot of the zone models, with zone analysis off (one image of the model record)
// and on (two zone selections and two images); a detailed run with zones makes about eight.
#include "calc/zone_snapshots.h"
#include "model/building_model.h"
#include "model/new_project.h"

#include <benchmark/benchmark.h>

namespace {

void snapshot_zone_models_bench(benchmark::State& state) {
    reset_model(true);
    set_new_project_defaults();
    vkcom.kai = 2;
    vkcom.zone_info.zone_analysis_flag = static_cast<int>(state.range(0));
    vkcom.zone_info.zone_boundary_line = 3;
    for (auto _ : state) benchmark::DoNotOptimize(snapshot_zone_models());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof vkcom) *
                            (state.range(0) ? 2 : 1));
}

}  // namespace

BENCHMARK(snapshot_zone_models_bench)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 荷重割自動作成 over a 9100 x 5460 hip roof: four planes, a ridge beam, four hip beams and
// two support lines across the long planes.
#include "roof/auto_load_allocation.h"
#include "roof/roof_store.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double eave = 3000.0;
// The rise of 1365 over a run of 2730 from eave to ridge gives a slope of 0.5, the same on the
// long planes and on the hip ends, so the hips lie at 45 degrees in plan.
constexpr double ridge = 4365.0;

// Appends at the storey's running count, so the roof data is reset before a roof is built. The
// vertex count follows from the outline: four for a long plane, three for a hip end.
void add_plane(roof_storey& slot, std::initializer_list<model_point> outline) {
    roof_plane& plane = slot.planes[slot.plane_count++];
    int k = 0;
    for (const model_point& p : outline) set_plane_vertex(plane, k++, p);
    set_plane_vertex_count(plane, k);
    set_plane_load_kind(plane, 1);
}

void add_beam(roof_storey& slot, const model_point& a, const model_point& b) {
    roof_beam& beam = slot.beams[slot.beam_count++];
    set_beam_start(beam, a);
    set_beam_end(beam, b);
}

void add_support(roof_storey& slot, const model_point& a, const model_point& b) {
    support_line& line = slot.support_lines[slot.support_count++];
    set_support_start(line, a);
    set_support_end(line, b);
}

void build_hip_roof(roof_storey& slot) {
    const model_point sw{0, 0, eave}, se{9100, 0, eave}, ne{9100, 5460, eave}, nw{0, 5460, eave};
    const model_point west_end{2730, 2730, ridge}, east_end{6370, 2730, ridge};
    add_plane(slot, {sw, se, east_end, west_end});
    add_plane(slot, {ne, nw, west_end, east_end});
    add_plane(slot, {nw, sw, west_end});
    add_plane(slot, {se, ne, east_end});
    add_beam(slot, west_end, east_end);
    for (const model_point& corner : {sw, nw}) add_beam(slot, corner, west_end);
    for (const model_point& corner : {se, ne}) add_beam(slot, corner, east_end);
    // The support at mid-length is given in two pieces that meet on the ridge; one piece from eave
    // to eave would run level at 3000 instead of up the slopes.
    add_support(slot, {4550, 0, eave}, {4550, 2730, ridge});
    add_support(slot, {4550, 2730, ridge}, {4550, 5460, eave});
}

void hip_roof_allocation_bench(benchmark::State& state) {
    roof::reset_roof_data();
    build_hip_roof(roof::roof_store[1]);
    roof::allocation_options options;
    for (auto _ : state) benchmark::DoNotOptimize(roof::allocate_storey_loads(1, options));
    state.counters["polygons"] = roof::roof_store[1].load_polygon_count;
}

}  // namespace

// The count is fixed at three passes instead of being chosen by the library from the measured
// time.
BENCHMARK(hip_roof_allocation_bench)->Unit(benchmark::kMillisecond)->Iterations(3);

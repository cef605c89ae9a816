// The detailed calculation of the largest project the model holds and of the sample project
// SAMPLE2, opened as File Open opens it (its run must leave SAMPLE2's axial forces, reported
// as long_term_kN). The first run is also timed on its own (first_ms) and compared with the runs that
// follow: run alone (--benchmark_filter), it is the first of the process, the one that makes
// the model's copies real memory. Both in processor time, which a busy machine disturbs
// less than the time on the clock.
#include "bench/bench_projects.h"
#include "calc/calc_sequences.h"
#include "model/no_number_lines.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double processor_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

double detailed_run_milliseconds() {
    const double start = processor_milliseconds();
    run_detailed_calculation();
    return processor_milliseconds() - start;
}

void time_detailed_runs(benchmark::State& state) {
    const double first = detailed_run_milliseconds();
    double repeated = 0;
    for (auto _ : state) repeated += detailed_run_milliseconds();
    state.counters["first_ms"] = first;
    state.counters["first_per_repeated"] =
        first * static_cast<double>(state.iterations()) / repeated;
}

void BM_DetailedRunMaximalProject(benchmark::State& state) {
    build_maximal_project();
    time_detailed_runs(state);
}
BENCHMARK(BM_DetailedRunMaximalProject)->Unit(benchmark::kMillisecond);

void BM_DetailedRunSample2(benchmark::State& state) {
    BenchFolder folder;
    const ProgramWindows windows;
    if (!open_sample_project("SAMPLE2")) {
        state.SkipWithError("SAMPLE2 cannot be read");
        return;
    }
    time_detailed_runs(state);
    state.counters["long_term_kN"] = long_term_axial_total();
    if (long_term_axial_total() < sample2_least_long_term_force)
        state.SkipWithError("the detailed run worked out no axial forces");
}
BENCHMARK(BM_DetailedRunSample2)->Unit(benchmark::kMillisecond);

// The check every calculation starts with: every number of SAMPLE2's input, in every
// section, asked whether it is a number.
void BM_InputNumbersCheckSample2(benchmark::State& state) {
    BenchFolder folder;
    const ProgramWindows windows;
    if (!open_sample_project("SAMPLE2")) {
        state.SkipWithError("SAMPLE2 cannot be read");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(input_lines_with_no_number());
}
BENCHMARK(BM_InputNumbersCheckSample2)->Unit(benchmark::kMicrosecond);

}  // namespace

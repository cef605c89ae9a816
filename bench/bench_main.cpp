// The benchmarks' main: runs the benchmarks asked for, then ends the toolkit application the
// printing benchmarks started, before the process's exit takes apart what it still uses.
#include "platform/application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::finish_application();
    return 0;
}

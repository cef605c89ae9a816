// Writing and reading the largest project the model holds (every member table of every
// storey at 2000 live records, every list full and the results filled) and the sample
// project, beside a plain copy of the same bytes through the same atomic writer (read,
// written to another file of the folder, one sync); the read and the write of the largest
// project also as multiples of that copy timed in the same iterations; and the model reset
// that comes before every read. Reports the file's size and the bytes per second.
#include "bench/bench_projects.h"
#include "model/building_model.h"
#include "model/project_file.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void report_size(benchmark::State& state, const std::string& path) {
    auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_WriteMaximalProject(benchmark::State& state) {
    BenchFolder folder;
    build_maximal_project();
    std::string path = folder.file("maximal.VKP");
    for (auto _ : state) benchmark::DoNotOptimize(write_project_file(path.c_str()));
    report_size(state, path);
}
BENCHMARK(BM_WriteMaximalProject)->Unit(benchmark::kMillisecond);

// Reads the project at `path`; a read the reader refuses is no figure of reading.
void read_or_fail(benchmark::State& state, const std::string& path) {
    if (read_project_file(path.c_str()) != 0) state.SkipWithError("the project was not read");
}

void BM_ReadMaximalProject(benchmark::State& state) {
    BenchFolder folder;
    build_maximal_project();
    std::string path = folder.file("maximal.VKP");
    if (write_project_file(path.c_str()) != 0) state.SkipWithError("the project was not written");
    for (auto _ : state) read_or_fail(state, path);
    report_size(state, path);
}
BENCHMARK(BM_ReadMaximalProject)->Unit(benchmark::kMillisecond);

// The bytes of `path` read and written to another file of its folder with one sync.
bool copy_bytes_once(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return platform::write_file_atomically(path + ".copy", bytes);
}

void copy_through_atomic_writer(benchmark::State& state, const std::string& path) {
    for (auto _ : state)
        if (!copy_bytes_once(path)) state.SkipWithError("no copy");
    report_size(state, path);
}

// Read and write of the largest project, each beside a byte copy of its file in the same
// iteration, so that a busy machine slows the copy as much as what it is compared with.
// Reports the read and the write as multiples of the copy.
void BM_MaximalProjectAgainstCopy(benchmark::State& state) {
    BenchFolder folder;
    build_maximal_project();
    const std::string path = folder.file("maximal.VKP");
    const std::string written = folder.file("written.VKP");
    if (write_project_file(path.c_str()) != 0) state.SkipWithError("the project was not written");
    using clock = std::chrono::steady_clock;
    clock::duration copy{}, read{}, write{};
    auto timed = [](clock::duration& total, auto&& work) {
        const clock::time_point start = clock::now();
        work();
        total += clock::now() - start;
    };
    for (auto _ : state) {
        timed(copy, [&] { copy_bytes_once(path); });
        timed(read, [&] { read_or_fail(state, path); });
        timed(copy, [&] { copy_bytes_once(path); });
        timed(write, [&] { benchmark::DoNotOptimize(write_project_file(written.c_str())); });
    }
    const double copy_seconds = std::chrono::duration<double>(copy).count() / 2;
    state.counters["read_per_copy"] = std::chrono::duration<double>(read).count() / copy_seconds;
    state.counters["write_per_copy"] = std::chrono::duration<double>(write).count() / copy_seconds;
    state.counters["copy_ms"] = 1000 * copy_seconds / static_cast<double>(state.iterations());
    report_size(state, path);
}
BENCHMARK(BM_MaximalProjectAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CopyMaximalProjectBytes(benchmark::State& state) {
    BenchFolder folder;
    build_maximal_project();
    std::string path = folder.file("maximal.VKP");
    if (write_project_file(path.c_str()) != 0) state.SkipWithError("the project was not written");
    copy_through_atomic_writer(state, path);
}
BENCHMARK(BM_CopyMaximalProjectBytes)->Unit(benchmark::kMillisecond);

const std::string sample_project = std::string(VK_SOURCE_DIR) + "/data/samples/SAMPLE1.VKP";

void BM_WriteSampleProject(benchmark::State& state) {
    BenchFolder folder;
    if (read_project_file(sample_project.c_str()) != 0) state.SkipWithError("no sample project");
    std::string path = folder.file("SAMPLE1.VKP");
    for (auto _ : state) benchmark::DoNotOptimize(write_project_file(path.c_str()));
    report_size(state, path);
}
BENCHMARK(BM_WriteSampleProject)->Unit(benchmark::kMillisecond);

// The program's save: the bytes are read in a copy of the program before they replace the file.
void BM_SaveSampleProject(benchmark::State& state) {
    BenchFolder folder;
    if (read_project_file(sample_project.c_str()) != 0) state.SkipWithError("no sample project");
    std::string path = folder.file("SAMPLE1.VKP");
    for (auto _ : state)
        if (save_project_file(path.c_str()) != 0) state.SkipWithError("the save was refused");
    report_size(state, path);
}
BENCHMARK(BM_SaveSampleProject)->Unit(benchmark::kMillisecond);

void BM_ReadSampleProject(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) read_or_fail(state, sample_project);
    report_size(state, sample_project);
}
BENCHMARK(BM_ReadSampleProject)->Unit(benchmark::kMillisecond);

void BM_CopySampleProjectBytes(benchmark::State& state) {
    BenchFolder folder;
    std::string path = folder.file("SAMPLE1.VKP");
    if (!platform::copy_file(sample_project, path)) state.SkipWithError("no sample project");
    copy_through_atomic_writer(state, path);
}
BENCHMARK(BM_CopySampleProjectBytes)->Unit(benchmark::kMillisecond);

void BM_ModelReset(benchmark::State& state) {
    build_maximal_project();
    for (auto _ : state) reset_model(true);
}
BENCHMARK(BM_ModelReset)->Unit(benchmark::kMillisecond);

}  // namespace

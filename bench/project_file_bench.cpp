// Writing and reading the largest project the model holds (every member table of every
// storey at 2000 live records, every list full and the results filled) and the sample
// project, beside a plain copy of the same bytes through the same atomic writer (read,
// written to another file of the folder, one sync); the read and the write of the largest
// project also as multiples of that copy timed in the same iterations; and the model reset
// that comes before every read. Reports the file's size and the bytes per second.
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

int16_t grid_number(int value) {
    return static_cast<int16_t>(value);
}

void fill_members(int storey) {
    for (int i = 0; i < members_per_storey; ++i) {
        int16_t x = grid_number(i % 99 + 1);
        int16_t y = grid_number(i / 99 + 1);
        column_record& column = vkcom.c_h[storey][i];
        column.grid_x = x;
        column.grid_y = y;
        column.d = 10.5f;
        column.k = 1;
        for (int k = 0; k < 144; ++k) column.words_66_209[k] = 0.25f * static_cast<float>(k + i);
        beam_record& beam = vkcom.g_h[storey][i];
        beam = beam_record{};
        beam.start_x = x;
        beam.start_y = beam.end_y = y;
        beam.end_x = grid_number(x + 1);
        beam.dt = 1;
        for (int k = 0; k < 34; ++k) beam.words_35_68[k] = 1.5f * k;
        bearing_wall_record& wall = vkcom.w_h[storey][i];
        wall.start_x = wall.end_x = x;
        wall.start_y = y;
        wall.end_y = grid_number(y + 1);
        wall.bai = 2.5f;
        wall_record& other = vkcom.k_h[storey][i];
        other.start_x = x;
        other.end_x = grid_number(x + 1);
        other.start_y = other.end_y = y;
    }
    for (int kind : {column_kind, beam_kind, bearing_wall_kind, wall_kind})
        vkcom.hcnt[kind][storey] = members_per_storey;
    for (int r = 0; r < regions_per_storey; ++r)
        vkcom.simplified_regions[storey][r] = {{grid_number(r + 1), 1, 1, 0, 0, 0, 0, 0}, {0.5f}};
    vkcom.hcnt[5][storey] = regions_per_storey;
    vkcom.room_count[storey] = rooms_per_storey;
    for (int r = 0; r < rooms_per_storey; ++r)
        std::snprintf(vkcom.room_names[storey][r].room_name, 256, "部屋%d", r);
    for (int y = 0; y < node_grid_size; ++y)
        for (int x = 0; x < node_grid_size; ++x) vkcom.s_h[storey][y][x].dt = 0x80;
}

void fill_lists() {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    for (auto* list : {&lists.line_load_list, &lists.wall_spec_list, &lists.wall_face_list,
                       &lists.board_list, &lists.floor_spec_list, &lists.floor_face_list,
                       &lists.nail_pattern_list}) {
        for (int e = 0; e < spec_list_capacity; ++e) {
            spec_list_entry& entry = (*list)[e];
            for (int t = 0; t < 10; ++t) std::snprintf(entry.texts[t], 128, "仕様%d-%d", e, t);
            for (int k = 0; k < 60; ++k) entry.floats[k] = 0.5f * k;
        }
    }
    for (int i = 0; i < beam_spec_capacity; ++i) {
        beam_spec_record& setting = beam_spec_table[i];
        setting.storey = grid_number(i % 4 + 1);
        setting.start_x = grid_number(i % 99 + 1);
        setting.start_y = grid_number(i / 99 % 99 + 1);
        setting.end_x = grid_number(setting.start_x + 1);
        setting.end_y = setting.start_y;
        setting.spec_width = 10.5f;
        setting.spec_depth = 24;
        setting.spec_grade = 1;
    }
    vkcom.hcnt[4][0] = beam_spec_capacity;
    for (int i = 0; i < foundation_beam_capacity; ++i) {
        int16_t x = grid_number(i % 99 + 1);
        int16_t y = grid_number(i / 99 % 99 + 1);
        vkcom.foundation_beam_layout[i] = {1, 0, x, y, grid_number(x + 1), y, {}, {15}};
    }
    vkcom.hcnt[6][0] = foundation_beam_capacity;
}

void fill_results() {
    for (int slot = 0; slot < storey_result_slots; ++slot)
        for (int d = 0; d < 2; ++d)
            for (int row = 0; row < result_line_rows; ++row)
                for (int k = 0; k < 120; ++k) vkcom.kcal[slot].spfv[d][row][k] = 0.5f * k;
    reserve_node_force_records(node_force_count_limit);
    for (int i = 0; i < node_force_count_limit; ++i) {
        node_force_record& node = vkcom.node_force_block[i];
        node = {grid_number(i % 3 + 1), grid_number(i / 99 % 99 + 1), grid_number(i % 99 + 1), {}};
        for (int k = 0; k < 59; ++k) node.values[k] = 1.25f * k;
    }
    vkcom.node_force_count = node_force_count_limit;
}

void build_maximal_project() {
    reset_model(true);
    set_new_project_defaults();
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    for (int k = 1; k <= max_grid_lines; ++k) {
        vkcom.building_shape.span_lengths_x[k] = 0.91;
        vkcom.building_shape.span_lengths_y[k] = 0.91;
    }
    recount_spnmax();
    for (int storey = 0; storey < storey_slot_count; ++storey) fill_members(storey);
    fill_lists();
    fill_results();
}

// A folder of its own, also the start folder, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vk_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        platform::set_start_folder(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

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

void BM_ReadMaximalProject(benchmark::State& state) {
    BenchFolder folder;
    build_maximal_project();
    std::string path = folder.file("maximal.VKP");
    if (write_project_file(path.c_str()) != 0) state.SkipWithError("the project was not written");
    for (auto _ : state) benchmark::DoNotOptimize(read_project_file(path.c_str()));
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
        timed(read, [&] { benchmark::DoNotOptimize(read_project_file(path.c_str())); });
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

void BM_ReadSampleProject(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(read_project_file(sample_project.c_str()));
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

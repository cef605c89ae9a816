/*
 * Prepares what the benchmarks measure: a synthetic project written straight into the global
 * model, or a sample project read through the main window. Record contents are computed from their
 * index, so each build gives the same data. Opening a sample needs the main window to exist and
 * copies the master files into the current start folder, so a benchmark makes its BenchFolder
 * first, then the windows, then opens the project. Destruction in reverse order frees the windows
 * before their folder is removed. The force total is read from the same global model after a
 * calculation has filled it.
 */
#include "bench/bench_projects.h"

#include "app/main_form.h"
#include "app/program_start.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"
#include "model/result_lists.h"
#include "output/output_context.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The toolkit the windows and the printer need, started once, offscreen.
void start_offscreen_application() {
    // Stays false when the start fails, so the next call tries again. The argument count and array
    // are static because the toolkit goes on referring to them after this function returns.
    static bool started = false;
    if (started) return;
    static int argc = 1;
    static char name[] = "vk_bench";
    static char* argv[] = {name, nullptr};
    // Has to precede the start, which reads it; the final 0 keeps a platform already set in the
    // environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    started = platform::start_application(argc, argv);
}

// Index arithmetic yields int, which brace initialisation would refuse to narrow to int16_t
// without this cast. The values passed here are small grid, storey and region numbers.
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
    for (int r = 0; r < rooms_per_storey; ++r) {
        room_record& room = vkcom.room_names[storey][r];
        std::snprintf(room.room_name, 256, "部屋%d", r);
        // A room spans one bay of the grid, from the corner of grid lines r + 1.
        const int16_t corner = grid_number(r % 99 + 1);
        room.room_values[0] = room.room_values[1] = corner;
        room.room_values[2] = room.room_values[3] = grid_number(corner + 1);
    }
    for (int y = 0; y < node_grid_size; ++y)
        for (int x = 0; x < node_grid_size; ++x) vkcom.s_h[storey][y][x].dt = 0x80;
}

void fill_lists() {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    // One loop serves all these lists because they share one array type; otherwise the braced list
    // of pointers would not compile.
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
        // The second modulo keeps y within 1 to 99 however large the capacity is; record 99 gets x
        // = 1, y = 2 and storey 4.
        setting.start_y = grid_number(i / 99 % 99 + 1);
        setting.end_x = grid_number(setting.start_x + 1);
        setting.end_y = setting.start_y;
        setting.spec_width = 10.5f;
        setting.spec_depth = 24;
        setting.spec_grade = 1;
    }
    // This list and the foundation beams are not split by storey, so their counts stand in slot 0
    // alone.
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
    // The records are reserved before the loop below writes to them, and the live count is set
    // once they are filled.
    reserve_node_force_records(node_force_count_limit);
    for (int i = 0; i < node_force_count_limit; ++i) {
        node_force_record& node = vkcom.node_force_block[i];
        node = {grid_number(i % 3 + 1), grid_number(i / 99 % 99 + 1), grid_number(i % 99 + 1), {}};
        for (int k = 0; k < 59; ++k) node.values[k] = 1.25f * k;
    }
    vkcom.node_force_count = node_force_count_limit;
}

}  // namespace

// The defaults are set first, so that the storeys and spans given here replace them. The spans
// start at index 1 and are recounted before the members are filled in.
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

ProgramWindows::ProgramWindows() {
    start_offscreen_application();
    register_main_program_hooks();
    // Set before the main window is created, so that its creation already sees the flag.
    main_flags[1] = 1;
    platform::create_form(MainForm);
    // No result display exists yet, hence the null second form.
    attach_output_forms(MainForm, nullptr);
}

// The forms go first, then the output context that was attached to them. The toolkit application
// itself keeps running for the next benchmark.
ProgramWindows::~ProgramWindows() {
    platform::free_all_forms();
    reset_output_context();
}

bool open_sample_project(const std::string& name) {
    const std::string data = std::string(VK_SOURCE_DIR) + "/data";
    // Only plain files directly in data/ are copied, not its subfolders. Files already in the
    // start folder are kept, so a second open there does not fail on them.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(),
                                       std::filesystem::path(platform::start_folder()) / entry.path().filename(),
                                       std::filesystem::copy_options::skip_existing);
    // The text input is made for the open only: what it holds is then the project's own.
    if (!Tinp) create_text_input();
    const std::string project = data + "/samples/" + name;
    MainForm->open_chosen_project(project + ".VKP");
    // The open is judged by its effect: the current project path must now equal the sample's path
    // without the .VKP extension.
    return project_path == project;
}

double long_term_axial_total() {
    double total = 0;
    for (int i = 0; i < vkcom.node_force_count; ++i)
        total += vkcom.node_force_block[i].values[node_force_n];
    return total;
}

// mkdtemp replaces the X characters in place, so the path is taken from the pattern only after the
// call. A failure aborts, before any benchmark could write into another start folder.
BenchFolder::BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    platform::set_start_folder(path_);
}

BenchFolder::~BenchFolder() { std::filesystem::remove_all(path_); }

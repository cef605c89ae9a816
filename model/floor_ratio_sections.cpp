// Floor-ratio and horizontal-brace sections: the painted codes of a storey's node grid,
// stored as rectangles of equal code found by a greedy scan of the grid row by row.
#include "model/floor_ratio_sections.h"

#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

#include <vector>

namespace {

// The painted part of the grid: nodes 0-100 in each direction.
constexpr int painted_nodes = 101;
// The downward extension of a run stops before this row.
constexpr int extension_row_limit = 100;

// Nodes j0 <= j < j1 of rows i0 <= i < i1, all holding `code`.
struct painted_rectangle {
    int j0, i0, j1, i1, code;
};

// The marker entry of a storey and kind; kinds 1 and 3 have no storey 4.
int floor_ratio_marker(int storey, int kind) {
    switch (kind) {
        case floor_roof_multiplier_kind:
            return per_storey_entry(83, 152, storey);
        case brace_multiplier_x_kind:
            return 86 + storey;
        case brace_placement_kind:
            return per_storey_entry(89, 153, storey);
        default:
            return 106 + storey;
    }
}

// The rectangle cover of the painted codes. Rows are scanned from 0 and nodes from 0 in
// each row; a run of one code is closed where the code changes, at a node already covered
// or at the end of the row, and is then extended downward over the rows below (never into
// row 100) whose nodes under the run all hold its code. Covered nodes never start a run, so
// every painted node lies in exactly one rectangle. The rectangles are the file's content,
// so this cover must not change.
std::vector<painted_rectangle> painted_rectangles(const node_row* grid, int kind) {
    auto code_at = [&](int i, int j) {
        return static_cast<int>(grid[i][j].floor_panel_codes[kind]);
    };
    bool covered[painted_nodes][painted_nodes] = {};
    std::vector<painted_rectangle> rectangles;
    bool run_open = false;
    int run_code = 0, j0 = 0, i0 = 0;
    auto close_run = [&](int j1) {
        int i1 = i0 + 1;
        for (; i1 < extension_row_limit; ++i1) {
            bool same_code = true;
            for (int j = j0; j < j1 && same_code; ++j) same_code = code_at(i1, j) == run_code;
            if (!same_code) break;
            for (int j = j0; j < j1; ++j) covered[i1][j] = true;
        }
        rectangles.push_back({j0, i0, j1, i1, run_code});
    };
    for (int i = 0; i < painted_nodes; ++i) {
        for (int j = 0; j < painted_nodes; ++j) {
            int code = code_at(i, j);
            if (!run_open && (code == 0 || covered[i][j])) continue;
            if (covered[i][j]) code = 0;
            covered[i][j] = true;
            if (!run_open) {
                run_open = true;
                run_code = code;
                j0 = j;
                i0 = i;
            }
            if (code == run_code) continue;
            close_run(j);
            run_code = code;
            run_open = code != 0;
            j0 = j;
            i0 = i;
        }
        if (run_open) close_run(painted_nodes);
        run_open = false;
    }
    return rectangles;
}

void write_rectangles(project_stream& file, int storey, int kind) {
    std::vector<painted_rectangle> rectangles = painted_rectangles(vkcom.htbl[storey], kind);
    file.print("%d\n", static_cast<int>(rectangles.size()));
    for (const painted_rectangle& r : rectangles)
        file.print("%d %d %d %d %d %d %d %d %d %d\n", r.j0 + 1, r.i0 + 1, r.j1 + 1, r.i1 + 1,
                   r.code, 0, 0, 0, 0, 0);
}

// A rectangle's corners are grid-line numbers: the first node it covers and one past the
// last, both on the grid the file defines, in order.
bool lies_on_grid(int direction, int first, int past_last) {
    return first < past_last && lies_on_defined_grid(direction, first) &&
           lies_on_defined_grid(direction, past_last - 1);
}

// The codes a kind paints: an entry of its multiplier list, or the corners that carry a
// horizontal brace.
bool is_painted_code(int kind, int code) {
    const int last = kind == brace_placement_kind ? brace_corner_codes : multiplier_list_entries;
    return code >= 1 && code <= last;
}

// Whether a rectangle read (its numbers less 1) can be painted: its numbers within the node
// grid and, of a project file, a rectangle the writer writes: on the file's grid and of a
// code of its kind.
bool is_rectangle_of(const project_stream& file, int kind, const painted_rectangle& r) {
    auto within_node_grid = [](int number) { return number >= 0 && number < node_grid_size; };
    if (!within_node_grid(r.j0) || !within_node_grid(r.i0) || !within_node_grid(r.j1) ||
        !within_node_grid(r.i1))
        return false;
    return !file.takes_values_whole() ||
           (lies_on_grid(0, r.j0 + 1, r.j1 + 1) && lies_on_grid(1, r.i0 + 1, r.i1 + 1) &&
            is_painted_code(kind, r.code));
}

// Reads the count and the rectangles, a line each, and paints them.
int read_rectangles(project_stream& file, int storey, int kind) {
    int count = 0;
    const std::size_t count_at = file.position();
    if (!exchange_count_line(section_read_mode, file, count)) return 0;
    if (count < 0) return refuse_value(file, count_at);
    return read_counted_records(file, count_at, count, [&](int) {
        int j0 = 0, i0 = 0, j1 = 0, i1 = 0, code = 0, reserved[5] = {};
        const std::size_t rectangle_at = file.position();
        int scanned =
            file.scan("%d %d %d %d %d %d %d %d %d %d\n", &j0, &i0, &j1, &i1, &code, &reserved[0],
                      &reserved[1], &reserved[2], &reserved[3], &reserved[4]);
        if (scanned < 5) return false;
        if (!is_rectangle_of(file, kind, {j0 - 1, i0 - 1, j1 - 1, i1 - 1, code})) {
            refuse_value(file, rectangle_at);
            return false;
        }
        if (!reserved_values_are_zeros(file, rectangle_at, reserved, scanned - 5)) return false;
        for (int i = i0 - 1; i < i1 - 1; ++i)
            for (int j = j0 - 1; j < j1 - 1; ++j)
                vkcom.htbl[storey][i][j].floor_panel_codes[kind] = static_cast<int16_t>(code);
        return scanned == 10;
    });
}

}  // namespace

int floor_ratio_section(int mode, project_stream& file, int storey, int kind) {
    if (mode == section_read_mode) return read_rectangles(file, storey, kind);
    file.print("%s\n", section_marker_table[floor_ratio_marker(storey, kind)]);
    write_rectangles(file, storey, kind);
    return 0;
}

void register_floor_ratio_sections(project_section_table& table) {
    for (int kind = 0; kind < 4; ++kind) {
        bool has_storey4 = kind == floor_roof_multiplier_kind || kind == brace_placement_kind;
        int storeys = has_storey4 ? storey_slot_count : storey_slot_count - 1;
        for (int storey = 0; storey < storeys; ++storey)
            table.add(floor_ratio_marker(storey, kind),
                      [storey, kind](int mode, project_stream& file) {
                          return floor_ratio_section(mode, file, storey, kind);
                      });
    }
}

// Clustering of the imported lines, the grid lines taken from the column centres, and the
// members placed at the nearest nodes.
#include "app/dxf_convert.h"

#include "app/dxf_line_grid.h"
#include "app/dxf_reader.h"
#include "geometry/plane_geometry.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/member_tables.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Millimetres unless said otherwise.
constexpr double column_line_min = 50;
constexpr double column_line_max = 250;
constexpr double column_reach = 250;
constexpr double member_line_min = 250;
constexpr double member_line_max = 100000;
constexpr double member_tolerance = 250;
constexpr double member_reach = 100000;
constexpr double snap_limit = 130;
constexpr double unset_origin = 1000000;
constexpr double origin_set_below = 900000;
// Column centres closer than the shortest span a building can have (mm) stand on one grid
// line: a grid line that close to the next would make a project no reading takes.
constexpr double grid_value_tolerance = shortest_span * 1000.0;
constexpr double shortest_span_m = 0.0001;

constexpr int column_code = 0;
constexpr int main_beam_code = 2;
constexpr int wall_code = 4;

struct dxf_cluster_record {
    int32_t floor = 0;
    int32_t line_count = 0;
    double centre_x = 0, centre_y = 0;
    double first_end_x = 0, first_end_y = 0;
    double second_end_x = 0, second_end_y = 0;
    float extreme_length = 0;  // columns: the shortest line; walls and beams: the longest
};

struct conversion_state {
    double origin_x = unset_origin;
    double origin_y = unset_origin;
};

// What the present conversion created: members handed to the placement engine, and the grid
// lines once when they were set.
int created_items = 0;

// Lines of a pass looked at between two reports of the progress.
constexpr std::size_t lines_per_progress_report = 4096;

void report_progress(std::size_t looked_at, std::size_t lines) {
    if (dxf_conversion_progress)
        dxf_conversion_progress(static_cast<int>(looked_at), static_cast<int>(lines));
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double mid_distance(const dxf_line_record& a, const dxf_line_record& b) {
    return distance(a.mid_x, a.mid_y, b.mid_x, b.mid_y);
}

// The lines of one data kind's layer, in table order, with length and midpoint set and no
// cluster.
std::vector<dxf_line_record*> prepare_lines(int layer) {
    std::vector<dxf_line_record*> lines;
    for (dxf_line_record& line : dxf_line_table) {
        if (line.layer_number != layer) continue;
        line.length = static_cast<float>(distance(line.start_x, line.start_y, line.end_x, line.end_y));
        line.mid_x = (line.start_x + line.end_x) / 2;
        line.mid_y = (line.start_y + line.end_y) / 2;
        line.cluster_number = 0;
        lines.push_back(&line);
    }
    return lines;
}

// Numbers the clusters floor by floor: a line that may open a cluster and has none opens
// one, and every later line of its floor that belongs with it takes its number. A line
// belongs with an opener only when it lies within `reach` of it, so only the opener's
// neighbours on the grid are asked.
template <typename Opens, typename Joins>
int number_clusters(const std::vector<dxf_line_record*>& lines, double reach, Opens opens,
                    Joins joins) {
    int clusters = 0;
    std::size_t looked_at = 0;
    for (int floor = 0; floor < 3; ++floor) {
        std::vector<dxf_line_record*> on_floor;
        for (dxf_line_record* line : lines)
            if (line->floor == floor) on_floor.push_back(line);
        dxf_line_grid grid(on_floor);
        for (std::size_t i = 0; i < on_floor.size(); ++i) {
            if (++looked_at % lines_per_progress_report == 0) report_progress(looked_at, lines.size());
            dxf_line_record& opener = *on_floor[i];
            if (opener.cluster_number != 0 || !opens(opener)) continue;
            opener.cluster_number = ++clusters;
            for (std::size_t j : grid.lines_near(i, reach))
                if (j > i && joins(opener, *on_floor[j])) on_floor[j]->cluster_number = clusters;
        }
    }
    report_progress(lines.size(), lines.size());
    return clusters;
}

// Line count, floor, centre and extreme length of every cluster; `replaces` says whether a
// line's length takes the place of the extreme held, and then its ends become the cluster's.
template <typename Replaces>
std::vector<dxf_cluster_record> gather_clusters(const std::vector<dxf_line_record*>& lines,
                                                int count, Replaces replaces) {
    std::vector<dxf_cluster_record> clusters(static_cast<std::size_t>(count));
    for (const dxf_line_record* line : lines) {
        if (line->cluster_number == 0) continue;
        dxf_cluster_record& cluster = clusters[static_cast<std::size_t>(line->cluster_number - 1)];
        ++cluster.line_count;
        cluster.floor = line->floor;
        cluster.centre_x += line->mid_x;
        cluster.centre_y += line->mid_y;
        if (cluster.extreme_length < 0.0001f || replaces(line->length, cluster.extreme_length)) {
            cluster.extreme_length = line->length;
            cluster.first_end_x = line->start_x;
            cluster.first_end_y = line->start_y;
            cluster.second_end_x = line->end_x;
            cluster.second_end_y = line->end_y;
        }
    }
    for (dxf_cluster_record& cluster : clusters)
        if (cluster.line_count > 0) {
            cluster.centre_x /= cluster.line_count;
            cluster.centre_y /= cluster.line_count;
        }
    return clusters;
}

// The smallest centre x and y of the clusters with at least `min_lines` lines; the origin
// stays when there is none.
void take_origin(const std::vector<dxf_cluster_record>& clusters, int min_lines,
                 conversion_state& state) {
    for (const dxf_cluster_record& cluster : clusters) {
        if (cluster.line_count < min_lines) continue;
        state.origin_x = std::min(state.origin_x, cluster.centre_x);
        state.origin_y = std::min(state.origin_y, cluster.centre_y);
    }
}

void shift_to_origin(std::vector<dxf_cluster_record>& clusters, const conversion_state& state) {
    for (dxf_cluster_record& cluster : clusters) {
        if (cluster.line_count < 1) continue;
        cluster.centre_x -= state.origin_x;
        cluster.centre_y -= state.origin_y;
        cluster.first_end_x -= state.origin_x;
        cluster.first_end_y -= state.origin_y;
        cluster.second_end_x -= state.origin_x;
        cluster.second_end_y -= state.origin_y;
    }
}

// Enters a value into an ascending list of distinct values (closer than 0.001 counts as
// the same).
void enter_grid_value(std::vector<double>& values, double value) {
    for (auto listed = values.begin(); listed != values.end(); ++listed) {
        if (std::fabs(*listed - value) < grid_value_tolerance) return;
        if (*listed - value > grid_value_tolerance) {
            values.insert(listed, value);
            return;
        }
    }
    values.push_back(value);
}

// The grid values (ascending) of the building: the longest run of them no two neighbours of
// which lie further apart than any building's span (the first such run of the longest). The
// values beyond it are the drawing's stray points, left out. Returns the run; its first
// value is where grid line 1 stands.
std::vector<double> values_of_the_building(const std::vector<double>& values) {
    std::size_t best_first = 0, best_end = values.empty() ? 0 : 1;
    for (std::size_t first = 0; first < values.size();) {
        std::size_t end = first + 1;
        while (end < values.size() && is_span((values[end] - values[end - 1]) * 0.001)) ++end;
        if (end - first > best_end - best_first) best_first = first, best_end = end;
        first = end;
    }
    return {values.begin() + static_cast<std::ptrdiff_t>(best_first),
            values.begin() + static_cast<std::ptrdiff_t>(best_end)};
}

// Whether the value lies within the run of building values (a stray point's does not).
bool within(const std::vector<double>& run, double value) {
    return run.empty() || (value > run.front() - grid_value_tolerance &&
                           value < run.back() + grid_value_tolerance);
}

// Moves the clusters and the origin by (x, y) mm: grid line 1 stands at the new origin.
void move_origin(std::vector<dxf_cluster_record>& clusters, conversion_state& state, double x,
                 double y) {
    const conversion_state by{x, y};
    shift_to_origin(clusters, by);
    state.origin_x += x;
    state.origin_y += y;
}

// Spans (m) between the grid values, none of them longer than a building's; the count then
// follows every span of the table from the first on that is not too short, at most the
// model's grid lines. Returns the spans the values gave.
int set_grid_lines(const std::vector<double>& values, double (&spans)[grid_table_slots],
                   int& count) {
    const int written = std::min(static_cast<int>(values.size()) - 1, max_grid_lines - 1);
    for (int i = 1; i <= written; ++i)
        spans[i] =
            (values[static_cast<std::size_t>(i)] - values[static_cast<std::size_t>(i - 1)]) * 0.001;
    int counted = 0;
    while (counted < max_grid_lines - 1 && spans[counted + 1] >= shortest_span_m) ++counted;
    count = counted + 1;
    return std::max(written, 0);
}

void column_pass(const dxf_import_request& request, conversion_state& state) {
    const std::vector<dxf_line_record*> lines = prepare_lines(request.kind_layer[dxf_columns]);
    const int count = number_clusters(
        lines, column_reach,
        [](const dxf_line_record& line) {
            return line.length >= column_line_min && line.length <= column_line_max;
        },
        [](const dxf_line_record& opener, const dxf_line_record& line) {
            return line.length <= column_line_max && mid_distance(opener, line) <= column_reach;
        });
    std::vector<dxf_cluster_record> clusters = gather_clusters(
        lines, count, [](float length, float held) { return length > 0.001f && length < held; });
    take_origin(clusters, 4, state);
    shift_to_origin(clusters, state);

    const int mode = request.kind_mode[dxf_columns];
    if (mode & dxf_column_mode_grid_lines) {
        std::vector<double> xs, ys;
        for (const dxf_cluster_record& cluster : clusters)
            if (cluster.line_count >= 4) {
                enter_grid_value(xs, cluster.centre_x);
                enter_grid_value(ys, cluster.centre_y);
            }
        // A column further from the others than any building's span is a stray point of the
        // drawing: it is named and left out, and grid line 1 stands at the first column kept.
        xs = values_of_the_building(xs);
        ys = values_of_the_building(ys);
        for (const dxf_cluster_record& cluster : clusters)
            if (cluster.line_count >= 4 &&
                (!within(xs, cluster.centre_x) || !within(ys, cluster.centre_y)))
                add_dxf_log_line(platform::format_text(
                    "　他の柱から離れた柱(%g,%g)は取り込みません",
                    cluster.centre_x + state.origin_x, cluster.centre_y + state.origin_y));
        const double first_x = xs.empty() ? 0 : xs.front(), first_y = ys.empty() ? 0 : ys.front();
        for (double& x : xs) x -= first_x;
        for (double& y : ys) y -= first_y;
        move_origin(clusters, state, first_x, first_y);
        // Grid lines are made only where the column outlines give at least two of them.
        const int spans = set_grid_lines(xs, vkcom.building_shape.span_lengths_x, vkcom.spnmax[0]) +
                          set_grid_lines(ys, vkcom.building_shape.span_lengths_y, vkcom.spnmax[1]);
        if (spans > 0) ++created_items;
    }
    if (!(mode & dxf_column_mode_members)) return;
    rebuild_node_index();
    for (const dxf_cluster_record& cluster : clusters) {
        int16_t node[2];
        if (cluster.line_count < 4 ||
            !snap_to_nearest_node(cluster.floor, cluster.centre_x, cluster.centre_y, node))
            continue;
        const int x = node[0] - 1, y = node[1] - 1;
        if (vkcom.htbl[cluster.floor][y][x].cc != 0) continue;
        ++created_items;
        place_imported_member(column_code, cluster.floor, y, x, y, x, 0, 0, 1,
                              cluster.extreme_length * 0.1f);
    }
}

void line_member_pass(const dxf_import_request& request, int kind, int code,
                      conversion_state& state) {
    const std::vector<dxf_line_record*> lines = prepare_lines(request.kind_layer[kind]);
    const int count = number_clusters(
        lines, member_tolerance,
        [](const dxf_line_record& line) {
            return line.length >= member_line_min && line.length <= member_line_max;
        },
        [](const dxf_line_record& opener, const dxf_line_record& line) {
            return lines_form_one_member(opener, line, member_tolerance) == 0 &&
                   mid_distance(opener, line) <= member_reach;
        });
    std::vector<dxf_cluster_record> clusters = gather_clusters(
        lines, count, [](float length, float held) { return length > 0.001f && length > held; });
    if (state.origin_x > origin_set_below || state.origin_y > origin_set_below)
        take_origin(clusters, 1, state);
    shift_to_origin(clusters, state);
    for (const dxf_cluster_record& cluster : clusters) {
        int16_t first[2], second[2];
        if (cluster.line_count < 1 ||
            !snap_to_nearest_node(cluster.floor, cluster.first_end_x, cluster.first_end_y, first) ||
            !snap_to_nearest_node(cluster.floor, cluster.second_end_x, cluster.second_end_y, second))
            continue;
        place_member_run(code, cluster.floor, first[0] - 1, first[1] - 1, second[0] - 1,
                         second[1] - 1);
    }
}

// 1 when the point lies off the segment by more than the tolerance.
bool lies_off(const dxf_line_record& segment, double x, double y, double tolerance) {
    double off = 0;
    project_point_on_segment({segment.start_x, segment.start_y}, {segment.end_x, segment.end_y},
                             {x, y}, off);
    return off > tolerance;
}

const node_record& node_at(int floor, int x, int y) { return vkcom.htbl[floor][y][x]; }

// Whether a bearing wall, wall or main beam starts or passes at the node in the direction.
bool carries_line_member(const node_record& node, int direction) {
    return node.tw[direction] != 0 || node.ww[direction] != 0 || node.gg[direction] != 0;
}

// Places one member from the start node over every span up to the end node.
void place_piece(int code, int floor, int direction, int start, int end, int line) {
    const int x1 = direction == 0 ? start : line, y1 = direction == 0 ? line : start;
    const int x2 = direction == 0 ? end : line, y2 = direction == 0 ? line : end;
    if (carries_line_member(node_at(floor, x1, y1), direction)) return;
    ++created_items;
    place_imported_member(code, floor, y1, x1, y2, x2, direction, 0, code == wall_code ? 1 : 0, 0);
}

}  // namespace

int convert_dxf_lines(const dxf_import_request& request) {
    created_items = 0;
    conversion_state state;
    if (request.kind_mode[dxf_columns] != 0) column_pass(request, state);
    if (request.kind_mode[dxf_walls] != 0) line_member_pass(request, dxf_walls, wall_code, state);
    if (request.kind_mode[dxf_main_beams] != 0)
        line_member_pass(request, dxf_main_beams, main_beam_code, state);
    return created_items;
}

int snap_to_nearest_node(int floor, double x, double y, int16_t node[2]) {
    node[0] = node[1] = 0;
    double limit = snap_limit;
    for (int grid_y = 0; grid_y < vkcom.spnmax[1]; ++grid_y)
        for (int grid_x = 0; grid_x < vkcom.spnmax[0]; ++grid_x) {
            const node_record& candidate = node_at(floor, grid_x, grid_y);
            const double d = distance(x, y, candidate.za[0], candidate.za[1]);
            if (d >= limit) continue;
            limit = d;
            node[0] = static_cast<int16_t>(grid_x + 1);
            node[1] = static_cast<int16_t>(grid_y + 1);
        }
    return node[0] != 0 ? 1 : 0;
}

int lines_form_one_member(const dxf_line_record& a, const dxf_line_record& b, double tolerance) {
    if (a.length < 0.0001f || b.length < 0.0001f) return 1;
    if (b.length < a.length) {
        if (lies_off(a, b.start_x, b.start_y, tolerance)) return 2;
        if (lies_off(a, b.end_x, b.end_y, tolerance)) return 3;
        return 0;
    }
    if (lies_off(b, a.start_x, a.start_y, tolerance)) return 4;
    if (lies_off(b, a.end_x, a.end_y, tolerance)) return 5;
    return 0;
}

int place_member_run(int code, int floor, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return 1;
    if (x1 != x2 && y1 != y2) return 2;
    const int direction = x1 == x2 ? 1 : 0;
    const int line = direction == 0 ? y1 : x1;
    const int from = std::min(direction == 0 ? x1 : y1, direction == 0 ? x2 : y2);
    const int to = std::max(direction == 0 ? x1 : y1, direction == 0 ? x2 : y2);
    auto node = [&](int along) -> const node_record& {
        return direction == 0 ? node_at(floor, along, line) : node_at(floor, line, along);
    };
    if (code == wall_code) {
        // Column nodes taken in pairs: a wall from the first of a pair up to the second.
        int pair_start = -1;
        for (int along = from; along <= to; ++along) {
            if (node(along).cc == 0) continue;
            if (pair_start < 0) {
                pair_start = along;
                continue;
            }
            place_piece(code, floor, direction, pair_start, along - 1, line);
            pair_start = -1;
        }
        return 0;
    }
    // Beams break at columns and at line members of the other direction passing through.
    const int other = 1 - direction;
    int start = from;
    for (int along = from + 1; along < to; ++along) {
        const node_record& here = node(along);
        const bool breaks = here.cc != 0 || here.gg[other] < 0 || here.tw[other] < 0 || here.ww[other] < 0;
        if (!breaks) continue;
        place_piece(code, floor, direction, start, along - 1, line);
        start = along;
    }
    place_piece(code, floor, direction, start, to - 1, line);
    return 0;
}

int place_imported_member(int kind, int storey, int y1, int x1, int y2, int x2, int direction,
                          int flag, int material_number, float value) {
    if (placement_window.place_member)
        placement_window.place_member(kind, storey, y1, x1, y2, x2, direction, flag, material_number,
                                      value);
    return 0;
}

/*
 * Splits a building's grid into windows of consecutive spans and keeps the current window in
 * globals. A series starts with one of the two setup functions, which choose the spans per window
 * and measure the widest window and the building height. Each window then gets its origin and
 * start, and its range of grid indices follows from the start and the split. Measuring puts origin
 * and start back to zero, so it must come before they are set. The node box is computed separately
 * for a given range and then tested point by point.
 */
#include "output/page_windows.h"

#include "model/building_model.h"
#include "output/figure_page.h"
#include "output/grid_measures.h"

#include <algorithm>

int grid_last_index[2] = {0, 0};
int page_window_split[3] = {0, 0, 0};
int page_window_size[3] = {0, 0, 0};
grid_window_index page_window_start;
model_point page_window_origin;
double window_node_extent[4] = {0.0, 0.0, 0.0, 0.0};

namespace {

// The minimum searches start from this value and return it unchanged when they search no node, as
// for an index outside the grid.
constexpr double origin_search_start = 9999999.999;

// The narrowest span of a printed plan or elevation takes at least this many page units (eight text
// cells): room for its length and for the figures of a member beside those of the next.
constexpr float legible_span_units = 72.0f;

bool zone_analysis_on() {
    return vkcom.zone_info.zone_analysis_flag != 0;
}

// Sum of the widest run of `unit` consecutive spans.
int widest_window(const double* span_lengths, int unit) {
    // Runs are cut one after another from the first span, not slid along. Spans of 4000, 6000,
    // 5000, 3000 and 7000 with a unit of 2 give 10000 and 8000; the last 7000 fills no run, so the
    // result is 10000.
    float widest = 0.0f;
    float run = 0.0f;
    int count = 0;
    for (int k = 1; k <= span_list_length; ++k) {
        const float span = span_entry_mm(span_lengths, k);
        if (!is_span(span)) break;
        run += span;
        if (++count == unit) {
            widest = std::max(widest, run);
            run = 0.0f;
            count = 0;
        }
    }
    return static_cast<int>(widest);
}

// From the lowest level to the top; in a zone analysis over both zones.
int building_height(int top) {
    if (!zone_analysis_on()) return static_cast<int>(vkcom.zz[top] - lowest_level(vkcom.zz, top));
    // The extremes may come from different zones: tops of 9000 and 12000 over lowest levels of
    // -500 and 0 give 12500, more than either zone alone.
    const double* zone1 = zone_model_snapshots[0].zz;
    const double* zone2 = zone_model_snapshots[1].zz;
    const double top_level = std::max(zone1[top], zone2[top]);
    const double lowest = std::min(lowest_level(zone1, top), lowest_level(zone2, top));
    return static_cast<int>(top_level - lowest);
}

// The last grid row and column are not searched for window origins.
double smallest_x_in_column(const node_row* nodes, int column) {
    double smallest = origin_search_start;
    if (column < 0 || column >= grid_last_index[0]) return smallest;
    for (int y = 0; y < grid_last_index[1]; ++y)
        smallest = std::min(smallest, nodes[y][column].za[0]);
    return smallest;
}

double smallest_y_in_row(const node_row* nodes, int row) {
    double smallest = origin_search_start;
    if (row < 0 || row >= grid_last_index[1]) return smallest;
    for (int x = 0; x < grid_last_index[0]; ++x) smallest = std::min(smallest, nodes[row][x].za[1]);
    return smallest;
}

// Elevations take the lowest origin over every level of the figure.
double smallest_over_levels(double (*smallest_on_level)(const node_row*, int), int index) {
    double smallest = origin_search_start;
    // The bound is the top level that measure_page_windows stored, so the windows must be measured
    // first.
    for (int level = 0; level < page_window_split[2]; ++level)
        smallest = std::min(smallest, smallest_on_level(vkcom.htbl[level], index));
    return smallest;
}

void take_nodes_into_extent(const node_row* nodes, const grid_window_index& first,
                            const grid_window_index& last) {
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const double* position = nodes[y][x].za;
            window_node_extent[0] = std::max(window_node_extent[0], position[0]);
            window_node_extent[1] = std::max(window_node_extent[1], position[1]);
            window_node_extent[2] = std::min(window_node_extent[2], position[0]);
            window_node_extent[3] = std::min(window_node_extent[3], position[1]);
        }
}

float narrowest_span(const double* span_lengths) {
    float narrowest = 0.0f;
    for (int k = 1; k <= span_list_length; ++k) {
        const float span = span_entry_mm(span_lengths, k);
        if (!is_span(span)) break;
        // The first span seeds the minimum, because comparing with the initial 0 would keep the
        // result at 0.
        narrowest = k == 1 ? span : std::min(narrowest, span);
    }
    return narrowest;
}

// Spans per window when `spans` are split into `windows` equal runs, the last one shorter.
int unit_of_windows(int spans, int windows) {
    return (spans + windows - 1) / windows;
}

// The unit of the fewest equal windows that is smaller than `unit` (at least 2).
int next_smaller_unit(int spans, int unit) {
    // The inner call counts the windows that a unit one smaller needs; the outer one evens the
    // spans out over them. For 10 spans and unit 10, 9 per window need 18 / 9 = 2 windows, which
    // take 11 / 2 = 5 spans each. A unit of 1 would divide by zero.
    return unit_of_windows(spans, unit_of_windows(spans, unit - 1));
}

}  // namespace

void setup_legible_split(int figure_kind, int& split_x, int& split_y) {
    setup_page_split(1, split_x, split_y);
    const building_shape_area& shape = vkcom.building_shape;
    const float narrowest =
        std::min(narrowest_span(shape.span_lengths_x), narrowest_span(shape.span_lengths_y));
    const bool free[2] = {vkcom.plan_split_unit[0] < 1, vkcom.plan_split_unit[1] < 1};
    int* units[2] = {&split_x, &split_y};
    float scale = report_figure_scale(figure_kind);
    // The scale turns mm into page units: 3000 mm at 0.02 is 60, below 72, so another split is
    // tried. Each accepted split lowers a unit by at least 1 and units below 2 are skipped, so the
    // loop ends.
    while (scale * narrowest < legible_span_units) {
        // One more window in the direction that enlarges the figure the most.
        int best = -1;
        int best_unit = 0;
        float best_scale = scale;
        for (int d = 0; d < 2; ++d) {
            const int unit = *units[d];
            if (!free[d] || unit < 2) continue;
            *units[d] = next_smaller_unit(grid_last_index[d], unit);
            // The pointer has written the trial unit into split_x or split_y itself, so this
            // measures the trial. The old unit is put back below so that both directions are
            // compared from the same start.
            measure_page_windows(split_x, split_y);
            if (report_figure_scale(figure_kind) > best_scale) {
                best = d;
                best_unit = *units[d];
                best_scale = report_figure_scale(figure_kind);
            }
            *units[d] = unit;
        }
        if (best < 0) break;
        *units[best] = best_unit;
        scale = best_scale;
    }
    // The globals still hold the last trial, which need not be the split that was chosen.
    measure_page_windows(split_x, split_y);
}

void setup_page_split(int use_split_units, int& split_x, int& split_y) {
    // This comes first because the last indices are copied from the limits; values left by an
    // earlier figure would otherwise enter the new series.
    reset_page_window_limits();
    grid_last_index[0] = figure_span_limit_x;
    grid_last_index[1] = figure_span_limit_y;
    split_x = grid_last_index[0];
    split_y = grid_last_index[1];
    if (use_split_units) {
        if (vkcom.plan_split_unit[0] >= 1) split_x = vkcom.plan_split_unit[0];
        if (vkcom.plan_split_unit[1] >= 1) split_y = vkcom.plan_split_unit[1];
    }
    measure_page_windows(split_x, split_y);
}

void reset_page_window_limits() {
    // An spnmax of 6 gives 5, which serves both as the last grid index and as the number of spans.
    figure_span_limit_x = vkcom.spnmax[0] - 1;
    figure_span_limit_y = vkcom.spnmax[1] - 1;
}

void measure_page_windows(int split_x, int split_y) {
    if (split_x == 0) split_x = grid_last_index[0];
    if (split_y == 0) split_y = grid_last_index[1];
    const building_shape_area& shape = vkcom.building_shape;
    page_window_size[0] = widest_window(shape.span_lengths_x, split_x);
    page_window_size[1] = widest_window(shape.span_lengths_y, split_y);
    const int top = elevation_top_level();
    page_window_split[0] = split_x;
    page_window_split[1] = split_y;
    page_window_split[2] = top;
    page_window_size[2] = building_height(top);
    page_window_origin.x = 0.0;
    page_window_origin.y = 0.0;
    page_window_start.x = 0;
    page_window_start.y = 0;
}

void set_page_window_origin(int mode, int direction, int floor, int x_index, int y_index) {
    // Mode 0 sets both coordinates. Mode 1 searches just the one along the elevation, and x is 0
    // for direction 1.
    page_window_origin.x = 0.0;
    if (mode == 0) {
        page_window_origin.x = smallest_x_in_column(vkcom.htbl[floor], x_index);
        page_window_origin.y = smallest_y_in_row(vkcom.htbl[floor], y_index);
    } else if (mode == 1 && direction == 0) {
        page_window_origin.x = smallest_over_levels(smallest_x_in_column, x_index);
    } else if (mode == 1 && direction == 1) {
        page_window_origin.y = smallest_over_levels(smallest_y_in_row, y_index);
    }
}

void set_page_window_start(const grid_window_index& start) {
    page_window_start = start;
}

void get_page_window_origin(model_point& out) {
    out = page_window_origin;
}

void get_page_window_range(grid_window_index& first, grid_window_index& last) {
    first = {page_window_start.x, page_window_start.y, 0};
    // With 10 spans in units of 4, the window starting at 8 would end at 12 and is cut to 10,
    // leaving nodes 8 to 10 and spans 8 and 9.
    last.x = page_window_start.x + page_window_split[0];
    if (last.x > figure_span_limit_x) last.x = grid_last_index[0];
    last.y = page_window_start.y + page_window_split[1];
    if (last.y > figure_span_limit_y) last.y = grid_last_index[1];
    last.level = page_window_split[2];
}

void compute_window_node_extent(int floor, const grid_window_index& first,
                                const grid_window_index& last) {
    // The largest values start low and the smallest high, and nodes can only widen the box. If the
    // range is empty, smallest stays above largest and no point lies inside.
    window_node_extent[0] = 0.0001;
    window_node_extent[1] = 0.0001;
    window_node_extent[2] = 99999.9;
    window_node_extent[3] = 99999.9;
    if (!zone_analysis_on()) {
        take_nodes_into_extent(vkcom.htbl[floor], first, last);
        return;
    }
    for (const auto& zone_grids : zone_node_grids)
        take_nodes_into_extent(zone_grids[floor], first, last);
}

int point_in_window_extent(const plane_point& point) {
    // The test has no tolerance and uses the box last computed, so compute_window_node_extent must
    // have run for the same window.
    if (point.x < window_node_extent[2] || point.x > window_node_extent[0] ||
        point.y < window_node_extent[3] || point.y > window_node_extent[1])
        return -1;
    return 0;
}

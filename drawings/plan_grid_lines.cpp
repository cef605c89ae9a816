/*
 * Node coordinates are turned into named dash-dot lines here, window by window.
 * draw_plan_grid_lines gets the member range over the storeys and the page window, then walks the
 * X lines and after them the Y lines inside the window. The member range only helps to decide
 * which inner lines carry a wall; how far a line runs comes from the window. Positions and names
 * are read from vkcom and shifted by the window's origin, so the page and its window must be set
 * up first.
 */
#include "drawings/plan_grid_lines.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <string>

namespace {

// Larger than any node index, so the first std::min replaces it; a value still left marks a range
// without nodes.
constexpr int no_first_index = 10000;
constexpr double stub_length = 30.0;  // paper units beyond the line's end nodes

// The clamp keeps floor loops inside htbl whatever storey count the model holds; a negative count
// gives no storeys.
int storeys_with_nodes() { return std::clamp(vkcom.kai, 0, storey_slot_count); }

const node_record& grid_node_at(int floor, int iy, int ix) { return vkcom.htbl[floor][iy][ix]; }

// A wall is recorded at its start node only: direction 0 runs toward ix + 1, direction 1 toward iy
// + 1.
bool wall_starts(int floor, int iy, int ix, int direction) {
    return grid_node_at(floor, iy, ix).tw[direction] > 0;
}

bool counts_for_first(int flags, int floor, int iy, int ix) {
    const node_record& node = grid_node_at(floor, iy, ix);
    return ((flags & grid_lines_by_columns) && node.cc > 0) ||
           ((flags & grid_lines_by_bearing_walls) && (node.tw[0] > 0 || node.tw[1] > 0)) ||
           (flags & grid_lines_all);
}

// x and y grow separately, so last may name a corner where no member stands.
void widen_last(grid_window_index& last, int ix, int iy) {
    last.x = std::max(last.x, ix);
    last.y = std::max(last.y, iy);
}

// The counted node grid, within the node table.
void counted_grid(int& nx, int& ny) {
    int storeys = 0;
    count_grid_spans(storeys, ny, nx);
    nx = std::clamp(nx, 0, node_grid_size - 1);
    ny = std::clamp(ny, 0, node_grid_size - 1);
}

model_point paper_node(int floor, int iy, int ix, const model_point& origin) {
    const double* za = grid_node_at(floor, iy, ix).za;
    const model_point model{za[0] - origin.x, za[1] - origin.y, 0.0};
    model_point paper;
    to_paper_points(1, &model, &paper);
    return paper;
}

// A bearing wall of the direction starts on the line (row iy for X, column ix for Y) on
// some storey, within the member range across it.
bool line_carries_wall(int direction, int index, const grid_window_index& first,
                       const grid_window_index& last) {
    // A member starting at the last index would run past the range, so the search stops before it.
    // With the empty range (10000, -1) the loop never runs. index is not checked here and must be
    // a valid row or column.
    const int from = direction == 0 ? first.x : first.y;
    const int to = direction == 0 ? last.x : last.y;
    for (int floor = 0; floor < storeys_with_nodes(); ++floor)
        for (int k = std::max(from, 0); k < std::min(to, node_grid_size); ++k)
            if (direction == 0 ? wall_starts(floor, index, k, 0) : wall_starts(floor, k, index, 1))
                return true;
    return false;
}

// X line iy from the window's first to its last X index, stubs and name to the left.
void draw_x_line(int floor, int iy, const grid_window_index& first, const grid_window_index& last,
                 const model_point& origin) {
    set_layer_for_dxf(dxf_layer::dimensions);
    const model_point left = paper_node(floor, iy, first.x, origin);
    const model_point right = paper_node(floor, iy, last.x, origin);
    draw_line(left.x - stub_length, left.y, left.x, left.y);
    // Drawn node to node because each node has its own coordinates; a single stroke would miss
    // nodes set off the straight line.
    for (int ix = first.x; ix < last.x; ++ix) {
        const model_point a = paper_node(floor, iy, ix, origin);
        const model_point b = paper_node(floor, iy, ix + 1, origin);
        draw_line(a.x, a.y, b.x, b.y);
    }
    draw_line(right.x, right.y, right.x + stub_length, right.y);
    set_layer_for_dxf(dxf_layer::axis_names);
    const std::string name = field_text(vkcom.building_shape.axis_names_y[iy]);
    // One cell is left free before the stub: a two-byte name starts three cells left of the stub's
    // end.
    draw_text(left.x - stub_length - (name.size() + 1.0) * figure_cell_width,
              left.y + figure_half_cell / 2.0, name);
}

// Y line ix from the window's first to its last Y index, stubs and name centred below.
void draw_y_line(int floor, int ix, const grid_window_index& first, const grid_window_index& last,
                 const model_point& origin) {
    set_layer_for_dxf(dxf_layer::dimensions);
    const model_point bottom = paper_node(floor, first.y, ix, origin);
    const model_point top = paper_node(floor, last.y, ix, origin);
    draw_line(bottom.x, bottom.y - stub_length, bottom.x, bottom.y);
    for (int iy = first.y; iy < last.y; ++iy) {
        const model_point a = paper_node(floor, iy, ix, origin);
        const model_point b = paper_node(floor, iy + 1, ix, origin);
        draw_line(a.x, a.y, b.x, b.y);
    }
    draw_line(top.x, top.y, top.x, top.y + stub_length);
    set_layer_for_dxf(dxf_layer::axis_names);
    const std::string name = field_text(vkcom.building_shape.axis_names_x[ix]);
    // The integer division drops the half cell of an odd length: three bytes shift the name by one
    // cell.
    draw_text(bottom.x - static_cast<double>(name.size() / 2) * figure_cell_width,
              bottom.y - stub_length - figure_cell_height, name);
}

}  // namespace

int grid_line_member_range(int flags, grid_window_index& first, grid_window_index& last) {
    int nx = 0, ny = 0;
    counted_grid(nx, ny);
    // Only x and y are reset; the caller's level is kept in both.
    first = {no_first_index, no_first_index, first.level};
    last = {-1, -1, last.level};
    for (int floor = 0; floor < storeys_with_nodes(); ++floor)
        for (int ix = 0; ix <= nx; ++ix)
            for (int iy = 0; iy <= ny; ++iy) {
                // Nodes on the last row or column have no span ahead in one direction and are left
                // out of first, though a column there still widens last.
                if (ix < nx && iy < ny && counts_for_first(flags, floor, iy, ix)) {
                    first.x = std::min(first.x, ix);
                    first.y = std::min(first.y, iy);
                }
                const bool all = flags & grid_lines_all;
                const bool walls = flags & grid_lines_by_bearing_walls;
                // A wall counts up to its end node: one starting at ix 3 along X makes last.x at
                // least 4.
                if (ix < nx && (all || (walls && wall_starts(floor, iy, ix, 0))))
                    widen_last(last, ix + 1, iy);
                if (iy < ny && (all || (walls && wall_starts(floor, iy, ix, 1))))
                    widen_last(last, ix, iy + 1);
                if (all || ((flags & grid_lines_by_columns) && grid_node_at(floor, iy, ix).cc > 0))
                    widen_last(last, ix, iy);
            }
    return first.x;
}

void draw_plan_grid_lines(int flags, int floor) {
    // floor indexes htbl directly in paper_node, so it is checked against the table size, not
    // against the storeys in use.
    if (floor < 0 || floor >= storey_slot_count) return;
    grid_window_index member_first, member_last, first, last;
    grid_line_member_range(flags, member_first, member_last);
    get_page_window_range(first, last);
    model_point origin;
    get_page_window_origin(origin);
    if (first.x == no_first_index || first.y == no_first_index || last.x == -1 || last.y == -1)
        return;
    // These indices go straight into htbl and the axis name tables, so they are cut before
    // anything is drawn.
    last.x = std::min(last.x, node_grid_size - 1);
    last.y = std::min(last.y, node_grid_size - 1);
    set_line_style(4);
    const bool all = flags & grid_lines_all;
    const bool walls = flags & grid_lines_by_bearing_walls;
    if (first.x < last.x)
        for (int iy = first.y; iy <= last.y; ++iy)
            if (iy == first.y || iy == last.y || all ||
                (walls && line_carries_wall(0, iy, member_first, member_last)))
                draw_x_line(floor, iy, first, last, origin);
    if (first.y < last.y)
        for (int ix = first.x; ix <= last.x; ++ix)
            if (ix == first.x || ix == last.x || all ||
                (walls && line_carries_wall(1, ix, member_first, member_last)))
                draw_y_line(floor, ix, first, last, origin);
    // Back to style 1 for the next drawing; the early returns above come before the style is
    // changed.
    set_line_style(1);
}

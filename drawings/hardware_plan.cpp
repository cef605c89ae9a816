// The hardware plan.
#include "drawings/hardware_plan.h"

#include "drawings/brace_triangles.h"
#include "drawings/column_joint_label.h"
#include "drawings/joint_plan_parts.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/floor_panel_marks.h"
#include "output/member_marks.h"
#include "output/pen_font.h"
#include "output/window_members.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {


// Report form, mm at the drawing scale.
constexpr double report_wall_gap = 100.0;
constexpr double report_brace_gap = 40.0;  // further in from the wall's drawn ends
constexpr double report_column_half = 80.0;

// DXF form, mm.
constexpr double dxf_member_gap = 70.0;
constexpr double dxf_brace_gap = 140.0;
constexpr double dxf_column_half = 70.0;
constexpr double log_beam_gap = 50.0;
constexpr double log_beam_peak = 100.0;
constexpr double cantilever_start_bar = 120.0;
constexpr double cantilever_end_bar = 170.0;

// The floor indexes the storey dimension of the model tables directly, so each public function
// here tests it first. The content functions repeat the test because they can be called without
// the function that sets up the figure.
bool valid_hardware_floor(int floor) { return floor >= 0 && floor < storey_slot_count; }

// Gaps and offsets are applied to plan millimetres before this step; only the two finished ends
// are converted. The converter passed in decides whether the result is relative to the page window
// or to the whole floor.
model_segment paper_segment(const model_segment& plan, plan_to_paper to_paper) {
    return {to_paper(plan.start.x, plan.start.y), to_paper(plan.end.x, plan.end.y)};
}

void draw_paper_segment(const model_segment& plan, plan_to_paper to_paper) {
    draw_page_segment(paper_segment(plan, to_paper));
}

// --- Report and screen form ---

void draw_report_bearing_wall(int floor, const bearing_wall_record& wall,
                              const grid_window_index& first, const grid_window_index& last) {
    grid_run run;
    // The live test comes first, so a dead record is never clipped, and run is read only after
    // clipping has succeeded. A wall with no part in the window leaves layer and page untouched.
    if (!is_live(wall) || !clip_run_to_window(run_of(wall), first, last, run)) return;
    const model_segment nodes = run_nodes(floor, run);
    model_segment drawn;
    trim_segment(nodes, report_wall_gap, drawn);
    set_dxf_layer(dxf_layer::walls);
    draw_paper_segment(drawn, window_paper_point);
    // A wall without a positive factor class keeps its line but gets no brace mark.
    if (wall.factor_class <= 0) return;
    model_segment brace;
    // The brace is cut from the line already shortened, so the two gaps add up: 100 + 40 = 140 mm
    // in from each node. Trimming from the nodes instead would push the mark out beyond the wall's
    // ends.
    trim_segment(drawn, report_brace_gap, brace);
    draw_offset_brace_triangles(static_cast<uint8_t>(wall.direction_kind), report_brace_base,
                                report_brace_corner, paper_segment(brace, window_paper_point));
}

// The column's square and its joint below the wall line along X and right of the square:
// clear of the walls meeting at the column and of the brace marks, which stand above the
// walls along X and left of those along Y.
void draw_report_column(int floor, int iy, int ix) {
    const column_record* column = column_at_node(floor, iy, ix);
    if (column == nullptr) return;
    const model_point c = node_point_on_paper(floor, iy, ix, window_paper_point);
    // Page units: at a figure scale of 0.01 the 80 mm become 0.8. The label offset below starts
    // from this scaled half, so it follows the square when the scale changes.
    const double half = report_column_half * get_figure_scale();
    set_dxf_layer(dxf_layer::columns);
    draw_column_square(c, half);
    std::string label;
    column_joint_label(*column, label);
    // An empty label means there is no joint to write; the square has been drawn by then, so the
    // column still shows.
    if (label.empty()) return;
    set_dxf_layer(dxf_layer::hardware);
    const double gap = figure_half_cell / 2.0;
    draw_text(c.x + half + gap, c.y - gap, label);
}

// --- DXF form ---

// The nodes of a member starting at a node of the whole floor; false for a dead record or
// one reaching outside the grid.
template <typename Record>
bool whole_floor_nodes(int floor, const Record& member, model_segment& nodes) {
    grid_run run;
    const grid_window_index first{0, 0, 0}, last{node_grid_size - 1, node_grid_size - 1, 0};
    // The window spans every node index from 0 to node_grid_size - 1, which lets the report form's
    // clipping routine serve the whole floor. The nodes argument is written only when the result
    // is true, so callers must test it before using the segment.
    if (!is_live(member) || !clip_run_to_window(run_of(member), first, last, run)) return false;
    nodes = run_nodes(floor, run);
    return true;
}

void draw_dxf_bearing_wall(int floor, const bearing_wall_record& wall, int direction) {
    model_segment nodes;
    // Tested before pen and layer are set, so a skipped record changes no drawing state.
    if (!whole_floor_nodes(floor, wall, nodes)) return;
    set_pen_width(2);
    set_dxf_layer(dxf_layer::walls);
    model_segment left, right;
    // The sign of the gap picks the side: the same 70 mm with opposite signs gives the two lines
    // of the double wall.
    offset_trimmed_segment(nodes, dxf_member_gap, left);
    offset_trimmed_segment(nodes, -dxf_member_gap, right);
    draw_paper_segment(left, figure_paper_point);
    draw_paper_segment(right, figure_paper_point);
    if (wall.design.section_number > 0) {
        const double offset = 1.6 * figure_cell_height;
        // Only a wall in direction 0 that starts on grid number 1 in y gets the positive offset;
        // the others get the negative one. With a cell height of 10 the offset is 16 one way or
        // the other. The text follows the left line in direction 0 and the right line in direction
        // 1.
        const bool x_on_first_line = direction == 0 && wall.start_y == 1;
        const model_segment along = paper_segment(direction == 0 ? left : right, figure_paper_point);
        draw_text_along_segment(along.start, along.end, x_on_first_line ? offset : -offset,
                                platform::format_text("%.1f", static_cast<double>(wall.bai)));
    }
    if (wall.factor_class <= 0) return;
    model_segment trimmed, brace;
    // Starts again from the node segment, not from either drawn line: first the ends are shortened
    // by 70 mm, then the result is shifted by 140 mm, twice the distance used for the wall lines,
    // so the mark stays clear of them.
    trim_segment(nodes, dxf_member_gap, trimmed);
    offset_trimmed_segment(trimmed, dxf_brace_gap, brace);
    draw_dxf_brace_triangles(static_cast<uint8_t>(wall.direction_kind),
                             paper_segment(brace, figure_paper_point));
}

void draw_dxf_wall(int floor, const wall_record& wall) {
    model_segment nodes, drawn;
    if (!whole_floor_nodes(floor, wall, nodes)) return;
    set_pen_width(2);
    set_dxf_layer(dxf_layer::walls);
    // An ordinary wall is a single line on its axis, which tells it apart from the double line of
    // a bearing wall on the same layer.
    trim_segment(nodes, dxf_member_gap, drawn);
    draw_paper_segment(drawn, figure_paper_point);
}

// Lines from one end of the drawn beam to both ends of a bar or to a peak.
void draw_from(const model_point& from, const model_point& to) {
    const model_point a = figure_paper_point(from.x, from.y), b = figure_paper_point(to.x, to.y);
    draw_line(a.x, a.y, b.x, b.y);
}

void draw_dxf_beam(int floor, const beam_record& beam) {
    model_segment s;
    if (!whole_floor_nodes(floor, beam, s)) return;
    set_pen_width(2);
    set_dxf_layer(dxf_layer::beams);
    model_segment a, b;
    model_point peak;
    // The kind of beam decides the figure: two lines, one line, a line with a peak, or a line with
    // a mark at one end. Any other kind draws nothing, though pen width and layer have been set.
    switch (beam.dt) {
    case main_beam:
        offset_trimmed_segment(s, dxf_member_gap, a);
        offset_trimmed_segment(s, -dxf_member_gap, b);
        draw_paper_segment(a, figure_paper_point);
        draw_paper_segment(b, figure_paper_point);
        break;
    case secondary_beam:
        trim_segment(s, dxf_member_gap, a);
        draw_paper_segment(a, figure_paper_point);
        break;
    case log_beam:
        segment_third_point(s, log_beam_peak, peak);  // s becomes the beam trimmed by 50
        // Must follow the call above, which changes s: the base line and both sloping lines then
        // share the trimmed ends and close into a triangle.
        draw_paper_segment(s, figure_paper_point);
        draw_from(s.start, peak);
        draw_from(s.end, peak);
        break;
    case cantilever_from_start:
    case cantilever_from_end: {
        const bool at_end = beam.dt == cantilever_from_end;
        // The bar lies 170 mm from the end or 120 mm from the start, depending on the kind. It
        // goes into a and is not drawn itself; only its two ends are used, so the mark is an open
        // V with its tip on the chosen end of s.
        segment_end_bar(s, at_end ? cantilever_end_bar : cantilever_start_bar, a, at_end);
        draw_paper_segment(s, figure_paper_point);
        const model_point& from = at_end ? s.end : s.start;
        draw_from(from, a.start);
        draw_from(from, a.end);
        break;
    }
    default:
        break;
    }
}

void draw_dxf_members_at_node(int floor, int iy, int ix) {
    const node_record& node = vkcom.htbl[floor][iy][ix];
    for (int direction = 0; direction < 2; ++direction) {
        // Node entries count from 1 while the tables count from 0, so entry 5 reads slot 4.
        // Anything outside 1 to members_per_storey, including 0, is skipped, which keeps the table
        // index in range for all three kinds of member.
        if (node.tw[direction] >= 1 && node.tw[direction] <= members_per_storey)
            draw_dxf_bearing_wall(floor, vkcom.w_h[floor][node.tw[direction] - 1], direction);
        if (node.ww[direction] >= 1 && node.ww[direction] <= members_per_storey)
            draw_dxf_wall(floor, vkcom.k_h[floor][node.ww[direction] - 1]);
        if (node.gg[direction] >= 1 && node.gg[direction] <= members_per_storey)
            draw_dxf_beam(floor, vkcom.g_h[floor][node.gg[direction] - 1]);
    }
}

void draw_dxf_column(int floor, int iy, int ix) {
    const column_record* column = column_at_node(floor, iy, ix);
    if (column == nullptr) return;
    const model_point p = node_point_on_paper(floor, iy, ix, figure_paper_point);
    set_dxf_layer(dxf_layer::columns);
    // The half side goes in unscaled, unlike in the report form, where it is multiplied by the
    // figure scale.
    draw_column_square(p, dxf_column_half);
    std::string label;
    column_joint_label(*column, label);
    if (label.empty()) return;
    set_dxf_layer(dxf_layer::hardware);
    // Centres the text by moving its start left half its length in cells. The integer division
    // drops a half cell: a label of size 5 moves 2 cells, one of size 4 also 2.
    const int half_length = static_cast<int>(label.size()) / 2;
    draw_text(p.x - half_length * figure_cell_width, p.y - 0.5 * figure_cell_height, label);
}

void draw_through_column_legend(int floor) {
    const model_point p = node_point_on_paper(floor, 0, figure_span_limit_x, figure_paper_point);
    set_dxf_layer(dxf_layer::legend);
    draw_text(p.x + 5 * figure_cell_width, p.y + figure_cell_height, "・○  通し柱");
}

// The last node indices of the whole-floor figure, inside the node grid.
grid_window_index whole_floor_last() {
    // A grid of 4 spans has nodes 0 to 4, so the span limit is itself the last node index. The
    // clamp keeps the loops inside the node table, and a negative limit becomes 0.
    return {std::clamp(figure_span_limit_x, 0, node_grid_size - 1),
            std::clamp(figure_span_limit_y, 0, node_grid_size - 1), 0};
}

}  // namespace

int draw_hardware_plan(int floor) {
    // Floor and grid are both checked before anything is drawn, so an invalid floor also returns 0
    // and never begins a figure.
    if (!valid_hardware_floor(floor) || begin_figure(0) == 0) return 0;
    figure_start_hook(0, 0, floor);
    draw_figure_axes(axes_plan, floor, 0);
    draw_hardware_plan_members(floor);
    return 1;
}

void draw_hardware_plan_members(int floor) {
    if (!valid_hardware_floor(floor)) return;
    grid_window_index first, last;
    get_page_window_range(first, last);
    set_line_style(1);
    set_pen_width(1);
    set_dxf_layer(dxf_layer::columns);
    draw_through_column_circles(floor, first, last, window_paper_point);
    for (int ix = first.x; ix <= last.x; ++ix)
        for (int iy = first.y; iy <= last.y; ++iy) {
            for (int direction = 0; direction < 2; ++direction) {
                const int entry = vkcom.htbl[floor][iy][ix].tw[direction];
                // The raw entry is not used as an index; the number returned for this window is,
                // and 0 means there is no wall to draw from this node.
                const int number = window_member_number(entry, direction, iy, ix, first);
                if (number != 0)
                    draw_report_bearing_wall(floor, vkcom.w_h[floor][number - 1], first, last);
            }
            draw_report_column(floor, iy, ix);
        }
    // Pen width and line style are shared drawing state, so they go back to 1 for whatever is
    // drawn next.
    set_pen_width(1);
    set_line_style(1);
}

int draw_hardware_plan_dxf(int floor) {
    if (!valid_hardware_floor(floor) || setup_figure_extent(0) == 0) return 0;
    figure_start_hook(0, 0, floor);
    draw_figure_axes(axes_plan, floor, 0);
    draw_hardware_plan_dxf_members(floor);
    return 1;
}

void draw_hardware_plan_dxf_members(int floor) {
    if (!valid_hardware_floor(floor)) return;
    set_line_style(1);
    set_dxf_layer(dxf_layer::columns);
    const grid_window_index first{0, 0, 0}, last = whole_floor_last();
    // The result is kept until the end, because the legend line is wanted only when at least one
    // circle was drawn on this floor.
    const bool through_columns = draw_through_column_circles(floor, first, last, figure_paper_point);
    for (int ix = first.x; ix <= last.x; ++ix)
        for (int iy = first.y; iy <= last.y; ++iy) {
            draw_dxf_members_at_node(floor, iy, ix);
            draw_dxf_column(floor, iy, ix);
        }
    draw_floor_panel_diagonals(floor);
    if (through_columns) draw_through_column_legend(floor);
    // The member routines leave the pen at width 2, so it has to be reset here.
    set_pen_width(1);
    set_line_style(1);
}

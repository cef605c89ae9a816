// The member plans of beam depths and of column and beam groups.
#include "report/member_plans.h"

#include "calc/foundation/division_geometry.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/plan_marks.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/floor_panel_marks.h"
#include "output/member_marks.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/wall_plan.h"
#include "platform/text.h"
#include "report/column_value_texts.h"
#include "report/placed_members.h"

#include <algorithm>
#include <string>

namespace {

constexpr double member_end_gap = 50.0;  // mm a member's line stops short of each node
constexpr int bearing_wall_pen = 3;
constexpr int member_pen = 2;

// What a member plan labels.
enum member_label { depth_labels, beam_group_labels, column_group_labels };

// Parts of the members drawn in one sweep over the window.
enum sweep_part : unsigned {
    bearing_walls = 1u,
    walls = 2u,
    beams = 4u,
    columns = 8u,
    every_member = 15u,
};

// Where a member line's label stands: along X `rows_above` half cells above the line, along
// Y right of it; a label stacked on the label of a wall under the member stands a text row
// further up (along X) or down (along Y).
struct label_place {
    int rows_above = 0;
    bool stacked = false;
};

const label_place wall_label{3, false};
const label_place beam_label{4, false};
const label_place beam_over_wall_label{3, true};

struct plan_frame : member_window {
    member_label labels = depth_labels;
};

bool valid_level(int level) { return level >= 0 && level < storey_slot_count; }

model_point on_paper(const model_point& point) {
    model_point paper;
    to_paper_points(1, &point, &paper);
    return paper;
}

// The page line of the nodes, 50 mm short at each end.
model_segment trimmed_line(const model_segment& nodes) {
    model_segment trimmed;
    trim_segment(nodes, member_end_gap, trimmed);
    return {on_paper(trimmed.start), on_paper(trimmed.end)};
}

// A member line's label: along X past the middle and above the line, along Y right of the
// line and past its middle.
void write_member_label(const model_segment& line, int direction, const label_place& place,
                        const std::string& text) {
    const model_point& p0 = line.start;
    const model_point& p1 = line.end;
    const double stack = place.stacked ? figure_text_row() : 0.0;
    if (direction == 0)
        draw_text(p0.x + 0.6 * (p1.x - p0.x),
                  (p0.y + p1.y) / 2 + place.rows_above * figure_half_cell + stack, text);
    else
        draw_text((p0.x + p1.x) / 2 + figure_cell_width, p0.y + 0.7 * (p1.y - p0.y) - stack, text);
}

// The required depth in whole mm of a depth stored in cm.
int depth_in_mm(float sized_depth) {
    return static_cast<int>((static_cast<double>(sized_depth) + 0.001) * 10.0);
}

// The member's label of the plan: its required depth in mm (also 0), or its beam group
// above 0 on the member's layer.
void label_member(const plan_frame& f, const model_segment& line, int direction,
                  const label_place& place, float sized_depth, int group) {
    if (f.labels == depth_labels) {
        set_layer_for_dxf(dxf_layer::values);
        write_member_label(line, direction, place,
                           platform::format_text("%d", depth_in_mm(sized_depth)));
    } else if (f.labels == beam_group_labels && group > 0) {
        write_member_label(line, direction, place, platform::format_text("G%d", group));
    }
}

// A bearing wall: its depth from the current case's table, its group from case 0's, where
// the member design leaves them.
void draw_bearing_wall(const plan_frame& f, int iy, int ix, int direction) {
    set_pen_width(bearing_wall_pen);
    set_layer_for_dxf(dxf_layer::walls);
    placed_member m;
    const bearing_wall_record* wall =
        place_member(f, vkcom.w_h[f.storey], vkcom.htbl[f.storey][iy][ix].tw[direction],
                     direction, iy, ix, m);
    if (wall == nullptr) return;
    const model_segment line = trimmed_line(m.nodes);
    draw_page_segment(line);
    const member_design_codes& design = vkcom.case_wall_tables[0][f.storey][m.number - 1].design;
    label_member(f, line, direction, wall_label, wall->sized_depth, design.section_number);
}

void draw_wall(const plan_frame& f, int iy, int ix, int direction) {
    set_pen_width(member_pen);
    set_layer_for_dxf(dxf_layer::walls);
    placed_member m;
    const wall_record* wall =
        place_member(f, vkcom.k_h[f.storey], vkcom.htbl[f.storey][iy][ix].ww[direction],
                     direction, iy, ix, m);
    if (wall == nullptr) return;
    const model_segment line = trimmed_line(m.nodes);
    draw_page_segment(line);
    label_member(f, line, direction, wall_label, wall->sized_depth, wall->design.section_number);
}

// Whether a bearing wall or a wall runs along the direction from the run's start node.
bool wall_runs_from(const plan_frame& f, const grid_run& run, int direction) {
    const node_record& start = vkcom.htbl[f.storey][run.start_y - 1][run.start_x - 1];
    return start.tw[direction] != 0 || start.ww[direction] != 0;
}

void draw_beam(const plan_frame& f, int iy, int ix, int direction) {
    set_pen_width(member_pen);
    set_layer_for_dxf(dxf_layer::beams);
    placed_member m;
    const beam_record* beam =
        place_member(f, vkcom.g_h[f.storey], vkcom.htbl[f.storey][iy][ix].gg[direction],
                     direction, iy, ix, m);
    if (beam == nullptr) return;
    draw_plan_beam_symbol(beam->dt, m.nodes, m.start_cut, m.end_cut);
    // A beam the sizing left without a depth over a wall line adds no "0" on top of the
    // depth the wall's member already shows there; any other label of a beam over a wall
    // stands clear of the wall's.
    const bool over_wall = wall_runs_from(f, m.run, direction);
    if (f.labels == depth_labels && depth_in_mm(beam->sized_depth) == 0 && over_wall) return;
    label_member(f, trimmed_line(m.nodes), direction, over_wall ? beam_over_wall_label : beam_label,
                 beam->sized_depth, beam->design.section_number);
}

// The column's circle and, on the column grouping plan, its group above 0 below it to the
// right.
void draw_column(const plan_frame& f, int iy, int ix) {
    set_pen_width(member_pen);
    set_layer_for_dxf(dxf_layer::columns);
    const column_record* column = plan_column_at_node(f.storey, iy, ix);
    if (column == nullptr) return;
    model_point c;
    double r = 0.0;
    draw_window_column_circle(f, *column, c, r);
    if (f.labels != column_group_labels || column->group_number <= 0) return;
    write_below_column(c, platform::format_text("C%d", column->group_number));
}

void sweep(const plan_frame& f, unsigned parts) {
    for (int ix = f.first.x; ix <= f.last.x; ++ix)
        for (int iy = f.first.y; iy <= f.last.y; ++iy) {
            for (int direction = 0; direction < 2; ++direction) {
                if (parts & bearing_walls) draw_bearing_wall(f, iy, ix, direction);
                if (parts & walls) draw_wall(f, iy, ix, direction);
                if (parts & beams) draw_beam(f, iy, ix, direction);
            }
            if (parts & columns) draw_column(f, iy, ix);
        }
}

// The window of the drawer and whether it cuts the plan (not in a DXF file, nor when it
// covers the whole grid); its model corners through `polygon`.
bool open_member_window(int level, plan_frame& f, model_point polygon[4]) {
    set_line_style(1);
    f.storey = level;
    get_page_window_range(f.first, f.last);
    get_page_window_origin(f.origin);
    const bool whole = f.first.x == 0 && f.first.y == 0 && f.last.x == figure_span_limit_x &&
                       f.last.y == figure_span_limit_y;
    const int corners[4][2] = {{f.first.x, f.first.y}, {f.last.x, f.first.y},
                               {f.last.x, f.last.y}, {f.first.x, f.last.y}};
    for (int k = 0; k < 4; ++k) polygon[k] = grid_node_plan_point(level, corners[k][0] + 1, corners[k][1] + 1);
    return is_dxf_output() == 0 && !whole;
}

// A window holding a single grid line in X or in Y has no members to draw.
bool window_is_flat(const plan_frame& f) { return f.first.x == f.last.x || f.first.y == f.last.y; }

// Both plans' finish: the floor panels and the joist-less floor outlines.
void draw_floors(const plan_frame& f, bool clip, const model_point polygon[4]) {
    draw_floor_panel_diagonals(f.storey);
    draw_joistless_floor_outlines(clip ? 1 : 0, f.storey, polygon);
}

bool begin_member_plan(int level) {
    if (!valid_level(level) || begin_figure(0) == 0) return false;
    figure_start_hook(0, 0, level);
    draw_figure_axes(axes_plan, level, 0);
    return true;
}

// The outline's points (at most ten) less the window origin.
int outline_points(const joistless_strip_record& strip, const model_point& origin,
                   model_point points[strip_polygon_points]) {
    const int count = std::clamp<int>(strip.plan_strip.point_count, 0, strip_polygon_points);
    for (int k = 0; k < count; ++k)
        points[k] = {strip.plan_strip.points[k].x - origin.x, strip.plan_strip.points[k].y - origin.y,
                     0.0};
    return count;
}

void draw_clipped_outline(const model_point* points, int count, const model_point rectangle[4]) {
    for (int j = 0; j < count; ++j) {
        model_point edge[2] = {points[j], points[(j + 1) % count]};
        round_points(2, edge);
        model_point inside[2];
        if (clip_segment_to_rectangle(rectangle, edge[0], edge[1], inside) != 2) continue;
        const model_point a = on_paper(inside[0]), b = on_paper(inside[1]);
        draw_line(a.x, a.y, b.x, b.y);
    }
}

}  // namespace

int draw_beam_depth_plan(int level) {
    if (!begin_member_plan(level)) return 0;
    return draw_beam_depth_members(level);
}

int draw_beam_depth_members(int level) {
    if (!valid_level(level)) return 0;
    plan_frame f;
    model_point polygon[4];
    const bool clip = open_member_window(level, f, polygon);
    if (clip && window_is_flat(f)) return 0;
    f.labels = depth_labels;
    sweep(f, every_member);
    draw_floors(f, clip, polygon);
    set_pen_width(1);
    set_line_style(1);
    return 1;
}

int draw_member_grouping_plan(int level, int kind) {
    if (!begin_member_plan(level)) return 0;
    return draw_grouping_members(level, kind);
}

int draw_grouping_members(int level, int kind) {
    if (!valid_level(level)) return 0;
    plan_frame f;
    model_point polygon[4];
    const bool clip = open_member_window(level, f, polygon);
    if (clip && window_is_flat(f)) return 0;
    f.labels = kind == column_grouping ? column_group_labels : beam_group_labels;
    for (unsigned part : {bearing_walls, walls, beams, columns}) sweep(f, part);
    draw_floors(f, clip, polygon);
    set_line_style(1);
    return 1;
}

void draw_joistless_floor_outlines(int clip, int level, const model_point window_polygon[4]) {
    if (!valid_level(level)) return;
    set_layer_for_dxf(dxf_layer::load_lines);
    model_point origin;
    get_page_window_origin(origin);
    model_point rectangle[4];
    for (int k = 0; k < 4; ++k)
        rectangle[k] = {window_polygon[k].x - origin.x, window_polygon[k].y - origin.y, 0.0};
    const int strips = std::clamp(vkcom.joistless_strip_count[level], 0, joistless_strips_per_storey);
    for (int s = 0; s < strips; ++s) {
        model_point points[strip_polygon_points];
        const int count = outline_points(vkcom.joistless_floor_results[level][s], origin, points);
        if (count == 0) continue;
        if (clip == 0) {
            model_point paper[strip_polygon_points];
            to_paper_points(count, points, paper);
            draw_closed_polygon(count, paper);
        } else {
            draw_clipped_outline(points, count, rectangle);
        }
    }
}

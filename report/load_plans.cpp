// The outline framing plans and the load plans.
#include "report/load_plans.h"

#include "drawings/brace_triangles.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/plan_marks.h"
#include "drawings/size_notes.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/floor_panel_marks.h"
#include "output/member_marks.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/window_members.h"
#include "platform/text.h"
#include "report/placed_members.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double member_end_gap = 50.0;   // mm a member's line stops short of each node
constexpr double brace_end_gap = 165.0;   // mm the brace mark stays inside the wall's nodes
constexpr double dxf_brace_base = 50.0;   // DXF units beside the wall
constexpr double dxf_brace_corner = 100.0;
constexpr double smallest_load = 0.00001;  // N/m or N; smaller loads are not labelled
constexpr int bearing_wall_pen = 3;
constexpr int member_pen = 2;

// What every member of the plan needs: the storey and window, the kind and the default
// section.
struct plan_frame : member_window {
    int kind = 0;
    section_size default_size;
};

bool valid_storey(int storey) { return storey >= 0 && storey < storey_slot_count; }

bool valid_grid_number(int number) { return number >= 1 && number <= node_grid_size; }

bool on_node_grid(const grid_run& run) {
    return valid_grid_number(run.start_x) && valid_grid_number(run.start_y) &&
           valid_grid_number(run.end_x) && valid_grid_number(run.end_y);
}

bool is_outline_plan(int kind) { return kind == wall_quantity_outline_plan || kind == outline_plan; }

model_point on_paper(const model_point& point) {
    model_point paper;
    to_paper_points(1, &point, &paper);
    return paper;
}

model_segment on_paper(const model_segment& segment) {
    return {on_paper(segment.start), on_paper(segment.end)};
}

model_point middle_of(const model_segment& segment) {
    return {(segment.start.x + segment.end.x) / 2, (segment.start.y + segment.end.y) / 2, 0.0};
}

// The page line of the nodes, 50 mm short at each end.
model_segment trimmed_line(const model_segment& nodes) {
    model_segment trimmed;
    trim_segment(nodes, member_end_gap, trimmed);
    return on_paper(trimmed);
}

// Where a member's wall number and section label stand, a quarter cell clear of its line
// and of a member meeting it at its middle: below a member along X, the number ending
// before the middle and the section starting after it; right of a member along Y beyond
// the room of a brace mark, the number above the middle and the section below it. On a
// short member both slide back along it until the section ends a quarter cell before the
// end of the line, clear of the member crossing at the far node, but the section starts no
// nearer the other end than a quarter cell.
struct member_text_places {
    model_point number;   // the number's top corner: its right one along X, its left one along Y
    model_point section;  // the section label's top left corner
};

// The room the member's section label takes along it; 0 on a plan without sections.
template <typename Record>
double section_label_room(const plan_frame& f, const Record& member, int direction) {
    if (!is_outline_plan(f.kind)) return 0.0;
    return section_label_length(member.design.section_number, {member.design_width, member.design_depth},
                                f.default_size, direction);
}

template <typename Record>
member_text_places text_places(const plan_frame& f, const Record& member, int direction,
                               const model_segment& line) {
    const double gap = figure_half_cell / 2.0, row = figure_text_row();
    const double length = section_label_room(f, member, direction);
    const model_point m = middle_of(line);
    if (direction == 0) {
        const double end = std::max(line.start.x, line.end.x) - gap;
        const double back = std::clamp(m.x + gap + length - end, 0.0, m.x - std::min(line.start.x, line.end.x));
        return {{m.x - gap - back, m.y - gap, 0.0}, {m.x + gap - back, m.y - gap, 0.0}};
    }
    const double left = m.x + (is_dxf_output() ? dxf_brace_corner : report_brace_corner) + gap;
    const double end = std::min(line.start.y, line.end.y) + gap;
    const double back = std::clamp(end - (m.y - gap - length), 0.0, std::max(line.start.y, line.end.y) - m.y);
    return {{left, m.y + gap + row + back, 0.0}, {left, m.y - gap + back, 0.0}};
}

// "W%d" of a wall-load or wall make-up number with its top corner at `corner`.
void write_wall_number(int number, int direction, const model_point& corner) {
    if (number <= 0) return;
    const std::string text = platform::format_text("W%d", number);
    const double width = direction == 0 ? static_cast<double>(text.size()) * figure_cell_width : 0.0;
    draw_text(corner.x - width, corner.y, text);
}

// The number of the line-load list's entry, ending before the middle of the member.
void write_line_load_number(int number, const model_point& m) {
    if (number <= 0) return;
    const std::string text = platform::format_text("%d", number);
    const double n = static_cast<double>(text.size());
    draw_text(m.x - (n - 1) * figure_cell_width, m.y - 0.2 * figure_cell_height, text);
}

// The section labels written at one node in one direction. A wall and the beam along it
// that carry the same section would write the same label at the same place: it is written
// once.
struct written_label {
    std::vector<std::string> texts;
    model_point at;
};
using edge_labels = std::vector<written_label>;

template <typename Record>
void write_section_label(const plan_frame& f, const Record& member, int direction,
                         const member_text_places& places, edge_labels& written) {
    const member_section section{member.design_width, member.design_depth};
    const written_label label{
        section_label_texts(member.design.section_number, section, f.default_size, direction),
        places.section};
    if (label.texts.empty()) return;
    for (const written_label& before : written)
        if (before.texts == label.texts && before.at.x == label.at.x && before.at.y == label.at.y)
            return;
    draw_section_label_at(member.design.section_number, section, f.default_size, direction,
                          places.section);
    written.push_back(label);
}

// The brace mark on the side of increasing y of a wall along X, of increasing x of a wall
// along Y, inside the wall's nodes by 165 mm.
void draw_brace_mark(const bearing_wall_record& wall, int direction, const model_segment& nodes) {
    if (wall.brace_spec() <= 0) return;
    model_segment inner;
    trim_segment(nodes, brace_end_gap, inner);
    const double side = direction == 0 ? 1.0 : -1.0;
    const bool dxf = is_dxf_output() != 0;
    const double base = side * (dxf ? dxf_brace_base : report_brace_base);
    const double corner = side * (dxf ? dxf_brace_corner : report_brace_corner);
    draw_offset_brace_triangles(static_cast<uint8_t>(wall.brace_shape()), base, corner,
                                on_paper(inner));
}

// The bearing wall of the node in the direction. Its section and line-load number are
// kept on the wall of analysis case 0, where the member design leaves them.
void draw_bearing_wall(const plan_frame& f, int iy, int ix, int direction, edge_labels& labels) {
    set_pen_width(bearing_wall_pen);
    set_layer_for_dxf(dxf_layer::walls);
    placed_member m;
    bearing_wall_record* wall =
        place_member(f, vkcom.w_h[f.storey], vkcom.htbl[f.storey][iy][ix].tw[direction],
                     direction, iy, ix, m);
    if (wall == nullptr) return;
    bearing_wall_record& design = vkcom.case_wall_tables[0][f.storey][m.number - 1];
    const model_segment line = trimmed_line(m.nodes);
    draw_page_segment(line);
    const member_text_places places = text_places(f, design, direction, line);
    if (f.kind == column_wall_load_plan) write_wall_number(wall->wall_load_selection(), direction, places.number);
    if (f.kind == outline_plan) write_wall_number(wall->wall_spec_no(), direction, places.number);
    if (is_outline_plan(f.kind)) write_section_label(f, design, direction, places, labels);
    if (f.kind == line_load_plan) write_line_load_number(design.line_load_no(), middle_of(line));
    draw_brace_mark(*wall, direction, m.nodes);
}

void draw_wall(const plan_frame& f, int iy, int ix, int direction, edge_labels& labels) {
    set_pen_width(member_pen);
    set_layer_for_dxf(dxf_layer::walls);
    placed_member m;
    wall_record* wall =
        place_member(f, vkcom.k_h[f.storey], vkcom.htbl[f.storey][iy][ix].ww[direction],
                     direction, iy, ix, m);
    if (wall == nullptr) return;
    const model_segment line = trimmed_line(m.nodes);
    draw_page_segment(line);
    const member_text_places places = text_places(f, *wall, direction, line);
    if (f.kind == column_wall_load_plan) write_wall_number(wall->wall_load_selection(), direction, places.number);
    if (is_outline_plan(f.kind)) write_section_label(f, *wall, direction, places, labels);
    if (f.kind == line_load_plan) write_line_load_number(wall->line_load_no(), middle_of(line));
}

bool is_cantilever(int type) { return type == cantilever_from_start || type == cantilever_from_end; }

// The beam of the node in the direction; true when it is a cantilever.
bool draw_beam(const plan_frame& f, int iy, int ix, int direction, edge_labels& labels) {
    set_layer_for_dxf(dxf_layer::beams);
    placed_member m;
    beam_record* beam =
        place_member(f, vkcom.g_h[f.storey], vkcom.htbl[f.storey][iy][ix].gg[direction],
                     direction, iy, ix, m);
    if (beam == nullptr) return false;
    draw_plan_beam_symbol(beam->dt, m.nodes, m.start_cut, m.end_cut);
    const model_segment line = trimmed_line(m.nodes);
    if (is_outline_plan(f.kind))
        write_section_label(f, *beam, direction, text_places(f, *beam, direction, line), labels);
    if (f.kind == line_load_plan) write_line_load_number(beam->line_load_no(), middle_of(line));
    return is_cantilever(beam->dt);
}

// The added loads of the beam setting starting at the node, over the setting's own run:
// the distributed load, and the tip load when the node's beam is a cantilever. "*" marks a
// load taken into account only in the member's own section check.
void write_setting_loads(const plan_frame& f, int iy, int ix, int direction, bool cantilever) {
    set_layer_for_dxf(dxf_layer::values);
    const int number = vkcom.htbl[f.storey][iy][ix].sg[direction];
    if (number < 1 || number > beam_spec_capacity) return;
    const beam_spec_record& setting = vkcom.beam_spec_table_ptr[number - 1];
    const grid_run run = run_of(setting);
    if (!is_live(setting) || !on_node_grid(run)) return;
    const model_point m = middle_of(trimmed_line(window_nodes(f, run)));
    const char* prefix = setting.transfer_added_load == 0 ? "*" : "";
    std::string labels[2];
    int count = 0;
    if (std::fabs(setting.added_w) > smallest_load)
        labels[count++] = platform::format_text("%s%g", prefix, static_cast<double>(setting.added_w));
    if (cantilever && std::fabs(setting.added_p) > smallest_load)
        labels[count++] =
            platform::format_text("S:%s%g", prefix, static_cast<double>(setting.added_p));
    const double w = figure_cell_width, h = figure_cell_height;
    for (int i = 0; i < count; ++i) {
        if (direction == 0)
            draw_text(m.x - 2 * w, m.y - (i + 0.1) * h, labels[i]);
        else
            draw_text(m.x + 0.5 * w, m.y + (0.5 - i) * h, labels[i]);
    }
}

// The column at the node, and on the column and wall load plan its added load.
void draw_column(const plan_frame& f, int iy, int ix) {
    set_layer_for_dxf(dxf_layer::columns);
    const column_record* column = column_at_node(f.storey, iy, ix);
    if (column == nullptr || !valid_grid_number(column->grid_x) ||
        !valid_grid_number(column->grid_y))
        return;
    model_point c;
    double r = 0.0;
    draw_window_column_circle(f, *column, c, r);
    if (f.kind != column_wall_load_plan || !(std::fabs(column->additional_load) > 0.0f)) return;
    set_layer_for_dxf(dxf_layer::values);
    draw_text(c.x + 2 * r, c.y - 2 * r,
              platform::format_text("%g", static_cast<double>(column->additional_load)));
}

void draw_node(const plan_frame& f, int iy, int ix) {
    for (int direction = 0; direction < 2; ++direction) {
        edge_labels labels;
        draw_bearing_wall(f, iy, ix, direction, labels);
        draw_wall(f, iy, ix, direction, labels);
        const bool cantilever = draw_beam(f, iy, ix, direction, labels);
        if (f.kind == beam_load_plan) write_setting_loads(f, iy, ix, direction, cantilever);
    }
    draw_column(f, iy, ix);
}

}  // namespace

int draw_load_plan(int default_size_key, int storey, int kind) {
    if (!valid_storey(storey)) return 0;
    const int begun = is_dxf_output() ? setup_figure_extent(0) : begin_figure(0);
    if (begun == 0) return 0;
    figure_start_hook(0, 0, storey);
    draw_figure_axes(axes_plan, storey, 0);
    draw_plan_members(default_size_key, storey, kind);
    return 1;
}

void draw_plan_members(int default_size_key, int storey, int kind) {
    if (!valid_storey(storey)) return;
    set_line_style(1);
    plan_frame f;
    f.storey = storey;
    f.kind = kind;
    if (is_outline_plan(kind))
        member_size_by_key(default_size_key, storey, f.default_size.width, f.default_size.depth);
    get_page_window_range(f.first, f.last);
    get_page_window_origin(f.origin);
    for (int ix = f.first.x; ix <= f.last.x; ++ix)
        for (int iy = f.first.y; iy <= f.last.y; ++iy) draw_node(f, iy, ix);
    if (is_outline_plan(kind)) draw_floor_panel_diagonals(storey);
    if (kind == outline_plan) label_floor_panels(storey);
    set_pen_width(1);
    set_line_style(1);
}

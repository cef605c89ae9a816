// The members of a grid line in an elevation figure, drawn from the zone images.
#include "report/elevation_members.h"

#include "geometry/plan_geometry.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/grid_measures.h"
#include "output/member_marks.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double bracket_offset = 150.0;     // main-beam mark below the beam line, mm
constexpr double passing_beam_drop = 150.0;  // line under a crossing beam that passes, mm
constexpr double arrow_height = 100.0;       // crossing-beam mark, mm
constexpr double arrow_barb_height = 70.0;
constexpr double arrow_barb_half = 50.0;
constexpr int wall_value_cell_width = 4;
constexpr double square_half_on_canvas = 5.0;  // page units
constexpr double square_half_in_dxf = 50.0;
constexpr double force_threshold = 1e-8;

bool in_grid(int index) {
    return index >= 0 && index < node_grid_size;
}

// One walk over the line: the window, the image of the pass and how points reach the page.
struct line_walk {
    elevation_figure figure;
    int direction;
    int line;
    grid_window_index first;
    grid_window_index last;
    model_point origin;
    double lift;        // raises a base level below 0 to 0, mm
    double drop = 0.0;  // page height of a storey left out at the bottom
    const building_model_record* image = nullptr;
    bool labels = true;  // wall values and column-foot forces of this pass
    transferred_force_arrays transferred;

    bool wall_strength() const { return figure == elevation_figure::wall_strength; }
    int iy(int n) const { return direction == 0 ? line : n; }
    int ix(int n) const { return direction == 0 ? n : line; }

    const node_record& node(int storey, int iy_, int ix_) const {
        return image->htbl[storey][iy_][ix_];
    }
    // Position along the line of the node, relative to the window.
    double position(int storey, int iy_, int ix_) const {
        const node_record& n = node(storey, iy_, ix_);
        return direction == 0 ? n.za[0] - origin.x : n.za[1] - origin.y;
    }
    // Position of the node `along` on the line whose other grid index is `across`.
    double position_on(int storey, int along, int across) const {
        return direction == 0 ? position(storey, across, along) : position(storey, along, across);
    }
    model_point paper(double along, double level) const {
        const model_point point{along, level, 0.0};
        model_point lifted, out;
        translate_points(1, plane_point{0.0, lift}, &point, &lifted);
        to_paper_points(1, &lifted, &out);
        out.y -= drop;
        return out;
    }
    double top(int storey) const { return image->zz[storey + 1]; }
    double bottom(int storey) const { return image->zz[storey]; }
};

void set_layer(const line_walk& w, int layer) {
    if (w.wall_strength() && is_dxf_output()) set_dxf_layer(layer);
}

void line_between(const model_point& a, const model_point& b) {
    draw_line(a.x, a.y, b.x, b.y);
}

// A member index read from the node: at the window's first node a passing member counts
// from there.
int read_index(int entry, bool first_node) {
    return first_node ? std::abs(entry) : entry;
}

// The live record the 1-based index names in the storey's table, or null.
template <typename Record>
const Record* member_record(Record* const* tables, int storey, int index) {
    if (index < 1 || index > members_per_storey || tables[storey] == nullptr) return nullptr;
    const Record& r = tables[storey][index - 1];
    return r.start_x >= 0 ? &r : nullptr;
}

// The member's run along the line clipped to the window, as 0-based node positions along
// the line; the other grid index of its nodes in `across`. False when the run is empty or
// leaves the node grid. Bit 1 of `clamped`: the start moved, bit 2: the end moved.
template <typename Record>
bool clip_along(const line_walk& w, const Record& r, int& start, int& end, int& across,
                int& clamped) {
    const int s = w.direction == 0 ? r.start_x : r.start_y;
    const int e = w.direction == 0 ? r.end_x : r.end_y;
    const int a = w.direction == 0 ? r.start_y : r.start_x;
    const int first = (w.direction == 0 ? w.first.x : w.first.y) + 1;
    const int last = (w.direction == 0 ? w.last.x : w.last.y) + 1;
    const int cs = std::max(s, first), ce = std::min(e, last);
    clamped = (cs != s ? 1 : 0) | (ce != e ? 2 : 0);
    if (cs == ce) return false;
    start = cs - 1;
    end = ce - 1;
    across = a - 1;
    return in_grid(start) && in_grid(end) && in_grid(across);
}

struct rectangle {
    model_point p[4];  // top-start, top-end, bottom-end, bottom-start (page)
};

// The clipped outline of a bearing wall or wall over the storey; false when nothing is left.
template <typename Record>
bool wall_outline(const line_walk& w, int storey, const Record& r, rectangle& out) {
    int start = 0, end = 0, across = 0, clamped = 0;
    if (!clip_along(w, r, start, end, across, clamped)) return false;
    const double xs = w.position_on(storey, start, across);
    const double xe = w.position_on(storey, end, across);
    out.p[0] = w.paper(xs, w.top(storey));
    out.p[1] = w.paper(xe, w.top(storey));
    out.p[2] = w.paper(xe, w.bottom(storey));
    out.p[3] = w.paper(xs, w.bottom(storey));
    return true;
}

// Multiplier, allowable shear and axial force under horizontal load of the working model's
// wall of the same index, about the crossing of the diagonals.
void write_wall_values(int storey, int index, const rectangle& r) {
    model_point centre;
    if (intersect_lines(r.p[0], r.p[2], r.p[1], r.p[3], centre) == 4) return;
    if (vkcom.w_h[storey] == nullptr) return;
    const bearing_wall_record& values = vkcom.w_h[storey][index - 1];
    const double x = r.p[0].x + figure_cell_width;
    const double row = figure_text_row();
    draw_text(x, centre.y + row, platform::format_text("%.1f", values.bai));
    draw_text(x, centre.y, platform::format_text("%.3f", values.allowable_shear));
    draw_text(x, centre.y - row, platform::format_text("%.3f", values.end_force));
}

void draw_bearing_wall(const line_walk& w, int storey, const node_record& n, bool first_node) {
    const int index = read_index(n.tw[w.direction], first_node);
    const bearing_wall_record* r = member_record(w.image->w_h, storey, index);
    rectangle o;
    if (r == nullptr || !wall_outline(w, storey, *r, o)) return;
    set_layer(w, dxf_layer::walls);
    set_pen_width(3);
    draw_closed_polygon(4, o.p);
    set_pen_width(1);
    if (w.wall_strength() && w.labels) write_wall_values(storey, index, o);
    if (r->direction_kind & 1) line_between(o.p[0], o.p[2]);
    if (r->direction_kind & 2) line_between(o.p[1], o.p[3]);
}

void draw_wall(const line_walk& w, int storey, const node_record& n, bool first_node) {
    const wall_record* r =
        member_record(w.image->k_h, storey, read_index(n.ww[w.direction], first_node));
    rectangle o;
    if (r == nullptr || !wall_outline(w, storey, *r, o)) return;
    set_layer(w, dxf_layer::walls);
    draw_closed_polygon(4, o.p);
}

// A main beam: the beam line trimmed at both ends and the bracket hanging below it. The
// segment runs from the beam's end to its start.
void draw_main_beam(const line_walk& w, const model_point& end_point,
                    const model_point& start_point, int clamped) {
    model_segment s{end_point, start_point};
    model_point corner[2];  // [0] near the beam's end, [1] near its start
    segment_mark_points(s, bracket_offset, corner);
    const model_point& trimmed_end = s.start;
    const model_point& trimmed_start = s.end;
    const bool start_cut = clamped & 1, end_cut = clamped & 2;
    model_point lower_end = corner[0], lower_start = corner[1];
    // The bracket's lower line runs on to the window edge where the beam was cut.
    if (w.wall_strength()) {
        if (start_cut) lower_start.x = trimmed_start.x;
        if (end_cut) lower_end.x = trimmed_end.x;
    } else {
        if (start_cut) lower_start.x = start_point.x;
        if (end_cut) lower_end.x = end_point.x;
    }
    auto on_page = [&w](const model_point& p) { return w.paper(p.x, p.y); };
    line_between(on_page(trimmed_end), on_page(trimmed_start));
    line_between(on_page(lower_end), on_page(lower_start));
    if (!end_cut) line_between(on_page(trimmed_end), on_page(corner[0]));
    if (!start_cut) line_between(on_page(trimmed_start), on_page(corner[1]));
}

void draw_beam(const line_walk& w, int storey, const node_record& n, bool first_node) {
    const beam_record* r =
        member_record(w.image->g_h, storey, read_index(n.gg[w.direction], first_node));
    int start = 0, end = 0, across = 0, clamped = 0;
    if (r == nullptr || !clip_along(w, *r, start, end, across, clamped)) return;
    const double top = w.top(storey);
    const model_point end_point{w.position_on(storey, end, across), top, 0.0};
    const model_point start_point{w.position_on(storey, start, across), top, 0.0};
    if (!values_differ(end_point.x, start_point.x) && !values_differ(end_point.y, start_point.y))
        return;
    set_layer(w, dxf_layer::beams);
    if (r->dt == main_beam) {
        draw_main_beam(w, end_point, start_point, clamped);
    } else if (r->dt == secondary_beam || r->dt == log_beam) {
        set_pen_width(3);
        line_between(w.paper(end_point.x, top), w.paper(start_point.x, top));
        set_pen_width(1);
    }
}

// The crossing beam's entry on the previous grid line at the same position.
int previous_line_entry(const line_walk& w, int storey, int n, int crossing) {
    if (w.line < 1) return 0;
    const node_record& before =
        w.direction == 0 ? w.node(storey, w.line - 1, n) : w.node(storey, n, w.line - 1);
    return before.gg[crossing];
}

// Marks of the beams crossing the line at a node without column: an arrow where one starts
// or ends, and in the wall-strength figure a short line down where one passes.
void draw_crossing_marks(const line_walk& w, int storey, int n, bool first_node) {
    const node_record& node = w.node(storey, w.iy(n), w.ix(n));
    if (node.cc != 0) return;
    const int crossing = 1 - w.direction;
    const int stored = node.gg[crossing];
    const double x = w.position(storey, w.iy(n), w.ix(n)), top = w.top(storey);
    set_layer(w, dxf_layer::beams);
    int index = std::abs(stored);
    if (w.wall_strength()) {
        if (stored < 0) line_between(w.paper(x, top), w.paper(x, top - passing_beam_drop));
        index = read_index(stored, first_node);
    }
    const bool arrow =
        index >= 1 || (index == 0 && previous_line_entry(w, storey, n, crossing) != 0);
    if (!arrow) return;
    const model_point tip = w.paper(x, top);
    line_between(tip, w.paper(x, top + arrow_height));
    line_between(tip, w.paper(x + arrow_barb_half, top + arrow_barb_height));
    line_between(tip, w.paper(x - arrow_barb_half, top + arrow_barb_height));
}

void draw_column(const line_walk& w, int storey, const node_record& node) {
    if (node.cc < 1 || node.cc > members_per_storey || w.image->c_h[storey] == nullptr) return;
    const column_record& c = w.image->c_h[storey][node.cc - 1];
    if (!is_live(c) || !in_grid(c.grid_y - 1) || !in_grid(c.grid_x - 1)) return;
    const double x = w.position(storey, c.grid_y - 1, c.grid_x - 1);
    set_layer(w, dxf_layer::columns);
    set_pen_width((c.OPT & 1) ? 5 : 3);
    line_between(w.paper(x, w.top(storey)), w.paper(x, w.bottom(storey)));
    set_pen_width(1);
}

void draw_transfer_square(const model_point& p) {
    if (is_dxf_output()) {
        const double h = square_half_in_dxf;
        const model_point square[4] = {{p.x - h, p.y - h, 0.0},
                                       {p.x + h, p.y - h, 0.0},
                                       {p.x + h, p.y + h, 0.0},
                                       {p.x - h, p.y + h, 0.0}};
        draw_closed_polygon(4, square);
        return;
    }
    const double h = square_half_on_canvas;
    const double xs[4] = {p.x - h, p.x + h, p.x + h, p.x - h};
    const double ys[4] = {p.y - h, p.y - h, p.y + h, p.y + h};
    fill_polygon(4, xs, ys);
}

// How far a brace rising from the foot of the node `n` to the top of the next node along
// the line runs across over the page height `height`: a text that high stands clear of the
// brace that far right of the column. 0 at the window's last node.
double brace_run_over(const line_walk& w, int storey, int n, double height) {
    const int last = w.direction == 0 ? w.last.x : w.last.y;
    if (n >= last || !in_grid(n + 1)) return 0.0;
    const model_point foot = w.paper(w.position(storey, w.iy(n), w.ix(n)), w.bottom(storey));
    const model_point head = w.paper(w.position(storey, w.iy(n + 1), w.ix(n + 1)), w.top(storey));
    const double rise = head.y - foot.y;
    return rise > 0.0 ? height * std::fabs(head.x - foot.x) / rise : 0.0;
}

// The axial force under horizontal load at the column foot and the force passed on to
// the node from columns on beams of other lines.
void write_column_forces(const line_walk& w, int storey, int n, const node_record& node) {
    const node_force_record* record = node_force_entry(node);
    if (record == nullptr) return;
    const double x = w.position(storey, w.iy(n), w.ix(n));
    set_layer(w, dxf_layer::columns);
    const float force = record->values[node_force_horizontal_values + w.direction];
    if (std::fabs(force) > force_threshold && node.cc != 0 && w.labels) {
        const model_point p = w.paper(x, w.bottom(storey));
        const double row = figure_text_row();
        draw_text(p.x + figure_cell_width + brace_run_over(w, storey, n, row), p.y + row,
                  platform::format_text("%.3f", force));
    }
    const float* passed = w.direction == 0 ? w.transferred.x : w.transferred.y;
    const int e = node.force_no - 1;
    if (passed == nullptr || e >= w.transferred.count) return;
    if (std::fabs(passed[e]) <= force_threshold) return;
    const model_point p = w.paper(x, w.top(storey));
    draw_text(p.x + figure_cell_width, p.y + 2 * figure_cell_height,
              platform::format_text("(%.3f)", passed[e]));
    draw_transfer_square(p);
}

void draw_node(const line_walk& w, int storey, int n) {
    const node_record& node = w.node(storey, w.iy(n), w.ix(n));
    const bool first_node = n == (w.direction == 0 ? w.first.x : w.first.y);
    set_pen_width(1);
    draw_bearing_wall(w, storey, node, first_node);
    draw_wall(w, storey, node, first_node);
    draw_beam(w, storey, node, first_node);
    draw_crossing_marks(w, storey, n, first_node);
    draw_column(w, storey, node);
    if (w.wall_strength()) write_column_forces(w, storey, n, node);
}

// The pass over one image.
void walk_image(line_walk& w, int first_storey) {
    const int first = w.direction == 0 ? w.first.x : w.first.y;
    const int last = w.direction == 0 ? w.last.x : w.last.y;
    const int storeys = std::min(w.last.level, storey_slot_count);
    for (int n = std::max(first, 0); n <= last && in_grid(n); ++n)
        for (int s = first_storey; s < storeys; ++s)
            if (w.image->htbl[s] != nullptr) draw_node(w, s, n);
}

// Labels are written once on the zone boundary: the second pass leaves them to the first.
bool pass_labels(int pass, int direction, int line) {
    const zone_info_area& zone = vkcom.zone_info;
    if (pass == 0) return true;
    const int crossing = 1 - direction;
    return !(zone.zone_direction == crossing && line + 1 == zone.zone_boundary_line);
}

}  // namespace

void draw_elevation_line_members(elevation_figure figure, int direction, int line,
                                 const transferred_force_arrays& transferred) {
    if ((direction != 0 && direction != 1) || !in_grid(line)) return;
    line_walk w{figure, direction, line, {},         {}, {}, elevation_offset(),
                0.0,    nullptr,   true, transferred};
    get_page_window_range(w.first, w.last);
    get_page_window_origin(w.origin);
    const int saved_cell_width = figure_cell_width;
    int first_storey = 0;
    if (w.wall_strength()) {
        figure_cell_width = wall_value_cell_width;
        // A first storey that is not timber is left out; storey 2 stands where it stood.
        if (vkcom.building_shape.structure_kind >= 2) {
            first_storey = 1;
            w.drop = w.paper(0.0, vkcom.zz[1]).y - w.paper(0.0, vkcom.zz[0]).y;
        }
    }
    set_line_style(1);
    const int passes = vkcom.zone_info.zone_analysis_flag != 0 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        w.image = &zone_model_snapshots[pass];
        w.labels = pass_labels(pass, direction, line);
        walk_image(w, first_storey);
    }
    figure_cell_width = saved_cell_width;
    set_pen_width(1);
    set_line_style(1);
}

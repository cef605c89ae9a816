#include "drawings/frame_force_plan.h"

#include "calc/decimal_cut.h"
#include "drawings/brace_triangles.h"
#include "drawings/member_bands.h"
#include "drawings/plan_grid_lines.h"
#include "drawings/wall_line_shares.h"
#include "geometry/plan_geometry.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "output/window_members.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double label_gap = 30.0;  // paper units beyond the window's last grid line
constexpr int cases_shown = 5;

struct plan_window {
    int floor;
    grid_window_index first;
    grid_window_index last;
    model_point origin;
};

plan_window current_window(int floor) {
    plan_window w{floor, {}, {}, {}};
    get_page_window_range(w.first, w.last);
    get_page_window_origin(w.origin);
    w.last.x = std::min(w.last.x, node_grid_size - 1);
    w.last.y = std::min(w.last.y, node_grid_size - 1);
    return w;
}


model_point window_relative(const plan_window& w, const model_point& p) {
    return {p.x - w.origin.x, p.y - w.origin.y, 0.0};
}

model_point paper_point(const plan_window& w, const model_point& p) {
    const model_point relative = window_relative(w, p);
    model_point paper;
    to_paper_points(1, &relative, &paper);
    return paper;
}

void draw_model_line(const plan_window& w, const model_point& a, const model_point& b) {
    const model_point pa = paper_point(w, a), pb = paper_point(w, b);
    draw_line(pa.x, pa.y, pb.x, pb.y);
}

model_point node_point(int floor, int iy, int ix) {
    const double* za = vkcom.htbl[floor][iy][ix].za;
    return {za[0], za[1], 0.0};
}

void draw_columns(const plan_window& w) {
    set_layer_for_dxf(dxf_layer::columns);
    for (int iy = w.first.y; iy <= w.last.y; ++iy)
        for (int ix = w.first.x; ix <= w.last.x; ++ix) {
            model_point outline[4];
            if (column_outline_at_node(w.floor, iy, ix, outline) == 0) continue;
            model_point paper[4];
            for (int k = 0; k < 4; ++k) paper[k] = paper_point(w, outline[k]);
            draw_closed_polygon(4, paper);
        }
}

// One long edge of a band, from the wall's start end to its end end.
struct band_edge {
    model_point start;
    model_point end;
};

// A face of a member across the wall: the segment of its outline.
struct face {
    model_point a;
    model_point b;
};

double distance(const model_point& p, const model_point& q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

model_point middle(const face& f) {
    return {(f.a.x + f.b.x) / 2, (f.a.y + f.b.y) / 2, 0.0};
}

// Of two faces, the one nearer the inside of the wall being trimmed, and the other.
void order_faces(face one, face two, const model_point& inside, face& near, face& far) {
    const bool first_near = distance(middle(one), inside) <= distance(middle(two), inside);
    near = first_near ? one : two;
    far = first_near ? two : one;
}

// The long faces of a perpendicular wall's band (its corners in band order).
void band_faces(int band_direction, const model_point* c, const model_point& inside, face& near,
                face& far) {
    if (band_direction == 0)
        order_faces({c[0], c[1]}, {c[3], c[2]}, inside, near, far);
    else
        order_faces({c[0], c[3]}, {c[1], c[2]}, inside, near, far);
}

// The faces of a column outline across a wall of the direction.
void column_faces(int wall_direction, const model_point* c, const model_point& inside, face& near,
                  face& far) {
    if (wall_direction == 0)
        order_faces({c[0], c[3]}, {c[1], c[2]}, inside, near, far);
    else
        order_faces({c[0], c[1]}, {c[3], c[2]}, inside, near, far);
}

// What meets one end of a wall.
struct end_neighbours {
    bool left = false, right = false, continuing = false, column = false;
    face left_near, left_far, right_near, right_far, column_near;
};

// The corner of the edge moves to its crossing with the face; `strict` asks the crossing to
// lie within both.
void move_corner(model_point& corner, const band_edge& edge, const face& f, bool strict) {
    model_point crossing;
    const int code = intersect_lines(edge.start, edge.end, f.a, f.b, crossing);
    if (code == 4 || (strict && code != 0)) return;
    corner.x = crossing.x;
    corner.y = crossing.y;
}

// Bearing walls and the column at the node (iy, ix), for a wall of the direction whose other
// end lies at `inside`; at_start tells which end of the wall the node is.
end_neighbours neighbours_at(int direction, int floor, int iy, int ix, bool at_start,
                             const model_point& inside) {
    end_neighbours n;
    model_point band[4];
    const int across = 1 - direction;
    // Spans across the wall on its left and right, and the span continuing the wall.
    int left_iy = iy, left_ix = ix, right_iy = iy, right_ix = ix;
    if (direction == 0)
        right_iy = iy - 1;
    else
        left_ix = ix - 1;
    const int on_iy = direction == 1 ? (at_start ? iy - 1 : iy) : iy;
    const int on_ix = direction == 0 ? (at_start ? ix - 1 : ix) : ix;
    if (find_bearing_wall_across_span(across, floor, left_iy, left_ix, band) == 1) {
        n.left = true;
        band_faces(across, band, inside, n.left_near, n.left_far);
    }
    if (find_bearing_wall_across_span(across, floor, right_iy, right_ix, band) == 1) {
        n.right = true;
        band_faces(across, band, inside, n.right_near, n.right_far);
    }
    n.continuing = find_bearing_wall_across_span(direction, floor, on_iy, on_ix, band) == 1;
    model_point column[4];
    if (column_outline_at_node(floor, iy, ix, column) != 0) {
        n.column = true;
        face far;
        column_faces(direction, column, inside, n.column_near, far);
    }
    return n;
}

// Moves the end corners of the left and right edges; true when the end stays free.
bool trim_end(const end_neighbours& n, const band_edge& left_edge, const band_edge& right_edge,
              model_point& left_corner, model_point& right_corner, bool strict_column) {
    if (n.left)
        move_corner(left_corner, left_edge, n.left_near, false);
    else if (n.right && !n.continuing)
        move_corner(left_corner, left_edge, n.right_far, false);
    if (n.right)
        move_corner(right_corner, right_edge, n.right_near, false);
    else if (n.left && !n.continuing)
        move_corner(right_corner, right_edge, n.left_far, false);
    if (n.column) {
        move_corner(left_corner, left_edge, n.column_near, strict_column);
        move_corner(right_corner, right_edge, n.column_near, strict_column);
    }
    return !n.left && !n.right && !n.continuing && !n.column;
}

// The bearing wall the node's entry names for the window, with its width; 0 none.
int window_wall(const plan_window& w, int direction, int iy, int ix, double& width) {
    const bool border = direction == 0 ? ix == w.first.x : iy == w.first.y;
    const int number = border ? bearing_wall_on_edge_alt(direction, w.floor, iy, ix, width)
                              : bearing_wall_on_edge(direction, w.floor, iy, ix, width);
    return number > 0 ? number : 0;
}

void draw_wall(const plan_window& w, int direction, int number, double width) {
    const bearing_wall_record& wall = vkcom.case_wall_tables[0][w.floor][number - 1];
    grid_run clipped;
    if (!clip_run_to_window(run_of(wall), w.first, w.last, clipped)) return;
    const int siy = clipped.start_y - 1, six = clipped.start_x - 1;
    const int eiy = clipped.end_y - 1, eix = clipped.end_x - 1;
    if (direction == 0 ? six == eix : siy == eiy) return;
    const model_segment axis{node_point(w.floor, siy, six), node_point(w.floor, eiy, eix)};
    model_point c[4];
    frame_band_corners(direction, width, axis, c);
    const band_edge left = direction == 0 ? band_edge{c[3], c[2]} : band_edge{c[0], c[3]};
    const band_edge right = direction == 0 ? band_edge{c[0], c[1]} : band_edge{c[1], c[2]};
    band_edge drawn_left = left, drawn_right = right;
    const bool free_start =
        trim_end(neighbours_at(direction, w.floor, siy, six, true, axis.end), left, right,
                 drawn_left.start, drawn_right.start, direction == 0);
    const bool free_end = trim_end(neighbours_at(direction, w.floor, eiy, eix, false, axis.start),
                                   left, right, drawn_left.end, drawn_right.end, false);
    draw_model_line(w, drawn_left.start, drawn_left.end);
    draw_model_line(w, drawn_right.start, drawn_right.end);
    if (free_start) draw_model_line(w, drawn_left.start, drawn_right.start);
    if (free_end) draw_model_line(w, drawn_left.end, drawn_right.end);
    draw_brace_marks(wall.direction_kind, window_relative(w, drawn_left.start),
                     window_relative(w, drawn_left.end));
}

void draw_walls(const plan_window& w) {
    set_layer_for_dxf(dxf_layer::walls);
    for (int direction = 0; direction < 2; ++direction)
        for (int iy = w.first.y; iy <= w.last.y; ++iy)
            for (int ix = w.first.x; ix <= w.last.x; ++ix) {
                double width = 0.0;
                const int number = window_wall(w, direction, iy, ix, width);
                if (number > 0) draw_wall(w, direction, number, width);
            }
}

// The largest value of the line over the cases, not below 0; a check ratio as the tables
// print it.
double line_value(int mode, bool wind, int direction, int floor, int line) {
    double value = 0.0;
    for (int c = 0; c < cases_shown; ++c) {
        if (wind || mode == frame_plan_check_ratios)
            value = std::max(value, wall_line_wind_share(mode, c, direction, floor + 1, line));
        if (!wind || mode == frame_plan_check_ratios)
            value = std::max(value, wall_line_shear_share(mode, c, direction, floor + 1, line));
    }
    return mode == frame_plan_check_ratios ? printed_shear_ratio(value) : value;
}

// Drawn numbers always carry a decimal point, whatever the user's locale.
std::string value_text(double value) { return platform::format_text("%.3f", value); }

// A bearing wall of the direction starts somewhere on the line.
bool line_has_wall(int direction, int floor, int line) {
    const int spans = direction == 0 ? plan_span_count_x : plan_span_count_y;
    for (int k = 0; k < std::min(spans, node_grid_size); ++k) {
        const node_record& node =
            direction == 0 ? vkcom.htbl[floor][line][k] : vkcom.htbl[floor][k][line];
        if (node.tw[direction] > 0) return true;
    }
    return false;
}

struct label_reference {
    bool set = false;
    double x = 0.0, y = 0.0;
};

// The values of the lines along X right of the window, the earthquake force a text row above
// the wind force; a line's pair moves right of the pair of a line less than two rows below it.
void write_x_line_values(const plan_window& w, int mode) {
    const double cw = figure_cell_width, row = figure_text_row();
    label_reference previous;
    for (int iy = w.first.y; iy <= w.last.y; ++iy) {
        if (!line_has_wall(0, w.floor, iy)) continue;
        model_point p = paper_point(w, node_point(w.floor, iy, w.last.x));
        p.x += label_gap;
        if (mode == frame_plan_check_ratios) {
            draw_text(p.x + cw, p.y + figure_half_cell,
                      value_text(line_value(mode, true, 0, w.floor, iy)));
            continue;
        }
        const std::string wind = value_text(line_value(mode, true, 0, w.floor, iy));
        const std::string quake = value_text(line_value(mode, false, 0, w.floor, iy));
        if (previous.set && std::fabs(previous.x - (p.x + cw)) < 1e-6 && previous.y >= p.y - row)
            p.x += wind.size() * cw;
        draw_text(p.x + cw, p.y, wind);
        draw_text(p.x + cw, p.y + row, quake);
        previous = {true, p.x + cw, p.y + row};
    }
}

// The values of the lines along Y above the window, centred on the line, the earthquake force
// a text row above the wind force; values that would run into the left neighbour's rise above
// them.
void write_y_line_values(const plan_window& w, int mode) {
    const double cw = figure_cell_width, row = figure_text_row();
    label_reference previous;
    for (int ix = w.first.x; ix <= w.last.x; ++ix) {
        if (!line_has_wall(1, w.floor, ix)) continue;
        model_point p = paper_point(w, node_point(w.floor, w.last.y, ix));
        p.y += label_gap;
        const std::string first = value_text(line_value(mode, true, 1, w.floor, ix));
        const double n = first.size() - 1.0;
        const double left = p.x - n * cw / 2;
        const double raise = mode == frame_plan_check_ratios ? row : 2 * row;
        if (previous.set && left <= previous.x && std::fabs(p.y + row - previous.y) < 1e-6)
            p.y += raise;
        else
            previous = {true, p.x + (n * cw + 1) / 2, p.y + row};
        draw_text(left, p.y + row, first);
        if (mode == frame_plan_forces) {
            const std::string quake = value_text(line_value(mode, false, 1, w.floor, ix));
            draw_text(p.x - (quake.size() - 1.0) * cw / 2, p.y + 2 * row, quake);
        }
    }
}

int draw_frame_plan(int mode, int floor) {
    const int ready = is_dxf_output() ? setup_input_figure(0, 12, 10) : begin_figure(0);
    if (ready == 0) return 0;
    shrink_figure_scale();
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    draw_frame_force_plan(mode, floor);
    draw_plan_grid_lines(grid_lines_by_columns | grid_lines_by_bearing_walls, floor);
    return 1;
}

}  // namespace

void draw_frame_line_values(int mode, int floor) {
    if (floor < 0 || floor >= storey_slot_count) return;
    const plan_window w = current_window(floor);
    set_layer_for_dxf(dxf_layer::values);
    write_x_line_values(w, mode);
    write_y_line_values(w, mode);
}

void draw_frame_force_plan(int mode, int floor) {
    if (floor < 0 || floor >= storey_slot_count) return;
    const plan_window w = current_window(floor);
    set_line_style(1);
    set_pen_width(1);
    draw_columns(w);
    draw_walls(w);
    draw_frame_line_values(mode, floor);
}

int draw_frame_stress_plan(int floor) {
    return draw_frame_plan(frame_plan_forces, floor);
}

int draw_frame_check_ratio_plan(int floor) {
    return draw_frame_plan(frame_plan_check_ratios, floor);
}

// The monitor's wireframe: projection of the node grid and the symbol of each member kind.
#include "app/wireframe.h"

#include "app/plan_drawing.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "output/device_mapping.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr platform::Colour silver = 0xC0C0C0;

// Screen x of model x 0 before the pan offset.
constexpr double screen_margin = 50.0;
// Walls are drawn this far inside their ends, their top and their bottom, mm.
constexpr double wall_inset_mm = 100.0;
// Floor cells in the plan: the span line stops this far inside the cell, mm.
constexpr double floor_inset_mm = 80.0;
// Plan members stop this many pixels short of their nodes.
constexpr int plan_pull = 3;

// Quarter turns leave rounding dust (cos 90° is not 0 in floating point): a value within
// a millionth of a whole pixel is taken as that pixel before the truncation.
int monitor_pixel(double value) {
    const double whole = std::round(value);
    return device_pixel(std::abs(value - whole) < 1e-6 ? whole : value);
}

bool in_node_grid(int x, int y) {
    return x >= 0 && y >= 0 && x < node_grid_size && y < node_grid_size;
}

const node_record& node_at(int storey, int x, int y) { return vkcom.htbl[storey][y][x]; }

// A node at its own level, the top of its storey.
model_point top_point(int storey, int x, int y) {
    const node_record& node = node_at(storey, x, y);
    return {node.za[0], node.za[1], node.za[2]};
}

// The level of the same node one storey lower, or the first-floor level under storey 0.
double bottom_level(int storey, int x, int y) {
    return storey > 0 ? node_at(storey - 1, x, y).za[2] : vkcom.zz[0];
}

platform::Point pixel_of(const model_point& p) {
    platform::Point out;
    project_monitor_points(1, &p.x, &p.y, &p.z, &out.x, &out.y);
    return out;
}

void set_xor_pen(platform::Canvas& canvas, platform::Colour colour) {
    canvas.pen = {colour, 1, platform::PenStyle::solid, platform::PenMode::xor_pen};
    canvas.brush.style = platform::BrushStyle::clear;
}

void draw_line(platform::Canvas& canvas, platform::Point from, platform::Point to) {
    canvas.move_to(from.x, from.y);
    canvas.line_to(to.x, to.y);
}

void draw_outline(platform::Canvas& canvas, const std::vector<model_point>& corners) {
    std::vector<platform::Point> pixels;
    for (const model_point& corner : corners) pixels.push_back(pixel_of(corner));
    canvas.polygon(pixels);
}

void draw_square(platform::Canvas& canvas, platform::Point centre, int half) {
    canvas.rectangle({centre.x - half, centre.y - half, centre.x + half, centre.y + half});
}

int sign(int value) { return (value > 0) - (value < 0); }

// A member on the plan between its projected end points, each pulled towards the other;
// `across` moves a point sideways (screen y for a member drawn across the screen, x else).
struct plan_span {
    platform::Point start;
    platform::Point end;

    static plan_span pulled(platform::Point a, platform::Point b) {
        const int dx = sign(b.x - a.x) * plan_pull, dy = sign(b.y - a.y) * plan_pull;
        return {{a.x + dx, a.y + dy}, {b.x - dx, b.y - dy}};
    }
    bool lies_across() const { return std::abs(end.x - start.x) >= std::abs(end.y - start.y); }
    platform::Point across(platform::Point p, int offset) const {
        return lies_across() ? platform::Point{p.x, p.y + offset} : platform::Point{p.x + offset, p.y};
    }
    platform::Point at(double fraction) const {
        return {start.x + static_cast<int>((end.x - start.x) * fraction),
                start.y + static_cast<int>((end.y - start.y) * fraction)};
    }
    // The point `pixels` from p towards q along the member.
    static platform::Point towards(platform::Point p, platform::Point q, int pixels) {
        return {p.x + sign(q.x - p.x) * pixels, p.y + sign(q.y - p.y) * pixels};
    }
};

// A closed band of half-width `half` between two points of the span.
void draw_band(platform::Canvas& canvas, const plan_span& span, platform::Point a,
               platform::Point b, int half) {
    canvas.polygon({span.across(a, -half), span.across(b, -half), span.across(b, half),
                    span.across(a, half)});
}

// The end node of a linear member that starts at node (x, y) and runs `extent` grid lines
// along its direction; false when the record points outside the grid.
bool end_node(int direction, int x, int y, int extent, int& end_x, int& end_y) {
    end_x = direction == 0 ? x + extent : x;
    end_y = direction == 1 ? y + extent : y;
    return in_node_grid(end_x, end_y);
}

template <class Record>
int extent_of(const Record& record, int direction) {
    return direction == 0 ? record.end_x - record.start_x : record.end_y - record.start_y;
}

// The live record a node reference names, or null.
template <class Record>
const Record* referenced(Record* const table, int reference, int capacity) {
    if (!table || reference < 1 || reference > capacity) return nullptr;
    return &table[reference - 1];
}

// Corners of a wall from node (x, y): top-start, bottom-start, bottom-end, top-end, each
// taken in by the inset at both ends, under the top and over the bottom.
bool wall_corners(int storey, int direction, int x, int y, int extent,
                  std::vector<model_point>& corners) {
    int end_x = 0, end_y = 0;
    if (!end_node(direction, x, y, extent, end_x, end_y)) return false;
    model_point start = top_point(storey, x, y), end = top_point(storey, end_x, end_y);
    double& start_along = direction == 0 ? start.x : start.y;
    double& end_along = direction == 0 ? end.x : end.y;
    const double sense = end_along >= start_along ? 1.0 : -1.0;
    start_along += wall_inset_mm * sense;
    end_along -= wall_inset_mm * sense;
    corners = {{start.x, start.y, start.z - wall_inset_mm},
               {start.x, start.y, bottom_level(storey, x, y) + wall_inset_mm},
               {end.x, end.y, bottom_level(storey, end_x, end_y) + wall_inset_mm},
               {end.x, end.y, end.z - wall_inset_mm}};
    return true;
}

// The plan line of a wall, from its start to its end node.
plan_span wall_plan_span(const std::vector<model_point>& corners) {
    return plan_span::pulled(pixel_of(corners[0]), pixel_of(corners[3]));
}

void draw_column(platform::Canvas& canvas, int storey, int x, int y) {
    const column_record* column =
        referenced(vkcom.c_h[storey], node_at(storey, x, y).cc, members_per_storey);
    if (!column) return;
    const bool through = (column->OPT & 1) != 0;
    set_xor_pen(canvas, plan_colour::aqua);
    const platform::Point top = pixel_of(top_point(storey, x, y));
    if (monitor_view.current_view == monitor_plan_view) {
        draw_square(canvas, top, 3);
        if (through) draw_square(canvas, top, 4);
        return;
    }
    const model_point base = storey > 0
                                 ? top_point(storey - 1, x, y)
                                 : model_point{top_point(storey, x, y).x, top_point(storey, x, y).y,
                                               vkcom.zz[0]};
    const platform::Point bottom = pixel_of(base);
    draw_line(canvas, bottom, top);
    if (!through) return;
    for (int side : {-1, 1}) draw_line(canvas, {bottom.x + side, bottom.y}, {top.x + side, top.y});
}

void draw_bearing_wall(platform::Canvas& canvas, int storey, int direction, int x, int y) {
    const bearing_wall_record* wall =
        referenced(vkcom.w_h[storey], node_at(storey, x, y).tw[direction], members_per_storey);
    std::vector<model_point> corners;
    if (!wall || !wall_corners(storey, direction, x, y, extent_of(*wall, direction), corners))
        return;
    set_xor_pen(canvas, plan_colour::white);
    if (monitor_view.current_view == monitor_plan_view) {
        const plan_span span = wall_plan_span(corners);
        draw_band(canvas, span, span.start, span.end, 1);
        return;
    }
    // Bearing walls stand out: drawn over whatever is there, they stay until the next
    // full redraw.
    canvas.pen.mode = platform::PenMode::copy;
    draw_outline(canvas, corners);
    const int shape = wall->direction_kind;
    if (shape == 1 || shape == 3) draw_line(canvas, pixel_of(corners[0]), pixel_of(corners[2]));
    if (shape == 2 || shape == 3) draw_line(canvas, pixel_of(corners[1]), pixel_of(corners[3]));
}

void draw_wall(platform::Canvas& canvas, int storey, int direction, int x, int y) {
    const wall_record* wall =
        referenced(vkcom.k_h[storey], node_at(storey, x, y).ww[direction], members_per_storey);
    std::vector<model_point> corners;
    if (!wall || !wall_corners(storey, direction, x, y, extent_of(*wall, direction), corners))
        return;
    if (monitor_view.current_view == monitor_plan_view) {
        set_xor_pen(canvas, plan_colour::white);
        const plan_span span = wall_plan_span(corners);
        draw_line(canvas, span.start, span.end);
        return;
    }
    set_xor_pen(canvas, plan_colour::grey);
    draw_outline(canvas, corners);
}

// Beams on the plan by type: secondary a line, log a thin triangle, cantilevers a band with
// a bar at the supported end, every other type a band.
void draw_plan_beam(platform::Canvas& canvas, int type, const plan_span& span) {
    switch (type) {
        case 2: draw_line(canvas, span.start, span.end); break;
        case 8:
            canvas.polygon({span.across(span.start, 1), span.across(span.end, 1),
                            span.across(span.at(0.25), 5)});
            break;
        case 272:
        case 288: {
            draw_band(canvas, span, span.start, span.end, 1);
            const platform::Point supported = type == 272 ? span.start : span.end;
            const platform::Point free_end = type == 272 ? span.end : span.start;
            draw_band(canvas, span, supported, plan_span::towards(supported, free_end, 2), 4);
            break;
        }
        default: draw_band(canvas, span, span.start, span.end, 1); break;
    }
}

void draw_beam(platform::Canvas& canvas, int storey, int direction, int x, int y) {
    const beam_record* beam =
        referenced(vkcom.g_h[storey], node_at(storey, x, y).gg[direction], members_per_storey);
    int end_x = 0, end_y = 0;
    if (!beam || !end_node(direction, x, y, extent_of(*beam, direction), end_x, end_y)) return;
    const platform::Point a = pixel_of(top_point(storey, x, y));
    const platform::Point b = pixel_of(top_point(storey, end_x, end_y));
    set_xor_pen(canvas, plan_colour::fuchsia);
    const int view = monitor_view.current_view;
    if (view == monitor_plan_view) {
        draw_plan_beam(canvas, beam->dt, plan_span::pulled(a, b));
    } else if (view != monitor_3d_view && beam->dt == 1) {
        // A main beam in elevation: its depth below the line, with 45-degree ends.
        canvas.polygon({a, b, {b.x - 4, b.y + 4}, {a.x + 4, a.y + 4}});
    } else if (view != monitor_3d_view && beam->dt == 8) {
        const platform::Point quarter = plan_span{a, b}.at(0.25);
        canvas.polygon({a, b, {quarter.x, quarter.y + 4}});
    } else {
        draw_line(canvas, {a.x + 2, a.y}, {b.x - 2, b.y});
    }
}

void draw_floor_cell(platform::Canvas& canvas, int storey, int x, int y) {
    const int code = node_at(storey, x, y).ss;
    if (code < 1 || !in_node_grid(x + 1, y + 1)) return;
    const model_point p00 = top_point(storey, x, y), p10 = top_point(storey, x + 1, y);
    const model_point p11 = top_point(storey, x + 1, y + 1), p01 = top_point(storey, x, y + 1);
    set_xor_pen(canvas, plan_colour::olive);
    if (monitor_view.current_view != monitor_plan_view) {
        draw_outline(canvas, {p00, p10, p11, p01});
        return;
    }
    const double left = p00.x + floor_inset_mm, right = p11.x - floor_inset_mm;
    const double bottom = p00.y + floor_inset_mm, top = p11.y - floor_inset_mm;
    const double middle_x = (p00.x + p11.x) / 2.0, middle_y = (p00.y + p11.y) / 2.0;
    const double z = p00.z;
    if (code % 2 == 0)
        draw_line(canvas, pixel_of({left, middle_y, z}), pixel_of({right, middle_y, z}));
    else
        draw_line(canvas, pixel_of({middle_x, bottom, z}), pixel_of({middle_x, top, z}));
}

void draw_region(platform::Canvas& canvas, int storey, int x, int y) {
    const int reference = node_at(storey, x, y).region_no;
    if (reference < 1 || reference > regions_per_storey) return;
    const int16_t* values = vkcom.simplified_regions[storey][reference - 1].region_values;
    const int end_x = values[2] - 1, end_y = values[3] - 1;
    if (!in_node_grid(end_x, end_y)) return;
    const model_point a = top_point(storey, x, y), b = top_point(storey, end_x, end_y);
    const platform::Point corners[4] = {pixel_of({a.x, a.y, a.z}), pixel_of({b.x, a.y, a.z}),
                                        pixel_of({b.x, b.y, a.z}), pixel_of({a.x, b.y, a.z})};
    set_xor_pen(canvas, plan_colour::red);
    canvas.polygon({corners[0], corners[1], corners[2], corners[3]});
    draw_line(canvas, corners[0], corners[2]);
    draw_line(canvas, corners[1], corners[3]);
}

bool is_line_member(int kind) {
    return kind == monitor_bearing_wall || kind == monitor_main_beam || kind == monitor_wall ||
           (kind >= 5 && kind <= 7);
}

// A member crossing the shown frame is marked under the crossing node N: beams 10 pixels
// deep, bearing walls and walls 20; one pixel left in the far colour when the member runs
// on beyond the frame, one pixel right in the near colour when it comes from before it.
void draw_crossing_mark(platform::Canvas& canvas, int direction, int x, int y, int storey,
                        bool far_side) {
    const int selected = monitor_view.selected_entry;
    const bool x_frame = monitor_view.current_view == monitor_x_frame_view;
    const int node_x = x_frame ? x : selected, node_y = x_frame ? selected : y;
    if (!in_node_grid(node_x, node_y) || node_at(storey, node_x, node_y).cc != 0) return;
    const node_record& node = node_at(storey, x, y);
    struct mark_style {
        int reach;
        platform::Colour far_colour, near_colour;
    } style{};
    if (node.gg[direction])
        style = {10, plan_colour::fuchsia, plan_colour::red};
    else if (node.tw[direction])
        style = {20, plan_colour::white, plan_colour::yellow};
    else if (node.ww[direction])
        style = {20, plan_colour::grey, silver};
    else
        return;
    const platform::Point crossing = pixel_of(top_point(storey, node_x, node_y));
    const int mark_x = crossing.x + (far_side ? -1 : 1);
    set_xor_pen(canvas, far_side ? style.far_colour : style.near_colour);
    draw_line(canvas, {mark_x, crossing.y + 2}, {mark_x, crossing.y + style.reach});
}

// Whether the current view shows the member, and for a member crossing a frame draws its
// mark instead; true when the member itself is to be drawn.
bool passes_view_filter(platform::Canvas& canvas, int kind, int direction, int x, int y,
                        int storey) {
    const int view = monitor_view.current_view;
    const int selected = monitor_view.selected_entry;
    if (view == monitor_plan_view) return storey == selected;
    if (view != monitor_x_frame_view && view != monitor_y_frame_view) return true;
    const bool x_frame = view == monitor_x_frame_view;
    const int line = x_frame ? y : x;
    if (is_line_member(kind) && direction == (x_frame ? 1 : 0)) {
        if (line == selected || line == selected - 1)
            draw_crossing_mark(canvas, direction, x, y, storey, line == selected);
        return false;
    }
    return line == selected;
}

void write_label(platform::Canvas& canvas, const model_point& at, const std::string& text) {
    const platform::Point p = pixel_of(at);
    canvas.text_out(p.x, p.y, text);
}

int grid_line_count(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

int drawn_storey_count() {
    return std::min(3 + (vkcom.penthouse_flag != 0 ? 1 : 0), storey_slot_count);
}

}  // namespace

void setup_monitor_view(double image_height, double x_degrees, double y_degrees,
                        double z_degrees) {
    monitor_view.image_height = image_height;
    double* angles = monitor_view.angles;
    switch (monitor_view.current_view) {
        case monitor_x_frame_view: angles[0] = 0.0, angles[1] = 0.0, angles[2] = 0.0; break;
        case monitor_y_frame_view: angles[0] = 0.0, angles[1] = 0.0, angles[2] = -90.0; break;
        case monitor_plan_view: angles[0] = 90.0, angles[1] = 0.0, angles[2] = 0.0; break;
        default: angles[0] = x_degrees, angles[1] = y_degrees, angles[2] = z_degrees; break;
    }
}

model_point rotate_about_axis(const model_point& point, const plane_point& pivot, double angle,
                              int axis) {
    model_point out;
    rotate_point_deg(point, pivot, out, angle, axis);
    return out;
}

void project_monitor_points(int n, const double xs[], const double ys[], const double zs[],
                            int sx[], int sy[]) {
    const monitor_view_state& v = monitor_view;
    const int view = std::clamp(v.current_view, 0, monitor_view_count - 1);
    const double scale = v.scale[view];
    for (int i = 0; i < n; ++i) {
        model_point p{xs[i], ys[i], zs[i]};
        p = rotate_about_axis(p, {}, v.angles[2], 1);
        p = rotate_about_axis(p, {}, v.angles[1], 2);
        p = rotate_about_axis(p, {}, v.angles[0], 3);
        sx[i] = monitor_pixel(p.x * scale + screen_margin) + v.x_offset[view];
        sy[i] = monitor_pixel(v.image_height - p.z * scale - v.y_offset[view]);
    }
}

void draw_wireframe_member(platform::Canvas& canvas, int kind, int direction, int x, int y,
                           int storey) {
    if (storey < 0 || storey >= storey_slot_count || !in_node_grid(x, y) || direction < 0 ||
        direction > 1 || kind < 0 || kind > monitor_region)
        return;
    if (!passes_view_filter(canvas, kind, direction, x, y, storey)) return;
    switch (kind) {
        case monitor_column: draw_column(canvas, storey, x, y); break;
        case monitor_bearing_wall: draw_bearing_wall(canvas, storey, direction, x, y); break;
        case monitor_floor_cell: draw_floor_cell(canvas, storey, x, y); break;
        case monitor_wall: draw_wall(canvas, storey, direction, x, y); break;
        case monitor_region: draw_region(canvas, storey, x, y); break;
        case monitor_main_beam:
        case 5:
        case 6:
        case 7: draw_beam(canvas, storey, direction, x, y); break;
        default: break;
    }
}

void draw_wireframe_labels(platform::Canvas& canvas) {
    const int view = std::clamp(monitor_view.current_view, 0, monitor_view_count - 1);
    const double mm = 1.0 / monitor_view.scale[view];  // one pixel in millimetres
    const double base = vkcom.zz[0];
    canvas.font.face = "ＭＳ ゴシック";
    canvas.font.height = 12;
    canvas.font.colour = platform::colour_white;
    canvas.brush.style = platform::BrushStyle::clear;
    if (view != monitor_y_frame_view)
        for (int i = 0; i < grid_line_count(0); ++i)
            write_label(canvas, {vkcom.xx[i] - 6 * mm, -12 * mm, base}, grid_name(0, i));
    if (view != monitor_x_frame_view) {
        const double shift = view == monitor_y_frame_view ? -6 * mm : 6 * mm;
        for (int i = 0; i < grid_line_count(1); ++i)
            write_label(canvas, {-30 * mm, vkcom.yy[i] + shift, base}, grid_name(1, i));
    }
    if (view != monitor_x_frame_view && view != monitor_y_frame_view) return;
    const int storeys = std::clamp(vkcom.kai + vkcom.penthouse_flag, 0, storey_slot_count);
    for (int s = 0; s < storeys; ++s)
        write_label(canvas, {-18 * mm, -18 * mm, vkcom.zz[s + 1]}, platform::format_text("%d", s + 1));
}

void draw_wireframe(platform::Canvas& canvas, int image_width, int image_height) {
    // The canvas fills in its pen mode: black must replace what is there.
    canvas.pen = {platform::colour_black, 1, platform::PenStyle::solid, platform::PenMode::copy};
    canvas.brush = {platform::colour_black, platform::BrushStyle::solid};
    canvas.fill_rect({0, 0, image_width, image_height});
    canvas.pen.mode = platform::PenMode::xor_pen;
    // The order within a node: floor, beams, bearing walls, walls, column, region.
    static const int order[][2] = {{3, 0}, {2, 0}, {2, 1}, {1, 0}, {1, 1},
                                   {4, 0}, {4, 1}, {0, 0}, {8, 0}};
    for (int s = 0; s < drawn_storey_count(); ++s)
        for (int y = 0; y < grid_line_count(1); ++y)
            for (int x = 0; x < grid_line_count(0); ++x)
                for (const auto& item : order) draw_wireframe_member(canvas, item[0], item[1], x, y, s);
    draw_wireframe_labels(canvas);
}

// The roof editor's plan image and what is drawn on it, item by item and as a whole.
#include "roof/roof_plan.h"

#include "model/text_numbers.h"
#include "output/device_mapping.h"
#include "platform/text.h"
#include "roof/building_overlay.h"
#include "roof/plan_mouse.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_item_passes.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <cmath>

namespace roof {

// The entries follow the order of plan_colour, and red sits in the low byte: plan_red, index 2, is
// 0x0000FF and plan_blue, index 3, is 0xFF0000. An entry moved here without the enum changes the
// colour of every drawing call that names it.
const platform::Colour colour_table[plan_colour_count] = {
    0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000, 0x008000, 0x00FFFF, 0x808080, 0xC0C0C0,
    0x00FF00, 0x808000, 0x000080, 0xFFFF00, 0xFF00FF, 0x800080, 0x008080, 0x800000,
};

namespace {

// The start value of a nearest-point search, in mm. A candidate must be nearer than this to be
// taken, so a search that still holds it has found nothing.
constexpr double no_distance = 1000000.0;
constexpr int visible_margin = 20;
constexpr int input_grid_point_limit = 1000;  // each way from the grid origin
constexpr double crossing_end_margin = 1.0;

// Null until the form exists. The drawing routines test this result first, and that test also
// covers the later uses of Form1 in text_size and the label code.
platform::Canvas* plan_canvas() {
    return Form1 ? &Form1->Image1.canvas() : nullptr;
}

// An index outside the table is pulled to its nearest end instead of reading past the array: -1
// gives black, 16 gives navy.
platform::Colour table_colour(int colour) {
    return colour_table[std::clamp(colour, 0, plan_colour_count - 1)];
}

void set_pen(platform::Canvas& canvas, int colour, int width, platform::PenMode mode) {
    canvas.pen.colour = table_colour(colour);
    canvas.pen.width = width;
    canvas.pen.style = platform::PenStyle::solid;
    canvas.pen.mode = mode;
}

std::vector<platform::Point> pixels_of(int n, const model_point* points, bool closed) {
    std::vector<platform::Point> pixels;
    for (int k = 0; k < n; ++k) pixels.push_back(plan_pixel(points[k].x, points[k].y));
    // The polyline is not closed by the canvas, so the first pixel is repeated at the end. The
    // test on n keeps front() from being called on an empty list.
    if (closed && n > 0) pixels.push_back(pixels.front());
    return pixels;
}

// Text at a pixel in the label font, on a transparent background.
void label_text(platform::Canvas& canvas, int colour, int x, int y, int height,
                const std::string& text) {
    canvas.font.face = "ＭＳ ゴシック";
    canvas.font.fixed_pitch = true;
    canvas.font.height = height;
    canvas.font.colour = table_colour(colour);
    // Only the brush is put back after the text. The font keeps the values set here, so other code
    // that writes text has to set its own.
    const platform::Brush brush = canvas.brush;
    canvas.brush.style = platform::BrushStyle::clear;
    canvas.text_out(x, y, text);
    canvas.brush = brush;
}

int text_size() {
    return Form1->label_text_size();
}

const char* joist_mark(int floor_list, int joist_direction) {
    static const char* const marks[3] = {"<>", "→", "↑"};
    if (floor_list <= 0) return marks[0];
    // The direction is shifted by one and wrapped into 0-2, also for negative values: 0 gives "→",
    // 1 gives "↑", and -1 or 2 gives "<>". Without the second +3 and %3, a direction below -1
    // could index before the array.
    return marks[((joist_direction + 1) % 3 + 3) % 3];
}

// The carrier of a load polygon as its label shows it: "G3", "T3", "S3" or "--".
std::string carrier_text(int s, int polygon) {
    // Polygon indices count from 0, while the members' lists hold numbers from 1, hence the +1.
    // Kind 0 leaves before the letter table is used, so its '-' entry only keeps the other letters
    // at their kind's index.
    const load_carrier carrier = find_load_carrier(s, polygon + 1);
    static const char kinds[] = {'-', 'G', 'T', 'S'};
    if (carrier.kind == 0) return "--";
    return kinds[carrier.kind] + std::to_string(carrier.member);
}

// The coordinates of each vertex, one value per line beside it, while 座標 is pressed.
void draw_vertex_coordinates(platform::Canvas& canvas, int n, const model_point* points,
                             bool with_height) {
    if (!pressed(Form1->Panel5)) return;
    for (int k = 0; k < n; ++k) {
        const platform::Point at = plan_pixel(points[k].x, points[k].y);
        const double values[3] = {points[k].x, points[k].y, points[k].z};
        for (int line = 0; line < (with_height ? 3 : 2); ++line) {
            const int size = text_size();
            // Each line lies one text height below the last: at size 12 the x, y and z values
            // start 2, 14 and 26 pixels below the vertex.
            label_text(canvas, plan_white, at.x + 3, at.y + 2 + line * size, size,
                       platform::format_text("%.0f", values[line]));
        }
    }
}

// Floor list, joist direction and zone of a plane or polygon of slot s.
struct list_settings {
    int floor_list;
    int joist_direction;
    int zone;
};

// A plane index of 0 or more wins over the polygon. With both negative the polygon index would be
// used as it stands, so callers check first that one of them is set.
list_settings settings_of(int s, int plane, int polygon) {
    if (plane >= 0) {
        const roof_plane& p = roof_store[s].planes[plane];
        return {plane_load_kind(p), plane_joist_direction(p), plane_zone(p)};
    }
    const load_polygon& p = roof_store[s].load_polygons[polygon];
    return {polygon_load_kind(p), polygon_joist_direction(p), polygon_zone(p)};
}

// The midpoint of a member, 6 pixels up.
platform::Point member_label_pixel(const model_point& a, const model_point& b) {
    const platform::Point at = plan_pixel((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    return {at.x, at.y - 6};
}

double truncated_distance(const plane_point& a, double x, double y) {
    // Dropping the fraction makes near ties equal: 5.9 mm and 5.2 mm both count as 5, and the
    // candidate considered first stays.
    return std::trunc(std::hypot(a.x - x, a.y - y));
}

// The nearest candidate so far: a candidate replaces it only when its distance, in whole
// millimetres, is strictly smaller.
struct snap_search {
    plane_point from;
    double best = no_distance;
    plane_point winner;

    void consider(double x, double y) {
        const double d = truncated_distance(from, x, y);
        if (d < best) {
            best = d;
            winner = {x, y};
        }
    }
    void consider(const model_point& p) { consider(p.x, p.y); }
};

// Vertices and ends are offered kind by kind, each kind behind its own check box. At equal
// whole-millimetre distance the earlier kind wins, so the order planes, beams, struts, support
// lines, load polygons is part of the result.
void snap_to_members(int s, snap_search& search) {
    const TForm1& f = *Form1;
    const roof_storey& slot = roof_store[s];
    if (f.CheckBox9.checked())
        for (int k = 0; k < used_planes(slot); ++k)
            for (int v = 0; v < plane_vertex_count(slot.planes[k]); ++v)
                search.consider(plane_vertex(slot.planes[k], v));
    if (f.CheckBox10.checked())
        for (int k = 0; k < used_beams(slot); ++k) {
            search.consider(beam_start(slot.beams[k]));
            search.consider(beam_end(slot.beams[k]));
        }
    if (f.CheckBox11.checked())
        for (int k = 0; k < used_struts(slot); ++k) search.consider(strut_position(slot.struts[k]));
    if (f.CheckBox12.checked())
        for (int k = 0; k < used_support_lines(slot); ++k) {
            search.consider(support_start(slot.support_lines[k]));
            search.consider(support_end(slot.support_lines[k]));
        }
    if (f.CheckBox13.checked())
        for (int k = 0; k < used_load_polygon_slots(slot); ++k) {
            const load_polygon& polygon = slot.load_polygons[k];
            // Only polygon slots with state 0 are offered; the slot count used by the loop also
            // covers slots in other states.
            if (polygon_state(polygon) != 0) continue;
            for (int v = 0; v < polygon_vertex_count(polygon); ++v)
                search.consider(polygon_vertex(polygon, v));
        }
}

template <class Visit>
void for_each_input_grid_point(const input_grid& grid, Visit visit) {
    // Both indices run from -minus to plus - 1, so plus 3 and minus 2 give -2 to 2 each way, 25
    // points. At the limit of 1000 each way this visits 4,000,000 points, on every redraw or snap
    // that uses the grid.
    for (int i = -grid.minus; i < grid.plus; ++i)
        for (int j = -grid.minus; j < grid.plus; ++j) visit(input_grid_point(grid, i, j));
}

void add_grid_crossing(const plane_point& a, const plane_point& b, const model_segment& segment,
                       std::vector<model_point>& crossings) {
    const plane_point start{segment.start.x, segment.start.y};
    const plane_point end{segment.end.x, segment.end.y};
    plane_point crossing;
    // A nonzero code means there is no single crossing to use. The two tests after it drop
    // crossings within 1 mm of the segment's own ends, so splitting at the results leaves no piece
    // that short at either end.
    if (intersect_segments(a, b, start, end, crossing) != 0) return;
    if (point_distance_xy(crossing, start) <= crossing_end_margin) return;
    if (point_distance_xy(crossing, end) <= crossing_end_margin) return;
    crossings.push_back({crossing.x, crossing.y, 0.0});
}

}  // namespace

void draw_member_number(int colour, platform::Point at, const std::string& text) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas) return;
    label_text(*canvas, colour, at.x, at.y, text_size(), text);
}

bool pressed(const platform::Panel& panel) {
    return panel.bevel_outer() == platform::Bevel::lowered;
}

platform::Point plan_pixel(double x, double y) {
    // Plan y grows upwards and pixel y downwards, so y is subtracted from the bottom. With no pan
    // and scale 0.1, the point (1000, 2000) lands at pixel x 100 + 100 = 200 and y 1900 - 200 =
    // 1700.
    return {device_pixel((x + editor.view_pan_x) * editor.view_scale + plan_left),
            device_pixel(plan_bottom - (y + editor.view_pan_y) * editor.view_scale)};
}

// The inverse of plan_pixel: pixel (200, 1700) at scale 0.1 without pan gives (1000, 2000) again.
// The scale must not be 0, and what plan_pixel lost in going to whole pixels does not come back.
plane_point plan_position(double pixel_x, double pixel_y) {
    return {(pixel_x - plan_left) / editor.view_scale - editor.view_pan_x,
            (plan_bottom - pixel_y) / editor.view_scale - editor.view_pan_y};
}

void draw_polyline_xy(int colour, int width, int n, const double* xs, const double* ys) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || n <= 0) return;
    // With the XOR pen, drawing the same line a second time with the same colour and width
    // restores the pixels beneath it, as long as pan and scale have not changed in between.
    set_pen(*canvas, colour, width, platform::PenMode::xor_pen);
    std::vector<platform::Point> pixels;
    for (int k = 0; k < n; ++k) pixels.push_back(plan_pixel(xs[k], ys[k]));
    canvas->polyline(pixels);
}

void draw_roof_polyline(int colour, int width, platform::PenMode mode, int n,
                        const model_point* points) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || n <= 0) return;
    set_pen(*canvas, colour, width, mode);
    canvas->polyline(pixels_of(n, points, false));
}

void draw_polygon_outline(int colour, int width, platform::PenMode mode, int n,
                          const model_point* points) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || n <= 0) return;
    set_pen(*canvas, colour, width, mode);
    canvas->polyline(pixels_of(n, points, true));
}

void draw_filled_polygon(int pen_colour, int fill_colour, int width, platform::PenMode mode, int n,
                         const model_point* points) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || n <= 0) return;
    set_pen(*canvas, pen_colour, width, mode);
    canvas->brush = {table_colour(fill_colour), platform::BrushStyle::solid};
    canvas->polygon(pixels_of(n, points, false));
    // The brush is left solid black, not as it was found, unlike in draw_point_circle and
    // label_text.
    canvas->brush = {table_colour(plan_black), platform::BrushStyle::solid};
}

void fill_plan_polygon(int pen_colour, int fill_colour, int width, int n,
                       const model_point* points) {
    draw_filled_polygon(pen_colour, fill_colour, width, platform::PenMode::copy, n, points);
}

void draw_point_circle(int colour, int width, platform::PenMode mode, const model_point& point,
                       int radius) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas) return;
    set_pen(*canvas, colour, width, mode);
    const platform::Brush brush = canvas->brush;
    // The clear brush keeps the ellipse from being filled, so what lies under the circle stays
    // visible. The radius is in pixels and does not grow with the view scale.
    canvas->brush.style = platform::BrushStyle::clear;
    const platform::Point at = plan_pixel(point.x, point.y);
    canvas->ellipse({at.x - radius, at.y - radius, at.x + radius, at.y + radius});
    canvas->brush = brush;
}

void draw_plan_label(int colour, double x, double y, const std::string& text, int side) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || !pressed(Form1->Panel31)) return;
    const platform::Point at = plan_pixel(x, y);
    const platform::Point offset = side == 0 ? platform::Point{-4, 6} : platform::Point{-24, -5};
    label_text(*canvas, colour, at.x + offset.x, at.y + offset.y, text_size() + 2, text);
}

void draw_polygon_labels(int colour, int n, const model_point* points, int s, int plane,
                         int polygon) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || n <= 0) return;
    if ((plane >= 0 || polygon >= 0) && pressed(Form1->Panel6)) {
        double x = 0.0;
        double y = 0.0;
        for (int k = 0; k < n; ++k) {
            x += points[k].x;
            y += points[k].y;
        }
        // The label stands at the mean of the vertices, which is not the centre of area: several
        // vertices close together pull it towards them.
        const platform::Point centre = plan_pixel(x / n, y / n);
        const list_settings list = settings_of(s, plane, polygon);
        // Floor list 2, joist direction 0, index 4 and zone 0 read "2→5z1"; a load polygon carried
        // by roof beam 3 reads "2→5z1:G3".
        std::string text = platform::format_text("%d%s%dz%d", list.floor_list,
                                                 joist_mark(list.floor_list, list.joist_direction),
                                                 (plane >= 0 ? plane : polygon) + 1, list.zone + 1);
        if (plane < 0) text += ":" + carrier_text(s, polygon);
        int size = text_size();
        label_text(*canvas, colour, centre.x - size, centre.y - 6, size, text);
        double true_area = 0.0;
        double plan_area = 0.0;
        polygon_areas(n, points, true_area, plan_area);
        size = text_size();
        label_text(*canvas, colour, centre.x - size, centre.y - 6 + size, size,
                   platform::format_text("%.1f(%.1f)", true_area * 1e-6, plan_area * 1e-6));
    }
    draw_vertex_coordinates(*canvas, n, points, true);
}

void draw_member_labels(int colour, int n, const model_point* points, int s, int plane,
                        int polygon) {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas || n <= 0) return;
    if (n >= 3 && (plane >= 0 || polygon >= 0) && pressed(Form1->Panel6)) {
        const double mid_x = (points[1].x + points[2].x) / 2.0;
        const double mid_y = (points[1].y + points[2].y) / 2.0;
        const platform::Point at =
            plan_pixel((points[0].x + mid_x) / 2.0, (points[0].y + mid_y) / 2.0);
        const list_settings list = settings_of(s, plane, polygon);
        std::string text =
            std::to_string(list.floor_list) + joist_mark(list.floor_list, list.joist_direction);
        if (plane < 0) text += carrier_text(s, polygon);
        label_text(*canvas, colour, at.x, at.y - 6, text_size(), text);
    }
    draw_vertex_coordinates(*canvas, n, points, false);
}

void draw_roof_beam_label(int colour, int number, const roof_beam& beam) {
    draw_member_number(colour, member_label_pixel(beam_start(beam), beam_end(beam)),
                       platform::format_text("%d[%d]%d", beam_load_list(beam), number,
                                             beam_transfer_priority(beam)));
}

void draw_support_line_label(int colour, int number, const support_line& line) {
    draw_member_number(colour, member_label_pixel(support_start(line), support_end(line)),
                       platform::format_text("(%d)", number));
}

void draw_strut_label(int colour, int number, const roof_strut& strut) {
    const model_point p = strut_position(strut);
    const platform::Point at = plan_pixel(p.x, p.y);
    draw_member_number(colour, {at.x + 6, at.y + 3}, platform::format_text("<%d>", number));
}

load_carrier find_load_carrier(int s, int number) {
    if (!is_roof_slot(s)) return {0, -1};
    const roof_storey& slot = roof_store[s];
    // Empty list entries hold 0, so a search for number 0 would match the first member with a free
    // entry. Numbers below 1 are therefore refused before the lists are read.
    if (number < 1 || number > used_load_polygon_slots(slot)) return {0, -1};
    auto lists = [number](auto allocated, const auto& member) {
        for (int k = 0; k < allocated_polygon_slots; ++k)
            if (allocated(member, k) == number) return true;
        return false;
    };
    // The first match ends the search, so if several members list the polygon, a roof beam comes
    // before a strut and a strut before a support line, and within a kind the lowest number wins.
    for (int k = 0; k < used_beams(slot); ++k)
        if (lists(beam_allocated_polygon, slot.beams[k])) return {1, k + 1};
    for (int k = 0; k < used_struts(slot); ++k)
        if (lists(strut_allocated_polygon, slot.struts[k])) return {2, k + 1};
    for (int k = 0; k < used_support_lines(slot); ++k)
        if (lists(support_allocated_polygon, slot.support_lines[k])) return {3, k + 1};
    return {0, -1};
}

int find_covering_roof_plane(int s, int n, const model_point* points) {
    if (!is_roof_slot(s)) return -1;
    const roof_storey& slot = roof_store[s];
    int best = -1;
    int best_count = 0;
    roof_outline outline;
    plan_outline plan;
    for (int k = 0; k < used_planes(slot); ++k) {
        copy_outline(slot.planes[k], outline);
        copy_plan_outline(outline.count, outline.points, plan);
        int count = 0;
        // Heights are ignored, and a point on the outline counts as covered because only
        // located_outside is left out.
        for (int p = 0; p < n; ++p)
            if (locate_point_in_outline(plan.count, plan.points, {points[p].x, points[p].y}) !=
                located_outside)
                ++count;
        // The strict comparison keeps the lower-numbered plane on a tie, and starting from 0 means
        // a plane that contains none of the points is never chosen.
        if (count > best_count) {
            best = k;
            best_count = count;
        }
    }
    return best;
}

bool plan_point_visible(double x, double y) {
    if (!Form1) return false;
    const platform::ScrollBox& box = Form1->ScrollBox1;
    const platform::Point at = plan_pixel(x, y);
    const int left = box.horizontal_position();
    const int top = box.vertical_position();
    // The scroll position is the image pixel at the box's top left. With position 0 and a width of
    // 800, pixels 21 to 779 count as visible across.
    return at.x > left + visible_margin && at.x < left + box.width() - visible_margin &&
           at.y > top + visible_margin && at.y < top + box.height() - visible_margin;
}

void draw_plan(int s) {
    if (editor.drawing_suppressed || !Form1 || !is_roof_slot(s)) return;
    TForm1& f = *Form1;
    f.ComboBox10.set_text(platform::format_text("%.3f", editor.view_scale));
    remember_in_history(f.ComboBox10);
    erase_rubber_line();
    clear_plan();
    if (f.CheckBox6.checked()) draw_grid_lines(s);
    if (f.CheckBox7.checked()) draw_walls_and_columns(s);
    if (f.CheckBox8.checked()) draw_beams(s);
    // The passes paint onto one image, so their order decides what ends up on top: load polygons
    // lie under the roof planes and the members, marked items follow the unmarked ones, and the
    // pending input comes last.
    draw_load_polygons(s);
    draw_roof_planes(s);
    draw_support_lines(s);
    draw_roof_beams(s);
    draw_roof_struts(s);
    if (f.CheckBox14.checked()) draw_input_grid();
    if (f.CheckBox17.checked()) draw_registered_points();
    draw_marked_load_polygons(s);
    draw_marked_roof_planes(s);
    draw_marked_support_lines(s);
    draw_marked_roof_beams(s);
    draw_marked_roof_struts(s);
    draw_grid_line_names(s);
    if (pressed(f.Panel30)) {
        if (f.CheckBox10.checked()) draw_roof_beam_numbers(s);
        if (f.CheckBox11.checked()) draw_roof_strut_numbers(s);
        if (f.CheckBox12.checked()) draw_support_line_numbers(s);
    }
    draw_pending_input();
}

// Draws onto the image as it stands, without clearing it and without looking at
// drawing_suppressed.
void draw_plan_members(int s) {
    if (!Form1 || !is_roof_slot(s)) return;
    draw_support_lines(s);
    draw_roof_beams(s);
    draw_roof_struts(s);
    if (Form1->CheckBox14.checked()) draw_input_grid();
    if (Form1->CheckBox17.checked()) draw_registered_points();
}

void clear_plan() {
    platform::Canvas* canvas = plan_canvas();
    if (!canvas) return;
    set_pen(*canvas, plan_black, 1, platform::PenMode::copy);
    canvas->brush = {table_colour(plan_black), platform::BrushStyle::solid};
    canvas->fill_rect({0, 0, canvas->width(), canvas->height()});
}

input_grid input_grid_settings() {
    const TForm1& f = *Form1;
    return {typed_number_or_zero(f.ComboBox1.text()),
            typed_number_or_zero(f.ComboBox2.text()),
            typed_number_or_zero(f.ComboBox3.text()),
            typed_number_or_zero(f.ComboBox4.text()),
            typed_number_or_zero(f.ComboBox5.text()),
            std::clamp(
                static_cast<int>(std::clamp(typed_number_or_zero(f.ComboBox6.text()), -1e9, 1e9)),
                0, input_grid_point_limit),
            std::clamp(static_cast<int>(std::fabs(
                           std::clamp(typed_number_or_zero(f.ComboBox7.text()), -1e9, 1e9))),
                       0, input_grid_point_limit)};
}

plane_point input_grid_point(const input_grid& grid, int i, int j) {
    const double px = grid.x0 + j * grid.dx;
    const double py = grid.y0 + i * grid.dy;
    if (std::fabs(grid.angle) <= 0.0001) return {px, py};
    const double a = grid.angle * 0.017453292519943295;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // A rotation about (x0, y0), not about the plan origin. With x0 1000, y0 0, dx 500 and 90
    // degrees, point i 0, j 1 starts at (1500, 0) and ends at (1000, 500), still 500 from the grid
    // origin.
    return {c * px - s * py + (1 - c) * grid.x0 + s * grid.y0,
            s * px + c * py + (1 - c) * grid.y0 - s * grid.x0};
}

void draw_input_grid() {
    if (!Form1) return;
    const input_grid grid = input_grid_settings();
    const platform::PenMode copy = platform::PenMode::copy;
    draw_point_circle(plan_green, 2, copy, {grid.x0, grid.y0, 0.0}, 5);
    draw_point_circle(plan_yellow, 2, copy, {0.0, 0.0, 0.0}, 3);
    for_each_input_grid_point(grid, [&](const plane_point& p) {
        draw_point_circle(plan_red, 2, copy, {p.x, p.y, 0.0}, 1);
    });
}

void draw_registered_points() {
    const int s = editor.current_storey;
    if (!Form1 || !is_roof_slot(s)) return;
    const roof_storey& slot = roof_store[s];
    for (int k = 0; k < used_points(roof_store[s]); ++k)
        draw_point_circle(assist_point_mark(slot.points[k]) != 0 ? plan_yellow : plan_red, 2,
                          platform::PenMode::copy, assist_point_position(slot.points[k]), 2);
}

std::vector<model_point> input_grid_crossings(const model_segment& segment) {
    std::vector<model_point> crossings;
    if (!Form1) return crossings;
    const input_grid grid = input_grid_settings();
    const int first = -grid.minus;
    const int last = grid.plus - 1;
    // Each row is tested as one segment between its outermost points, so nothing beyond the grid
    // counts. A segment through a grid point can meet both a row and a column there; both
    // crossings are kept, and the list is not sorted along the segment.
    for (int i = first; i <= last; ++i)
        add_grid_crossing(input_grid_point(grid, i, first), input_grid_point(grid, i, last),
                          segment, crossings);
    for (int j = first; j <= last; ++j)
        add_grid_crossing(input_grid_point(grid, first, j), input_grid_point(grid, last, j),
                          segment, crossings);
    return crossings;
}

snapped_point snap_point(int pixel_x, int pixel_y) {
    const int s = editor.current_storey;
    const plane_point from = plan_position(pixel_x, pixel_y);
    // The winner starts as the mouse position, so a search without a candidate still returns
    // usable coordinates, with result -1.
    snap_search search{from, no_distance, from};
    if (!Form1 || !is_roof_slot(s)) return {-1, search.from.x, search.from.y};
    const TForm1& f = *Form1;
    if (f.CheckBox4.checked()) {
        const grid_intersection hit =
            nearest_grid_intersection(s, {search.from.x, search.from.y, 0.0});
        if (hit.found) search.consider(hit.point);
    }
    if (f.CheckBox5.checked()) snap_to_members(s, search);
    if (f.CheckBox3.checked())
        for_each_input_grid_point(input_grid_settings(),
                                  [&](const plane_point& p) { search.consider(p.x, p.y); });
    if (f.CheckBox16.checked())
        for (int k = 0; k < used_points(roof_store[s]); ++k)
            search.consider(assist_point_position(roof_store[s].points[k]));
    // Distances are whole millimetres and a taken one is below 1000000, so anything above 999999
    // can only be the start value.
    return {search.best > 999999.0 ? -1 : 0, search.winner.x, search.winner.y};
}

snapped_point snap_to_grid_intersection(int pixel_x, int pixel_y) {
    const plane_point at = plan_position(pixel_x, pixel_y);
    // The limit is 1000 pixels expressed in plan millimetres: 10000 mm at scale 0.1. Beyond it the
    // mouse position itself is returned, with result 0 unless the scale is about 0.001 or smaller.
    const double catch_distance = std::trunc(1000.0 / editor.view_scale);
    const grid_intersection hit =
        nearest_grid_intersection(editor.current_storey, {at.x, at.y, 0.0});
    if (hit.found && hit.distance < catch_distance) return {0, hit.point.x, hit.point.y};
    return {catch_distance >= no_distance ? -1 : 0, at.x, at.y};
}

grid_names grid_read_out(int pixel_x, int pixel_y) {
    const plane_point at = plan_position(pixel_x, pixel_y);
    const named_grid_intersection hit =
        nearest_grid_intersection_names(editor.current_storey, {at.x, at.y, 0.0});
    return {hit.x_name, hit.y_name};
}

}  // namespace roof

/*
 * Turns page positions in millimetres and figure positions in figure units into strokes and texts
 * on the report canvas. Both become whole logical units of 0.1 mm, counted upward from the
 * lower-left corner, and then device pixels, counted downward from the top. A canvas has to be
 * handed over through begin_report_drawing first; after that, drawing and selections take effect
 * only while the composed page is the target page. Pen, brush and font are kept on the canvas
 * itself, so page functions and figure output share them and a selection lasts until another
 * replaces it.
 */
#include "overview/report_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

platform::Canvas* report_dc = nullptr;
int printing_active = 0;
// The starting 0 matches no page, since pages count from 1, so the gate stays shut until a target
// is set.
int print_target_page = 0;
int report_page_counter = 1;

namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Pen;
using platform::PenStyle;

// Widths in 0.1 mm; 0 is the thinnest pen of the device.
struct report_pen {
    PenStyle style;
    int width;
};
// Pen n is entry n - 1. The order matters: set_pen_width and set_line_style pick pens by these
// numbers.
constexpr std::array<report_pen, 7> report_pens = {{{PenStyle::solid, 0},
                                                    {PenStyle::solid, 3},
                                                    {PenStyle::solid, 6},
                                                    {PenStyle::dot, 0},
                                                    {PenStyle::dash, 0},
                                                    {PenStyle::dash_dot, 0},
                                                    {PenStyle::dash_dot_dot, 0}}};

// Indexed directly by brush number. Entry 0 is also the background of every text and the fallback
// for numbers out of range.
const std::array<Brush, 11> report_brushes = {{{platform::colour_white, BrushStyle::solid},
                                               {platform::colour_black, BrushStyle::solid},
                                               {0xDFDFDF, BrushStyle::solid},
                                               {0xBDBDBD, BrushStyle::solid},
                                               {platform::colour_black, BrushStyle::backward_diagonal},
                                               {platform::colour_black, BrushStyle::forward_diagonal},
                                               {platform::colour_black, BrushStyle::diagonal_cross},
                                               {platform::colour_black, BrushStyle::vertical},
                                               {platform::colour_black, BrushStyle::horizontal},
                                               {platform::colour_black, BrushStyle::cross},
                                               {0xF6F6F6, BrushStyle::solid}}};

constexpr int font_cache_capacity = 64;
// Holds the sizes only, not font objects; select_report_font builds the font anew at each call.
std::vector<int> cached_font_sizes;

// The page gate: only the page being printed reaches the paper.
bool page_shows() {
    return report_dc && printing_active != 0 && report_page_counter == print_target_page;
}

// Logical units of 0.1 mm, truncated toward zero.
int logical(double millimetres) { return static_cast<int>(millimetres * 10.0); }

// An inch is 254 logical units. At 600 pixels per inch a 0.3 mm pen is 3 units, 3 * 600 / 254 =
// 7.09, so 7 pixels.
int device_length(int logical_units) {
    return static_cast<int>(std::lround(logical_units * double(report_dc->pixels_per_inch()) / 254.0));
}

// Subtracting from the canvas height flips y, so a larger logical y lands higher on the paper.
platform::Point device_point(int logical_x, int logical_y) {
    return {device_length(logical_x), report_dc->height() - device_length(logical_y)};
}

// Has no gate and no range check: the caller ensures a canvas and n from 1 to 7. Width 0 is raised
// to one pixel.
void use_pen(int n) {
    const report_pen& chosen = report_pens[n - 1];
    report_dc->pen = Pen{platform::colour_black, std::max(1, device_length(chosen.width)), chosen.style};
}

// The box of an ellipse given in logical units, left < right and bottom < top.
void draw_logical_ellipse(int left, int bottom, int right, int top) {
    // The top edge goes with the left one because the flip in device_point gives the larger
    // logical y the smaller device y.
    const platform::Point top_left = device_point(left, top);
    const platform::Point bottom_right = device_point(right, bottom);
    report_dc->ellipse({top_left.x, top_left.y, bottom_right.x, bottom_right.y});
}

// Texts stand in opaque white cells whatever brush is selected.
void draw_logical_text(int x, int y, const std::string& text) {
    // The selected brush is put back afterwards, so a text between two circles does not change the
    // filling of the second.
    const Brush selected = report_dc->brush;
    report_dc->brush = report_brushes[0];
    const platform::Point at = device_point(x, y);
    report_dc->text_out(at.x, at.y, text);
    report_dc->brush = selected;
}

// The figure transform: paper millimetres per figure unit, the figure units added before
// scaling, and logical units added to every y.
constexpr double print_view_scale = 0.18;
constexpr double print_view_origin_x = 50.0;
constexpr double print_view_origin_y = 100.0;
constexpr double print_view_base_y = 0.0;

// The sum is cut to whole units only after scaling: x = 0 gives 50 * 0.18 * 10 = 90 units, or 9
// mm.
int figure_x(double x) { return static_cast<int>((print_view_origin_x + x) * print_view_scale * 10.0); }
int figure_y(double y) {
    return static_cast<int>((print_view_origin_y + y) * print_view_scale * 10.0 + print_view_base_y);
}

}  // namespace

// The canvas is kept as a plain pointer and never freed here, so it must outlive the drawing.
void begin_report_drawing(platform::Canvas* canvas) {
    report_dc = canvas;
    cached_font_sizes.clear();
    if (!report_dc) return;
    report_dc->brush = report_brushes[0];
    // Calls use_pen directly because select_report_pen would drop the choice whenever the gate is
    // shut at this moment.
    use_pen(1);
}

void empty_report_fonts() { cached_font_sizes.clear(); }

int report_font_count() { return static_cast<int>(cached_font_sizes.size()); }

// The result is 0 in every case, so it does not tell whether the font changed. A refused size
// leaves the previous font selected.
int select_report_font(int size) {
    if (!page_shows()) return 0;
    const bool cached = std::find(cached_font_sizes.begin(), cached_font_sizes.end(), size)
                        != cached_font_sizes.end();
    if (!cached) {
        if (static_cast<int>(cached_font_sizes.size()) >= font_cache_capacity) return 0;
        cached_font_sizes.push_back(size);
    }
    const int ppi = report_dc->pixels_per_inch();
    // ppi / 72 is an integer division. Size 10 at 600 pixels per inch gives 10 * 8 = 80, times 300
    // / 600 is 40 logical units, and the font height becomes -94 pixels.
    const int logical_height = static_cast<int>(-(size * (ppi / 72)) * (300.0f / ppi));
    platform::Font font;
    font.face = "ＭＳ 明朝";
    font.height = -device_length(-logical_height);
    report_dc->font = font;
    return 0;
}

void draw_page_text(page_point at, const std::string& text) {
    if (!page_shows()) return;
    draw_logical_text(logical(at.x), logical(at.y), text);
}

void draw_page_polygon(int n, const page_point* points) {
    if (!page_shows() || n < 2) return;
    std::vector<platform::Point> outline;
    for (int i = 0; i < n; ++i) outline.push_back(device_point(logical(points[i].x), logical(points[i].y)));
    report_dc->move_to(outline[0].x, outline[0].y);
    for (int i = 1; i < n; ++i) report_dc->line_to(outline[i].x, outline[i].y);
    // Two points skip the closing stroke, which would only retrace the segment.
    if (n > 2) report_dc->line_to(outline[0].x, outline[0].y);
}

// A number out of range keeps the current pen. A choice made while another page is composed is
// lost, so pens must be selected again after a page change.
void select_report_pen(int n) {
    if (!page_shows() || n < 1 || n > static_cast<int>(report_pens.size())) return;
    use_pen(n);
}

void draw_page_circle(page_point centre, double radius) {
    if (!page_shows()) return;
    // Each edge is truncated on its own, so equal radii can differ by 0.1 mm in drawn width
    // depending on the centre.
    draw_logical_ellipse(logical(centre.x - radius), logical(centre.y - radius),
                         logical(centre.x + radius), logical(centre.y + radius));
}

void select_pen_and_brush(int brush, int pen) {
    if (!page_shows()) return;
    select_report_pen(pen);
    // A negative brush number also falls back to white, whereas a bad pen number leaves the pen
    // alone.
    report_dc->brush = report_brushes[brush >= 0 && brush <= 10 ? brush : 0];
}

// Returns 1 when the line was drawn and 0 when the gate held it back.
int report_figure_output::draw_line(double x1, double y1, double x2, double y2) {
    if (!page_shows()) return 0;
    const platform::Point from = device_point(figure_x(x1), figure_y(y1));
    const platform::Point to = device_point(figure_x(x2), figure_y(y2));
    report_dc->move_to(from.x, from.y);
    report_dc->line_to(to.x, to.y);
    return 1;
}

// The box of the two corners, both x moved 0.2 mm to the left, as the plans' marks were
// drawn.
int report_figure_output::draw_circle(double x1, double y1, double x2, double y2) {
    if (!page_shows()) return 0;
    // Taking the smaller and larger coordinate lets the two corners come in any order, as
    // draw_logical_ellipse needs left below right and bottom below top.
    const int left = std::min(figure_x(x1), figure_x(x2)) - 2;
    const int right = std::max(figure_x(x1), figure_x(x2)) - 2;
    draw_logical_ellipse(left, std::min(figure_y(y1), figure_y(y2)), right,
                         std::max(figure_y(y1), figure_y(y2)));
    return 1;
}

int report_figure_output::draw_text(double x, double y, const std::string& text) {
    if (!page_shows()) return 0;
    draw_logical_text(figure_x(x), figure_y(y), text);
    return 1;
}

// Draws n - 1 separate segments and does not close the line; fewer than two points draw nothing.
// The result is 1 even when the gate is shut.
int report_figure_output::draw_polyline(int n, const double* xs, const double* ys) {
    for (int i = 1; i < n; ++i) draw_line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    return 1;
}

// Widths 2 and 3 select the solid pens of 0.3 and 0.6 mm, replacing any dotted or dashed style.
// Other widths keep the current pen.
int report_figure_output::set_pen_width(int w) {
    if (w == 2 || w == 3) select_report_pen(w);
    return 1;
}

int report_figure_output::set_line_style(int s) {
    // Indexed by style - 1: style 1 takes pen 3, the thick solid one, and style 2 takes pen 5, the
    // dashed one. Since a pen carries both width and style, this also replaces an earlier width.
    static constexpr int pens_of_styles[] = {3, 5, 4, 6, 7, 1, 2};
    if (s >= 1 && s <= 7) select_report_pen(pens_of_styles[s - 1]);
    return 1;
}

// Figure texts are written in the size-4 report font whatever height the figure asks.
int report_figure_output::set_text_height(int) {
    select_report_font(4);
    return 1;
}

// The report is black and white, and the overview program writes no drawing files.
int report_figure_output::set_pen_colour(int) { return 1; }

int report_figure_output::set_dxf_layer(int i) { return i; }

// Dimension texts along segments do not appear on the overview's plans.
void report_figure_output::draw_text_along_segment(const model_point&, const model_point&, double,
                                                   const std::string&) {}

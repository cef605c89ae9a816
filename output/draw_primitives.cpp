/*
 * Takes coordinates to device positions, flipped or unflipped, and then either writes a DXF entity
 * or rounds to pixels for the current canvas. Lines, polylines, flipped text and boxed circles
 * first offer the call to an installed figure output, which then replaces all that follows. The
 * other drawing calls go straight to the silencing tests, which may also print a page header
 * before anything is drawn. Pen, file, canvas and switches are all shared through output_ctx, so
 * callers must set them up before drawing.
 */
#include "output/draw_primitives.h"

#include "output/device_mapping.h"
#include "output/dxf_entities.h"
#include "output/figure_output.h"
#include "output/output_context.h"
#include "output/page_header.h"
#include "output/signed_zeros.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/printer.h"

#include <algorithm>
#include <vector>

namespace {

bool dxf_open() {
    return output_ctx.dxf_file.is_open();
}

// A figure on a printed page heads the page as its text lines do, in the counting pass as
// well, so that a sheet holding only a figure carries its header and number too. A figure
// drawn on the printer outside a document (a calculator's sketch) has no page to head.
void head_printed_page() {
    // Suppressed output must not start a page, and while a DXF file is open the drawing goes there
    // instead. The canvas comparison keeps figures drawn on an image from heading a page while a
    // print job is running.
    if (output_ctx.output_suppressed == 0 && !dxf_open() && platform::printer().printing() &&
        output_ctx.current_canvas == &platform::printer().canvas())
        print_page_header();
}

// Lines and polylines are silenced by both switches.
bool lines_silenced() {
    // The header comes before the switches are read, because the counting pass must still head its
    // pages although it draws nothing.
    head_printed_page();
    return output_ctx.output_suppressed != 0 || output_ctx.counting_pass[1] != 0;
}

// Texts, circles, arcs and filled polygons only by the counting pass.
bool figures_silenced() {
    head_printed_page();
    // output_suppressed is left out on purpose: with it set and the counting pass off, a line
    // returns 0 but a text still appears.
    return output_ctx.counting_pass[1] != 0;
}

platform::Canvas* canvas() {
    return output_ctx.current_canvas;
}

platform::Point pixel_point(const device_position& p) {
    return {device_pixel(p.x), device_pixel(p.y)};
}

// The box between two corners, ordered so that left <= right and top <= bottom.
platform::Rect ordered_box(const device_position& corner1, const device_position& corner2) {
    // Corners may come in either order, and flipping y can swap top and bottom. Pixels (10, 80)
    // and (40, 20) give the box left 10, top 20, right 40, bottom 80.
    platform::Point a = pixel_point(corner1);
    platform::Point b = pixel_point(corner2);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool dotted() {
    return output_ctx.current_pen_font.line_style == dotted_line_style;
}

// The layer matters only to DXF; the canvas uses whatever pen is already set. An open DXF file
// wins even when a canvas exists, and with neither the result is 0.
int draw_segment(const device_position& from, const device_position& to, int numbered_layer) {
    if (dxf_open()) {
        write_dxf_line(numbered_layer, from, to);
        return 1;
    }
    if (!canvas()) return 0;
    platform::Point start = pixel_point(from);
    platform::Point end = pixel_point(to);
    canvas()->move_to(start.x, start.y);
    canvas()->line_to(end.x, end.y);
    return 1;
}

int draw_text_at(const device_position& corner, double angle, const std::string& text,
                 const dxf_text_style& style) {
    if (figures_silenced()) return 0;
    // Cleaned once here so that the DXF file and the canvas show the same text.
    const std::string shown = without_signed_zeros(text);
    // The dotted test comes first, so a dotted style writes no entity and gives 0, as does a
    // failed write.
    if (dxf_open()) return !dotted() && write_dxf_text(style, corner, angle, shown) ? 1 : 0;
    if (!canvas()) return 0;
    platform::Point at = pixel_point(corner);
    canvas()->text_out(at.x, at.y, shown);
    return 1;
}

std::vector<platform::Point> flipped_points(int n, const double* xs, const double* ys) {
    std::vector<platform::Point> points;
    for (int i = 0; i < n; ++i) points.push_back(pixel_point(flipped_position(xs[i], ys[i])));
    return points;
}

}  // namespace

int draw_line(double x1, double y1, double x2, double y2) {
    // Asked before the silencing tests, so the installed output receives the line even when output
    // is suppressed or being counted, and no page header is printed here.
    if (figure_output* other = installed_figure_output()) return other->draw_line(x1, y1, x2, y2);
    if (lines_silenced()) return 0;
    // The pen width selects the DXF layer, so changing the width moves later lines to another
    // layer.
    return draw_segment(flipped_position(x1, y1), flipped_position(x2, y2),
                        output_ctx.current_pen_font.pen_width + numbered_layer_pen_offset);
}

int draw_line_unflipped(double x1, double y1, double x2, double y2) {
    // lines_silenced() has to stay first: it may print the page header, which a dotted line would
    // otherwise skip.
    if (lines_silenced() || (dxf_open() && dotted())) return 0;
    return draw_segment(unflipped_position(x1, y1), unflipped_position(x2, y2),
                        numbered_layer_unflipped);
}

int draw_polyline(int n, const double* xs, const double* ys) {
    if (figure_output* other = installed_figure_output()) return other->draw_polyline(n, xs, ys);
    if (lines_silenced()) return 0;
    // Tested after silencing, so a single point gives 0 while silenced and 1 otherwise, even
    // without a canvas.
    if (n <= 1) return 1;
    if (!canvas()) return 0;
    canvas()->polyline(flipped_points(n, xs, ys));
    return 1;
}

int draw_text(double x, double y, const std::string& text) {
    if (figure_output* other = installed_figure_output()) return other->draw_text(x, y, text);
    return draw_text_at(flipped_position(x, y), 0.0, text, dxf_text_style{});
}

int draw_text_rotated(double x, double y, double angle, const std::string& text) {
    return draw_text_at(flipped_position(x, y), angle, text, dxf_text_style{});
}

int draw_text_unflipped(double x, double y, const std::string& text) {
    return draw_text_at(unflipped_position(x, y), 0.0, text,
                        dxf_text_style{numbered_layer_text_unflipped, 0, false});
}

int draw_circle(double x1, double y1, double x2, double y2) {
    if (figure_output* other = installed_figure_output()) return other->draw_circle(x1, y1, x2, y2);
    if (figures_silenced()) return 0;
    // The corners stay in the caller's order for DXF; only the canvas branch sorts them into a
    // box.
    device_position corner1 = flipped_position(x1, y1);
    device_position corner2 = flipped_position(x2, y2);
    if (dxf_open()) {
        if (dotted()) return 0;
        write_dxf_circle(numbered_layer_circle, corner1, corner2);
        return 1;
    }
    if (!canvas()) return 0;
    canvas()->ellipse(ordered_box(corner1, corner2));
    return 1;
}

int draw_circle_unflipped(double x1, double y1, double x2, double y2) {
    if (figures_silenced()) return 0;
    device_position corner1 = unflipped_position(x1, y1);
    device_position corner2 = unflipped_position(x2, y2);
    if (dxf_open()) {
        if (dotted()) return 0;
        write_dxf_circle(numbered_layer_text_unflipped, corner1, corner2);
        return 1;
    }
    if (!canvas()) return 0;
    // An arc that starts and ends at the same point traces the whole outline.
    platform::Rect box = ordered_box(corner1, corner2);
    platform::Point top_left{box.left, box.top};
    canvas()->arc(box, top_left, top_left);
    return 1;
}

int draw_arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4) {
    if (figures_silenced() || !canvas()) return 0;
    canvas()->arc(ordered_box(flipped_position(x1, y1), flipped_position(x2, y2)),
                  pixel_point(flipped_position(x3, y3)), pixel_point(flipped_position(x4, y4)));
    return 1;
}

int fill_polygon(int n, const double* xs, const double* ys) {
    if (figures_silenced() || n < 1 || !canvas()) return 0;
    std::vector<platform::Point> ring = flipped_points(n, xs, ys);
    // Repeats the first point to close the outline, so three points become four vertices. The n <
    // 1 test above guarantees that front() exists.
    ring.push_back(ring.front());
    // Only the brush colour is saved and put back; the outline is drawn with the current pen.
    platform::Colour brush_colour = canvas()->brush.colour;
    canvas()->brush.colour = platform::colour_black;
    canvas()->polygon(ring);
    canvas()->brush.colour = brush_colour;
    return 1;
}

void clear_canvas_page() {
    platform::Image* image = output_ctx.canvas_owner;
    if (!image) return;
    // A zero, negative or tiny scale becomes 1.0, while 0.00002 is kept. Without an image the
    // early return leaves scale and flip height untouched.
    if (output_ctx.BAIBAI < 0.00001) output_ctx.BAIBAI = 1.0;
    output_ctx.page_flip_height = 300.0;
    // The white solid brush stays set afterwards, so later circles on this image are filled white
    // until a caller changes it.
    image->canvas().brush = {platform::colour_white, platform::BrushStyle::solid};
    image->canvas().fill_rect({0, 0, image->width(), image->height()});
}

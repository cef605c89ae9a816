/*
 * Applies pen, font and layer settings to the canvas currently selected in output_ctx and records
 * most of them in output_ctx, so a setting made with no canvas is still remembered. Width, line
 * style, colour, text height and layer go first to an installed figure output, which then takes
 * the call whole: neither the canvas nor the record changes here. Pixel width, font size and font
 * face have no such hand-over and act here in every case. Colour is not recorded.
 */
#include "output/pen_font.h"

#include "output/device_mapping.h"
#include "output/dxf_layers.h"
#include "output/figure_output.h"
#include "output/output_context.h"
#include "platform/canvas.h"

#include <array>

namespace {

// Red takes the low byte and blue the third: rgb(0, 128, 0) gives 128 << 8, which is 32768.
constexpr platform::Colour rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

const std::array<platform::Colour, 15> pen_colours = {
    rgb(0, 0, 0),     rgb(128, 0, 0),   rgb(0, 128, 0),     rgb(128, 128, 0),   rgb(0, 0, 128),
    rgb(128, 0, 128), rgb(0, 128, 128), rgb(128, 128, 128), rgb(192, 192, 192), rgb(255, 0, 0),
    rgb(0, 255, 0),   rgb(0, 0, 255),   rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255)};

// Style numbers start at 1, so style s is entry s - 1: style 3 picks dot.
const std::array<platform::PenStyle, 7> pen_styles = {
    platform::PenStyle::solid,       platform::PenStyle::dash,         platform::PenStyle::dot,
    platform::PenStyle::dash_dot,    platform::PenStyle::dash_dot_dot, platform::PenStyle::clear,
    platform::PenStyle::inside_frame};

// The two faces of the reports, by the names of the installed fonts.
const char* const gothic_face = "IPAGothic";
const char* const mincho_face_name = "IPAMincho";

platform::Canvas* canvas() {
    return output_ctx.current_canvas;
}

}  // namespace

int set_pen_width(int w) {
    if (figure_output* other = installed_figure_output()) return other->set_pen_width(w);
    // The scale is applied once, at this call, while the record keeps the unscaled width; after a
    // scale change the width must be set again.
    if (canvas()) canvas()->pen.width = device_pixel(w * output_ctx.BAIBAI);
    output_ctx.current_pen_font.pen_width = w;
    return 1;
}

int set_pen_width_pixels(int p) {
    if (canvas()) canvas()->pen.width = p;
    output_ctx.current_pen_font.pen_width_pixels = p;
    return 1;
}

int set_line_style(int s) {
    if (figure_output* other = installed_figure_output()) return other->set_line_style(s);
    if (canvas() && s >= 1 && s <= static_cast<int>(pen_styles.size()))
        canvas()->pen.style = pen_styles[s - 1];
    output_ctx.current_pen_font.line_style = s;
    return 1;
}

int set_pen_colour(int i) {
    if (figure_output* other = installed_figure_output()) return other->set_pen_colour(i);
    if (canvas() && i >= 0 && i < static_cast<int>(pen_colours.size()))
        canvas()->pen.colour = pen_colours[i];
    return 1;
}

int set_text_height(int h) {
    if (figure_output* other = installed_figure_output()) return other->set_text_height(h);
    // The small addend lifts a product that floating point left just under a whole number:
    // 11.99999 becomes 12.00009.
    int pixels = device_pixel(h * output_ctx.BAIBAI + 0.0001);
    if (canvas()) {
        canvas()->font.height = pixels;
        canvas()->font.fixed_pitch = true;
    }
    output_ctx.current_pen_font.text_height = h;
    // Derived from the converted pixels, not from h, and outside the canvas test: 12 pixels record
    // 120 even with no canvas selected.
    output_ctx.current_pen_font.dxf_text_height = 10 * pixels;
    return 1;
}

int set_font_size(int pt) {
    if (canvas()) {
        canvas()->set_font_size(device_pixel(pt + 0.0001));
        canvas()->font.fixed_pitch = true;
    }
    output_ctx.current_pen_font.font_size = pt;
    return 1;
}

int set_font_face(int f) {
    if (canvas() && (f == 0 || f == 1)) canvas()->font.face = f == 0 ? gothic_face : mincho_face_name;
    output_ctx.current_pen_font.font_face = f;
    return 1;
}

int set_dxf_layer(int i) {
    if (figure_output* other = installed_figure_output()) return other->set_dxf_layer(i);
    output_ctx.dxf_layer_index = i;
    return i;
}

void set_layer_for_dxf(int layer) {
    if (is_dxf_output()) set_dxf_layer(layer);
}

void set_dxf_layer_mode(int m) {
    output_ctx.dxf_layer_mode = m;
}

int get_dxf_layer_mode() {
    return output_ctx.dxf_layer_mode;
}

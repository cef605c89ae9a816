// Pieces of the figure frames.
#include "output/frame_drawing.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/pen_font.h"
#include "platform/sjis_text.h"
#include "platform/text.h"


namespace {


}  // namespace

// The point is converted with y = 0, so the result holds for a figure transform in which page x
// does not depend on model y.
double paper_x(double model_x) {
    const model_point in{model_x, 0.0, 0.0};
    model_point out;
    to_paper_points(1, &in, &out);
    return out.x;
}

double paper_y(double model_y) {
    const model_point in{0.0, model_y, 0.0};
    model_point out;
    to_paper_points(1, &in, &out);
    return out.y;
}

std::string grid_name(int direction, int line) {
    const building_shape_area& shape = vkcom.building_shape;
    std::string text =
        field_text(direction == 0 ? shape.axis_names_x[line] : shape.axis_names_y[line]);
    // A double-byte character whose second byte lies beyond the name's 8 bytes is dropped.
    size_t whole = 0;
    while (whole < text.size()) whole += is_sjis_lead_byte(text[whole]) ? 2 : 1;
    // A lead byte advances the count by two, so one in the last position takes it past the end: an
    // 8-byte name ending in a lead byte counts 9 and loses that byte.
    if (whole > text.size()) text.pop_back();
    return text;
}

// The cast cuts toward zero, so the bias keeps a length held just below a whole number from losing
// one: 5999.99995 + 0.0001 is written as 6000, without the bias as 5999.
std::string length_text(double length, double bias) {
    return platform::format_text("%d", static_cast<int>(length + bias));
}

void draw_frame_line(double x1, double y1, double x2, double y2) {
    // The layer is chosen on each call, so lines, names and lengths can be written in any order
    // without the caller setting it.
    set_dxf_layer(dxf_layer::dimensions);
    draw_line(x1, y1, x2, y2);
}

void write_frame_name(double x, double y, const std::string& name) {
    set_dxf_layer(dxf_layer::axis_names);
    draw_text(x, y, name);
}

void write_frame_length(double x, double y, const std::string& text) {
    set_dxf_layer(dxf_layer::dimensions);
    draw_text(x, y, text);
}

void write_frame_length_along(double x1, double y1, double x2, double y2, double d,
                              const std::string& text) {
    set_dxf_layer(dxf_layer::dimensions);
    draw_text_along_segment({x1, y1, 0.0}, {x2, y2, 0.0}, d, text);
}

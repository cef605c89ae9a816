// Grid-axis names and span and storey dimensions of report plans and elevations.
#include "output/figure_axes.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int axis_name_layer = 2;
constexpr int dimension_layer = 3;
// Added to a length before its integer part is written.
constexpr double span_bias = 0.0001;
constexpr double storey_height_bias = 0.01;

std::string grid_name(const char (*names)[8], int line) {
    return std::string(names[line], strnlen(names[line], 8));
}

std::string length_text(double length, double bias) {
    return platform::format_text("%d", static_cast<int>(length + bias));
}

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

void write_name(double x, double y, const std::string& name) {
    set_dxf_layer(axis_name_layer);
    draw_text(x, y, name);
}

void draw_dimension_line(double x1, double y1, double x2, double y2) {
    set_dxf_layer(dimension_layer);
    draw_line(x1, y1, x2, y2);
}

void write_length(double x, double y, const std::string& text) {
    set_dxf_layer(dimension_layer);
    draw_text(x, y, text);
}

// Model coordinate of grid line i along the bottom band, relative to the window origin.
double bottom_band_coordinate(int kind, int index, int i, const model_point& origin) {
    if (kind == axes_elevation_x) return vkcom.htbl[0][index][i].za[0] - origin.x;
    if (kind == axes_elevation_y) return vkcom.htbl[0][i][index].za[1] - origin.y;
    return vkcom.htbl[index][0][i].za[0] - origin.x;
}

void draw_bottom_band(int kind, int index, const grid_window_index& first,
                      const grid_window_index& last, const model_point& origin) {
    const int ch = figure_cell_height, hc = figure_half_cell;
    const bool along_y = kind == axes_elevation_y;
    const char(*names)[8] =
        along_y ? vkcom.building_shape.axis_names_y : vkcom.building_shape.axis_names_x;
    const int from = along_y ? first.y : first.x;
    const int to = along_y ? last.y : last.x;
    for (int i = from; i < to; ++i) {
        const double a = bottom_band_coordinate(kind, index, i, origin);
        const double b = bottom_band_coordinate(kind, index, i + 1, origin);
        const double xa = paper_x(a), xb = paper_x(b);
        draw_dimension_line(xa, 2 * ch + hc, xa, 3 * ch);
        std::string name = grid_name(names, i);
        write_name(centred_text_x(xa, name), ch + hc, name);
        if (i == to - 1) {
            draw_dimension_line(xb, 2 * ch + hc, xb, 3 * ch);
            name = grid_name(names, i + 1);
            write_name(centred_text_x(xb, name), ch + hc, name);
        }
        draw_dimension_line(xa, 3 * ch, xb, 3 * ch);
        const std::string span = length_text(b - a, span_bias);
        write_length(centred_text_x((xa + xb) / 2, span), 2 * ch + hc, span);
    }
}

// Tick, label and, for the last step, the top tick and label of one step of the left band.
void draw_left_step(double ya, double yb, bool last_step, const std::string& label,
                    const std::string& top_label) {
    const int cw = figure_cell_width, ch = figure_cell_height;
    draw_dimension_line(7 * cw, ya, 9 * cw, ya);
    write_name(cw, ya + ch, label);
    if (last_step) {
        draw_dimension_line(7 * cw, yb, 9 * cw, yb);
        write_name(cw, yb + ch, top_label);
    }
    draw_dimension_line(9 * cw, ya, 9 * cw, yb);
}

void draw_plan_left_band(int floor, const grid_window_index& first,
                         const grid_window_index& last, const model_point& origin) {
    const int cw = figure_cell_width, ch = figure_cell_height, hc = figure_half_cell;
    const char(*names)[8] = vkcom.building_shape.axis_names_y;
    for (int j = first.y; j < last.y; ++j) {
        const double a = vkcom.htbl[floor][j][0].za[1] - origin.y;
        const double b = vkcom.htbl[floor][j + 1][0].za[1] - origin.y;
        const double ya = paper_y(a), yb = paper_y(b);
        draw_left_step(ya, yb, j == last.y - 1, grid_name(names, j), grid_name(names, j + 1));
        const std::string span = length_text(b - a, span_bias);
        set_dxf_layer(dimension_layer);
        if (is_dxf_output()) {
            const double x = figure_origin[0];
            draw_text_along_segment({x, ya, 0.0}, {x, yb, 0.0}, 2.5 * ch, span);
        } else {
            draw_text(5 * cw, (ya + yb) / 2 + hc, span);
        }
    }
}

void draw_elevation_left_band(int storey_skip) {
    const int cw = figure_cell_width, hc = figure_half_cell;
    const double* zz = vkcom.zz;
    const double raise = zz[0] > 0.000001 ? 0.0 : std::fabs(zz[0]);
    const bool skip_first = storey_skip / 10 != 0;
    const double lowering = skip_first ? paper_y(zz[1]) - paper_y(zz[0]) : 0.0;
    const int top = page_window_split[2];
    for (int k = skip_first ? 1 : 0; k < top; ++k) {
        const double ya = paper_y(zz[k] + raise) - lowering;
        const double yb = paper_y(zz[k + 1] + raise) - lowering;
        draw_left_step(ya, yb, k == top - 1, storey_label(k), top_storey_label());
        const std::string height = length_text(zz[k + 1] - zz[k], storey_height_bias);
        set_dxf_layer(dimension_layer);
        if (is_dxf_output()) {
            draw_text_along_segment({9.0 * cw, ya, 0.0}, {9.0 * cw, yb, 0.0}, 0.0, height);
        } else {
            draw_text(5 * cw, (ya + yb) / 2 + hc, height);
        }
    }
}

bool penthouse_counted_as_storey() { return vkcom.penthouse_as_fourth == 1; }

}  // namespace

std::string storey_label(int level) {
    if (vkcom.penthouse_flag != 0 && !penthouse_counted_as_storey() && level == vkcom.kai)
        return "PH階";
    return platform::format_text("%d階", level + vkcom.zone_info.storey_number_offset + 1);
}

std::string top_storey_label() {
    return vkcom.penthouse_flag == 0 || penthouse_counted_as_storey() ? "R階" : "PHR階";
}

void draw_figure_axes(int kind, int index, int storey_skip) {
    set_pen_width(1);
    set_line_style(1);
    grid_window_index first, last;
    get_page_window_range(first, last);
    model_point origin;
    get_page_window_origin(origin);
    draw_bottom_band(kind, index, first, last, origin);
    if (kind == axes_elevation_x || kind == axes_elevation_y)
        draw_elevation_left_band(storey_skip);
    else
        draw_plan_left_band(index, first, last, origin);
}

// Grid-axis names and span and storey dimensions of report plans and elevations.
#include "output/figure_axes.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"
#include "output/frame_drawing.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <cmath>

namespace {

// Model coordinate of grid line i along the bottom band, relative to the window origin.
double bottom_band_coordinate(int kind, int index, int i, const model_point& origin) {
    // The point table is read as [level][row][column]: an X elevation holds row `index` and walks
    // the columns, a Y elevation holds column `index` and walks the rows. A plan reads floor
    // `index` along row 0, so its spans are those of the first row.
    if (kind == axes_elevation_x) return vkcom.htbl[0][index][i].za[0] - origin.x;
    if (kind == axes_elevation_y) return vkcom.htbl[0][i][index].za[1] - origin.y;
    return vkcom.htbl[index][0][i].za[0] - origin.x;
}

// Works span by span over the window: each step draws its left tick, name and dimension, and the
// last step also closes the right end. Grid line `last` must exist in the point table, since i + 1
// reaches it; a window with first equal to last draws nothing.
void draw_bottom_band(int kind, int index, const grid_window_index& first,
                      const grid_window_index& last, const model_point& origin) {
    const int ch = figure_cell_height, hc = figure_half_cell;
    const bool along_y = kind == axes_elevation_y;
    const int name_direction = along_y ? 1 : 0;
    const int from = along_y ? first.y : first.x;
    const int to = along_y ? last.y : last.x;
    for (int i = from; i < to; ++i) {
        const double a = bottom_band_coordinate(kind, index, i, origin);
        const double b = bottom_band_coordinate(kind, index, i + 1, origin);
        const double xa = paper_x(a), xb = paper_x(b);
        // With 12-unit cells the tick runs from y 30 to 36 and ends on the dimension line at 36;
        // the name is written at y 18 and the span at y 30.
        draw_frame_line(xa, 2 * ch + hc, xa, 3 * ch);
        std::string name = grid_name(name_direction, i);
        write_frame_name(centred_text_x(xa, name), ch + hc, name);
        if (i == to - 1) {
            draw_frame_line(xb, 2 * ch + hc, xb, 3 * ch);
            name = grid_name(name_direction, i + 1);
            write_frame_name(centred_text_x(xb, name), ch + hc, name);
        }
        draw_frame_line(xa, 3 * ch, xb, 3 * ch);
        // The length comes from model coordinates, not from xa and xb, so the figure's scale does
        // not enter the printed dimension.
        const std::string span = length_text(b - a, span_bias);
        write_frame_length(centred_text_x((xa + xb) / 2, span), 2 * ch + hc, span);
    }
}

// Tick, label and, for the last step, the top tick and label of one step of the left band.
void draw_left_step(double ya, double yb, bool last_step, const std::string& label,
                    const std::string& top_label) {
    // Neighbouring steps share a level, so each draws its lower end alone and the last adds the
    // upper one; otherwise inner ticks and labels would be drawn twice. In 9-unit cells the ticks
    // run from x 63 to 81, where the vertical dimension line stands.
    const int cw = figure_cell_width, ch = figure_cell_height;
    draw_frame_line(7 * cw, ya, 9 * cw, ya);
    write_frame_name(cw, ya + ch, label);
    if (last_step) {
        draw_frame_line(7 * cw, yb, 9 * cw, yb);
        write_frame_name(cw, yb + ch, top_label);
    }
    draw_frame_line(9 * cw, ya, 9 * cw, yb);
}

// Takes the rows' y from column 0 of the floor. A DXF drawing gets the span text set along the
// line between the two grid points, other outputs get it at a fixed column, halfway up the span.
void draw_plan_left_band(int floor, const grid_window_index& first,
                         const grid_window_index& last, const model_point& origin) {
    const int cw = figure_cell_width, ch = figure_cell_height, hc = figure_half_cell;
    for (int j = first.y; j < last.y; ++j) {
        const double a = vkcom.htbl[floor][j][0].za[1] - origin.y;
        const double b = vkcom.htbl[floor][j + 1][0].za[1] - origin.y;
        const double ya = paper_y(a), yb = paper_y(b);
        draw_left_step(ya, yb, j == last.y - 1, grid_name(1, j), grid_name(1, j + 1));
        const std::string span = length_text(b - a, span_bias);
        if (is_dxf_output())
            write_frame_length_along(figure_origin[0], ya, figure_origin[0], yb, 2.5 * ch, span);
        else
            write_frame_length(5 * cw, (ya + yb) / 2 + hc, span);
    }
}

void draw_elevation_left_band(int storey_skip) {
    const int cw = figure_cell_width, hc = figure_half_cell;
    const double* zz = vkcom.zz;
    // A lowest level at or below zero is lifted onto the drawing's base line: zz[0] = -500 gives a
    // raise of 500 for all levels. A positive zz[0] is not shifted and keeps its height above the
    // base.
    const double raise = zz[0] > 0.000001 ? 0.0 : std::fabs(zz[0]);
    // The tens digit is the switch: 9 / 10 is 0 and keeps the first storey, 10 / 10 is 1 and
    // leaves it out.
    const bool skip_first = storey_skip / 10 != 0;
    // Paper distance from level 0 to level 1; taking it off moves the drawn storeys down to close
    // the gap of the omitted one.
    const double lowering = skip_first ? paper_y(zz[1]) - paper_y(zz[0]) : 0.0;
    const int top = page_window_split[2];
    for (int k = skip_first ? 1 : 0; k < top; ++k) {
        const double ya = paper_y(zz[k] + raise) - lowering;
        const double yb = paper_y(zz[k + 1] + raise) - lowering;
        draw_left_step(ya, yb, k == top - 1, storey_label(k, vkcom.kai), top_storey_label());
        // The dimension is the plain difference of two levels, so neither raise nor lowering
        // changes the printed storey height.
        const std::string height = length_text(zz[k + 1] - zz[k], storey_height_bias);
        if (is_dxf_output())
            write_frame_length_along(9 * cw, ya, 9 * cw, yb, 0.0, height);
        else
            write_frame_length(5 * cw, (ya + yb) / 2 + hc, height);
    }
}

bool penthouse_counted_as_storey() { return vkcom.penthouse_as_fourth == 1; }

}  // namespace

std::string storey_label(int level, int penthouse_level) {
    if (vkcom.penthouse_flag != 0 && !penthouse_counted_as_storey() && level == penthouse_level)
        return "PH階";
    // Levels count from 0 and labels from 1: level 0 with an offset of 0 gives "1階", with an
    // offset of 1 "2階".
    return platform::format_text("%d階", level + vkcom.zone_info.storey_number_offset + 1);
}

std::string top_storey_label() {
    return vkcom.penthouse_flag == 0 || penthouse_counted_as_storey() ? "R階" : "PHR階";
}

// The window range and origin are fetched first because the bottom band and a plan's left band are
// drawn from them. An elevation's left band takes its levels from the model and the window split
// instead. Pen width and line style stay at 1 afterwards.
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

/*
 * Measures how many model millimetres a figure must show, fits them to the page and leaves scale
 * and origin in shared globals that the drawers read through to_paper_points. A set-up reserves
 * its cells, measures the extent and span limits, resets the page, which fits the scale, and then
 * places the origin. That order matters, because the fit needs extent and reserved cells and the
 * origin needs the final cell size. As there is one set of globals, a new set-up replaces the
 * figure before it. The report size functions instead compute their results without changing the
 * globals.
 */
#include "output/figure_page.h"

#include "model/building_model.h"
#include "output/grid_measures.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"

#include <algorithm>

int figure_span_limit_x = 0;
int figure_span_limit_y = 0;
int figure_cell_width = 9;
int figure_cell_height = 12;
int figure_half_cell = 6;
int figure_usable_size[2] = {0, 0};
int figure_origin[2] = {0, 0};
float figure_extent[2] = {0.0001f, 0.0001f};
float figure_scale = 1.0f;
// Height comes first here, the reverse of figure_usable_size and figure_extent, which start with
// the width.
int figure_page_size[2] = {1000, 1000};
int figure_reserved_cells[2] = {0, 0};

namespace {

// Extents start here, so that the fit never divides by 0.
constexpr float least_extent = 0.0001f;
// A report page of 1000 units with 12 columns and 5 rows reserved keeps 1000 - 14 × 9 = 874 units
// across and 1000 - 8 × 12 = 904 up for the drawing.
constexpr int page_units = 1000;
constexpr int report_reserved_columns = 12;
constexpr int report_reserved_rows = 5;
constexpr int figure_text_height = 14;
// The text cell of a figure on the printer or the screen.
constexpr int report_cell_width = 9;
constexpr int report_cell_height = 12;
// The figures of the members on the last grid line and on the top one reach beyond the
// reserved cells, by up to this many cells.
constexpr int outer_text_columns = 6;
constexpr int outer_text_rows = 3;

// The order carries meaning: measure_whole_grid treats a kind above elevation_y as unknown to the
// report set-up.
enum figure_kind {
    plan_figure = 0,
    elevation_x = 1,
    elevation_y = 2,
    projected_area_x = 10,
    projected_area_y = 11,
    roof_framing_plan = 12,
};

void start_setup(int reserved_columns, int reserved_rows) {
    figure_reserved_cells[0] = reserved_columns;
    figure_reserved_cells[1] = reserved_rows;
    set_pen_colour(0);
    set_text_height(figure_text_height);
}

// Must run after the cell size is set: 12 columns and 5 rows give (108, 60) with 9 x 12 cells, but
// (1080, 600) with DXF cells.
void set_figure_origin() {
    figure_origin[0] = figure_reserved_cells[0] * figure_cell_width;
    figure_origin[1] = figure_reserved_cells[1] * figure_cell_height;
}

// A figure that has a grid is fitted to a fresh page; without spans it is left unfitted.
int finish_setup(int kind) {
    // The roof framing plan is let through because measure_whole_grid sets its x span limit to 0
    // itself.
    if (kind != roof_framing_plan && (figure_span_limit_x == 0 || figure_span_limit_y == 0))
        return 0;
    reset_figure_page();
    set_figure_origin();
    return 1;
}

void set_extent(float x, float y) {
    figure_extent[0] = x;
    figure_extent[1] = y;
}

void set_span_limits(int x, int y) {
    figure_span_limit_x = x;
    figure_span_limit_y = y;
}

// The span sum of one direction widened to the roof outline beyond the grid's ends.
float widened_to_roof(float span_sum, double roof_min, double roof_max) {
    // The roof's far edge replaces the span sum when it reaches further, and an overhang before
    // the origin is added. Spans of 10000 with a roof from -500 to 10600 give 10600 + 500 = 11100;
    // a roof inside the grid leaves 10000.
    float width = span_sum;
    if (roof_max > width) width = static_cast<float>(roof_max);
    if (roof_min < 0.0) width -= static_cast<float>(roof_min);
    return width;
}

// The width both projected-area elevations and the roof framing plan are fitted to.
float wide_extent(const span_list_sum& spans_x, const span_list_sum& spans_y) {
    plane_point roof_min, roof_max;
    roof_outline_extent(roof_min, roof_max);
    return std::max(widened_to_roof(spans_x.sum_mm, roof_min.x, roof_max.x),
                    widened_to_roof(spans_y.sum_mm, roof_min.y, roof_max.y));
}

// Extent and span limits of a figure over the whole grid. The report set-up measures
// elevations from their lowest level and knows the plan and the two elevations only.
void measure_whole_grid(int kind, bool report_figure) {
    // Starts from the least extent so that a kind that is not measured below does not inherit the
    // size of the previous figure.
    set_extent(least_extent, least_extent);
    if (report_figure && kind > elevation_y) return;
    const building_shape_area& shape = vkcom.building_shape;
    const span_list_sum spans_x = sum_span_list(shape.span_lengths_x);
    const span_list_sum spans_y = sum_span_list(shape.span_lengths_y);
    const int top = elevation_top_level();
    const double lowest = lowest_level(vkcom.zz, top);
    // A report elevation covers top minus lowest level, an input one covers the top level counted
    // from 0: levels from -500 to 6000 give 6500 and 6000.
    const float height = static_cast<float>(vkcom.zz[top] - (report_figure ? lowest : 0.0));
    // The maximum height is multiplied by 1000 to match the millimetres of the levels, then
    // measured from the lowest level.
    const float projected_height =
        vkcom.storey_heights.maximum_height * 1000.0f - static_cast<float>(lowest);
    switch (kind) {
        case plan_figure:
            set_extent(least_extent + spans_x.sum_mm, least_extent + spans_y.sum_mm);
            set_span_limits(spans_x.count, spans_y.count);
            break;
        case elevation_x:
            set_extent(least_extent + spans_x.sum_mm, least_extent + height);
            set_span_limits(spans_x.count, top);
            break;
        case elevation_y:
            set_extent(least_extent + spans_y.sum_mm, least_extent + height);
            set_span_limits(spans_y.count, top);
            break;
        case projected_area_x:
            set_extent(wide_extent(spans_x, spans_y), projected_height);
            set_span_limits(spans_x.count, top);
            break;
        case projected_area_y:
            set_extent(wide_extent(spans_x, spans_y), projected_height);
            set_span_limits(spans_y.count, top);
            break;
        case roof_framing_plan:
            // Only the x extent is set. The y extent stays at 0.0001, so in practice the width
            // decides the scale of this figure.
            figure_extent[0] = wide_extent(spans_x, spans_y);
            figure_span_limit_x = 0;
            break;
        default:
            break;
    }
}

// A window width of the series, or the whole grid's extent of that direction when the
// split unit left no full window.
float window_extent(int window_width, const double* span_lengths) {
    if (window_width == 0) return least_extent + sum_span_list(span_lengths).sum_mm;
    return static_cast<float>(window_width);
}

float positive_extent(float extent) {
    return extent > 0.0f ? extent : least_extent;
}

// The extent a report figure of the current window series is fitted to: a plan the widest
// window of each direction, an elevation the wider of the two and the building height;
// other kinds keep the extent as it stands.
void series_extent(int kind, float& x, float& y) {
    // Both widths are worked out before x and y are written, and x and y may be figure_extent
    // itself, as begin_figure passes it.
    const building_shape_area& shape = vkcom.building_shape;
    const float width_x = window_extent(page_window_size[0], shape.span_lengths_x);
    const float width_y = window_extent(page_window_size[1], shape.span_lengths_y);
    x = figure_extent[0];
    y = figure_extent[1];
    if (kind == plan_figure) {
        x = width_x;
        y = width_y;
    } else if (kind == elevation_x || kind == elevation_y) {
        // Both elevation directions take the wider of the two widths, which gives them the same
        // scale.
        x = std::max(width_x, width_y);
        y = static_cast<float>(page_window_size[2]);
    }
    x = positive_extent(x);
    y = positive_extent(y);
}

// Fitted to the width unless the height would not fit.
float fitted_scale(int usable_width, int usable_height, float extent_x, float extent_y) {
    // On 874 x 904 usable units, an extent of 10000 x 8000 gives 0.0874 and a height of 699, which
    // fits. With 10000 x 20000 the height would be 1748, so the scale becomes 904 / 20000 =
    // 0.0452. Both extents must be above 0.
    float scale = static_cast<float>(usable_width) / extent_x;
    if (static_cast<float>(usable_height) < extent_y * scale)
        scale = static_cast<float>(usable_height) / extent_y;
    return scale;
}

int usable_width(int page_width, int reserved_columns, int cell_width) {
    return page_width - (reserved_columns + 2) * cell_width;
}

int usable_height(int page_height, int reserved_rows, int cell_height) {
    return page_height - (reserved_rows + 3) * cell_height;
}

}  // namespace

// The cell size has to be chosen before the fit, which subtracts the reserved cells from the page.
void reset_figure_page() {
    figure_page_size[0] = page_units;
    figure_page_size[1] = page_units;
    const bool dxf = is_dxf_output() != 0;
    figure_cell_width = dxf ? 90 : report_cell_width;
    figure_cell_height = dxf ? 120 : report_cell_height;
    figure_half_cell = figure_cell_height / 2;
    fit_figure_scale();
}

void fit_figure_scale() {
    // A DXF drawing returns early with model units, so figure_usable_size keeps the values of the
    // last fit.
    if (is_dxf_output()) {
        figure_scale = 1.0f;
        return;
    }
    figure_usable_size[0] =
        usable_width(figure_page_size[1], figure_reserved_cells[0], figure_cell_width);
    figure_usable_size[1] =
        usable_height(figure_page_size[0], figure_reserved_cells[1], figure_cell_height);
    figure_scale =
        fitted_scale(figure_usable_size[0], figure_usable_size[1], figure_extent[0], figure_extent[1]);
}

void set_figure_page_box(int page_width, int page_height, int16_t m) {
    figure_page_size[0] = page_height;
    figure_page_size[1] = page_width;
    figure_cell_height = m;
    // Integer halves: a cell height of 15 gives a width and a half cell of 7. The origin is not
    // moved here, so a caller that changes the cell size must call set_figure_origin afterwards.
    figure_cell_width = m / 2;
    figure_half_cell = m / 2;
    fit_figure_scale();
}

// Scales the 14-unit text of a 12-unit cell: 14 for report cells, 140 for DXF cells. The cast
// comes first so that other cell heights keep their fraction.
double figure_text_row() {
    return static_cast<double>(figure_cell_height) * figure_text_height / report_cell_height;
}

int setup_figure_extent(int kind) {
    start_setup(report_reserved_columns, report_reserved_rows);
    measure_whole_grid(kind, true);
    set_text_height(figure_text_height);
    return finish_setup(kind);
}

int setup_figure_by_kind(int kind, int reserved_columns, int reserved_rows) {
    start_setup(reserved_columns, reserved_rows);
    measure_whole_grid(kind, false);
    return finish_setup(kind);
}

int setup_input_figure(int kind, int reserved_columns, int reserved_rows) {
    set_text_height(figure_text_height);
    return setup_figure_by_kind(kind, reserved_columns, reserved_rows);
}

int setup_input_figure_in_box(int kind, int reserved_columns, int reserved_rows, int page_width,
                              int page_height, int16_t cell_height) {
    // The set-up first fits the standard page and the box then replaces page, cells and scale. The
    // origin is set again because it was computed from the standard cells. This happens even when
    // the result is 0.
    int result = setup_figure_by_kind(kind, reserved_columns, reserved_rows);
    set_figure_page_box(page_width, page_height, cell_height);
    set_figure_origin();
    return result;
}

// Takes only the extent from the window series; the span limits must already be there from an
// earlier measurement. When they are 0 it returns before the fit, with extent and reserved cells
// already changed.
int begin_figure(int kind) {
    series_extent(kind, figure_extent[0], figure_extent[1]);
    start_setup(report_reserved_columns, report_reserved_rows);
    if (figure_span_limit_x == 0 || figure_span_limit_y == 0) return 0;
    set_text_height(figure_text_height);
    reset_figure_page();
    set_figure_origin();
    return 1;
}

// Uses the fixed report page and cells rather than the current ones, so it can be asked for while
// another figure is set up. For kinds other than 0 to 2 the result still depends on the current
// figure_extent.
float report_figure_scale(int kind) {
    float extent_x = 0.0f;
    float extent_y = 0.0f;
    series_extent(kind, extent_x, extent_y);
    return fitted_scale(usable_width(page_units, report_reserved_columns, report_cell_width),
                        usable_height(page_units, report_reserved_rows, report_cell_height),
                        extent_x, extent_y);
}

figure_box report_figure_box(int kind) {
    float extent_x = 0.0f;
    float extent_y = 0.0f;
    series_extent(kind, extent_x, extent_y);
    const float scale = report_figure_scale(kind);
    // A figure fitted to the width takes 20 × 9 + 874 = 1054 units across, the same as
    // report_figure_page_width; one fitted to the height takes 11 × 12 + 904 = 1036 up.
    return {(report_reserved_columns + 2 + outer_text_columns) * report_cell_width + extent_x * scale,
            (report_reserved_rows + 3 + outer_text_rows) * report_cell_height + extent_y * scale};
}

double report_figure_page_width() {
    return page_units + outer_text_columns * report_cell_width;
}

// With origin 108 and scale 0.0874, x = 10000 lands at 982. Each coordinate is read only for its
// own result, so input and output may be the same array.
void to_paper_points(int n, const model_point* input, model_point* output) {
    for (int i = 0; i < n; ++i) {
        output[i].x = figure_origin[0] + input[i].x * figure_scale;
        output[i].y = figure_origin[1] + input[i].y * figure_scale;
    }
}

float get_figure_scale() {
    return figure_scale;
}

// The origin stays, so the drawing contracts towards it. The factor adds up over calls, two giving
// 0.81, and the next fit overwrites it.
void shrink_figure_scale() {
    figure_scale *= 0.9f;
}

// Counted down from the reserved rows: 8 rows of height 12 give 24, 30, 54, 66 and 72. With fewer
// than six rows row1 is negative.
void get_figure_caption_rows(double& row1, double& row2, double& row3, double& row4, double& row5) {
    const int rows = figure_reserved_cells[1];
    const int ch = figure_cell_height;
    const int hc = figure_half_cell;
    row1 = (rows - 6) * ch;
    row2 = (rows - 5) * ch - hc;
    row3 = (rows - 4) * ch + hc;
    row4 = (rows - 3) * ch + hc;
    row5 = (rows - 2) * ch;
}

// Both corners start at the origin and only move outwards, so a model without roof planes gives a
// box of zero size and widened_to_roof then returns the plain span sum.
void roof_outline_extent(plane_point& min_corner, plane_point& max_corner) {
    min_corner = {0.0, 0.0};
    max_corner = {0.0, 0.0};
    for (const roof_storey& storey : vkcom.roof_model) {
        // Clamped so that a plane count outside the array's capacity cannot lead the loop past its
        // end; a negative count reads as no planes.
        const int planes = std::clamp(storey.plane_count, 0, roof_plane_capacity);
        for (int p = 0; p < planes; ++p) {
            const roof_plane& plane = storey.planes[p];
            const int vertices = plane_vertex_count(plane);
            for (int v = 0; v < vertices; ++v) {
                const model_point point = plane_vertex(plane, v);
                min_corner.x = std::min(min_corner.x, point.x);
                min_corner.y = std::min(min_corner.y, point.y);
                max_corner.x = std::max(max_corner.x, point.x);
                max_corner.y = std::max(max_corner.y, point.y);
            }
        }
    }
}

void figure_start_hook(int, int, int) {}

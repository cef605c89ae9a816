// The bearing-wall plan.
#include "output/wall_plan.h"

#include "geometry/plan_geometry.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/member_marks.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "geometry/plane_geometry.h"
#include "output/window_members.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double wall_end_gap = 50.0;      // mm left open at each end of a wall
constexpr float wall_quantity_cap = 5.0f;  // largest multiplier the wall-quantity plan counts
constexpr double reduction_shown_above = 0.0001;

// Quantity numbers of the centre of gravity and the centre of rigidity, by plan kind.
constexpr int centre_quantities[3][2] = {{25, 26}, {20, 21}, {43, 44}};

// Quarter-division data of the storey results: position k (0-2) or the building length
// (k = 3) of direction d, in metres.
double quarter_value(const storey_result_record& result, int d, int k) {
    return result.storey_part_values[13 + 64 * d + 16 * k];
}

model_point node_point(int floor, int iy, int ix) {
    const double* za = vkcom.htbl[floor][iy][ix].za;
    return {za[0], za[1], 0.0};
}

bool valid_floor(int floor) { return floor >= 0 && floor < storey_slot_count; }

bool valid_grid_number(int number) { return number >= 1 && number <= node_grid_size; }

void draw_paper_line(const model_point& a, const model_point& b) { draw_line(a.x, a.y, b.x, b.y); }

void draw_paper_circle(const model_point& centre, double radius) {
    draw_circle(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

// The quarter line through position k of direction d, clipped to the window outline; false
// when it does not cross the window.
bool quarter_line_in_window(const model_point& start, const model_point& end,
                            const model_point outline[4], model_point clipped[2]) {
    int found = 0;
    model_point crossings[4];
    for (int edge = 0; edge < 4; ++edge) {
        model_point crossing;
        if (intersect_lines(outline[edge], outline[(edge + 1) % 4], start, end, crossing) == 0)
            crossings[found++] = crossing;
    }
    if (found == 1) {
        for (const model_point& line_end : {start, end}) {
            const bool inside = point_in_window_extent({line_end.x, line_end.y}) == 0;
            const bool differs = values_differ(line_end.x, crossings[0].x) != 0 ||
                                 values_differ(line_end.y, crossings[0].y) != 0;
            if (inside && differs) {
                crossings[found++] = line_end;
                break;
            }
        }
    }
    if (found != 2) return false;
    clipped[0] = crossings[0];
    clipped[1] = crossings[1];
    return true;
}

// Page positions of the quarter-division lines a wall's values must keep clear of: x of the
// lines across the walls along X, y of those across the walls along Y. None on a plan
// without them.
struct quarter_line_positions {
    std::vector<double> across_x;
    std::vector<double> across_y;
};

quarter_line_positions quarter_lines_on_page(int floor) {
    quarter_line_positions lines;
    const storey_result_record& result = vkcom.kcal[floor];
    for (int k = 0; k < 3; ++k) {
        lines.across_x.push_back(window_paper_point(quarter_value(result, 0, k) * 1000.0, 0.0).x);
        lines.across_y.push_back(window_paper_point(0.0, quarter_value(result, 1, k) * 1000.0).y);
    }
    return lines;
}

// How far the values standing over [low, high] along their wall move along it to keep a
// quarter cell clear of a line crossing there: to the side of the line away from it, the
// side where the wall's middle lies.
double shift_clear_of(double low, double high, double middle, const std::vector<double>& lines) {
    const double gap = figure_half_cell / 2.0;
    for (double line : lines)
        if (line > low - gap && line < high + gap) return line >= middle ? line - gap - high : line + gap - low;
    return 0.0;
}

double text_width(const std::string& text) { return static_cast<double>(text.size()) * figure_cell_width; }

// The wall's multiplier (and the reduction of its stiffness) beside the middle of its page
// line `ends`, clear of the line: above a wall along X with the reduction below it, right of
// a wall along Y with the reduction under the multiplier. Moved along the wall off a
// quarter-division line.
void write_wall_values(const bearing_wall_record& wall, int kind, const model_segment& ends,
                       const quarter_line_positions& quarters) {
    const double row = figure_text_row(), gap = figure_half_cell / 2.0;
    const model_point middle{(ends.start.x + ends.end.x) / 2, (ends.start.y + ends.end.y) / 2, 0.0};
    const bool along_x = std::fabs(ends.end.x - ends.start.x) >= std::fabs(ends.end.y - ends.start.y);
    const float ratio = kind == 0 ? std::min(wall.bai, wall_quantity_cap) : wall.bai;
    const std::string ratio_text = platform::format_text("%.1f", ratio);
    const double r1 = wall.stiffness_reduction(), r2 = wall.beam_reduction;
    const bool with_factor = kind != 0 && (r1 > reduction_shown_above || r2 > reduction_shown_above);
    const std::string factor = with_factor ? platform::format_text("(%.2f)", (1.0 - r1) * (1.0 - r2)) : "";
    set_dxf_layer(dxf_layer::values);
    if (along_x) {
        const double ratio_left = centred_text_x(middle.x, ratio_text);
        const double factor_left = centred_text_x(middle.x, factor) + figure_cell_width;
        const double low = with_factor ? std::min(ratio_left, factor_left) : ratio_left;
        const double high = std::max(ratio_left + text_width(ratio_text), factor_left + text_width(factor));
        const double shift = shift_clear_of(low, high, middle.x, quarters.across_x);
        draw_text(ratio_left + shift, middle.y + row + gap, ratio_text);
        if (with_factor) draw_text(factor_left + shift, middle.y - gap, factor);
        return;
    }
    const double top = middle.y + row / 2, bottom = top - (with_factor ? 2 : 1) * row;
    const double shift = shift_clear_of(bottom, top, middle.y, quarters.across_y);
    const double beside_y = middle.x + figure_cell_width;
    draw_text(beside_y, top + shift, ratio_text);
    if (with_factor) draw_text(beside_y, top - row + shift, factor);
}

// The wall clipped to the window, 50 mm short at both ends; its page ends through `ends`.
// False when nothing of it lies in the window.
bool draw_wall_line(int floor, const bearing_wall_record& wall, const grid_window_index& first,
                    const grid_window_index& last, model_segment& ends) {
    grid_run run;
    if (!clip_run_to_window(run_of(wall), first, last, run)) return false;
    const model_point a = node_point(floor, run.start_y - 1, run.start_x - 1);
    const model_point b = node_point(floor, run.end_y - 1, run.end_x - 1);
    model_segment trimmed;
    trim_segment({a, b}, wall_end_gap, trimmed);
    ends.start = window_paper_point(trimmed.start.x, trimmed.start.y);
    ends.end = window_paper_point(trimmed.end.x, trimmed.end.y);
    set_dxf_layer(dxf_layer::walls);
    draw_paper_line(ends.start, ends.end);
    return true;
}

// The bearing walls of the window, with their multipliers by plan kind when asked.
void sweep_walls(int floor, bool with_values, int kind, const grid_window_index& first,
                 const grid_window_index& last, const quarter_line_positions& quarters = {}) {
    set_pen_width(3);
    set_line_style(1);
    for (int iy = first.y; iy <= last.y; ++iy)
        for (int ix = first.x; ix <= last.x; ++ix)
            for (int direction = 0; direction < 2; ++direction) {
                const int number = window_member_number(vkcom.htbl[floor][iy][ix].tw[direction],
                                                        direction, iy, ix, first);
                model_segment ends;
                if (number == 0 ||
                    !draw_wall_line(floor, vkcom.w_h[floor][number - 1], first, last, ends))
                    continue;
                if (with_values) write_wall_values(vkcom.w_h[floor][number - 1], kind, ends, quarters);
            }
}

// The walls with their values kept clear of the quarter-division lines `quarters`, the
// columns and, in mode 2, the centre markers of the window.
void draw_members(int mode, int kind, int floor, const quarter_line_positions& quarters) {
    grid_window_index first, last;
    get_page_window_range(first, last);
    sweep_walls(floor, true, kind, first, last, quarters);
    draw_columns(floor, first, last, 50.0);
    if (mode == 2) draw_centre_markers(floor, kind, first, last);
    set_pen_width(1);
    set_line_style(1);
}

// Whether a grid line along Y of the window, where a wall may stand, passes within r of
// page x.
bool on_grid_line_along_y(double x, double r, int floor, const grid_window_index& first,
                          const grid_window_index& last) {
    for (int ix = first.x; ix <= last.x; ++ix)
        if (std::abs(node_paper_point(floor, first.y, ix).x - x) < r) return true;
    return false;
}

// Page x where a centre's coordinates start: centred under its marker of radius r, or,
// where the centre stands on a grid line whose wall would strike them, beside the marker
// towards the middle of the window, over the plan. `x_mm` is the centre's model x.
double centre_label_x(const model_point& marker, double r, double x_mm, const std::string& text,
                      int floor, const grid_window_index& first, const grid_window_index& last) {
    if (!on_grid_line_along_y(marker.x, r, floor, first, last)) return centred_text_x(marker.x, text);
    const double window_middle_mm = (window_node_extent[0] + window_node_extent[2]) / 2.0;
    if (x_mm <= window_middle_mm) return marker.x + r;
    return marker.x - r - static_cast<double>(text.size()) * figure_cell_width;
}

// A rectangle on the paper, y upwards.
struct paper_box {
    double left, bottom, right, top;
};

bool operator==(const paper_box& a, const paper_box& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

bool boxes_meet(const paper_box& a, const paper_box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A centre drawn on the plan: its marker's extent, and its coordinates with where they start
// and the marker's middle they are placed by.
struct centre_marker {
    paper_box mark;
    std::string text;
    double label_x;
    double centre_y;
};

}  // namespace

void draw_walls(int floor, const grid_window_index& first, const grid_window_index& last) {
    sweep_walls(floor, false, 0, first, last);
}

void draw_columns(int floor, const grid_window_index& first, const grid_window_index& last,
                  double dxf_radius) {
    const double radius = is_dxf_output() ? dxf_radius : 5.0;
    set_dxf_layer(dxf_layer::columns);
    for (int iy = first.y; iy <= last.y; ++iy)
        for (int ix = first.x; ix <= last.x; ++ix) {
            const column_record* column = plan_column_at_node(floor, iy, ix);
            if (column != nullptr)
                draw_paper_circle(node_paper_point(floor, column->grid_y - 1, column->grid_x - 1),
                                  radius);
        }
}

const column_record* plan_column_at_node(int floor, int iy, int ix) {
    const column_record* column = column_at_node(floor, iy, ix);
    if (column == nullptr || !valid_grid_number(column->grid_x) || !valid_grid_number(column->grid_y))
        return nullptr;
    return column;
}

// The centre of gravity (a circle in a circle) and the centre of rigidity (a crossed
// circle) with their coordinates, where they lie in the window. A label stands under its
// marker, or above it where the other centre's marker or label would cover it there.
void draw_centre_markers(int floor, int kind, const grid_window_index& first,
                         const grid_window_index& last) {
    set_pen_width(1);
    set_line_style(1);
    compute_window_node_extent(floor, first, last);
    const storey_result_record& result = vkcom.kcal[floor];
    const double r = is_dxf_output() ? 100.0 : 10.0;
    std::vector<centre_marker> markers;
    for (int which = 0; which < 2; ++which) {
        const int q = centre_quantities[std::clamp(kind, 0, 2)][which];
        const double x_m = result.direction_values[1][q], y_m = result.direction_values[0][q];
        if (point_in_window_extent({x_m * 1000.0, y_m * 1000.0}) != 0) continue;
        const model_point p = window_paper_point(x_m * 1000.0, y_m * 1000.0);
        set_dxf_layer(dxf_layer::columns);
        draw_paper_circle(p, r);
        if (which == 0) {
            draw_paper_circle(p, r / 2);
        } else {
            draw_line(p.x - r, p.y, p.x + r, p.y);
            draw_line(p.x, p.y - r, p.x, p.y + r);
        }
        const std::string text = platform::format_text("(%.2f,%.2f)", x_m, y_m);
        const double label_x = centre_label_x(p, r, x_m * 1000.0, text, floor, first, last);
        markers.push_back({paper_box{p.x - r, p.y - r, p.x + r, p.y + r}, text, label_x, p.y});
    }
    // What each label must stay clear of: the markers, then the labels placed. Two centres
    // at one point share the one label there.
    std::vector<std::pair<paper_box, std::string>> taken;
    for (const centre_marker& marker : markers) taken.push_back({marker.mark, ""});
    set_dxf_layer(dxf_layer::values);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const centre_marker& marker = markers[i];
        const double width = static_cast<double>(marker.text.size()) * figure_cell_width;
        // The text's top edge: under the marker, else clear above it.
        const double under = marker.centre_y - figure_cell_height;
        const double above = marker.centre_y + 1.5 * r + figure_cell_height;
        const auto label_box = [&](double top) {
            return paper_box{marker.label_x, top - figure_cell_height, marker.label_x + width, top};
        };
        const auto clear = [&](const paper_box& box) {
            for (std::size_t j = 0; j < taken.size(); ++j) {
                const bool same_label = taken[j].second == marker.text && taken[j].first == box;
                if (j != i && !same_label && boxes_meet(box, taken[j].first)) return false;
            }
            return true;
        };
        const double top = clear(label_box(under)) || !clear(label_box(above)) ? under : above;
        taken.push_back({label_box(top), marker.text});
        draw_text(marker.label_x, top, marker.text);
    }
}

int draw_wall_plan_figure(int mode, int kind, int quarter_lines, int floor) {
    if (!valid_floor(floor) || begin_figure(0) == 0) return 0;
    figure_start_hook(0, 0, floor);
    draw_figure_axes(axes_plan, floor, 0);
    if (quarter_lines) draw_quarter_division_lines(floor);
    draw_members(mode, kind, floor, quarter_lines ? quarter_lines_on_page(floor) : quarter_line_positions{});
    return 1;
}

void draw_quarter_division_lines(int floor) {
    grid_window_index first, last;
    get_page_window_range(first, last);
    compute_window_node_extent(floor, first, last);
    const model_point outline[4] = {node_point(floor, first.y, first.x),
                                    node_point(floor, first.y, last.x),
                                    node_point(floor, last.y, last.x),
                                    node_point(floor, last.y, first.x)};
    const storey_result_record& result = vkcom.kcal[floor];
    const double length_x = quarter_value(result, 0, 3) * 1000.0;
    const double length_y = quarter_value(result, 1, 3) * 1000.0;
    for (int d = 0; d < 2; ++d) {
        set_line_style(d == 0 ? 2 : 4);
        for (int k = 0; k < 3; ++k) {
            const double at = quarter_value(result, d, k) * 1000.0;
            const model_point start = d == 0 ? model_point{at, 0.0, 0.0} : model_point{0.0, at, 0.0};
            const model_point end =
                d == 0 ? model_point{at, length_y, 0.0} : model_point{length_x, at, 0.0};
            model_point clipped[2];
            if (!quarter_line_in_window(start, end, outline, clipped)) continue;
            draw_paper_line(window_paper_point(clipped[0].x, clipped[0].y),
                            window_paper_point(clipped[1].x, clipped[1].y));
        }
    }
    set_line_style(0);
}

void draw_wall_plan_members(int mode, int kind, int floor) {
    if (valid_floor(floor)) draw_members(mode, kind, floor, {});
}

// The horizontal-force axial-force plan, the uplift plan and the long-term axial-force and
// centroid plans.
#include "report/axial_force_plans.h"

#include "calc/member_design/column_factors.h"
#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/wall_plan.h"
#include "output/window_points.h"
#include "platform/text.h"
#include "report/column_value_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Radii of the column circles in a DXF file.
constexpr double horizontal_plan_column_radius = 30.0;
constexpr double long_term_plan_column_radius = 50.0;
constexpr float smallest_value = 1e-8f;  // kN; smaller values are not written

bool valid_axial_storey(int storey) { return storey >= 0 && storey < storey_slot_count; }

// The page window's nodes.
struct window_range {
    grid_window_index first;
    grid_window_index last;
};

// The figure with its axes; false when the grid has no spans and nothing is drawn.
bool begin_column_plan(int storey) {
    if (!valid_axial_storey(storey) || begin_figure(0) == 0) return false;
    figure_start_hook(0, 0, storey);
    draw_figure_axes(axes_plan, storey, 0);
    return true;
}

// The bearing walls and column circles of the window, leaving pen width 3 and line style 1.
window_range draw_walls_and_columns(int storey, double dxf_column_radius) {
    window_range w;
    get_page_window_range(w.first, w.last);
    set_pen_width(3);
    set_line_style(1);
    draw_walls(storey, w.first, w.last);
    draw_columns(storey, w.first, w.last, dxf_column_radius);
    return w;
}

// A column of the window with the axial forces of its node.
struct column_forces {
    int ix = 0;
    int iy = 0;
    const node_force_record* forces = nullptr;
    model_point paper;  // the column's page point
};

// Calls write for every column of the window whose node has a node-force record, with the
// DXF layer set for values.
template <typename Write>
void for_each_column_with_forces(int storey, const window_range& w, Write write) {
    set_layer_for_dxf(dxf_layer::values);
    for (int iy = w.first.y; iy <= w.last.y; ++iy)
        for (int ix = w.first.x; ix <= w.last.x; ++ix) {
            const column_record* column = plan_column_at_node(storey, iy, ix);
            if (column == nullptr) continue;
            column_forces c;
            c.forces = node_force_entry(vkcom.htbl[storey][iy][ix]);
            if (c.forces == nullptr) continue;
            c.ix = ix;
            c.iy = iy;
            c.paper = node_paper_point(storey, column->grid_y - 1, column->grid_x - 1);
            write(c);
        }
}

void end_plan() {
    set_pen_width(1);
    set_line_style(1);
}

std::string kn_text(float value) { return platform::format_text("%.3f", static_cast<double>(value)); }

// First value of the (X, Y) pair of forces the kind shows.
int horizontal_force_position(int kind) {
    switch (kind) {
        case seismic_stress_forces: return node_force_seismic_wall_end_force;
        case wind_stress_forces: return node_force_wind_wall_end_force;
        default: return node_force_wall_end_force;
    }
}

// The long-term axial force of the node; with snow (kind 2) its long-term share added.
float long_term_axial_force(const node_force_record& forces, int kind) {
    float value = forces.values[node_force_n];
    if (kind == 2)
        value += forces.values[node_force_ns] * vkcom.general_items.long_term_snow_reduction * 0.01f;
    return value;
}

// In a DXF file the total of the window's long-term forces, five rows above the node at the
// first grid line in X and the last in Y.
void write_total_in_dxf(int storey, float total) {
    if (is_dxf_output() == 0) return;
    const int top_y = std::clamp(figure_span_limit_y, 0, node_grid_size - 1);
    const double x = vkcom.htbl[storey][0][0].za[0];
    const double y = vkcom.htbl[storey][top_y][0].za[1];
    const model_point p = window_paper_point(x, y);
    set_layer_for_dxf(dxf_layer::values);
    draw_text(p.x, p.y + 5 * figure_cell_height,
              platform::format_text("鉛直軸力合計 %.3f(kN)", static_cast<double>(total)));
}

}  // namespace

int draw_horizontal_axial_force_plan(int storey, int kind) {
    if (!begin_column_plan(storey)) return 0;
    const window_range w = draw_walls_and_columns(storey, horizontal_plan_column_radius);
    const int position = horizontal_force_position(kind);
    for_each_column_with_forces(storey, w, [position](const column_forces& c) {
        const float x = c.forces->values[position], y = c.forces->values[position + 1];
        if (std::fabs(x) > smallest_value) write_above_column(c.paper, kn_text(x));
        if (std::fabs(y) > smallest_value) write_below_column(c.paper, kn_text(y));
    });
    end_plan();
    return 1;
}

int draw_uplift_plan(int storey) {
    if (!begin_column_plan(storey)) return 0;
    const window_range w = draw_walls_and_columns(storey, horizontal_plan_column_radius);
    for_each_column_with_forces(storey, w, [storey](const column_forces& c) {
        float beta[2];
        get_column_buckling_factors(c.ix, c.iy, storey, beta);
        const float* v = c.forces->values;
        const float held_down = v[node_force_seismic_total];
        const float x = -beta[0] * v[node_force_wall_end_force] - held_down;
        const float y = -beta[1] * v[node_force_wall_end_force + 1] - held_down;
        if (x > smallest_value) write_above_column(c.paper, kn_text(x));
        if (y > smallest_value) write_below_column(c.paper, kn_text(y));
    });
    end_plan();
    return 1;
}

int draw_column_axial_force_plan(int mode, int kind, int storey) {
    if (!begin_column_plan(storey)) return 0;
    const int snow_kind = kind == 2 ? 2 : 1;
    const window_range w = draw_walls_and_columns(storey, long_term_plan_column_radius);
    float total = 0.0f;
    for_each_column_with_forces(storey, w, [mode, snow_kind, &total](const column_forces& c) {
        const float value = long_term_axial_force(*c.forces, snow_kind);
        write_above_column(c.paper, kn_text(value));
        total += value;
        if (mode == 0)
            write_below_column(c.paper,
                               "(" + kn_text(c.forces->values[node_force_seismic_total]) + ")");
    });
    write_total_in_dxf(storey, total);
    end_plan();
    if (mode == 1) draw_centre_markers(storey, snow_kind, w.first, w.last);
    return 1;
}

int sum_column_axial_forces(int kind, int storey, float& total) {
    total = 0.0f;
    if (!valid_axial_storey(storey)) return 0;
    const int last_x = std::min(vkcom.spnmax[0], node_grid_size) - 1;
    const int last_y = std::min(vkcom.spnmax[1], node_grid_size) - 1;
    for (int iy = 0; iy <= last_y; ++iy)
        for (int ix = 0; ix <= last_x; ++ix) {
            if (plan_column_at_node(storey, iy, ix) == nullptr) continue;
            const node_force_record* forces = node_force_entry(vkcom.htbl[storey][iy][ix]);
            if (forces != nullptr) total += long_term_axial_force(*forces, kind);
        }
    return 0;
}

// The uplift plan at the bearing walls' allowable strength.
#include "report/allowable_uplift_plan.h"

#include "calc/member_design/column_factors.h"
#include "drawings/joint_plan_parts.h"
#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/draw_primitives.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/member_marks.h"
#include "output/pen_font.h"
#include "output/wall_plan.h"
#include "platform/text.h"
#include "report/column_value_texts.h"

#include <algorithm>
#include <cmath>

namespace {

// Passed to trim_segment for both ends, so a wall 910 mm between its nodes is drawn 810 mm long.
constexpr double wall_end_gap = 50.0;     // mm left open at each end of a wall
constexpr double column_radius = 5.0;     // page units
constexpr float smallest_uplift = 1e-8f;  // kN

// Storeys index vkcom arrays directly, so both public functions test the range before anything is
// read.
bool valid_storey(int storey) { return storey >= 0 && storey < storey_slot_count; }

// The numbers of a run count from 1, so 1 to node_grid_size is allowed; one number outside rejects
// the whole wall before its nodes are looked up.
bool on_node_grid(const grid_run& run) {
    for (int number : {run.start_x, run.start_y, run.end_x, run.end_y})
        if (number < 1 || number > node_grid_size) return false;
    return true;
}

// The bearing wall of direction d starting at the node, as one line between its end nodes
// 50 mm short of each.
void draw_wall_starting_at(int storey, const node_record& node, int d) {
    // tw holds a wall number counted from 1: number 1 reads w_h[storey][0], and a number below 1
    // draws nothing.
    const int number = node.tw[d];
    if (number < 1 || number > members_per_storey) return;
    const bearing_wall_record& wall = vkcom.w_h[storey][number - 1];
    const grid_run run = run_of(wall);
    if (!is_live(wall) || !on_node_grid(run)) return;
    model_segment trimmed;
    trim_segment(run_nodes(storey, run), wall_end_gap, trimmed);
    draw_page_segment({figure_paper_point(trimmed.start.x, trimmed.start.y),
                       figure_paper_point(trimmed.end.x, trimmed.end.y)});
}

// The column's circle and, with a node-force record, its uplift values.
void draw_column_uplift(int storey, int iy, int ix) {
    const column_record* column = plan_column_at_node(storey, iy, ix);
    if (column == nullptr) return;
    const model_point node = grid_node_plan_point(storey, column->grid_x, column->grid_y);
    const model_point p = figure_paper_point(node.x, node.y);
    draw_circle(p.x - column_radius, p.y - column_radius, p.x + column_radius,
                p.y + column_radius);
    // The circle is already drawn here, so a column without a force record still shows on the
    // plan, only without values.
    const node_force_record* forces = node_force_entry(vkcom.htbl[storey][iy][ix]);
    if (forces == nullptr) return;
    float beta[2];
    // This call takes ix before iy, the reverse of the other node lookups here.
    get_column_buckling_factors(ix, iy, storey, beta);
    const float* v = forces->values;
    const float held_down = v[node_force_n];
    // The sign of the wall force is dropped before the long-term force is taken off. With a force
    // of -12, a beta of 0.5 and 4 held down, 12 * 0.5 - 4 gives 2.000; with a force of 4 the
    // result is -2 and nothing is written.
    const float x = std::fabs(v[node_force_wall_end_force_2]) * beta[0] - held_down;
    const float y = std::fabs(v[node_force_wall_end_force_2 + 1]) * beta[1] - held_down;
    if (x > smallest_uplift) write_above_column(p, platform::format_text("%.3f", static_cast<double>(x)));
    if (y > smallest_uplift) write_below_column(p, platform::format_text("%.3f", static_cast<double>(y)));
}

}  // namespace

int draw_allowable_uplift_plan(int storey) {
    // The storey is tested first, so a bad one returns 0 without touching the figure setup.
    if (!valid_storey(storey) || setup_figure_extent(0) == 0) return 0;
    figure_start_hook(0, 0, storey);
    draw_figure_axes(axes_plan, storey, 0);
    draw_allowable_uplift_values(storey);
    return 1;
}

void draw_allowable_uplift_values(int storey) {
    if (!valid_storey(storey)) return;
    set_pen_width(3);
    set_line_style(1);
    // The limits are inclusive indices. Clamping keeps them inside the node table, and a negative
    // limit becomes 0, so the first node is still visited.
    const int last_x = std::clamp(figure_span_limit_x, 0, node_grid_size - 1);
    const int last_y = std::clamp(figure_span_limit_y, 0, node_grid_size - 1);
    for (int iy = 0; iy <= last_y; ++iy)
        for (int ix = 0; ix <= last_x; ++ix) {
            for (int d = 0; d < 2; ++d) draw_wall_starting_at(storey, vkcom.htbl[storey][iy][ix], d);
            draw_column_uplift(storey, iy, ix);
        }
    // Puts the pen back to width 1 and style 1, so that the width of 3 does not carry over into
    // later drawing.
    set_pen_width(1);
    set_line_style(1);
}

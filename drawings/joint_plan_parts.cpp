// What the joint plans share.
#include "drawings/joint_plan_parts.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/pen_font.h"

namespace {

constexpr double through_column_radius = 100.0;  // mm
// Tested as a bit, so other bits of OPT do not matter: 3 counts as a through column, 2 does not.
constexpr int through_column_bit = 1;

}  // namespace

model_point figure_paper_point(double x, double y) {
    // The conversion works on arrays, so a single point is passed as an array of one.
    const model_point plan{x, y, 0.0};
    model_point paper;
    to_paper_points(1, &plan, &paper);
    return paper;
}

model_point grid_node_plan_point(int floor, int grid_x, int grid_y) {
    // Takes grid numbers from 1 and swaps the order, as the table is indexed by y first: grid x 3,
    // y 2 reads [1][2]. Passing a 0 would index before the table.
    const double* za = vkcom.htbl[floor][grid_y - 1][grid_x - 1].za;
    return {za[0], za[1], 0.0};
}

model_segment run_nodes(int floor, const grid_run& run) {
    return {grid_node_plan_point(floor, run.start_x, run.start_y),
            grid_node_plan_point(floor, run.end_x, run.end_y)};
}

void draw_page_segment(const model_segment& segment) {
    draw_line(segment.start.x, segment.start.y, segment.end.x, segment.end.y);
}

model_point node_point_on_paper(int floor, int iy, int ix, plan_to_paper to_paper) {
    const double* za = vkcom.htbl[floor][iy][ix].za;
    return to_paper(za[0], za[1]);
}

bool is_through_column(const column_record& column) {
    return (column.OPT & through_column_bit) != 0;
}

bool draw_through_column_circles(int floor, const grid_window_index& first,
                                 const grid_window_index& last, plan_to_paper to_paper) {
    // Scaled to page units once for the whole loop: 100 mm at a scale of 0.01 gives 1.
    const double radius = through_column_radius * get_figure_scale();
    bool drawn = false;
    set_dxf_layer(dxf_layer::columns);
    for (int ix = first.x; ix <= last.x; ++ix)
        for (int iy = first.y; iy <= last.y; ++iy) {
            const column_record* column = column_at_node(floor, iy, ix);
            // The null test must stay first, since the flag is read through the pointer.
            if (column == nullptr || !is_through_column(*column)) continue;
            const model_point c = node_point_on_paper(floor, iy, ix, to_paper);
            // The circle is given by two opposite corners of its bounding square, not by centre
            // and radius.
            draw_circle(c.x - radius, c.y - radius, c.x + radius, c.y + radius);
            drawn = true;
        }
    return drawn;
}

void draw_column_square(const model_point& centre, double half) {
    const double left = centre.x - half, right = centre.x + half;
    const double bottom = centre.y - half, top = centre.y + half;
    draw_line(left, bottom, right, bottom);
    draw_line(right, bottom, right, top);
    draw_line(right, top, left, top);
    draw_line(left, top, left, bottom);
}

// Members of a storey placed in the current page window.
#include "report/placed_members.h"

#include "output/draw_primitives.h"
#include "output/figure_page.h"

#include <cmath>

namespace {

// Radius in model units, converted to page units only when the circle is drawn.
constexpr double column_circle_radius = 50.0;  // mm

model_point placed_on_paper(const model_point& point) {
    model_point paper;
    to_paper_points(1, &point, &paper);
    return paper;
}

}  // namespace

void draw_window_column_circle(const member_window& w, const column_record& column,
                               model_point& centre, double& radius) {
    // The window origin comes off before the conversion, so the node is placed relative to the
    // window.
    const model_point node = grid_node_plan_point(w.storey, column.grid_x, column.grid_y);
    centre = placed_on_paper(model_point{node.x - w.origin.x, node.y - w.origin.y, 0.0});
    const model_point zero = placed_on_paper(model_point{0.0, 0.0, 0.0});
    // Converting both ends of a 50 mm segment and measuring between them cancels any page offset,
    // leaving only the scale.
    const model_point reach = placed_on_paper(model_point{column_circle_radius, 0.0, 0.0});
    radius = std::hypot(reach.x - zero.x, reach.y - zero.y);
    draw_circle(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

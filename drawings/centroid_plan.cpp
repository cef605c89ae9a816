// The simplified centroid plan.
#include "drawings/centroid_plan.h"

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/draw_primitives.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/pen_font.h"
#include "output/window_points.h"
#include "platform/text.h"

namespace {

constexpr double mark_radius = 10.0;  // page units
constexpr double inner_radius = 5.0;

bool valid_floor(int f) {
    return f >= 0 && f < storey_slot_count;
}

bool in_figure_grid(int grid_x, int grid_y) {
    return grid_x >= 1 && grid_x <= figure_span_limit_x + 1 && grid_y >= 1 &&
           grid_y <= figure_span_limit_y + 1;
}

model_point paper_node(int f, int grid_y, int grid_x) {
    const double* za = vkcom.htbl[f][grid_y - 1][grid_x - 1].za;
    const model_point model{za[0], za[1], 0.0};
    model_point paper;
    to_paper_points(1, &model, &paper);
    return paper;
}

void draw_segment(const model_point& a, const model_point& b) {
    draw_line(a.x, a.y, b.x, b.y);
}

void draw_mark_circle(const model_point& centre, double radius) {
    draw_circle(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

// The part anchored at a node, numbered 1-10; null for another number or a part whose
// corners lie outside the figure grid, which then is not drawn and takes no number.
const simplified_region_record* anchored_part(int f, int number) {
    if (number < 1 || number > regions_per_storey) return nullptr;
    const simplified_region_record& part = vkcom.simplified_regions[f][number - 1];
    const int16_t* v = part.region_values;
    if (!in_figure_grid(v[0], v[1]) || !in_figure_grid(v[2], v[3])) return nullptr;
    return &part;
}

// The part's outline and diagonals with its order number right of its centre.
void draw_part(int f, const simplified_region_record& part, int order) {
    const int16_t* v = part.region_values;
    const model_point a = paper_node(f, v[1], v[0]), b = paper_node(f, v[1], v[2]);
    const model_point c = paper_node(f, v[3], v[2]), d = paper_node(f, v[3], v[0]);
    draw_segment(a, b);
    draw_segment(b, c);
    draw_segment(c, d);
    draw_segment(d, a);
    draw_segment(a, c);
    draw_segment(d, b);
    draw_text((a.x + c.x) / 2 + figure_cell_width, (a.y + c.y) / 2,
              platform::format_text("%d", order));
}

void draw_parts(int f) {
    set_line_style(1);
    int order = 0;
    for (int iy = 0; iy <= figure_span_limit_y; ++iy)
        for (int ix = 0; ix <= figure_span_limit_x; ++ix) {
            set_pen_width(2);
            const simplified_region_record* part =
                anchored_part(f, vkcom.htbl[f][iy][ix].region_no);
            if (part != nullptr) draw_part(f, *part, ++order);
        }
}

// The centre (m) marked by the caller at its page point, with its coordinates written
// centred one cell below it. Returns the result of the text.
template <typename Mark>
int draw_centre(float x_m, float y_m, Mark mark) {
    const model_point model{x_m * 1000.0, y_m * 1000.0, 0.0};
    model_point p;
    to_paper_points(1, &model, &p);
    mark(p);
    const std::string text = platform::format_text("(%.2f,%.2f)", x_m, y_m);
    return draw_text(centred_text_x(p.x, text), p.y - figure_cell_height, text);
}

}  // namespace

int draw_simple_centroid_plan(int f) {
    if (!valid_floor(f) || setup_figure_extent(0) == 0) return 0;
    figure_start_hook(0, 0, f);
    draw_figure_axes(axes_plan, f, 0);
    draw_parts(f);
    set_pen_width(1);
    set_line_style(1);
    storey_result_record& results = vkcom.kcal[f];
    // Block 1 of the storey results holds the X coordinates, block 0 the Y coordinates.
    draw_centre(rigidity_centre(results, 1), rigidity_centre(results, 0), [](const model_point& p) {
        draw_mark_circle(p, mark_radius);
        draw_line(p.x - mark_radius, p.y, p.x + mark_radius, p.y);
        draw_line(p.x, p.y - mark_radius, p.x, p.y + mark_radius);
    });
    return draw_centre(gravity_centre(results, 1), gravity_centre(results, 0),
                       [](const model_point& p) {
                           draw_mark_circle(p, mark_radius);
                           draw_mark_circle(p, inner_radius);
                       });
}

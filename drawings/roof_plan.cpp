// The roof plan.
#include "drawings/roof_plan.h"

#include "model/building_model.h"
#include "output/dimension_chains.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"

#include <algorithm>

namespace {

constexpr int roof_figure = 12;
constexpr int roof_reserved_columns = 20;
constexpr int reserved_rows = 10;
constexpr uint8_t roof_dimension_flags = 26;
constexpr double strut_radius = 300.0;  // mm
constexpr double label_left = 9.0;      // page units from the mean of a plane's points
constexpr double label_up = 6.0;

// Labels of the load kinds 1-15: roof, floor, the others 1 to 9, and other 9 again above.
const char* const load_kind_labels[] = {"ﾔ",  "ﾕ",  "ｿ1", "ｿ2", "ｿ3", "ｿ4", "ｿ5", "ｿ6",
                                        "ｿ7", "ｿ8", "ｿ9", "ｿ9", "ｿ9", "ｿ9", "ｿ9"};
// Taken from the array itself, so the range test in draw_plane follows when labels are added; kind
// k reads entry k - 1.
constexpr int labelled_kinds = sizeof load_kind_labels / sizeof load_kind_labels[0];

// Roof points are drawn relative to the smallest corner of every roof level's outline.
class roof_paper {
public:
    // Reads the extent once, when the object is made; the same call fills the far corner, which
    // plays no part in the conversion.
    roof_paper() { roof_outline_extent(origin_, far_corner_); }
    // The shift comes before the page conversion and the height is dropped: with the origin at
    // (500, 200), a point at (1500, 2200) is converted as (1000, 2000).
    model_point operator()(const model_point& p) const {
        const model_point model{p.x - origin_.x, p.y - origin_.y, 0.0};
        model_point paper;
        to_paper_points(1, &model, &paper);
        return paper;
    }

private:
    plane_point origin_, far_corner_;
};


void draw_struts(const roof_storey& roof, const roof_paper& paper) {
    set_pen_width(3);
    // The radius is in model millimetres while draw_circle gets page units; at a scale of 0.1 it
    // becomes 30.
    const double r = get_figure_scale() * strut_radius;
    // A negative count draws nothing, and one above the capacity is cut off there.
    const int struts = std::clamp(roof.strut_count, 0, roof_item_capacity);
    for (int s = 0; s < struts; ++s) {
        const model_point p = paper(strut_position(roof.struts[s]));
        draw_circle(p.x - r, p.y - r, p.x + r, p.y + r);
    }
}

void draw_plane(const roof_plane& plane, const roof_paper& paper, int labels) {
    const int points = plane_vertex_count(plane);
    model_point sum;
    for (int j = 0; j < points; ++j) {
        const model_point a = paper(plane_vertex(plane, j));
        // The remainder closes the outline: with 4 points the last edge runs from vertex 3 back to
        // vertex 0.
        const model_point b = paper(plane_vertex(plane, (j + 1) % points));
        draw_line(a.x, a.y, b.x, b.y);
        sum.x += a.x;
        sum.y += a.y;
    }
    const int kind = plane_load_kind(plane);
    // Keeps a plane without points from the division below and a kind without a label from the
    // table lookup; the edges are drawn by then.
    if (labels != 1 || points < 1 || kind < 1 || kind > labelled_kinds) return;
    // Corners at (0, 0), (40, 0), (40, 20) and (0, 20) have the mean (20, 10), which puts the
    // label at (11, 16).
    draw_text(sum.x / points - label_left, sum.y / points + label_up, load_kind_labels[kind - 1]);
}

void draw_planes(const roof_storey& roof, const roof_paper& paper, int labels) {
    set_pen_width(1);
    const int planes = std::clamp(roof.plane_count, 0, roof_plane_capacity);
    for (int p = 0; p < planes; ++p) draw_plane(roof.planes[p], paper, labels);
}

void draw_beams(const roof_storey& roof, const roof_paper& paper) {
    set_pen_width(7);
    const int beams = std::clamp(roof.beam_count, 0, roof_item_capacity);
    for (int b = 0; b < beams; ++b) {
        const model_point a = paper(beam_start(roof.beams[b]));
        const model_point e = paper(beam_end(roof.beams[b]));
        draw_line(a.x, a.y, e.x, e.y);
    }
}

}  // namespace

int draw_roof_plan(int f, int labels) {
    if (f < 0 || f >= storey_slot_count) return -1;
    const roof_storey& roof = vkcom.roof_model[f + 1];
    // Both refusals come before the page setup, so a failed call changes no drawing state.
    if (roof.plane_count < 1) return -1;
    setup_input_figure(roof_figure, roof_reserved_columns, reserved_rows);
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    set_font_face(1);
    set_line_style(1);
    set_pen_width(1);
    figure_start_hook(0, 0, f);
    draw_roof_plan_dimension_lines(roof_dimension_flags, f);
    set_layer_for_dxf(dxf_layer::roof);
    const roof_paper paper;
    // Set again so that the struts do not depend on the style the dimension lines left behind.
    set_line_style(1);
    draw_struts(roof, paper);
    draw_planes(roof, paper, labels);
    set_layer_for_dxf(dxf_layer::beams);
    draw_beams(roof, paper);
    // Takes the pen back from the beams' width of 7, which the caller's next lines would otherwise
    // inherit.
    set_pen_width(1);
    set_line_style(1);
    return 0;
}

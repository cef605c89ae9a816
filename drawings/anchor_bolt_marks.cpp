// The anchor-bolt marks of the columns on sills, on the structural foundation plan.
#include "drawings/anchor_bolt_marks.h"

#include "calc/foundation/anchor_bolts.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/pen_font.h"
#include "output/window_points.h"

namespace {

// Figure layout of the bolt marks.
constexpr double bolt_distance = 120.0;  // mm from the column node
constexpr double bolt_mark_radius = 30.0;
constexpr double m16_inner_radius = 15.0;

// Takes row before column, the order of the htbl indexes, while draw_column_base_marks receives x
// before y; the result stays in model millimetres.
model_point node_point(int storey, int y, int x) {
    const double* za = vkcom.htbl[storey][y][x].za;
    return {za[0], za[1], 0.0};
}

// The centre is converted to paper first and the radii are applied there, so they do not pass
// through the window conversion. draw_circle takes two opposite corners of the bounding square:
// centre (100, 100) with radius 30 gives 70, 70, 130, 130.
void draw_bolt_mark(const model_point& bolt, int bolt_size) {
    const model_point c = window_paper_point(bolt.x, bolt.y);
    const auto circle = [&c](double r) { draw_circle(c.x - r, c.y - r, c.x + r, c.y + r); };
    circle(bolt_mark_radius);
    if (bolt_size == 16) circle(m16_inner_radius);
}

}  // namespace

int draw_column_base_marks(int storey, int x, int y) {
    const int bolt_size = anchor_bolt_size_at_column(storey, y, x);
    if (bolt_size == 0) return -1;
    set_dxf_layer(dxf_layer::anchor_bolts);
    const model_point column = node_point(storey, y, x);
    // Stays 0 when neither direction has a side to tie to; a column tied in both directions gets
    // two marks but one result.
    int result = 0;
    for (int direction = 0; direction < 2; ++direction) {
        model_point towards;
        if (!anchor_bolt_side(direction, storey, y, x, towards)) continue;
        const double angle = vector_angle_rad({column.x, column.y}, {towards.x, towards.y});
        plane_point bolt;
        point_at_angle({column.x, column.y}, angle, bolt_distance, bolt);
        draw_bolt_mark({bolt.x, bolt.y, 0.0}, bolt_size);
        result = bolt_size == 16 ? 2 : 1;
    }
    return result;
}

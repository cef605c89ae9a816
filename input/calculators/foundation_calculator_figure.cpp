// The printed sketch of the foundation calculator: the strip footing's section with the stem
// b, the projection l, the width B and the heights D and d, or the mat's slab panel with its
// spans lx and ly, in model units of the footing view.
#include "input/calculators/foundation_calculator.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/pen_font.h"

#include <initializer_list>

namespace {

struct segment {
    double x1, y1, x2, y2;
};

struct label {
    double x, y;
    const char* text;
};

void draw_sketch(std::initializer_list<label> labels, std::initializer_list<segment> segments) {
    for (const label& l : labels) draw_text(l.x, l.y, l.text);
    for (const segment& s : segments) draw_line(s.x1, s.y1, s.x2, s.y2);
}

void draw_strip_section() {
    draw_sketch({{70, 140, "ｂ"}, {100, 140, "ｌ"}, {9, 77, "Ｄ"}, {70, 19, "Ｂ"}, {131, 50, "ｄ"}},
                {// the stem
                 {60, 60, 60, 120}, {90, 60, 90, 120}, {60, 120, 90, 120},
                 // the slab
                 {60, 60, 30, 60}, {90, 60, 120, 60}, {30, 60, 30, 30}, {120, 60, 120, 30}, {30, 30, 120, 30},
                 // b and l
                 {60, 125, 60, 140}, {90, 125, 90, 140}, {120, 125, 120, 140}, {60, 130, 120, 130},
                 // B
                 {30, 25, 30, 10}, {120, 25, 120, 10}, {30, 20, 120, 20},
                 // D
                 {25, 120, 10, 120}, {25, 30, 10, 30}, {20, 30, 20, 120},
                 // d
                 {125, 60, 140, 60}, {125, 30, 140, 30}, {130, 60, 130, 30}});
}

void draw_mat_panel() {
    draw_sketch({{70, 19, "lx"}, {23, 77, "ly"}},
                {// the panel
                 {45, 120, 105, 120}, {45, 120, 45, 30}, {45, 30, 105, 30}, {105, 120, 105, 30},
                 // lx
                 {45, 25, 45, 10}, {105, 25, 105, 10}, {45, 20, 105, 20},
                 // ly
                 {40, 120, 25, 120}, {40, 30, 25, 30}, {35, 30, 35, 120}});
}

}  // namespace

void draw_foundation_figure() {
    select_canvas(nullptr);
    set_footing_view();
    set_font_face(1);
    if (vkcom.kiso.kiso_type == strip_footing) draw_strip_section();
    if (vkcom.kiso.kiso_type == mat_foundation) draw_mat_panel();
}

// The printed sketch of a ground beam: the beam on its supports with the ground pressure
// pushing up along it and its spans dimensioned, in model units, on the upper or the lower
// half of the printer page; the continuous beam also shows the uplift at its inner end.
#include "input/calculators/ground_beams.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/pen_font.h"

#include <initializer_list>

namespace {

constexpr double beam_level = 81;

void draw_support(double x) {
    draw_line(x, beam_level, x - 5, 98);
    draw_line(x - 5, 98, x + 5, 98);
    draw_line(x + 5, 98, x, beam_level);
}

// The beam from the first support to the last, with the ground pressure as ten arcs.
void draw_loaded_beam() {
    draw_line(15, beam_level, 135, beam_level);
    for (int i = 0; i < 10; ++i) {
        const double x = 15 + 12 * i;
        draw_arc(x, 87, x + 12, 75, x, beam_level, x + 12, beam_level);
    }
}

// The extension lines at the support positions and the dimension line from the first to
// the last of them.
void draw_dimension(std::initializer_list<double> ends) {
    for (double x : ends) draw_line(x, 21, x, 51);
    draw_line(15, 26, *(ends.end() - 1), 26);
}

void draw_simple_beam() {
    draw_text(70, 100, "ω");
    draw_text(65, 42, "Ｌ１");
    for (double x : {15.0, 135.0}) draw_support(x);
    draw_loaded_beam();
    draw_dimension({15, 135});
}

void draw_continuous_beam() {
    draw_text(82, 100, "ω");
    draw_text(30, 42, "Ｌ１");
    draw_text(78, 42, "Ｌ２");
    draw_text(10, 137, "VT");
    draw_line(15, 103, 15, 126);
    draw_line(15, 126, 12, 116);
    draw_line(15, 126, 18, 116);
    draw_loaded_beam();
    for (double x : {15.0, 63.0, 111.0, 135.0}) draw_support(x);
    draw_dimension({15, 63, 111});
}

}  // namespace

void draw_ground_beam_figure(int entry, int position) {
    if (entry < 0 || entry >= calculator_entry_count) return;
    select_canvas(nullptr);
    if (position % 2 == 1)
        set_member_view_upper_half();
    else
        set_member_view_lower_half();
    set_font_face(1);
    const int kind = vkcom.ground_beams[entry].gb_kind;
    if (kind == simple_ground_beam)
        draw_simple_beam();
    else if (kind == continuous_ground_beam)
        draw_continuous_beam();
}

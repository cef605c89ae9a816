// The printed sketch of a sill: the column on the sill with its pull-out arrow, the anchor
// bolts and their distances, in model units with y upward, in a third of the printer page.
#include "input/calculators/sills.h"

#include "input/calculators/timber_allowables.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/pen_font.h"

namespace {

void set_sill_view(int position) {
    switch (position % 3) {
    case 1: set_member_view_top_third(); break;
    case 2: set_member_view_middle_third(); break;
    default: set_member_view_bottom_third(); break;
    }
}

// A bolt down through the sill into the foundation at x, with its washer and hook.
void draw_anchor_bolt(double x) {
    draw_segments({{x, 90, x, 45}, {x - 5, 90, x + 5, 90}});
    draw_arc(x, 49, x + 8, 41, x, 45, x + 8, 45);
}

// The column, the pull-out arrow and the nut at the column's foot.
void draw_column_and_uplift() {
    draw_segments({{62, 65, 62, 140}, {87, 85, 87, 140}, {75, 95, 75, 125}, {75, 125, 70, 115},
                   {75, 125, 80, 115}, {97, 65, 97, 95}, {92, 90, 92, 110}, {92, 90, 102, 90},
                   {97, 31, 97, 11}});
    draw_text(70, 137, "VT");
}

void draw_general_part() {
    draw_text(104, 29, "ｌ２");
    draw_text(50, 29, "ｌ１");
    draw_segments({{10, 85, 140, 85}, {10, 65, 140, 65}, {20, 16, 130, 16}, {130, 11, 130, 31}, {20, 11, 20, 31}});
    draw_anchor_bolt(130);
    draw_anchor_bolt(20);
}

void draw_corner_part() {
    draw_text(104, 29, "ｌ１");
    draw_segments({{62, 85, 140, 85}, {62, 65, 140, 65}, {97, 16, 130, 16}, {130, 11, 130, 31}});
    draw_anchor_bolt(130);
}

}  // namespace

void draw_sill_figure(int entry, int position) {
    if (entry < 0 || entry >= calculator_entry_count) return;
    select_canvas(nullptr);
    set_sill_view(position);
    set_font_face(1);
    const sill_entry& sill = vkcom.sills[entry];
    const bool drawn_part = sill.sill_part == sill_general || sill.sill_part == sill_corner;
    if (!drawn_part || !known_species(sill.sill_species)) return;
    draw_column_and_uplift();
    if (sill.sill_part == sill_general)
        draw_general_part();
    else
        draw_corner_part();
}

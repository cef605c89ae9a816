// The printed sketch of a secondary member: the member with its supports, its load and its
// span, in model units with y upward, on the upper or the lower half of the printer page.
#include "input/calculators/secondary_members.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/pen_font.h"

namespace {

// Closes the outline by returning to the first corner. The callers pass the support's tip first,
// at the point where it touches the member.
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    draw_segments({{x1, y1, x2, y2}, {x2, y2, x3, y3}, {x3, y3, x1, y1}});
}

// The span dimension with its extension lines, below a member at `base`.
void draw_span_dimension(double base) {
    draw_segments({{15, base + 25, 15, base - 5}, {15, base, 135, base}, {135, base - 5, 135, base + 25}});
}

// Ten load arcs along a horizontal member at height y.
void draw_horizontal_load(double y) {
    // The arcs are 12 units wide and share end points, so ten of them cover the member exactly:
    // the first runs from 15 to 27, the last from 123 to 135.
    for (int i = 0; i < 10; ++i)
        draw_arc(15 + 12 * i, y - 6, 27 + 12 * i, y + 6, 27 + 12 * i, y, 15 + 12 * i, y);
}

// The eaves rafter is drawn without the left support, so that end reads as the free end of a
// cantilever. The member rises 40 units over its 120, which is why each load arc below sits 4
// units higher than the one before.
void draw_rafter(int kind) {
    draw_text(68, 128, "ω");
    draw_text(68, 42, kind == rafter_span ? "Ｌ" : "ｌ");
    if (kind == rafter_span) draw_triangle(15, 81, 10, 66, 20, 66);
    draw_line(15, 81, 135, 121);
    draw_triangle(135, 121, 130, 106, 140, 106);
    draw_span_dimension(24);
    for (int i = 0; i < 10; ++i)
        draw_arc(15 + 12 * i, 88 + 4 * i, 27 + 12 * i, 76 + 4 * i, 27 + 12 * i, 85 + 4 * i, 15 + 12 * i, 81 + 4 * i);
}

// Serves the purlins, the ridge beam and the joist alike. The eaves purlin alone loses its left
// support and takes the small letter for its length.
void draw_beam(int kind) {
    draw_text(70, 107, "ω");
    draw_text(70, 42, kind == purlin_eaves ? "ｌ" : "Ｌ");
    if (kind != purlin_eaves) draw_triangle(15, 81, 20, 66, 10, 66);
    draw_line(15, 81, 135, 81);
    draw_triangle(135, 81, 130, 66, 140, 66);
    draw_span_dimension(24);
    draw_horizontal_load(81);
}

void draw_stud() {
    draw_text(25, 80, "ω");
    draw_text(87, 80, "Ｌ");
    draw_triangle(50, 15, 65, 10, 65, 20);
    draw_line(50, 15, 50, 135);
    draw_triangle(50, 135, 65, 140, 65, 130);
    draw_segments({{80, 15, 110, 15}, {105, 15, 105, 135}, {80, 135, 110, 135}});
    // The arcs run from the top downwards, the last one ending at 123 - 12 * 9 = 15, the foot of
    // the stud.
    for (int i = 0; i < 10; ++i) draw_arc(44, 123 - 12 * i, 56, 135 - 12 * i, 50, 135 - 12 * i, 50, 123 - 12 * i);
}

// The member lies at 61 instead of the 81 used by the other horizontal sketches, and its dimension
// at 9 instead of 24, which leaves the space above for the wind arrow and the cross-section with b
// and D.
void draw_wind_beam() {
    draw_text(70, 82, "ω");
    draw_text(35, 120, "ω");
    draw_text(70, 27, "Ｌ");
    draw_text(96, 148, "b");
    draw_text(115, 120, "D");
    draw_segments({{20, 125, 20, 105}, {20, 105, 45, 105}, {45, 105, 45, 90}, {45, 90, 65, 115},
                   {65, 115, 45, 140}, {45, 140, 45, 125}, {45, 125, 20, 125}});
    draw_segments({{90, 100, 105, 100}, {105, 100, 105, 130}, {105, 130, 90, 130}, {90, 130, 90, 100},
                   {105, 130, 90, 100}});
    draw_segments({{110, 130, 120, 130}, {113, 100, 113, 130}, {110, 100, 120, 100}});
    draw_segments({{90, 135, 90, 145}, {90, 138, 105, 138}, {105, 135, 105, 145}});
    draw_triangle(15, 61, 20, 46, 10, 46);
    draw_line(15, 61, 135, 61);
    draw_triangle(135, 61, 130, 46, 140, 46);
    draw_span_dimension(9);
    draw_horizontal_load(61);
}

}  // namespace

void draw_secondary_member_figure(int entry, int position) {
    if (entry < 0 || entry >= calculator_entry_count) return;
    select_canvas(nullptr);
    // In C++ the remainder of a negative odd number is -1, not 1, so a negative position falls to
    // the lower half.
    if (position % 2 == 1)
        set_beam_view_upper_half();
    else
        set_beam_view_lower_half();
    set_font_face(1);
    const int kind = vkcom.secondary_members[entry].sm_kind;
    if (kind == rafter_span || kind == rafter_eaves)
        draw_rafter(kind);
    else if (kind == stud)
        draw_stud();
    else if (kind == wind_beam)
        draw_wind_beam();
    else if (kind >= purlin_span && kind <= joist)
        draw_beam(kind);
}

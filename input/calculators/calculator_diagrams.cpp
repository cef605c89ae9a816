/*
 * Draws the schematic figure of a structural member or footing, white on black, for a calculator
 * type given by number. The entry point clears the area, writes the title and hands a sketch to
 * the figure chosen for that type. The figures are built from shared strokes such as supports,
 * load arcs and dimension lines, in units around a centre. The sketch alone turns those units into
 * pixels, so one scale resizes a whole figure. The canvas tools are saved first and restored at
 * the end.
 */
#include "input/calculators/calculator_diagrams.h"

#include "platform/canvas.h"

#include <cmath>
#include <string>

namespace {

// The position is the type number that draw_figure switches on, so a new title needs its case at
// the same number. Types without a case of their own get the plain beam on two supports.
const char* const titles[] = {"たる木(一般部)", "たる木(軒先部)", "母屋(一般部)", "母屋(軒先部)", "棟木",
                              "根太",           "間柱",           "耐風梁(単純梁)", "単純梁",       "連続梁",
                              "一般部",         "隅角部",         "布基礎",         "べた基礎"};
constexpr int type_count = sizeof titles / sizeof titles[0];

// Offsets from the centre in units of the scale; y grows downward.
class sketch {
public:
    sketch(platform::Canvas& canvas, int cx, int cy, double scale) : c_(canvas), cx_(cx), cy_(cy), s_(scale) {}

    void line(double x1, double y1, double x2, double y2) {
        c_.move_to(px(x1), py(y1));
        c_.line_to(px(x2), py(y2));
    }
    void text(double x, double y, const char* t) { c_.text_out(px(x), py(y), t); }
    // An open triangle with its apex at the member end and its base 15 away along (dx, dy).
    void support(double x, double y, double dx, double dy) {
        // The base is set across the direction by swapping dx and dy, which holds only for
        // directions along an axis. With (0, 1) from (-60, 1) the base runs from (-65, 16) to
        // (-55, 16); with (1, 0) it stands upright, 15 to the right.
        const double bx = x + 15 * dx, by = y + 15 * dy;
        line(x, y, bx - 5 * dy, by - 5 * dx);
        line(bx - 5 * dy, by - 5 * dx, bx + 5 * dy, by + 5 * dx);
        line(bx + 5 * dy, by + 5 * dx, x, y);
    }
    // Ten arcs, each 12 wide, along the member from (x, y) to (x2, y2), on the side (nx, ny).
    void load_arcs(double x, double y, double x2, double y2, double nx, double ny) {
        for (int i = 0; i < 10; ++i) {
            const double ax = x + (x2 - x) * i / 10.0, ay = y + (y2 - y) * i / 10.0;
            const double bx = x + (x2 - x) * (i + 1) / 10.0, by = y + (y2 - y) * (i + 1) / 10.0;
            // Each arc is two straight strokes meeting 6 units off the member. Along a member from
            // -60 to 60, the first runs from -60 to -48 with its peak at -54.
            const double mx = (ax + bx) / 2 + 6 * nx, my = (ay + by) / 2 + 6 * ny;
            line(ax, ay, mx, my);
            line(mx, my, bx, by);
        }
    }
    // A dimension line between (x1, y1) and (x2, y2) with extension lines 30 long along (nx, ny).
    void dimension(double x1, double y1, double x2, double y2, double nx, double ny, const char* label) {
        // (nx, ny) is a unit vector across the dimension line; each extension line reaches 15 to
        // both sides of it.
        line(x1 - 15 * nx, y1 - 15 * ny, x1 + 15 * nx, y1 + 15 * ny);
        line(x2 - 15 * nx, y2 - 15 * ny, x2 + 15 * nx, y2 + 15 * ny);
        line(x1, y1, x2, y2);
        text((x1 + x2) / 2 + 4 * nx - 4, (y1 + y2) / 2 + 4 * ny, label);
    }
    void arrow_up(double x, double y, const char* label) {
        // (x, y) is the tail: the tip lies 25 above it, and the label stands to the right of the
        // shaft.
        line(x, y, x, y - 25);
        line(x, y - 25, x - 4, y - 18);
        line(x, y - 25, x + 4, y - 18);
        text(x + 4, y - 20, label);
    }
    void rectangle(double x1, double y1, double x2, double y2) {
        line(x1, y1, x2, y1);
        line(x2, y1, x2, y2);
        line(x2, y2, x1, y2);
        line(x1, y2, x1, y1);
    }

private:
    // Only the scaled offset is rounded, and halves go away from zero, so mirrored points stay
    // mirrored about the centre: at scale 1.5, offsets -15 and 15 become -23 and 23 pixels.
    int px(double x) const { return cx_ + static_cast<int>(std::lround(x * s_)); }
    int py(double y) const { return cy_ + static_cast<int>(std::lround(y * s_)); }

    platform::Canvas& c_;
    int cx_, cy_;
    double s_;
};

// A horizontal member at y with supports by `supports` (1 left, 2 right), its load and its span.
void horizontal_member(sketch& k, double y, int supports, const char* span) {
    k.line(-60, y, 60, y);
    // The supports are bits, so 3 draws both ends and 2 only the right one, which leaves the left
    // end free as an overhang.
    if (supports & 1) k.support(-60, y, 0, 1);
    if (supports & 2) k.support(60, y, 0, 1);
    k.load_arcs(-60, y - 1, 60, y - 1, 0, -1);
    k.text(-5, y - 30, "ω");
    k.dimension(-60, y + 45, 60, y + 45, 0, 1, span);
}

void rafter(sketch& k, bool lower_support, const char* span) {
    // The member rises 40 over its 120 width. The load line keeps the same slope 2 units above it,
    // while the dimension stays level and so shows the horizontal span.
    k.line(-60, 1, 60, -39);
    if (lower_support) k.support(-60, 1, 0, 1);
    k.support(60, -39, 0, 1);
    k.load_arcs(-60, -1, 60, -41, 0, -1);
    k.text(-10, -45, "ω");
    k.dimension(-60, 46, 60, 46, 0, 1, span);
}

void stud(sketch& k) {
    k.line(-30, -60, -30, 60);
    // The beam turned upright: the supports point right, so the load arcs go on the left side and
    // the dimension line stands clear on the right.
    k.support(-30, -60, 1, 0);
    k.support(-30, 60, 1, 0);
    k.load_arcs(-31, -60, -31, 60, -1, 0);
    k.text(-60, -5, "ω");
    k.dimension(25, -60, 25, 60, 1, 0, "Ｌ");
}

void wind_beam(sketch& k) {
    // The outline of a block arrow pointing right, left open at its tail, for the wind on the
    // section drawn beside it.
    k.line(-60, -45, -35, -45);
    k.line(-35, -45, -35, -55);
    k.line(-35, -55, -15, -40);
    k.line(-15, -40, -35, -25);
    k.line(-35, -25, -35, -35);
    k.line(-35, -35, -60, -35);
    k.text(-55, -60, "ω");
    k.rectangle(10, -60, 25, -30);
    k.line(25, -30, 10, -60);
    k.text(12, -75, "b");
    k.text(32, -50, "D");
    // Placed at 25 so that its load arcs, whose peaks reach up to 18, stay below the section,
    // which ends at -30.
    horizontal_member(k, 25, 3, "Ｌ");
}

void continuous_beam(sketch& k) {
    k.line(-60, 0, 60, 0);
    k.support(-60, 0, 0, 1);
    // The middle support divides the member into the two spans dimensioned below as L1 and L2.
    k.support(0, 0, 0, 1);
    k.support(60, 0, 0, 1);
    k.load_arcs(-60, -1, 60, -1, 0, -1);
    k.text(-5, -30, "ω");
    k.arrow_up(30, 35, "VT");
    k.dimension(-60, 45, 0, 45, 0, 1, "L1");
    k.dimension(0, 45, 60, 45, 0, 1, "L2");
}

void sill(sketch& k, bool corner) {
    // At a corner the sill ends flush with the column's left face at -10; otherwise it runs on to
    // -60.
    const double left = corner ? -10 : -60;
    k.rectangle(left, 0, 60, 15);
    k.rectangle(-10, -50, 10, 0);
    k.arrow_up(0, -10, "VT");
    k.line(40, -5, 40, 25);
    // Both lengths are measured from the column's left face at -10, l1 to the line at 40 and l2 to
    // the one at -40. A corner has no sill on the left, so it returns before l2.
    k.dimension(-10, 40, 40, 40, 0, 1, "l1");
    if (corner) return;
    k.line(-40, -5, -40, 25);
    k.dimension(-40, 40, -10, 40, 0, 1, "l2");
}

void draw_strip_footing(sketch& k) {
    k.rectangle(-10, -60, 10, 20);
    k.rectangle(-50, 20, 50, 40);
    k.text(-4, -70, "b");
    k.text(15, -30, "l");
    k.text(55, 25, "d");
    k.text(-70, -10, "D");
    k.dimension(-50, 55, 50, 55, 0, 1, "B");
}

void mat_panel(sketch& k) {
    k.rectangle(-50, -40, 50, 40);
    k.dimension(-50, 55, 50, 55, 0, 1, "lx");
    k.dimension(60, -40, 60, 40, 1, 0, "ly");
}

void draw_figure(int type, sketch& k) {
    switch (type) {
    case 0: rafter(k, true, "Ｌ"); break;
    case 1: rafter(k, false, "ｌ"); break;
    // Value 2 supports the right end only, for the overhang at the eaves.
    case 3: horizontal_member(k, 1, 2, "ｌ"); break;
    case 6: stud(k); break;
    case 7: wind_beam(k); break;
    case 8: horizontal_member(k, 1, 3, "L1"); break;
    case 9: continuous_beam(k); break;
    case 10: sill(k, false); break;
    case 11: sill(k, true); break;
    case 12: draw_strip_footing(k); break;
    case 13: mat_panel(k); break;
    default: horizontal_member(k, 1, 3, "Ｌ"); break;  // purlin, ridge beam, joist
    }
}

}  // namespace

void draw_calculator_diagram(int type, int cx, int cy, double scale, int width, int height,
                             platform::Canvas& canvas) {
    const platform::DrawingTools saved = canvas.save_tools();
    canvas.brush.colour = platform::colour_black;
    canvas.brush.style = platform::BrushStyle::solid;
    // The fill needs the solid brush set above and comes before the type check, so an unknown type
    // still clears the old picture and leaves a plain black area.
    canvas.fill_rect({0, 0, width, height});
    if (type >= 0 && type < type_count) {
        canvas.pen.colour = platform::colour_white;
        canvas.pen.width = 1;
        canvas.font.face = "ＭＳ ゴシック";
        // The text height follows the scale, keeping labels in proportion to the strokes around
        // them.
        canvas.font.height = -static_cast<int>(std::lround(10 * scale));
        canvas.font.colour = platform::colour_white;
        // With a clear brush the texts do not paint a background over lines already drawn.
        canvas.brush.style = platform::BrushStyle::clear;
        canvas.text_out(0, 0, titles[type]);
        sketch k(canvas, cx, cy, scale);
        draw_figure(type, k);
    }
    // Reached for unknown types as well, so the caller's pen, brush and font come back in either
    // case.
    canvas.restore_tools(saved);
}

// The foundation sections of the last checklist page. Outlines, the ground left of the
// stem, bars and leaders are drawn with the heavy pen; dimensions, hatches and the layers
// below the foundation with the light one, which is left in force at the end.
#include "report/checklist_sketches.h"

#include "geometry/plane_geometry.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/pen_font.h"

#include <initializer_list>
#include <vector>

namespace {

// Draws two fixed foundation sections from literal coordinates whose zero is the stem's top-left
// corner, so levels below the stem's top are negative. The sketch class adds the anchor to each
// position, while lengths such as radii, spacings and shafts pass through unscaled. Pen width and
// line style are drawing state shared by consecutive calls, so moving a call across a
// set_pen_width changes its weight. Bars, dimensions and layers repeat the outline's numbers
// rather than deriving them, so a changed outline means changing them by hand.
constexpr int heavy_pen = 4;
constexpr int light_pen = 1;
constexpr double bar_radius = 7.0;
constexpr double dimension_dot_radius = 4.0;
constexpr double cut_mark_spacing = 7.0;
constexpr int cut_marks = 3;
constexpr double soil_spacing = 70.0;

// Drawing around the sketch's anchor.
class sketch {
public:
    sketch(double x, double y) : x_(x), y_(y) {}

    plane_point at(double x, double y) const { return {x_ + x, y_ + y}; }

    void line(double x1, double y1, double x2, double y2) const {
        draw_line(x_ + x1, y_ + y1, x_ + x2, y_ + y2);
    }
    // The closed outline through the corners.
    void outline(std::initializer_list<plane_point> corners) const {
        std::vector<model_point> points;
        for (const plane_point& c : corners) points.push_back({x_ + c.x, y_ + c.y, 0.0});
        draw_closed_polygon(static_cast<int>(points.size()), points.data());
    }
    void circle(double x, double y, double r) const {
        // draw_circle takes opposite corners of the bounding square, hence the centre minus and
        // plus r.
        draw_circle(x_ + x - r, y_ + y - r, x_ + x + r, y_ + y + r);
    }
    // A dimension line with a dot at both ends.
    void dimension(double x1, double y1, double x2, double y2) const {
        line(x1, y1, x2, y2);
        circle(x1, y1, dimension_dot_radius);
        circle(x2, y2, dimension_dot_radius);
    }
    void leader(double x, double y, double degrees, double shaft, double offset = 0.0) const {
        draw_arrow(at(x, y), deg_to_rad(degrees), shaft, offset);
    }
    // A bar in section with the leader to its label, the leader's tip on the bar's rim.
    void bar(double x, double y, double leader_degrees, double shaft) const {
        circle(x, y, bar_radius);
        // Passing the radius as the leader's offset keeps the tip off the bar's centre.
        leader(x, y, leader_degrees, shaft, bar_radius);
    }
    // A pair of 45-degree strokes across a layer of lean concrete from its lower edge up.
    void lean_pair(double x, double lower, double upper, double gap) const {
        // The horizontal run equals the layer's thickness, which gives the 45 degrees: from -265
        // to -250 a stroke at x = 25 ends at x = 40.
        const double rise = upper - lower;
        line(x, lower, x + rise, upper);
        line(x + gap, lower, x + gap + rise, upper);
    }
    void cut_marks_along(double ax, double ay, double bx, double by, double px, double py,
                         double qx, double qy) const {
        draw_parallel_hatch(at(ax, ay), at(bx, by), at(px, py), at(qx, qy), cut_mark_spacing,
                            deg_to_rad(45), cut_marks);
    }
    // The band between lower and upper from left to right.
    hatch_band band(double left, double right, double lower, double upper) const {
        // Corners run lower left, lower right, upper right, upper left; hand-written bands keep
        // the same order.
        return {at(left, lower), at(right, lower), at(right, upper), at(left, upper)};
    }

private:
    double x_;
    double y_;
};

}  // namespace

void draw_checklist_foundation_sketch_1(double x, double y) {
    const sketch s(x, y);
    set_line_style(1);
    set_pen_width(heavy_pen);
    s.line(0, 0, 50, 0);
    s.line(0, 0, 0, -250);
    s.line(0, -250, 80, -250);
    s.line(80, -250, 140, -190);
    s.line(140, -190, 280, -190);
    // No edge is drawn at x = 280, so the slab, 60 thick between -190 and -130, stays open on the
    // right; outline() would close it.
    s.line(280, -130, 50, -130);
    s.line(50, -130, 50, 0);
    s.line(0, -155, -100, -155);

    set_pen_width(light_pen);
    s.cut_marks_along(0, -125, 0, 0, 50, 0, 50, -130);
    s.cut_marks_along(170, -190, 280, -190, 280, -130, 50, -130);
    draw_band_hatch(1, soil_spacing, s.band(-100, 0, -205, -155));
    // Full height of 250. The two extension lines start 15 clear of the concrete and run 15 past
    // the dimension line.
    s.dimension(-50, -250, -50, 0);
    s.line(-15, 0, -65, 0);
    s.line(-15, -250, -65, -250);
    s.dimension(0, 50, 50, 50);
    s.line(0, 15, 0, 65);
    s.line(50, 15, 50, 65);
    s.dimension(330, -190, 330, -130);
    s.line(295, -190, 345, -190);
    s.line(295, -130, 345, -130);

    set_pen_width(heavy_pen);
    // Starts on the height dimension at x = -50, halfway between the stem's top at 0 and the
    // ground at -155; the next leader starts on the same line below the ground.
    s.leader(-50, -77.5, 165, 80);
    s.leader(-50, -230, 165, 80);
    s.leader(25, 50, 15, 100);
    s.leader(330, -160, 0, 40);
    s.bar(25, -25, 20, 120);
    s.bar(25, -225, 210, 140);
    s.leader(25, -130, 35, 140);
    // x = 18 is the bars' centre 25 less their radius 7, so the line touches both bars on the
    // left.
    s.line(18, -25, 18, -225);
    s.line(31, -25, 31, -45);
    // Together with the labelled bar at 145 these form a row at a pitch of 60.
    for (double bar_x : {25.0, 85.0, 205.0, 265.0}) s.circle(bar_x, -162, bar_radius);
    s.bar(145, -162, 320, 170);
    s.leader(117, -162, 320, 170);
    // Touches the tops of the row of bars: -162 + 7 = -155.
    s.line(25, -155, 280, -155);
    s.line(25, -232, 65.1, -232);
    s.line(65.1, -232, 140.05, -157.05);
    s.line(140.05, -152.05, 200.05, -152.05);
    s.line(16, -160, 16, -180);
    s.line(16, -227, 16, -207);

    set_pen_width(light_pen);
    s.line(0, -250, -5, -250);
    s.line(-5, -250, -5, -265);
    s.line(-5, -265, 86.2, -265);
    // The lower edge runs parallel to the concrete's slope. Its kink is shifted 6.2 to the right
    // of the one at x = 80, about 15 × tan 22.5°, which keeps the layer 15 thick measured square
    // to the slope.
    s.line(86.2, -265, 146.2, -205);
    s.line(146.2, -205, 280, -205);
    s.lean_pair(25, -265, -250, 5);
    s.lean_pair(200, -205, -190, 5);
    s.lean_pair(250, -205, -190, 5);
    s.line(-5, -300, 100.7, -300);
    // The same rule for a depth of 35 shifts the kink by 14.5, from 86.2 to 100.7.
    s.line(100.7, -300, 160.7, -240);
    s.line(160.7, -240, 280, -240);
    const double gravel_spacing = 25;
    draw_band_hatch(0, gravel_spacing, s.band(-5, 86.2, -300, -265));
    // The sloping part needs its own four corners, since band() only makes upright rectangles; its
    // upper right corner and the one below it are shared with the next band.
    draw_band_hatch(0, gravel_spacing,
                    {s.at(100.7, -300), s.at(160.7, -240), s.at(146.2, -205), s.at(86.2, -265)});
    draw_band_hatch(0, gravel_spacing,
                    {s.at(160.7, -240), s.at(280, -240), s.at(280, -205), s.at(146.2, -205)});
}

void draw_checklist_foundation_sketch_2(double x, double y) {
    const sketch s(x, y);
    set_line_style(1);
    set_pen_width(heavy_pen);
    // The footing is 250 wide and 70 high and projects 100 on each side of the stem.
    s.outline({{0, 0}, {0, -230}, {-100, -230}, {-100, -300}, {150, -300}, {150, -230},
               {50, -230}, {50, 0}});
    s.line(0, -130, -160, -130);

    set_pen_width(light_pen);
    draw_band_hatch(1, soil_spacing, s.band(-160, 0, -180, -130));
    s.line(50, -130, 200, -130);
    s.cut_marks_along(0, -120, 0, 0, 50, 0, 50, -230);
    s.dimension(-150, -300, -150, 0);
    s.line(-15, 0, -165, 0);
    // Starts at -115, not -15 like the line above, because the footing's edge is at -100 and the
    // gap of 15 is kept.
    s.line(-115, -300, -165, -300);
    s.dimension(0, 50, 50, 50);
    s.line(0, 15, 0, 65);
    s.line(50, 15, 50, 65);
    s.dimension(200, -300, 200, -230);
    s.line(165, -300, 215, -300);
    s.line(165, -230, 215, -230);
    // Lies below the gravel's lower edge at -370, with extension lines starting 15 under it.
    s.dimension(-100, -420, 150, -420);
    s.line(-100, -385, -100, -435);
    s.line(150, -385, 150, -435);

    set_pen_width(heavy_pen);
    s.leader(-150, -110, 165, 80);
    s.leader(-150, -280, 165, 40);
    s.leader(25, 50, 15, 120);
    s.leader(200, -265, 0, 60);
    s.leader(25, -420, 15, 160);
    s.bar(25, -25, 15, 120);
    s.leader(25, -130, 15, 150);
    s.line(18, -25, 18, -265);
    s.line(31, -25, 31, -45);
    s.bar(25, -265, 15, 160);
    // The outer bars lie 95 to either side of the centre bar at x = 25.
    s.circle(-70, -265, bar_radius);
    s.circle(120, -265, bar_radius);
    s.leader(-35, -265, 220, 200, 10);
    s.line(-70, -271, 120, -271);
    // Short returns of 20 towards the middle, level with the tops of the outer bars: -265 + 7 =
    // -258.
    s.line(-70, -258, -50, -258);
    s.line(120, -258, 100, -258);

    set_pen_width(light_pen);
    // The layer is 20 thick and projects 5 beyond the footing on both sides; the gravel below
    // keeps the same width.
    s.outline({{-105, -300}, {155, -300}, {155, -320}, {-105, -320}});
    for (double stroke_x : {-70.0, 25.0, 120.0}) s.lean_pair(stroke_x, -320, -300, 4);
    s.line(-105, -370, 155, -370);
    draw_band_hatch(0, 40, s.band(-105, 155, -370, -320));
}

// Brace lines and the sheathing mark of bearing walls in a frame elevation.
#include "drawings/elevation_marks.h"

#include "drawings/elevation_outlines.h"
#include "geometry/plan_geometry.h"
#include "geometry/plane_geometry.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"

#include <vector>

namespace {

constexpr int brace_down_flag = 1;        // bottom-end to top-start
constexpr int brace_up_flag = 2;          // bottom-start to top-end
constexpr double thin_brace_width = 9.0;  // mm, factor class 1
constexpr double brace_width = 90.0;
constexpr double mark_half_spacing = 30.0;
constexpr double mark_stroke = 100.0;
constexpr double stroke_angle = 60.0;  // degrees

// Converts both ends from model mm to paper, so callers pass model coordinates.
void draw_model_segment(const model_point& a, const model_point& b) {
    const model_point ends[2] = {a, b};
    model_point paper[2];
    to_paper_points(2, ends, paper);
    draw_line(paper[0].x, paper[0].y, paper[1].x, paper[1].y);
}

// The line cut to the first two places where it crosses the outline's edges within both; as
// it stands when it crosses fewer. A crossing at a corner counts once.
model_segment cut_to_outline(const model_segment& line, const model_point* corners) {
    std::vector<model_point> crossings;
    // The modulo closes the outline: for k = 3 the edge runs from corner 3 back to corner 0. The
    // search ends at the second distinct crossing.
    for (int k = 0; k < 4 && crossings.size() < 2; ++k) {
        model_point crossing;
        if (intersect_lines(line.start, line.end, corners[k], corners[(k + 1) % 4], crossing) != 0)
            continue;
        // A line through a corner meets two edges at the same point. Without this test that point
        // would fill both places and the cut line would shrink to nothing.
        if (crossings.empty() || values_differ(crossings[0].x, crossing.x) != 0 ||
            values_differ(crossings[0].y, crossing.y) != 0)
            crossings.push_back(crossing);
    }
    if (crossings.size() < 2) return line;
    return {crossings[0], crossings[1]};
}

// Each line runs half the width from the diagonal, so 90 mm gives 45 mm on either side. On an
// upright rectangle the shifted ends stick out past the outline, which is why each line is cut
// before it is drawn.
void draw_brace(const model_segment& diagonal, double width, const model_point* corners) {
    for (double side : {width / 2, -width / 2}) {
        model_segment line;
        offset_segment_left(diagonal, side, line);
        const model_segment cut = cut_to_outline(line, corners);
        draw_model_segment(cut.start, cut.end);
    }
}

}  // namespace

void draw_elevation_braces(int factor_class, int brace_direction, const model_point* corners) {
    if (factor_class == 0 || brace_direction <= 0) return;
    const double width = factor_class == 1 ? thin_brace_width : brace_width;
    // Direction 3 passes both tests and draws two full braces that cross, neither interrupted by
    // the other.
    if (brace_direction & brace_down_flag)
        draw_brace({corners[bottom_end], corners[top_start]}, width, corners);
    if (brace_direction & brace_up_flag)
        draw_brace({corners[bottom_start], corners[top_end]}, width, corners);
}

void draw_bearing_wall_mark(const model_point* corners) {
    // The middle comes from three corners, x from the bottom edge and y from the start side, which
    // is the true centre when the outline is an upright rectangle.
    const model_point centre{(corners[bottom_start].x + corners[bottom_end].x) / 2,
                             (corners[bottom_start].y + corners[top_start].y) / 2, 0.0};
    draw_double_slash(centre, mark_half_spacing, mark_stroke);
}

void draw_double_slash(const model_point& centre, double half_spacing, double stroke) {
    // The two strokes differ only in x: a half spacing of 30 puts them 60 mm apart at the same
    // height.
    for (double x : {centre.x - half_spacing, centre.x + half_spacing}) {
        const plane_point through{x, centre.y};
        plane_point from, to;
        // The ends lie in opposite directions, 60 and 240 degrees, at half the length each. A 100
        // mm stroke therefore reaches 50 mm either way and keeps its middle on the point.
        point_at_angle(through, deg_to_rad(stroke_angle), stroke / 2, from);
        point_at_angle(through, deg_to_rad(stroke_angle + 180.0), stroke / 2, to);
        draw_model_segment({from.x, from.y, 0.0}, {to.x, to.y, 0.0});
    }
}

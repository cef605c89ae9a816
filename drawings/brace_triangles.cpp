// Brace-direction marks.
#include "drawings/brace_triangles.h"

#include "geometry/plane_geometry.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"

namespace {

constexpr int brace_down_flag = 1;  // "＼": high corner over the start
constexpr int brace_up_flag = 2;    // "／": high corner over the end
constexpr double dxf_height = 70.0;
constexpr double plan_mark_base = 50.0;     // mm left of the wall axis
constexpr double plan_mark_corner = 150.0;

void draw_segment(const model_point& a, const model_point& b) { draw_line(a.x, a.y, b.x, b.y); }

void draw_triangle(const model_point& a, const model_point& b, const model_point& c) {
    draw_segment(a, b);
    draw_segment(b, c);
    draw_segment(c, a);
}

// The sloping sides alone, from both base ends to the high corners the flags choose.
void draw_brace_sides(int flags, const model_segment& base, const model_segment& corners) {
    // The bits are tested separately, so 3 draws four sides. The base is left to the caller, which
    // lets a cross brace share one base line.
    if (flags & brace_down_flag) {
        draw_segment(base.start, corners.start);
        draw_segment(base.end, corners.start);
    }
    if (flags & brace_up_flag) {
        draw_segment(base.start, corners.end);
        draw_segment(base.end, corners.end);
    }
}

// Converts each end on its own with a point count of 1.
model_segment to_paper(const model_segment& segment) {
    model_segment paper = segment;
    to_paper_points(1, &segment.start, &paper.start);
    to_paper_points(1, &segment.end, &paper.end);
    return paper;
}

// The triangles on the base whose high corners are the ends of `corners`.
void draw_triangles_over(uint8_t flags, const model_segment& base, const model_segment& corners) {
    if (flags & brace_down_flag) draw_triangle(base.start, base.end, corners.start);
    if (flags & brace_up_flag) draw_triangle(base.start, base.end, corners.end);
}

}  // namespace

// Both offsets are measured from the segment itself, not from each other: a base of 10 and corners
// of 20 give triangles 10 high. The result is drawn without to_paper_points, so the segment must
// already be in the units of the drawing target.
void draw_offset_brace_triangles(uint8_t flags, double base_offset, double corner_offset,
                                 const model_segment& segment) {
    model_segment base, corners;
    offset_segment_left(segment, base_offset, base);
    offset_segment_left(segment, corner_offset, corners);
    draw_triangles_over(flags, base, corners);
}

// The segment serves as the base unchanged; only the corner line is offset.
void draw_brace_triangles(uint8_t flags, double height, const model_segment& segment) {
    model_segment corners;
    offset_segment_left(segment, height, corners);
    draw_triangles_over(flags, segment, corners);
}

void draw_dxf_brace_triangles(uint8_t flags, const model_segment& segment) {
    draw_brace_triangles(flags, dxf_height, segment);
}

void draw_brace_marks(int brace_direction, const model_point& start, const model_point& end) {
    if (brace_direction <= 0) return;
    const model_segment axis{start, end};
    model_segment base, corners;
    // The offsets are applied in model mm and converted afterwards, so the mark scales with the
    // plan: base at 50 and corners at 150 make triangles 100 mm high. Converting first would turn
    // these distances into page units.
    offset_segment_left(axis, plan_mark_base, base);
    offset_segment_left(axis, plan_mark_corner, corners);
    base = to_paper(base);
    corners = to_paper(corners);
    // Drawn here once, because draw_brace_sides adds only the slopes.
    draw_segment(base.start, base.end);
    draw_brace_sides(brace_direction, base, corners);
}

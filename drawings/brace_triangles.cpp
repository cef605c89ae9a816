// Brace-direction marks.
#include "drawings/brace_triangles.h"

#include "geometry/plane_geometry.h"
#include "output/draw_primitives.h"

namespace {

constexpr int brace_down_flag = 1;  // "＼": high corner over the start
constexpr int brace_up_flag = 2;    // "／": high corner over the end
constexpr double offset_base = 10.0;
constexpr double offset_corner = 20.0;
constexpr double dxf_height = 70.0;

void draw_triangle(const model_point& a, const model_point& b, const model_point& c) {
    draw_line(a.x, a.y, b.x, b.y);
    draw_line(b.x, b.y, c.x, c.y);
    draw_line(c.x, c.y, a.x, a.y);
}

// The triangles on the base whose high corners are the ends of `corners`.
void draw_triangles_over(uint8_t flags, const model_segment& base, const model_segment& corners) {
    if (flags & brace_down_flag) draw_triangle(base.start, base.end, corners.start);
    if (flags & brace_up_flag) draw_triangle(base.start, base.end, corners.end);
}

}  // namespace

void draw_offset_brace_triangles(uint8_t flags, const model_segment& segment) {
    model_segment base, corners;
    offset_segment_left(segment, offset_base, base);
    offset_segment_left(segment, offset_corner, corners);
    draw_triangles_over(flags, base, corners);
}

void draw_brace_triangles(uint8_t flags, double height, const model_segment& segment) {
    model_segment corners;
    offset_segment_left(segment, height, corners);
    draw_triangles_over(flags, segment, corners);
}

void draw_dxf_brace_triangles(uint8_t flags, const model_segment& segment) {
    draw_brace_triangles(flags, dxf_height, segment);
}

// The brace-direction mark of a bearing wall: triangles on a base line whose high corner
// stands over the start (brace "＼", flag bit 1) or over the end (brace "／", bit 2) of the
// wall; a cross brace (3) shows both, the base drawn twice. Other bits are ignored.
#pragma once

#include "geometry/geometry_types.h"

#include <cstdint>

// Offsets of the report form on paper and screen, page units.
constexpr double report_brace_base = 10.0;
constexpr double report_brace_corner = 20.0;

// The report form beside the wall's drawn line (page units): the base `base` units and the
// corners `corner` units to the left of start -> end (negative offsets: to its right), the
// same size at every scale.
void draw_offset_brace_triangles(uint8_t flags, double base, double corner,
                                 const model_segment& segment);

// Triangles standing on the segment itself, their corners `height` to its left (a negative
// height to its right).
void draw_brace_triangles(uint8_t flags, double height, const model_segment& segment);

// The DXF form: standing on the segment, 70 mm high.
void draw_dxf_brace_triangles(uint8_t flags, const model_segment& segment);

// The brace symbol of one bearing wall on a plan: a base line 50 mm left of the wall axis
// (model mm relative to the window origin), drawn once, with the triangles' high corners
// 150 mm left of the axis; nothing for a direction of 0 or less.
void draw_brace_marks(int brace_direction, const model_point& start, const model_point& end);

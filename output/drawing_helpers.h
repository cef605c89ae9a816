// Shapes the figures need beyond the drawing primitives: a smooth curve through a few
// ordinates clipped to its diagram (moment curves of beams and foundation beams), closed
// outlines, texts written along a segment (dimension values, member labels, axis names),
// numbers with thousands separators, the shift of a point list, and the leader arrows and
// hatches of section sketches (cut marks, gravel beds, soil). Coordinates are figure
// page units; everything is drawn through draw_line and draw_text_rotated, so the same
// calls make screen pictures, printed pages and DXF entities.
#pragma once

#include "geometry/geometry_types.h"

#include <initializer_list>
#include <string>

// The box a figure part is clipped to: xmin, ymin, xmax, ymax; points on its border count
// as inside.
struct clip_window {
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
};

// The natural cubic spline through the n points, drawn as 20 n pieces clipped to the
// window. The points must run with strictly increasing or strictly decreasing x; fewer than
// three points, points closer together in x than the sampling allows, or any other order
// draw nothing. Returns 0.
int draw_spline_curve(int n, const plane_point* points, const clip_window& window);

// Second derivatives / 6 of the natural spline through (x[i], y[i]), x strictly
// increasing, into z. Fewer than three points give a straight line (z all 0). Returns 0.
int spline_second_derivatives(const double* x, const double* y, double* z, int n);
// The spline's value at t.
double spline_value(double t, const double* x, const double* y, const double* z, int n);

// The m pieces samples[i]-samples[i + 1], each clipped to the window. Returns 0.
int draw_clipped_polyline(int m, const plane_point* samples, const clip_window& window);
// Shortens p1-p2 to the part inside the window: 0 when something is left to draw, 1 when
// nothing of it is visible. An end moved onto a side lies exactly on it.
int clip_segment_to_window(const clip_window& window, plane_point& p1, plane_point& p2);

// A straight line of a figure from (x1, y1) to (x2, y2).
struct figure_segment {
    double x1, y1, x2, y2;
};
// Each segment through draw_line.
void draw_segments(std::initializer_list<figure_segment> segments);

// The outline from each point to the next and from the last back to the first.
void draw_closed_polygon(int n, const model_point* points);

// Writes the CP932 text along start-end, turned to its direction and moved d to its left,
// centred on the middle of the segment (texts on an upward segment start at the middle).
// A segment of length 0 gets no text.
void draw_text_along_segment(const model_point& start, const model_point& end, double d,
                             const std::string& text);

// Decimal text with a comma between groups of three digits: 1234567 -> "1,234,567",
// -1234 -> "-1,234".
std::string format_thousands(int value);

// output[i] = input[i] moved by the offset in x and y; output z is not written. Input and
// output may be the same array.
void translate_points(int n, const plane_point& offset, const model_point* input,
                      model_point* output);

// --- Arrows and hatches of the section sketches and the foundation figures. Angles are
// radians counter-clockwise from +x, coordinates the current view's units.

// Two strokes of the stroke length from the tip, opened by the angle (degrees) around the
// direction from the tip to the tail.
void draw_arrow_head(const plane_point& tip, const plane_point& tail, double opening_degrees,
                     double stroke);

// A leader pointing at p: its tip `offset` from p in the direction `angle` (0 puts it on
// p, a bar's radius on the bar's rim), its shaft running on `shaft` in that direction, two
// barbs of 10 opened 60 degrees toward the shaft.
void draw_arrow(const plane_point& p, double angle, double shaft, double offset);

// n parallel strokes at `angle`, starting at spacing, 2 spacing ... n spacing from a toward
// b and ending where they meet the line through p and q (on that line even beyond p and
// q). A stroke parallel to that line is left out.
void draw_parallel_hatch(const plane_point& a, const plane_point& b, const plane_point& p,
                         const plane_point& q, double spacing, double angle, int n);

// A band between a lower edge (lower_left to lower_right) and an upper edge (upper_left to
// upper_right), given left to right.
struct hatch_band {
    plane_point lower_left;
    plane_point lower_right;
    plane_point upper_right;
    plane_point upper_left;
};

// Mode 0, a gravel bed: strokes at 120 degrees from every spacing along the lower edge up to
// the upper edge, while the start stays on the lower edge, each with a short tick at both
// ends. Mode 1, soil: a row of V shapes spacing wide hanging from the upper edge, from its
// right end leftwards while a further V starts right of the left end, with strokes inside
// every V and every gap between two. A spacing not above 0 draws nothing.
void draw_band_hatch(int mode, double spacing, const hatch_band& band);

// The two inner strokes of one soil V (mode 0: its upper right end at x on the upper edge)
// or of the gap left of that V (mode 1: the gap's top at x - spacing): from one and two
// thirds down one side, parallel to the other side, to the band's edge the shape stands
// on; a stroke that never meets the edge is left out.
void draw_soil_hatch_strokes(int mode, double x, double spacing, const hatch_band& band);

// Shapes the figures need beyond the drawing primitives: a smooth curve through a few
// ordinates clipped to its diagram (moment curves of beams and foundation beams), closed
// outlines, texts written along a segment (dimension values, member labels, axis names),
// numbers with thousands separators, and the shift of a point list. Coordinates are figure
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

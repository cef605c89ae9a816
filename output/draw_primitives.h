// The drawing primitives of every figure: model coordinates mapped through the output
// context, drawn on the current canvas or, while a DXF file is open, written as entities.
//
// Each returns 1 when it drew or wrote something, else 0. Lines and polylines stop while
// output is suppressed; every primitive stops during the counting pass.
#pragma once

#include <string>

int draw_line(double x1, double y1, double x2, double y2);
// With model y growing downward; a dotted line is left out of DXF.
int draw_line_unflipped(double x1, double y1, double x2, double y2);
// The n - 1 segments through n points, on the canvas only (never DXF); n <= 1 draws
// nothing and returns 1.
int draw_polyline(int n, const double* xs, const double* ys);

// The text's top-left corner at the point; CP932 text. In DXF a dotted line style leaves
// it out.
int draw_text(double x, double y, const std::string& text);
// As draw_text; the DXF entity is turned by `angle` degrees, the canvas text is not.
int draw_text_rotated(double x, double y, double angle, const std::string& text);
int draw_text_unflipped(double x, double y, const std::string& text);

// The circle or ellipse inscribed in the box with corners (x1, y1) and (x2, y2), outlined
// with the pen and filled with the brush.
int draw_circle(double x1, double y1, double x2, double y2);
// As draw_circle with model y growing downward; only the outline on the canvas.
int draw_circle_unflipped(double x1, double y1, double x2, double y2);
// Canvas only: the arc of the ellipse inscribed in the box (x1, y1)-(x2, y2), from the
// radial through (x3, y3) counter-clockwise to the radial through (x4, y4).
int draw_arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4);
// Canvas only: the polygon through the n points filled black; n < 1 draws nothing.
int fill_polygon(int n, const double* xs, const double* ys);

// Prepares an image of the result window for a new page: a usable scale, the flip height
// of a screen page, and the whole image white.
void clear_canvas_page();

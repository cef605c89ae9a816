// The pieces every figure frame is drawn with: page positions of model coordinates, grid
// names, length texts, and the frame's lines and texts on their DXF layers (axis names and
// storey labels on layer 2, dimension lines and length texts on layer 3).
#pragma once

#include <string>

// Added to a length before its integer part is written.
constexpr double span_bias = 0.0001;
constexpr double storey_height_bias = 0.01;

// Page x of model x, and page y of model y, by the current figure transform.
double paper_x(double model_x);
double paper_y(double model_y);

// Name of X (direction 0) or Y (direction 1) grid line `line`.
std::string grid_name(int direction, int line);
// The integer part of length + bias, in decimal.
std::string length_text(double length, double bias);

// A dimension line or tick.
void draw_frame_line(double x1, double y1, double x2, double y2);
// An axis name or storey label with its corner at (x, y).
void write_frame_name(double x, double y, const std::string& name);
// A length text with its corner at (x, y).
void write_frame_length(double x, double y, const std::string& text);
// A length text along the page segment (x1, y1)-(x2, y2), moved d to its left.
void write_frame_length_along(double x1, double y1, double x2, double y2, double d,
                              const std::string& text);

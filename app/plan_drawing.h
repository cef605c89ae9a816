// The placement editor's plan: every item at a grid node drawn by exclusive-or on the
// black plan canvas, so that drawing an item a second time removes it; the transform from
// plan millimetres to canvas pixels, the texts, and the centroid and rigidity markers.
#pragma once

#include "platform/canvas.h"

#include <string>

class THaiti;

// Colours of the plan (0x00BBGGRR).
namespace plan_colour {
constexpr platform::Colour lime = 0x00FF00;
constexpr platform::Colour aqua = 0xFFFF00;
constexpr platform::Colour yellow = 0x00FFFF;
constexpr platform::Colour fuchsia = 0xFF00FF;
constexpr platform::Colour olive = 0x008080;
constexpr platform::Colour grey = 0x808080;
constexpr platform::Colour red = 0x0000FF;
constexpr platform::Colour green = 0x008000;
constexpr platform::Colour white = 0xFFFFFF;
}  // namespace plan_colour

// The plan's origin lies at first this many pixels in from the lower-left corner of the
// canvas; no centring puts it nearer the edges.
constexpr int plan_margin_pixels = 50;

// Width of every span in equal-spacing display, mm.
constexpr double equal_span_mm = 910.0;

// Pixels per millimetre: 3 / the scale denominator of `Edit1` (infinite for 0).
double plan_pixels_per_mm(const THaiti& form);

// Converts `count` plan points (mm) to canvas pixels, about the form's plan origin.
void plan_to_pixels(const THaiti& form, int count, const double x[], const double y[], int px[],
                    int py[]);

// Plan position (mm) of node (x, y) of the storey: its coordinates, or the grid indices
// x 910 mm in equal-spacing display.
void node_plan_position(int storey, int x, int y, double& plan_x, double& plan_y);

// White text (or the given colour), font "ＭＳ ゴシック" 11 pixels high, drawn by
// exclusive-or with its top-left corner at (px, py).
void draw_xor_text(THaiti& form, int px, int py, const std::string& text);
void draw_xor_text_coloured(THaiti& form, int px, int py, const std::string& text,
                            platform::Colour colour);

// Draws item `item` (a placement kind or one of its variants) of node (x, y) in direction
// 0 X or 1 Y of the storey. Returns 1 without drawing for a storey other than the input
// storey (for a column: other than the input storey and the storeys next to it), else 0.
int draw_plan_item(THaiti& form, int item, int direction, int x, int y, int storey);

// The centre of gravity (yellow circles) and the centre of rigidity (a red circle) of the
// input storey. State 2 always draws; another state draws only when it differs from the
// last one, else the routine returns 1. Returns 1 as well when the centre has no place on
// the equal-spacing grid.
int draw_centroid_marker(THaiti& form, int state);
int draw_rigidity_marker(THaiti& form, int state);
// Forgets the markers' states (a new plan canvas shows none).
void forget_marker_states();

// The rubber band of a mouse gesture, from the press point to the current point; drawn a
// second time it is gone.
void draw_plan_band(THaiti& form);

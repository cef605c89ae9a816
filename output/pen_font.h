// Pen, font and DXF layer settings of the figures. They act on the current canvas and are
// remembered in the output context for the DXF writers; they work while output is
// suppressed and during the counting pass.
#pragma once

// Pen width in model units (the canvas pen gets it times the scale). Returns 1.
int set_pen_width(int w);
// Pen width in device pixels; the model-unit width stays. Returns 1.
int set_pen_width_pixels(int p);
// 1-7: solid, dash, dot, dash-dot, dash-dot-dot, clear, inside frame; every value is
// remembered and picks the DXF linetype. Returns 1.
int set_line_style(int s);
// 0-14: black, maroon, green, olive, navy, purple, teal, gray, silver, red, lime, blue,
// fuchsia, aqua, white; other values change nothing. Never reaches DXF. Returns 1.
int set_pen_colour(int i);
// Text height in model units: a fixed-pitch canvas font of that many pixels at the
// current scale, and a DXF text height of ten times the pixels. Returns 1.
int set_text_height(int h);
// Fixed-pitch canvas font of `pt` points. Returns 1.
int set_font_size(int pt);
// 0 gothic, 1 mincho; any other value is only remembered. Returns 1.
int set_font_face(int f);

// Layer (0-15) of the entities in a named-layer mode. Returns i.
int set_dxf_layer(int i);
// 0 numbered layers, 1 named layers of general drawings, 2 of floor framing plans.
void set_dxf_layer_mode(int m);
int get_dxf_layer_mode();

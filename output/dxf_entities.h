// The LINE, TEXT and CIRCLE entities the drawing primitives append to the open DXF file.
#pragma once

#include "output/device_mapping.h"

#include <string>

// Numbered-mode layers of the primitives; a named-layer mode writes the current layer's
// name instead.
constexpr int numbered_layer_unflipped = 1;
constexpr int numbered_layer_text_unflipped = 2;
constexpr int numbered_layer_text = 3;
constexpr int numbered_layer_circle = 4;
constexpr int numbered_layer_pen_offset = 4;  // a flipped line's layer is pen width + 4

// The line style that the DXF writers leave out (dotted), except for flipped lines.
constexpr int dotted_line_style = 3;

void write_dxf_line(int numbered_layer, const device_position& from, const device_position& to);

void write_dxf_circle(int numbered_layer, const device_position& corner1,
                      const device_position& corner2);

// How a text entity is marked: its colour number and, in split mode, whether double-byte
// runs also get the half width.
struct dxf_text_style {
    int numbered_layer = numbered_layer_text;
    int colour = 6;
    bool narrow_double_byte_runs = true;
};

// The text with its top-left corner at `corner`, as one entity or, in split mode, one per
// run of single-byte or double-byte characters. False when nothing was written.
bool write_dxf_text(const dxf_text_style& style, const device_position& corner, double angle,
                    const std::string& text);

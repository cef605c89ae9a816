// From model units to device pixels and DXF coordinates, through the transform of the
// output context.
#pragma once

#include "output/output_context.h"

#include <algorithm>
#include <cmath>

// A device position before truncation to whole pixels; DXF coordinates are taken from it.
struct device_position {
    double x = 0.0;
    double y = 0.0;
};

// Model y grows upward: model y = 0 sits at `page_flip_height` on the device.
inline device_position flipped_position(double x, double y) {
    const output_context& c = output_ctx;
    return {(c.output_origin.x + x) * c.BAIBAI,
            c.page_flip_height - (c.output_origin.y + y) * c.BAIBAI};
}

// Model y grows downward as the device's does (tables and texts laid out in rows).
inline device_position unflipped_position(double x, double y) {
    const output_context& c = output_ctx;
    return {(c.output_origin.x + x) * c.BAIBAI, (c.output_origin.y + y) * c.BAIBAI};
}

// Whole pixels by truncation toward zero; a coordinate far off any page is held at a
// bound the canvas can still take.
inline int device_pixel(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -1e8, 1e8));
}

inline double dxf_x(const device_position& p) {
    return output_ctx.A1BAI * p.x;
}

inline double dxf_y(const device_position& p) {
    return output_ctx.dxf_y_base - output_ctx.A1BAI * p.y;
}

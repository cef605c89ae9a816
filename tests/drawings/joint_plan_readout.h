// Reading the joint plans of the two-by-three building back from a DXF file: their layers
// (named layers of storey 1), the DXF point of node X1/Y1 and the texts and lines placed
// relative to it.
#pragma once

#include "tests/support/dxf_readout.h"

#include <string>

namespace vk_test::joint_plan {

extern const std::string column_layer;
extern const std::string beam_layer;
extern const std::string wall_layer;
extern const std::string joint_layer;
extern const std::string legend_layer;

// The DXF point of node X1/Y1, taken from the through column at X2/Y1 (2000 mm to its right).
plane_point origin_of(const dxf_readout& dxf);

// The text of a read-back TEXT line, its own blanks kept.
std::string text_of(const std::string& line);

// Whether the text is written on the layer ("" any) with its top-left corner at the point.
bool text_at(const dxf_readout& dxf, const std::string& layer, const std::string& text, double x,
             double top);

// Whether a line of the layer joins the two points (mm from the origin o) either way.
bool line_between(const dxf_readout& dxf, const std::string& layer, const plane_point& o,
                  double x1, double y1, double x2, double y2);

}  // namespace vk_test::joint_plan

#pragma once

// The numbered layers a drawing puts its entities on; in a named-layer mode the DXF file
// declares them under their Japanese names (dxf_file.cpp). Layers 13-15 mean one thing on
// floor framing plans and another on general drawings.
namespace dxf_layer {
constexpr int axis_names = 2;  // storey and grid-line names
constexpr int dimensions = 3;  // dimension lines and grid lines
constexpr int legend = 4;      // legends and tables
constexpr int columns = 5;
constexpr int beams = 6;
constexpr int walls = 7;  // walls and braces
constexpr int hardware = 8;
constexpr int roof = 9;
constexpr int joists = 11;
constexpr int floors = 12;
constexpr int lower_columns = 13;   // framing plans
constexpr int column_crosses = 14;  // framing plans
constexpr int values = 14;          // general drawings
constexpr int braces = 15;          // framing plans
constexpr int load_lines = 15;      // general drawings
}  // namespace dxf_layer

// Puts the following entities on `layer` when the drawing goes to a DXF file; screen and
// paper have no layers.
void set_layer_for_dxf(int layer);

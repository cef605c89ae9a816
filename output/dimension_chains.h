// Dimension chains of the input-screen plans, the structural drawing sheets, the frame
// elevation and the roof framing plan, drawn in the reserved cells of the current figure
// right after its set-up.
#pragma once

#include <cstdint>

// Member kinds of the dimension chains, tested at the nodes of a grid line on the members
// that run along it.
enum chain_member_flags : uint8_t {
    chain_columns = 0x1,
    chain_beams = 0x2,
    chain_foundation_beams = 0x4,
    chain_bearing_walls = 0x8,
    chain_walls = 0x10,
    chain_every_line = 0x20,
};

// Axis names of the whole grid of the floor and, per direction, the overall dimension
// between the outermost grid lines that carry members of the selected kinds and a chain
// through the grid lines that carry bearing walls or foundation beams (as selected).
void draw_plan_dimension_lines(uint8_t flags, int floor);

// The chain along one grid line of a frame elevation (direction 0: the line along X at Y
// index line; 1: along Y at X index line) through the grid lines where bearing walls across
// it stand, the overall dimension, the names, and the storey grid with labels and heights.
void draw_wall_line_dimensions(int direction, int line, int storeys, int last_y, int last_x);

// Axis frame of the roof framing plan over the counted grid, measured from the roof
// outline's smallest corner. The flags do not change the drawing.
void draw_roof_plan_dimension_lines(uint8_t flags, int floor);

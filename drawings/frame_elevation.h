// The frame elevation (軸組図) of one grid line: per storey the columns standing on the line,
// the beams over its spans, the bearing walls between them with their braces or the
// sheathing mark "//", the labels of columns and beams, the dimension chain along the line
// and the storey grid. Drawn through the output layer, so on an image, a printed page or a
// DXF file alike (columns on DXF layer 5, beams 6, walls and braces 7, the legend 4).
#pragma once

#include "geometry/geometry_types.h"

#include <cstdint>

// How beams are labelled: 0 with their group numbers "G%d", any other value with their
// section sizes. Set by draw_frame_elevation.
extern uint8_t elevation_size_labels;

// Direction 0 draws the X frame of the Y grid line `line` (the node row iy = line),
// direction 1 the Y frame of the X grid line (the node column ix = line). 1 when drawn; 0
// when the figure cannot be set up (a grid without spans) or the line lies outside the grid.
int draw_frame_elevation(int label_flag, int direction, int line);

// The members of the line with their labels and the legend, on the figure already set up
// over the counted grid.
void draw_frame_elevation_members(int direction, int line);

// The label of the beam line starting at the node: "G%d" or the section size, centred
// under the member's bottom. 1 when a label was drawn.
int draw_elevation_beam_label(int direction, int storey, int iy, int ix);

// Kinds of member labels.
enum member_label_kind { column_label = 0, beam_label = 1 };

// "C%d" beside a column's outline (paper corners: bottom-start, bottom-end, top-end,
// top-start), or "G%d" under a beam's; 0 for a number below 1, else 1.
int draw_member_number_label(int kind, int number, const model_point* paper_corners);

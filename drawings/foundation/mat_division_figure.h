// The tortoise-shell division of a mat section drawn on the foundation plans: the outline of
// every tile, and on the division figure the load each tile gives its beam. While a page
// window smaller than the whole grid is drawn on screen or paper (division_clip_flag), a
// section outside the window is neither drawn nor divided, and the lines and loads of the
// others are cut to the window.
#pragma once

#include "calc/foundation/load_division.h"

// Divides the section of the storey onto its beams as the calculation does, draws its tiles
// and writes the load of every tile that has an area. 1 when the section was found, with
// what the division found in result; 0 for fewer than two beams.
int draw_section_division(int storey, int section, mat_division_result& result);
// Draws, without dividing, the tiles of a section whose first floor is divided onto its
// beams; how its first floor reaches them, with what the search for it found.
first_floor_reach draw_first_floor_division(int storey, int section, mat_division_result& found);

// The structural framing plan (伏図) of a floor as a drawing sheet: grid lines, columns
// with their group and joint hardware, through columns and the columns of the storey below,
// beams, bearing walls and walls as bands of their width joined where they meet, the labels
// of members that differ from the floor's usual section, log beams, brace marks, wall
// construction numbers, joists, and a legend of notes and tables beside the plan. Drawn
// through the output layer on whatever target the caller has opened (a DXF sheet, where one
// page unit is one model millimetre, an image or a printed page).
#pragma once

#include <cstdint>

// How members are labelled: not 0 by their section (the usual beam section is stated in a
// note), 0 by their group "G%d" (with the table of beam groups).
extern uint8_t framing_label_mode;

// Sets the plan figure up over the floor, draws its dimension lines and the sheet with the
// label mode; 0 when the grid has no spans (nothing drawn), else 1.
int draw_structural_framing_plan(int label_mode, int floor);

// The sheet's content on the figure set up. Returns 0.
int draw_framing_sheet_content(int floor);

// The structural foundation plan (基礎伏図) of a floor as a drawing sheet: grid lines, the
// foundation beams with the labels of those that differ from the usual type, the columns
// with their group, anchor bolts and joint hardware, through columns, and a legend of the
// bolt sizes, the joints, the foundation-beam types and the usual beam and column. Drawn
// through the output layer on whatever target the caller has opened (a DXF sheet, where one
// page unit is one model millimetre, an image or a printed page), in the current page
// window.
#pragma once

// Sets the plan figure up over the floor, draws the dimension lines of the grid lines that
// carry foundation beams and the sheet; 0 when the grid has no spans (nothing drawn), else 1.
int draw_structural_foundation_plan(int floor);

// The sheet's content on the figure set up.
void draw_foundation_sheet_content(int floor);

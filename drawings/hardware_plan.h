// The hardware plan of a floor: the columns with the symbol of their column-end joint, the
// through columns and the bearing walls with the direction of their braces. The report and
// screen form shows one page window; the DXF form draws the whole floor and adds the walls,
// the beams by kind, the bearing walls as double lines with their multiplier, the floor
// panels and the legend of the through-column mark.
#pragma once

// Begins the plan figure of the floor in the current page window and draws it; 0 when the
// grid has no spans (nothing is drawn), else 1.
int draw_hardware_plan(int floor);
// The content of the report and screen form for the current page window.
void draw_hardware_plan_members(int floor);

// Sets the figure up over the whole grid and draws the floor into the open DXF file; 0 when
// the grid has no spans (nothing is drawn), else 1.
int draw_hardware_plan_dxf(int floor);
// The content of the DXF form over the whole floor.
void draw_hardware_plan_dxf_members(int floor);

// Values the calculation fills in itself where the user left them at zero (within
// ±0.00001): the floor areas from the simplified regions, and the check marks of the line
// members for the member verification. A typed value is never overwritten.
#pragma once

// Floor area slots: 0-2 storeys 1-3, 3 the building total, 4 the penthouse.
float& floor_area_slot(int slot);

// Floor areas of every storey (the penthouse included) from the regions as quadrilaterals
// through their corner nodes; kind 2 counts 1.67 times, kind 3 0.4 times. Returns 0.
int fill_floor_areas_from_regions();

// The floor area (m2) of storey index `storey` (the penthouse's own) and of the whole
// building as fill_floor_areas_from_regions leaves them, the model left as it is.
float storey_floor_area_worked_out(int storey);
float total_floor_area_worked_out();

// Floor areas of the storeys below the penthouse from the regions as rectangles. Returns
// 0, or -1 when no storey has a region.
int fill_floor_areas_from_rectangles();

// Marks every beam, bearing wall and wall of the calculation's storeys for the member
// verification: a mark still 0 becomes 1, a mark the beam-group design set stays. Returns 0.
int set_member_check_marks();

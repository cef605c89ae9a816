// The pages of the contact pressure under the foundations of one storey, strip footings or
// a mat foundation. Mode 0 prints (a strip footing with its section sketch), 1 displays (the
// footing's sizes in a line in place of the sketch).
#pragma once

// Returns 0; 0 without output in mode 0 when the grid has no spans.
int print_strip_footing_pressure(int mode, int storey);
// Returns 0, nothing written when no mat area carries a pressure; -1 without output when the
// governing mat area has no slab thickness.
int print_mat_foundation_pressure(int mode, int storey);

// The pages of the storey's foundation: the mat's contact pressure and its slab for a mat
// foundation, else the strip footings' contact pressure.
void print_storey_foundation_checks(int mode, int storey);

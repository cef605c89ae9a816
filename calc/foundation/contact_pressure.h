// The long-term contact pressure under the foundations of one storey against the allowable
// soil bearing capacity less the foundation's own weight: strip footings run by run
// (equal footings printed once, with the largest pressure) and a mat foundation at its mat
// area of the largest pressure, or as a whole with the mean ground reaction. Mode 0 prints
// (with the footing sketches), 1 displays, 2 writes only the warnings of failed checks.
#pragma once

#include "calc/foundation/foundation_beams.h"

#include <string>

// Returns 0; 0 without output in mode 0 when the grid has no spans.
int check_strip_footing_pressure(int mode, int storey);
// Returns 0; -1 without output when the governing mat area has no slab thickness.
int check_mat_foundation_pressure(int mode, int storey);

// The mat areas share these with the slab check.
// "基礎区画 (X1～X2，Y1～Y2)" of the area's grid rectangle (stored grid numbers).
std::string mat_area_label(const foundation_grid_rect& rect);
// The condition set of the first beam of the direction starting on the area's bottom then
// top line (direction 0), or left then right line (direction 1), that borders the area and
// has slab bars (and, when asked, a slab thickness); null when none.
condition_entry* mat_area_side_set(int storey, int area, const foundation_grid_rect& rect,
                                   int direction, bool with_thickness);
// Of two sizes of the sides, the smaller when both are set, else the one that is.
double smaller_set_value(double a, double b);

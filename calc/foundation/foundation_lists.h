// The foundation lists of the report and the result pages: the strip-footing shapes the
// placed beams use (基礎形状), the reinforcement-condition sets in use (基礎配筋リスト) and
// the access-opening sets with their own bars (人通口下配筋リスト). The numbering made here
// is what the list labels of the foundation plan show at the beams; the lists are written
// in report/.
#pragma once

#include "calc/foundation/foundation_work.h"

#include <vector>

// Marks the lists of every storey with foundation beams from the top down, so that the
// tables describe the lowest one. Returns 0.
int number_foundation_lists();
// Rebuilds the shape table and the used-set flags from the real, valid beams of the storey.
void mark_foundation_lists(int storey);

// A size kept in single precision (cm or m) turned into whole millimetres by the factor,
// truncated toward zero; the product stays single precision, so a stored 0.35 m is 350 mm.
int truncated_mm(float value, float factor);

// The shape of beam k in mm: its sizes, the slab thickness, shape and (eccentric T footings
// only) eccentric distance of its condition set, and its embedment depth.
foundation_shape_entry foundation_shape_key(int number);
// Appends the beam's shape unless an equal one is listed; returns the table's length.
int add_foundation_shape(int number, std::vector<foundation_shape_entry>& table);
// 1-based number of the listed shape equal to the beam's, 0 when none is.
int foundation_shape_number(int number, const std::vector<foundation_shape_entry>& table);

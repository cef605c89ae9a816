// The storey-result values the calculation steps name, in one place: each name is a view of
// its slot of `storey_values`, so the stored layout of the storey-result sections stays as
// it is while the steps read and write named fields.
#pragma once

#include "model/storey_result_record.h"

// Roofed area of the storey level below this one (m2): the roof panels of that level
// with the eaves its perimeter members carry.
inline float& roof_area(storey_result_record& storey) { return storey.storey_values[33]; }
// The value stored before the roofed area; the preparation sets it to zero.
inline float& roof_area_companion(storey_result_record& storey) {
    return storey.storey_values[32];
}

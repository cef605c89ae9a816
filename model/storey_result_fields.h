// Named fields of the storey results: the places in a storey_result_record where the
// calculation steps publish their storey values, for the steps, the reports and the
// placement editor's centroid display to share. In a direction block d the coordinates
// are those across the loading: block 0 (X loading) holds Y values, block 1 X values.
#pragma once

#include "model/storey_result_record.h"

// Centre of gravity and centre of rigidity of the storey (m), by block.
inline float& gravity_centre(storey_result_record& r, int d) {
    return r.direction_values[d][25];
}
inline float& rigidity_centre(storey_result_record& r, int d) {
    return r.direction_values[d][26];
}
// Eccentricity ratio of the storey under loading in direction d.
inline float& eccentricity_ratio(storey_result_record& r, int d) {
    return r.direction_values[d][29];
}
// Existing wall length of the storey (m), with the reductions, by loading direction.
inline float& existing_wall_length(storey_result_record& r, int d) {
    return r.direction_values[d][0];
}
// Required wall length of the storey for earthquake (m); the last storey value the
// project file keeps.
inline float& required_quake_length(storey_result_record& r) {
    return r.storey_values[59];
}
// Roofed area of the storey level below this one (m2): the roof panels of that level
// with the eaves its perimeter members carry.
inline float& roof_area(storey_result_record& r) {
    return r.storey_values[33];
}
// The value stored before the roofed area; the preparation sets it to zero.
inline float& roof_area_companion(storey_result_record& r) {
    return r.storey_values[32];
}

// Named places of the storey results in a storey-result slot (`kcal`), for the routines
// that read one result rather than walk the rows.
#pragma once

#include "model/storey_result_record.h"

// A point of the plan in metres, stored in the storey results as two values.
struct storey_point_fields {
    float& x;
    float& y;
};

// Centroid of the floor areas Gx, Gy of the simplified eccentricity check, m.
inline storey_point_fields gravity_centre(storey_result_record& slot) {
    return {slot.direction_values[1][25], slot.direction_values[0][25]};
}
// Centre of rigidity Kx, Ky of the simplified eccentricity check, m.
inline storey_point_fields rigidity_centre(storey_result_record& slot) {
    return {slot.direction_values[1][26], slot.direction_values[0][26]};
}

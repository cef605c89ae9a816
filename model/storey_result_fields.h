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

// Storey index q: the values of storey q (0-based). The allowable-stress run's storey
// values of one storey and direction d.
// Floor area of the storey (m2).
inline float& floor_area(storey_result_record& r) {
    return r.storey_values[58];
}
// Allowable shear capacity ΣPi of the storey's bearing walls (kN).
inline float& existing_strength(storey_result_record& r, int d) {
    return r.direction_values[d][1];
}
// Wind storey shear ΣwQi (kN).
inline float& wind_shear(storey_result_record& r, int d) {
    return r.direction_values[d][12];
}
// Seismic storey shear over the storey's allowable strength; the storey drift is
// H × 100 / 150 times this ratio (cm).
inline float& seismic_shear_ratio(storey_result_record& r, int d) {
    return r.direction_values[d][19];
}
// Eccentricity of the ordinary calculation: centre of gravity and of rigidity (m),
// eccentric distance e (m), elastic radius re (m) and eccentricity ratio Re.
inline float& gravity_centre_axial(storey_result_record& r, int d) {
    return r.direction_values[d][20];
}
inline float& rigidity_centre_2(storey_result_record& r, int d) {
    return r.direction_values[d][21];
}
inline float& eccentric_distance_2(storey_result_record& r, int d) {
    return r.direction_values[d][22];
}
inline float& elastic_radius_2(storey_result_record& r, int d) {
    return r.direction_values[d][23];
}
inline float& eccentricity_ratio_2(storey_result_record& r, int d) {
    return r.direction_values[d][24];
}
// The same five values of the heavy-snow-area calculation.
inline float& gravity_centre_snow(storey_result_record& r, int d) {
    return r.direction_values[d][43];
}
inline float& rigidity_centre_snow(storey_result_record& r, int d) {
    return r.direction_values[d][44];
}
inline float& eccentric_distance_snow(storey_result_record& r, int d) {
    return r.direction_values[d][45];
}
inline float& elastic_radius_snow(storey_result_record& r, int d) {
    return r.direction_values[d][46];
}
inline float& eccentricity_ratio_snow(storey_result_record& r, int d) {
    return r.direction_values[d][47];
}

// Torsional rigidity Kr of the storey, Jx + Jy of the detailed eccentricity set.
inline float& torsional_stiffness_2(storey_result_record& r) {
    return r.storey_values[40];
}

// Storey index q + 1: the seismic results of storey q, per loading direction: Wi and ΣWi
// (kN), αi, Ai, Ci and Qi (kN).
inline float& weight_a(storey_result_record& r, int d) {
    return r.direction_values[d][82];
}
inline float& cumulative_weight_a(storey_result_record& r, int d) {
    return r.direction_values[d][84];
}
inline float& alpha_i(storey_result_record& r, int d) {
    return r.direction_values[d][88];
}
inline float& ai(storey_result_record& r, int d) {
    return r.direction_values[d][89];
}
inline float& ci(storey_result_record& r, int d) {
    return r.direction_values[d][90];
}
inline float& qi(storey_result_record& r, int d) {
    return r.direction_values[d][91];
}
// Seismic storey shear Qi of the storey, the required capacity of both directions (kN).
inline float& qi(storey_result_record& r) {
    return r.storey_values[31];
}

// Storey index 0: the wind factor E and the velocity pressure q (N/m2) of the building.
inline float& e_factor(storey_result_record& r, int d) {
    return r.direction_values[d][110];
}
inline float& wind_pressure_q(storey_result_record& r, int d) {
    return r.direction_values[d][111];
}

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

// The bearing-wall step's storey values. Storey index s: the values of storey s; the
// level values of level k (the floor plane at the bottom of storey k) at index k.
// Per loading direction d, the storey's wall quantities: the unreduced existing wall
// length (m), the brace part of the allowable strength (kN) and the projected area above
// the storey's 1.35 m line (m2).
inline float& unreduced_wall_length(storey_result_record& r, int d) {
    return r.direction_values[d][2];
}
inline float& brace_strength(storey_result_record& r, int d) {
    return r.direction_values[d][3];
}
inline float& projected_area(storey_result_record& r, int d) {
    return r.direction_values[d][4];
}
// Wind on the storey: the areas of its two wind parts (m2), their forces and the storey's
// wind force wQi (kN), the wind shear over the storey's allowable strength, and the centre
// height of the level's wind part (m).
inline float* wind_part_areas(storey_result_record& r, int d) {
    return r.direction_values[d] + 5;
}
inline float* wind_part_forces(storey_result_record& r, int d) {
    return r.direction_values[d] + 7;
}
inline float& storey_wind_force(storey_result_record& r, int d) {
    return r.direction_values[d][11];
}
inline float& wind_shear_ratio(storey_result_record& r, int d) {
    return r.direction_values[d][13];
}
inline float& wind_centre_height(storey_result_record& r, int d) {
    return r.direction_values[d][14];
}
// The first values of both direction rows, from existing_wall_length up to
// seismic_shear_ratio, that every run of the bearing-wall step recomputes.
constexpr int wall_step_direction_values = 20;
// Weight sums B of the level and their cumulative sum from the top, per direction (kN);
// ki, the increase of the storey shear over the storey's own weight.
inline float& weight_b(storey_result_record& r, int d) {
    return r.direction_values[d][83];
}
inline float& cumulative_weight_b(storey_result_record& r, int d) {
    return r.direction_values[d][85];
}
inline float& ki(storey_result_record& r, int d) {
    return r.direction_values[d][92];
}
// The X values of the weight sums and of the seismic results among the storey values.
inline float& weight_a(storey_result_record& r) { return r.storey_values[22]; }
inline float& weight_b(storey_result_record& r) { return r.storey_values[23]; }
inline float& cumulative_weight_a(storey_result_record& r) { return r.storey_values[24]; }
inline float& cumulative_weight_b(storey_result_record& r) { return r.storey_values[25]; }
inline float& weight_c(storey_result_record& r) { return r.storey_values[26]; }
inline float& cumulative_weight_c(storey_result_record& r) { return r.storey_values[27]; }
inline float& alpha_i(storey_result_record& r) { return r.storey_values[28]; }
inline float& ai(storey_result_record& r) { return r.storey_values[29]; }
inline float& ci(storey_result_record& r) { return r.storey_values[30]; }
inline float& ki(storey_result_record& r) { return r.storey_values[42]; }
// Storey heights 1 to the top with the first-floor level (m), at index 0.
inline float& total_height(storey_result_record& r) { return r.storey_values[34]; }
// Art. 46 wall length per floor area the storey requires (m/m2).
inline float& art46_ratio(storey_result_record& r) { return r.storey_values[41]; }
// Wall lengths of the storey (m): ordinary walls facing the outside and the other
// ordinary walls; the walls of wall classes 1 to 5.
inline float& exterior_length(storey_result_record& r) { return r.storey_values[20]; }
inline float& interior_length(storey_result_record& r) { return r.storey_values[21]; }
inline float* class_wall_lengths(storey_result_record& r) { return r.storey_values + 35; }
// The weight table of the level: area (m2, m2 of wall for the wall classes) and unit load
// (N/m2) of items 0-9, of the wall classes (items 35-39), and, kept in the X row because
// the storey values are full, of items 14-27 and the six wall-face areas to the roof.
inline float* item_areas(storey_result_record& r) { return r.storey_values + 0; }
inline float* item_unit_loads(storey_result_record& r) { return r.storey_values + 10; }
inline float* class_wall_areas(storey_result_record& r) { return r.storey_values + 43; }
inline float* class_wall_unit_loads(storey_result_record& r) { return r.storey_values + 48; }
inline float* other_item_areas(storey_result_record& r) { return r.direction_values[0] + 48; }
inline float* other_item_unit_loads(storey_result_record& r) {
    return r.direction_values[0] + 93;
}
inline float* face_areas(storey_result_record& r) { return r.direction_values[0] + 62; }
// Number of weight items of the level that weigh something, whether the level was
// handled, and the print flags of weight items 0-9 and 14-27.
inline int16_t& weight_item_count(storey_result_record& r) { return r.storey_codes[0]; }
inline int16_t& level_present(storey_result_record& r) { return r.storey_codes[1]; }
inline int16_t* item_print_flags(storey_result_record& r) { return r.direction_codes[0]; }
inline int16_t* other_item_print_flags(storey_result_record& r) {
    return r.direction_codes[0] + 10;
}

// Grid-line row g (grid index from 0) of loading direction d: lines along X (d = 0) are
// the Y grid lines, lines along Y the X grid lines. Wall quantities of the line: its
// coordinate across (m), the lengths of the walls of multipliers 0.5, 1.0, ... 5.0 (m), and
// the allowable strengths αili × wall_capacity_per_multiplier (N), reduced and unreduced,
// of the walls' lengths along the line and across it.
inline float& line_coordinate(storey_result_record& r, int d, int g) { return r.spfv[d][g][1]; }
inline float* line_length_histogram(storey_result_record& r, int d, int g) {
    return r.spfv[d][g] + 2;
}
constexpr int line_histogram_columns = 10;
inline float& line_strength(storey_result_record& r, int d, int g) { return r.spfv[d][g][12]; }
inline float& line_cross_strength(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][70];
}
inline float& line_unreduced_strength(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][71];
}
inline float& line_unreduced_cross_strength(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][72];
}
// What the torsion correction leaves on the line for the diaphragm checks, per result
// variant v (0 the detailed eccentricity, 1 the simplified): the seismic torsion factor αe
// and the line's corrected seismic shear Qw (kN), the wind factor αW and the line's wind
// force QEiW (kN); and the line's share of the storey's allowable strength (kN), which the
// wall-ratio increase reads.
inline float& line_torsion_factor(storey_result_record& r, int d, int g, int v) {
    return r.spfv[d][g][60 + v];
}
inline float& line_seismic_shear(storey_result_record& r, int d, int g, int v) {
    return r.spfv[d][g][62 + v];
}
inline float& line_wind_factor(storey_result_record& r, int d, int g, int v) {
    return r.spfv[d][g][66 + v];
}
inline float& line_wind_shear(storey_result_record& r, int d, int g, int v) {
    return r.spfv[d][g][68 + v];
}
inline float& line_allowable_share(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][90];
}
// The seismic weights the diaphragm checks take per wall line (kN): the weight on the line
// itself and that of the band from the previous wall line up to the line.
inline float& diaphragm_line_weight(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][58];
}
inline float& diaphragm_band_weight(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][59];
}
// The wind forces per wall line (kN): the force at the line itself and that of the band
// from the line to the next wall line.
inline float& line_wind_force(storey_result_record& r, int d, int g) { return r.spfv[d][g][64]; }
inline float& band_wind_force(storey_result_record& r, int d, int g) { return r.spfv[d][g][65]; }
// Ultimate strength the line holds by its load-deformation curve (kN), from the seismic
// diagnosis; the raised wall strengths read it.
inline float& line_held_strength(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][91];
}
// The long-term axial forces of the columns on the line summed as the line's weight Wi (kN)
// and their moment Wi·Li about the origin (kN·m), by the axial-force step; the set with
// snow beside them (weight 0 outside a heavy-snow area).
inline float& line_column_weight(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][0];
}
inline float& line_column_weight_snow(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][15];
}
inline float& line_weight_moment(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][73];
}
inline float& line_weight_moment_snow(storey_result_record& r, int d, int g) {
    return r.spfv[d][g][74];
}
// 1 when the line carries a bearing wall (the second of the line's flag pair).
inline int16_t* line_flags(storey_result_record& r, int d, int g) { return r.line_codes[d][g]; }
inline int16_t& line_wall_flag(storey_result_record& r, int d, int g) {
    return r.line_codes[d][g][1];
}

// Storey index s: the additional loads of the columns of storey s (kN) and 1 when they
// weigh something.
inline float& column_weight(storey_result_record& r) { return r.storey_values[53]; }
inline int16_t& column_weight_flag(storey_result_record& r) { return r.storey_codes[2]; }
// Level k >= 1: the line loads of storey k - 1 for the weight sums A, B and C (kN) and 1
// when any line load weighs something.
inline float* line_load_weight(storey_result_record& r) { return r.storey_values + 54; }
inline int16_t& line_load_weight_flag(storey_result_record& r) { return r.storey_codes[3]; }
// Level k, per loading direction: the wind force coefficient Cf; by the 2000 notice also
// the height of the gust factor max(Zb, H) (m), the gust factor Gf, Er, and the two parts
// of Cf (windward Cpe and the other part).
inline float& force_coefficient(storey_result_record& r, int d) {
    return r.direction_values[d][112];
}
inline float& gust_height(storey_result_record& r, int d) { return r.direction_values[d][113]; }
inline float& gust_factor(storey_result_record& r, int d) { return r.direction_values[d][114]; }
inline float& er_factor(storey_result_record& r, int d) { return r.direction_values[d][115]; }
inline float& cpe(storey_result_record& r, int d) { return r.direction_values[d][116]; }
inline float& cpi(storey_result_record& r, int d) { return r.direction_values[d][117]; }
// Eccentricity of the simple calculation beside gravity_centre and rigidity_centre: the
// eccentric distance e and the elastic radius re (m).
inline float& eccentric_distance(storey_result_record& r, int d) {
    return r.direction_values[d][27];
}
inline float& elastic_radius(storey_result_record& r, int d) {
    return r.direction_values[d][28];
}
// The working sums of the centres, per loading direction: the centroid coordinate of each
// simplified region (10), Σ A × coordinate of the regions, Σ D × coordinate and Σ D ×
// coordinate² of the bearing walls.
inline float* part_centroid(storey_result_record& r, int d) { return r.direction_values[d] + 30; }
inline float& area_moment(storey_result_record& r, int d) { return r.direction_values[d][40]; }
inline float& rigidity_moment(storey_result_record& r, int d) {
    return r.direction_values[d][41];
}
inline float& rigidity_moment_2nd(storey_result_record& r, int d) {
    return r.direction_values[d][42];
}
// Wind: the centre of wind pressure (m), the eccentric distance from the detailed centre of
// rigidity (m) and the eccentricity ratio under wind.
inline float& wind_pressure_centre(storey_result_record& r, int d) {
    return r.direction_values[d][70];
}
inline float& wind_eccentric_distance(storey_result_record& r, int d) {
    return r.direction_values[d][71];
}
inline float& wind_eccentricity_ratio(storey_result_record& r, int d) {
    return r.direction_values[d][72];
}
// The storey sums of the wall lines' rigidities: Σαili, Σαili·L and Σαili·L² (m, m2, m3).
inline float& line_rigidity_sum(storey_result_record& r, int d) {
    return r.direction_values[d][75];
}
inline float& line_rigidity_moment(storey_result_record& r, int d) {
    return r.direction_values[d][76];
}
inline float& line_rigidity_moment_2nd(storey_result_record& r, int d) {
    return r.direction_values[d][77];
}
// Per storey: the area of each simplified region (m2, 10) and the torsional rigidity of the
// simple eccentricity set.
inline float* part_area(storey_result_record& r) { return r.storey_values + 60; }
inline float& torsional_stiffness(storey_result_record& r) { return r.storey_values[70]; }
// Grid-line row g of loading direction d: the line's rigidity times its coordinate and
// times the coordinate squared.
inline float& line_moment(storey_result_record& r, int d, int g) { return r.spfv[d][g][16]; }
inline float& line_moment_2nd(storey_result_record& r, int d, int g) { return r.spfv[d][g][17]; }
// The quarter-division check of the storey, per check direction d (0 X: quarters across Y;
// 1 Y: across X) and quarter k (0 and 3 the end quarters, 1 and 2 the middle): the floor
// area of the quarter (m2), the wall sufficiency ratios against earthquake and wind, the
// wind unit length (m/m2), and the quarter line k of axis d (origin + (k + 1) / 4 of the
// extent, m). The wind requirement of the storey per m2 of floor, by direction (m/m2).
constexpr int quarter_division_block_size = 128;
inline float* quarter_division_block(storey_result_record& r) { return r.storey_part_values; }
inline float& side_floor_area(storey_result_record& r, int d, int k) {
    return r.storey_part_values[64 * d + 16 * k];
}
inline float& ratio_earthquake(storey_result_record& r, int d, int k) {
    return r.storey_part_values[64 * d + 16 * k + 11];
}
inline float& ratio_wind(storey_result_record& r, int d, int k) {
    return r.storey_part_values[64 * d + 16 * k + 12];
}
inline float& cut_position(storey_result_record& r, int d, int k) {
    return r.storey_part_values[64 * d + 16 * k + 13];
}
inline float& wind_unit_length(storey_result_record& r, int d, int k) {
    return r.storey_part_values[64 * d + 16 * k + 14];
}
inline float& wind_unit_wall_length(storey_result_record& r, int d) {
    return r.direction_values[d][86];
}

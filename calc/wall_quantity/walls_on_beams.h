// Bearing walls standing on a horizontal member instead of on columns at both ends: the
// member bends under the wall, and the wall counts with its stiffness reduced by the
// factor Ck = 1 / (1 + 4.7 A2 L² / (E d³)) (formula 2.5.7.15 of the report).
#pragma once

// What the factor of one wall was computed from.
struct beam_factor_values {
    double depth = 0;  // d of the member, mm
    double span = 0;   // L of the member, mm
    double young = 0;  // E of the member, kN/mm2
    double step = 0;   // A2, the largest step of the multipliers along the member
};

// Member kinds a wall can stand on.
constexpr int beam_member = 0;
constexpr int wall_member = 1;
constexpr int bearing_wall_member = 2;

// For every bearing wall of the current analysis case: 1 - Ck into beam_reduction and the
// values it came from into the wall's other beam fields, all 0 for a wall that stands on
// columns, is exempt, stands on the first storey or on a storey of concrete or steel.
// Returns 0.
int reduce_walls_on_beams();

// Ck of the walls of storey `storey` on member `member` (number from 1, sign ignored) of
// the kind, in the storey below. Returns 0; -1 for member number 0 or no such member, -2
// when the storey below is missing or not of timber (Ck 1 then).
int wall_on_beam_factor(int member_kind, int storey, int member, float& ck,
                        beam_factor_values& values);

// Ck of a member of span L (mm), depth d (cm, 10.5 when not given) and Young's modulus E
// (N/mm2, 10000 when not given) carrying the step A2. Returns 0; -1 with Ck 0 for a span
// below 0.0001 mm.
int ck_formula(double span, double depth, double young, double step, float& ck,
               beam_factor_values& values);

// The reinforcing-bar, steel-grade and concrete tables of the foundation design. Condition
// sets store a bar size as an index 0-10 (D10-D41) and a steel grade as an index 0-3
// (SR235, SD295A, SD345, SD295B); an index outside the table has an empty name and zero
// values, so a later check fails visibly instead of reading past the table.
#pragma once

constexpr int rebar_size_count = 11;
constexpr int steel_grade_count = 4;
constexpr int concrete_grade_count = 5;

// "D10" .. "D41", or "".
const char* rebar_size_name(int size_index);
// Nominal cross-section area of one bar, mm2.
double rebar_area(int size_index);

inline bool is_steel_grade(int grade_index) { return grade_index >= 0 && grade_index < steel_grade_count; }
inline bool is_concrete_grade(int grade_index) { return grade_index >= 0 && grade_index < concrete_grade_count; }

// "SR235", "SD295A", "SD345", "SD295B", or "".
const char* steel_grade_name(int grade_index);
// Long-term allowable tensile stress of the grade's bars below D29, N/mm2.
double steel_long_term_tension(int grade_index);
// Short-term allowable tensile stress F, N/mm2.
double steel_short_term_tension(int grade_index);

// Writes the long-term allowable tensile stress (N/mm2) of a main bar of grade number 1-4
// and size number 1-11 (index + 1). Returns 1 when the large-diameter value applies (SD345
// from D29: 195), else 0; a number outside its range writes 0 and returns 0.
int long_term_rebar_tension(int grade_number, int size_number, double& stress);

// Concrete by the project's grade index 0-4 (Fc18 .. Fc30), N/mm2.
double concrete_design_strength(int grade_index);     // Fc
double concrete_short_term_shear(int grade_index);    // sFs
double concrete_long_term_shear(int grade_index);     // lFs = sFs x 2/3

// Allowable stresses of the reinforcing bars and the concrete that the foundation and
// ground-beam calculators design with, N/mm2. The concrete's long-term shear is the lesser
// of Fc / 30 and 0.49 + Fc / 100; its short-term shear stays below twice that.
#pragma once

struct bar_allowables {
    const char* grade;
    float long_term_tension;   // Lft
    float short_term_tension;  // sft
};

struct concrete_allowables {
    int fc;                  // design strength, N/mm2
    float long_term_shear;   // Lfs
    float short_term_shear;  // sFs
};

constexpr int bar_grade_count = 4;
constexpr int concrete_grade_count = 5;

// By bar grade index: SR235, SD295A, SD345, SD295B.
inline constexpr bar_allowables bar_grades[bar_grade_count] = {
    {"SR235", 155.0f, 235.0f},
    {"SD295A", 195.0f, 295.0f},
    {"SD345", 215.0f, 345.0f},
    {"SD295B", 195.0f, 295.0f},
};

// By concrete index: FC18, FC21, FC24, FC27, FC30.
inline constexpr concrete_allowables concrete_grades[concrete_grade_count] = {
    {18, 0.60f, 0.90f}, {21, 0.70f, 1.05f}, {24, 0.73f, 1.11f}, {27, 0.76f, 1.15f}, {30, 0.79f, 1.20f},
};

inline bool is_bar_grade(int index) { return index >= 0 && index < bar_grade_count; }
inline bool is_concrete_grade(int index) { return index >= 0 && index < concrete_grade_count; }

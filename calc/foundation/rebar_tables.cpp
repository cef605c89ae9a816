// The reinforcing-bar, steel-grade and concrete tables of the foundation design.
#include "calc/foundation/rebar_tables.h"

namespace {

// Holds the fixed bar, steel and concrete values and looks them up by the indices that condition
// sets store. The lookups test the index first and answer an empty name or zero outside the table.
// long_term_rebar_tension differs from the others in counting from 1 and in lowering the stress of
// large SD345 bars.
struct rebar_size {
    const char* name;
    double area;  // mm2
};
// The position is the stored index, so inserting or reordering entries would change the meaning of
// saved sets and move D29 away from d29_size_index.
constexpr rebar_size rebar_sizes[rebar_size_count] = {
    {"D10", 71.3}, {"D13", 127.0}, {"D16", 199.0}, {"D19", 287.0},  {"D22", 387.0}, {"D25", 507.0},
    {"D29", 642.0}, {"D32", 794.0}, {"D35", 957.0}, {"D38", 1140.0}, {"D41", 1340.0}};

struct steel_grade {
    const char* name;
    double short_term_tension;  // F, N/mm2
    double long_term_tension;
};
// SD345 must stay at sd345_grade_index, or the large-bar rule would act on another grade.
constexpr steel_grade steel_grades[steel_grade_count] = {
    {"SR235", 235.0, 155.0}, {"SD295A", 295.0, 195.0}, {"SD345", 345.0, 215.0},
    {"SD295B", 295.0, 195.0}};
// SD345 bars from D29 up are allowed only the stress of SD295 in the long term.
constexpr int sd345_grade_index = 2;
constexpr int d29_size_index = 6;
constexpr double sd345_large_bar_long_term_tension = 195.0;

struct concrete_grade {
    double design_strength;    // Fc
    double short_term_shear;   // sFs
};
constexpr concrete_grade concrete_grades[concrete_grade_count] = {
    {18.0, 0.9}, {21.0, 1.05}, {24.0, 1.095}, {27.0, 1.14}, {30.0, 1.185}};

bool in_table(int index, int count) { return index >= 0 && index < count; }

}  // namespace

const char* rebar_size_name(int size_index) {
    return in_table(size_index, rebar_size_count) ? rebar_sizes[size_index].name : "";
}

double rebar_area(int size_index) {
    return in_table(size_index, rebar_size_count) ? rebar_sizes[size_index].area : 0.0;
}

const char* steel_grade_name(int grade_index) {
    return in_table(grade_index, steel_grade_count) ? steel_grades[grade_index].name : "";
}

double steel_short_term_tension(int grade_index) {
    return in_table(grade_index, steel_grade_count) ? steel_grades[grade_index].short_term_tension
                                                    : 0.0;
}

double steel_long_term_tension(int grade_index) {
    return in_table(grade_index, steel_grade_count) ? steel_grades[grade_index].long_term_tension : 0.0;
}

// Grade 3 with size 6 (SD345, D25) gives 215 and returns 0; size 7 (D29) gives 195 and returns 1.
// A return of 0 does not tell a normal bar from a bad number; a stress of 0 does.
int long_term_rebar_tension(int grade_number, int size_number, double& stress) {
    const int grade = grade_number - 1;
    const int size = size_number - 1;
    if (!in_table(grade, steel_grade_count) || !in_table(size, rebar_size_count)) {
        stress = 0.0;
        return 0;
    }
    if (grade == sd345_grade_index && size >= d29_size_index) {
        stress = sd345_large_bar_long_term_tension;
        return 1;
    }
    stress = steel_grades[grade].long_term_tension;
    return 0;
}

double concrete_design_strength(int grade_index) {
    return in_table(grade_index, concrete_grade_count) ? concrete_grades[grade_index].design_strength
                                                       : 0.0;
}

double concrete_short_term_shear(int grade_index) {
    return in_table(grade_index, concrete_grade_count)
               ? concrete_grades[grade_index].short_term_shear
               : 0.0;
}

// Fc24 gives 1.095 x 2/3 = 0.73 N/mm2, and a grade outside the table gives 0.
double concrete_long_term_shear(int grade_index) {
    return concrete_short_term_shear(grade_index) * 2.0 / 3.0;
}

// What the strip-footing and mat-foundation sheets of the foundation calculator share: the
// mode of the lines, the mode's chapter headings and the data lines of the materials.
#pragma once

#include "model/building_model.h"

#include <initializer_list>
#include <string>

// What both kinds start from: the bearing capacity fe, the building weight Σw and the
// rising walls' weight Ws (kN/m2, kN), and the allowable stresses of the chosen grades.
struct foundation_basis {
    double fe = 0, total_weight = 0, stem_weight = 0;
    double lft = 0, lfs = 0;  // N/mm2
    double fc = 0;
};
// Of the foundation data, whose grades are in their tables.
foundation_basis foundation_basis_of_data();

// True while the lines go to the verdict listing only.
bool foundation_listing_mode();
// The heading numbered in the report, unnumbered in the memo, absent from the listing.
void out_foundation_heading(const char* number, const char* title);
// A data line of a sheet: its format with one value.
struct foundation_data_line {
    const char* format;
    double value;
};
// The data block under the sheet's title: fe, Σw and Ws, the kind's own values, then the
// concrete's line and the allowable tension of the bars.
void out_foundation_data_block(const char* title, const foundation_basis& basis,
                               std::initializer_list<foundation_data_line> kind_lines, const std::string& concrete_line);

// The footing width (cm) chosen for strip footing line i: the first step above the width
// its load needs on the effective bearing capacity.
double chosen_line_width(int i);

// The sheets of the two kinds, -1 the common sheet and 0..9 an entry.
void calc_strip_footing(int index);
void calc_mat_foundation(int index);

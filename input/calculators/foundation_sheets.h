// What the strip-footing and mat-foundation sheets of the foundation calculator share: the
// mode of the lines, the mode's chapter headings and the data lines of the materials.
#pragma once

#include "model/building_model.h"

// True while the lines go to the verdict listing only.
bool foundation_listing_mode();
// The heading numbered in the report, unnumbered in the memo, absent from the listing.
void out_foundation_heading(const char* number, const char* title);
// The three loads every foundation starts from: fe, Σw and Ws.
void out_foundation_load_lines();
// The bar grade's allowable tension line, nothing for a grade outside the table.
void out_bar_grade_line();

// The sheets of the two kinds, -1 the common sheet and 0..9 an entry.
void calc_strip_footing(int index);
void calc_mat_foundation(int index);

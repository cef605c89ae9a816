// The sill calculator: ten sills, each checked in shear and bending against the pull-out
// force of a column anchored through it, at a corner of the building (one anchor bolt at
// l1) or in the general run (bolts at l1 and l2 either side). The lines go to the page's
// memo or to the output layer by `calculator_output_to_memo`; the report's sill chapter
// calls the same routines. The foundation design takes entry 1 as the project's sill.
#pragma once

#include <string>

// Order of the reals of an entry (`sill_values`).
enum sill_value {
    sill_uplift,
    sill_width,
    sill_depth,
    sill_bolt_distance_1,
    sill_bolt_distance_2,
    sill_value_count
};

// Where the column stands (`sill_part`).
constexpr int sill_corner = 0;
constexpr int sill_general = 1;

// Checks the entries: 0..9 one entry with its listing, -1 all ten with their listing,
// 99 all ten silently. An entry is in use when 1 <= l1 <= 1000; only an entry in use
// without input errors is accepted and calculated.
void check_sill_input(int selector);
// The calculation sheet of an entry whose `valid` is 1 (report and memo modes) or its
// verdict line (listing mode); for an entry in use with input errors, in place of either,
// that its input is in error.
void calc_sill(int entry);
// The listing of all entries, then the sheets of those in use.
void calc_all_sills();
// To the page's memo in memo mode, else to the output layer's text target.
void out_sill_line(const std::string& text);
// The entry's sketch on the printer page: position 1, 2, 0 (mod 3) the top, middle and
// bottom third. Like its sheet, nothing for a species without a row of stresses.
void draw_sill_figure(int entry, int position);

// The pages of the chapter on sills: every entry in use with its sketch, three to a page,
// once any entry is accepted.
void print_sill_pages();
// The input check of the sills, then the verdict of each entry in use.
void print_sill_input_check();

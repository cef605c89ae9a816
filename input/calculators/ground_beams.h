// The ground-beam calculator: reinforced-concrete beams on the soil, pushed up by the ground
// contact pressure, ten entries of the building model, each a simple beam of span L1 or a
// two-span continuous beam with an uplift force at the inner support. Each sheet works out
// the effective depth, the design moments, the required tension bars and the allowable
// shear of the concrete section; it prints no verdict. The concrete is the one chosen for
// the foundation. The lines go to the page's memo or to the output layer by
// `calculator_output_to_memo`; the report's chapter on ground beams calls the same routines.
#pragma once

#include <string>

// The kinds of ground beam, as the page's kind group lists them; any other stored kind is
// calculated as a continuous beam.
enum ground_beam_kind { simple_ground_beam, continuous_ground_beam };

// Order of the reals of an entry (`gb_values`).
enum ground_beam_value { gb_pressure, gb_depth, gb_cover, gb_span1, gb_span2, gb_uplift };

// Checks the entries: 0..9 one entry with its listing, -1 all ten with their listing,
// 99 all ten silently. Sets `valid` and `calculator_entry_status` of each entry examined.
void check_ground_beam_input(int selector);
// The calculation sheet of an accepted entry, in report and memo modes only; nothing for an
// entry whose `valid` is not 1.
void calc_ground_beam(int entry);
// The listing of all entries, then the sheets of the accepted ones.
void calc_all_ground_beams();
// To the page's memo in memo mode, else to the output layer's text target.
void out_ground_beam_line(const std::string& text);
// The beam width the sheet designs with, cm: the entry's own, else the strip footing's stem
// width, else the narrowest rising wall placed; 15 when that is not between 5 and 10000.
float ground_beam_width(int entry);
// The entry's sketch on the printer page: odd positions the upper half, even (or negative)
// the lower.
void draw_ground_beam_figure(int entry, int position);

// The pages of every accepted ground beam, two to a page, headed by the chapter "3.6.4";
// nothing when no entry is accepted.
void print_ground_beam_pages();
// The input check of the ground beams; they have no verdicts.
void print_ground_beam_input_check();

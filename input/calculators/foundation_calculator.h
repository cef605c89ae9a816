// The foundation calculator of the text input: strip footings (the effective bearing
// capacity, the width the building needs and, for up to ten footing lines, the slab's
// bending, reinforcement and shear) or a mat foundation (the contact pressure and, for up to
// ten slab panels, the moments and reinforcement both ways). The lines go to the page's memo
// or to the output layer by `calculator_output_to_memo`; the report's foundation pages call
// the same routines.
#pragma once

#include <string>

// The kinds of foundation, as the page's kind group lists them.
enum foundation_kind { strip_footing, mat_foundation };

// Order of the strip footing's reals (`strip_values`).
enum strip_value { strip_embedment, strip_total_length, strip_safety, strip_cover, strip_stem, strip_slab, strip_height };

// Order of the mat foundation's reals (`mat_values`).
enum mat_value { mat_area, mat_weight, mat_thickness, mat_cover, mat_safety };

// Checks the common items, sets `foundation_input_ok` and writes the status of every
// footing line or slab panel into `calculator_entry_status`. 99 is silent and also stops a
// cover that leaves no slab; any other selector writes the check listing.
void check_foundation_input(int selector);
// -1 the common sheet (bearing capacity, width or contact pressure, then the data); 0..9
// the footing line or slab panel of that index. Nothing while `foundation_input_ok` is not 1.
void calc_foundation(int index);
// To the page's memo in memo mode, else to the output layer's text target.
void out_foundation_line(const std::string& text);
// The footing sketch of the current kind on the printer page.
void draw_foundation_figure();

// The footing width chosen for a required width b (cm): the first of 30, 45, 60, ... above
// b + 0.5; a b that is not finite counts as 0.
double chosen_footing_width(double b);

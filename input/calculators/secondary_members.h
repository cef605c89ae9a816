// The secondary-member calculator: rafters, purlins, ridge beams, joists, studs and wind
// beams that the plan does not place, ten entries of the building model checked for
// bending, shear and deflection under long-term, snow and wind loads. The lines go to the
// page's memo or to the output layer by `calculator_output_to_memo`; the report's chapter
// on secondary members calls the same routines.
#pragma once

#include <string>

// The kinds of secondary member, as the page's kind group lists them.
enum secondary_member_kind {
    rafter_span,
    rafter_eaves,
    purlin_span,
    purlin_eaves,
    ridge_beam,
    joist,
    stud,
    wind_beam,
    secondary_member_kind_count
};

// Order of the reals of an entry (`sm_values`).
enum secondary_member_value {
    sm_width,
    sm_depth,
    sm_overhang,
    sm_span,
    sm_tributary_width,
    sm_slope,
    sm_young_reduction,
    sm_dead_load,
    sm_live_load,
    sm_snow_long,
    sm_snow_short,
    sm_wind_height,
    sm_wind_coefficient
};

// Checks the entries: 0..9 one entry with its listing, -1 all ten with their listing,
// 99 all ten silently. Sets `valid` and `calculator_entry_status` of each entry examined.
void check_secondary_member_input(int selector);
// The calculation sheet of an accepted entry (report and memo modes) or its verdict line
// (listing mode); nothing for an entry whose `valid` is not 1.
void calc_secondary_member(int entry);
// The listing of all entries, then the sheets of the accepted ones.
void calc_all_secondary_members();
// To the page's memo in memo mode, else to the output layer's text target.
void out_secondary_member_line(const std::string& text);
// The entry's sketch on the printer page: odd positions the upper half, even the lower.
void draw_secondary_member_figure(int entry, int position);

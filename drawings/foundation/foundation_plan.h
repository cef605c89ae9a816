// The foundation plans: one storey's foundation beams as joined bands with the numbers of a
// figure kind written at the beams or in the mat sections, on a result-window image, a
// printed page or into a DXF file alike. Kind 20 draws nothing and only divides the mat
// sections, so that the beam design reads the division loads.
#pragma once

enum foundation_figure_kind {
    access_opening_plan = 7,
    list_number_plan = 8,
    shape_plan = 9,
    floor_load_plan = 12,     // loads entered on the beams
    load_division_plan = 13,  // the tortoise-shell division
    ground_reaction_plan = 14,
    total_load_plan = 15,
    load_detail_plan = 16,
    foundation_outline_plan = 17,
    division_load_plan = 18,  // run totals of the division loads
    structural_foundation_plan = 19,
    mat_division_only = 20,
};

// Prepares the figure page and draws the figure of the kind for the storey (from 0); 0 when
// the page cannot be prepared (no grid spans), else 1. For a mat foundation using the mean
// ground reaction it first refreshes the storey's mean ground reaction (not for kind 12).
int draw_foundation_diagram(int kind, int storey);
// Draws the figure into the page already prepared; the division of kinds 12 and 13 is
// clipped to a partial window on screen and printer while it is drawn. Returns 0.
int draw_foundation_plan(int kind, int storey);
// For a mat foundation using the mean ground reaction, divides every mat section of every
// storey with foundation beams once with the refreshed mean. Returns 0.
int prepare_mat_division_loads();
// The run totals of the division loads of the storey's beams in the current window.
// Returns 0.
int label_mat_division_runs(int storey);

// The column-value plans of one storey: the axial forces the horizontal loads put into the
// columns, the net uplift at the column ends, and the long-term axial forces with the
// centres of gravity and rigidity, drawn over the bearing walls and column circles of the
// current page window alike on a result-window image, a printed page and in a DXF file.
// The callers write the headings, legends and the storey's total axial force.
#pragma once

// Load kinds of the horizontal-force axial-force plan: the forces under the allowable wall
// strengths, under the seismic storey shear and under the wind storey shear. Any other kind
// draws the first.
enum horizontal_force_kind {
    allowable_strength_forces = 0,
    seismic_stress_forces = 1,
    wind_stress_forces = 2,
};

// The X force above and the Y force below every column with a node-force record; values of
// either sign, none where exactly zero. 0 when the grid has no spans (nothing drawn), else 1.
int draw_horizontal_axial_force_plan(int storey, int kind);

// The net uplift at every column in X above and in Y below: the allowable-strength force
// reduced by the column's factor beta, less the axial force under the seismic loads; only
// positive uplift is written. 0 when the grid has no spans, else 1.
int draw_uplift_plan(int storey);

// Mode 0 the long-term axial-force plan (the axial force under seismic loads in
// parentheses below), mode 1 the centroid plan (with the centres of rigidity and gravity).
// Kind 1 without snow, kind 2 with the long-term share of snow. In a DXF file the plan also
// carries the total of the values drawn. 0 when the grid has no spans, else 1.
int draw_column_axial_force_plan(int mode, int kind, int storey);

// The long-term axial force (kind 2: with the long-term snow share) summed over every column
// of the storey with a node-force record, whatever the page window. Returns 0.
int sum_column_axial_forces(int kind, int storey, float& total);

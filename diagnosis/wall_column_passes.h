// The wall and column steps of a diagnosis pass, which bring the walls' and columns' share
// of the storey strengths up to date before the storey totals are formed, and the routines
// of the pass that have nothing to do in this system. The diagnosis counts no column
// strength.
#pragma once

// Rebuilds the walls' strengths, the elements and the curves without printing. Returns 0.
int out_wall_layout_strength();
// Sets the columns' strength and stiffness of every storey taken to 0. Returns 1.
int out_column_layout_strength();
// The same; adds no element. Returns 1.
int build_column_curve_elements(int print_flag);

// Routines a diagnosis pass runs whose results nothing reads; each returns 0.
int out_required_strength_floor_areas();
int out_seismic_force_table();
int out_required_strength_per_area();
int out_mean_floor_ratio();
// The centre-of-gravity chapter of a source the diagnosis settings never hold.
int Ssin_Jyusin11();

// The torsion of eccentric strip footings (L-shaped or eccentric T-shaped): the torsion of
// the run's own footing together with its long-term shear, and the torsion that eccentric
// footings of crossing runs attached at the run's ends hand over to the run's main bars.
#pragma once

#include "calc/foundation/run_model.h"

// Directions of a walk along a crossing run.
enum crossing_walk {
    walk_x_lower = 1,
    walk_x_higher = 2,
    walk_y_higher = 3,
    walk_y_lower = 4,
};

// A crossing run: its ends (1-based grid numbers and storey index) and load sum (kN).
struct crossing_run {
    foundation_node start;
    foundation_node end;
    double load_sum = 0.0;
};

// Walks from the node (grid indices and storey index) along its grid line in the walk's
// direction to the first real beam and follows the run it starts by the run rules. 0 when
// no run was found (the walk met the grid edge, a dummy or an invalid beam first), else 2:
// the run closed (the run rules close a run at the grid edge at the latest).
int follow_crossing_run(int walk_code, const foundation_node& node, crossing_run& run);

// The torsion block of the run's own footing when it is eccentric, with the shear span (m)
// for its long-term shear. Returns 0.
int check_eccentric_footing_torsion(const foundation_run_model& m, double shear_span);

// The run's main bars against the torsion of eccentric crossing footings at its ends,
// compared with the run's top long-term allowable moment (kN·m). Writes nothing when no
// crossing footing is eccentric.
void check_crossing_footing_torsion(const foundation_run_model& m, double top_allowable);

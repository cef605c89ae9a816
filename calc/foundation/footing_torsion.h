// The torsion of eccentric strip footings (L-shaped or eccentric T-shaped): the torsion of
// the run's own footing together with its long-term shear, and the torsion that eccentric
// footings of crossing runs attached at the run's ends hand over to the run's main bars.
#pragma once

#include "calc/foundation/run_model.h"

#include <string>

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

// The torsion of the run's own eccentric footing combined with its long-term shear.
struct eccentric_torsion_check {
    bool checked = false;  // false for a footing without eccentricity
    int shape = 0;         // 1 L footing, 2 eccentric T footing
    double B = 0.0;        // footing width, m
    double e = 0.0;        // eccentricity, mm
    double sigma = 0.0;    // contact pressure бe, kN/m2
    double shear = 0.0;    // lQ, kN
    double pitch = 0.0;    // shear bars, mm
    double pw = 0.0;
    double allowable_shear = 0.0;   // lQa, kN
    double moment = 0.0;            // Me, kN·m
    double allowable_moment = 0.0;  // lMea, kN·m
    double combined = 0.0;          // (Me／lMea)^2 + (lQ／lQa)^2
};

// The torsion of the run's own footing when it is eccentric, with the shear span (m) for
// its long-term shear.
eccentric_torsion_check work_out_eccentric_footing_torsion(const foundation_run_model& m,
                                                           double shear_span);
// In the calculation (type 2) a failed combined check writes its warning line.
void log_eccentric_torsion_warning(const eccentric_torsion_check& check,
                                   const foundation_run_model& m);

// One attachment place of a crossing footing and its torsion moment.
struct crossing_torsion_place {
    bool found = false;
    int shape = 0;
    double moment = 0.0;  // kN·m
    std::string text;     // "X1通り(Y1～Y2)"
};

// The run's main bars against the torsion of eccentric crossing footings at its ends: the
// pair of the end with the larger sum, compared with the run's top long-term allowable
// moment.
struct crossing_torsion_check {
    bool found = false;  // false when no crossing footing is eccentric
    crossing_torsion_place right, left;
    double total = 0.0;          // |Me右 + Me左|, kN·m
    double top_allowable = 0.0;  // kN·m
    double ratio = 0.0;
};

crossing_torsion_check work_out_crossing_footing_torsion(const foundation_run_model& m,
                                                         double top_allowable);

// The check of one foundation-beam run for the analysis case selected: the strip-footing
// slab, the main bars for long-term and short-term bending, the shear capacity, the
// shear-reinforcement ratio, the torsion of eccentric footings and the bars under an access
// opening. The checks are worked out into one record per run that the run's page prints;
// the calculation (type 2) writes one warning line per failed check. Ratios are never
// stored in the model.
#pragma once

#include "calc/foundation/footing_torsion.h"
#include "calc/foundation/opening_bars.h"
#include "calc/foundation/run_model.h"

// The slab of a strip footing as a cantilever from the rising wall. Sizes mm.
struct slab_check {
    int shape = 0;                    // 0 T, 1 L, 2 eccentric T
    double at = 0.0;                  // bars per metre, mm2
    double tension = 0.0;             // lFt, N/mm2
    double short_term_tension = 0.0;  // Ft = sFt, N/mm2
    double eccentricity = 0.0;        // e of an eccentric T footing
    double cantilever = 0.0;          // t
    double j = 0.0;                   // (d - dt) x 7/8
    double allowable = 0.0;           // lMa, kN·m/m
    double moment = 0.0;              // lM, kN·m/m
    double ratio = 0.0;
    // The section as the sketch shows it, sizes cm: the wall of an L footing at the slab's
    // right edge, and the embedment.
    int right_edge = 0;
    double embedment = 0.0;
};

// Everything the page of one run prints. Moments kN·m, shears kN.
struct foundation_run_check {
    foundation_run_model model;
    slab_check slab;               // strip footings
    double reduced_tension = 0.0;  // lFt of the main bars from D29, N/mm2
    // Long term, over the long-term span.
    double allowable_moment[2] = {};  // lMa top, bottom
    double top_moment = 0.0, bottom_moment = 0.0, shear = 0.0;
    double top_ratio = 0.0, bottom_ratio = 0.0, shear_ratio = 0.0;
    double pw = 0.0, allowable_shear_force = 0.0;
    opening_bar_check long_term_opening;
    crossing_torsion_check crossing;
    eccentric_torsion_check eccentric;
    // Short term, over the design segment.
    double short_allowable[2] = {};  // sMa top, bottom
    double end_moment = 0.0, centre_moment = 0.0;
    bool fixed_ends = false;
    double short_top = 0.0, short_bottom = 0.0;
    double short_top_ratio = 0.0, short_bottom_ratio = 0.0;
    double vertical_shear = 0.0, horizontal_shear = 0.0, short_shear = 0.0;
    double short_allowable_shear = 0.0, short_shear_ratio = 0.0;
    bool horizontal_shear_acts = false;
    bool pw_enough = false;  // pw at least 0.2 %
    opening_bar_check short_term_opening;
};

// Works out the run into the record. -1 when the run's condition set is incomplete; 0 when
// there is nothing to check (a length survey, type 4, or a run without its beam or set);
// else 1.
int work_out_foundation_beam_run(const foundation_run& run, foundation_run_check& check);

// The run's check in the calculation: -1 when the run's condition set is incomplete, else
// 1; a failed check writes its warning line when the run is of type 2.
int check_foundation_beam_run(const foundation_run& run);

// The lFt a main-bar kind of the run is checked with.
double run_bar_tension(const foundation_run_model& m, const run_bar_kind& kind);

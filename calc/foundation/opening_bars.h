// The main bars of a foundation-beam run in the reduced section under an access opening
// (人通口), long term or short term.
#pragma once

#include "calc/foundation/run_model.h"

enum opening_check_kind { opening_long_term = 1, opening_short_term = 2 };

// The bars of the reduced section: the opening set's own, or the run's.
struct opening_bars {
    bool own = false;
    run_bar_side sides[2];  // top, bottom
};

// The check of the bars under the opening of the run's first beam. Sizes mm, moments kN·m.
struct opening_bar_check {
    bool checked = false;  // false when the beam has no opening set or it is lower than 0.001 cm
    bool long_term = true;
    double height = 0.0;  // d'
    double depth = 0.0;   // dg = d - d'
    double dt = 0.0;      // centroid of the bars under the opening
    double j = 0.0;       // (dg - dt) x 7/8
    double stress = 0.0;  // lFt or sFt of the main bars, N/mm2
    opening_bars bars;
    double moments[2] = {};    // top, bottom
    double bar_areas[2] = {};  // at, mm2
    double allowables[2] = {};
    double ratios[2] = {};
};

// Works out the check against the moments of the top and bottom bars.
opening_bar_check work_out_opening_main_bars(int kind, const foundation_run_model& m,
                                             double top_moment, double bottom_moment);
// In the calculation (type 2) each failed side writes its warning line.
void log_opening_bar_warnings(const opening_bar_check& check, const foundation_run_model& m);

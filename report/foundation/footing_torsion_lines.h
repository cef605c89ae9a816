// The torsion blocks of a foundation-beam run's page: the run's own eccentric footing and
// the eccentric crossing footings at its ends.
#pragma once

#include "calc/foundation/footing_torsion.h"

// The torsion of the run's own footing with its long-term shear; nothing for a footing
// without eccentricity.
void write_eccentric_footing_torsion(const eccentric_torsion_check& check,
                                     const foundation_run_model& m);
// The run's main bars against the crossing footings' torsion; nothing when no crossing
// footing is eccentric.
void write_crossing_footing_torsion(const crossing_torsion_check& check);

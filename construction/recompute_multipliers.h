// Brings every derived value of the wall and floor make-up lists up to date from the
// current faces, boards, storey heights and storey count: first the floor and roof
// multipliers, then the wall faces and make-ups. The spare entry 100 is never touched.
#pragma once

// Returns 0.
int recompute_spec_multipliers();

// The zone the model works on: the whole building (0) or one of the two zones of a zone
// analysis (1, 2).
#pragma once

// Makes zone 0-2 the working model. Selecting zone 1 or 2 fills the zone's copies of the
// node grid and of the bearing-wall, wall and beam tables from the whole building, cuts
// them at the boundary line and puts the zone's heights, wind-facing areas, floor areas and
// storey counts in place of the whole building's, which are kept and come back with zone 0.
// The working bearing-wall tables are those of case 0; the current analysis case, the
// storey results and the node forces are left as they are, so callers select a case
// afterwards. Returns 0.
int select_zone(int zone);

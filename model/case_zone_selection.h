// The analysis case and the zone the model works on: which per-case bearing-wall tables,
// storey results and node forces the working references lead to, and whether they lead to
// the whole building or to one of the two zones of a zone analysis. Select the zone first,
// then the case.
#pragma once

// Makes case 0-5 the current analysis case. Case 0 holds the multipliers as entered; the
// multipliers of cases 1-5 are rebuilt from them for the loading senses of the case.
// Returns 0.
int select_analysis_case(int analysis_case);

// The analysis case last selected.
int get_analysis_case();

// Makes zone 0-2 the working model. Selecting zone 1 or 2 fills the zone's copies of the
// node grid and of the bearing-wall, wall and beam tables from the whole building, cuts
// them at the boundary line and puts the zone's heights, wind-facing areas, floor areas and
// storey counts in place of the whole building's, which are kept and come back with zone 0.
// The working bearing-wall tables are those of case 0; the current analysis case, the
// storey results and the node forces are left as they are, so callers select a case
// afterwards. Returns 0.
int select_zone(int zone);

// The storeys the calculation gives zone 1 or 2: its own count, or the whole building's
// where the zone leaves it unset, whichever zone is selected now.
int zone_storey_count(int zone);
// Whether the calculation gives zone 1 or 2 a penthouse: its own, with its own storey count,
// or the whole building's where the zone leaves its storeys unset.
bool zone_has_penthouse(int zone);

struct storey_heights_area;
// The eight heights a zone has of its own, in the order of zone_heights.
void get_zone_heights(const storey_heights_area& heights, float (&values)[8]);

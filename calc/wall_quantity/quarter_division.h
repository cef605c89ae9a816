// The balance check of the bearing walls by quarters of the plan: for every storey and both
// loading directions the floor area, the required and the existing wall quantity of the two
// end quarters and their sufficiency ratios against earthquake and wind.
#pragma once

#include "model/member_records.h"

#include <map>
#include <vector>

// Summed effective length (m) of the bearing walls of an end quarter by multiplier bin, the
// multiplier times 100 truncated (250 for 2.5; 1000 and above for 10.0 and above).
using multiplier_bins = std::map<int, float>;

// Per storey, check direction (0 X, 1 Y) and quarter; only quarters 0 and 3 are filled.
// Kept from the last run for the report's wall lines.
extern multiplier_bins wall_length_by_multiplier[storey_slot_count][2][4];

// Storeys the check covers: the storeys, and the penthouse when it counts as a fourth.
int quarter_division_storeys();

// Fills the quarter blocks and the wind requirement of the storeys of the loaded analysis
// case and zone, and the wall-length table, counting the walls with the multipliers of the
// wall-quantity route; the walls are left holding the strengths they held. 0, or -1 when
// the work tables cannot be had (then nothing has changed).
int calc_quarter_division();

// Keeps the quarter blocks and the wind requirement of every storey of every analysis case
// and puts them back when it ends: a table that works the check out again for its own page,
// on the strengths and floor areas then in place, leaves the results the calculation stored.
class quarter_division_results_scope {
public:
    quarter_division_results_scope();
    ~quarter_division_results_scope();
    quarter_division_results_scope(const quarter_division_results_scope&) = delete;
    quarter_division_results_scope& operator=(const quarter_division_results_scope&) = delete;

private:
    // Per storey slot, the quarter block, then the wind requirement of both directions.
    std::vector<float> kept_;
};

// With zone analysis on and a zone loaded, flag 1 closes every storey's plan along the zone
// boundary with temporary walls (wall index -9999 along the line) between the nodes where
// members of the two sides meet it; flag 0 removes them. 0, or -1 when the boundary line
// is not set or some storey has no member meeting it (the storeys closed until then stay
// closed until the removal).
int close_zone_boundary(int flag);

// Zeroes the quarter blocks of storeys 0 .. storeys - 1 of the loaded analysis case.
void clear_quarter_results(int storeys);

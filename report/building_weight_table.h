// Table "建物重量の算定": per floor level, from the top down, the weight items the seismic
// storey weight Wi is summed from (roof, floor, walls of the storeys above and below, other
// loads, column and beam additional loads, wall loads), with Wi and ΣWi for the seismic
// loads, for the long-term loads of columns and beams and, in heavy-snow regions, for the
// short-term combination; then the storeys of a concrete part below.
#pragma once

// A non-zero with_heading writes the section heading and the table's title and records
// their contents pages. Returns 0.
int print_building_weight_table(int with_heading);

// The storeys the calculation walks. The project file stores the penthouse flag unchecked,
// so any non-zero flag counts as one penthouse storey, and no walk goes past the four
// storey slots.
#pragma once

#include <vector>

// Storeys with results: the storeys of the building (0-3) plus one for a penthouse.
int calc_storey_count();

// Storey indices of the load walk (the penthouse included), from the top down; the first
// storey is left out when it is not of timber.
std::vector<int> load_storey_range();

// Storey indices of the wall-line walk (the penthouse only where it serves as the fourth
// storey), from the top down; the first storey is left out when it is not of timber.
std::vector<int> wall_line_storey_range();

// Storey indices of the building without its penthouse, from the top down; the first
// storey is left out when it is not of timber.
std::vector<int> building_storey_range();

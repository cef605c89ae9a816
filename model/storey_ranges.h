// The storeys the calculation walks, and the numbers and labels they print as. The project
// file stores the penthouse flag unchecked, so any non-zero flag counts as one penthouse
// storey, and no walk goes past the four storey slots.
#pragma once

#include <string>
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

// The number storey index `storey` prints as: counted from 1 above the concrete storeys
// below the timber part.
int report_storey_number(int storey);

// The label of storey index `storey` in the report's tables: the storey number counted
// above the concrete storeys below ("2"), or "PH" for the penthouse storey unless the
// penthouse is numbered as the fourth storey.
std::string report_storey_label(int storey);

// The number the penthouse prints as in the outline and the load tables when it is numbered
// as a storey: the fourth above the concrete storeys below.
int penthouse_storey_number();

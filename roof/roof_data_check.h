// The data check of the roof editor (データチェック): every named storey slot is searched for
// degenerate items, load polygons no member carries and conflicts between items of one
// storey; each finding is one line with its severity, and a summary closes the list. The
// check only reads the store.
#pragma once

#include "geometry/geometry_types.h"

#include <string>
#include <vector>

namespace roof {

// Whether the outline lies in one plane: 0 it does, 1 a vertex lies more than 50 mm off the
// plane of its first well-spaced vertices, -1 every vertex lies within 1 mm of the first,
// -2 no vertex leaves the line of the first two.
int check_plane_flatness(int n, const model_point* points);

// The lines of the whole check, the summary last.
std::vector<std::string> roof_data_check_lines();

// Runs the check into the result window and shows it modally.
void show_roof_data_check();

}  // namespace roof

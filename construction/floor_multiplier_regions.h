// The floor-multiplier placements of a storey's plan read as rectangles of floor cells: each
// room record of the storey names two corner nodes (from 1) and the floor multiplier x 1000.
// The corners come from the project file unchecked, so they are held near the grid, and the
// cells a region covers are kept inside the storey's grid.
#pragma once

#include <algorithm>
#include <vector>

// A placement by 0-based node indexes; a corner named below 1 gives a negative index.
struct region_rect {
    int x0, y0, x1, y1;
    float multiplier;
};

// Grid lines of direction 0 (X) or 1 (Y), within the grid's capacity.
int region_grid_lines(int direction);

// The placements of storey index `storey`, at most the storey's capacity of them.
std::vector<region_rect> storey_regions(int storey);

// Calls `visit(x, y)` for every cell of the region inside the grid: the columns from x0 up
// to x1 - 1 and the rows from y0 up to y1 - 1.
template <typename Visit>
void for_each_cell(const region_rect& r, Visit visit) {
    const int last_x = std::min(r.x1 - 1, region_grid_lines(0) - 2);
    const int last_y = std::min(r.y1 - 1, region_grid_lines(1) - 2);
    for (int y = std::max(r.y0, 0); y <= last_y; ++y)
        for (int x = std::max(r.x0, 0); x <= last_x; ++x) visit(x, y);
}

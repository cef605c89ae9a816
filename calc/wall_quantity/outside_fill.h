// The outside of a storey's plan: which cells of the cell grid can be reached from the
// corner cell (0, 0) without crossing a member. Cell (i, j) lies between grid lines i - 1
// and i in X and j - 1 and j in Y; the cells of row 0 and column 0 and those beyond the last
// grid line form an outer ring round the building.
#pragma once

#include <cstdint>

// Cells per direction of a plane: 100 grid lines, the outer ring and room to spare.
constexpr int cell_plane_size = 108;

// One byte per cell, addressed as at(i, j).
struct cell_plane {
    uint8_t cells[cell_plane_size][cell_plane_size];

    uint8_t& at(int i, int j) { return cells[j][i]; }
    uint8_t at(int i, int j) const { return cells[j][i]; }
    void clear();
};

// Members that close an edge between two cells.
enum class outside_blockers {
    walls,                 // bearing walls and walls
    walls_and_main_beams,  // bearing walls, walls and main beams
};

// Cell values after the fill.
constexpr uint8_t enclosed_cell = 0;
constexpr uint8_t outside_cell = 2;

// Marks every cell (i, j), i = 0 .. last_x, j = 0 .. last_y, reachable from cell (0, 0)
// with outside_cell and leaves the others as they are (callers start from a cleared plane).
// The edge between cells (i, j - 1) and (i, j) carries the X members of node (i - 1, j - 1),
// the edge between (i - 1, j) and (i, j) its Y members; a node outside the node grid
// carries nothing. The fill runs until no further cell is reached, however winding the
// outside is.
void fill_outside_cells(int storey, int last_x, int last_y, outside_blockers blockers,
                        cell_plane& plane);

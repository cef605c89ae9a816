// The outline of a storey's roofed cells, from which the eaves around the roof are counted:
// outer corners, inner corners and the lengths of roof edge along X and along Y, for the
// eaves that belong to one wall line and for those of the band between two wall lines.
#pragma once

#include <cstdint>

// Entry (r, c) stands for cell (r - 1, c - 1), so that row and column 0 are the border in
// front of the grid. An entry of an unroofed cell records which neighbours are roofed (1
// left, 2 right, 4 below, 8 above) and the outer corners of the roof at its corners.
struct roof_outline_table {
    static constexpr int size = 108;
    uint16_t words[size][size];

    uint16_t at(int r, int c) const {
        return r >= 0 && c >= 0 && r < size && c < size ? words[r][c] : 0;
    }
};

// What the eaves of a part of the roof outline consist of: outer corners, inner corners and
// the roof edges parallel to X and to Y (m).
struct eaves_counts {
    int outer_corners = 0;
    int inner_corners = 0;
    double length_x = 0;
    double length_y = 0;

    // Eaves area (m2) with the projections ex in X and ey in Y (m).
    double area(double ex, double ey) const {
        return (outer_corners - 0.5 * inner_corners) * ex * ey + length_y * ex + length_x * ey;
    }
};

// 1 when the cell (row, col) of the storey has a roof code (128, 129) and its floor cell is
// marked as a roof panel.
int is_roofed_cell(int storey, int row, int col);

// The table of the storey (0-based).
void build_roof_outline_table(int storey, roof_outline_table& table);

// The eaves along wall line i of direction d (0 the node rows, 1 the node columns); the edge
// length lies in length_x for an X line and in length_y for a Y line.
eaves_counts line_eaves(const roof_outline_table& table, int d, int i);

// The eaves of the band rows from .. to - 1 of direction d; to_end when the band runs to the
// end of the grid.
eaves_counts band_eaves(const roof_outline_table& table, int d, int from, int to, bool to_end);

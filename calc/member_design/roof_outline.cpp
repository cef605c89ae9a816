// The roof outline of a storey and the eaves counted along it.
#include "calc/member_design/roof_outline.h"

#include "model/building_model.h"

#include <algorithm>

namespace {

// Finds where the roof of a storey ends against open cells and measures that outline.
// build_roof_outline_table writes one word per cell plus a border row and column, so word (r, c)
// stands for cell (r - 1, c - 1) and tells which neighbours are roofed. line_eaves and band_eaves
// read only these words and the span lengths, so the table has to be built before either is called
// and rebuilt when the cells change.
constexpr uint16_t roofed_left = 1, roofed_right = 2, roofed_below = 4, roofed_above = 8;
constexpr uint16_t corner_1 = 0x10, corner_2 = 0x20, corner_3 = 0x40, corner_4 = 0x80;

// True only when all the given bits are set, so a pair such as 9 (left and above) needs both
// neighbours roofed.
bool has(uint16_t word, uint16_t bits) {
    return (word & bits) == bits;
}

int cell_code(int storey, int row, int col) {
    if (row < 0 || col < 0 || row >= node_grid_size || col >= node_grid_size) return 0;
    return vkcom.htbl[storey][row][col].ss;
}

// Spans count from 1: span k lies between positions k - 1 and k, so position 0 has none and yields
// 0.
double span(int d, int k) {
    if (k < 1 || k >= grid_table_slots) return 0.0;
    const building_shape_area& shape = vkcom.building_shape;
    return d == 0 ? shape.span_lengths_x[k] : shape.span_lengths_y[k];
}

int last_row() {
    return std::clamp(vkcom.spnmax[1], 0, max_grid_lines);
}
int last_column() {
    return std::clamp(vkcom.spnmax[0], 0, max_grid_lines);
}

// The border entries and those of unroofed cells carry the outline.
bool outline_entry(int storey, int r, int c) {
    return r == 0 || c == 0 || cell_code(storey, r - 1, c - 1) == 0;
}

// The bits of entry A (before the line) and B (after it) of line r at position c.
struct line_entries {
    uint16_t a, b;
};

line_entries entries_at(const roof_outline_table& table, int d, int r, int c) {
    return d == 0 ? line_entries{table.at(r, c), table.at(r + 1, c)}
                  : line_entries{table.at(c, r), table.at(c, r + 1)};
}

// The bits that mean an outer corner, an inner corner and a roof edge before and after a
// line of the direction; X lines run along X, Y lines along Y.
struct line_bits {
    uint16_t outer_a[2], outer_b[2];
    uint16_t inner_a[2], inner_b[2];
    uint16_t edge_a, edge_b;
    uint16_t cross_edges[2];  // the roof edges across the line, met in the band's own rows
};

// The plain numbers are pairs of roofed bits: 5 left and below, 6 right and below, 9 left and
// above, 10 right and above.
const line_bits bits_of[2] = {
    {{corner_3, corner_4}, {corner_1, corner_2}, {9, 10}, {5, 6}, roofed_above, roofed_below,
     {roofed_left, roofed_right}},
    {{corner_2, corner_4}, {corner_1, corner_3}, {6, 10}, {5, 9}, roofed_right, roofed_left,
     {roofed_below, roofed_above}},
};

}  // namespace

// The slab record sits one row and column further than the cell, which is why the last row and
// column of the grid are refused.
int is_roofed_cell(int storey, int row, int col) {
    if (row < 0 || col < 0 || row + 1 >= node_grid_size || col + 1 >= node_grid_size) return 0;
    const int code = vkcom.htbl[storey][row][col].ss;
    return (code == 128 || code == 129) && vkcom.s_h[storey][row + 1][col + 1].DM1 == 1;
}

void build_roof_outline_table(int storey, roof_outline_table& table) {
    // Entries of roofed cells are skipped below and must read as 0, also when the table held
    // another storey.
    std::fill(&table.words[0][0], &table.words[0][0] + roof_outline_table::size * roof_outline_table::size,
              uint16_t{0});
    const int rows = last_row(), columns = last_column();
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            if (!outline_entry(storey, r, c)) continue;
            uint16_t word = 0;
            if (c > 1 && r > 0 && is_roofed_cell(storey, r - 1, c - 2)) word |= roofed_left;
            if (r > 0 && is_roofed_cell(storey, r - 1, c)) word |= roofed_right;
            if (r > 1 && c > 0 && is_roofed_cell(storey, r - 2, c - 1)) word |= roofed_below;
            if (c > 0 && is_roofed_cell(storey, r, c - 1)) word |= roofed_above;
            table.words[r][c] = word;
        }
    // Corners need a second pass, since they read the neighbour bits of entries to the right and
    // above.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            if (!outline_entry(storey, r, c)) continue;
            uint16_t& word = table.words[r][c];
            // Both neighbours can hold these bits only if they are outline entries themselves, so
            // the roofed cell touches this one at the corner alone.
            if (c > 0 && r > 0 && has(table.at(r, c - 1), roofed_below) &&
                has(table.at(r - 1, c), roofed_left))
                word |= corner_1;
            if (r > 0 && has(table.at(r, c + 1), roofed_below) &&
                has(table.at(r - 1, c), roofed_right))
                word |= corner_2;
            if (c > 0 && has(table.at(r, c - 1), roofed_above) &&
                has(table.at(r + 1, c), roofed_left))
                word |= corner_3;
            if (has(table.at(r, c + 1), roofed_above) && has(table.at(r + 1, c), roofed_right))
                word |= corner_4;
        }
}

eaves_counts line_eaves(const roof_outline_table& table, int d, int i) {
    const line_bits& bits = bits_of[d];
    eaves_counts counts;
    double& length = d == 0 ? counts.length_x : counts.length_y;
    for (int c = 0; c <= std::clamp(vkcom.spnmax[d], 0, max_grid_lines); ++c) {
        const line_entries e = entries_at(table, d, i, c);
        for (int k = 0; k < 2; ++k) {
            counts.outer_corners += has(e.a, bits.outer_a[k]) + has(e.b, bits.outer_b[k]);
            counts.inner_corners += has(e.a, bits.inner_a[k]) + has(e.b, bits.inner_b[k]);
        }
        // An edge has its roof on one side only, so at most one of the two terms counts a span.
        if (c > 0) length += span(d, c) * (has(e.a, bits.edge_a) + has(e.b, bits.edge_b));
    }
    return counts;
}

eaves_counts band_eaves(const roof_outline_table& table, int d, int from, int to, bool to_end) {
    const line_bits& bits = bits_of[d];
    eaves_counts counts;
    double& along = d == 0 ? counts.length_x : counts.length_y;
    double& across = d == 0 ? counts.length_y : counts.length_x;
    for (int r = from; r < to; ++r)
        for (int c = 0; c <= std::clamp(vkcom.spnmax[d], 0, max_grid_lines); ++c) {
            const line_entries e = entries_at(table, d, r, c);
            const double run = c > 0 ? span(d, c) : 0.0;
            // Edges on the line `from` with the roof after it are left out here; line `to` is
            // never visited as a line, so its own edges belong to line_eaves.
            if (r != from) {
                for (int k = 0; k < 2; ++k) {
                    counts.outer_corners += has(e.a, bits.outer_a[k]);
                    counts.inner_corners += has(e.a, bits.inner_a[k]);
                }
                along += run * has(e.a, bits.edge_a);
            }
            if (r != from || to_end) {
                for (int k = 0; k < 2; ++k) {
                    counts.outer_corners += has(e.b, bits.outer_b[k]);
                    counts.inner_corners += has(e.b, bits.inner_b[k]);
                }
                along += run * has(e.b, bits.edge_b);
            }
            // Corners of the open cells between lines r and r + 1; a cell roofed left, right and
            // below matches 5 and 6 and counts twice.
            for (uint16_t corner : {5, 6, 9, 10}) counts.inner_corners += has(e.b, corner);
            // These edges run from line r to r + 1, so their length is a span of the other
            // direction.
            for (uint16_t edge : bits.cross_edges) across += span(1 - d, r + 1) * has(e.b, edge);
        }
    return counts;
}

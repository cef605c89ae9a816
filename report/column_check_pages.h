// The column section check pages: for one checked column a heading naming its storey, grid
// position, group and inner or outer position, then the lines that restate its section,
// axial forces and their combinations, allowable stresses and wind load, and its buckling,
// combined wind and bearing checks with the ratios worked out again from the printed
// operands; and the legend page of their symbols. The lines go into the current text
// target; the caller chooses, prints and clears it.
#pragma once

// The checked column a page prints: its storey index, its node (grid indexes from 0), the
// index of its record among the column check results (check number - 1) and its index in
// the storey's column table. The result window and the report fill it from their selection.
struct checked_column {
    int storey;
    int x_index;
    int y_index;
    int check_index;
    int column_index;
};

// The heading of the column, an empty line and its details. Writes nothing when there are
// no column check results, or when an index lies outside its table (the storey, the node
// grid, the check results held and counted, the storey's columns).
void print_column_check_results(const checked_column& column);

// The detail lines of the column, from the section lines to the last bearing check; nothing
// when an index lies outside its table.
void print_column_check_details(const checked_column& column);

// The legend page "柱断面検定　凡例": written into the main form's hidden rich edit,
// printed on the 106 x 73 grid from column 10, row 6, and followed by a new page.
void print_column_check_legend();

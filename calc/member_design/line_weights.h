// The seismic weight each bearing-wall line of a storey collects for the checks of the
// horizontal diaphragms, in two parts: the weight of the band from the previous wall line up
// to the line, and the weight on the line itself. Roofs, floors and other areas come from
// the floor cells and the roof model's load polygons, the eaves from the roof outline; walls
// of the storey and of the storey above, column and member loads are added.
#pragma once

// Weights of every wall line of the storey (from 1) in both directions into
// diaphragm_line_weight and diaphragm_band_weight; a line without weight keeps its values.
void calc_line_weights(int storey);

// The same, writing the weight table " %d階 %s方向" of each direction that has wall lines.
// The two further arguments are not used. Returns 0.
int print_storey_weight_table(int storey, int, int);

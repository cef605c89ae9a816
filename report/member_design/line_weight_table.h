// The report table of the seismic weight each bearing-wall line of a storey collects for the
// checks of the horizontal diaphragms.
#pragma once

// Works out the weights of the storey (from 1) as calc_line_weights does, writing the weight
// table " %d階 %s方向" of each direction that has wall lines. The two further arguments are
// not used. Returns 0.
int print_storey_weight_table(int storey, int, int);

// The seismic weight each bearing-wall line of a storey collects for the checks of the
// horizontal diaphragms, in two parts: the weight of the band from the previous wall line up
// to the line, and the weight on the line itself. Roofs, floors and other areas come from
// the floor cells and the roof model's load polygons, the eaves from the roof outline; walls
// of the storey and of the storey above, column and member loads are added.
#pragma once

#include <string>
#include <vector>

// Weights of every wall line of the storey (from 1) in both directions into
// diaphragm_line_weight and diaphragm_band_weight; a line without weight keeps its values.
void calc_line_weights(int storey);

// Unit load (N/m2) and, for a wall, its height (m) that turn an item's quantity into weight.
struct item_factors {
    double unit = 0;
    double height = 0;
    bool wall = false;
    bool load = false;  // a load already in kN
};

// One weighing item of a band or a line: its quantity (m2, m or kN) and its weight (kN);
// the row that closes the pass carries the sum of the pass.
struct weight_row {
    std::string label;
    item_factors factors;
    double quantity;
    double weight;
    bool closes;
    double sum;
};

// The weighing items of a band or a line; summed once no further item weighs anything.
struct weight_pass {
    std::vector<weight_row> rows;
    bool summed = false;
    double sum = 0;
};

// Wall line `line` with the band from the previous wall line up to it and its own weight.
struct line_weights {
    int line;
    weight_pass band, own;
};

// The wall lines of one direction with their weights, and the sum of what they weigh.
struct direction_weights {
    std::vector<line_weights> lines;
    double total = 0;
};

// Whether storey (from 1) is one the weights are worked out for.
bool weighed_storey(int storey);
// The weights of every wall line of the storey (from 1) in direction d, as calc_line_weights
// stores them; the storey's results are left as they are.
direction_weights weigh_direction(int storey, int d);

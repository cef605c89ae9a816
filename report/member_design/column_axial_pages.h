// The report tables of the column axial forces: for every column position and storey the
// load items that make up its axial force (unit weight x length or area = P0), the
// storey's load P, the accumulated force sum P, and the forces received from and passed
// to other positions; long-term, and under snow.
#pragma once

// "3.1.2.1   柱の長期軸力"; with headings 1 the chapter headings and the contents entry
// come first. Returns 0.
int print_column_axial_long_term(int headings);

// "3.1.2.2   柱の積雪時軸力": nothing at all until a line is due, so a building without snow
// load gets no table. Returns 0.
int print_column_axial_snow(int headings);

// The printed pages of the load-deformation curves: per wall line its tables with its curve,
// its yield and its ultimate construction; the wall lines after the torsion correction; the
// storey curves with their constructions.
#pragma once

// After the evaluation: the wall lines' tables into the text target (print_flag 0), or three
// printed pages a wall line after the pages of what the target holds (print_flag 1).
// Returns 0.
int out_line_curve_output(int print_flag);
// Corrects the wall lines for torsion and sums and evaluates the storey curves again; with
// print_flag 1 prints one page a wall line of its corrected curve and points first.
// Returns 0.
int out_line_curve_pages(int print_flag);
// With print_flag 1: the storey curves, their yield and their ultimate constructions, one
// page a storey and direction in three passes, on one load scale. Returns 0.
int out_storey_curve_pages(int print_flag);

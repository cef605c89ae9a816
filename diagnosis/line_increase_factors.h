// The increase factor of every wall line of the seismic diagnosis: the line's held
// strength Pu over the allowable strength Pa the wall-line check of the analysis case in
// force gave its grid line, never below 1.0.
#pragma once

// Writes the table of the factors, X then Y, storeys from the top, wall lines in order;
// stores nothing. Returns 0.
int out_line_increase_factors();

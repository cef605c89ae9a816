// The quarter-division tables under a storey's quarter-division figure: per direction the
// two end quarters of the plan with the walls they hold by multiplier, Σαili against the
// quantity the quarter's floor area requires, the sufficiency ratio of each, and their
// balance ratio with its judgement, against earthquake (2.5.1) or against wind (2.5.2).
#pragma once

#include <string>

// Refreshes the quarters of the current model and writes the table of storey `storey`
// (from 1) for `requirement` 0 (earthquake) or 1 (wind); full_page non-zero when the table
// begins a page of its own, 0 under a figure in the upper half of one. The end quarters'
// sufficiency ratios of the requirement are left in the storey results as printed. Into an
// open DXF file the lines go on layer 4, without page handling. Returns 0.
int print_quarter_division_table(int full_page, int storey, int requirement);

// The balance line of the end quarters' sufficiency ratios of direction `direction` (0 X,
// 1 Y): the smaller quotient with its own numerator and denominator, judged against 0.5
// unless both quarters hold enough walls by themselves (a ratio of 1.00 does).
std::string quarter_balance_line(float lower, float upper, int direction);

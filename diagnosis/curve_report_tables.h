// The report tables of the load-deformation curves: the chapter heading with the standard
// skeleton curves of the capacity entries, per wall line its elements and the sum of its
// curve, the yield and ultimate evaluations of storeys and wall lines, and the curve points
// after the torsion correction. Boxed Shift-JIS lines go to the current text target; while
// printing, a table whose next row would run past the body's last row closes, breaks the
// page and opens again.
// Storey levels 0-3, directions X = 0, Y = 1, lines in the order of curve_lines. All
// return 0.
#pragma once

// The grid row a wall line's printed page starts its tables from, the chapter heading over
// the first line's: the line counter there, so that the page breaks count the rows as they
// print.
constexpr int curve_tables_first_row = 4;

// The chapter heading and the standard curves of every storey taken; an entry whose stored
// correction lies outside the range stands without its correction row, uncorrected as the
// curves count it.
int out_curve_chapter_head();
int out_line_element_table(int storey, int direction, int line);
int out_line_curve_calculation_table(int storey, int direction, int line);
int out_yield_point_table(int storey, int direction);
int out_ultimate_strength_table(int storey, int direction);
int out_line_yield_point_table(int storey, int direction, int line);
int out_line_ultimate_strength_table(int storey, int direction, int line);
int out_storey_curve_point_table(int storey, int direction);
int out_line_corrected_point_table(int storey, int direction, int line);

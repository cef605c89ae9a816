// The report tables of a storey's centres: the area centroid of the floor parts, the centre
// of rigidity of the wall lines and inclined walls, and the centre of gravity of the column
// weights summed per grid line. Storeys are numbered from 1. A table headed "Ｘ" lists the
// X grid lines with their x coordinates and yields Gx or Kx, one headed "Ｙ" the Y grid
// lines.
#pragma once

// The area-centroid table of the storey: every part of the storey and the storeys above,
// their sums and Gx, Gy; stores the centroid as calc_area_centroid does. Nothing when no
// part is found. Returns 0.
int print_area_centroid_table(int storey);

// The Kx and then the Ky table from the wall lines' allowable strengths; on the printer a
// table breaks at printed row 80 before its first break on a page of its own (long_pages),
// at 76 under a plan in the page's lower half, at 84 after a break. Returns 0.
int print_rigidity_centre_table(int long_pages, int storey);
// One table, Kx for axis 1, Ky for axis 0, without page breaks. Returns 0.
int print_rigidity_centre_table_one(int axis, int storey);
// The Kx and then the Ky table from the wall quantities, as calc_rigidity_centre takes
// them; a table breaks at printed row 84 (76 before its first break under a plan in the
// page's lower half, when long_pages is 0). Returns 0.
int print_rigidity_centre_table_alt(int long_pages, int storey);

// The Gx and then the Gy table of the lines' column weights (the set with snow in a
// heavy-snow area); a table breaks at printed row 80 on a page of its own (long_pages), at
// 76 under a plan in the page's lower half. Returns 0.
int print_gravity_centre_table(int long_pages, int storey);
// One table, Gx for axis 1, Gy for axis 0, without page breaks. Returns 0.
int print_gravity_centre_table_one(int axis, int storey);

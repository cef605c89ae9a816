// The base slab of a mat foundation, mat area by mat area: a rectangular plate loaded upward
// by its contact pressure and supported on the foundation beams around it, pinned on the
// sides that lie on the outline of the mat and fixed where the slab continues. The end and
// centre moments of both spans are checked against the moments the slab bars of the
// surrounding beams' condition sets allow. Mode 0 prints, 1 displays, 2 writes only the
// warnings of failed checks.
#pragma once

// -1 without a line for storey 0 of a building whose first storey is concrete or steel,
// else 0.
int check_mat_slab(int mode, int storey);

// The support case of a mat area from its sides on the outline (bottom, right, top, left)
// and its extents: 0-4 by the count of pinned sides, with 21/22 for two opposite and 31/32
// for three pinned sides the fixed direction told apart.
int mat_slab_support_case(const int* outer_sides, double x_extent, double y_extent);

// Of the two sides' slab-bar grades (0 SR235, 1 SD295A, 2 SD345, 3 SD295B), the one with
// the lower long-term allowable tension, the smaller index on a tie.
int governing_slab_bar_grade(int x_grade, int y_grade);

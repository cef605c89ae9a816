// The nail-array coefficients of a sheathing board: from the arrangement of its nails
// along the edges and the studs, the polar-moment coefficient Ixy, the yield coefficient
// Zxy and the ultimate coefficient Cxy of the board (timber design rules, table 3.2.1).
#pragma once

enum nail_arrangement_kind {
    arrangement_kawa = 1,
    arrangement_kuchi,
    arrangement_yama,
    arrangement_hi
};

struct nail_array_coefficients {
    float ixy = 0.0f;
    float zxy = 0.0f;
    float cxy = 0.0f;
    float sy_over_sx = 0.0f;  // ratio of the row to the column moments, not rounded
};

// Coefficients of a board of width W and height H with nail pitch p, stud pitch s (0 or less:
// no studs), nail distances e1 to the board ends and e2 to the board edges, all in cm, for
// the arrangement 1 川型, 2 口型, 3 山型 or 4 日型. Ixy, Zxy and Cxy come rounded to three
// decimals, Cxy at least 1.0. Returns 0, or -1 with every output 0 when the board cannot
// carry the arrangement: an arrangement outside 1-4, W, H or p below 0.001, distances that
// use up the board, more than 1000 nail positions on a side or stud lines on the board, or
// nails whose moments vanish.
int calc_nail_array_coefficients(int arrangement, float width, float height, float pitch,
                                 float stud_pitch, float end_distance, float edge_distance,
                                 nail_array_coefficients& result);

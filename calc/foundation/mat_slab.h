// The base slab of a mat foundation, mat area by mat area: a rectangular plate loaded upward
// by its contact pressure and supported on the foundation beams around it, pinned on the
// sides that lie on the outline of the mat and fixed where the slab continues. The end and
// centre moments of both spans are checked against the moments the slab bars of the
// surrounding beams' condition sets allow. The page is written in report/; the calculation
// writes the warnings of failed checks.
#pragma once

#include <string>
#include <vector>

// The bars spanning one direction of the slab.
struct mat_slab_bars {
    int size = 0;
    double pitch = 0.0;      // mm
    double one_bar = 0.0;    // a1, mm2
    double per_metre = 0.0;  // at, mm2/m
    double tension = 0.0;    // long-term allowable tension, N/mm2
    double allowable = 0.0;  // allowable moment, kN.m/m, end and centre alike
};

// One design moment of the slab and its check against the bars' allowable moment.
struct mat_slab_moment {
    int divisor = 0;      // the moment is the pressure x Lx2 / divisor; 0: the support gives none
    double moment = 0.0;  // kN.m/m
    double ratio = 0.0;
};

// The check of one mat area's slab.
struct mat_slab_area {
    std::string label;             // the mat area, "基礎区画 (X1～X2，Y1～Y2)"
    double lx = 0.0, ly = 0.0;     // short and long span, m
    double thickness = 0.0;        // d, mm
    bool thick_enough = false;     // d exceeds Lx / 30
    double j = 0.0;                // lever arm, mm
    double pressure = 0.0;         // σe, kN/m2
    double x_pressure = 0.0;       // σex, the share of the pressure spanning Lx
    int grade = 0;                 // the governing grade of the slab bars
    int support_case = 0;          // as mat_slab_support_case
    mat_slab_bars x_bars, y_bars;  // spanning Lx and Ly
    mat_slab_moment moments[4];    // Lx end, Lx centre, Ly end, Ly centre
};

// The checks of the storey's mat areas whose slab bars are found on both sides. -1 (none)
// for storey 0 of a building whose first storey is concrete or steel, else 0.
int mat_slab_checks(int storey, std::vector<mat_slab_area>& areas);
// mat_slab_checks' code; the calculation (mode 2) writes the warnings of failed checks.
int check_mat_slab(int mode, int storey);

// The support case of a mat area from its sides on the outline (bottom, right, top, left)
// and its extents: 0-4 by the count of pinned sides, with 21/22 for two opposite and 31/32
// for three pinned sides the fixed direction told apart.
int mat_slab_support_case(const int* outer_sides, double x_extent, double y_extent);

// Of the two sides' slab-bar grades (0 SR235, 1 SD295A, 2 SD345, 3 SD295B), the one with
// the lower long-term allowable tension, the smaller index on a tie.
int governing_slab_bar_grade(int x_grade, int y_grade);

// The long-term contact pressure under the foundations of one storey against the allowable
// soil bearing capacity less the foundation's own weight: strip footings run by run
// (equal footings checked once, with the largest pressure) and a mat foundation at its mat
// area of the largest pressure, or as a whole with the mean ground reaction. The pages are
// written in report/; the calculation writes the warnings of failed checks.
#pragma once

#include "calc/foundation/foundation_beams.h"

#include <string>
#include <vector>

// One group of equal strip footings, as its run of the largest pressure has it.
struct strip_footing_pressure {
    std::string label;  // the run's grid line and span, "Y1通り（X1～X2）"
    int shape = 0;
    double height = 0.0;              // cm: embedment x 100 + rising height
    double rising_height = 0.0;       // cm, above the ground
    double rising_width = 0.0;        // b, cm
    double footing_width = 0.0;       // B, cm
    double slab_thickness = 0.0;      // d, cm
    double eccentricity = 0.0;        // cm
    double length = 0.0;              // m
    double embedment = 0.0;           // m
    double effective_capacity = 0.0;  // capacity less 20 kN/m3 over the embedment, kN/m2
    double load_per_length = 0.0;     // kN/m
    double pressure = 0.0;            // kN/m2
    bool fails = false;               // the pressure exceeds the effective capacity
};

struct strip_footing_check {
    double capacity = 0.0;  // long-term allowable soil bearing capacity, kN/m2
    std::vector<strip_footing_pressure> footings;
};

// The footings of the storey's runs of both directions, the grid spans counted first.
strip_footing_check strip_footing_pressures(int storey);
// Returns 0; the calculation (mode 2) writes the warning of each failed footing.
int check_strip_footing_pressure(int mode, int storey);

// The contact pressure of a mat foundation.
struct mat_pressure_check {
    bool loaded = false;              // some mat area carries a pressure
    bool whole_mat = false;           // checked as a whole with the mean ground reaction
    std::string area_label;           // the governing mat area, empty for the whole
    double capacity = 0.0;            // qa, kN/m2
    double thickness = 0.0;           // d, m; 0 when the governing area has no slab thickness
    double effective_capacity = 0.0;  // qa less 24 kN/m3 over d, kN/m2
    double load = 0.0;                // W, kN
    double area = 0.0;                // a, m2
    double pressure = 0.0;            // kN/m2, of the governing area
    bool fails = false;
};

// The check of the storey's governing mat area, or of the whole mat.
mat_pressure_check mat_foundation_pressure(int storey);
// Returns 0; -1 when the governing mat area has no slab thickness. The calculation (mode 2)
// writes the warning of a failed check.
int check_mat_foundation_pressure(int mode, int storey);

// The mat areas share these with the slab check.
// "基礎区画 (X1～X2，Y1～Y2)" of the area's grid rectangle (stored grid numbers).
std::string mat_area_label(const foundation_grid_rect& rect);
// The condition set of the first beam of the direction lying along the area's bottom then
// top line (direction 0), or left then right line (direction 1), beside a section of the
// area, wherever the beam starts, that has slab bars (and, when asked, a slab thickness);
// null when none.
condition_entry* mat_area_side_set(int storey, int area, const foundation_grid_rect& rect,
                                   int direction, bool with_thickness);
// Of two sizes of the sides, the smaller when both are set, else the one that is.
double smaller_set_value(double a, double b);

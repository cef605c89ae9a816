// The roofing wind-uplift check: the upward peak wind pressure on the roofing at the eaves
// against the short-term allowable pull-up load of the roofing, by the peak wind force
// coefficient of notification No. 1458 of 2001. It writes its lines to the current text
// target; the caller writes the heading.
#pragma once

// The wind pressure on the eaves roofing of one direction.
struct roofing_uplift_figures {
    double angle;        // roof angle θ, degrees (0 for a flat roof)
    double mean_height;  // mean of the building and eaves heights, m
    double er;           // Er, with Zb in place of a lower mean height
    double q;            // mean velocity pressure, N/m2
    double cpe;          // peak external pressure coefficient (upward, negative)
    double cpi;          // peak internal pressure coefficient
    double cf;           // peak wind force coefficient
    double w;            // wind pressure on the roofing, N/m2 (negative: upward)
};

// Peak external pressure coefficient at the eaves for a roof angle θ (degrees).
double peak_external_pressure_coefficient(double angle);

// The figures of direction 0 (X) or 1 (Y) from the project's heights and wind data.
roofing_uplift_figures roofing_uplift_of(int direction);

// The checks the roof shape asks for: one for a flat roof (X), one for the first pitched
// direction of a gable or mono-pitch roof, both directions under their own headings for a
// hip roof. Returns the last check's code, 0 when none was made.
int print_roofing_uplift_check();

// Whether a check the roof shape asks for has roofing of an allowable uplift to check, so
// that the section has more than its heading to print.
bool roofing_uplift_checked();

// The check of direction 0 (X) or 1 (Y). 0 when written; -1, with nothing written, when
// the roofing of the direction has no allowable uplift.
int print_roofing_uplift(int direction);

// The roofing wind-uplift check: the upward peak wind pressure on the roofing at the eaves
// against the short-term allowable pull-up load of the roofing, by the peak wind force
// coefficient of notification No. 1458 of 2001. The check's page is written in report/.
#pragma once

#include <string>
#include <vector>

// The wind pressure on the eaves roofing of one direction.
struct roofing_uplift_figures {
    double angle;        // roof angle θ, degrees (0 for a flat roof)
    double mean_height;  // mean of the building and eaves heights, m
    double er;           // Er, with Zb in place of a lower mean height
    double q;            // mean velocity pressure, N/m2
    double cpe;          // peak external pressure coefficient (upward, negative)
    double cpi;          // peak internal pressure coefficient
    double cf;           // peak wind force coefficient
    double v0;           // base wind speed, m/s
    double w;            // wind pressure on the roofing, N/m2 (negative: upward)
    double allowable;    // short-term allowable uplift of the roofing, N/m2
    bool holds;          // the allowable uplift is at least the upward pressure
};

// Peak external pressure coefficient at the eaves for a roof angle θ (degrees).
double peak_external_pressure_coefficient(double angle);

// The figures of direction 0 (X) or 1 (Y) from the project's heights and wind data.
roofing_uplift_figures roofing_uplift_of(int direction);

// The directions the roof shape checks: X of a flat roof, the first pitched direction of a
// gable or mono-pitch roof, both of a hip roof (each under its own heading).
std::vector<int> roofing_uplift_directions();
bool roofing_uplift_by_direction();

// Whether the roofing of direction 0 (X) or 1 (Y) has an allowable uplift to check against.
bool roofing_uplift_has_allowable(int direction);
// The printed name of the roofing of the direction.
std::string roofing_name_of(int direction);

// Whether a check the roof shape asks for has roofing of an allowable uplift to check, so
// that the section has more than its heading to print.
bool roofing_uplift_checked();

// The centres the eccentricity compares, per storey number (from 1): the centroid of the
// floor regions of the storey and the storeys above, the centre of rigidity of the wall
// quantities, and the centre of wind pressure.
#pragma once

#include <functional>

struct simplified_region_record;

// The corners (m) of a simplified region of the storey index, counter-clockwise from its
// first node, into elements 0-3; false when a corner lies outside the node grid.
bool region_corners(int storey, const simplified_region_record& region, double (&x)[5],
                    double (&y)[5]);

// A simplified region as the area centroid of a storey counts it: the storey index it lies
// on, its number on that storey (from 1), its area (m2; on the top storey above the storey
// asked weighted as a roof) and its centroid (m).
struct centroid_part {
    int storey;
    int number;
    double area;
    double x, y;
};

// Running sums of the parts: ΣA, ΣA·x, ΣA·y.
struct centroid_sums {
    double area = 0, moment_x = 0, moment_y = 0;
    bool any = false;

    void add(const centroid_part& part) {
        area += part.area;
        moment_x += part.area * part.x;
        moment_y += part.area * part.y;
        any = true;
    }
};

// Hands every region of storey number `storey` (from 1) and of the storeys above to
// `found`, top storey first, each storey's nodes row by row.
void walk_centroid_parts(int storey, const std::function<void(const centroid_part&)>& found);

// Stores the centroid the sums give into gravity_centre of storey number `storey` (0 in a
// direction whose ΣA is 0); nothing when no part was summed.
void store_area_centroid(int storey, const centroid_sums& sums);

// The area centroid of the simplified regions of the storey and every storey above (the
// top storey weighted as a roof when it is not this storey) into gravity_centre; nothing
// is stored when none of them has a region. Returns 0.
int calc_area_centroid(int storey);

// The centre of rigidity of the wall quantities of the wall lines (Σαili from the unreduced
// strengths) and the inclined walls into rigidity_centre; nothing is stored when no line and
// no wall contributes. Returns 0.
int calc_rigidity_centre(int storey);

// The centre of wind pressure of the storey and every storey above into
// wind_pressure_centre, 0 while they have no wind force; the wind forces of their wall lines
// go to line_wind_force and band_wind_force. Returns 0.
int calc_wind_pressure_centre(int storey);

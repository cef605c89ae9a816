// The centres the eccentricity compares, per storey number (from 1): the centroid of the
// floor regions of the storey and the storeys above, the centre of rigidity of the wall
// quantities, and the centre of wind pressure.
#pragma once

struct simplified_region_record;

// The corners (m) of a simplified region of the storey index, counter-clockwise from its
// first node, into elements 0-3; false when a corner lies outside the node grid.
bool region_corners(int storey, const simplified_region_record& region, double (&x)[5],
                    double (&y)[5]);

// The area centroid of the simplified regions of the storey and every storey above (the
// top storey weighted as a roof when it is not this storey) into gravity_centre; nothing
// is stored when none of them has a region. Returns 0.
int calc_area_centroid(int storey);

// The centre of rigidity of the wall quantities of the wall lines (Σαili = the unreduced
// strength / 1960) and the inclined walls into rigidity_centre; nothing is stored when no
// line and no wall contributes. Returns 0.
int calc_rigidity_centre(int storey);

// The centre of wind pressure of the storey and every storey above into
// wind_pressure_centre, 0 while they have no wind force; the wind forces of their wall lines
// go to line_wind_force and band_wind_force. Returns 0.
int calc_wind_pressure_centre(int storey);

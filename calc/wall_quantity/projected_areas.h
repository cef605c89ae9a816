// The projected areas (見付面積) of the building for wind, kept in wind_areas
// [set][direction][part]: set 0 for the wind pressure, set 1 for the wall quantity by
// projected area; part t the upper part of slot t, 6 + t its lower part (slots 0-2 storeys
// 1-3, 3 the roof, 4 the penthouse). Only parts that hold zero or an area an earlier
// calculation worked out are filled, so an entered area stays and the others follow the
// building; set 1 carries the penthouse inside its roof part.
#pragma once

#include "calc/wall_quantity/elevation_view.h"

#include <vector>

// The areas from the roof model: the sections of the X direction, then of the Y direction,
// built and stored. Returns 0.
int calc_projected_areas();

// Cuts the elevation of one direction (direction_flag 1 X, seen in the X direction and
// swept along Y; 0 Y) into bands at every floor level and 1.35 m above it, scans each band
// at every millimetre along the walls and roof planes, and keeps its sections under
// direction 0 (X) or 1 (Y) of projected_area_sections(); then numbers and stores them.
// With zone analysis on the zones are built one after the other where they stand side by
// side in the view, and as the whole building where they stand one behind the other.
// Returns the views it was built from, which the figure draws the sections over.
std::vector<elevation_source> build_projected_area_sections(int direction_flag);

// Stores the section sums of each band of the direction (0 X, 1 Y) into its part of
// wind_areas: band 2k the upper and 2k - 1 the lower part of storey level k, the last band
// the roof, a penthouse level the penthouse.
void store_projected_areas(int direction);
// The part of wind_areas that band `band` of a building of `levels` storey levels fills.
int band_wind_area_part(int band, int levels);

// 1 when the roof program's roof is to give the projected areas and a roof plane of at
// least three finite vertices exists on some roof level, else 0.
int roof_model_present();

// Estimates the areas without a roof model from the building's extent, its heights and the
// simple roof shape. measured_along 0 measures along X and fills the areas of the wind in Y;
// 1 measures along Y and fills those of the wind in X. Returns 0.
int estimate_projected_areas(int measured_along);

// The projected areas (見付面積) of the building for wind, kept in wind_areas
// [set][direction][part]: set 0 for the wind pressure, set 1 for the wall quantity by
// projected area; part t the upper part of slot t, 6 + t its lower part (slots 0-2 storeys
// 1-3, 3 the roof, 4 the penthouse). Only parts that hold zero are filled, so a typed area
// stays; set 1 carries the penthouse inside its roof part.
#pragma once

// 1 when the roof program's roof is to give the projected areas and a roof plane of at
// least three finite vertices exists on some roof level, else 0.
int roof_model_present();

// Estimates the areas without a roof model from the building's extent, its heights and the
// simple roof shape. measured_along 0 measures along X and fills the areas of the wind in Y;
// 1 measures along Y and fills those of the wind in X. Returns 0.
int estimate_projected_areas(int measured_along);

// The projected areas for wind that a calculation works out, told apart from those the
// designer entered: a worked-out area is shown and saved like an entered one, but every
// calculation works it out anew from the building as it then stands.
#pragma once

// The parts the marks of one set and direction can name: part p is bit p.
constexpr int wind_area_parts = 12;

bool wind_area_is_computed(int set, int direction, int part);
void mark_wind_area_computed(int set, int direction, int part);
// A value typed over a part makes it an entered area, kept by every calculation.
void mark_wind_area_entered(int set, int direction, int part);
// The worked-out areas of one wind direction (0 X, 1 Y), in both sets, back to 0 and no
// longer marked, for the calculation to work them out anew.
void forget_computed_wind_areas(int direction);
// Marks from a file keep only the bits of parts that exist; false when a mark had others.
bool keep_known_wind_area_marks();

// The storeys the wall and floor make-up calculations walk: the calculation's storey count, the
// extra (penthouse) storey with index kai, and the storey heights in metres.
#pragma once

// Storeys with a value: the building's storeys plus one for an extra storey.
int spec_storey_count();

// The index of the extra storey, or -1 when the building has none.
int extra_storey_index();

// The height of storey index `storey` in metres: the extra storey's own height for its
// index, else the height of storeys 1-3; 0 outside them.
float spec_storey_height(int storey);

// The page of the roofing wind-uplift check: the figures of each direction the roof shape
// checks, written to the current text target; the caller writes the heading.
#pragma once

// The checks the roof shape asks for: one for a flat roof (X), one for the first pitched
// direction of a gable or mono-pitch roof, both directions under their own headings for a
// hip roof. Returns the last check's code, 0 when none was made.
int print_roofing_uplift_check();

// The check of direction 0 (X) or 1 (Y). 0 when written; -1, with nothing written, when
// the roofing of the direction has no allowable uplift.
int print_roofing_uplift(int direction);

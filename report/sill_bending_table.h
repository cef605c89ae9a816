// The report table "土台の曲げ応力の検定": the sill's bending next to the anchor bolts.
#pragma once

// The table of every M12 column on a sill of the storey, or under the sill's values the line
// that no column is checked. -1 (nothing written) when the sill has no species or its width
// or depth is 0, else 0.
int check_sill_bending(int storey);

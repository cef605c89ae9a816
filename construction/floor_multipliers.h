// The floor multiplier (床倍率) of a floor make-up: its first floor face gives the allowable
// shear ΔQa of the diaphragm, a floor face from its up to three boards weighted by their
// widths, a roof face from its first board reduced by the roof pitch; ΔQa / 1.96 is the
// face-derived multiplier (real 2), and the input multiplier added to it the adopted one
// (real 5) that the floor-multiplier regions of the plan carry.
#pragma once

// Mode 5 stores the multipliers of floor make-up `entry` (0-based); mode 0 changes nothing
// and writes the make-up's summary block when its face has a usable board. Every entry gets
// its values from the floor pass: a missing face, a roof face or a face without a usable
// board gives real 2 = 0 and real 5 = the input multiplier; storing also sets real 16 of the
// floor face derived to 0. Returns 0, or -1 for an entry
// outside 0-98.
int derive_floor_multiplier(int mode, int entry);

// The same for a roof face; an entry whose face is no roof face, or whose first board fails
// its checks, is left as it stands. Returns 0, or -1 for an entry outside 0-98 or a face
// number below 1.
int derive_roof_multiplier(int mode, int entry);

// The store-mode calls.
int recompute_floor_multiplier(int entry);
int recompute_roof_multiplier(int entry);

// The two report tables of the anchor-bolt checks of a storey standing on sills.
#pragma once

// "アンカーボルトの引張耐力検定": one row per M12 column on a sill.
void check_anchor_bolt_tension(int storey);
// "アンカーボルトのせん断に対する算定": the M12 and M16 bolts each wall line with a sill
// needs against its strength. -1 (nothing written) when the sill's species has no shear
// value, else 0.
int check_anchor_bolt_shear(int storey);
// The heading of one direction of the shear table.
void print_anchor_shear_heading(int direction);

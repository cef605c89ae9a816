// The two report tables of the anchor-bolt checks of a storey standing on sills.
#pragma once

// The line a check's heading stands over when no column or wall line of the storey is
// checked: the heading says the check was made, this line that nothing needed it.
inline const char* const no_column_checked = "　該当する柱なし";
inline const char* const no_wall_line_checked = "　該当する通りなし";

// "アンカーボルトの引張耐力検定": one row per M12 column on a sill, or the line that no
// column is checked.
void check_anchor_bolt_tension(int storey);
// "アンカーボルトのせん断に対する算定": the M12 and M16 bolts each wall line with a sill
// needs against its strength, or the line that no wall line is checked. -1 (nothing
// written) when the sill's species has no shear value, else 0.
int check_anchor_bolt_shear(int storey);
// The heading of one direction of the shear table.
void print_anchor_shear_heading(int direction);

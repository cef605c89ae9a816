// The horizontal force a bearing-wall line takes under earthquake and wind, read from the
// storey results of one analysis case: the line's share of the storey's wall strength
// times the storey force, with the torsion factor under earthquake.
#pragma once

// mode 0: force (kN); 1: check ratio of the force to the line's share of Qa; 2: the line's
// share of Qa of the current analysis case. storey counts from 1; line is the grid index
// across the direction (0 X, 1 Y). 0 for anything out of range.
double wall_line_shear_share(int mode, int analysis_case, int direction, int storey, int line);
// The same under the storey wind force, modes 0 and 1, without torsion factor.
double wall_line_wind_share(int mode, int analysis_case, int direction, int storey, int line);

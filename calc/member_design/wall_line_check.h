// The check of a storey's vertical frames under horizontal load: every marked wall line
// and every inclined wall compares its corrected share of the storey force with its share
// of the storey's allowable strength, and each frame that fails is written to the warning
// log. The checks store nothing.
#pragma once

// Storey S (from 1), both directions, under earthquake (with the torsion factor) and under
// wind; variant as in the torsion correction. Return 0.
int check_wall_lines_seismic(int storey, int variant);
int check_wall_lines_wind(int storey, int variant);

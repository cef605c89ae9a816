// The report tables "2.4.4   ねじれ補正値と鉛直構面の検討" of one storey: per direction the
// rigidity table of the wall lines and inclined walls (Σαili, coordinate, moments, the
// centre of rigidity and the torsion factor of the formula) and the check table (the
// factor used, the shares of the storey force before and after correction, the allowable
// share Pa and Qw/Pa with its verdict).
#pragma once

// Storey S (from 1) under earthquake; flag has no effect; variant as in the torsion
// correction. Writes each line's allowable share `kyoyo` of the check table unless the
// wall-ratio increase is in force. Returns 0.
int print_torsion_correction_seismic(int storey, int flag, int variant);
// The same under wind, with factor 1.0 and the storey wind force. Returns 0.
int print_torsion_correction_wind(int storey, int flag, int variant);

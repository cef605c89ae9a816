// Centres of gravity and rigidity and the eccentricity ratios of every storey.
#pragma once

// Computes the centroids and eccentricities of the working case into the storey results;
// mode 0 for the placement editor's display, 1 the simple route, 2 the detailed route.
// Returns 0.
int calc_eccentricity(int mode);

struct wall_step_work;

// The storey-drift check of the bearing-wall step, from the storeys' allowable strengths,
// seismic shears and heights in its working record. Returns 0.
int check_storey_drift(wall_step_work& work);

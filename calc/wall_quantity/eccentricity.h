// Centres of gravity and rigidity and the eccentricity ratios of every storey.
#pragma once

// Computes the centroids and eccentricities of the working case into the storey results;
// mode 0 for the placement editor's display, 1 the simple route, 2 the detailed route.
// Returns 0.
int calc_eccentricity(int mode);

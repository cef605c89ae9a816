// Centres of gravity and rigidity and the eccentricity ratios of every storey.
#pragma once

// The snow load the centres of gravity take: 0 none, 1 a snow area, 2 a heavy-snow area.
// The eccentricity step sets it from the project's snow settings.
extern int snow_case;

// Computes the centroids and eccentricities of the working case into the storey results;
// mode 0 for the placement editor's display (runs the bearing-wall step first, writes no
// log line and no message), 1 the simple route, 2 the detailed route. Returns 0.
int calc_eccentricity(int mode);

// The centres of gravity of the simplified regions per storey, floor areas the user left
// at 0 filled in. 0 when some storey has regions, else -1.
int calc_gravity_centre(int mode);

// The centres of rigidity of the bearing walls per storey. 0 when some storey has
// existing walls, else -1.
int calc_rigidity(int mode);

// Eccentric distances, torsional rigidities, elastic radii and ratios, with the warnings
// of the mode. Returns 0.
int check_eccentricity(int mode);

// Fe of an eccentricity ratio: 1.0 up to 0.15, 1.5 from 0.3, linear between. The ratio is
// compared as the single real it is stored as.
double eccentricity_factor(float ratio);
// The centroid of the quadrilateral of corners 0-3 into element 4; corners closer than
// about 3 cm to the next one count once.
void quad_centroid(double (&x)[5], double (&y)[5]);

struct wall_step_work;

// The storey-drift check of the bearing-wall step, from the storeys' allowable strengths,
// seismic shears and heights in its working record. Returns 0.
int check_storey_drift(wall_step_work& work);

// The closing tables of the seismic diagnosis: the shape factor Fes from the eccentricity
// and stiffness ratios, the held horizontal strength Qu against the required held strength
// Qun = Ds Fes Qud, and the score Qu / Qun with its verdict, per storey and direction.
#pragma once

// Fe of the eccentricity ratio: 1.0 up to 0.15, 1.5 from 0.3, linear between. Returns 0.
int eccentricity_shape_factor(float ratio, float& fe);

// Fe, Fs = 1 / the stiffness-ratio reduction and Fes = Fe Fs of every storey, and their
// table for the storeys printed; a storey whose curve is missing shows none of them, a
// direction without stiffness ratio neither Fs nor Fes. Notes under it say why, and name
// a first storey counted as rigid and the Fes entered for a storey judged. Returns 0.
int out_reduction_factors();
// Qu and Ds from the torsion-corrected storey curves, Fes and Ds as the designer entered
// them where entered, Qun, and their table; a storey whose curve is missing shows neither
// Qu nor Qun, and Ds and Fes only as entered; one without Fes (no stiffness ratio, none
// entered) no Qun. Returns 0.
int out_held_strength();
// The scores and the table of the verdicts; a storey whose curve is missing, or that has no
// Fes, gets no verdict but a note saying why. Returns 0.
int out_judgement();

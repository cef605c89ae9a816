// The eccentricity of a storey in the seismic diagnosis: the centre of rigidity of its wall
// lines against its centre of gravity, the torsional rigidity, the elastic radius and the
// eccentricity ratio per loading direction, with the torsion correction factor of every
// wall line, and the three tables that show them.
#pragma once

// For the storey index: takes the centre of gravity of the storey results (with snow in a
// heavy-snow area or where snow is considered), works out the centres, ratios and factors,
// writes the wall-line, eccentricity and torsion-correction tables (the chapter's heading
// with the top storey) and then corrects the wall-line curves with the factors and forms
// and evaluates the storey curves again. Returns 1, doing nothing, for a first storey of
// concrete or steel; else 0.
int out_eccentricity(int storey);
